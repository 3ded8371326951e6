// SPDX-License-Identifier: MIT
// Reals turned into 32-bit integers without undefined behaviour: a typed
// 3e9 or a sweep count beyond 2^31 saturates, NaN gives 0.
#include <cmath>
#include <limits>

#include "core/whole_number.h"

namespace text {
namespace {

std::int32_t saturated(double whole) {
    if (std::isnan(whole)) return 0;
    if (whole >= double(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    if (whole <= double(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    return std::int32_t(whole);
}

}  // namespace

std::int32_t nearest_integer(float value) { return saturated(std::round(double(value))); }

std::int32_t truncated_integer(float value) { return saturated(std::trunc(double(value))); }

}  // namespace text
