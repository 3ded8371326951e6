// SPDX-License-Identifier: MIT
// The average power from the walls' heating: P = (h_c + h_r) p dT / (2 alpha)
// against its own terms worked here (air's properties from Incropera and
// DeWitt's table A.4 interpolated at the film temperature, Churchill and
// Chu's Nusselt number of a horizontal cylinder of the guide's perimeter,
// radiation's eps sigma (Ts^2 + Ta^2)(Ts + Ta)); the convection against
// the simplified laminar form for air, h = 1.32 (dT / D)^(1/4) W/(m^2 K)
// (Holman, Heat Transfer, the table of simplified free-convection equations
// for air; a fit of its own, which lies 19 % above here), within 20 %; and
// the refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "morvane/waveguide.h"

namespace {

// WR-90 in 0.05 in walls (1.0 by 0.5 in outside), 20 C still air, the wall 30 K warmer.
constexpr morvane::Guide wr90{0.9f, 0.4f};
constexpr morvane::Heating warm{20, 30, 0.5f, 0.05f};

TEST(AveragePower, TheHeatBalanceFromItsTerms) {
    const double p = 2 * ((double(0.9f) + 2 * double(0.05f)) + (double(0.4f) + 2 * double(0.05f))) * 0.0254;
    const double d = p / M_PI, ta = 293.15, ts = 323.15, film = 308.15;
    const double t = (film - 300) / 50;  // between the table's 300 and 350 K rows
    const double nu = 15.89e-6 + (20.92e-6 - 15.89e-6) * t, k = 26.3e-3 + (30.0e-3 - 26.3e-3) * t,
                 pr = 0.707 + (0.700 - 0.707) * t;
    const double ra = 9.80665 / film * 30 * d * d * d * pr / (nu * nu);
    const double nusselt = std::pow(
        0.60 + 0.387 * std::pow(ra, 1.0 / 6) / std::pow(1 + std::pow(0.559 / pr, 9.0 / 16), 8.0 / 27), 2);
    const double hc = nusselt * k / d, hr = 0.5 * 5.670374419e-8 * (ts * ts + ta * ta) * (ts + ta);
    const morvane::HeatTransfer h = morvane::outer_heat_transfer(wr90, warm);
    EXPECT_NEAR(h.convection, hc, 1e-12 * hc);
    EXPECT_NEAR(h.radiation, hr, 1e-12 * hr);
    EXPECT_NEAR(h.convection, 1.32 * std::pow(30 / d, 0.25), 0.20 * h.convection);

    const float loss = 0.033f;  // dB per foot, about copper WR-90's at 10 GHz
    const double alpha = double(loss) / 8.685889638065036 / 0.3048;
    EXPECT_NEAR(morvane::average_power(wr90, loss, warm), (hc + hr) * p * 30 / (2 * alpha) / 1e3, 1e-5);
    // Half the loss carries twice the power.
    EXPECT_NEAR(morvane::average_power(wr90, loss / 2, warm), 2 * morvane::average_power(wr90, loss, warm),
                1e-4);
}

TEST(AveragePower, RefusedOutsideTheModel) {
    const struct {
        morvane::Heating heating;
        float loss;
        const char* refused;
    } cases[] = {
        {{20, 0, 0.5f, 0.05f}, 0.03f, "the allowed rise (K) must be positive and finite, not 0"},
        {{20, 30, 1.5f, 0.05f}, 0.03f, "the emissivity must lie between 0 and 1, not 1.5"},
        {{20, 30, 0.5f, 0}, 0.03f, "the walls' thickness (inches) must be positive and finite, not 0"},
        {{20, 30, 0.5f, 0.05f}, 0, "the loss (dB per foot) must be positive and finite, not 0"},
        {{200, 100, 0.5f, 0.05f},
         0.03f,
         "the film temperature (ambient plus half the rise) 250 C lies outside -23.15 to 226.85 C, the air "
         "table's 250 to 500 K"},
    };
    for (const auto& c : cases) {
        try {
            morvane::average_power(wr90, c.loss, c.heating);
            ADD_FAILURE() << c.refused;
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()), c.refused);
        }
    }
}

}  // namespace
