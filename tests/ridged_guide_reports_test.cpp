// SPDX-License-Identifier: MIT
// The reports of a ridged guide by name: their text, their table and CSV,
// and their refusals. The solver's values themselves are checked against
// closed forms and an independent solution in ridged_modes_test.cpp; here
// each cell of the report is the solver's value (morvane/ridged_guide.h)
// printed to the layout's digits by printf, and the text around them is
// spelled out. The double ridge of b/a = 0.5, s/a = 0.25, d/b = 0.25 has
// lambda_c/a of about 3.445 (an independent grid solution), so a guide of
// A = 1 inch has its TE10 cutoff at c / 3.445 in = 3.426 GHz.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "morvane/dialog_answers.h"
#include "morvane/reports.h"
#include "morvane/ridged_guide.h"
#include "named_report_text.h"

namespace {

using named_report::lines_from;
using named_report::Named;

// The impedance report unless another kind is named.
std::string report_text(const Named& named, const std::string& kind = "impedance") {
    // The kind comes last here, though the shared helper takes it first, so that it can have a
    // default value.
    return named_report::report_text(kind, named);
}

// Expected lines go through the same kind of printf formatting as the report, so a cell agrees
// only if both the value and the layout's rounding do. The values pass through C varargs: a float
// is promoted to double, and a std::string has to be handed over as c_str().
template <typename... Values>
std::string printed(const char* format, Values... values) {
    // snprintf cuts at 199 characters and the terminator without a word, so an expected line or
    // message longer than that would be compared in its shortened form.
    char line[200];
    std::snprintf(line, sizeof line, format, values...);
    return line;
}

// A = 1, B = 0.5, S = 0.25, D = 0.125 inches, in smooth copper (1.724138 micro-ohm-cm).
const Named double_ridge = {{"width", "1"},      {"height", "0.5"},
                            {"ridge", "double"}, {"ridge-width", "0.25"},
                            {"gap", "0.125"},    {"conductor", "1.724138"},
                            {"roughness", "0"},  {"from", "4"},
                            {"to", "10"},        {"step", "3"}};
// The same cross-section as the named inputs above, for calling the solver directly; change the
// two together. All four lengths are exact in binary, so the parsed text and these floats are the
// same numbers and the solved values can be compared digit for digit.
const morvane::RidgedGuide double_ridge_guide{1.0f, 0.5f, 0.25f, 0.125f, morvane::Ridges::twin};

TEST(RidgedGuideReports, DoubleRidgeImpedanceReport) {
    const std::string text = report_text(double_ridge);
    // The title is looked for on its own because the line by line comparison further down starts
    // at the line of A.
    EXPECT_NE(text.find("                         Ridged Waveguide Transmission Lines:\r\n"),
              std::string::npos)
        << text;
    const morvane::RidgedCutoffs solved = morvane::ridged_cutoffs(double_ridge_guide, 2);
    const double fc10 = solved.lowest().frequency;
    // c / 0.0254 / 1e9 is 11.803 inches per nanosecond, so dividing by a cutoff in GHz gives
    // lambda_c in inches. With A = 1 inch that is also lambda_c/a: 11.803 / 3.4257 = 3.445. This
    // ties the solver to a number from outside it before its values are used to build the expected
    // text.
    EXPECT_NEAR(299792458.0 / 0.0254 / 1e9 / fc10, 3.445, 0.0005);
    const morvane::SolvedCutoff& next = solved.next();
    // The header's ppm figure is the worst relative error among the three solved values this
    // report prints: Z0 at infinite frequency, the TE10 cutoff and the next cutoff. Each error is
    // divided by its own value first, since ohms and GHz can't be compared directly.
    const double error_ppm =
        std::max({solved.impedance_at_infinity.error / solved.impedance_at_infinity.value,
                  solved.lowest().error / fc10, next.error / next.frequency}) *
        1e6;
    std::vector<std::string> expected = {
        "               A =  1.0000\"      Impedance Analysis        RES =  1.7241",
        "               B =  0.5000\"     ====================        SR =  0.000 u\"",
        printed("               S =  0.2500\"     Double Ridge, TE10        FC10 =%7.3f GHz", fc10),
        printed("               D =  0.1250\"                            FC %s =%7.3f GHz",
                morvane::ridged_mode_name(next).c_str(), next.frequency),
        printed("            LC10 =%8.4f\"     Solved within%7.3f ppm", 299792458.0 / 0.0254 / 1e9 / fc10,
                error_ppm),
        "",
        "                    Wavelength          Z0     Total      Peak",
        "          Fre-   ---------------- Impedance    Loss      Power",
        "         quency  Free-Sp    Guide     (P,V)",
        "          (GHz)   (In.)     (In.)    (Ohms)   (dB/Ft)      (kW)",
        "        -------------------------------------------------------",
    };
    const morvane::Conductor copper{1.724138f, 0.0f};
    for (const float f : {4.0f, 7.0f, 10.0f}) {
        // The cutoffs are solved once and handed to each frequency; only the quantities that vary
        // with frequency are worked out again in the loop.
        const morvane::RidgedAt at = morvane::ridged_at(double_ridge_guide, solved, copper, f);
        expected.push_back(printed("        %8.4f%8.4f%9.4f%10.2f%10.4f%10.2f", f, at.wavelength,
                                   at.guide_wavelength, at.impedance, at.loss, at.peak_power));
    }
    // The last row has no frequency to evaluate, so its wavelengths and loss stay blank and its
    // two numbers come from the solved limit instead of ridged_at.
    expected.push_back(printed("        Infinity                 %10.2f          %10.2f",
                               solved.impedance_at_infinity.value,
                               morvane::ridged_peak_power_at_infinity(double_ridge_guide, solved)));
    // The vectors are compared whole, so a missing, extra or reordered line fails as well as a
    // wrong digit.
    EXPECT_EQ(lines_from(text, "               A ="), expected) << text;
    // Its next mode: TE20 is raised by the ridges above TE01 (the rectangular guide's
    // TE01 is at c / 2B = 11.80 GHz).
    EXPECT_EQ(morvane::ridged_mode_name(next), "TE01");
    EXPECT_GT(next.frequency, 11.80);
}

// The metric report: lengths in mm a decimal fewer, losses per metre, a
// derated peak power after the matched one.
TEST(RidgedGuideReports, MetricReportWithADeratedPeakPower) {
    Named named = double_ridge;
    named.insert(named.end(), {{"units", "mm"}, {"vswr", "2"}});
    // The binding is by reference, so the lengths are rewritten in the copy. They become the same
    // guide in mm: 1 to 25.4, 0.5 to 12.7, 0.25 to 6.35 and 0.125 to 3.175. The sweep and the
    // conductor keep their units.
    for (auto& [name, value] : named)
        if (name == "width" || name == "height" || name == "ridge-width" || name == "gap")
            value = std::to_string(std::stod(value) * 25.4);
    const std::vector<std::string> lines = lines_from(report_text(named), "               A =");
    // ASSERT rather than EXPECT: it leaves the test here if the report is short, before the fixed
    // indices below would read past the end.
    ASSERT_GE(lines.size(), 13u);
    EXPECT_EQ(lines[0], "               A =  25.400 mm    Impedance Analysis        RES =  1.7241");
    // Only the first 50 characters, up to the mode's name: the rest of the line holds a solved
    // cutoff, which this test leaves to the inch report's.
    EXPECT_EQ(lines[2].substr(0, 50), "               S =   6.350 mm   Double Ridge, TE10");
    EXPECT_EQ(lines[3].substr(0, 29), "               D =   3.175 mm");
    // A VSWR of 2 is a reflection of (2 - 1) / (2 + 1) = 1/3, so the peak field is 4/3 of the
    // matched one and the power that reaches the same field is (3/4)^2 = 0.5625 of it.
    EXPECT_EQ(lines[5], "               Derated: VSWR =  2.000   P/P0 = 1.0000   Peak power x 0.5625");
    EXPECT_EQ(lines[10], "          (GHz)   (mm)      (mm)     (Ohms)    (dB/m)      (kW)      (kW)");
}

// The CSV gives the solver's values to the last digit, the loss's parts in
// a filled guide, and the Infinity row.
TEST(RidgedGuideReports, TableGivesTheSolvedValues) {
    Named named = double_ridge;
    named.insert(named.end(), {{"permittivity", "2.1"}, {"loss-tangent", "0.0004"}});
    // With the step of 3 kept, the sweep is 3 and 6 GHz. The fill divides the cutoffs by sqrt(2.1)
    // = 1.449, which brings TE10 down from 3.426 to about 2.364 GHz, so 3 GHz propagates here
    // although it is refused in the empty guide. The upper end comes down for the same reason, as
    // the next mode's cutoff falls too.
    for (auto& [name, value] : named)
        if (name == "from")
            value = "3";
        else if (name == "to")
            value = "6";
    const morvane::ReportRequest request = morvane::report_request("impedance", named, "--");
    // The inputs are checked before the table is written, and a request with a refused input ends
    // the test here.
    ASSERT_TRUE(morvane::check_report_inputs(request.inputs).empty());
    std::string csv;
    // The writer hands its text over in pieces, which may break anywhere, so they are joined
    // before any splitting into lines.
    morvane::write_report_table(request, [&](std::string_view piece) { csv.append(piece); });
    const morvane::Fill fill{2.1f, 0.0004f};
    // The arguments are positional, so the third has to be written out to reach the fill after it.
    // The fill must go both here and to ridged_at, because it changes the cutoffs as well as the
    // loss.
    const morvane::RidgedCutoffs solved = morvane::ridged_cutoffs(double_ridge_guide, 2, 1e-5, fill);
    const morvane::RidgedAt at =
        morvane::ridged_at(double_ridge_guide, solved, {1.724138f, 0.0f}, 6.0f, fill);
    // Its lines (CR LF) and cells; the shortest digits of each float read back as it.
    std::vector<std::vector<std::string>> rows;
    // A line that ends in CR LF moves the position past both characters, so a final CR LF adds no
    // empty row. Without one, substr takes what is left and the position goes to the end. The
    // position hides the solved values of the same name only inside this loop.
    for (std::size_t at = 0; at < csv.size();) {
        const std::size_t end = csv.find("\r\n", at);
        const std::string line = csv.substr(at, end - at);
        at = end == std::string::npos ? csv.size() : end + 2;
        rows.emplace_back();
        // The bound includes line.size() so that an empty cell after a last comma still counts:
        // "a," gives "a" and "". Empty cells keep their place, which the fixed column numbers
        // below depend on.
        for (std::size_t cell = 0; cell <= line.size();) {
            // With no comma left, find gives npos; cut down to the line's size, it makes the next
            // start size + 1 and ends the loop. Left as npos, adding 1 would wrap to 0 and the
            // line would be split again without end.
            const std::size_t comma = std::min(line.find(',', cell), line.size());
            rows.back().push_back(line.substr(cell, comma - cell));
            cell = comma + 1;
        }
    }
    // A header, the rows of 3 and 6 GHz and the Infinity row; the indices below count on this.
    ASSERT_EQ(rows.size(), 4u) << csv;
    EXPECT_EQ(rows[0], (std::vector<std::string>{"f_GHz", "wl_in", "wg_in", "z0_ohm", "loss_dB_per_ft",
                                                 "power_kW", "walls_loss_dB_per_ft", "fill_loss_dB_per_ft"}));
    ASSERT_EQ(rows[2].size(), 8u);
    std::vector<float> cells;
    for (std::size_t k = 1; k < 8; ++k) cells.push_back(std::stof(rows[2][k]));
    EXPECT_EQ(rows[2][0], "6");
    // In the order of the header's columns after the frequency. The floats are compared exactly,
    // which holds because the printed digits read back to the same float.
    EXPECT_EQ(cells, (std::vector<float>{at.wavelength, at.guide_wavelength, at.impedance, at.loss,
                                         at.peak_power, at.walls_loss, at.fill_loss}));
    EXPECT_EQ(rows[3][0], "inf");
    // The solver's double is narrowed first, since the cell carries a float's digits and would not
    // equal the double.
    EXPECT_EQ(std::stof(rows[3][3]), float(solved.impedance_at_infinity.value));
}

// A section's rows from the solved TE10 cutoff fc in closed form: beta =
// 2 pi f sqrt(er) / c sqrt(1 - (fc/f)^2), the delay L sqrt(er) / (c sqrt(1 -
// (fc/f)^2)), the walls' loss the impedance report's dB per foot times L;
// its Touchstone file names the cross-section.
TEST(RidgedGuideReports, SectionOfADoubleRidge) {
    Named named = double_ridge;
    // Twelve inches is one foot, so the loss in dB per foot from ridged_at is already the loss
    // over L and needs no scaling below.
    named.emplace_back("length", "12");
    const std::string text = report_text(named, "section");
    const morvane::RidgedCutoffs solved = morvane::ridged_cutoffs(double_ridge_guide, 2);
    const double fc = solved.lowest().frequency;
    std::vector<std::string> expected = {
        "               A =  1.0000\"      Section of Guide          RES =  1.7241",
        "               B =  0.5000\"     ================            SR =  0.000 u\"",
        printed("               S =  0.2500\"     Double Ridge, TE10        FC10 =%7.3f GHz", fc),
        printed("               D =  0.1250\"     Solved within%7.3f ppm", solved.largest_error() * 1e6),
        "               L =   12.0000\"",
        "              ER =  1.0000    TAN D = 0.000000",
        "",
        "                   Phase     Elec.    Group     Loss over L (dB)        S21",
        "     Frequency  Constant    Length    Delay -----------------------   Angle",
        "         (GHz) (Rad/In.)     (Deg)     (ns)   Walls    Fill   Total   (Deg)",
        "    -----------------------------------------------------------------------",
    };
    for (const double f : {4.0, 7.0, 10.0}) {
        // At 4 GHz the root is sqrt(1 - (3.4257 / 4)^2) = 0.516. Here c is in inches per second,
        // so the frequencies in GHz carry a factor of 1e9 and the delay is turned from seconds to
        // ns. The guide is empty, so sqrt(er) is 1 and is left out.
        const double root = std::sqrt(1 - (fc / f) * (fc / f)),
                     c = 299792458.0 / 0.0254;  // inches per second
        const double beta = 2 * M_PI * f * 1e9 / c * root, degrees = beta * 12 * 180 / M_PI;
        const double walls =
            morvane::ridged_at(double_ridge_guide, solved, {1.724138f, 0.0f}, float(f)).walls_loss;
        // The fill's loss is zero with TAN D = 0, so the total repeats the walls' loss. S21 lags
        // by the electrical length, wrapped to within 180 degrees of zero: at 4 GHz about 756
        // degrees of length become -756 + 720 = -36.
        expected.push_back(printed("    %10.4f%10.4f%10.2f%9.4f%8.4f%8.4f%8.4f%8.2f", f, beta, degrees,
                                   12 / (c * root) * 1e9, walls, 0.0, walls,
                                   std::remainder(-degrees, 360.0)));
    }
    EXPECT_EQ(lines_from(text, "               A ="), expected) << text;
    const morvane::ReportRequest request = morvane::report_request("section", named, "--");
    std::string touchstone;
    morvane::write_touchstone(request, [&](std::string_view piece) { touchstone.append(piece); });
    // The comparison stops before the Fill line, so only the first two comment lines are pinned.
    // The release comes from its macro, so a new release needs no change here.
    EXPECT_EQ(
        touchstone.substr(0, touchstone.find("\r\n! Fill")),
        "! A straight section of double-ridge waveguide, TE10, as a two-port (Touchstone 1.1), by morvane " +
            std::string(MORVANE_RELEASE) +
            "\r\n! Guide: A = 1 in, B = 0.5 in, S = 0.25 in, D = 0.125 in, length L = 12 in");
}

// A vent below TE10's cutoff: alpha = (2 pi fc / c) sqrt(1 - (f/fc)^2) nepers
// per inch, the depth for 60 dB 60 / alpha.
TEST(RidgedGuideReports, VentBelowTheCutoff) {
    Named named = double_ridge;
    // The sweep becomes 1 and 3 GHz, both under the cutoff of 3.4257 GHz, where the square root in
    // the closed form is real.
    for (auto& [name, value] : named)
        if (name == "from")
            value = "1";
        else if (name == "to")
            value = "3";
        else if (name == "step")
            value = "2";
    named.emplace_back("attenuation", "60");
    // The decay below cutoff follows from f and fc alone, with no wall resistance in the formula,
    // so the conductor's two inputs are taken out.
    std::erase_if(named, [](const auto& n) { return n.first == "conductor" || n.first == "roughness"; });
    const std::string text = report_text(named, "below-cutoff");
    const morvane::RidgedCutoffs solved = morvane::ridged_cutoffs(double_ridge_guide, 2);
    const double fc = solved.lowest().frequency, c = 299792458.0 / 0.0254 / 1e9;  // inches per ns
    std::vector<std::string> expected = {
        printed("               A =  1.0000\"     Below-Cutoff Attenuation    FC =%8.3f GHz", fc),
        printed("               B =  0.5000\"    ==========================    LC =%8.4f\"", c / fc),
        "               S =  0.2500\"     Double Ridge, TE10            ER =   1.000",
        printed("               D =  0.1250\"     Solved within%7.3f ppm", solved.largest_error() * 1e6),
        "",
        "                 Frequency  Attenuation   Vent Depth",
        "                     (GHz)     (dB/In.)   for  60.00 dB",
        "                                               (In.)",
        "                ------------------------------------",
    };
    for (const double f : {1.0, 3.0}) {
        // With c in inches per ns, GHz goes in as it is. The factor 20 / ln 10 = 8.686 turns
        // nepers into dB. At 1 GHz: 2 pi x 3.4257 / 11.803 x 0.956 x 8.686 = 15.15 dB per inch, so
        // 60 dB needs 60 / 15.15 = 3.96 inches.
        const double alpha = 2 * M_PI * fc / c * std::sqrt(1 - (f / fc) * (f / fc)) * 20 / std::log(10.0);
        expected.push_back(printed("                %10.4f   %10.3f   %10.4f", f, alpha, 60 / alpha));
    }
    EXPECT_EQ(lines_from(text, "               A ="), expected) << text;
}

// The gap for each Z0 at infinite frequency: the solved Z0 of the gap found
// is the level within a millionth (beside the solver's own error); a level
// made of a gap gives that gap back; the gap, TE10's cutoff and the peak
// power rise with the level.
TEST(RidgedGuideReports, GapSynthesis) {
    const morvane::RidgedGuide given{0.56f, 0.26f, 0.15f, 0.067f, morvane::Ridges::twin};
    const morvane::Conductor copper{1.7f, 1.0f};
    const double z_of_given = morvane::ridged_cutoffs(given, 2).impedance_at_infinity.value;
    // The round trip: a gap of 0.067 is solved to its Z0, and that Z0 as the level has to lead
    // back to the gap. The level is narrowed to float on the way, so the gap is compared within a
    // relative 1e-5, not exactly.
    const morvane::RidgedSynthesisRow back =
        morvane::ridged_gap_synthesis(given, float(z_of_given), 12, copper);
    EXPECT_NEAR(back.gap, 0.067, 0.067 * 1e-5);
    float last_gap = 0, last_cutoff = 0, last_power = 0;
    // The levels have to be in rising order, since each row is compared with the one before.
    // Starting from zero makes the first row's check one of being positive.
    for (const float level : {80.0f, 100.0f, 120.0f, 140.0f}) {
        const morvane::RidgedSynthesisRow row = morvane::ridged_gap_synthesis(given, level, 12, copper);
        morvane::RidgedGuide found = given;
        found.gap = row.gap;
        // The gap found is solved afresh, so the level is checked against the cutoff solver and
        // not against what the synthesis says of itself. The same solution gives the row's cutoff
        // and impedance, which have to agree to the last bit of a float.
        const morvane::RidgedCutoffs solved = morvane::ridged_cutoffs(found, 2);
        EXPECT_NEAR(solved.impedance_at_infinity.value, level, 1e-6 * level) << level;
        EXPECT_EQ(row.cutoff, float(solved.lowest().frequency));
        EXPECT_EQ(row.at.impedance, morvane::ridged_at(found, solved, copper, 12).impedance);
        EXPECT_TRUE(row.single_mode);
        EXPECT_GT(row.gap, last_gap);
        EXPECT_GT(row.cutoff, last_cutoff);
        EXPECT_GT(row.at.peak_power, last_power);
        last_gap = row.gap, last_cutoff = row.cutoff, last_power = row.at.peak_power;
    }
    // No gap is among the inputs, as it is what the report finds. The levels read start:stop:step,
    // so 80:140:60 asks for just 80 and 140 ohms.
    const std::string text = report_text({{"width", "0.56"},
                                          {"height", "0.26"},
                                          {"ridge", "double"},
                                          {"ridge-width", "0.15"},
                                          {"levels", "80:140:60"},
                                          {"at", "12"},
                                          {"conductor", "1.7"},
                                          {"roughness", "1"}},
                                         "synthesis");
    std::vector<std::string> expected = {
        "               A =  0.5600\"      Gap Synthesis             RES =  1.7000",
        "               B =  0.2600\"     =============              SR =  1.000 u\"",
        "               S =  0.1500\"     Double Ridge, TE10           F = 12.0000 GHz",
        "",
        "          Z0      Gap     TE10     Next    Wavelength           Z0     Total      Peak",
        "     at Inf.        D   Cutoff   Cutoff ----------------     (P,V)      Loss     Power",
        "      (Ohms)    (In.)    (GHz)    (GHz) Free-Sp    Guide    (Ohms)   (dB/Ft)      (kW)",
        "    ----------------------------------------------------------------------------------",
    };
    for (const float level : {80.0f, 140.0f}) {
        const morvane::RidgedSynthesisRow r = morvane::ridged_gap_synthesis(given, level, 12, copper);
        expected.push_back(printed("    %8.2f%9.4f%9.4f%9.4f%8.4f%9.4f%10.2f%10.4f%10.2f", level, r.gap,
                                   r.cutoff, r.next_cutoff, r.at.wavelength, r.at.guide_wavelength,
                                   r.at.impedance, r.at.loss, r.at.peak_power));
    }
    EXPECT_EQ(lines_from(text, "               A ="), expected) << text;
}

// The mode table lists the solved modes below each frequency, TE by rising
// cutoff then TM, each guide wavelength lambda / sqrt(1 - (fc/f)^2); a
// frequency below TE10's cutoff has its line; more than 20 modes of a
// family are refused (where Weyl's law counts far more, before solving).
TEST(RidgedGuideReports, ModeTable) {
    // The sweep is 3, 9 and 15 GHz: one frequency below TE10's cutoff and two above it.
    Named named = {{"width", "1"},   {"height", "0.5"}, {"ridge", "double"}, {"ridge-width", "0.25"},
                   {"gap", "0.125"}, {"from", "3"},     {"to", "15"},        {"step", "6"},
                   {"tm", ""}};
    const std::string text = report_text(named, "modes");
    // Solved for 8 modes of each family: the fourth TE mode lies below 15 GHz.
    const morvane::RidgedCutoffs solved = morvane::ridged_cutoffs(double_ridge_guide, 8);
    double largest = 0;  // of the modes below the stop
    // The solution also holds modes above the stop, which the table never lists; their errors must
    // stay out of the ppm figure in the header.
    for (const auto* family : {&solved.te, &solved.tm})
        for (const morvane::SolvedCutoff& mode : *family)
            if (mode.frequency < 15) largest = std::max(largest, mode.error / mode.frequency);
    std::vector<std::string> expected = {
        "               A =  1.0000\"     TE/TM(m,n) Mode Analysis",
        "               B =  0.5000\"    ==========================",
        "               S =  0.2500\"     Double Ridge",
        printed("               D =  0.1250\"     Solved within%7.3f ppm", largest * 1e6),
        "",
        "                                     Properties of TE/TM(m,n) Mode:",
        "                                    --------------------------------",
        "                 Analysis  Free-Space  Mode    Cutoff      Guide",
        "                 Frequency Wavelength  Index  Frequency  Wavelength",
        "                   (GHz)      (In.)    m   n    (GHz)      (In.)",
        "                 --------------------------------------------------",
        printed("                   3.0000 --All Modes in Cutoff(FC10=%7.3f GHz)--",
                solved.lowest().frequency),
    };
    const double c = 299792458.0 / 0.0254 / 1e9;  // inches per ns
    for (const double f : {9.0, 15.0}) {
        bool first = true;
        for (const auto* family : {&solved.te, &solved.tm})
            for (const morvane::SolvedCutoff& m : *family) {
                // Strictly below: at f = fc the square root is zero and the guide wavelength would
                // be infinite.
                if (!(m.frequency < f)) continue;
                // For TE10 at 9 GHz the free-space wavelength is 11.803 / 9 = 1.3114 inches, the
                // root is sqrt(1 - (3.4257 / 9)^2) = 0.9247, and the guide wavelength is 1.418
                // inches.
                const double wg = c / f / std::sqrt(1 - (m.frequency / f) * (m.frequency / f));
                // Frequency and free-space wavelength stand only on the first mode's line. The
                // flag is set once per frequency, outside the loop over families, so the TM modes
                // don't repeat them. That first line has no room for a family mark and relies on
                // the TE modes coming first.
                if (first)
                    expected.push_back(printed("                  %7.4f    %6.4f  %3d %3d %9.4f %10.4f", f,
                                               c / f, m.m, m.n, m.frequency, wg));
                else
                    expected.push_back(printed("                                   %s%3d %3d %9.4f %10.4f",
                                               m.transverse_magnetic ? "TM" : "  ", m.m, m.n, m.frequency,
                                               wg));
                first = false;
            }
    }
    EXPECT_EQ(lines_from(text, "               A ="), expected) << text;
    for (auto& [name, value] : named)
        if (name == "to") value = "300";
    // Weyl's leading term is pi x area / lambda^2. The open area is 0.5 - 2 x 0.25 x 0.1875 =
    // 0.40625 square inches and lambda is 0.0393 inches at 300 GHz, which makes about 825 modes of
    // each family.
    EXPECT_EQ(
        report_text(named, "modes"),
        "refused: to: more than 20 TE modes propagate at 300 GHz: a ridged guide's mode report lists at most "
        "20 of each family");
}

// --ridge none is the rectangular guide, as without it.
TEST(RidgedGuideReports, NoRidgeIsTheRectangularGuide) {
    const Named wr90 = {
        {"size", "WR-90"}, {"from", "8.2"}, {"to", "12.4"}, {"step", "2.1"}, {"central", "0.5"}};
    Named none = wr90;
    none.emplace_back("ridge", "none");
    EXPECT_EQ(report_text(none), report_text(wr90));
    // Both lists lose the same input for the sensitivity report, so the ridge stays the only
    // difference between them.
    std::erase_if(none, [](const auto& n) { return n.first == "central"; });
    Named plain = wr90;
    std::erase_if(plain, [](const auto& n) { return n.first == "central"; });
    EXPECT_EQ(report_text(none, "sensitivity"), report_text(plain, "sensitivity"));
}

// The dialog has no ridged guide: no answers store its report.
TEST(RidgedGuideReports, NoDialogAnswers) {
    std::string why;
    EXPECT_EQ(
        morvane::dialog_answers(morvane::report_request("impedance", double_ridge, "--"), std::nullopt, why),
        "");
    // The reason comes back through the reference argument, beside the empty result.
    EXPECT_EQ(why, "the dialog's guides are rectangular, without ridges");
}

// Each input that makes no ridged cross-section, or a sweep outside its
// single-mode band, is refused by name.
TEST(RidgedGuideReports, RefusalsNameTheirInput) {
    // Works on its own copy: it replaces the input if it is there and appends it if not, so no
    // name is given twice. The comma expression assigns through the reference into the copy and
    // then returns that copy, which lets the calls be nested to change two inputs.
    const auto with = [](Named named, const std::string& input, const std::string& value) {
        for (auto& [name, v] : named)
            if (name == input) return v = value, named;
        named.emplace_back(input, value);
        return named;
    };
    // The kind stands last with a default, so only the section's cases have to name theirs. The
    // cases with S = A and D = B sit right on the limit: equality is refused too.
    const struct {
        Named named;
        std::string refused;
        std::string kind = "impedance";
    } cases[] = {
        {with(double_ridge, "ridge-width", "1"),
         "refused: ridge-width: the ridge width S 1 inch must be below the width A 1 inch: the ridge stands "
         "between the side walls"},
        {with(double_ridge, "gap", "0.5"),
         "refused: gap: the gap D 0.5 inches must be below the height B 0.5 inches: the ridges stand out of "
         "the broad walls"},
        {with(double_ridge, "gap", "-0.1"),
         "refused: gap: the gap D (inches) must be positive and finite, not -0.1"},
        {with(double_ridge, "width", "1000"),
         "refused: height: the height B 0.5 inches is too small beside the width A 1000 inches for the "
         "solver's "
         "grids"},
        {with(double_ridge, "from", "3"),
         "refused: from: the start frequency 3 GHz must lie above the TE10 cutoff 3.4257 GHz and below the "
         "TE01 cutoff"},
        {with(with(double_ridge, "length", "12"), "from", "3"),
         "refused: from: a section's sweep must lie above its TE10 cutoff, 3.4257 GHz in a double-ridge "
         "guide 1 "
         "by 0.5 inches (S 0.25 inches, D 0.125 inches); it starts at 3 GHz",
         "section"},
        {with(with(double_ridge, "length", "12"), "length", "0"),
         "refused: length: the length L (inches) must be positive and finite, not 0", "section"},
    };
    for (const auto& c : cases) {
        const std::string text = report_text(c.named, c.kind);
        // Only as much of the text is compared as the case spells out, so a message may go on
        // after it.
        EXPECT_EQ(text.substr(0, c.refused.size()), c.refused) << text;
    }
    const Named synthesis = {{"width", "0.56"},       {"height", "0.26"},      {"ridge", "double"},
                             {"ridge-width", "0.15"}, {"levels", "80:400:20"}, {"at", "12"}};
    // The ends of the gaps searched, B/10 and 9 B/10, and the TE10 cutoff of the highest level's guide,
    // printed as the messages print numbers (six significant digits).
    const auto z0_at_gap = [](float gap) {
        // Narrowed to float before printing, then widened again for %g at the call. With B = 0.26
        // the two ends asked for are 0.026 and 0.234 inches.
        return float(morvane::ridged_cutoffs({0.56f, 0.26f, 0.15f, gap, morvane::Ridges::twin}, 2)
                         .impedance_at_infinity.value);
    };
    EXPECT_EQ(
        report_text(synthesis, "synthesis"),
        printed("refused: levels: the level 400 ohms lies outside the Z0 at infinite frequency of the gaps "
                "from B/10 to 9 B/10, %g to %g ohms",
                double(z0_at_gap(0.026f)), double(z0_at_gap(0.234f))));
    // The gap is passed as 0 because the synthesis is to find it. The cutoff belongs to the
    // cross-section alone, so the 12 GHz and the copper given here don't affect it, and it can
    // stand in the message for a design frequency of 5 GHz.
    const float cutoff =
        morvane::ridged_gap_synthesis({0.56f, 0.26f, 0.15f, 0, morvane::Ridges::twin}, 140, 12, {1.7f, 1.0f})
            .cutoff;
    // Ends just before the gap's digits, so the comparison covers the level and the cutoff but not
    // how the gap is printed.
    const std::string at_refused = printed(
        "refused: at: the design frequency 5 GHz must lie above the TE10 cutoff %g GHz of the guide of 140 "
        "ohms (its gap ",
        double(cutoff));
    EXPECT_EQ(report_text(with(with(synthesis, "levels", "80:140:20"), "at", "5"), "synthesis")
                  .substr(0, at_refused.size()),
              at_refused);
    // From 80 to 140 ohms by 0.25 is 60 / 0.25 + 1 = 241 levels, both ends included.
    EXPECT_EQ(
        report_text(with(synthesis, "levels", "80:140:0.25"), "synthesis"),
        "refused: levels: a gap synthesis solves the cross-section a few times for each level: 241 levels "
        "asked, at most 200");
    // These never become a report: the request itself throws, because an input is unknown, doesn't
    // belong to the report or clashes with another. The cases above get through that step and come
    // back as text that begins with "refused:".
    const struct {
        std::string kind;
        Named named;
        std::string message;
    } misused[] = {
        {"impedance", with(double_ridge, "ridge", "triple"),
         "--ridge: \"triple\" is none of none, single and double, the impedance report's ridges"},
        {"impedance", with(double_ridge, "central", "0.5"),
         "--central is not an input of the impedance report of a ridged guide"},
        {"sensitivity",
         {{"width", "1"}, {"height", "0.5"}, {"ridge", "single"}},
         "--ridge: the sensitivity report has no ridged guide (its sensitivities are to the width A and "
         "height B of a rectangular guide)"},
        {"impedance",
         {{"diameter", "1"}, {"ridge", "single"}},
         "--ridge with --diameter: a round guide has no ridges"},
    };
    for (const auto& c : misused) {
        try {
            // The "--" is what the messages put before an input's name, as in "--ridge".
            morvane::report_request(c.kind, c.named, "--");
            // Reached only when nothing was thrown; without it a request that was wrongly accepted
            // would pass unnoticed.
            ADD_FAILURE() << c.message;
        } catch (const morvane::NamedInputError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
            EXPECT_TRUE(e.misused);
        }
    }
}

}  // namespace
