// SPDX-License-Identifier: MIT
// A sweep's range checked and its steps counted, before any row is swept.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/arguments.h"
#include "core/sweep.h"
#include "morvane/waveguide.h"

namespace morvane::detail {
namespace {

void require_range(const char* what, Range range) {
    if (!std::isfinite(range.start) || !std::isfinite(range.stop))
        throw std::invalid_argument(std::string("the start and stop of the ") + what + " must be finite");
    require_positive((std::string("the start of the ") + what).c_str(), range.start);
    require_positive((std::string("the step of the ") + what).c_str(), range.step);
}

// A refusal said in parts (one string made, not one per +).
[[noreturn]] void refuse(std::initializer_list<std::string_view> parts) {
    std::string message;
    for (std::string_view part : parts) message += part;
    throw std::invalid_argument(message);
}

}  // namespace

std::int32_t checked_step_count(const char* what, Range range) {
    require_range(what, range);
    if (range.stop < range.start)
        refuse({"the stop of the ", what, " (", number(range.stop), ") is below its start (",
                number(range.start), ")"});
    const std::int32_t l = sweep_count(range.start, range.stop, range.step);
    // Each row a value of its own: a step below the floats' spacing at the
    // top of the range would repeat values.
    const float top = std::max(std::abs(range.start), std::abs(range.stop));
    const float spacing = std::nextafter(top, std::numeric_limits<float>::infinity()) - top;
    if (l > 0 && range.step < spacing)
        refuse({"the step of the ", what, " (", number(range.step),
                ") is finer than single precision separates at ", number(top),
                ": its rows would repeat; the smallest step there is ", number(spacing)});
    if (l >= most_rows)
        refuse({"the ", what, " has more than 100 million rows (step ", number(range.step), " from ",
                number(range.start), " to ", number(range.stop), ")"});
    return l;
}

}  // namespace morvane::detail
