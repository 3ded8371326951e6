// SPDX-License-Identifier: MIT
// The number of sweep steps. The added 0.0001 lets a range that is a whole
// number of steps wide end on its stop value in spite of rounding.
#include "core/sweep.h"
#include "core/whole_number.h"

std::int32_t sweep_count(float start, float stop, float step) {
    const float steps = float((double(stop) - double(start)) * (1.0 / double(step)) + double(0.0001f));
    return text::truncated_integer(steps);
}
