// SPDX-License-Identifier: MIT
// The share of the matched sea-level peak power a guide carries with a
// standing wave and at an altitude. Each step's result is a float.
#include <cmath>

#include "core/arguments.h"
#include "morvane/waveguide.h"

namespace morvane {

float peak_power_derating(float vswr, float altitude_m) {
    if (!(vswr >= 1.0f) || std::isinf(vswr))
        throw std::invalid_argument("the VSWR must be at least 1 and finite, not " + detail::number(vswr));
    if (!(altitude_m >= 0.0f) || !(altitude_m <= 11000.0f))
        throw std::invalid_argument(
            "the altitude must lie from 0 to 11,000 m (the troposphere, where breakdown "
            "follows the pressure), not " +
            detail::number(altitude_m) + " m");
    // The standard atmosphere's lapse-rate constants, as float figures.
    constexpr float per_metre = 2.25577e-5f, exponent = 5.2559f;
    const float gamma = float((double(vswr) - 1.0) / (double(vswr) + 1.0));
    const float standing = float(1.0 / ((1.0 + double(gamma)) * (1.0 + double(gamma))));
    const float pressure = float(std::pow(1.0 - double(per_metre) * double(altitude_m), double(exponent)));
    return float(double(standing) * double(pressure) * double(pressure));
}

}  // namespace morvane
