// SPDX-License-Identifier: MIT
// What every door draws a figure with: the caption and title each kind's
// heading gives, the design level's point, and a mode report's curves named
// and counted, from the library alone.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "morvane/figures.h"

namespace {

using Named = std::vector<std::pair<std::string, std::string>>;

// The heading is what read_report_table returns. Both callbacks are empty, so the heading and the
// rows handed over on the way are dropped and a test needs no table of its own.
morvane::ReportHeading heading_of(const morvane::ReportRequest& request) {
    return morvane::read_report_table(
        request, [](const morvane::ReportHeading&) {}, [](const morvane::TableRow&) {});
}

// The description is looked up by the kind stored in the parsed request, not by the text passed
// in, so a case also exercises report_request. The request's tm_modes goes in beside the heading
// as an argument of its own.
morvane::FigureCaption caption_of(const char* kind, const Named& named) {
    const morvane::ReportRequest request = morvane::report_request(kind, named);
    return morvane::figure_caption(morvane::report_description(request.inputs.kind), heading_of(request),
                                   request.tm_modes);
}

// Values: FC10 = c/2A, FC20 = c/A of WR-90 (6.557 and 13.114 GHz), the
// central region's 86.90 % of the WR-90 example, a VSWR of 2's derating
// 1/(1 + |rho|)^2 = 9/16 at |rho| = 1/3, and the breakdown field of
// 36830 V/in = 14.5 kV/cm; digits as each heading's layout prints them.
TEST(FigureCaption, EachKindSaysWhatItsHeadingHoldsTwoPartsToALine) {
    // kind and named are the inputs; title, subtitle and lines are the expected caption. lines is
    // compared as a whole vector, so a missing, extra or reordered line fails the case.
    struct Case {
        const char* kind;
        Named named;
        const char* title;
        const char* subtitle;
        std::vector<std::string> lines;
    };
    // WR-90 stands for A = 0.9 and B = 0.4 in, as the subtitles show. The synthesis case has no B
    // in its subtitle because the height is what each row works out; its given 0.9 comes back as
    // A. It also names no conductor and expects RES = 4.0000, where copper in the first case gives
    // 1.7000. The last case's cutoff wavelength is 2A = 2 x 0.9 = 1.8000 in.
    const Case cases[] = {
        {"impedance",
         {{"size", "WR-90"},
          {"from", "8.2"},
          {"to", "12.4"},
          {"step", "1"},
          {"central", "0.5"},
          {"conductor", "copper"}},
         "Impedance analysis (analysis option 1)",
         "A = 0.9000 in    B = 0.4000 in    RES = 1.7000 µΩ·cm    SR = 1.000 µin",
         {"FC10 = 6.557 GHz.    FC20 = 13.114 GHz.",
          "In the central region of S = 0.500 in: 86.90 % of the power.",
          "Peak power at a breakdown field of 36830 V/in (14.5 kV/cm)."}},
        {"synthesis",
         {{"method", "height"}, {"given", "0.9"}, {"at", "10"}, {"levels", "300:400:50"}, {"vswr", "2"}},
         "Synthesis versus impedances (synthesis option 1), W/G Height synthesis",
         "A = 0.9000 in    RES = 4.0000 µΩ·cm    SR = 1.000 µin",
         {"Each row is a guide synthesized for its impedance.",
          "Peak power at a breakdown field of 36830 V/in (14.5 kV/cm).",
          "The table's derated peak power: x0.5625 for VSWR 2.000 at P/P0 = 1.0000."}},
        {"modes",
         {{"size", "WR-90"}, {"from", "8"}, {"to", "12"}, {"step", "1"}, {"permittivity", "2.1"}, {"tm", ""}},
         "TE/TM(m,n) mode analysis (analysis option 3)",
         "A = 0.9000 in    B = 0.4000 in",
         {"Filled: ER = 2.1000."}},
        {"below-cutoff",
         {{"size", "WR-90"}, {"from", "1"}, {"to", "5"}, {"step", "1"}},
         "Below-cutoff attenuation",
         "A = 0.9000 in    B = 0.4000 in",
         {"Cutoff of the lowest mode = 6.557 GHz, cutoff wavelength 1.8000 in."}},
    };
    // The checks are EXPECT with the kind streamed in, so a failure says which case it belongs to
    // and the remaining cases still run.
    for (const Case& c : cases) {
        const morvane::FigureCaption caption = caption_of(c.kind, c.named);
        EXPECT_EQ(caption.title, c.title) << c.kind;
        EXPECT_EQ(caption.subtitle, c.subtitle) << c.kind;
        EXPECT_EQ(caption.lines, c.lines) << c.kind;
    }
}

// The request gives a single "level" of 400, not a "levels" range, and sweeps frequency instead.
// The required impedance therefore belongs to one frequency, the design's 10 GHz, and can be drawn
// as a point.
TEST(FigureMarkers, ASynthesisAtOneLevelHasItsDesignLevelAsAPointOnTheFirstPanel) {
    const morvane::ReportRequest request =
        morvane::report_request("synthesis-frequency", {{"method", "height"},
                                                        {"given", "0.9"},
                                                        {"at", "10"},
                                                        {"level", "400"},
                                                        {"impedance", "pv"},
                                                        {"from", "8.2"},
                                                        {"to", "12.4"},
                                                        {"step", "0.1"}});
    const morvane::ReportHeading h = heading_of(request);
    const std::vector<morvane::FigureMarker> markers =
        morvane::figure_markers(morvane::report_description(request.inputs.kind), h);
    std::vector<std::string> labels;
    for (const morvane::FigureMarker& m : markers) labels.push_back(m.label);
    // The order is part of the check, and the lines below lean on it: index 2 is the design
    // frequency and the last marker is the required impedance.
    EXPECT_EQ(labels, (std::vector<std::string>{"FC10 = 6.557 GHz", "FC20 = 13.114 GHz", "Design 10.000 GHz",
                                                "Required Z(P,V)"}));
    const morvane::FigureMarker& level = markers.back();
    // The point takes x from "at" and its level from "level". Both 10 and 400 are exact in a
    // float, so plain equality is enough. The design frequency marker shares the x but is no
    // point.
    EXPECT_TRUE(level.point && level.design);
    EXPECT_EQ(level.x, 10.0f);
    EXPECT_EQ(level.level, 400.0f);
    EXPECT_FALSE(markers[2].point);
}

// curve_of returns the mode's position in labels(), given out in order of first appearance. A mode
// seen before gets its old position back and adds no label.
TEST(ModeCurves, EachModeOneCurveNamedWithItsCutoffAndNoMoreThanThirty) {
    morvane::ModeCurves curves;
    EXPECT_EQ(curves.curve_of(false, "1", "0", "6.5571"), 0);
    // The label mentions TE11 although no TE11 curve was asked for: TE11 and TM11 have the same
    // cutoff.
    EXPECT_EQ(curves.curve_of(true, "1", "1", "16.1451"), 1);
    // An index of two digits brings parentheses and a comma, since TE121 could be read as (1,21)
    // or (12,1). Single digits are run together, as in TE10.
    EXPECT_EQ(curves.curve_of(false, "12", "1", "80.0000"), 2);
    EXPECT_EQ(curves.curve_of(false, "1", "0", "6.5571"), 0);  // the same mode at another frequency
    EXPECT_EQ(curves.labels(),
              (std::vector<std::string>{"TE10, fc 6.5571 GHz", "TM11 (on TE11), fc 16.1451 GHz",
                                        "TE(12,1), fc 80.0000 GHz"}));
    EXPECT_EQ(curves.left_out_note(), "");
    // Three curves exist already, and none of them has 5 as its second index, so each turn adds
    // exactly one new curve and the loop ends at the limit. With a limit of thirty that is 27
    // turns, m = 2 to 28.
    for (int m = 2; curves.labels().size() < morvane::ModeCurves::most_mode_curves; ++m)
        curves.curve_of(false, std::to_string(m), "5", "1.0");
    // With the limit reached, a new mode gets -1 and is counted for the note.
    EXPECT_EQ(curves.curve_of(false, "99", "9", "1.0"), -1);
    EXPECT_EQ(curves.curve_of(false, "98", "9", "1.0"), -1);
    // A mode that already has a curve keeps its position even when the list is full, and is not
    // counted, so the note below says 2 and not 3.
    EXPECT_EQ(curves.curve_of(false, "1", "0", "6.5571"), 0);
    EXPECT_EQ(curves.left_out_note(), "2 lines of further modes not drawn");
}

}  // namespace
