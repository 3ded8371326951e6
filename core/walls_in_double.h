// SPDX-License-Identifier: MIT
#pragma once
// What the round and ridged guides (new physics, worked in double) share:
// the SI constants, the walls' surface resistance, and a section of a mode.

#include <cmath>
#include <limits>

#include "core/plated_walls.h"
#include "morvane/waveguide.h"

namespace morvane::si {

inline constexpr double speed_of_light = 299792458.0;            // m/s (exact)
inline constexpr double vacuum_permeability = 1.25663706212e-6;  // H/m (CODATA 2018)
inline constexpr double metres_per_inch = 0.0254, metres_per_foot = 0.3048;
inline constexpr double db_per_neper = 8.685889638065036;  // 20 / ln 10

// Rs = sqrt(pi f mu0 rho) (ohms, f in Hz) times the finish's roughness
// factor at the skin depth sqrt(rho / (pi f mu0)); of plated walls the real
// part of their surface impedance, the factor at the plating's skin depth.
inline double surface_resistance(Conductor conductor, double frequency) {
    const bool plated = conductor.plating.thickness > 0;
    const double rho = double(conductor.resistivity) * 1e-8;  // ohm metres
    const double top =
        plated ? double(conductor.plating.resistivity) * 1e-8 : rho;  // the layer the wave sees
    const double skin_depth = std::sqrt(top / (M_PI * frequency * vacuum_permeability));
    const double ratio = double(conductor.roughness) * 1e-6 * metres_per_inch / skin_depth;
    const double rs = plated
                          ? detail::plated_surface_impedance(2 * M_PI * frequency, vacuum_permeability, top,
                                                             rho, double(conductor.plating.thickness) * 1e-6)
                                .real()
                          : std::sqrt(M_PI * frequency * vacuum_permeability * rho);
    return rs * double(roughness_factor(conductor.model, float(ratio)));
}

// A mode at a frequency, SI: the fill's wavelength (metres), sqrt(1 - (fc/f)^2),
// its wave impedance (ohms), and the walls' and fill's attenuations (nepers per metre).
struct ModeInDouble {
    bool propagates = false;
    double wavelength = 0, beta_ratio = 0, impedance = 0, walls = 0, fill = 0;
};

// A section of `length` inches carrying the mode, its ports matched to the
// mode's wave impedance; its line impedances NaN (the caller's to give).
inline SectionAt section_of(float frequency, const ModeInDouble& d, double root_er, float length) {
    SectionAt s;
    s.frequency = frequency;
    s.propagates = d.propagates;
    const float none = std::numeric_limits<float>::quiet_NaN();
    s.zpi = s.zvi = s.zpv = none;
    if (!d.propagates) {
        s.phase_constant = s.electrical_length = s.phase_velocity = s.group_velocity = s.group_delay =
            s.conductor_loss = s.dielectric_loss = s.loss = s.s21_db = s.s21_degrees = s.wave_impedance =
                none;
        return s;
    }
    const double l = double(length) * metres_per_inch;
    const double beta = 2.0 * M_PI / d.wavelength * d.beta_ratio;  // radians per metre
    s.phase_constant = float(beta * metres_per_inch);
    const double degrees = beta * l * 180.0 / M_PI;
    s.electrical_length = float(degrees);
    s.phase_velocity = float(1.0 / (root_er * d.beta_ratio));
    s.group_velocity = float(d.beta_ratio / root_er);
    s.group_delay = float(l * root_er / (speed_of_light * d.beta_ratio) * 1e9);
    const double walls = d.walls * l * db_per_neper, fill = d.fill * l * db_per_neper;
    s.conductor_loss = float(walls);
    s.dielectric_loss = float(fill);
    s.loss = float(walls + fill);
    s.s21_db = float(-(walls + fill));
    s.s21_degrees = float(std::remainder(-degrees, 360.0));
    s.wave_impedance = float(d.impedance);
    return s;
}

}  // namespace morvane::si
