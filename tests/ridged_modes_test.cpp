// SPDX-License-Identifier: MIT
// The mode solver of cross-sections made of rectangles: the rectangular
// guide against its closed forms (fc = c / 2 sqrt((m/A)^2 + (n/B)^2), in
// double with c = 299792458 m/s), the limits and symmetries a ridged guide
// must keep, a double ridge against an independent grid solution, and the
// solver's error estimate as its grids are refined.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

#include "morvane/ridged_guide.h"

namespace {

using morvane::RidgedGuide;
using morvane::Ridges;

constexpr double c_inches = 299792458.0 / 0.0254;  // inches per second

double rectangular_cutoff(double a, double b, int m, int n) {
    return c_inches / 2 * std::sqrt((m / a) * (m / a) + (n / b) * (n / b)) / 1e9;
}

// WR-90 (0.9 by 0.4 inches) and a guide filled with er 2.25: the lowest TE
// modes TE10, TE20, TE01 and TM modes TM11, TM21, each named so from its
// field's half-waves, within 1e-5, and within the
// error the solver states; TE10's Z0 at infinite frequency by power and
// voltage 2 eta B / A (eta = mu0 c / sqrt(er), mu0 = 1.25663706212e-6 H/m).
TEST(RidgedModes, RectangularGuideGivesTheClosedForms) {
    const struct {
        float permittivity;
        int te[3][2], tm[2][2];
    } cases[] = {
        {1.0f, {{1, 0}, {2, 0}, {0, 1}}, {{1, 1}, {2, 1}}},
        {2.25f, {{1, 0}, {2, 0}, {0, 1}}, {{1, 1}, {2, 1}}},
    };
    for (const auto& c : cases) {
        const morvane::RidgedCutoffs solved =
            morvane::ridged_cutoffs({0.9f, 0.4f, 0, 0, Ridges::none}, 3, 1e-5, {c.permittivity, 0});
        const double root_er = std::sqrt(double(c.permittivity));
        for (int k = 0; k < 3; ++k) {
            const double exact = rectangular_cutoff(0.9, 0.4, c.te[k][0], c.te[k][1]) / root_er;
            const morvane::SolvedCutoff& mode = solved.te[std::size_t(k)];
            EXPECT_FALSE(mode.transverse_magnetic);
            EXPECT_EQ(morvane::ridged_mode_name(mode),
                      "TE" + std::to_string(c.te[k][0]) + std::to_string(c.te[k][1]));
            EXPECT_NEAR(mode.frequency, exact, 1e-5 * exact) << "TE" << c.te[k][0] << c.te[k][1];
            EXPECT_LE(std::abs(mode.frequency - exact), mode.error) << "TE" << c.te[k][0] << c.te[k][1];
        }
        const double impedance = 2 * 299792458.0 * 1.25663706212e-6 / root_er * 0.4 / 0.9;
        EXPECT_NEAR(solved.impedance_at_infinity.value, impedance, 1e-5 * impedance);
        EXPECT_LE(std::abs(solved.impedance_at_infinity.value - impedance),
                  solved.impedance_at_infinity.error);
        for (int k = 0; k < 2; ++k) {
            const double exact = rectangular_cutoff(0.9, 0.4, c.tm[k][0], c.tm[k][1]) / root_er;
            const morvane::SolvedCutoff& mode = solved.tm[std::size_t(k)];
            EXPECT_TRUE(mode.transverse_magnetic);
            EXPECT_EQ(morvane::ridged_mode_name(mode),
                      "TM" + std::to_string(c.tm[k][0]) + std::to_string(c.tm[k][1]));
            EXPECT_NEAR(mode.frequency, exact, 1e-5 * exact) << "TM" << c.tm[k][0] << c.tm[k][1];
            EXPECT_LE(std::abs(mode.frequency - exact), mode.error) << "TM" << c.tm[k][0] << c.tm[k][1];
        }
    }
}

// TE10 of WR-90 in smooth copper (1.724138 micro-ohm-cm) from the solved
// field against the closed forms in double: the walls' loss
// Rs / (eta b sqrt(1 - x)) (1 + 2 b / a x) with Rs = sqrt(pi f mu0 rho), the
// fill's k tan d / (2 sqrt(1 - x)), the peak power E^2 a b / (4 Z_TE) at
// 14.5 kV/cm, Z(P,V) = 2 eta b / a / sqrt(1 - x); below the cutoff no wave.
TEST(RidgedModes, RectangularGuideAtAFrequencyGivesTheClosedForms) {
    const RidgedGuide wr90{0.9f, 0.4f, 0, 0, Ridges::none};
    const struct {
        float permittivity, loss_tangent, frequency;
    } cases[] = {{1.0f, 0.0f, 10.0f}, {1.0f, 0.0f, 7.0f}, {2.25f, 0.0004f, 8.0f}};
    morvane::Conductor copper;
    copper.resistivity = 1.724138f;
    copper.roughness = 0;
    for (const auto& c : cases) {
        const morvane::Fill fill{c.permittivity, c.loss_tangent};
        const morvane::RidgedCutoffs solved = morvane::ridged_cutoffs(wr90, 1, 1e-5, fill);
        const morvane::RidgedAt at = morvane::ridged_at(wr90, solved, copper, c.frequency, fill);
        const double mu0 = 1.25663706212e-6, root_er = std::sqrt(double(c.permittivity));
        const double eta = 299792458.0 * mu0 / root_er, a = 0.9 * 0.0254, b = 0.4 * 0.0254;
        const double f = double(c.frequency) * 1e9, fc = 299792458.0 / (2 * a * root_er);
        const double x = (fc / f) * (fc / f), root = std::sqrt(1 - x),
                     db_per_foot = 20 / std::log(10.0) * 0.3048;
        const double rs = std::sqrt(M_PI * f * mu0 * 1.724138e-8);
        const double walls = rs / (eta * b * root) * (1 + 2 * b / a * x) * db_per_foot;
        const double fill_loss =
            2 * M_PI * f * root_er / 299792458.0 * double(c.loss_tangent) / (2 * root) * db_per_foot;
        const double power = 14.5e5 * 14.5e5 * a * b / (4 * eta / root) / 1e3;
        SCOPED_TRACE(c.frequency);
        ASSERT_TRUE(at.propagates);
        EXPECT_NEAR(at.walls_loss, walls, 1e-5 * walls);
        EXPECT_NEAR(at.fill_loss, fill_loss, 1e-5 * fill_loss + 1e-12);
        EXPECT_NEAR(at.peak_power, power, 1e-4 * power);
        EXPECT_NEAR(at.impedance, 2 * eta * b / a / root, 1e-5 * eta);
        EXPECT_NEAR(at.guide_wavelength, 299792458.0 / root_er / f / root / 0.0254, 1e-5);
    }
    const morvane::RidgedAt below = morvane::ridged_at(wr90, morvane::ridged_cutoffs(wr90, 1), copper, 6.0f);
    EXPECT_FALSE(below.propagates);
    EXPECT_TRUE(std::isnan(below.walls_loss) && std::isnan(below.peak_power) && std::isnan(below.impedance));
}

// A ridge lowers TE10's cutoff, the less the lower it stands: as its
// height halves, the cutoff nears WR-90's 6.55714 GHz, the shift falling
// toward half of itself (first order in the ridge's height as it vanishes).
TEST(RidgedModes, ALowerRidgeNearsTheRectangularGuide) {
    const double rectangular = rectangular_cutoff(0.9, 0.4, 1, 0);
    double shift_before = 0;
    for (const float height : {0.16f, 0.08f, 0.04f}) {
        const double cutoff =
            morvane::ridged_cutoffs({0.9f, 0.4f, 0.3f, 0.4f - height, Ridges::single}, 1).te[0].frequency;
        const double shift = rectangular - cutoff;
        EXPECT_GT(shift, 0) << height;
        if (shift_before > 0) {
            EXPECT_LT(shift, shift_before * 0.55) << height;
            EXPECT_GT(shift, shift_before * 0.35) << height;
        }
        shift_before = shift;
    }
}

// Across the middle of a double ridge guide TE10's field Hz keeps its slope
// zero, as on a wall: its cutoff is that of the single ridge guide of half
// the height and half the gap, and its Z0 twice that one's (twice the
// voltage across the gap, twice the power). The double ridge of b/a = 0.5,
// s/a = 0.25, d/b = 0.25 has lambda_c/a of about 3.445 (an independent grid
// solution's value, to the digits it gives).
TEST(RidgedModes, DoubleRidgeIsTwoSingleRidgesBackToBack) {
    const morvane::RidgedCutoffs twin = morvane::ridged_cutoffs({1.0f, 0.5f, 0.25f, 0.125f, Ridges::twin}, 1);
    const morvane::RidgedCutoffs half =
        morvane::ridged_cutoffs({1.0f, 0.25f, 0.25f, 0.0625f, Ridges::single}, 1);
    EXPECT_NEAR(twin.te[0].frequency, half.te[0].frequency, 2e-5 * half.te[0].frequency);
    EXPECT_NEAR(twin.impedance_at_infinity.value, 2 * half.impedance_at_infinity.value,
                4e-5 * twin.impedance_at_infinity.value);
    EXPECT_NEAR(c_inches / 1e9 / twin.te[0].frequency, 3.445, 0.0005);
}

// The cutoff on each grid moves less and less as the cells halve (the
// corners' singular field allows an order of 4/3 at least), the estimated
// error of the extrapolated cutoff lies below the last grid's step, and
// within the tolerance.
TEST(RidgedModes, ErrorShrinksAsTheGridsAreRefined) {
    for (const RidgedGuide& guide : {RidgedGuide{1.0f, 0.5f, 0.25f, 0.125f, Ridges::twin},
                                     RidgedGuide{0.9f, 0.4f, 0.3f, 0.2f, Ridges::single}}) {
        const morvane::RidgedCutoffs solved = morvane::ridged_cutoffs(guide, 2);
        for (const auto* family : {&solved.te, &solved.tm})
            for (const morvane::SolvedCutoff& mode : *family) {
                const std::vector<double>& f = mode.on_grids;
                ASSERT_GE(f.size(), 3u);
                for (std::size_t k = 2; k < f.size(); ++k)
                    EXPECT_LT(std::abs(f[k] - f[k - 1]), std::abs(f[k - 1] - f[k - 2]) / std::exp2(4.0 / 3.0))
                        << "grid " << k;
                EXPECT_LT(mode.error, std::abs(f.back() - f[f.size() - 2]));
                EXPECT_LE(mode.error, 1e-5 * mode.frequency);
            }
        const morvane::SolvedValue& z = solved.impedance_at_infinity;
        EXPECT_LT(z.error, std::abs(z.on_grids.back() - z.on_grids[z.on_grids.size() - 2]));
        EXPECT_LE(z.error, 1e-5 * z.value);
    }
}

// The lowest mode's field as a picture. Of WR-90's TE10, E = Ey, its shape
// sin(pi x / A) across the width, the same at every height (its value at
// the middle 1); of a double ridge, nothing in the ridges, the field
// mirrored about the guide's middle lines (|E| the same), and at the
// middle of the gap, as between plates, the field that divides the rest.
// A picture's accuracy: the elements' slopes, a part in a thousand.
TEST(RidgedModes, TheLowestFieldAsAPicture) {
    const morvane::FieldPicture wr90 =
        morvane::ridged_cutoffs({0.9f, 0.4f, 0, 0, Ridges::none}, 1).lowest_field;
    ASSERT_EQ(wr90.columns, 160);
    ASSERT_EQ(wr90.rows, 71);  // 160 times B/A, rounded
    const float sign = wr90.ey[std::size_t(35 * 160 + 80)] > 0 ? 1.0f : -1.0f;
    for (int r = 0; r < wr90.rows; r += 7)
        for (int c = 0; c < wr90.columns; ++c) {
            const std::size_t k = std::size_t(r * wr90.columns + c);
            EXPECT_NEAR(sign * wr90.ey[k], std::sin(M_PI * (c + 0.5) / 160), 1e-3) << r << ", " << c;
            EXPECT_NEAR(wr90.ex[k], 0, 1e-3) << r << ", " << c;
        }

    const morvane::FieldPicture twin =
        morvane::ridged_cutoffs({1.0f, 0.5f, 0.25f, 0.125f, Ridges::twin}, 1).lowest_field;
    ASSERT_EQ(twin.columns, 160);
    ASSERT_EQ(twin.rows, 80);
    EXPECT_EQ(twin.height, 0.5f);
    ASSERT_EQ(twin.ridges.size(), 2u);
    EXPECT_EQ(twin.ridges[0], (std::array<float, 4>{0.375f, 0.625f, 0, 0.1875f}));
    EXPECT_EQ(twin.ridges[1], (std::array<float, 4>{0.375f, 0.625f, 0.3125f, 0.5f}));
    const auto magnitude = [&](int c, int r) {
        const std::size_t k = std::size_t(r * twin.columns + c);
        return std::hypot(twin.ex[k], twin.ey[k]);
    };
    for (int r = 0; r < twin.rows; ++r)
        for (int c = 0; c < twin.columns; ++c) {
            const double x = (c + 0.5) / 160, y = (r + 0.5) / 160;
            const bool in_ridge = std::abs(x - 0.5) < 0.125 && std::abs(y - 0.25) > 0.0625;
            EXPECT_EQ(std::isnan(magnitude(c, r)), in_ridge) << r << ", " << c;
            if (in_ridge) continue;
            EXPECT_NEAR(magnitude(159 - c, r), magnitude(c, r), 1e-4) << r << ", " << c;
            EXPECT_NEAR(magnitude(c, 79 - r), magnitude(c, r), 1e-4) << r << ", " << c;
        }
    EXPECT_NEAR(magnitude(79, 39), 1, 1e-3);
}

TEST(RidgedModes, CrossSectionsThatAreNoneAreRefused) {
    const struct {
        RidgedGuide guide;
        const char* reason;
    } cases[] = {
        {{0.0f, 0.4f, 0, 0, Ridges::none}, "the width A (inches) must be positive and finite, not 0"},
        {{0.9f, -1.0f, 0, 0, Ridges::none}, "the height B (inches) must be positive and finite, not -1"},
        {{0.9f, 0.4f, 0.9f, 0.2f, Ridges::single},
         "the ridge width S 0.9 inches must be below the width A 0.9"},
        {{0.9f, 0.4f, 0.3f, 0.4f, Ridges::twin}, "the gap D 0.4 inches must be below the height B 0.4"},
        {{0.9f, 0.4f, 0.3f, 0.0f, Ridges::twin}, "the gap D (inches) must be positive and finite, not 0"},
        {{1000.0f, 0.5f, 0.3f, 0.1f, Ridges::single},
         "the height B 0.5 inches is too small beside the width A 1000 inches for the solver's grids"},
    };
    for (const auto& c : cases) {
        try {
            morvane::ridged_cutoffs(c.guide, 1);
            ADD_FAILURE() << c.reason;
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()), c.reason);
        }
    }
}

}  // namespace
