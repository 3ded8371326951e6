// SPDX-License-Identifier: MIT
#pragma once
// The page's last table, row by row: what the engine hands the page for
// every row of a table, kept apart from the rest of the engine because it
// runs per row (built for speed, the rest for size).

#include <cstdint>
#include <string_view>
#include <vector>

#include "morvane/reports.h"

namespace table_cells {
// Forgets the last table.
void clear();
// Takes one row of the table being computed.
void add(const morvane::TableRow& row);
// The last table's rows: how many, and row k's kind and cells joined by commas.
std::size_t rows();
morvane::TableRow::Kind row_kind(std::size_t k);
std::string_view row_cells(std::size_t k);
// The curve each row of a mode report's table is on (engine_row_curves).
std::vector<std::int32_t>& row_curves();
}  // namespace table_cells
