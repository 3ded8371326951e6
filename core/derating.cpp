// SPDX-License-Identifier: MIT
// The share of the matched sea-level peak power a guide carries with a
// standing wave and at an altitude. Each step's result is a float.
#include <cmath>

#include "core/arguments.h"
#include "morvane/waveguide.h"

namespace morvane {

namespace {

// The forward power limit of a standing wave, 1 / (1 + |Gamma|)^2.
float standing_wave_share(float vswr) {
    if (!(vswr >= 1.0f) || std::isinf(vswr))
        throw std::invalid_argument("the VSWR must be at least 1 and finite, not " + detail::number(vswr));
    const float gamma = float((double(vswr) - 1.0) / (double(vswr) + 1.0));
    return float(1.0 / ((1.0 + double(gamma)) * (1.0 + double(gamma))));
}

// The standard atmosphere's pressure ratio at an altitude (m).
float altitude_pressure_ratio(float altitude_m) {
    if (!(altitude_m >= -500.0f) || !(altitude_m <= 11000.0f))
        throw std::invalid_argument(
            "the altitude must lie from -500 to 11,000 m (the troposphere, where breakdown "
            "follows the pressure), not " +
            detail::number(altitude_m) + " m");
    // The standard atmosphere's lapse-rate constants, as float figures.
    constexpr float per_metre = 2.25577e-5f, exponent = 5.2559f;
    return float(std::pow(1.0 - double(per_metre) * double(altitude_m), double(exponent)));
}

// An absolute pressure's ratio to the standard sea-level pressure.
float absolute_pressure_ratio(float pressure_kpa) {
    if (!(pressure_kpa > 0.0f) || std::isinf(pressure_kpa))
        throw std::invalid_argument("the pressure must be a positive number of kPa (absolute), not " +
                                    detail::number(pressure_kpa));
    constexpr float sea_level_kpa = 101.325f;
    return float(double(pressure_kpa) / double(sea_level_kpa));
}

float derated(float standing, float pressure) {
    return float(double(standing) * double(pressure) * double(pressure));
}

}  // namespace

float peak_power_derating(float vswr, float altitude_m) {
    const float standing = standing_wave_share(vswr);
    return derated(standing, altitude_pressure_ratio(altitude_m));
}

float peak_power_derating_at_pressure(float vswr, float pressure_kpa) {
    const float standing = standing_wave_share(vswr);
    return derated(standing, absolute_pressure_ratio(pressure_kpa));
}

float pressure_ratio(const Derating& d) {
    return std::isnan(d.pressure) ? altitude_pressure_ratio(d.altitude) : absolute_pressure_ratio(d.pressure);
}

float peak_power_derating(const Derating& d) {
    return std::isnan(d.pressure) ? peak_power_derating(d.vswr, d.altitude)
                                  : peak_power_derating_at_pressure(d.vswr, d.pressure);
}

}  // namespace morvane
