// SPDX-License-Identifier: MIT
#pragma once
// How every door draws a report's figure (morvane-plot's files and the
// page's panels alike), from the kind's description and its heading's
// values as printed.
//
// Contents
//   FigureColour, curve_colours, marker_grey, design_magenta  the colours
//   FigureMarker, figure_markers .......... the cutoff and design markers, and the design level
//   ModeCurves ............................ a mode report's curves, one per mode, named
//   FigureCaption, figure_caption ......... the title above the panels and the caption below

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "morvane/reports.h"

namespace morvane {

struct FigureColour {
    std::uint8_t red = 0, green = 0, blue = 0;
};
// The curves' colours, a series' `colour` being its place in this cycle.
inline constexpr FigureColour curve_colours[] = {
    {31, 119, 180}, {255, 127, 14},  {44, 160, 44},   {214, 39, 40},  {148, 103, 189},
    {140, 86, 75},  {227, 119, 194}, {127, 127, 127}, {188, 189, 34}, {23, 190, 207}};
// The cutoff markers, and the design frequency's and level's.
inline constexpr FigureColour marker_grey = {90, 90, 90}, design_magenta = {200, 0, 160};

// A marker of the kind's figure: a line across every panel at a heading
// value (a cutoff, the design frequency), or the design level, a point on
// the first panel at the design frequency.
struct FigureMarker {
    std::string label;
    std::string_view printed;  // x, as the heading prints it
    float x = 0;
    bool design = false;  // the design frequency or level, drawn apart from the cutoffs
    bool point = false;   // a point at `level` on the first panel, not a line
    std::string_view level_printed;
    float level = 0;
};
// The markers whose values the heading prints, in the description's order.
MORVANE_API std::vector<FigureMarker> figure_markers(const ReportDescription& kind,
                                                     const ReportHeading& heading);

// A mode report's curves, one per mode in the order the modes first come,
// at most most_mode_curves; lines of further modes are counted, not drawn.
class MORVANE_API ModeCurves {
public:
    // tm_twins: a TM mode's curve lies on its TE twin's (SeriesDescription::ModeColumns).
    explicit ModeCurves(bool tm_twins = true) : tm_twins_(tm_twins) {}
    static constexpr std::size_t most_mode_curves = 30;
    // The curve of a mode's line: its place, or -1 for a mode beyond the
    // first most_mode_curves. m, n and the cutoff as the row prints them.
    int curve_of(bool tm, std::string_view m, std::string_view n, std::string_view cutoff);
    // Each curve's legend: "TE10, fc 6.557 GHz", "TE(12,1), fc ..."; a TM
    // mode's curve on its TE twin's: "TM11 (on TE11), fc ...".
    const std::vector<std::string>& labels() const { return labels_; }
    const std::vector<bool>& tm() const { return tm_; }
    // "N lines of further modes not drawn", or "" when every line is drawn.
    std::string left_out_note() const;

private:
    struct Mode {
        bool tm;
        std::int32_t m, n;
    };
    std::vector<Mode> modes_;  // by curve
    std::vector<std::string> labels_;
    std::vector<bool> tm_;
    std::size_t left_out_ = 0;
    bool tm_twins_ = true;
};

// The figure's title (the kind's, with its function and option) and the
// line under it (the guide's dimensions, its walls, a section's length);
// the caption's lines below the last panel, at most two of its parts and 80
// characters to a line.
struct FigureCaption {
    std::string title, subtitle;
    std::vector<std::string> lines;
};
MORVANE_API FigureCaption figure_caption(const ReportDescription& kind, const ReportHeading& heading,
                                         bool tm_modes);

}  // namespace morvane
