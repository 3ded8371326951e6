// SPDX-License-Identifier: MIT
// A section's spread as machined: the Monte Carlo against the first-order
// spread (for small uniform tolerances the samples' standard deviation
// within 2 % of it, 10,000 samples), WR-10's cutoff with +-0.0005 in on A (c / 2A =
// 59.014 GHz, moved by about +-0.30 GHz: 59.014 / (1 -+ 0.005)), the yield
// of a normal spread against erf(limit / (sigma sqrt 2)), the same figures
// from the same seed, and the refusals; the spread's report: WR-10's
// cutoff in its heading, the same sections drawn in millimetres, and its
// refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "morvane/reports.h"
#include "morvane/tolerances.h"
#include "named_report_text.h"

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

// ---- The spread's report ------------------------------------------------------

using Named = named_report::Named;

// The spread's heading, and the cells of the columns its text prints (none of them a length).
morvane::ReportHeading spread_heading(const Named& named, std::vector<std::string>* cells = nullptr) {
    EXPECT_TRUE(morvane::check_report_inputs(morvane::report_request("spread", named, "--").inputs).empty());
    const named_report::Table t = named_report::table("spread", named);
    if (cells)
        for (const named_report::TableRow& row : t.rows)
            cells->insert(cells->end(), row.cell.begin(), row.cell.begin() + 8);
    return t.heading;
}

double heading_number(const morvane::ReportHeading& h, std::string_view key) {
    return std::stod(std::string(h.value(key)));
}

// WR-10 with +-0.0005 in on A, in its heading: the cutoff c / 2A = 59.014 GHz,
// its first-order deviation 59.014 x 0.005 / sqrt 3 = 0.1704 GHz, and the
// samples' extremes within 59.014 / (1 -+ 0.005) = 59.311 and 58.720 GHz.
TEST(SpreadReport, WR10CutoffSpreadInItsHeading) {
    const Named wr10 = {
        {"width", "0.1"}, {"height", "0.05"}, {"length", "1"},      {"from", "75"},
        {"to", "110"},    {"step", "5"},      {"conductor", "1.7"}, {"tolerance-width", "0.0005"}};
    const morvane::ReportHeading h = spread_heading(wr10);
    const double fc = 299792458.0 / (2 * 0.1 * 0.0254) / 1e9;
    EXPECT_EQ(h.value("fc10"), "59.014");
    EXPECT_EQ(h.value("fc10_sigma_first"), "0.1704");
    EXPECT_NEAR(heading_number(h, "fc10_sigma"), fc * 0.005 / std::sqrt(3.0), 0.02 * 0.1704);
    EXPECT_NEAR(heading_number(h, "fc10_greatest"), fc / (1 - 0.005), 0.003);
    EXPECT_NEAR(heading_number(h, "fc10_least"), fc / (1 + 0.005), 0.003);
    EXPECT_EQ(h.value("tolerance_a"), "0.00050");
    EXPECT_EQ(h.value("tolerance_b"), "0.00000");
    EXPECT_EQ(h.value("distribution"), "uniform");
    EXPECT_EQ(h.value("samples"), "10000");
    EXPECT_EQ(h.value("seed"), "1");
    EXPECT_EQ(h.value("phase_limit"), "2.00");
}

// The same sections in millimetres: the tolerances converted once give the
// same draws, so the same phases and yield (phase columns and the share
// within the limit are in degrees and percent in either units).
TEST(SpreadReport, MillimetresDrawTheSameSections) {
    const Named inches = {{"size", "WR-90"},
                          {"length", "12"},
                          {"from", "8.2"},
                          {"to", "12.4"},
                          {"step", "1.4"},
                          {"tolerance-width", "0.001"},
                          {"tolerance-length", "0.01"},
                          {"samples", "2000"},
                          {"seed", "42"}};
    Named millimetres = {
        {"units", "mm"},     {"size", "WR-90"}, {"length", "304.8"},           {"from", "8.2"},
        {"to", "12.4"},      {"step", "1.4"},   {"tolerance-width", "0.0254"}, {"tolerance-length", "0.254"},
        {"samples", "2000"}, {"seed", "42"}};
    std::vector<std::string> in_inches, in_mm;
    const morvane::ReportHeading a = spread_heading(inches, &in_inches);
    const morvane::ReportHeading b = spread_heading(millimetres, &in_mm);
    ASSERT_EQ(in_inches.size(), 4u * 8);
    EXPECT_EQ(in_inches, in_mm);
    EXPECT_EQ(a.value("yield"), b.value("yield"));
    EXPECT_EQ(a.value("tolerance_a"), "0.00100");
    EXPECT_EQ(b.value("tolerance_a"), "0.0254");
}

TEST(SpreadReport, RefusedInputsSayWhy) {
    const Named wr90 = {
        {"size", "WR-90"}, {"length", "12"}, {"from", "8.2"}, {"to", "12.4"}, {"step", "0.1"}};
    const struct {
        Named more;
        const char* refused;
    } cases[] = {
        {{{"tolerance-width", "1"}},
         "tolerance-width: the tolerance on the width A of 1 inch must be less than it, 0.9 inches"},
        {{{"tolerance-height", "-0.001"}},
         "tolerance-height: the tolerance on the height B must be zero or positive, not -0.001 inches"},
        {{{"tolerance-permittivity", "1"}},
         "tolerance-permittivity: the tolerance on the fill's permittivity of 1 must be less than it, 1"},
        {{{"phase-limit", "0"}}, "phase-limit: the phase limit must be a positive number of degrees, not 0"},
        // 4,200 frequencies: 8.2 GHz and 4,199 steps of 0.001 GHz in floats
        {{{"samples", "1000000"}, {"step", "0.001"}},
         "samples: 1000000 samples at each frequency of the sweep are 4200000000 sections; at most 200000000 "
         "are computed"},
    };
    for (const auto& c : cases) {
        Named named = wr90;
        for (const auto& [name, value] : c.more) {
            std::erase_if(named, [&](const auto& n) { return n.first == name; });
            named.emplace_back(name, value);
        }
        const morvane::ReportRequest request = morvane::report_request("spread", named, "--");
        const auto problems = morvane::check_report_inputs(request.inputs);
        ASSERT_FALSE(problems.empty()) << c.refused;
        EXPECT_EQ(problems.front().input + ": " + problems.front().message, c.refused);
    }
    const struct {
        Named more;
        const char* misused;
    } misuses[] = {
        {{{"samples", "1"}}, "--samples: \"1\" is not a whole number from 2 to 1000000"},
        {{{"samples", "2.5"}}, "--samples: \"2.5\" is not a whole number from 2 to 1000000"},
        {{{"seed", "-1"}}, "--seed: \"-1\" is not a whole number from 0 to 2147483647"},
        {{{"distribution", "gaussian"}}, "--distribution: \"gaussian\" is neither uniform nor normal"},
        {{{"ridge", "double"}, {"ridge-width", "0.1"}, {"gap", "0.1"}},
         "--ridge: the spread report has no ridged guide (its first-order spread is from the sensitivities "
         "of a rectangular guide's TE10)"},
        {{{"reference", "50"}}, "--reference is not an input of the spread report"},
    };
    for (const auto& c : misuses) {
        Named named = wr90;
        for (const auto& [name, value] : c.more) named.emplace_back(name, value);
        try {
            morvane::report_request("spread", named, "--");
            ADD_FAILURE() << c.misused;
        } catch (const morvane::NamedInputError& e) {
            EXPECT_EQ(std::string(e.what()), c.misused);
        }
    }
}

}  // namespace
