// SPDX-License-Identifier: MIT
#pragma once
// Inside the text layer only: what the error stop needs of the unit table.

#include <string_view>

namespace text::detail {

// How the locus line of an error stop names a unit: "standard input",
// "file 'out.txt'", or empty when the unit is not connected.
std::string_view describe_unit(int unit, char* buffer, std::size_t size);

// Closes every unit on the way out of an error stop: buffers are written out
// where possible, and a further failure is not reported again.
void close_all_quietly();

}  // namespace text::detail
