// SPDX-License-Identifier: MIT
// Walls at a temperature: each conductor's resistivity as 1 + alpha (T - 20)
// times its value at 20 C and the guide grown by 1 + alpha_L (T - 20), with
// the coefficients of the sources morvane/waveguide.h names (copper's the
// international annealed copper standard's 0.00393 per K); the reports'
// cutoff and loss against the closed forms in double (TE10's cutoff c / 2A;
// its walls' loss Rs (1 + 2 (B/A) (fc/f)^2) / (eta B sqrt(1 - (fc/f)^2)),
// Rs = sqrt(pi f mu0 rho)), and the refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "morvane/dialog_answers.h"
#include "morvane/reports.h"
#include "morvane/waveguide.h"
#include "named_report_text.h"

namespace {

TEST(WallsTemperature, FactorsOfEachConductor) {
    const struct {
        float resistivity, celsius;
        double resistivity_factor, length_factor;
    } cases[] = {
        {1.7f, 100.0f, 1 + 0.00393 * 80,
         1 + 17e-6 * 80},  // copper, the 1.7241 (1 + 0.00393 x 80) as a ratio
        {1.6f, -60.0f, 1 - 0.0038 * 80, 1 - 18.9e-6 * 80},  // silver at the range's end
        {2.44f, 200.0f, 1 + 0.0034 * 180, 1 + 14.2e-6 * 180},
        {4.0f, 70.0f, 1 + 2.82 * 0.0039 / 4.0 * 50, 1 + 24e-6 * 50},  // 6061: pure aluminium's slope
        {7.0f, 0.0f, 1 - 0.002 * 20, 1 - 19e-6 * 20},
        {11.8f, 120.0f, 1 + 0.003 * 100, 1 + 11e-6 * 100},
        {1.7f, 20.0f, 1, 1},
    };
    for (const auto& c : cases) {
        const morvane::WallsAtTemperature w = morvane::walls_at_temperature(c.resistivity, c.celsius);
        EXPECT_NEAR(w.resistivity, c.resistivity_factor, 1e-6) << c.resistivity << " at " << c.celsius;
        EXPECT_NEAR(w.length, c.length_factor, 1e-7) << c.resistivity << " at " << c.celsius;
    }
}

double column_value(const std::string& kind, const named_report::Named& named, const std::string& column) {
    const auto rows = named_report::csv_rows(kind, named);
    for (std::size_t k = 0; rows.size() > 1 && k < rows[0].size() && k < rows[1].size(); ++k)
        if (rows[0][k] == column) return std::stod(rows[1][k]);
    ADD_FAILURE() << column;
    return 0;
}

// TE10 of WR-90's walls' loss at 10 GHz in double, dB per foot (SI, c = 299792458 m/s,
// mu0 = 1.25663706212e-6 H/m).
double closed_form_loss(double a_in, double b_in, double rho_micro_ohm_cm, double f) {
    const double c = 299792458.0, mu0 = 1.25663706212e-6, eta = mu0 * c;
    const double a = a_in * 0.0254, b = b_in * 0.0254, fc = c / (2 * a), x = (fc / f) * (fc / f);
    const double rs = std::sqrt(M_PI * f * mu0 * rho_micro_ohm_cm * 1e-8);
    return rs * (1 + 2 * (b / a) * x) / (eta * b * std::sqrt(1 - x)) * 8.685889638065036 * 0.3048;
}

// Copper WR-90 at 100 C: its loss at 10 GHz against the closed form's change
// from 20 C (the resistivity's and the dimensions' both); aluminium WR-90 at
// 70 C: its TE10 cutoff moved by -alpha_L 50 relative.
TEST(WallsTemperature, CutoffAndLossMoveAsTheClosedForms) {
    const auto impedance = [](const char* conductor, const char* celsius) {
        return named_report::Named{{"size", "WR-90"},  {"central", "0.45"},     {"conductor", conductor},
                                   {"roughness", "0"}, {"from", "10"},          {"to", "10"},
                                   {"step", "1"},      {"temperature", celsius}};
    };
    const double grown = 1 + 17e-6 * 80, rho = 1.7 * (1 + 0.00393 * 80);
    const double expected =
        closed_form_loss(0.9 * grown, 0.4 * grown, rho, 10e9) / closed_form_loss(0.9, 0.4, 1.7, 10e9);
    const double warm = column_value("impedance", impedance("copper", "100"), "loss_dB_per_ft"),
                 cold = column_value("impedance", impedance("copper", "20"), "loss_dB_per_ft");
    EXPECT_NEAR(warm / cold, expected, 2e-6);
    EXPECT_LT(warm / cold, std::sqrt(1 + 0.00393 * 80));  // the grown guide loses a little less

    const auto cutoff = [](const char* celsius) {
        const std::vector<std::string> lines =
            named_report::lines_from(named_report::report_text("impedance", {{"size", "WR-90"},
                                                                             {"central", "0.45"},
                                                                             {"conductor", "aluminum"},
                                                                             {"from", "10"},
                                                                             {"to", "10"},
                                                                             {"step", "1"},
                                                                             {"temperature", celsius}}),
                                     "               A =");
        return std::stod(lines[2].substr(lines[2].find("FC10 =") + 6, 8));
    };
    // The heading's FC10 to 3 decimals: 6.557 GHz moves by 7.9 MHz, printed 6.549.
    EXPECT_NEAR(cutoff("70"), 6.557142 * (1 - 24e-6 * 50), 0.0006);
    EXPECT_EQ(cutoff("20"), 6.557);
}

// A pick at a temperature: each size grown (aluminium's WR-90 cutoff c / 2A
// moved by -24e-6 x 50), its worst loss that of its impedance report at the
// same temperature, which the pick's link asks for (a plating as given).
TEST(WallsTemperature, APickTakesItsSizesWarm) {
    const named_report::Named pick = {{"from", "8.2"},
                                      {"to", "12.4"},
                                      {"conductor", "aluminum"},
                                      {"plating", "silver:1"},
                                      {"temperature", "70"}};
    EXPECT_NEAR(column_value("pick", pick, "fc_GHz"),
                299792458.0 / (2 * 0.9 * 0.0254) / 1e9 / (1 + 24e-6 * 50), 2e-5);
    const morvane::ReportRequest request = morvane::report_request("pick", pick, "--");
    morvane::TableExtras extras;
    morvane::read_report_table(
        request, [](const morvane::ReportHeading&) {}, [](const morvane::TableRow&) {}, extras);
    ASSERT_EQ(extras.links.size(), 1u);
    const auto& link = extras.links.front();
    EXPECT_NE(std::find(link.begin(), link.end(), std::pair<std::string, std::string>{"temperature", "70"}),
              link.end());
    EXPECT_NE(std::find(link.begin(), link.end(), std::pair<std::string, std::string>{"plating", "1.6:1"}),
              link.end());
    // The worst loss over 8.2 to 12.4 GHz is at its start, the linked report's first row.
    EXPECT_EQ(column_value("pick", pick, "worst_loss_dB_per_ft"),
              column_value("impedance", link, "loss_dB_per_ft"));
}

// A height synthesized at a temperature: the kept width grown by g (aluminium,
// 1 + 24e-6 x 50), the height sought for Z(P,I) ~ (B / A) / sqrt(1 - (fc/f)^2)
// in the warm guide: B warm / B at 20 C = g sqrt(1 - (fc / g f)^2) / sqrt(1 - (fc/f)^2).
TEST(WallsTemperature, ASynthesisSeeksTheWarmGuide) {
    const auto synthesized = [](const char* celsius) {
        return column_value("synthesis",
                            {{"method", "height"},
                             {"given", "0.9"},
                             {"at", "10"},
                             {"levels", "400:400:1"},
                             {"conductor", "aluminum"},
                             {"temperature", celsius}},
                            "b_in");
    };
    const double g = 1 + 24e-6 * 50, fc = 299792458.0 / (2 * double(0.9f) * 0.0254) / 1e9, f = 10;
    const double ratio = g * std::sqrt(1 - std::pow(fc / (g * f), 2)) / std::sqrt(1 - std::pow(fc / f, 2));
    EXPECT_NEAR(synthesized("70") / synthesized("20"), ratio, 2e-6);
}

// The text states the walls' temperature under the heading; at 20 C the
// report is as without it; the dialog, its walls at 20 C, has no answers.
TEST(WallsTemperature, HeadingStatesItAndTwentyIsAsWithout) {
    named_report::Named named = {{"size", "WR-90"}, {"conductor", "copper"},
                                 {"length", "12"},  {"from", "10"},
                                 {"to", "11"},      {"step", "1"}};
    const std::string plain = named_report::report_text("section", named);
    named.emplace_back("temperature", "20");
    EXPECT_EQ(named_report::report_text("section", named), plain);
    named.back().second = "100";
    const std::vector<std::string> lines =
        named_report::lines_from(named_report::report_text("section", named), "               A =");
    bool stated = false;
    for (const std::string& line : lines)
        stated =
            stated || line == "               Walls at  100.0 C: resistivity x 1.3144, dimensions x 1.001360";
    EXPECT_TRUE(stated);
    std::string why;
    const named_report::Named impedance = {
        {"size", "WR-90"}, {"central", "0.45"}, {"conductor", "copper"}, {"from", "10"},
        {"to", "11"},      {"step", "1"},       {"temperature", "100"}};
    EXPECT_EQ(morvane::dialog_answers(morvane::report_request("impedance", impedance, "--"), 0.9f, why), "");
    EXPECT_EQ(why, "the dialog's walls are at 20 C");
}

TEST(WallsTemperature, RefusedWhereNoCoefficientHolds) {
    const struct {
        const char* conductor;
        const char* celsius;
        const char* refused;
    } cases[] = {
        {"copper", "250",
         "--temperature: the walls' temperature 250 C lies outside -60 to 200 C, where the conductors' "
         "coefficients "
         "hold"},
        {"copper", "-61",
         "--temperature: the walls' temperature -61 C lies outside -60 to 200 C, where the conductors' "
         "coefficients "
         "hold"},
        {"1.75", "50",
         "--temperature: a resistivity of 1.75 micro-ohm-cm is no conductor of the menu, whose coefficients "
         "of "
         "temperature are known: name one (silver, copper, gold, aluminum, brass, steel)"},
    };
    for (const auto& c : cases) {
        try {
            morvane::report_request("impedance",
                                    {{"size", "WR-90"},
                                     {"central", "0.45"},
                                     {"conductor", c.conductor},
                                     {"from", "10"},
                                     {"to", "11"},
                                     {"step", "1"},
                                     {"temperature", c.celsius}},
                                    "--");
            ADD_FAILURE() << c.celsius << " taken";
        } catch (const morvane::NamedInputError& e) {
            EXPECT_EQ(e.input, "temperature");
            EXPECT_EQ(std::string(e.what()), c.refused);
        }
    }
}

}  // namespace
