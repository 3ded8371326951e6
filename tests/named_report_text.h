// SPDX-License-Identifier: MIT
#pragma once
// A report's text by its named inputs, for the tests of the library's own
// reports: the text as write_report gives it, or the first problem its
// checks name; and its lines from the heading to the closing rule.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "morvane/reports.h"

namespace named_report {

using Named = std::vector<std::pair<std::string, std::string>>;

// "refused: INPUT: MESSAGE" where the checks refuse the inputs.
inline std::string report_text(const std::string& kind, const Named& named) {
    const morvane::ReportRequest request = morvane::report_request(kind, named, "--");
    const auto problems = morvane::check_report_inputs(request.inputs);
    if (!problems.empty()) return "refused: " + problems.front().input + ": " + problems.front().message;
    std::string text;
    morvane::write_report(request, {1, 5, 2027, 9, 30, 0},
                          [&](std::string_view piece) { text.append(piece); });
    return text;
}

// The lines from the one starting with `first` to the one before the closing rule, CR LF taken off.
inline std::vector<std::string> lines_from(const std::string& text, const std::string& first) {
    std::vector<std::string> lines;
    bool in = false;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find("\r\n", at);
        std::string line = text.substr(at, end - at);
        at = end == std::string::npos ? text.size() : end + 2;
        in = in || line.rfind(first, 0) == 0;
        if (line.rfind("      -----", 0) == 0 && in) break;
        if (in) lines.push_back(line);
    }
    return lines;
}

}  // namespace named_report
