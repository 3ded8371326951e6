// SPDX-License-Identifier: MIT
// A report by its named inputs, as the page's engine takes them from an
// address: the first line is the kind, each further line name=value. The
// request is read and checked (the page's own row limit included) without a
// row held; a report that passes and is small is also written, read back as
// its table and as CSV (and a section as its Touchstone file). Nothing may crash, run away or ask for more
// memory than the run allows (the fuzz runs set -rss_limit_mb=512), and what the engine answers begins with
// one of its status letters. A report whose inputs passed the checks has no
// NaN or infinity in its CSV or Touchstone file.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "morvane/reports.h"

extern "C" {
const char* engine_inputs(const char* kind);
const char* engine_table(const char* kind, const char* lines);
const char* engine_csv(const char* kind, const char* lines);
const char* engine_touchstone(const char* kind, const char* lines);
const char* engine_answers(const char* kind, const char* lines);
}

namespace {

constexpr std::int64_t most_rows_written = 2000;

void require_status(const char* answer, std::string_view allowed) {
    fuzz::require(answer != nullptr && allowed.find(answer[0]) != std::string_view::npos,
                  "the engine answers with a status letter", answer ? answer : "(none)");
}

// A report the checks passed carries every value: no cell or number is NaN
// or infinite (but the first cell of the impedance table's row at infinite
// frequency, "inf").
void require_carried(std::string_view text, const std::string& lines) {
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = std::min(text.find_first_of(",\r\n ", at), text.size());
        const std::string_view cell = text.substr(at, end - at);
        const bool first = at == 0 || text[at - 1] == '\n';
        const bool infinite = cell == "inf" || cell == "-inf";
        fuzz::require(cell != "nan" && cell != "-nan" && (!infinite || (first && cell == "inf")),
                      "a report the checks passed has no NaN or infinity", lines);
        at = end + 1;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    if (input.find('\0') != std::string::npos) return 0;  // C strings across the interface
    const std::size_t end = input.find('\n');
    const std::string kind = input.substr(0, end);
    const std::string lines = end == std::string::npos ? std::string() : input.substr(end + 1);

    require_status(engine_inputs(kind.c_str()), "02");
    // Parsing, the checks and the page's row limit; the answers need no rows.
    const char* answered = engine_answers(kind.c_str(), lines.c_str());
    require_status(answered, "0123");
    if (answered[0] == '1' || answered[0] == '2') return 0;

    // The inputs passed: the same request through the library, and if its
    // table is small, the report written and read back.
    std::vector<std::pair<std::string, std::string>> named;
    for (std::size_t at = 0; at <= lines.size();) {
        std::size_t next = lines.find('\n', at);
        if (next == std::string::npos) next = lines.size();
        const std::string line = lines.substr(at, next - at);
        if (!line.empty()) {
            const std::size_t equals = line.find('=');
            named.emplace_back(line.substr(0, equals),
                               equals == std::string::npos ? std::string() : line.substr(equals + 1));
        }
        at = next + 1;
    }
    const morvane::ReportRequest request = morvane::report_request(kind, named);
    fuzz::require(morvane::check_report_inputs(request.inputs).empty(), "the page and the library agree",
                  lines);
    if (morvane::report_rows(request, most_rows_written) > most_rows_written) return 0;
    require_status(engine_table(kind.c_str(), lines.c_str()), "0");
    const char* csv = engine_csv(kind.c_str(), lines.c_str());
    require_status(csv, "0");
    require_carried(csv + 1, lines);
    if (morvane::report_description(request.inputs.kind).touchstone) {
        const char* touchstone = engine_touchstone(kind.c_str(), lines.c_str());
        require_status(touchstone, "0");
        require_carried(touchstone + 1, lines);
    }
    return 0;
}
