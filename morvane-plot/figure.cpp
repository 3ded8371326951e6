// SPDX-License-Identifier: MIT
// A figure's data gathered row by row: the curves of each panel in bounded
// memory, the values at infinite frequency, the cutoff and design markers.
#include <algorithm>
#include <cmath>

#include "io/io.h"
#include "morvane-plot/figure_data.h"

namespace plot {

float number(const std::string& printed) {
    float value = nan;
    if (printed.empty() || !text::interpret_number(printed, value)) return nan;
    return value;
}

namespace {

std::size_t column_called(const Figure::Data& d, std::string_view key) {
    for (std::size_t k = 0; k < d.keys.size(); ++k)
        if (d.keys[k] == key) return k;
    return d.keys.size();
}

}  // namespace

// The panels, curves and markers of the report's description, in the form
// its heading shows.
Figure::Figure(const Heading& heading) : data_(new Data) {
    Data& d = *data_;
    d.heading = heading;
    const morvane::ReportDescription& kind = *morvane::report_description(heading.kind, heading.shape);
    d.description = &kind;
    const morvane::ReportForm form = heading.form();
    std::size_t impedances = 0;
    // The columns a stored report has: those its text prints.
    for (std::size_t k = 0; k < kind.columns.size(); ++k) {
        const morvane::ColumnDescription& column = kind.columns[k];
        if (!morvane::in_text(kind, k) || !morvane::part_of(column.variant, form)) continue;
        if (column.measure == morvane::Measure::impedance && impedances < 3)
            d.impedance_column[impedances++] = d.keys.size();
        d.keys.push_back(column.key);
    }
    d.by_level = kind.x_column.empty();
    d.x_column = column_called(d, kind.x_column);
    for (const morvane::PanelDescription& panel : kind.panels) {
        if (!morvane::part_of(panel.variant, form)) continue;
        const bool drawn = std::any_of(panel.series.begin(), panel.series.end(), [&](const auto& series) {
            return morvane::part_of(series.variant, form) && column_called(d, series.column) < d.keys.size();
        });
        if (!drawn) continue;  // its columns are not in a stored report
        const std::size_t p = d.panels.size();
        d.panels.push_back({morvane::filled_in(panel.title, kind, heading),
                            morvane::filled_in(panel.right_title, kind, heading), panel.log_y});
        for (const morvane::SeriesDescription& series : panel.series) {
            if (!morvane::part_of(series.variant, form) || column_called(d, series.column) == d.keys.size())
                continue;
            if (series.per_mode) {
                d.mode_column = column_called(d, series.column);
                d.m_column = column_called(d, series.mode_columns.m);
                d.n_column = column_called(d, series.mode_columns.n);
                d.cutoff_column = column_called(d, series.mode_columns.cutoff);
                d.type_column = column_called(d, series.mode_columns.type);
                d.mode_curves = morvane::ModeCurves(series.mode_columns.tm_twins);
                d.per_mode = true;
                continue;
            }
            d.add_curve(std::string(series.label), curve_colour(std::size_t(series.colour)), p,
                        series.right_axis);
            d.drawn.push_back(
                {d.curves.size() - 1, column_called(d, series.column), std::string(series.at_infinity)});
        }
    }
    int grey_style = 3;
    for (const morvane::FigureMarker& marker : morvane::figure_markers(kind, heading)) {
        if (marker.point) {
            d.design_level = true;
            d.design_frequency = marker.x, d.level = marker.level;
            d.design_label = marker.label;
        } else if (marker.design) {
            d.markers.push_back({marker.label, design_magenta, 2, marker.x});
        } else {
            d.markers.push_back({marker.label, marker_grey, grey_style, marker.x});
            grey_style += 2;
        }
    }
}

Figure::~Figure() { delete data_; }

void Figure::percent_power(std::string_view s, std::string_view percent) {
    data_->central_width = std::string(s);
    data_->percent = std::string(percent);
}

void Figure::row(const Row& row) {
    Data& d = *data_;
    const auto value = [&row](std::size_t column) { return column < row.columns ? row.value[column] : nan; };
    if (d.per_mode) {
        mode_row(row);
        return;
    }
    if (row.kind == RowKind::infinity) {
        for (const DrawnColumn& c : d.drawn)
            if (!c.at_infinity.empty())
                d.levels.push_back(
                    {c.at_infinity, d.curves[c.curve]->colour, d.curves[c.curve]->panel, value(c.column)});
        return;
    }
    const std::size_t b = d.sweep.next_bucket(d.merged);
    float x = value(d.x_column);
    if (d.by_level) {
        x = float(d.rows);  // mapped onto the swept impedance when drawn
        for (std::size_t k = 0; k < 3; ++k) {
            ColumnSteps& s = d.impedance_columns[k];
            const std::size_t column = d.impedance_column[k];
            const float z = value(column);
            if (d.rows == 0) s.first = z, s.first_printed = std::string(row.cell[column]);
            if (d.rows == 1) s.second_printed = std::string(row.cell[column]);
            if (d.rows > 0) {
                const float step = z - s.previous;
                s.smallest_step = std::min(s.smallest_step, step);
                s.largest_step = std::max(s.largest_step, step);
            }
            s.previous = s.last = z;
        }
    }
    for (const DrawnColumn& c : d.drawn) d.curves[c.curve]->curve.add(b, x, value(c.column));
    ++d.rows;
}

// A curve per mode, in the order the modes first appear.
void Figure::mode_row(const Row& row) {
    Data& d = *data_;
    const std::size_t m_at = d.m_column, n_at = d.n_column, fc_at = d.cutoff_column, type_at = d.type_column;
    // A frequency's block begins with its first mode or with the all-in-cutoff
    // line: each line of a block carries its frequency as printed.
    const bool block_start = row.kind == RowKind::cutoff || d.rows == 0 || row.cell[0] != d.block_frequency;
    if (block_start) {
        d.block_frequency.assign(row.cell[0]);
        ++d.rows;
        d.bucket = d.sweep.next_bucket(d.merged);
    }
    if (row.kind == RowKind::cutoff) {
        for (NamedCurve* c : d.modes) c->curve.add(d.bucket, row.value[d.x_column], nan);
        return;
    }
    if (!std::isfinite(row.value[m_at]) || !std::isfinite(row.value[n_at])) return;
    const bool tm = type_at < row.columns && row.cell[type_at] == "TM";
    const int curve = d.mode_curves.curve_of(tm, row.cell[m_at], row.cell[n_at], row.cell[fc_at]);
    if (curve < 0) return;
    if (std::size_t(curve) == d.modes.size()) {
        const std::size_t k = d.modes.size();
        NamedCurve* c = d.add_curve(d.mode_curves.labels().back(), curve_colour(k), 0);
        // A TM mode's curve lies on its TE companion's: dashed, so both show.
        c->style = tm ? 3 : int(1 + (k / std::size(morvane::curve_colours)) % 8);
        d.modes.push_back(c);
    }
    d.modes[std::size_t(curve)]->curve.add(d.bucket, row.value[d.x_column], row.value[d.mode_column]);
}

namespace {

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
    std::size_t best = 0, best_digits = std::numeric_limits<std::size_t>::max();
    for (std::size_t k = 0; k < 3; ++k) {
        const ColumnSteps& c = columns[k];
        const bool even =
            rows < 2 || (std::isfinite(c.smallest_step) && c.largest_step - c.smallest_step <= 0.0201f);
        if (!even) continue;
        const std::size_t digits = decimals_of(c.first_printed) + decimals_of(c.second_printed);
        if (digits < best_digits) best = k, best_digits = digits;
    }
    return best;
}

}  // namespace plot
