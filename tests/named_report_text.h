// SPDX-License-Identifier: MIT
#pragma once
// A report's text by its named inputs, for the tests of the library's own
// reports: the text as write_report gives it, or the first problem its
// checks name; its lines from the heading to the closing rule; its table as
// CSV rows, and as read_report_table gives it (its rows kept, their cells
// copied).

#include <algorithm>
#include <sstream>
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

// A request's table as CSV (write_report_table): each row's cells, the CR LF taken off.
inline std::vector<std::vector<std::string>> csv_rows(const std::string& kind, const Named& named) {
    const morvane::ReportRequest request = morvane::report_request(kind, named, "--");
    std::string text;
    morvane::write_report_table(request, [&](std::string_view piece) { text.append(piece); });
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::vector<std::string> cells;
        std::istringstream fields(line);
        for (std::string cell; std::getline(fields, cell, ',');) cells.push_back(cell);
        rows.push_back(cells);
    }
    return rows;
}

// A row of a table as read_report_table gives it, its cells copied (the
// table's views last only while each row is handed over).
struct TableRow {
    std::vector<std::string> cell;
    std::vector<float> value;
};
struct Table {
    morvane::ReportHeading heading;
    std::vector<TableRow> rows;
    morvane::TableExtras extras;
    // The place of the column `key` among the heading's CSV columns (the columns' count where none).
    std::size_t column(std::string_view key) const {
        std::size_t k = 0;
        for (std::size_t at = 0; at <= heading.columns.size(); ++k) {
            const std::size_t comma = std::min(heading.columns.find(',', at), heading.columns.size());
            if (std::string_view(heading.columns).substr(at, comma - at) == key) return k;
            at = comma + 1;
        }
        return k;
    }
};
// The request's table; its inputs must pass check_report_inputs.
inline Table table(const std::string& kind, const Named& named) {
    const morvane::ReportRequest request = morvane::report_request(kind, named, "--");
    Table t;
    t.heading = morvane::read_report_table(
        request, [](const morvane::ReportHeading&) {},
        [&](const morvane::TableRow& row) {
            TableRow copied;
            for (std::size_t k = 0; k < row.columns; ++k) {
                copied.cell.emplace_back(row.cell[k]);
                copied.value.push_back(row.value[k]);
            }
            t.rows.push_back(std::move(copied));
        },
        t.extras);
    return t;
}

}  // namespace named_report
