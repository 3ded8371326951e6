// SPDX-License-Identifier: MIT
// The reports of a round guide by name: their text, their tables read back
// and their refusals. The expected values are the closed forms evaluated in
// double with SI constants (c = 299792458 m/s, mu0 = 1.25663706212e-6 H/m)
// and the Bessel zeros j'(1,1) = 1.841183781, j(0,1) = 2.404825558
// (Abramowitz and Stegun, Table 9.5), printed to the layouts' digits:
//   fc = j c / (pi D), Z_TE = eta0 / sqrt(1 - x), x = (fc/f)^2,
//   alpha_walls = Rs / (a eta0 sqrt(1 - x)) (x + 1 / (j'^2 - 1)), Rs = sqrt(pi f mu0 rho),
//   P = pi a^2 (1 - 1/j'^2) J1(j')^2 E^2 / Z_TE at E = 14.5 kV/cm,
//   below cutoff alpha = sqrt(kc^2 - k^2), kc = 2 j' / D.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "morvane/reports.h"
#include "named_report_text.h"

namespace {

using named_report::lines_from;
using named_report::Named;
using named_report::report_text;

// 20 mm of copper (5.8e7 S/m), smooth, in a metric report.
const Named twenty_millimetres = {{"units", "mm"},    {"diameter", "20"}, {"conductor", "1.724138"},
                                  {"roughness", "0"}, {"from", "9"},      {"to", "11"},
                                  {"step", "1"}};

TEST(RoundGuideReports, ImpedanceReportOfTwentyMillimetresInCopper) {
    const std::string text = report_text("impedance", twenty_millimetres);
    EXPECT_NE(text.find("         Circular Waveguide Transmission Lines:\r\n"), std::string::npos) << text;
    const std::vector<std::string> expected = {
        "               D =  20.000 mm    Impedance Analysis        RES =  1.7241",
        "               Round, TE11      ====================        SR =  0.000 uin",
        "         LC TE11 =  34.126 mm                          FC TE11 =  8.785 GHz",
        "                                                       FC TM01 = 11.474 GHz",
        "",
        "                    Wavelength        Wave     Total      Peak",
        "          Fre-   ---------------- Impedance    Loss      Power",
        "         quency  Free-Sp    Guide      TE11",
        "          (GHz)   (mm)      (mm)     (Ohms)    (dB/m)      (kW)",
        "        -------------------------------------------------------",
        // The diameter as the float of 20/25.4 inches: 153.28450 mm (153.28442 of 20 mm exactly).
        "          9.0000  33.310  153.285   1733.61    0.3601     90.94",
        "         10.0000  29.979   62.750    788.54    0.1498    199.94",
        "         11.0000  27.254   45.285    625.98    0.1107    251.86",
        "        Infinity                     376.73              418.50",
    };
    EXPECT_EQ(lines_from(text, "               D ="), expected) << text;
}

TEST(RoundGuideReports, VentReportOfAQuarterInchTube) {
    const std::string text =
        report_text("below-cutoff",
                    {{"diameter", "0.25"}, {"from", "1"}, {"to", "2"}, {"step", "1"}, {"attenuation", "60"}});
    // About 32 dB per diameter: the rule of thumb for a round vent.
    const std::vector<std::string> expected = {
        "               D =  0.2500\"     Below-Cutoff Attenuation    FC =  27.669 GHz",
        "               Round, TE11     ==========================    LC =  0.4266\"",
        "                                                              ER =   1.000",
        "",
        "                 Frequency  Attenuation   Vent Depth",
        "                     (GHz)     (dB/In.)   for  60.00 dB",
        "                                               (In.)",
        "                ------------------------------------",
        "                    1.0000      127.855       0.4693",
        "                    2.0000      127.604       0.4702",
    };
    EXPECT_EQ(lines_from(text, "               D ="), expected) << text;
}

// The modes by rising cutoff, TE before TM where they share one (TE01 and
// TM11: j'(0,1) = j(1,1) = 3.831706), each with its zero; TE11 starts each
// frequency's lines.
TEST(RoundGuideReports, ModeReportWithTheTmModes) {
    const std::string text = report_text(
        "modes", {{"diameter", "0.7874"}, {"from", "8"}, {"to", "20"}, {"step", "4"}, {"tm", ""}});
    const std::vector<std::string> expected = {
        "               D =  0.7874\"     TE/TM(m,n) Mode Analysis",
        "               Round Guide     ==========================",
        "",
        "                                     Properties of TE/TM(m,n) Mode:",
        "                                    --------------------------------",
        "                 Analysis  Free-Space  Mode      Bessel    Cutoff   Guide",
        "                 Frequency Wavelength  Index       Zero Frequency Wavelength",
        "                   (GHz)      (In.)    m   n               (GHz)      (In.)",
        "                 -----------------------------------------------------------",
        "                   8.0000 --All Modes in Cutoff(FC TE11=  8.785 GHz)--",
        "                  12.0000    0.9836    1   1     1.8412    8.7849     1.4438",
        "                                   TM  0   1     2.4048   11.4743     3.3598",
        "                  16.0000    0.7377    1   1     1.8412    8.7849     0.8826",
        "                                   TM  0   1     2.4048   11.4743     1.0585",
        "                                       2   1     3.0542   14.5728     1.7868",
        "                  20.0000    0.5901    1   1     1.8412    8.7849     0.6569",
        "                                   TM  0   1     2.4048   11.4743     0.7205",
        "                                       2   1     3.0542   14.5728     0.8617",
        "                                       0   1     3.8317   18.2824     1.4556",
        "                                   TM  1   1     3.8317   18.2824     1.4556",
    };
    EXPECT_EQ(lines_from(text, "               D ="), expected) << text;
}

// A metre of the 20 mm copper guide carrying TE11, then TE01 (the low-loss
// mode, its walls' loss falling with frequency): 0.149848 dB at 10 GHz and
// 0.054935 dB at 30 GHz for TE11, 0.048802 dB at 30 GHz for TE01, as the
// closed forms above give (beta = k sqrt(1 - x), delay = L / (c sqrt(1 - x))).
TEST(RoundGuideReports, SectionsOfTe11AndTe01) {
    Named metre = {{"units", "mm"},    {"diameter", "20"}, {"conductor", "1.724138"},
                   {"roughness", "0"}, {"length", "1000"}, {"from", "10"},
                   {"to", "30"},       {"step", "20"}};
    const std::vector<std::string> te11 = {
        "               D =  20.000 mm    Section of Guide          RES =  1.7241",
        "               Round, TE11      ================            SR =  0.000 uin",
        "               L =  1000.000 mm                        FC TE11 =  8.785 GHz",
        "              ER =  1.0000    TAN D = 0.000000",
        "",
        "                   Phase     Elec.    Group     Loss over L (dB)        S21",
        "     Frequency  Constant    Length    Delay -----------------------   Angle",
        "         (GHz)   (Rad/m)     (Deg)     (ns)   Walls    Fill   Total   (Deg)",
        "    -----------------------------------------------------------------------",
        "       10.0000   100.130   5737.05   6.9819  0.1498  0.0000  0.1498   22.95",
        // 34445.744 degrees, stored as the float 34445.746
        "       30.0000   601.192  34445.75   3.4886  0.0549  0.0000  0.0549  114.26",
    };
    EXPECT_EQ(lines_from(report_text("section", metre), "               D ="), te11);
    metre.emplace_back("mode", "TE01");
    const morvane::ReportRequest request = morvane::report_request("section", metre);
    std::vector<morvane::TableRow> rows;
    std::vector<std::string> lengths;  // the cells' views live until the row's call returns
    morvane::read_report_table(
        request, [](const morvane::ReportHeading&) {},
        [&](const morvane::TableRow& row) {
            rows.push_back(row);
            lengths.emplace_back(row.cell[2]);
        });
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_TRUE(std::isnan(rows[0].value[1]));  // 10 GHz: below TE01's cutoff, 18.28 GHz
    EXPECT_NEAR(rows[1].value[4], 0.048802, 1e-6);
    EXPECT_EQ(lengths[1], "28562.46");
    std::string touchstone;
    morvane::write_touchstone(request, [&](std::string_view piece) { touchstone.append(piece); });
    EXPECT_EQ(touchstone.substr(0, touchstone.find("! Conductor")),
              "! A straight section of round waveguide, TE01, as a two-port (Touchstone 1.1), by "
              "morvane " MORVANE_RELEASE
              "\r\n! Guide: D = 20 mm, length L = 1000 mm\r\n! Fill: relative permittivity er = 1, loss "
              "tangent tan d "
              "= 0; TE01 cutoff 18.282393 GHz\r\n");
}

// The diameter for each TE11 cutoff, D = j'(1,1) c / (pi fc), TM01's cutoff
// j(0,1) / j'(1,1) = 1.3061 times it, and TE11 at the design frequency in
// that guide (the diameter as its float in inches); guides that carry TM01
// at the design frequency are said to.
TEST(RoundGuideReports, DiameterSynthesisForEachTe11Cutoff) {
    const Named named = {{"shape", "circular"},
                         {"cutoffs", "6:7.5:0.5"},
                         {"at", "10"},
                         {"conductor", "1.724138"},
                         {"roughness", "0"}};
    const std::vector<std::string> expected = {
        "               F = 10.0000 GHz   Diameter Synthesis        RES =  1.7241",
        "               Round, TE11       ==================         SR =  0.000 u\"",
        "",
        "        TE11 Diameter     TM01   Wavelength          Wave     Total      Peak",
        "      Cutoff        D   Cutoff ---------------- Impedance      Loss     Power",
        "       (GHz)    (In.)    (GHz) Free-Sp    Guide    (Ohms)   (dB/Ft)      (kW)",
        "    -------------------------------------------------------------------------",
        "      6.0000   1.1529   7.8368  1.1803   1.4754    470.91    0.0122    717.73",
        "      6.5000   1.0642   8.4898  1.1803   1.5531    495.74    0.0150    580.93",
        "      7.0000   0.9882   9.1429  1.1803   1.6527    527.53    0.0186    470.72",
        "      7.5000   0.9223   9.7960  1.1803   1.7844    569.56    0.0232    379.79",
    };
    EXPECT_EQ(lines_from(report_text("synthesis", named), "               F ="), expected);
    const morvane::ReportRequest request = morvane::report_request("synthesis", named);
    EXPECT_EQ(morvane::report_warnings(request.inputs),
              std::vector<std::string>{
                  "at 10 GHz the guides of TE11 cutoffs below 7.65638 GHz carry TM01 too (its "
                  "cutoff 1.3061 times TE11's); the single_mode column marks each such cutoff"});
}

// The guides that hold a band with margins LOW:HIGH: TE11's cutoff from the
// stop over HIGH over j(0,1)/j'(1,1) (TM01's cutoff the stop over HIGH) to the
// start over LOW, in four steps; each row as above. The band and its margins
// are stated under the heading and read back from it.
TEST(RoundGuideReports, DiameterSynthesisHoldingABandWithMargins) {
    const Named named = {{"shape", "circular"},    {"from", "8.5"}, {"to", "10"},
                         {"margins", "1.05:0.97"}, {"at", "9.25"},  {"conductor", "1.724138"},
                         {"roughness", "0"}};
    const std::vector<std::string> expected = {
        "               F =  9.2500 GHz   Diameter Synthesis        RES =  1.7241",
        "               Round, TE11       ==================         SR =  0.000 u\"",
        "               Band   8.500 to  10.000 GHz held to 1.050 x TE11 to 0.970 x TM01",
        "",
        "        TE11 Diameter     TM01   Wavelength          Wave     Total      Peak",
        "      Cutoff        D   Cutoff ---------------- Impedance      Loss     Power",
        "       (GHz)    (In.)    (GHz) Free-Sp    Guide    (Ohms)   (dB/Ft)      (kW)",
        "    -------------------------------------------------------------------------",
        "      7.8930   0.8764  10.3093  1.2760   2.4471    722.50    0.0348    270.32",
        "      7.9436   0.8708  10.3753  1.2760   2.4903    735.27    0.0360    262.26",
        "      7.9941   0.8653  10.4414  1.2760   2.5362    748.82    0.0372    254.26",
        "      8.0447   0.8599  10.5074  1.2760   2.5851    763.25    0.0384    246.33",
        "      8.0952   0.8545  10.5734  1.2760   2.6372    778.64    0.0398    238.46",
    };
    EXPECT_EQ(lines_from(report_text("synthesis", named), "               F ="), expected);
    const morvane::ReportRequest request = morvane::report_request("synthesis", named);
    EXPECT_TRUE(morvane::report_warnings(request.inputs).empty());
    const morvane::ReportHeading heading = morvane::read_report_table(
        request, [](const morvane::ReportHeading&) {}, [](const morvane::TableRow&) {});
    for (const auto& [key, value] : {std::pair{"band_from", "8.500"}, std::pair{"band_to", "10.000"},
                                     std::pair{"margin_low", "1.050"}, std::pair{"margin_high", "0.970"}})
        EXPECT_EQ(heading.value(key), value) << key;

    // Without margins the band is held to TE11's and TM01's cutoffs themselves.
    const Named exactly = {{"shape", "circular"}, {"from", "8"}, {"to", "10"}, {"at", "9"}};
    EXPECT_EQ(lines_from(report_text("synthesis", exactly), "               Band").front(),
              "               Band   8.000 to  10.000 GHz held to 1.000 x TE11 to 1.000 x TM01");
}

// The table read back from the text: the heading's values, each row's cells
// as printed and its values in full, which hold the closed forms.
TEST(RoundGuideReports, TableReadBackHoldsTheClosedForms) {
    Named named = twenty_millimetres;
    named.emplace_back("vswr", "2");
    const morvane::ReportRequest request = morvane::report_request("impedance", named);
    ASSERT_TRUE(morvane::check_report_inputs(request.inputs).empty());
    std::vector<morvane::TableRow> rows;
    std::vector<std::vector<std::string>> cells;
    const morvane::ReportHeading heading = morvane::read_report_table(
        request, [](const morvane::ReportHeading&) {},
        [&](const morvane::TableRow& row) {
            rows.push_back(row);
            cells.emplace_back(row.cell.begin(), row.cell.begin() + std::ptrdiff_t(row.columns));
        });
    EXPECT_EQ(heading.shape, morvane::GuideShape::circular);
    EXPECT_EQ(heading.value("d"), "20.000");
    EXPECT_EQ(heading.value("fc11"), "8.785");
    EXPECT_EQ(heading.value("fc01"), "11.474");
    EXPECT_EQ(heading.value("derating"), "0.5625");
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(cells[1], (std::vector<std::string>{"10.0000", "29.979", "62.750", "788.54", "0.1498", "199.94",
                                                  "112.47"}));
    EXPECT_EQ(rows[3].kind, morvane::TableRow::Kind::infinity);
    EXPECT_EQ(cells[3], (std::vector<std::string>{"inf", "", "", "376.73", "", "418.50", "235.41"}));
    struct Closed {
        double frequency, loss_db_per_m, impedance, power_kw;
    };
    for (const Closed c : {Closed{9, 0.360072, 1733.61, 90.94}, Closed{10, 0.149848, 788.54, 199.94},
                           Closed{11, 0.110722, 625.98, 251.86}}) {
        const morvane::TableRow& row = rows[std::size_t(c.frequency - 9)];
        SCOPED_TRACE(c.frequency);
        EXPECT_NEAR(row.value[4], c.loss_db_per_m, 1e-6);
        EXPECT_NEAR(row.value[3], c.impedance, 0.005);
        EXPECT_NEAR(row.value[5], c.power_kw, 0.005);
    }
}

TEST(RoundGuideReports, RefusalsNameTheirInputs) {
    const struct {
        const char* kind;
        Named named;
        const char* refused;
    } cases[] = {
        {"impedance",
         {{"diameter", "0"}, {"from", "9"}, {"to", "10"}, {"step", "1"}},
         "refused: diameter: the diameter D (inches) must be positive and finite, not 0"},
        {"impedance",
         {{"diameter", "0.7874"}, {"from", "9"}, {"to", "12"}, {"step", "1"}},
         "refused: to: the stop frequency 12 GHz must lie above the TE11 cutoff 8.78494 GHz and below the "
         "TM01 cutoff 11.4743 GHz of a round guide 0.7874 inches across"},
        {"impedance",
         {{"diameter", "0.7874"}, {"from", "8"}, {"to", "10"}, {"step", "1"}, {"permittivity", "2"}},
         "refused: to: the stop frequency 10 GHz must lie above the TE11 cutoff 6.21189 GHz and below the "
         "TM01 cutoff 8.11354 GHz of a round guide 0.7874 inches across filled with er 2"},
        {"below-cutoff",
         {{"diameter", "0.25"}, {"from", "1"}, {"to", "30"}, {"step", "1"}},
         "refused: to: the sweep must lie below the cutoff of the guide's lowest mode, TE11 at 27.6691 GHz "
         "in "
         "a "
         "round guide 0.25 inches across; it reaches 30 GHz"},
        // A band wider than TE11 alone crosses with its margins: TM01's
        // cutoff 1.3061 times TE11's at 8.5 / 1.1 GHz is 10.0928 GHz.
        {"synthesis",
         {{"shape", "circular"}, {"from", "8.5"}, {"to", "10"}, {"margins", "1.1:0.97"}, {"at", "9"}},
         "refused: margins: the band 8.5 to 10 GHz with margins 1.1:0.97 is wider than a round guide carries "
         "TE11 alone: where TE11's cutoff is the start over LOW, 7.72727 GHz, TM01's is 10.0928 GHz, below "
         "the stop over HIGH, 10.3093 GHz"},
        {"synthesis",
         {{"shape", "circular"}, {"from", "8.5"}, {"to", "12"}, {"at", "9"}},
         "refused: to: the band 8.5 to 12 GHz with margins 1:1 is wider than a round guide carries TE11 "
         "alone: where TE11's cutoff is the start over LOW, 8.5 GHz, TM01's is 11.1021 GHz, below the stop "
         "over HIGH, 12 GHz"},
        {"synthesis",
         {{"shape", "circular"}, {"from", "10"}, {"to", "9"}, {"at", "9"}},
         "refused: to: the band's stop F2 must lie above its start F1, 10 GHz, not 9 GHz"},
        {"synthesis",
         {{"shape", "circular"}, {"from", "8"}, {"to", "9"}, {"margins", "0.9:0.95"}, {"at", "9"}},
         "refused: margins: the low margin must be at least 1 (the band's start at least that times the "
         "lowest cutoff), not 0.9"},
        {"synthesis",
         {{"shape", "circular"}, {"from", "8"}, {"to", "9"}, {"at", "7.5"}},
         "refused: at: the design frequency 7.5 GHz must lie above every TE11 cutoff swept, up to 8 GHz"},
    };
    for (const auto& c : cases) EXPECT_EQ(report_text(c.kind, c.named), c.refused) << c.kind;
}

// A kind a round guide means nothing to refuses the diameter with the reason.
TEST(RoundGuideReports, KindsWithoutARoundGuideSayWhy) {
    const struct {
        const char* kind;
        Named named;
        const char* message;
    } cases[] = {
        {"sensitivity",
         {{"diameter", "1"}},
         "--diameter: the sensitivity report has no round guide (its sensitivities are to the width A and "
         "height B of a rectangular guide)"},
        {"synthesis-frequency",
         {{"diameter", "1"}},
         "--diameter: the synthesis-frequency report has no round guide (a synthesis seeks the height B or "
         "width A of a rectangular guide for an impedance Z(P,I), Z(V,I) or Z(P,V), which the literature "
         "defines for the rectangular guide's TE10 alone)"},
        // A shape where no form of the kind takes one; a diameter where its round form takes none.
        {"synthesis-frequency",
         {{"shape", "circular"}},
         "--shape is not an input of the synthesis-frequency report"},
        {"impedance", {{"shape", "circular"}}, "--shape is not an input of the impedance report"},
        {"synthesis", {{"diameter", "1"}}, "--diameter is not an input of the synthesis report"},
        {"synthesis",
         {{"shape", "round"}},
         "--shape: \"round\" is neither rectangular nor circular, the synthesis report's cross-sections"},
        {"impedance",
         {{"diameter", "1"}, {"width", "2"}},
         "--diameter with --width: the impedance report of a round guide takes its diameter alone"},
        {"impedance",
         {{"diameter", "1"}, {"central", "0.5"}},
         "--central is not an input of the impedance report of a round guide"},
        {"section",
         {{"diameter", "1"}, {"mode", "TE1"}, {"from", "9"}, {"to", "10"}, {"step", "1"}, {"length", "1"}},
         "--mode: \"TE1\" names no mode: TE or TM, then the indices m and n (TE11, TM01, TE(12,3))"},
        {"synthesis",
         {{"shape", "circular"}, {"from", "8"}, {"to", "9"}, {"cutoffs", "6:7:1"}, {"at", "9.5"}},
         "--cutoffs with --from and --to: a round guide's diameters are synthesized for the TE11 cutoffs or "
         "to hold a band, not both"},
        {"section",
         {{"diameter", "1"}, {"reference", "50"}},
         "--reference is not an input of the section report of a round guide"},
    };
    for (const auto& c : cases) {
        try {
            morvane::report_request(c.kind, c.named, "--");
            ADD_FAILURE() << c.kind << " taken";
        } catch (const morvane::NamedInputError& e) {
            EXPECT_TRUE(e.misused);
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

}  // namespace
