// SPDX-License-Identifier: MIT
// The average power the walls' heating allows (morvane/waveguide.h, which
// names the model's sources).
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

#include "core/arguments.h"
#include "morvane/waveguide.h"

namespace morvane {
namespace {

// Air at 1 atm (Incropera and DeWitt, table A.4): T (K), kinematic
// viscosity (m^2/s), thermal conductivity (W/(m K)), Prandtl number.
struct Air {
    double kelvin, viscosity, conductivity, prandtl;
};
constexpr std::array<Air, 6> air = {{
    {250, 11.44e-6, 22.3e-3, 0.720},
    {300, 15.89e-6, 26.3e-3, 0.707},
    {350, 20.92e-6, 30.0e-3, 0.700},
    {400, 26.41e-6, 33.8e-3, 0.690},
    {450, 32.39e-6, 37.3e-3, 0.686},
    {500, 38.79e-6, 40.7e-3, 0.684},
}};
Air air_at(double kelvin) {
    if (!(kelvin >= air.front().kelvin && kelvin <= air.back().kelvin))
        throw std::invalid_argument("the film temperature (ambient plus half the rise) " +
                                    detail::number(float(kelvin - 273.15)) +
                                    " C lies outside -23.15 to 226.85 C, the air table's 250 to 500 K");
    std::size_t k = 1;
    while (k + 1 < air.size() && air[k].kelvin < kelvin) ++k;
    const Air &lo = air[k - 1], &hi = air[k];
    const double t = (kelvin - lo.kelvin) / (hi.kelvin - lo.kelvin);
    const auto between = [&](double a, double b) { return a + (b - a) * t; };
    return {kelvin, between(lo.viscosity, hi.viscosity), between(lo.conductivity, hi.conductivity),
            between(lo.prandtl, hi.prandtl)};
}

constexpr double stefan_boltzmann = 5.670374419e-8, gravity = 9.80665;

double outer_perimeter_metres(Guide g, float wall) {
    return 2 * ((double(g.width) + 2 * double(wall)) + (double(g.height) + 2 * double(wall))) * 0.0254;
}

}  // namespace

HeatTransfer outer_heat_transfer(Guide guide, const Heating& h) {
    detail::require_positive("the width A (inches)", guide.width);
    detail::require_positive("the height B (inches)", guide.height);
    detail::require_positive("the walls' thickness (inches)", h.wall);
    detail::require_positive("the allowed rise (K)", h.rise);
    if (!(h.emissivity >= 0.0f && h.emissivity <= 1.0f))
        throw std::invalid_argument("the emissivity must lie between 0 and 1, not " +
                                    detail::number(h.emissivity));
    if (!std::isfinite(h.ambient)) throw std::invalid_argument("the ambient temperature must be finite");
    const double ta = double(h.ambient) + 273.15, ts = ta + double(h.rise);
    const Air a = air_at((ta + ts) / 2);
    const double d = outer_perimeter_metres(guide, h.wall) / M_PI;
    const double rayleigh =
        gravity / a.kelvin * double(h.rise) * d * d * d / (a.viscosity * a.viscosity) * a.prandtl;
    const double root = 0.60 + 0.387 * std::pow(rayleigh, 1.0 / 6) /
                                   std::pow(1 + std::pow(0.559 / a.prandtl, 9.0 / 16), 8.0 / 27);
    return {root * root * a.conductivity / d,
            double(h.emissivity) * stefan_boltzmann * (ts * ts + ta * ta) * (ts + ta)};
}

float average_power(Guide guide, float loss_db_per_foot, const Heating& heating) {
    detail::require_positive("the loss (dB per foot)", loss_db_per_foot);
    const HeatTransfer h = outer_heat_transfer(guide, heating);
    const double nepers_per_metre = double(loss_db_per_foot) / (20 / std::log(10.0)) / 0.3048;
    return float((h.convection + h.radiation) * outer_perimeter_metres(guide, heating.wall) *
                 double(heating.rise) / (2 * nepers_per_metre) / 1e3);
}

}  // namespace morvane
