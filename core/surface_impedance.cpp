// SPDX-License-Identifier: MIT
// The walls' surface impedance, bare or plated (morvane/waveguide.h).
#include <cmath>
#include <complex>

#include "core/arguments.h"
#include "core/walls_in_double.h"
#include "morvane/waveguide.h"

namespace morvane {

std::complex<double> surface_impedance(const Conductor& conductor, double frequency) {
    detail::require_conductor(conductor);
    if (!(frequency > 0) || std::isinf(frequency))
        throw std::invalid_argument("the frequency must be positive and finite");
    const double omega = 2 * M_PI * frequency, rho2 = double(conductor.resistivity) * 1e-8;
    if (conductor.plating.thickness > 0)
        return detail::plated_surface_impedance(omega, si::vacuum_permeability,
                                                double(conductor.plating.resistivity) * 1e-8, rho2,
                                                double(conductor.plating.thickness) * 1e-6);
    const double rs = std::sqrt(omega * si::vacuum_permeability * rho2 / 2);
    return {rs, rs};
}

void section_walls_phase(SectionAt& row, const Conductor& conductor) {
    if (!row.propagates || !(conductor.plating.thickness > 0)) return;
    const std::complex<double> zs = surface_impedance(conductor, double(row.frequency) * 1e9);
    row.walls_reactance = float(zs.imag());
    const double nepers = double(row.conductor_loss) * std::log(10.0) / 20;  // of the dB
    row.walls_phase = float(nepers * zs.imag() / zs.real() * 180 / M_PI);
}

}  // namespace morvane
