// SPDX-License-Identifier: MIT
// The end of the program when an input or file failure cannot be handed back:
// two lines on standard error, every file written out, exit status 2.
#include <unistd.h>

#include <cstdio>
#include <string>

#include "io/io.h"
#include "io/unit_table.h"

namespace text {
namespace {

struct Hint {
    int unit = -1;
    std::string line;
};
Hint& hint() {
    static Hint set;
    return set;
}

void write_all(const char* p, std::size_t left) {
    while (left > 0) {
        const ssize_t n = ::write(STDERR_FILENO, p, left);
        if (n <= 0) break;
        p += n;
        left -= std::size_t(n);
    }
}

}  // namespace

void set_error_stop_hint(int unit, std::string_view line) {
    hint() = {line.empty() ? -1 : unit, std::string(line)};
}

void error_stop(int unit, std::string_view message, Where where) {
    char unit_text[300];
    const std::string_view described = detail::describe_unit(unit, unit_text, sizeof unit_text);
    char report[1200];
    int len = std::snprintf(report, sizeof report, "Error stop at %s:%u, unit %d%s%.*s\r\n",
                            where.file_name(), unsigned(where.line()), unit, described.empty() ? "" : ", ",
                            int(described.size()), described.data());
    len += std::snprintf(report + len, sizeof report - std::size_t(len), "Morvane run-time error: %.*s\r\n",
                         int(message.size()), message.data());
    detail::close_all_quietly();
    write_all(report, std::size_t(std::min<int>(len, int(sizeof report) - 1)));
    if (unit == hint().unit) {
        const std::string line = hint().line + "\r\n";
        write_all(line.data(), line.size());
    }
    end_process(2);
}

}  // namespace text
