// SPDX-License-Identifier: MIT
// One report as a figure, drawn with PLplot: curves against the swept
// quantity in stacked panels sharing that axis, each with its grid, legend
// and axis title; the guide, conductor and report in the title.
#include <plplot/plstream.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "core/physical_constants.h"
#include "io/io.h"
#include "morvane-plot/figure_data.h"

namespace plot {

std::string_view extension(Format format) {
    switch (format) {
        case Format::svg:
            return "svg";
        case Format::png:
            return "png";
        // Leaves the switch for the return below, which also answers for a value that has no case
        // of its own.
        case Format::pdf:
            break;
    }
    return "pdf";
}

namespace {

// Applied to the axis text and the legend alike; the title line takes 1.3 times this, about 0.81.
constexpr PLFLT text_scale = 0.62;

// Starts inside out, low at plus and high at minus infinity, so the first finite value sets both
// ends and an untouched range is known by low > high. Values that are not finite are skipped: one
// infinity, such as the log10 of zero, would leave the axis without a usable scale.
struct Range {
    double low = std::numeric_limits<double>::infinity();
    double high = -std::numeric_limits<double>::infinity();
    void take(double v) {
        if (!std::isfinite(v)) return;
        low = std::min(low, v);
        high = std::max(high, v);
    }
    bool empty() const { return low > high; }
    // Some room around the data; a single value gets a range of its own.
    void pad(double fraction) {
        if (empty()) low = 0, high = 1;
        double span = high - low;
        // The window needs two different ends. A lone 50 gets a span of 5, so a fraction of 0.06
        // gives 49.7 to 50.3; a lone 0 falls back on a span of 0.001.
        if (span <= 0) span = std::max(std::fabs(low) * 0.1, 1e-3);
        low -= span * fraction;
        high += span * fraction;
    }
};

// Holds a reference to the figure's data, which must outlive it. The map_x function turns the x
// that a curve stores into the x on the axis, so stored x values pass through it both when the
// range is measured and when the curve is drawn.
class Drawing {
public:
    Drawing(Figure::Data& d, double (*map_x)(const Figure::Data&, double)) : d_(d), map_x_(map_x) {}

    bool draw(const std::string& path, Format format, std::string& why) {
        const char* device = format == Format::svg ? "svg" : format == Format::png ? "pngcairo" : "pdfcairo";
        // Asked before the stream is made, so a missing driver comes back as a message in why and
        // no output is begun.
        if (!has_device(device)) {
            why = std::string("PLplot has no '") + device + "' driver (Debian package plplot-driver-cairo)";
            return false;
        }
        const std::size_t panels = d_.panels.size();
        // The caption's lines beyond two (a filled guide's, a derating's, the
        // walls' as built) make the page taller, the panels keeping their height.
        const std::size_t more_lines = std::max<std::size_t>(captioned().lines.size(), 2) - 2;
        // Two panels take 850 pixels and a further one 250 more, so three panels with four caption
        // lines come to 850 + 250 + 2 * 30 = 1160. One panel has its own branch because panels - 2
        // is unsigned and would wrap.
        const PLINT height =
            (panels <= 1 ? 700 : PLINT(850 + 250 * (panels - 2))) + PLINT(caption_line * double(more_lines));
        plstream pls;
        // Device, file name, page size and colours are set before init(), which opens the device
        // with them. The colour count comes before the colours, since an index must lie inside the
        // map to be set.
        pls.sdev(device);
        pls.sfnam(path.c_str());
        pls.spage(0, 0, 1000, height, 0, 0);
        pls.scmap0n(colours);
        for (PLINT k = 0; k < colours; ++k) pls.scol0(k, palette[k].red, palette[k].green, palette[k].blue);
        pls.init();
        // PLplot accepts a viewport only after the first advance to a page.
        pls.adv(0);
        pls.schr(0, text_scale);
        pls.syax(6, 0);  // plain numbers on the axes, no separate power of ten
        pls.sxax(6, 0);

        // One range serves all panels, so they line up under each other. A bucket's x_min and
        // x_max belong to its lowest and highest y and may come in either order, so both are
        // taken.
        Range x;
        for (const auto& c : d_.curves)
            for (const Curve::Bucket& b : c->curve.buckets())
                if (!b.empty) x.take(map_x_(d_, b.x_min)), x.take(map_x_(d_, b.x_max));
        for (const Marker& m : d_.markers) x.take(m.x);
        x.pad(0.03);

        // Room below the panels for those lines.
        const double caption_room = caption_line * double(more_lines) / double(height);
        const double top = panels == 1 ? 0.86 : 0.90, gap = 0.035;
        const double bottom = (panels == 1 ? 0.16 : 0.12) + caption_room;
        // Heights are fractions of the page. Two panels without extra caption lines get (0.90 -
        // 0.12 - 0.035) / 2 = 0.3725 each: the first spans 0.5275 to 0.90, the second 0.12 to
        // 0.4925.
        const double each = (top - bottom - gap * double(panels - 1)) / double(panels);
        for (std::size_t p = 0; p < panels; ++p) {
            const double high = top - double(p) * (each + gap);
            panel(pls, p, x, 0.12, 0.66, high - each, high, p + 1 == panels);
        }
        // The stream goes out of scope here, and its destructor ends the plot and finishes the
        // file.
        return true;
    }

private:
    static constexpr double caption_line = 30;  // the height of a caption's line (pixels)

    static bool has_device(const char* name) {
        // PLplot fills arrays that the caller provides, up to the count given.
        std::vector<const char*> menu_storage(128), name_storage(128);
        const char** menus = menu_storage.data();
        const char** names = name_storage.data();
        int count = int(name_storage.size());
        // The count goes in as the room in the arrays and comes back as the number of drivers, so
        // the loop stays within the names filled in.
        plgDevs(&menus, &names, &count);
        for (int k = 0; k < count; ++k)
            if (std::string_view(names[k]) == name) return true;
        return false;
    }

    // On a logarithmic axis PLplot's window is in powers of ten, so 1000 is placed at 3. Ranges,
    // curves and levels must all use this, or they would not share a scale.
    double y_of(const Panel& panel, double y) const { return panel.log_y ? std::log10(y) : y; }

    // Measures both y scales first, then draws in layers: grid, frame, curves of the left axis,
    // levels, markers and the design point, and after these the right axis with its curves. Legend
    // entries are gathered on the way and drawn at the end, in the order of drawing.
    void panel(plstream& pls, std::size_t p, const Range& x, double left, double right, double low,
               double high, bool last) {
        const Panel& pan = d_.panels[p];
        Range y, y_right;
        for (const auto& c : d_.curves) {
            if (c->panel != p) continue;
            for (const Curve::Bucket& b : c->curve.buckets()) {
                if (b.empty) continue;
                Range& r = c->right_axis ? y_right : y;
                if (pan.log_y && (b.y_min <= 0 || b.y_max <= 0)) continue;
                r.take(y_of(pan, b.y_min));
                r.take(y_of(pan, b.y_max));
            }
        }
        // A level counts towards the left scale, so its line stays in view even when the curves
        // lie far from it.
        for (const Level& l : d_.levels)
            if (l.panel == p) y.take(y_of(pan, l.value));
        y.pad(0.06);
        y_right.pad(0.06);

        // The title sets a viewport of its own, so it must come before the panel's; afterwards the
        // panel would be drawn in the title's strip.
        if (p == 0) title(pls, high);
        pls.vpor(left, right, low, high);
        pls.wind(x.low, x.high, y.low, y.high);
        pls.col0(grid_grey);
        pls.lsty(1);
        pls.box("g", 0, 0, "g", 0, 0);
        pls.col0(black);
        // Without the "c" of the other options the right edge is left undrawn, for the right axis
        // to draw with its own ticks and numbers.
        const char* y_options = pan.log_y ? "bnstvl" : "bnstv";
        // The "n" that writes numbers is given for the last panel alone, as the panels share the x
        // axis.
        pls.box(last ? "bcnst" : "bcst", 0, 0,
                pan.right_title.empty() ? (pan.log_y ? "bcnstvl" : "bcnstv") : y_options, 0, 0);
        pls.mtex("l", 6.0, 0.5, 0.5, pan.y_title.c_str());
        if (last) {
            pls.mtex("b", 3.2, 0.5, 0.5, x_title().c_str());
            caption(pls);
        }

        std::vector<PLINT> opts, colours_used, styles;
        std::vector<std::string> labels;
        std::vector<PLFLT> widths;
        // The five lists are passed to PLplot with one count, so an entry must add to each of
        // them.
        auto legend_entry = [&](const std::string& label, PLINT colour, PLINT style) {
            opts.push_back(PL_LEGEND_LINE);
            labels.push_back(label);
            colours_used.push_back(colour);
            styles.push_back(style);
            widths.push_back(style == 1 ? 2.0 : 1.5);
        };

        for (const auto& c : d_.curves) {
            // Curves of the right axis wait until the window has changed to their scale.
            if (c->panel != p || c->right_axis) continue;
            curve(pls, *c, pan);
            legend_entry(c->label, c->colour, c->style);
        }
        pls.width(1.5);
        for (const Level& l : d_.levels) {
            if (l.panel != p || !std::isfinite(l.value)) continue;
            pls.col0(l.colour);
            pls.lsty(2);
            pls.join(x.low, y_of(pan, l.value), x.high, y_of(pan, l.value));
            legend_entry(l.label, l.colour, 2);
        }
        for (const Marker& m : d_.markers) {
            // Written as a negation so that a marker at NaN is skipped too: both comparisons are
            // then false.
            if (!(m.x >= x.low && m.x <= x.high)) continue;
            pls.col0(m.colour);
            pls.lsty(m.style);
            pls.join(m.x, y.low, m.x, y.high);
            // A marker crosses all panels but is named once, in the first panel's legend.
            if (p == 0) legend_entry(m.label, m.colour, m.style);
        }
        if (design_level(pls, p, pan)) legend_entry(d_.design_label, design_magenta, 1);
        // Back to a solid line, or the right axis would take on the dashes of the last level or
        // marker.
        pls.lsty(1);
        pls.width(1);

        // Read by legend() below: a right axis needs its numbers and title cleared before the
        // legend begins.
        right_axis_room_ = pan.right_title.empty() ? 0.02 : 0.16;
        if (!pan.right_title.empty()) {
            // The same viewport with the right scale in place of the left. From here on, y values
            // are read in the right axis's units, so whatever belongs to the left must already be
            // drawn.
            pls.wind(x.low, x.high, y_right.low, y_right.high);
            pls.col0(black);
            pls.box("", 0, 0, "cmstv", 0, 0);
            pls.mtex("r", 6.0, 0.5, 0.5, pan.right_title.c_str());
            for (const auto& c : d_.curves) {
                if (c->panel != p || !c->right_axis) continue;
                curve(pls, *c, pan);
                legend_entry(c->label + " (right)", c->colour, c->style);
            }
        }
        if (d_.rows == 0 && p == 0) {
            pls.col0(black);
            // The window becomes fractions of the panel, to place the text without regard to the
            // data; nothing in data units may be drawn in this panel afterwards.
            pls.wind(0, 1, 0, 1);
            // At the top left, clear of the cutoff lines that centre an empty range.
            pls.ptex(0.03, 0.88, 1, 0, 0.0, "The table of this report is empty");
        }
        if (const std::string note = d_.mode_curves.left_out_note(); !note.empty() && p == 0) {
            legend_entry(note, black, 1);
            // The note is text without a line sample. Its entry still fills the other lists, to
            // keep their lengths equal.
            opts.back() = PL_LEGEND_NONE;
        }
        pls.width(1);
        legend(pls, opts, labels, colours_used, styles, widths);
    }

    // Draws a curve's buckets as polylines, broken where the table has no value.
    void curve(plstream& pls, const NamedCurve& c, const Panel& pan) {
        std::vector<PLFLT> xs, ys;
        pls.col0(c.colour);
        pls.lsty(c.style);
        pls.width(2.0);
        // Draws what has gathered and empties it. With nothing gathered it draws nothing, so two
        // breaks in a row do no harm.
        auto flush = [&] {
            if (xs.size() == 1) {
                pls.poin(1, xs.data(), ys.data(), 17);  // a lone value shows as a dot
            } else if (xs.size() > 1) {
                pls.line(PLINT(xs.size()), xs.data(), ys.data());
            }
            xs.clear();
            ys.clear();
        };
        auto put = [&](float x, float y) {
            // Zero and negative values have no place on a logarithmic axis.
            if (pan.log_y && y <= 0) return;
            xs.push_back(map_x_(d_, x));
            ys.push_back(y_of(pan, y));
        };
        for (const Curve::Bucket& b : c.curve.buckets()) {
            if (b.empty || b.break_before) flush();
            if (b.empty) continue;
            // The two points go out in the order they were sampled, so the line does not double
            // back: a low of 10 at x = 3 and a high of 40 at x = 5 are drawn in that order. A
            // bucket whose two points coincide gives one.
            if (b.min_first) {
                put(b.x_min, b.y_min);
                if (b.x_max != b.x_min || b.y_max != b.y_min) put(b.x_max, b.y_max);
            } else {
                put(b.x_max, b.y_max);
                put(b.x_min, b.y_min);
            }
        }
        flush();
    }

    bool design_level(plstream& pls, std::size_t p, const Panel& pan) {
        if (!d_.design_level || p != 0) return false;
        const float f = d_.design_frequency, z = d_.level;
        // A diamond around the required impedance at the design frequency.
        PLFLT wx0 = 0, wx1 = 0, wy0 = 0, wy1 = 0;
        // Reads the window now in force, so this must run while the left scale is set. The
        // diamond's half width is 1.5 percent of the window, 0.06 on an axis from 8 to 12, and its
        // size on the page does not depend on the units.
        pls.gvpw(wx0, wx1, wy0, wy1);
        const double dx = (wx1 - wx0) * 0.015, dy = (wy1 - wy0) * 0.04, y = y_of(pan, z);
        pls.col0(design_magenta);
        pls.lsty(1);
        pls.width(2.0);
        pls.join(f - dx, y, f, y + dy);
        pls.join(f, y + dy, f + dx, y);
        pls.join(f + dx, y, f, y - dy);
        pls.join(f, y - dy, f - dx, y);
        return true;
    }

    void legend(plstream& pls, std::vector<PLINT>& opts, std::vector<std::string>& labels,
                std::vector<PLINT>& colours_used, std::vector<PLINT>& styles, std::vector<PLFLT>& widths) {
        if (opts.empty()) return;
        const std::size_t n = opts.size();
        // These point into the strings of labels, which must stay unchanged until the legend is
        // drawn.
        std::vector<const char*> texts(n);
        for (std::size_t k = 0; k < n; ++k) texts[k] = labels[k].c_str();
        std::vector<PLINT> text_colours(n, black);
        PLFLT width = 0, height = 0;
        // The null arrays are for boxes and symbols, which no entry here asks for. Width and
        // height are results that the call needs room for.
        pls.legend(&width, &height, PL_LEGEND_BACKGROUND | PL_LEGEND_BOUNDING_BOX,
                   PL_POSITION_RIGHT | PL_POSITION_OUTSIDE, right_axis_room_, 0.0, 0.05, white, black, 1, 0,
                   0, PLINT(n), opts.data(), 0.8, text_scale, 1.8, 0.0, text_colours.data(), texts.data(),
                   nullptr, nullptr, nullptr, nullptr, colours_used.data(), styles.data(), widths.data(),
                   nullptr, nullptr, nullptr, nullptr);
    }

    std::string x_title() const {
        const morvane::ReportDescription& kind = *d_.description;
        if (!d_.by_level) return morvane::filled_in(kind.x_title, kind, d_.heading);
        // The label of the impedance column the levels were swept in.
        const std::string_view key =
            d_.keys[d_.impedance_column[swept_column(d_.impedance_columns, d_.rows)]];
        // Stays empty when no column has that key.
        std::string_view label;
        for (const morvane::ColumnDescription& column : kind.columns)
            if (column.key == key) label = column.label;
        return morvane::filled_in(kind.x_title, kind, d_.heading, label);
    }

    // The heading's values with the central region's percent power, read after the table.
    morvane::FigureCaption captioned() const {
        // A copy, so the figure's own heading is left as it was.
        morvane::ReportHeading h = d_.heading;
        h.set("central", d_.central_width);
        h.set("percent", d_.percent);
        return morvane::figure_caption(*d_.description, h, d_.heading.tm_modes);
    }

    // Centred on the page, above the first panel.
    void title(plstream& pls, double high) {
        const morvane::FigureCaption c = captioned();
        pls.col0(black);
        // A thin strip ending at the panel's top edge, from which both lines are measured; it
        // spans the page evenly, so 0.5 is the page's middle and not the panel's.
        pls.vpor(0.02, 0.98, high - 0.01, high);
        pls.schr(0, text_scale * 1.3);
        // Distances count in the current character height: 2.6 of the larger letters equals about
        // 3.4 of the normal ones, well above the subtitle at 1.5.
        pls.mtex("t", 2.6, 0.5, 0.5, c.title.c_str());
        pls.schr(0, text_scale);
        pls.mtex("t", 1.5, 0.5, 0.5, c.subtitle.c_str());
    }

    // Below the last panel's axis title.
    void caption(plstream& pls) const {
        const std::vector<std::string> lines = captioned().lines;
        // Rows stand at 5.0, 6.6, 8.2 and so on, beyond the axis title at 3.2, and start at the
        // panel's left edge. The distances refer to the last panel's viewport, which must be
        // current.
        for (std::size_t row = 0; row < lines.size(); ++row)
            pls.mtex("b", 5.0 + 1.6 * double(row), 0.0, 0.0, lines[row].c_str());
    }

    Figure::Data& d_;
    double (*map_x_)(const Figure::Data&, double);
    double right_axis_room_ = 0.02;
};

// For curves that already hold the swept quantity itself.
double as_is(const Figure::Data&, double x) { return x; }

// Synthesis versus impedances: curves hold the row index, drawn against the
// swept impedance, which rises by the same step on every row.
double swept_impedance(const Figure::Data& d, double index) {
    const ColumnSteps& c = d.impedance_columns[swept_column(d.impedance_columns, d.rows)];
    // With one row the step would divide by zero, and with none the unsigned count would wrap.
    if (d.rows < 2) return c.first;
    // With 5 rows from 40 to 60, index 2 lies at 40 + 2 * 20 / 4 = 50.
    return double(c.first) + index * (double(c.last) - double(c.first)) / double(d.rows - 1);
}

}  // namespace

// The mapping is chosen once here, so the drawing code need not know whether a curve's x is a
// quantity or a row index.
bool Figure::draw(const std::string& path, Format format, std::string& why) {
    Drawing drawing(*data_, data_->by_level ? swept_impedance : as_is);
    return drawing.draw(path, format, why);
}

}  // namespace plot
