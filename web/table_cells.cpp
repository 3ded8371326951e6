// SPDX-License-Identifier: MIT
// The page's last table: each row's kind, each column's values, and each
// row's cells as printed (to three figures where the printed ones are fewer),
// joined by commas (engine_cells, engine_row_starts), so that the page
// decodes only the rows it shows.
#include "table_cells.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string_view>
#include <vector>

namespace {

std::vector<float> columns[morvane::most_table_columns];  // the last table's values read back, by column
std::vector<std::uint8_t> row_kinds;                      // 0 data, 1 cutoff, 2 infinity
std::vector<char> cells;                                  // the last table's cells as printed, row after row
std::vector<std::uint32_t> row_starts;  // where each row's cells begin in `cells`, and the end
std::vector<std::int32_t> curves;       // a mode report's curve of each row (-1: none)

// A printed number that keeps fewer than three significant figures of its
// value (0.32 kW, 0.0001 dB/ft at the extreme sizes), or none of a value too
// wide for its column: the page shows it to three figures instead.
bool loses_figures(std::string_view cell, float value) {
    if (!std::isfinite(value) || value == 0) return false;
    if (cell.find_first_not_of("-.0123456789") != std::string_view::npos) return false;  // a name
    if (cell.empty()) return true;
    const std::size_t first = cell.find_first_of("123456789");
    if (first == std::string_view::npos) return true;  // printed as zero
    std::size_t figures = 0;
    for (std::size_t k = first; k < cell.size(); ++k) figures += cell[k] >= '0' && cell[k] <= '9';
    return figures < 3;
}

}  // namespace

namespace table_cells {

void clear() {
    curves.clear();
    for (auto& column : columns) column.clear();
    row_kinds.clear();
    cells.clear();
    row_starts.assign(1, 0);
}

void add(const morvane::TableRow& row) {
    for (std::size_t k = 0; k < row.columns; ++k) {
        if (k) cells.push_back(',');
        const std::string_view cell = row.cell[k];
        const std::size_t point = cell.find('.');
        if (loses_figures(cell, row.value[k]) && !cell.empty() && point == std::string_view::npos) {
            // A whole number (a mode's index): whole, as written in full.
            char full[morvane::most_value_characters];
            cells.insert(cells.end(), full, full + morvane::full_value(full, row.value[k]));
        } else if (loses_figures(cell, row.value[k])) {
            // The report's decimals, and as many more as three significant figures need.
            const int printed = point == std::string_view::npos ? 0 : int(cell.size() - point - 1);
            char kept[morvane::most_figures_characters];
            cells.insert(cells.end(), kept, kept + morvane::value_to_figures(kept, row.value[k], printed, 3));
        } else {
            cells.insert(cells.end(), cell.begin(), cell.end());
        }
        columns[k].push_back(row.value[k]);
    }
    row_starts.push_back(std::uint32_t(cells.size()));
    row_kinds.push_back(static_cast<std::uint8_t>(row.kind));
}

std::size_t rows() { return row_kinds.size(); }
morvane::TableRow::Kind row_kind(std::size_t k) { return morvane::TableRow::Kind(row_kinds[k]); }
std::string_view row_cells(std::size_t k) {
    return {cells.data() + row_starts[k], row_starts[k + 1] - row_starts[k]};
}
std::vector<std::int32_t>& row_curves() { return curves; }

}  // namespace table_cells

extern "C" {

std::size_t engine_rows() { return row_kinds.size(); }
const char* engine_cells() { return cells.data(); }
const std::uint32_t* engine_row_starts() { return row_starts.data(); }
const std::uint8_t* engine_row_kinds() { return row_kinds.data(); }
// Each row's mode curve in a mode report's table (-1: none); empty for another.
const std::int32_t* engine_row_curves() { return curves.data(); }
// Column k's values of the last table, one per row (rows that lack the
// column are not counted: every column of a table is as long as its rows).
const float* engine_column(int k) {
    return k >= 0 && std::size_t(k) < morvane::most_table_columns ? columns[k].data() : nullptr;
}

}  // extern "C"
