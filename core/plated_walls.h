// SPDX-License-Identifier: MIT
#pragma once
// The surface impedance of walls plated with a layer over their conductor,
// in double, in any consistent units (SI, or the program's GHz, inches and
// its own mu0): see morvane/waveguide.h's Plating.

#include <cmath>
#include <complex>

namespace morvane::detail {

// Zs of a layer of resistivity rho1 and thickness t over a conductor of
// resistivity rho2, at the angular frequency omega and permeability mu.
// With Zi = (1 + j) Ri the (1 + j) of the fraction cancels, and tanh((1 + j) u)
// (u = t / delta1) is (sinh 2u + j sin 2u) / (cosh 2u + cos 2u), taken
// through e^-2u so that no thickness overflows: real arithmetic throughout.
inline std::complex<double> plated_surface_impedance(double omega, double mu, double rho1, double rho2,
                                                     double t) {
    const double r1 = std::sqrt(omega * mu * rho1 / 2), r2 = std::sqrt(omega * mu * rho2 / 2);
    const double u = t / std::sqrt(2 * rho1 / (omega * mu));
    const double e2 = std::exp(-2 * u), e4 = e2 * e2;
    const double below = 1 + e4 + 2 * std::cos(2 * u) * e2;
    const double th_re = (1 - e4) / below, th_im = 2 * std::sin(2 * u) * e2 / below;
    // (r2 + r1 th) / (r1 + r2 th)
    const double a = r2 + r1 * th_re, b = r1 * th_im, c = r1 + r2 * th_re, d = r2 * th_im;
    const double q = c * c + d * d;
    const double re = r1 * (a * c + b * d) / q, im = r1 * (b * c - a * d) / q;
    return {re - im, re + im};  // (1 + j)(re + j im)
}

}  // namespace morvane::detail
