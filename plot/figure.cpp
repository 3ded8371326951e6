// SPDX-License-Identifier: MIT
// A figure's data gathered row by row: the curves of each panel in bounded
// memory, the values at infinite frequency, the cutoff and design markers.
#include <cmath>

#include "plot/figure_data.h"
#include "text/text.h"

namespace plot {

// Turns a report's heading and rows into the curves, levels and markers of one figure, held in the
// Data block that the figure owns. The constructor picks the table kind and lays out what the
// heading settles; row() switches on the same kind and finds the fixed curves by position, so the
// two switches must agree. A sweep bucket is taken before points are added, because taking it may
// merge the curves' buckets. Text that cannot be read as a number becomes NaN, and a marker with a
// NaN position is left out. swept_column() works from the step statistics that synthesis rows
// leave behind.
float number(const std::string& printed) {
    float value = nan;
    if (printed.empty() || !text::interpret_number(printed, value)) return nan;
    return value;
}

Figure::Figure(const Heading& heading) : data_(new Data) {
    Data& d = *data_;
    d.heading = heading;
    d.table = table_of(heading.kind);
    switch (d.table) {
        case TableKind::impedance:
            d.panels = {{"Impedance (ohms)", "", false},
                        {"Total loss (dB/ft)", "", false},
                        {"Peak power (kW)", "", false}};
            d.add_curve("Z(P,I)", blue, 0);
            d.add_curve("Z(V,I)", orange, 0);
            d.add_curve("Z(P,V)", green, 0);
            d.add_curve("Total loss", red, 1);
            d.add_curve("Peak power", purple, 2);
            break;
        case TableKind::sensitivity:
            // Normalised sensitivities: the relative change per relative change.
            d.panels = {{"Impedance sensitivity (% per %)", "", false},
                        {"Sensitivity to width A (% per %)", "", false}};
            d.add_curve("Impedance to width A", blue, 0);
            d.add_curve("Impedance to height B", orange, 0);
            d.add_curve("Guide wavelength to A", green, 1);
            d.add_curve("Insertion phase to A", red, 1);
            break;
        // The heading does not tell which modes will come, so row() adds a curve when a mode first
        // appears.
        case TableKind::modes:
            d.panels = {{"Guide wavelength (in)", "", true}};
            break;
        case TableKind::synthesis: {
            // The dimension plotted is the one not held fixed: a fixed B gives A, and any other
            // letter, or none, gives B.
            const std::string dimension = heading.fixed_letter == "B" ? "A" : "B";
            d.panels = {{"Synthesized " + dimension + " (in)", "", false},
                        {"TE10 cutoff (GHz)", "", false},
                        {"Total loss (dB/ft)", "Peak power at infinite frequency (kW)", false}};
            d.add_curve(heading.synthesized + " " + dimension, blue, 0);
            d.add_curve("FC10", green, 1);
            // Loss and peak power share panel 2 although their units differ, hence that panel's
            // second label.
            d.add_curve("Total loss", red, 2);
            d.add_curve("Peak power", purple, 2, true);
            break;
        }
    }
    // The parsed values place the markers, while the labels reuse the printed text and so show the
    // report's own digits.
    const float fc10 = number(heading.fc10), fc20 = number(heading.fc20);
    if (d.table == TableKind::impedance || d.table == TableKind::sensitivity) {
        if (std::isfinite(fc10))
            d.markers.push_back({"FC10 = " + heading.fc10 + " GHz", marker_grey, 3, fc10});
    }
    if (d.table == TableKind::impedance && std::isfinite(fc20))
        d.markers.push_back({"FC20 = " + heading.fc20 + " GHz", marker_grey, 5, fc20});
    const float design = number(heading.design_frequency);
    if ((heading.kind == ReportKind::synthesis_with_frequency_analysis ||
         heading.kind == ReportKind::synthesis_with_sensitivity_analysis) &&
        std::isfinite(design))
        d.markers.push_back({"Design " + heading.design_frequency + " GHz", design_magenta, 2, design});
}

// The header only declares Data; the delete has to stand where figure_data.h has made the type
// complete, or its destructor would not run.
Figure::~Figure() { delete data_; }

void Figure::percent_power(std::string_view s, std::string_view percent) {
    // Copied, since a string_view owns nothing and the figure is drawn after this call returns.
    data_->central_width = std::string(s);
    data_->percent = std::string(percent);
}

void Figure::row(const Row& row) {
    Data& d = *data_;
    auto curve = [&](std::size_t k) -> Curve& { return d.curves[k]->curve; };
    switch (d.table) {
        case TableKind::impedance: {
            // The row at infinite frequency has no place on the frequency axis: its values become
            // levels in the colours of their curves, and neither the sweep nor the row count
            // advances.
            if (row.kind == RowKind::infinity) {
                const char* names[] = {"Z(P,I) at infinite f", "Z(V,I) at infinite f",
                                       "Z(P,V) at infinite f"};
                for (std::size_t k = 0; k < 3; ++k)
                    d.levels.push_back({names[k], d.curves[k]->colour, 0, row.value[3 + k]});
                d.levels.push_back({"Peak power at infinite f", purple, 2, row.value[7]});
                return;
            }
            ++d.rows;
            // One bucket per row, shared by the five curves. Asking once per curve would count a
            // row as five samples and pull the curves apart.
            const std::size_t b = d.sweep.next_bucket(d.merged);
            const float f = row.value[0];
            for (std::size_t k = 0; k < 3; ++k) curve(k).add(b, f, row.value[3 + k]);
            curve(3).add(b, f, row.value[6]);
            curve(4).add(b, f, row.value[7]);
            return;
        }
        case TableKind::sensitivity: {
            ++d.rows;
            const std::size_t b = d.sweep.next_bucket(d.merged);
            for (std::size_t k = 0; k < 4; ++k) curve(k).add(b, row.value[0], row.value[3 + k]);
            return;
        }
        case TableKind::modes: {
            // A frequency's block begins with TE10 or with the all-in-cutoff line.
            const bool block_start =
                row.kind == RowKind::cutoff || (row.cell[2] == "1" && row.cell[3] == "0") || d.rows == 0;
            if (block_start) {
                ++d.rows;
                d.bucket = d.sweep.next_bucket(d.merged);
            }
            if (row.kind == RowKind::cutoff) {
                // NaN breaks the curves known so far, so no line is drawn across a frequency where
                // no mode propagates.
                for (auto& [mode, c] : d.modes) c->curve.add(d.bucket, row.value[0], nan);
                return;
            }
            const float m = row.value[2], n = row.value[3];
            if (!std::isfinite(m) || !std::isfinite(n)) return;
            const bool tm = row.columns > 6 && row.cell[6] == "TM";
            const std::tuple<bool, int, int> mode{tm, int(m), int(n)};
            auto found = d.modes.find(mode);
            if (found == d.modes.end()) {
                // At the limit, rows of new modes are only counted, while modes that already have
                // a curve go on receiving points.
                if (d.modes.size() == most_mode_curves) {
                    ++d.modes_left_out;
                    return;
                }
                const std::size_t k = d.modes.size();
                const std::string type = tm ? "TM" : "TE";
                std::string label = type + std::string(row.cell[2]) + std::string(row.cell[3]);
                // Indices of more than one character need separators: modes 1,0 give TE10, but
                // 10,2 gives TE(10,2), as TE102 could also be read as 1,02.
                if (row.cell[2].size() > 1 || row.cell[3].size() > 1)
                    label = type + "(" + std::string(row.cell[2]) + "," + std::string(row.cell[3]) + ")";
                label += ", fc " + std::string(row.cell[4]) + " GHz";
                // k counts TE and TM modes together. Colours repeat after a full round of the
                // palette, and the TE line style then moves on by one, which tells the repeated
                // colours apart.
                NamedCurve* c = d.add_curve(label, curve_colours[k % std::size(curve_colours)], 0);
                // A TM mode's curve lies on its TE companion's: dashed, so both show.
                c->style = tm ? 3 : int(1 + (k / std::size(curve_colours)) % 8);
                found = d.modes.emplace(mode, c).first;
            }
            found->second->curve.add(d.bucket, row.value[0], row.value[5]);
            return;
        }
        case TableKind::synthesis: {
            const std::size_t b = d.sweep.next_bucket(d.merged);
            const float x = float(d.rows);  // mapped onto the swept impedance when drawn
            for (std::size_t k = 0; k < 3; ++k) {
                ColumnSteps& s = d.impedance_columns[k];
                const float z = row.value[4 + k];
                // The printed text of the first two rows is kept because swept_column() judges by
                // the decimals written, which the float no longer shows.
                if (d.rows == 0) s.first = z, s.first_printed = std::string(row.cell[4 + k]);
                if (d.rows == 1) s.second_printed = std::string(row.cell[4 + k]);
                if (d.rows > 0) {
                    const float step = z - s.previous;
                    // A NaN step compares false and leaves both extremes as they were. Levels 50,
                    // 52 and 54.01 give steps of 2 and 2.01.
                    s.smallest_step = std::min(s.smallest_step, step);
                    s.largest_step = std::max(s.largest_step, step);
                }
                s.previous = s.last = z;
            }
            curve(0).add(b, x, row.value[3]);
            curve(1).add(b, x, row.value[0]);
            curve(2).add(b, x, row.value[7]);
            curve(3).add(b, x, row.value[8]);
            // Counted last: the tests above and x need this row's index from 0.
            ++d.rows;
            return;
        }
    }
}

namespace {

// Decimals written, trailing zeros not counted: "1.250" gives 2, while "50.00" and "50" give 0.
std::size_t decimals_of(const std::string& printed) {
    const std::size_t point = printed.find('.');
    if (point == std::string::npos) return 0;
    const std::size_t last = printed.find_last_not_of('0');
    return last == std::string::npos || last <= point ? 0 : last - point;
}

}  // namespace

// The impedance column that a synthesis versus impedances sweeps: it rises
// in equal steps (within the print's rounding) and, among such columns, is
// written with the fewest decimals, as typed levels are.
std::size_t swept_column(const ColumnSteps (&columns)[3], std::size_t rows) {
    // Column 0 is the answer when no column passes the test for even steps.
    std::size_t best = 0, best_digits = std::numeric_limits<std::size_t>::max();
    for (std::size_t k = 0; k < 3; ++k) {
        const ColumnSteps& c = columns[k];
        // With fewer than two rows there is no step to judge, so each column passes. Otherwise
        // steps of 0.50 and 0.52 count as equal, and 0.50 and 0.53 do not.
        const bool even =
            rows < 2 || (std::isfinite(c.smallest_step) && c.largest_step - c.smallest_step <= 0.0201f);
        if (!even) continue;
        const std::size_t digits = decimals_of(c.first_printed) + decimals_of(c.second_printed);
        // Strictly fewer, so a tie keeps the earlier column. First cells "50.0" and "52.0" total 0
        // decimals and win over "47.31" and "49.2", which total 3.
        if (digits < best_digits) best = k, best_digits = digits;
    }
    return best;
}

}  // namespace plot
