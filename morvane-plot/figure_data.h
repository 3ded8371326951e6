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

namespace plot {

inline constexpr float nan = std::numeric_limits<float>::quiet_NaN();
// The plot area is about 650 of the page's 1000 points wide: buckets for 1000
// columns keep every pixel column's extremes.
inline constexpr std::size_t pixel_columns = 1000;
inline constexpr std::size_t most_mode_curves = 30;

enum Colour : int {
    white = 0,
    black,
    grid_grey,
    blue,
    orange,
    green,
    red,
    purple,
    brown,
    pink,
    grey,
    olive,
    cyan,
    marker_grey,
    design_magenta,
    colours
};
inline constexpr int palette[colours][3] = {
    {255, 255, 255}, {0, 0, 0},      {215, 215, 215}, {31, 119, 180}, {255, 127, 14},
    {44, 160, 44},   {214, 39, 40},  {148, 103, 189}, {140, 86, 75},  {227, 119, 194},
    {127, 127, 127}, {188, 189, 34}, {23, 190, 207},  {90, 90, 90},   {200, 0, 160}};
inline constexpr int curve_colours[] = {blue, orange, green, red, purple, brown, pink, grey, olive, cyan};

// A heading value as printed, read back; NaN when there is none.
float number(const std::string& printed);

struct NamedCurve {
    std::string label;
    int colour = blue;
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
    ReportKind table;  // whose table the report prints (table_of)
    const morvane::ReportDescription* description = nullptr;
    std::vector<std::string_view> keys;  // the table's columns, in order
    std::size_t x_column = 0;            // what the curves are drawn against (none: the swept level)
    bool by_level = false;
    std::vector<DrawnColumn> drawn;
    // The mode report's curves: the column drawn for each mode, and those that tell the modes apart.
    std::size_t mode_column = 0;
    std::size_t m_column = 0, n_column = 0, cutoff_column = 0, type_column = 0;
    Sweep sweep{pixel_columns};
    std::vector<std::unique_ptr<NamedCurve>> curves;
    std::vector<Curve*> merged;  // every curve, for the sweep's bucket merges
    std::vector<Panel> panels;
    std::vector<Level> levels;
    std::vector<Marker> markers;
    std::size_t rows = 0;
    std::string central_width, percent;
    // Mode analysis: a curve per mode, in order of first appearance.
    std::map<std::tuple<bool, int, int>, NamedCurve*> modes;  // TM?, m, n
    std::size_t modes_left_out = 0;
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
