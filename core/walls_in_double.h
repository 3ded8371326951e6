// SPDX-License-Identifier: MIT
#pragma once
// What the round and ridged guides (new physics, worked in double) share:
// the SI constants and the walls' surface resistance.

#include <cmath>

#include "morvane/waveguide.h"

namespace morvane::si {

inline constexpr double speed_of_light = 299792458.0;            // m/s (exact)
inline constexpr double vacuum_permeability = 1.25663706212e-6;  // H/m (CODATA 2018)
inline constexpr double metres_per_inch = 0.0254, metres_per_foot = 0.3048;
inline constexpr double db_per_neper = 8.685889638065036;  // 20 / ln 10

// Rs = sqrt(pi f mu0 rho) (ohms, f in Hz) times the finish's roughness
// factor at the skin depth sqrt(rho / (pi f mu0)).
inline double surface_resistance(Conductor conductor, double frequency) {
    const double rho = double(conductor.resistivity) * 1e-8;  // ohm metres
    const double skin_depth = std::sqrt(rho / (M_PI * frequency * vacuum_permeability));
    const double ratio = double(conductor.roughness) * 1e-6 * metres_per_inch / skin_depth;
    return std::sqrt(M_PI * frequency * vacuum_permeability * rho) *
           double(roughness_factor(conductor.model, float(ratio)));
}

}  // namespace morvane::si
