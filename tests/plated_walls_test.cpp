// SPDX-License-Identifier: MIT
// Plated walls: the surface impedance of a layer over the walls' conductor,
//   Zs = Z1 (Z2 + Z1 tanh(g1 t)) / (Z1 + Z2 tanh(g1 t)),
//   Zi = (1 + j) sqrt(omega mu0 rho_i / 2),  g1 = (1 + j) / delta1,
// evaluated here on its own in double with SI constants (mu0 = 1.25663706212e-6
// H/m, CODATA 2018), its limits (no layer: the conductor; a layer of many
// skin depths: the plating alone), and the reports' losses that follow from
// its real part in every cross-section, with the refusals of a plating that
// is none.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <sstream>
#include <string>
#include <vector>

#include "morvane/dialog_answers.h"
#include "morvane/reports.h"
#include "morvane/waveguide.h"
#include "named_report_text.h"

namespace {

constexpr double mu0 = 1.25663706212e-6;

// (1 + j) sqrt(omega mu0 rho / 2), rho in micro-ohm-cm.
std::complex<double> bare(double rho_micro_ohm_cm, double f) {
    const double rs = std::sqrt(2 * M_PI * f * mu0 * rho_micro_ohm_cm * 1e-8 / 2);
    return {rs, rs};
}

// The layer's formula, its tanh written out: tanh z = (1 - e^-2z) / (1 + e^-2z).
std::complex<double> layered(double rho1, double rho2, double t_um, double f) {
    const std::complex<double> z1 = bare(rho1, f), z2 = bare(rho2, f);
    const double delta1 = std::sqrt(2 * rho1 * 1e-8 / (2 * M_PI * f * mu0));
    const std::complex<double> e = std::exp(-2.0 * std::complex<double>(1, 1) * (t_um * 1e-6 / delta1));
    const std::complex<double> th = (1.0 - e) / (1.0 + e);
    return z1 * (z2 + z1 * th) / (z1 + z2 * th);
}

morvane::Conductor plated(float base, float plating, float thickness) {
    return {base, 0, morvane::RoughnessModel::fit, {plating, thickness}};
}

// 1.6 micro-ohm-cm silver over 4.0 aluminium at 10 GHz, where silver's skin
// depth is 0.637 micrometres (the floats given, widened).
TEST(PlatedWalls, SurfaceImpedanceAndItsLimits) {
    const double f = 10e9, silver = double(1.6f);
    const struct {
        float thickness;
        std::complex<double> expected;
        double within;  // relative
    } cases[] = {
        {0.0f, bare(4.0, f), 1e-15},      // no layer: aluminium
        {20.0f, bare(silver, f), 1e-12},  // 31 skin depths: silver alone
        {1.0f, layered(silver, 4.0, 1.0, f), 1e-14},
        {0.1f, layered(silver, 4.0, double(0.1f), f), 1e-14},  // thin: most of the current in aluminium
    };
    for (const auto& c : cases) {
        const std::complex<double> zs = morvane::surface_impedance(plated(4.0f, 1.6f, c.thickness), f);
        EXPECT_NEAR(zs.real(), c.expected.real(), c.within * std::abs(c.expected)) << c.thickness;
        EXPECT_NEAR(zs.imag(), c.expected.imag(), c.within * std::abs(c.expected)) << c.thickness;
    }
    // A thin good conductor over a poorer one: between the two, nearer the base.
    const double thin = morvane::surface_impedance(plated(4.0f, 1.6f, 0.1f), f).real();
    EXPECT_GT(thin, bare(silver, f).real());
    EXPECT_LT(thin, bare(4.0, f).real());
}

using named_report::csv_rows;

// The loss column of each cross-section's reports: aluminium plated with
// 20 micrometres of silver is silver's within 1e-6, with 1 micrometre
// aluminium's times Re(Zs) / Rs of aluminium (no roughness: a factor of 1),
// and with none aluminium's, the text byte for byte.
TEST(PlatedWalls, EveryCrossSectionsLossTakesThePlating) {
    const struct {
        const char* kind;
        named_report::Named guide;
        const char* loss_column;
    } cases[] = {
        {"impedance", {{"size", "WR-90"}, {"central", "0.45"}}, "loss_dB_per_ft"},
        {"section", {{"size", "WR-90"}, {"length", "10"}}, "walls_loss_dB"},
        {"impedance", {{"diameter", "0.8"}}, "loss_dB_per_ft"},
        {"impedance",
         {{"width", "0.56"},
          {"height", "0.26"},
          {"ridge", "double"},
          {"ridge-width", "0.15"},
          {"gap", "0.067"}},
         "loss_dB_per_ft"},
        {"synthesis",
         {{"method", "height"}, {"given", "0.9"}, {"at", "10"}, {"levels", "300:500:100"}},
         "loss_dB_per_ft"},
    };
    for (const auto& c : cases) {
        const auto rows_of = [&](const char* conductor, const char* plating) {
            named_report::Named named = c.guide;
            named.insert(named.end(), {{"conductor", conductor}, {"roughness", "0"}});
            if (c.kind != std::string("synthesis"))
                named.insert(named.end(), {{"from", "10"}, {"to", "12"}, {"step", "1"}});
            if (plating != nullptr) named.emplace_back("plating", plating);
            return csv_rows(c.kind, named);
        };
        const auto aluminium = rows_of("aluminum", nullptr), silver = rows_of("silver", nullptr),
                   thick = rows_of("aluminum", "silver:20"), thin = rows_of("aluminum", "silver:1");
        ASSERT_GT(aluminium.size(), 1u) << c.kind;
        std::size_t column = 0;
        while (column < aluminium[0].size() && aluminium[0][column] != c.loss_column) ++column;
        ASSERT_LT(column, aluminium[0].size()) << c.kind << " " << c.loss_column;
        std::size_t rows = 0;
        for (std::size_t r = 1; r < aluminium.size(); ++r) {
            if (aluminium[r].size() <= column || aluminium[r][column].empty()) continue;  // the Infinity row
            ++rows;
            const double f = 1e9 * (c.kind == std::string("synthesis") ? 10.0 : std::stod(aluminium[r][0]));
            const double base = std::stod(aluminium[r][column]);
            EXPECT_NEAR(std::stod(thick[r][column]), std::stod(silver[r][column]), 1e-6 * base)
                << c.kind << r;
            const double ratio = layered(double(1.6f), 4.0, 1.0, f).real() / bare(4.0, f).real();
            EXPECT_NEAR(std::stod(thin[r][column]), base * ratio, 2e-6 * base) << c.kind << r;
        }
        EXPECT_EQ(rows, 3u) << c.kind;
        named_report::Named none = c.guide, zero = c.guide;
        for (auto* named : {&none, &zero}) {
            named->insert(named->end(), {{"conductor", "aluminum"}, {"roughness", "milling"}});
            if (c.kind != std::string("synthesis"))
                named->insert(named->end(), {{"from", "10"}, {"to", "12"}, {"step", "1"}});
        }
        zero.emplace_back("plating", "gold:0");
        EXPECT_EQ(named_report::report_text(c.kind, zero), named_report::report_text(c.kind, none)) << c.kind;
    }
}

// A plated section's walls' reactance and the phase it adds, of each
// cross-section: Xs = Im(Zs) of the formula above, and the walls' loss in
// nepers times Xs / Rs, in degrees (1 um of silver on aluminium, smooth).
TEST(PlatedWalls, ASectionsPhaseTakesTheWallsReactance) {
    const named_report::Named guides[] = {
        {{"size", "WR-90"}},
        {{"diameter", "0.8"}},
        {{"width", "0.56"},
         {"height", "0.26"},
         {"ridge", "double"},
         {"ridge-width", "0.15"},
         {"gap", "0.067"}},
    };
    for (const auto& guide : guides) {
        named_report::Named named = guide;
        named.insert(named.end(), {{"conductor", "aluminum"},
                                   {"roughness", "0"},
                                   {"plating", "silver:1"},
                                   {"length", "10"},
                                   {"from", "10"},
                                   {"to", "12"},
                                   {"step", "1"}});
        const auto rows = csv_rows("section", named);
        ASSERT_EQ(rows.size(), 4u);
        const auto at = [&](const char* key) {
            const auto k = std::find(rows[0].begin(), rows[0].end(), key) - rows[0].begin();
            EXPECT_LT(std::size_t(k), rows[0].size()) << key;
            return std::size_t(k);
        };
        const std::size_t x = at("walls_reactance_ohm"), phase = at("walls_phase_deg"),
                          loss = at("walls_loss_dB");
        for (std::size_t r = 1; r < rows.size(); ++r) {
            const std::complex<double> zs = layered(double(1.6f), 4.0, 1.0, 1e9 * std::stod(rows[r][0]));
            EXPECT_NEAR(std::stod(rows[r][x]), zs.imag(), 1e-6 * zs.imag()) << guide.front().second << r;
            const double nepers = std::stod(rows[r][loss]) * std::log(10.0) / 20;
            EXPECT_NEAR(std::stod(rows[r][phase]), nepers * zs.imag() / zs.real() * 180 / M_PI, 1e-6)
                << guide.front().second << r;
        }
    }
    // Bare walls have no such columns: a section's CSV as before.
    const auto bare_rows = csv_rows(
        "section", {{"size", "WR-90"}, {"length", "10"}, {"from", "10"}, {"to", "12"}, {"step", "1"}});
    EXPECT_EQ(std::find(bare_rows[0].begin(), bare_rows[0].end(), "walls_phase_deg"), bare_rows[0].end());
}

// Under the heading, the plating as given; the dialog, whose walls are of
// one conductor, has no answers for it.
TEST(PlatedWalls, HeadingStatesThePlating) {
    const named_report::Named named = {
        {"size", "WR-90"}, {"central", "0.45"}, {"conductor", "aluminum"}, {"from", "10"},
        {"to", "10"},      {"step", "1"},       {"plating", "silver:1.5"}};
    const std::vector<std::string> lines =
        named_report::lines_from(named_report::report_text("impedance", named), "               A =");
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[4], "               Plated:    1.500 um of  1.6000 micro-ohm-cm over the conductor");
    const morvane::ReportRequest request = morvane::report_request("impedance", named, "--");
    std::string why;
    EXPECT_EQ(morvane::dialog_answers(request, 0.9f, why), "");
    EXPECT_EQ(why, "the dialog's walls are of one conductor, not plated");
}

TEST(PlatedWalls, PlatingsThatAreNoneAreRefused) {
    const struct {
        const char* conductor;
        const char* plating;
        const char* refused;
    } cases[] = {
        {"copper", "gld:1",
         "plating: --plating: no conductor is called \"gld\" (did you mean gold?); known: silver, copper, "
         "gold, "
         "aluminum, brass, steel"},
        {"copper", "silver",
         "plating: --plating: \"silver\" is not METAL:THICKNESS (a conductor and micrometres, silver:3)"},
        {"copper", "silver:thin", "plating: --plating: \"thin\" is not a number"},
        {"copper", "silver:-1",
         "plating: the plating's thickness (micrometres) must be zero or positive and finite, not -1"},
        {"copper", "0:1",
         "plating: the plating's resistivity (micro-ohm-cm) must be positive and finite, not 0"},
        {"0", "silver:1", "plating: a plating needs a conductor under it of a positive resistivity, not 0"},
    };
    for (const auto& c : cases) {
        const named_report::Named named = {
            {"size", "WR-90"}, {"central", "0.45"}, {"conductor", c.conductor}, {"from", "10"},
            {"to", "11"},      {"step", "1"},       {"plating", c.plating}};
        std::string got;
        try {
            got = named_report::report_text("impedance", named);
        } catch (const morvane::NamedInputError& e) {
            got = e.input + ": " + e.what();
        }
        EXPECT_EQ(got.rfind("refused: ", 0) == 0 ? got.substr(9) : got, c.refused) << c.plating;
    }
}

}  // namespace
