// SPDX-License-Identifier: MIT
// The round guide's physics against published tables and closed forms
// computed here in double with SI constants: the Bessel zeros, the modes'
// cutoffs and order, the wave impedance, the walls' and the fill's loss,
// and the attenuation below cutoff.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <tuple>

#include "morvane/waveguide.h"

namespace {

constexpr double c0 = 299792458.0, mu0 = 1.25663706212e-6, eta0 = mu0 * c0;
constexpr double inch = 0.0254, foot = 0.3048;
const double db = 20.0 / std::log(10.0);

// Abramowitz and Stegun, Handbook of Mathematical Functions, Table 9.5
// (zeros of Jn(x) and Jn'(x)), to the ten figures printed there.
TEST(CircularGuide, BesselZerosAreThePublishedOnes) {
    const struct {
        bool derivative;
        int m, n;
        double zero;
    } table[] = {
        {false, 0, 1, 2.4048255577}, {false, 0, 2, 5.5200781103}, {false, 1, 1, 3.8317059702},
        {false, 1, 2, 7.0155866698}, {false, 2, 1, 5.1356223018}, {true, 1, 1, 1.8411837813},
        {true, 1, 2, 5.3314427735},  {true, 2, 1, 3.0542369282},  {true, 2, 2, 6.7061331942},
        {true, 3, 1, 4.2011889412},  {true, 0, 1, 3.8317059702},  {true, 0, 2, 7.0155866698},
    };
    for (const auto& t : table) {
        const double zero =
            t.derivative ? morvane::bessel_derivative_zero(t.m, t.n) : morvane::bessel_zero(t.m, t.n);
        EXPECT_NEAR(zero, t.zero, 6e-11) << (t.derivative ? "j'" : "j") << t.m << "," << t.n;
    }
    // Beyond the table, to full precision: Jm' vanishes at its zeros.
    for (int m = 1; m <= 12; ++m)
        for (int n = 1; n <= 6; ++n) {
            const double x = morvane::bessel_derivative_zero(m, n);
            const double slope = (std::cyl_bessel_j(m - 1, x) - std::cyl_bessel_j(m + 1, x)) / 2;
            EXPECT_LT(std::abs(slope), 1e-14) << m << "," << n;
            if (n > 1) {
                EXPECT_GT(x, morvane::bessel_zero(m, n - 1));
            }
            EXPECT_LT(x, morvane::bessel_zero(m, n));
        }
    EXPECT_THROW(morvane::bessel_zero(0, 0), std::invalid_argument);
    EXPECT_THROW(morvane::bessel_derivative_zero(-1, 1), std::invalid_argument);
}

// A guide 1 inch across: fc = c j / (pi D), the modes by rising cutoff
// (Pozar, Microwave Engineering, 4th ed., Tables 3.4 and 3.5 order them:
// TE11, TM01, TE21, TE01 with TM11, TE31, TM21, TE41, TE12, TM02).
TEST(CircularGuide, ModesRiseAsTheirZeros) {
    const morvane::CircularGuide guide{1.0f};
    const double per_root = c0 / (M_PI * inch) / 1e9;  // GHz per unit of the zero
    const auto te11 = morvane::circular_mode(guide, false, 1, 1);
    EXPECT_FLOAT_EQ(te11.cutoff_frequency, float(1.8411837813 * per_root));  // 6.917 GHz
    const auto band = morvane::circular_single_mode_band(guide);
    EXPECT_EQ(morvane::circular_mode_name(band.next.transverse_magnetic, band.next.m, band.next.n), "TM01");
    EXPECT_FLOAT_EQ(band.next.cutoff_frequency, float(2.4048255577 * per_root));

    const auto modes = morvane::circular_modes(guide, float(5.4 * per_root));
    std::string names;
    for (const auto& m : modes) names += morvane::circular_mode_name(m.transverse_magnetic, m.m, m.n) + " ";
    EXPECT_EQ(names, "TE11 TM01 TE21 TE01 TM11 TE31 TM21 TE41 TE12 ");
    // In a fill the cutoffs fall by sqrt(er).
    const auto filled = morvane::circular_mode(guide, false, 1, 1, {2.25f, 0.0f});
    EXPECT_FLOAT_EQ(filled.cutoff_frequency, float(1.8411837813 * per_root / 1.5));
    EXPECT_TRUE(morvane::circular_modes(guide, float(1.8 * per_root)).empty());
    EXPECT_THROW(morvane::circular_modes({0.0f}, 10.0f), std::invalid_argument);
}

// Above cutoff: lambda_g = lambda / sqrt(1 - x), Z_TE = eta / sqrt(1 - x),
// Z_TM = eta sqrt(1 - x); the walls' loss Rs / (a eta sqrt(1 - x)) (x +
// m^2 / (p'^2 - m^2)) for TE, Rs / (a eta sqrt(1 - x)) for TM (Pozar,
// eqs. 3.133 and 3.150 and the TM analogue); the fill's k tan d / (2
// sqrt(1 - x)).
TEST(CircularGuide, WavelengthImpedanceAndLossesAreTheClosedForms) {
    const morvane::CircularGuide guide{0.8f};
    const morvane::Conductor copper{1.7241f, 0.0f};
    const morvane::Fill fill{2.08f, 0.0004f};
    const double a = 0.4 * inch, rho = 1.7241e-8, er = 2.08;
    // Each mode with its zero from Table 9.5.
    for (const auto& [tm, m, n, p] : {std::tuple{false, 1, 1, 1.8411837813},
                                      {true, 0, 1, 2.4048255577},
                                      {false, 0, 1, 3.8317059702},
                                      {false, 2, 1, 3.0542369282}}) {
        const auto mode = morvane::circular_mode(guide, tm, m, n, fill);
        const double f = 1.6 * double(mode.cutoff_frequency) * 1e9;
        const auto at = morvane::circular_at(guide, mode, copper, float(f / 1e9), fill);
        SCOPED_TRACE(morvane::circular_mode_name(tm, m, n));
        ASSERT_TRUE(at.propagates);
        const double fc = p * c0 / (2 * M_PI * a * std::sqrt(er)), x = (fc / f) * (fc / f);
        const double lambda = c0 / (f * std::sqrt(er)), eta = eta0 / std::sqrt(er);
        EXPECT_NEAR(at.guide_wavelength, lambda / std::sqrt(1 - x) / inch, 1e-6 * at.guide_wavelength);
        const double impedance = tm ? eta * std::sqrt(1 - x) : eta / std::sqrt(1 - x);
        EXPECT_NEAR(at.wave_impedance, impedance, 1e-6 * impedance);
        const double rs = std::sqrt(M_PI * f * mu0 * rho);
        const double share = tm ? 1.0 : x + double(m * m) / (p * p - double(m * m));
        const double walls = rs / (a * eta * std::sqrt(1 - x)) * share * db * foot;
        const double k = 2 * M_PI * f * std::sqrt(er) / c0;
        const double fill_loss = k * 0.0004 / (2 * std::sqrt(1 - x)) * db * foot;
        EXPECT_NEAR(at.walls_loss, walls, 1e-6 * walls);
        EXPECT_NEAR(at.fill_loss, fill_loss, 1e-6 * fill_loss);
        EXPECT_NEAR(at.loss, walls + fill_loss, 1e-6 * (walls + fill_loss));
    }
    // TE01's walls' loss falls as the frequency rises (x alone remains): its use for long runs.
    const auto te01 = morvane::circular_mode(guide, false, 0, 1);
    const float low = morvane::circular_at(guide, te01, copper, 1.5f * te01.cutoff_frequency).walls_loss;
    const float high = morvane::circular_at(guide, te01, copper, 4.0f * te01.cutoff_frequency).walls_loss;
    EXPECT_LT(high, low / 3);
    // At or below cutoff nothing but the frequency and the wavelength.
    const auto below = morvane::circular_at(guide, te01, copper, 0.9f * te01.cutoff_frequency);
    EXPECT_FALSE(below.propagates);
    EXPECT_TRUE(std::isnan(below.wave_impedance) && std::isnan(below.loss));
}

// TE11's peak power: the power over the disc when the field at the centre,
// where it is largest, is the breakdown field. Integrated here from the
// mode's field, |Et|^2 = (omega mu A / kc)^2 (cos^2 phi (J1(u)/u)^2 +
// sin^2 phi J1'(u)^2), u = kc rho, by the midpoint rule; and the
// handbook's rule of 1790 a^2 (lambda / lambda_g) kW, a in cm, at 30 kV/cm.
TEST(CircularGuide, Te11PeakPowerIsTheFieldsPowerAtBreakdown) {
    const morvane::CircularGuide guide{2.0f};
    const morvane::Conductor copper{1.7241f, 0.0f};
    const auto te11 = morvane::circular_mode(guide, false, 1, 1);
    const float f = 1.5f * te11.cutoff_frequency;
    const morvane::Fill air{1.0f, 0.0f, 30.0f};
    const auto at = morvane::circular_at(guide, te11, copper, f, air);
    const double a = 1.0 * inch, p = 1.8411837813, kc = p / a;
    // With omega mu A / kc = 2 E the centre's field is E; the power is the
    // integral of |Et|^2 over the disc over 2 Z_TE.
    const double e = 30e5;
    double integral = 0;
    const int steps = 4000;
    for (int k = 0; k < steps; ++k) {
        const double rho = (k + 0.5) * a / steps, u = kc * rho;
        const double j1 = std::cyl_bessel_j(1, u),
                     slope = (std::cyl_bessel_j(0, u) - std::cyl_bessel_j(2, u)) / 2;
        // The angle's mean of cos^2 and sin^2 is 1/2 each: 2 pi times it.
        integral += M_PI * ((j1 / u) * (j1 / u) + slope * slope) * rho * (a / steps);
    }
    const double watts = 4 * e * e * integral / (2 * double(at.wave_impedance));
    EXPECT_NEAR(at.peak_power, watts / 1e3, 1e-5 * watts / 1e3);
    const double ratio = double(at.wavelength) / double(at.guide_wavelength);
    EXPECT_NEAR(at.peak_power, 1790 * 2.54 * 2.54 * ratio, 0.002 * at.peak_power);
    // Other modes have no peak power here.
    EXPECT_TRUE(std::isnan(
        morvane::circular_at(guide, morvane::circular_mode(guide, true, 0, 1), copper, f).peak_power));
}

// Below TE11's cutoff a round vent attenuates sqrt(kc^2 - k^2) per length.
TEST(CircularGuide, BelowCutoffTheTe11FieldDecays) {
    const morvane::CircularGuide vent{0.25f};
    const double a = 0.125 * inch, kc = 1.8411837813 / a;
    for (const float f : {0.1f, 1.0f, 10.0f, 25.0f}) {
        const double k = 2 * M_PI * double(f) * 1e9 / c0;
        const double expected = std::sqrt(kc * kc - k * k) * db * inch;
        EXPECT_NEAR(morvane::circular_below_cutoff_attenuation(vent, f), expected, 1e-6 * expected) << f;
    }
    // The well-known rule: about 32 dB per diameter far below cutoff (j'11 x 8.686 x 2).
    EXPECT_NEAR(morvane::circular_below_cutoff_attenuation(vent, 0.001f) * 0.25, 31.98, 0.01);
    EXPECT_THROW(morvane::circular_below_cutoff_attenuation(vent, 30.0f), std::invalid_argument);
}

}  // namespace
