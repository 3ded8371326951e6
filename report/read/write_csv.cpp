// SPDX-License-Identifier: MIT
// A report's table as RFC 4180 text: a header row naming each column with its
// unit (its description's keys of the columns the report's text prints, in
// the report's units),
// then one row per report row with the cells exactly as printed.
#include "report/read/reader.h"

namespace report {

std::string csv_header(const Heading& heading) {
    std::string header;
    const morvane::ReportDescription& kind = *morvane::report_description(heading.kind, heading.shape);
    for (std::size_t k = 0; k < kind.columns.size(); ++k) {
        const morvane::ColumnDescription& column = kind.columns[k];
        if (!morvane::in_text(kind, k) || !morvane::part_of(column.variant, heading.form())) continue;
        if (!header.empty()) header += ',';
        header += morvane::column_key(column, heading.units);
    }
    return header;
}

std::size_t csv_row(const Row& row, char* line) { return csv_row({row.cell.data(), row.columns}, line); }

std::size_t csv_row(std::span<const std::string_view> cells, char* line) {
    // Cells are printed numbers or names: never a comma, a quote or a line end to escape.
    std::size_t used = 0;
    for (std::size_t k = 0; k < cells.size(); ++k) {
        if (k > 0) line[used++] = ',';
        const std::string_view cell = cells[k].substr(0, 22);
        cell.copy(line + used, cell.size());
        used += cell.size();
    }
    line[used++] = '\r';
    line[used++] = '\n';
    return used;
}

}  // namespace report
