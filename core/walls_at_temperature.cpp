// SPDX-License-Identifier: MIT
// The menu's conductors at a temperature (morvane/waveguide.h, which names
// each coefficient's source).
#include <stdexcept>
#include <string>

#include "core/arguments.h"
#include "core/conductor.h"
#include "morvane/waveguide.h"

namespace morvane {
namespace {

struct Coefficients {
    float resistivity;  // micro-ohm-cm at 20 C, the menu's
    double alpha;       // of the resistivity, per K at 20 C
    double expansion;   // linear, per K
};
// Pure aluminium's resistivity rises by 2.82 x 0.0039 micro-ohm-cm per K; 6061 by as much.
constexpr double aluminium_slope = 2.82 * 0.0039;
constexpr Coefficients coefficients[] = {
    {1.6f, 0.0038, 18.9e-6},                        // silver
    {1.7f, 0.00393, 17e-6},                         // copper
    {2.44f, 0.0034, 14.2e-6},                       // gold
    {4.0f, aluminium_slope / double(4.0f), 24e-6},  // 6061 aluminium
    {7.0f, 0.002, 19e-6},                           // brass
    {11.8f, 0.003, 11e-6},                          // steel
};
static_assert(std::size(coefficients) == conductor_resistivities.size(), "a conductor of the menu has none");

}  // namespace

WallsAtTemperature walls_at_temperature(float resistivity, float celsius) {
    if (!(celsius >= -60.0f && celsius <= 200.0f))
        throw std::invalid_argument("the walls' temperature " + detail::number(celsius) +
                                    " C lies outside -60 to 200 C, where the conductors' coefficients hold");
    for (const Coefficients& c : coefficients)
        if (c.resistivity == resistivity) {
            const double rise = double(celsius) - 20.0;
            return {celsius, 1.0 + c.alpha * rise, 1.0 + c.expansion * rise};
        }
    throw std::invalid_argument(
        "a resistivity of " + detail::number(resistivity) +
        " micro-ohm-cm is no conductor of the menu, whose coefficients of temperature "
        "are known: name one (silver, copper, gold, aluminum, brass, steel)");
}

}  // namespace morvane
