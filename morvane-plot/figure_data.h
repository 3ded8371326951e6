// SPDX-License-Identifier: MIT
#pragma once
// What a figure gathers from a report's rows before it is drawn: shared by the
// gathering (figure.cpp) and the drawing (draw_figure.cpp), and by nothing else.

#include <limits>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "morvane-plot/plot.h"
#include "morvane/figures.h"

namespace plot {

inline constexpr float nan = std::numeric_limits<float>::quiet_NaN();
// The plot area is about 650 of the page's 1000 points wide: buckets for 1000
// columns keep every pixel column's extremes.
inline constexpr std::size_t pixel_columns = 1000;

// PLplot's colour map 0: white, black and the grid's grey, then the
// library's figure colours (morvane/figures.h).
enum Colour : int {
    white = 0,
    black,
    grid_grey,
    first_curve_colour,
    marker_grey = first_curve_colour + int(std::size(morvane::curve_colours)),
    design_magenta,
    colours
};
inline constexpr int curve_colour(std::size_t k) {
    return first_curve_colour + int(k % std::size(morvane::curve_colours));
}
inline constexpr morvane::FigureColour palette[colours] = {
    {255, 255, 255},           {0, 0, 0},
    {215, 215, 215},           morvane::curve_colours[0],
    morvane::curve_colours[1], morvane::curve_colours[2],
    morvane::curve_colours[3], morvane::curve_colours[4],
    morvane::curve_colours[5], morvane::curve_colours[6],
    morvane::curve_colours[7], morvane::curve_colours[8],
    morvane::curve_colours[9], morvane::marker_grey,
    morvane::design_magenta};

// A heading value as printed, read back; NaN when there is none.
float number(const std::string& printed);

struct NamedCurve {
    std::string label;
    int colour = first_curve_colour;
    int style = 1;  // solid
    std::size_t panel = 0;
    bool right_axis = false;  // drawn against the panel's second, right-hand axis
    Curve curve;
};

struct Level {  // a horizontal dashed line: a value at infinite frequency
    std::string label;
    int colour;
    std::size_t panel;
    float value;
};

struct Panel {
    std::string y_title, right_title;
    bool log_y = false;
};

struct Marker {  // a vertical line across every panel
    std::string label;
    int colour;
    int style;
    float x;
};

// What distinguishes the rising impedance column of a synthesis versus impedances.
struct ColumnSteps {
    float first = nan, previous = nan, last = nan;
    float smallest_step = std::numeric_limits<float>::infinity();
    float largest_step = -std::numeric_limits<float>::infinity();
    std::string first_printed, second_printed;
};

// A curve drawn from a table column, and the dashed level of its value at
// infinite frequency when it has one.
struct DrawnColumn {
    std::size_t curve, column;
    std::string at_infinity;
};

struct Figure::Data {
    Heading heading;
    const morvane::ReportDescription* description = nullptr;
    std::vector<std::string_view> keys;  // the table's columns, in order
    std::size_t x_column = 0;            // what the curves are drawn against (none: the swept level)
    bool by_level = false;
    std::vector<DrawnColumn> drawn;
    // The mode report's curves: the column drawn for each mode, and those that tell the modes apart.
    std::size_t mode_column = 0;
    std::size_t m_column = 0, n_column = 0, cutoff_column = 0, type_column = 0;
    bool per_mode = false;  // a curve per mode
    Sweep sweep{pixel_columns};
    std::vector<std::unique_ptr<NamedCurve>> curves;
    std::vector<Curve*> merged;  // every curve, for the sweep's bucket merges
    std::vector<Panel> panels;
    std::vector<Level> levels;
    std::vector<Marker> markers;
    std::size_t rows = 0;
    std::string central_width, percent;
    // Mode analysis: a curve per mode, in order of first appearance.
    morvane::ModeCurves mode_curves;
    std::string block_frequency;     // of the mode lines read, as printed
    std::vector<NamedCurve*> modes;  // by mode_curves' places
    // The design level: a point on the first panel at the design frequency.
    bool design_level = false;
    float design_frequency = nan, level = nan;
    std::string design_label;
    std::size_t bucket = 0;
    // Synthesis versus impedances: the three impedance columns, one of which
    // the levels were swept in.
    std::size_t impedance_column[3] = {};
    ColumnSteps impedance_columns[3];

    NamedCurve* add_curve(std::string label, int colour, std::size_t panel, bool right_axis = false) {
        curves.push_back(std::make_unique<NamedCurve>());
        NamedCurve* c = curves.back().get();
        c->label = std::move(label);
        c->colour = colour;
        c->panel = panel;
        c->right_axis = right_axis;
        merged.push_back(&c->curve);
        return c;
    }
};

// The impedance column that a synthesis versus impedances sweeps.
std::size_t swept_column(const ColumnSteps (&columns)[3], std::size_t rows);

}  // namespace plot
