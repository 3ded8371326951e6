// SPDX-License-Identifier: MIT
#pragma once
// Whole numbers from reals (whole_number.cpp): what the computations' library
// needs of the text layer, apart from the rest of it.

#include <cstdint>

namespace text {

// A typed choice as an integer: nearest, halves away from zero. Both
// conversions saturate at the 32-bit range and give 0 for NaN.
std::int32_t nearest_integer(float value);
// The integer part, truncated toward zero (the sweep count).
std::int32_t truncated_integer(float value);

}  // namespace text
