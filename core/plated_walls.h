// SPDX-License-Identifier: MIT
#pragma once
// The surface impedance of walls plated with a layer over their conductor,
// in double, in any consistent units (SI, or the program's GHz, inches and
// its own mu0): see morvane/waveguide.h's Plating.

#include <complex>

namespace morvane::detail {

// Zs of a layer of resistivity rho1 and thickness t over a conductor of
// resistivity rho2, at the angular frequency omega and permeability mu.
inline std::complex<double> plated_surface_impedance(double omega, double mu, double rho1, double rho2,
                                                     double t) {
    const std::complex<double> one_j(1.0, 1.0);
    const double delta1 = std::sqrt(2 * rho1 / (omega * mu));
    const std::complex<double> z1 = one_j * std::sqrt(omega * mu * rho1 / 2),
                               z2 = one_j * std::sqrt(omega * mu * rho2 / 2);
    const std::complex<double> th = std::tanh(one_j * (t / delta1));
    return z1 * (z2 + z1 * th) / (z1 + z2 * th);
}

}  // namespace morvane::detail
