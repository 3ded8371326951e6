// SPDX-License-Identifier: MIT
// The library's results against the textbook formulas of the TE10 mode,
// evaluated here in double in SI units with the SI's own constants (not the
// program's), so that a wrong constant or a wrong step shows however exactly
// the program follows its own steps. Each tolerance states what it allows:
// the program's constants are rounded figures (c 2e-7 high, eta 4e-7 high,
// mu0 4.4e-5 high, dB per neper 1.3e-5 high) and its results floats.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "morvane/waveguide.h"

namespace {

constexpr double c0 = 299'792'458.0;                // m/s, exact
constexpr double mu0 = 4e-7 * std::numbers::pi;     // H/m, within 1e-9 of CODATA 2018
constexpr double eta0 = mu0 * c0;                   // ohms, 376.730313
constexpr double metre_per_inch = 0.0254;           // exact
constexpr double breakdown = 14.5e5;                // V/m: 14.5 kV/cm
constexpr double db_per_neper = 8.685889638065037;  // 20 log10(e)
constexpr double metre_per_foot = 0.3048;

struct Dimensions {
    double a, b;  // metres
};
Dimensions metres(morvane::Guide g) { return {g.width * metre_per_inch, g.height * metre_per_inch}; }

double te10_cutoff_ghz(morvane::Guide g) { return c0 / (2 * metres(g).a) / 1e9; }

// The fraction of the power that still propagates: sqrt(1 - (fc/f)^2).
double beta_factor(morvane::Guide g, double ghz) {
    return std::sqrt(1 - std::pow(te10_cutoff_ghz(g) / ghz, 2));
}

// Peak power of TE10 at the breakdown field: E^2 A B / (4 eta) sqrt(1 - (fc/f)^2).
double peak_power_kw(morvane::Guide g, double ghz) {
    const Dimensions d = metres(g);
    return breakdown * breakdown * d.a * d.b / (4 * eta0) * beta_factor(g, ghz) / 1e3;
}

// Conductor attenuation of TE10 with smooth walls of resistivity rho (ohm m):
// Rs / (eta b sqrt(1 - (fc/f)^2)) (1 + 2b/a (fc/f)^2) nepers per metre.
double smooth_wall_loss_db_per_foot(morvane::Guide g, double ghz, double rho) {
    const Dimensions d = metres(g);
    const double omega = 2 * std::numbers::pi * ghz * 1e9;
    const double rs = std::sqrt(omega * mu0 * rho / 2);
    const double ratio = te10_cutoff_ghz(g) / ghz;
    const double nepers_per_metre =
        rs / (eta0 * d.b * beta_factor(g, ghz)) * (1 + 2 * d.b / d.a * ratio * ratio);
    return nepers_per_metre * db_per_neper * metre_per_foot;
}

struct Check {
    std::string what;
    double got, expected, relative_tolerance;
};

void expect_close(const Check& k) {
    EXPECT_NEAR(k.got / k.expected, 1.0, k.relative_tolerance)
        << k.what << ": got " << k.got << ", the formula gives " << k.expected;
}

const morvane::Guide wr90{0.9f, 0.4f}, wr284{2.84f, 1.34f}, wr10{0.1f, 0.05f};

TEST(ClosedForm, CutoffsAndImpedancesAtInfiniteFrequency) {
    for (const morvane::Guide g : {wr90, wr284, wr10}) {
        const morvane::Cutoff k = morvane::cutoff(g);
        const double b_over_a = double(g.height) / double(g.width);
        const Check checks[] = {
            // c is 2e-7 high; one float rounding.
            {"fc10 = c / 2A", k.fc10, te10_cutoff_ghz(g), 5e-7},
            {"fc20 = c / A", k.fc20, 2 * te10_cutoff_ghz(g), 5e-7},
            {"lc10 = 2A", k.lc10, 2.0 * g.width, 1e-7},
            // eta is 4e-7 high; a few float roundings.
            {"Z(P,V) at infinite f = 2 eta B / A", k.zpv_infinity, 2 * eta0 * b_over_a, 1e-6},
            {"Z(V,I) at infinite f = pi eta B / 2A", k.zvi_infinity, std::numbers::pi * eta0 * b_over_a / 2,
             1e-6},
            {"Z(P,I) at infinite f = pi^2 eta B / 8A", k.zpi_infinity,
             std::numbers::pi * std::numbers::pi * eta0 * b_over_a / 8, 1e-6},
        };
        for (const Check& check : checks) expect_close(check);
    }
}

// TE(m,n) cuts off at (c/2) sqrt((m/A)^2 + (n/B)^2): the single-mode band of
// a broad guide (A > 2B), a tall one (A/2 < B < A) and one higher than wide.
TEST(ClosedForm, SingleModeBandNamesTheLowestAndTheNextMode) {
    const auto cutoff_ghz = [](morvane::Guide g, int m, int n) {
        const Dimensions d = metres(g);
        return c0 / 2 * std::hypot(m / d.a, n / d.b) / 1e9;
    };
    const struct {
        morvane::Guide guide;
        const char *lowest, *next;
        int m, n;  // the next mode's
    } cases[] = {
        {wr90, "TE10", "TE20", 2, 0},           // A > 2B
        {{0.9f, 0.45f}, "TE10", "TE20", 2, 0},  // A = 2B: TE20 and TE01 together
        {{0.9f, 0.6f}, "TE10", "TE01", 0, 1},   // A/2 < B < A: 6.557 and 9.836 GHz
        {{0.4f, 0.9f}, "TE01", "TE02", 0, 2},   // B > A > B/2: TE01 lowest, then TE02
        {{0.3f, 0.9f}, "TE01", "TE02", 0, 2},   // B = 3A: TE10 far above
        {{0.5f, 0.6f}, "TE01", "TE10", 1, 0},   // B > A > B/2, TE10 below TE02
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.lowest) + " then " + c.next);
        const morvane::SingleModeBand band = morvane::single_mode_band(c.guide);
        EXPECT_EQ(morvane::te_mode_name(band.lowest), c.lowest);
        EXPECT_EQ(morvane::te_mode_name(band.next), c.next);
        const bool broad = c.guide.width >= c.guide.height;
        expect_close(
            {"lowest cutoff", band.lowest.cutoff, cutoff_ghz(c.guide, broad ? 1 : 0, broad ? 0 : 1), 5e-7});
        expect_close({"next cutoff", band.next.cutoff, cutoff_ghz(c.guide, c.m, c.n), 5e-7});
    }
}

TEST(ClosedForm, ImpedancesAndPeakPowerAtAFrequency) {
    struct Case {
        morvane::Guide guide;
        double ghz;
    };
    for (const Case& c :
         {Case{wr90, 10.0}, Case{wr90, 8.2}, Case{wr90, 12.4}, Case{wr284, 3.0}, Case{wr10, 94.0}}) {
        const morvane::AtFrequency r = morvane::at_frequency(c.guide, float(c.ghz));
        const morvane::Cutoff k = morvane::cutoff(c.guide);
        const double growth = 1 / beta_factor(c.guide, c.ghz);  // each impedance grows as the wave's
        const Check checks[] = {
            {"wavelength = c / f", r.wavelength, c0 / (c.ghz * 1e9) / metre_per_inch, 5e-7},
            {"guide wavelength = wavelength / sqrt(1 - (fc/f)^2)", r.guide_wavelength,
             c0 / (c.ghz * 1e9) / metre_per_inch * growth, 2e-6},
            {"Z(P,V) = 2 eta B / A / sqrt(1 - (fc/f)^2)", r.zpv,
             2 * eta0 * double(c.guide.height) / double(c.guide.width) * growth, 3e-6},
            {"Z(P,I) = Z(P,V) pi^2 / 16", r.zpi,
             double(k.zpv_infinity) * growth * std::pow(std::numbers::pi, 2) / 16, 3e-6},
            // E is 14.5 kV/cm exactly in both; eta 4e-7 high.
            {"peak power = E^2 A B / (4 eta) sqrt(1 - (fc/f)^2)", r.peak_power, peak_power_kw(c.guide, c.ghz),
             3e-6},
        };
        for (const Check& check : checks) expect_close(check);
    }
    expect_close({"peak power at infinite f = E^2 A B / (4 eta)", morvane::peak_power_at_infinity(wr90),
                  breakdown * breakdown * metres(wr90).a * metres(wr90).b / (4 * eta0) / 1e3, 1e-6});
}

TEST(ClosedForm, CopperWallLossAtTenGigahertz) {
    // Smooth copper (1.7 micro-ohm cm) in WR-90 at 10 GHz: the textbook's
    // figure is about 0.11 dB/m (0.033 dB/ft). mu0 is 4.4e-5 high (2.2e-5
    // in Rs) and the dB per neper 1.3e-5 high.
    const double rho = 1.7e-8;  // ohm m
    for (const double ghz : {8.2, 10.0, 12.4}) {
        const float got = morvane::conductor_loss(wr90, float(ghz), {1.7f, 0.0f});
        expect_close({"copper WR-90 loss at " + std::to_string(ghz) + " GHz", got,
                      smooth_wall_loss_db_per_foot(wr90, ghz, rho), 1e-4});
    }
    const double at_ten = smooth_wall_loss_db_per_foot(wr90, 10.0, rho);
    EXPECT_NEAR(at_ten / metre_per_foot, 0.110, 0.005)
        << "the textbook's figure for copper WR-90 at 10 GHz, dB/m";
    // Walls far rougher than the skin depth double the loss.
    expect_close({"very rough walls", morvane::conductor_loss(wr90, 10.0f, {1.7f, 1e6f}), 2 * at_ten, 1e-4});
}

TEST(ClosedForm, PowerInACentredStrip) {
    // The share of sin^2(pi x / A) between (A - S)/2 and (A + S)/2: S/A + sin(pi S/A)/pi.
    for (const double share : {0.1, 0.5, 0.9}) {
        const float s = float(share * double(wr90.width));
        const double exact = double(s) / double(wr90.width) +
                             std::sin(std::numbers::pi * double(s) / double(wr90.width)) / std::numbers::pi;
        expect_close({"central strip of " + std::to_string(share) + " A",
                      morvane::central_power_percent(wr90, s), 100 * exact, 2e-6});
    }
}

// Below cutoff the lowest mode decays as exp(-alpha z), alpha = (2 pi /
// lambda_c) sqrt(1 - (f/fc)^2) with lambda_c = 2 max(A, B). WR-90 at 1 GHz:
// about 1179.7 dB/m, 60 dB in about 50.86 mm. The program's c is 2e-7 high.
TEST(ClosedForm, AttenuationBelowCutoffAndTheDepthOfAVent) {
    const struct {
        morvane::Guide guide;
        double ghz, er;
    } cases[] = {{wr90, 1.0, 1},         {wr90, 6.0, 1},   {wr284, 0.5, 1}, {wr10, 50.0, 1},
                 {{0.4f, 0.9f}, 5.0, 1}, {wr90, 3.0, 2.1}, {wr90, 4.5, 2.1}};
    for (const auto& c : cases) {
        // In a fill the cutoff is c / (lambda_c sqrt(er)); lambda_c is the guide's.
        const double lambda_c = 2 * std::max(double(c.guide.width), double(c.guide.height)) * metre_per_inch;
        const double ratio = c.ghz * 1e9 / (c0 / (lambda_c * std::sqrt(c.er)));
        const morvane::Fill fill{float(c.er), 0.0f};
        const double db_per_metre =
            2 * std::numbers::pi / lambda_c * std::sqrt(1 - ratio * ratio) * db_per_neper;
        const std::string what = std::to_string(c.guide.width) + " by " + std::to_string(c.guide.height) +
                                 " at " + std::to_string(c.ghz) + " GHz, er " + std::to_string(c.er);
        // Near the cutoff sqrt(1 - r^2) magnifies the cutoff's error by r^2 / (1 - r^2).
        const double tolerance = 4e-7 * (1 + ratio * ratio / (1 - ratio * ratio));
        expect_close({what, morvane::below_cutoff_attenuation(c.guide, float(c.ghz), fill) / metre_per_inch,
                      db_per_metre, tolerance});
        const auto rows =
            morvane::below_cutoff_sweep(c.guide, {float(c.ghz), float(c.ghz), 1.0f}, 60.0f, {}, fill);
        ASSERT_EQ(rows.size(), 1u);
        expect_close(
            {what + ", depth for 60 dB", rows[0].depth * metre_per_inch, 60 / db_per_metre, tolerance});
    }
    EXPECT_NEAR(morvane::below_cutoff_attenuation(wr90, 1.0f) / metre_per_inch, 1179.7, 0.05);
    EXPECT_NEAR(60 / (morvane::below_cutoff_attenuation(wr90, 1.0f) / metre_per_inch) * 1000, 50.86, 0.005);
    // At or above the cutoff there is no evanescent decay to give.
    for (const float ghz : {6.5571427f, 7.0f})
        EXPECT_THROW(morvane::below_cutoff_attenuation(wr90, ghz), std::invalid_argument) << ghz;
    EXPECT_TRUE(std::isnan(morvane::below_cutoff_sweep(wr90, {1, 2, 1}).at(1).depth));
}

// A length L of TE10 guide: beta = (2 pi f / c) sqrt(1 - (fc/f)^2), group
// delay L / (c sqrt(1 - (fc/f)^2)): 1 m of WR-90 at 10 GHz delays by 4.418 ns.
TEST(ClosedForm, ALengthOfGuide) {
    const double length_m = 1.0;
    const float length_in = float(length_m / metre_per_inch);
    for (const double ghz : {8.2, 10.0, 12.4}) {
        const morvane::SectionAt s = morvane::section_at(wr90, {1.7f, 0.0f}, length_in, float(ghz));
        const double root = beta_factor(wr90, ghz);
        const double beta = 2 * std::numbers::pi * ghz * 1e9 / c0 * root;  // rad/m
        const std::string at = " at " + std::to_string(ghz) + " GHz";
        ASSERT_TRUE(s.propagates);
        expect_close({"phase constant" + at, s.phase_constant / metre_per_inch, beta, 1e-6});
        expect_close({"group delay" + at, s.group_delay, length_m / (c0 * root) * 1e9, 1e-6});
        expect_close({"phase velocity" + at, s.phase_velocity, 1 / root, 1e-6});
        expect_close({"group velocity" + at, s.group_velocity, root, 1e-6});
        expect_close(
            {"electrical length" + at, s.electrical_length, beta * length_m * 180 / std::numbers::pi, 1e-6});
        expect_close({"loss over the length" + at, -s.s21_db,
                      smooth_wall_loss_db_per_foot(wr90, ghz, 1.7e-8) / metre_per_foot * length_m, 1e-4});
        const double angle = std::remainder(-beta * length_m * 180 / std::numbers::pi, 360.0);
        EXPECT_NEAR(s.s21_degrees, angle, 0.05) << at;  // 1e-6 of some 20,000 degrees
    }
    EXPECT_NEAR(morvane::section_at(wr90, {1.7f, 0.0f}, length_in, 10.0f).group_delay, 4.418, 0.0005);
    EXPECT_FALSE(morvane::section_at(wr90, {1.7f, 0.0f}, length_in, 6.0f).propagates);
    EXPECT_THROW(morvane::section_at(wr90, {1.7f, 0.0f}, 0.0f, 10.0f), std::invalid_argument);
}

// WR-90 filled with er 2.1, tan d 2e-4: the cutoff c / (2A sqrt(er)) = 4.5248
// GHz; at 10 GHz the fill's loss k^2 tan d / (2 beta) with k = 2 pi f
// sqrt(er) / c, and the walls' Rs / (eta b sqrt(1 - (fc/f)^2)) (1 + 2b/a
// (fc/f)^2) with eta = eta0 / sqrt(er).
TEST(ClosedForm, AFilledSection) {
    const double er = 2.1, tan_d = 2e-4, rho = 1.7e-8;
    const morvane::Fill fill{float(er), float(tan_d)};
    const double fc = te10_cutoff_ghz(wr90) / std::sqrt(er);
    EXPECT_NEAR(fc, 4.5248, 1e-4);
    EXPECT_FALSE(morvane::section_at(wr90, {1.7f, 0.0f}, 10.0f, 4.524f, fill).propagates);
    EXPECT_TRUE(morvane::section_at(wr90, {1.7f, 0.0f}, 10.0f, 4.526f, fill).propagates);
    const Dimensions d = metres(wr90);
    for (const double ghz : {6.0, 10.0, 12.4}) {
        const morvane::SectionAt s =
            morvane::section_at(wr90, {1.7f, 0.0f}, float(1 / metre_per_inch), float(ghz), fill);
        const double root = std::sqrt(1 - (fc / ghz) * (fc / ghz));
        const double k = 2 * std::numbers::pi * ghz * 1e9 * std::sqrt(er) / c0, beta = k * root;
        const double omega = 2 * std::numbers::pi * ghz * 1e9, rs = std::sqrt(omega * mu0 * rho / 2);
        const double walls =
            rs / (eta0 / std::sqrt(er) * d.b * root) * (1 + 2 * d.b / d.a * (fc / ghz) * (fc / ghz));
        const std::string at = " at " + std::to_string(ghz) + " GHz";
        expect_close({"filled phase constant" + at, s.phase_constant / metre_per_inch, beta, 1e-6});
        expect_close({"filled group delay" + at, s.group_delay, std::sqrt(er) / (c0 * root) * 1e9, 1e-6});
        expect_close(
            {"the fill's loss" + at, s.dielectric_loss, k * k * tan_d / (2 * beta) * db_per_neper, 1e-6});
        expect_close({"the walls' loss" + at, s.conductor_loss, walls * db_per_neper, 1e-4});
        expect_close(
            {"the total" + at, -s.s21_db, (k * k * tan_d / (2 * beta) + walls) * db_per_neper, 1e-4});
    }
    // Air is the air guide: the impedance report's loss to the last bit.
    for (const float ghz : {8.2f, 10.0f, 12.4f})
        EXPECT_EQ(morvane::section_at(wr90, {1.7f, 1.0f}, 12.0f, ghz).conductor_loss,
                  morvane::conductor_loss(wr90, ghz, {1.7f, 1.0f}));
    EXPECT_THROW(morvane::section_at(wr90, {1.7f, 0.0f}, 1.0f, 10.0f, {0.5f, 0.0f}), std::invalid_argument);
    EXPECT_THROW(morvane::section_at(wr90, {1.7f, 0.0f}, 1.0f, 10.0f, {2.0f, -1e-3f}), std::invalid_argument);
}

// Derating: 1 / (1 + |Gamma|)^2 with |Gamma| = (V - 1) / (V + 1), times the
// square of the pressure ratio (1 - 2.25577e-5 h)^5.2559.
TEST(ClosedForm, PeakPowerDerating) {
    const struct {
        double vswr, altitude, expected;
    } cases[] = {{1.0, 0, 1.0},
                 {1.5, 0, 0.694444444},
                 {2.0, 0, 0.5625},
                 {3.0, 0, 0.444444444},
                 {1.0, 3000, std::pow(std::pow(1 - 2.25577e-5 * 3000, 5.2559), 2)},
                 {2.0, 11000, 0.5625 * std::pow(std::pow(1 - 2.25577e-5 * 11000, 5.2559), 2)}};
    for (const auto& c : cases)
        expect_close({"VSWR " + std::to_string(c.vswr) + " at " + std::to_string(c.altitude) + " m",
                      morvane::peak_power_derating(float(c.vswr), float(c.altitude)), c.expected, 2e-7});
    // 70.1 kPa at 3,000 m in the standard atmosphere: a ratio of 0.6919, squared.
    EXPECT_NEAR(morvane::peak_power_derating(1.0f, 3000.0f), 0.4787, 5e-4);
    for (const auto& [vswr, altitude] : {std::pair{0.9f, 0.0f}, {1.5f, -501.0f}, {1.5f, 11001.0f}})
        EXPECT_THROW(morvane::peak_power_derating(vswr, altitude), std::invalid_argument);
}

// The roughness models' factors against their formulas in double, the
// roughness delta given in skin depths: the reports' fit 1 + (2/pi)
// atan(0.485 delta), Hammerstad and Jensen's 1 + (2/pi) atan(1.4 delta^2),
// Groiss's 1 + exp(-(1 / (2 delta))^1.6); and what they make of a 20
// micro-inch copper WR-90 at 10 GHz: 1.1756 and 1.3091 times the fit's loss.
TEST(ClosedForm, RoughnessModels) {
    const struct {
        morvane::RoughnessModel model;
        double (*factor)(double);
    } models[] = {
        {morvane::RoughnessModel::fit,
         [](double d) { return 1 + 2 / 3.14159265358979323846 * std::atan(0.485 * d); }},
        {morvane::RoughnessModel::hammerstad,
         [](double d) { return 1 + 2 / 3.14159265358979323846 * std::atan(1.4 * d * d); }},
        {morvane::RoughnessModel::groiss, [](double d) { return 1 + std::exp(-std::pow(1 / (2 * d), 1.6)); }},
    };
    for (const auto& m : models)
        for (const double ratio : {0.0, 0.5, 1.0, 2.0, 4.0})
            expect_close(
                {std::string(morvane::roughness_model_name(m.model)) + " at " + std::to_string(ratio),
                 morvane::roughness_factor(m.model, float(ratio)), m.factor(ratio), 2e-7});
    const float fit = morvane::conductor_loss(wr90, 10.0f, {1.7f, 20.0f});
    const float hammerstad =
        morvane::conductor_loss(wr90, 10.0f, {1.7f, 20.0f, morvane::RoughnessModel::hammerstad});
    const float groiss = morvane::conductor_loss(wr90, 10.0f, {1.7f, 20.0f, morvane::RoughnessModel::groiss});
    EXPECT_NEAR(double(hammerstad) / double(fit), 1.1756, 5e-5);
    EXPECT_NEAR(double(groiss) / double(fit), 1.3091, 5e-5);
    EXPECT_THROW(morvane::roughness_model_named("hammerstd"), std::invalid_argument);
    EXPECT_EQ(morvane::roughness_model_named("Groiss"), morvane::RoughnessModel::groiss);
}

}  // namespace
