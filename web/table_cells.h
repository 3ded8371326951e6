// SPDX-License-Identifier: MIT
#pragma once
// The page's last table, row by row: what the engine hands the page for
// every row of a table, kept apart from the rest of the engine because it
// runs per row (built for speed, the rest for size).

#include "morvane/reports.h"

namespace table_cells {
// Forgets the last table.
void clear();
// Takes one row of the table being computed.
void add(const morvane::TableRow& row);
}  // namespace table_cells
