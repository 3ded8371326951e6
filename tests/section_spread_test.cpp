// SPDX-License-Identifier: MIT
// A section's spread as machined: the Monte Carlo against the first-order
// spread (for small uniform tolerances the samples' standard deviation
// within 2 % of it, 10,000 samples), WR-10's cutoff with +-0.0005 in on A (c / 2A =
// 59.014 GHz, moved by about +-0.30 GHz: 59.014 / (1 -+ 0.005)), the yield
// of a normal spread against erf(limit / (sigma sqrt 2)), the same figures
// from the same seed, and the refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "morvane/tolerances.h"

namespace {

using morvane::Spread;
using morvane::ToleranceSpread;

TEST(SectionSpread, WR10CutoffWithinItsTolerance) {
    const morvane::SectionSpread s =
        morvane::section_spread({0.1f, 0.05f}, {1.7f, 1.0f}, 1.0f, {}, {75, 110, 5},
                                {0.0005f, 0, 0, 0, ToleranceSpread::uniform}, 10000, 1, 10.0f);
    const double fc = 299792458.0 / (2 * 0.1 * 0.0254) / 1e9;  // 59.014 GHz
    EXPECT_NEAR(s.cutoff.nominal, fc, 2e-4);
    EXPECT_NEAR(s.cutoff.greatest, fc / (1 - 0.005), 0.002);  // +0.297 GHz
    EXPECT_NEAR(s.cutoff.least, fc / (1 + 0.005), 0.002);     // -0.294 GHz
    EXPECT_NEAR(s.cutoff.first_order, fc * 0.005 / std::sqrt(3.0), 1e-6);
    EXPECT_NEAR(s.cutoff.deviation, s.cutoff.first_order, 0.02 * s.cutoff.first_order);
}

// WR-90, 12 inches, in air and in a fill, small tolerances on every input:
// each quantity's samples against its first-order spread. A sample's
// standard deviation has a relative standard error of sqrt((kurtosis - 1) /
// 4N): 0.45 % for uniform inputs (kurtosis 1.8 and above), where the 2 %
// holds with room; 0.71 % for normal ones, held to 4.5 of those, 3.2 %.
TEST(SectionSpread, MonteCarloMatchesTheFirstOrderSpread) {
    const struct {
        float permittivity, permittivity_tolerance;
        ToleranceSpread spread;
        double within;
    } cases[] = {
        {1.0f, 0.0f, ToleranceSpread::uniform, 0.02},
        {1.0f, 0.0f, ToleranceSpread::normal, 0.032},
        {2.1f, 0.01f, ToleranceSpread::uniform, 0.02},
    };
    for (const auto& c : cases) {
        morvane::Fill fill;
        fill.permittivity = c.permittivity;
        const float from = c.permittivity > 1 ? 5.8f : 8.2f, to = c.permittivity > 1 ? 8.6f : 12.4f;
        const morvane::SectionSpread s = morvane::section_spread(
            {0.9f, 0.4f}, {1.7f, 1.0f}, 12.0f, fill, {from, to, 0.7f},
            {0.0005f, 0.0005f, 0.002f, c.permittivity_tolerance, c.spread}, 10000, 7, 10.0f);
        ASSERT_GE(s.at.size(), 5u);
        for (const morvane::SectionSpreadAt& at : s.at)
            for (const Spread* q : {&at.guide_wavelength, &at.zpi, &at.phase, &at.delay}) {
                EXPECT_GT(q->first_order, 0) << at.frequency;
                EXPECT_NEAR(q->deviation, q->first_order, c.within * q->first_order)
                    << at.frequency << " GHz, er " << c.permittivity;
                EXPECT_NEAR(q->mean, q->nominal,
                            4 * q->first_order / std::sqrt(10000.0) + 1e-4 * q->first_order)
                    << at.frequency;
            }
    }
}

// A normal spread's phase, to first order normal too: the share within +-limit
// of the nominal phase is erf(limit / (sigma sqrt 2)).
TEST(SectionSpread, YieldOfAPhaseLimit) {
    const auto spread_for = [](float limit) {
        return morvane::section_spread({0.9f, 0.4f}, {1.7f, 1.0f}, 120.0f, {}, {10, 10, 1},
                                       {0.002f, 0, 0.01f, 0, ToleranceSpread::normal}, 10000, 3, limit);
    };
    const double sigma = spread_for(1).at[0].phase.first_order;
    for (const double k : {0.5, 1.0, 2.0}) {
        const morvane::SectionSpread s = spread_for(float(k * sigma));
        EXPECT_NEAR(s.at[0].within_limit, std::erf(k / std::sqrt(2.0)), 0.02) << k;
        EXPECT_EQ(s.yield, s.at[0].within_limit);  // one frequency
    }
    EXPECT_EQ(spread_for(1e6f).yield, 1.0);
}

TEST(SectionSpread, TheSameSeedGivesTheSameFigures) {
    const auto run = [](std::uint64_t seed) {
        return morvane::section_spread({0.9f, 0.4f}, {1.7f, 1.0f}, 12.0f, {}, {8.2f, 12.4f, 2.1f},
                                       {0.001f, 0.001f, 0.01f, 0, ToleranceSpread::normal}, 3000, seed, 1.0f);
    };
    const morvane::SectionSpread a = run(42), b = run(42), c = run(43);
    for (std::size_t k = 0; k < a.at.size(); ++k) {
        EXPECT_EQ(a.at[k].phase.mean, b.at[k].phase.mean);
        EXPECT_EQ(a.at[k].phase.deviation, b.at[k].phase.deviation);
        EXPECT_EQ(a.at[k].delay.greatest, b.at[k].delay.greatest);
        EXPECT_NE(a.at[k].phase.mean, c.at[k].phase.mean);
    }
    EXPECT_EQ(a.yield, b.yield);
}

TEST(SectionSpread, RefusedWhereThereIsNoSpread) {
    const struct {
        morvane::Tolerances tolerances;
        std::int32_t samples;
        float limit, from;
        const char* refused;
    } cases[] = {
        {{-0.001f},
         100,
         1,
         8.2f,
         "the width's tolerance (inches) must be zero or positive and finite, not -0.001"},
        {{0, 0, INFINITY},
         100,
         1,
         8.2f,
         "the length's tolerance (inches) must be zero or positive and finite, not inf"},
        {{}, 1, 1, 8.2f, "the samples must number 2 to 1,000,000, not 1"},
        {{}, 100, 0, 8.2f, "the phase limit (degrees) must be positive and finite, not 0"},
        {{}, 100, 1, 6.0f, "the nominal section does not propagate at 6 GHz (its TE10 cutoff 6.55714 GHz)"},
    };
    for (const auto& c : cases) {
        try {
            morvane::section_spread({0.9f, 0.4f}, {1.7f, 1.0f}, 12.0f, {}, {c.from, 12.4f, 0.1f},
                                    c.tolerances, c.samples, 1, c.limit);
            ADD_FAILURE() << c.refused;
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()), c.refused);
        }
    }
}

}  // namespace
