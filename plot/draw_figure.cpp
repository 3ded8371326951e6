// One report as a figure, drawn with PLplot: curves against the swept
// quantity in stacked panels sharing that axis, each with its grid, legend
// and axis title; the guide, conductor and report in the title.
#include <plplot/plstream.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <memory>

#include "plot/plot.h"
#include "text/text.h"

namespace plot {

// Any value other than svg and png, including one outside the enumeration, falls through to "pdf",
// so the function returns text in every case.
std::string_view extension(Format format) {
    switch (format) {
        case Format::svg:
            return "svg";
        case Format::png:
            return "png";
        case Format::pdf:
            break;
    }
    return "pdf";
}

namespace {

// Stands for a missing value throughout: tests with isfinite drop it from ranges, markers and
// levels.
constexpr float nan = std::numeric_limits<float>::quiet_NaN();
// The plot area is about 650 of the page's 1000 points wide: buckets for 1000
// columns keep every pixel column's extremes.
constexpr std::size_t pixel_columns = 1000;
// Limit on distinct modes that get a curve. Once it is reached, modes already known keep
// collecting points, while lines of new ones are only counted in modes_left_out.
constexpr std::size_t most_mode_curves = 30;
constexpr PLFLT text_scale = 0.62;

// The values are indexes into palette and into PLplot's colour map 0, so a new colour needs a
// palette row at the same position, placed before the closing count "colours". Index 0 is PLplot's
// background, which is why white comes first.
enum Colour : PLINT {
    white = 0, black, grid_grey, blue, orange, green, red, purple, brown, pink, grey, olive, cyan,
    marker_grey, design_magenta, colours
};
constexpr int palette[colours][3] = {
    {255, 255, 255}, {0, 0, 0},     {215, 215, 215}, {31, 119, 180}, {255, 127, 14},
    {44, 160, 44},   {214, 39, 40}, {148, 103, 189}, {140, 86, 75},  {227, 119, 194},
    {127, 127, 127}, {188, 189, 34}, {23, 190, 207}, {90, 90, 90},   {200, 0, 160}};
constexpr PLINT curve_colours[] = {blue, orange, green, red, purple, brown, pink, grey, olive, cyan};

// Turns a printed heading value into a number, with NaN for blank or unreadable text. Callers test
// isfinite, so an absent heading value simply leaves out its marker or diamond.
float number(const std::string& printed) {
    float value = nan;
    if (printed.empty() || !text::interpret_number(printed, value)) return nan;
    return value;
}

struct NamedCurve {
    std::string label;
    PLINT colour = blue;
    PLINT style = 1;  // solid
    std::size_t panel = 0;
    bool right_axis = false;  // drawn against the panel's second, right-hand axis
    Curve curve;
};

struct Level {  // a horizontal dashed line: a value at infinite frequency
    std::string label;
    PLINT colour;
    std::size_t panel;
    float value;
};

struct Panel {
    std::string y_title, right_title;
    bool log_y = false;
};

struct Marker {  // a vertical line across every panel
    std::string label;
    PLINT colour;
    PLINT style;
    float x;
};

// What distinguishes the rising impedance column of a synthesis versus impedances.
struct ColumnSteps {
    float first = nan, previous = nan, last = nan;
    float smallest_step = std::numeric_limits<float>::infinity();
    float largest_step = -std::numeric_limits<float>::infinity();
    std::string first_printed, second_printed;
};

}  // namespace

// Everything gathered between construction and drawing. The constructor sets up panels, fixed
// curves and markers, Figure::row adds points and levels, and Drawing reads the result, so rows
// must be in before draw is called.
struct Figure::Data {
    Heading heading;
    TableKind table;
    Sweep sweep{pixel_columns};
    // Held by pointer because merged and modes keep addresses into these objects, which must stay
    // valid while the vector grows.
    std::vector<std::unique_ptr<NamedCurve>> curves;
    // All curves share one bucket numbering, so a curve missing from this list would not be passed
    // to next_bucket and would fall out of step with the others. Create curves through add_curve,
    // which registers them here.
    std::vector<Curve*> merged;  // every curve, for the sweep's bucket merges
    std::vector<Panel> panels;
    std::vector<Level> levels;
    std::vector<Marker> markers;
    // Counts frequencies in a mode table, not lines, and leaves out the infinite-frequency line of
    // an impedance table. For a synthesis it is also the index that the next row gets as its x.
    std::size_t rows = 0;
    std::string central_width, percent;
    // Mode analysis: a curve per mode, in order of first appearance.
    std::map<std::pair<int, int>, NamedCurve*> modes;
    std::size_t modes_left_out = 0;
    // The bucket of the current frequency block, kept between calls because the modes of one
    // frequency arrive as separate rows.
    std::size_t bucket = 0;
    // Synthesis versus impedances: the three impedance columns.
    ColumnSteps impedance_columns[3];

    NamedCurve* add_curve(std::string label, PLINT colour, std::size_t panel, bool right_axis = false) {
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

// The order of the add_curve calls is a contract with Figure::row, which addresses curves by
// position: in an impedance table 0 to 2 are the impedances, 3 the loss and 4 the power. The panel
// numbers index the panels list set just before. A mode table starts without curves, since its
// modes are known only as rows arrive.
Figure::Figure(const Heading& heading) : data_(new Data) {
    Data& d = *data_;
    d.heading = heading;
    d.table = table_of(heading.kind);
    switch (d.table) {
        case TableKind::impedance:
            d.panels = {{"Impedance (ohms)", "", false}, {"Total loss (dB/ft)", "", false},
                        {"Peak power (kW)", "", false}};
            d.add_curve("Z(P,I)", blue, 0);
            d.add_curve("Z(V,I)", orange, 0);
            d.add_curve("Z(P,V)", green, 0);
            d.add_curve("Total loss", red, 1);
            d.add_curve("Peak power", purple, 2);
            break;
        case TableKind::sensitivity:
            d.panels = {{"Impedance sensitivity", "", false}, {"Sensitivity to width A", "", false}};
            d.add_curve("Impedance to width A", blue, 0);
            d.add_curve("Impedance to height B", orange, 0);
            d.add_curve("Guide wavelength to A", green, 1);
            d.add_curve("Insertion phase to A", red, 1);
            break;
        case TableKind::modes:
            d.panels = {{"Guide wavelength (in)", "", true}};
            break;
        case TableKind::synthesis: {
            // The fixed dimension is the given one, so the table holds the other: with B fixed the
            // curve and axis read A, otherwise B.
            const std::string dimension = heading.fixed_letter == "B" ? "A" : "B";
            d.panels = {{"Synthesized " + dimension + " (in)", "", false},
                        {"TE10 cutoff (GHz)", "", false},
                        {"Total loss (dB/ft)", "Peak power at infinite frequency (kW)", false}};
            d.add_curve(heading.synthesized + " " + dimension, blue, 0);
            d.add_curve("FC10", green, 1);
            d.add_curve("Total loss", red, 2);
            // Shares the third panel with the loss but is scaled on its own right-hand axis, as
            // the two have different units.
            d.add_curve("Peak power", purple, 2, true);
            break;
        }
    }
    const float fc10 = number(heading.fc10), fc20 = number(heading.fc20);
    // Cutoff markers are frequencies, so they belong only where the x axis is frequency; a
    // synthesis sweeps impedance instead.
    if (d.table == TableKind::impedance || d.table == TableKind::sensitivity) {
        if (std::isfinite(fc10)) d.markers.push_back({"FC10 = " + heading.fc10 + " GHz", marker_grey, 3, fc10});
    }
    if (d.table == TableKind::impedance && std::isfinite(fc20))
        d.markers.push_back({"FC20 = " + heading.fc20 + " GHz", marker_grey, 5, fc20});
    const float design = number(heading.design_frequency);
    if ((heading.kind == ReportKind::synthesis_with_frequency_analysis ||
         heading.kind == ReportKind::synthesis_with_sensitivity_analysis) &&
        std::isfinite(design))
        d.markers.push_back({"Design " + heading.design_frequency + " GHz", design_magenta, 2, design});
}

// Defined here because Data is complete only in this source file, and deleting through an
// incomplete type would not run its destructor.
Figure::~Figure() { delete data_; }

// Keeps copies for the caption, since the views may not outlive the call. An empty percent leaves
// the sentence out.
void Figure::percent_power(std::string_view s, std::string_view percent) {
    data_->central_width = std::string(s);
    data_->percent = std::string(percent);
}

// Files one table row under the curves set up by the constructor. Each ordinary row first asks the
// sweep for a bucket and then adds its values to the curves under that one index, so that the
// curves stay aligned. The positions in row.value differ from table to table.
void Figure::row(const Row& row) {
    Data& d = *data_;
    auto curve = [&](std::size_t k) -> Curve& { return d.curves[k]->curve; };
    switch (d.table) {
        case TableKind::impedance: {
            // This line has no finite x, so it becomes horizontal levels in the matching curves'
            // colours. It returns before a bucket is taken or the row counted.
            if (row.kind == RowKind::infinity) {
                const char* names[] = {"Z(P,I) at infinite f", "Z(V,I) at infinite f", "Z(P,V) at infinite f"};
                for (std::size_t k = 0; k < 3; ++k) d.levels.push_back({names[k], d.curves[k]->colour, 0, row.value[3 + k]});
                d.levels.push_back({"Peak power at infinite f", purple, 2, row.value[7]});
                return;
            }
            ++d.rows;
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
                // No mode propagates at this frequency, so each mode seen so far records a missing
                // value here instead of being left without an entry.
                for (auto& [mode, c] : d.modes) c->curve.add(d.bucket, row.value[0], nan);
                return;
            }
            const float m = row.value[2], n = row.value[3];
            // Must come before the casts below, because converting NaN or infinity to int is
            // undefined.
            if (!std::isfinite(m) || !std::isfinite(n)) return;
            const std::pair<int, int> mode{int(m), int(n)};
            auto found = d.modes.find(mode);
            if (found == d.modes.end()) {
                if (d.modes.size() == most_mode_curves) {
                    ++d.modes_left_out;
                    return;
                }
                const std::size_t k = d.modes.size();
                std::string label = "TE" + std::string(row.cell[2]) + std::string(row.cell[3]);
                // With an index of two digits the plain form would be ambiguous: modes 1,12 and
                // 11,2 would both read TE112, so they are written TE(1,12) and TE(11,2).
                if (row.cell[2].size() > 1 || row.cell[3].size() > 1)
                    label = "TE(" + std::string(row.cell[2]) + "," + std::string(row.cell[3]) + ")";
                label += ", fc " + std::string(row.cell[4]) + " GHz";
                NamedCurve* c = d.add_curve(label, curve_colours[k % std::size(curve_colours)], 0);
                // The colours repeat after ten modes and the line style then moves on by one,
                // which keeps the pairs distinct. Mode 0 is blue in style 1, mode 10 blue in style
                // 2. The remainder keeps the number within PLplot's eight predefined styles.
                c->style = PLINT(1 + (k / std::size(curve_colours)) % 8);
                found = d.modes.emplace(mode, c).first;
            }
            found->second->curve.add(d.bucket, row.value[0], row.value[5]);
            return;
        }
        case TableKind::synthesis: {
            const std::size_t b = d.sweep.next_bucket(d.merged);
            // The row index serves as x because which of the three columns is swept can be told
            // only once all rows are in. It is read before the count goes up, so the first row is
            // 0.
            const float x = float(d.rows);  // mapped onto the swept impedance when drawn
            for (std::size_t k = 0; k < 3; ++k) {
                ColumnSteps& s = d.impedance_columns[k];
                const float z = row.value[4 + k];
                if (d.rows == 0) s.first = z, s.first_printed = std::string(row.cell[4 + k]);
                if (d.rows == 1) s.second_printed = std::string(row.cell[4 + k]);
                if (d.rows > 0) {
                    // Needs the previous row's value, so it must run before previous is
                    // overwritten below. A NaN step changes neither extreme, because std::min and
                    // std::max keep their first argument when the comparison is false.
                    const float step = z - s.previous;
                    s.smallest_step = std::min(s.smallest_step, step);
                    s.largest_step = std::max(s.largest_step, step);
                }
                s.previous = s.last = z;
            }
            curve(0).add(b, x, row.value[3]);
            curve(1).add(b, x, row.value[0]);
            curve(2).add(b, x, row.value[7]);
            curve(3).add(b, x, row.value[8]);
            ++d.rows;
            return;
        }
    }
}

namespace {

// Counts decimals without trailing zeros: "50.250" gives 2, while "50.00" and "100" give 0.
std::size_t decimals_of(const std::string& printed) {
    const std::size_t point = printed.find('.');
    if (point == std::string::npos) return 0;
    const std::size_t last = printed.find_last_not_of('0');
    return last == std::string::npos || last <= point ? 0 : last - point;
}

// The impedance column that a synthesis versus impedances sweeps: it rises
// in equal steps (within the print's rounding) and, among such columns, is
// written with the fewest decimals, as typed levels are.
std::size_t swept_column(const ColumnSteps (&columns)[3], std::size_t rows) {
    std::size_t best = 0, best_digits = std::numeric_limits<std::size_t>::max();
    for (std::size_t k = 0; k < 3; ++k) {
        const ColumnSteps& c = columns[k];
        // Fewer than two rows have no step to judge, so each column passes. For values printed to
        // two decimals, rounding can shift a step by 0.01 either way, so two equal steps can
        // differ by 0.02; the rest is slack for float arithmetic. A column without one finite step
        // fails.
        const bool even = rows < 2 || (std::isfinite(c.smallest_step) && c.largest_step - c.smallest_step <= 0.0201f);
        if (!even) continue;
        const std::size_t digits = decimals_of(c.first_printed) + decimals_of(c.second_printed);
        // Strictly less, so a tie keeps the earlier column, and column 0 is returned when none is
        // even. A column starting "50.00", "60.00" scores 0 and beats one starting "48.13",
        // "57.76", which scores 4.
        if (digits < best_digits) best = k, best_digits = digits;
    }
    return best;
}

// Starts inverted, low above high, which marks it as empty until the first finite value is taken.
// Non-finite values are ignored, so callers can pass missing values and logarithms of zero
// unchecked.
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
        // Without a span of its own the window would have no height, and PLplot cannot scale to
        // that. A lone 50 gets a span of 5, so with a fraction of 0.06 the range runs from 49.7 to
        // 50.3. The small minimum covers a lone 0.
        if (span <= 0) span = std::max(std::fabs(low) * 0.1, 1e-3);
        low -= span * fraction;
        high += span * fraction;
    }
};

// Draws one figure from the gathered data. map_x turns a curve's stored x into axis units and must
// be applied wherever bucket x values are used; marker positions are already in axis units.
class Drawing {
public:
    Drawing(Figure::Data& d, double (*map_x)(const Figure::Data&, double)) : d_(d), map_x_(map_x) {}

    bool draw(const std::string& path, Format format, std::string& why) {
        const char* device = format == Format::svg ? "svg" : format == Format::png ? "pngcairo" : "pdfcairo";
        // Checked before a stream is opened, because PLplot asks for a device on the terminal when
        // the requested one is unavailable.
        if (!has_device(device)) {
            why = std::string("PLplot has no '") + device + "' driver (Debian package plplot-driver-cairo)";
            return false;
        }
        const std::size_t panels = d_.panels.size();
        const PLINT height = panels == 3 ? 1100 : panels == 2 ? 850 : 700;
        plstream pls;
        // Device, file name, page size and colour map are set before init, which opens the output
        // with them. The stream is closed when pls goes out of scope on return.
        pls.sdev(device);
        pls.sfnam(path.c_str());
        pls.spage(0, 0, 1000, height, 0, 0);
        pls.scmap0n(colours);
        for (PLINT k = 0; k < colours; ++k) pls.scol0(k, palette[k][0], palette[k][1], palette[k][2]);
        pls.init();
        pls.adv(0);
        pls.schr(0, text_scale);
        pls.syax(6, 0);  // plain numbers on the axes, no separate power of ten
        pls.sxax(6, 0);

        // One x range serves all panels, so that the stacked axes line up. Markers are included,
        // so a cutoff outside the swept range still falls inside the frame.
        Range x;
        for (const auto& c : d_.curves)
            for (const Curve::Bucket& b : c->curve.buckets())
                if (!b.empty) x.take(map_x_(d_, b.x_min)), x.take(map_x_(d_, b.x_max));
        for (const Marker& m : d_.markers) x.take(m.x);
        x.pad(0.03);

        const double top = panels == 1 ? 0.86 : 0.90, bottom = panels == 1 ? 0.16 : 0.12, gap = 0.035;
        // The height left after the gaps is shared equally. With three panels this is (0.90 - 0.12
        // - 0.07) / 3, about 0.237, so the first spans 0.663 to 0.90 and the second begins 0.035
        // below it.
        const double each = (top - bottom - gap * double(panels - 1)) / double(panels);
        for (std::size_t p = 0; p < panels; ++p) {
            const double high = top - double(p) * (each + gap);
            panel(pls, p, x, 0.09, 0.66, high - each, high, p + 1 == panels);
        }
        return true;
    }

private:
    static bool has_device(const char* name) {
        // PLplot fills arrays that the caller provides, up to the count given.
        std::vector<const char*> menu_storage(128), name_storage(128);
        const char** menus = menu_storage.data();
        const char** names = name_storage.data();
        // Goes in as the capacity of both arrays and comes back as the number of devices found.
        int count = int(name_storage.size());
        plgDevs(&menus, &names, &count);
        for (int k = 0; k < count; ++k)
            if (std::string_view(names[k]) == name) return true;
        return false;
    }

    double y_of(const Panel& panel, double y) const { return panel.log_y ? std::log10(y) : y; }

    // Draws one panel in a fixed order. The ranges come first, then frame and grid so that curves
    // lie over them, then whatever uses the left axis, then the right axis, which replaces the
    // window, and finally the legend collected on the way.
    void panel(plstream& pls, std::size_t p, const Range& x, double left, double right, double low, double high,
               bool last) {
        const Panel& pan = d_.panels[p];
        Range y, y_right;
        for (const auto& c : d_.curves) {
            if (c->panel != p) continue;
            for (const Curve::Bucket& b : c->curve.buckets()) {
                if (b.empty) continue;
                Range& r = c->right_axis ? y_right : y;
                // A logarithmic axis cannot show such a bucket, so it has no say in the range.
                if (pan.log_y && (b.y_min <= 0 || b.y_max <= 0)) continue;
                r.take(y_of(pan, b.y_min));
                r.take(y_of(pan, b.y_max));
            }
        }
        for (const Level& l : d_.levels)
            if (l.panel == p) y.take(y_of(pan, l.value));
        y.pad(0.06);
        y_right.pad(0.06);

        if (p == 0) title(pls, high);
        pls.vpor(left, right, low, high);
        pls.wind(x.low, x.high, y.low, y.high);
        pls.col0(grid_grey);
        pls.lsty(1);
        pls.box("g", 0, 0, "g", 0, 0);
        pls.col0(black);
        // With a second axis the "c" is missing, so the left scale does not mark the right edge;
        // the later box call draws that edge with its own ticks and numbers. Only the last panel
        // has "n" in its x options, so the shared axis is numbered once.
        const char* y_options = pan.log_y ? "bnstvl" : "bnstv";
        pls.box(last ? "bcnst" : "bcst", 0, 0, pan.right_title.empty() ? (pan.log_y ? "bcnstvl" : "bcnstv") : y_options,
                0, 0);
        pls.mtex("l", 6.0, 0.5, 0.5, pan.y_title.c_str());
        if (last) {
            pls.mtex("b", 3.2, 0.5, 0.5, x_title().c_str());
            caption(pls);
        }

        std::vector<PLINT> opts, colours_used, styles;
        std::vector<std::string> labels;
        std::vector<PLFLT> widths;
        // Appends to five parallel arrays that PLplot reads by a common index, so entries must be
        // added only through here to keep their lengths equal.
        auto legend_entry = [&](const std::string& label, PLINT colour, PLINT style) {
            opts.push_back(PL_LEGEND_LINE);
            labels.push_back(label);
            colours_used.push_back(colour);
            styles.push_back(style);
            widths.push_back(style == 1 ? 2.0 : 1.5);
        };

        std::size_t drawn_points = 0;
        for (const auto& c : d_.curves) {
            if (c->panel != p || c->right_axis) continue;
            drawn_points += curve(pls, *c, pan);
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
            // Written as a negation so that a NaN position is skipped as well.
            if (!(m.x >= x.low && m.x <= x.high)) continue;
            pls.col0(m.colour);
            pls.lsty(m.style);
            pls.join(m.x, y.low, m.x, y.high);
            if (p == 0) legend_entry(m.label, m.colour, m.style);
        }
        // Must come before the right-hand axis is set up, as the diamond is sized and placed in
        // the current window.
        if (design_level(pls, p, pan)) legend_entry("Required " + d_.heading.impedance_label, design_magenta, 1);
        pls.lsty(1);
        pls.width(1);

        // Moves the legend clear of the right axis's numbers and title; legend() reads it at the
        // end of this panel.
        right_axis_room_ = pan.right_title.empty() ? 0.02 : 0.21;
        if (!pan.right_title.empty()) {
            // Same viewport and x range, new y scale: from here on, y values are read against the
            // right axis.
            pls.wind(x.low, x.high, y_right.low, y_right.high);
            pls.col0(black);
            pls.box("", 0, 0, "cmstv", 0, 0);
            pls.mtex("r", 6.0, 0.5, 0.5, pan.right_title.c_str());
            for (const auto& c : d_.curves) {
                if (c->panel != p || !c->right_axis) continue;
                drawn_points += curve(pls, *c, pan);
                legend_entry(c->label + " (right)", c->colour, c->style);
            }
        }
        if (d_.rows == 0 && p == 0) {
            pls.col0(black);
            // A unit window makes 0.5, 0.5 the middle of the panel whatever the data ranges are.
            // It replaces the data window, so nothing in data units may be drawn after it.
            pls.wind(0, 1, 0, 1);
            pls.ptex(0.5, 0.5, 1, 0, 0.5, "The table of this report is empty");
        }
        if (d_.modes_left_out > 0 && p == 0) {
            std::string note = std::to_string(d_.modes_left_out);
            note.append(" lines of further modes not drawn");
            legend_entry(note, black, 1);
            // Keeps the text of the note but draws no line sample beside it.
            opts.back() = PL_LEGEND_NONE;
        }
        pls.width(1);
        legend(pls, opts, labels, colours_used, styles, widths);
    }

    // Draws a curve's buckets as polylines, broken where the table has no value.
    std::size_t curve(plstream& pls, const NamedCurve& c, const Panel& pan) {
        std::vector<PLFLT> xs, ys;
        std::size_t points = 0;
        pls.col0(c.colour);
        pls.lsty(c.style);
        pls.width(2.0);
        auto flush = [&] {
            if (xs.size() == 1) {
                pls.poin(1, xs.data(), ys.data(), 17);  // a lone value shows as a dot
            } else if (xs.size() > 1) {
                pls.line(PLINT(xs.size()), xs.data(), ys.data());
            }
            points += xs.size();
            xs.clear();
            ys.clear();
        };
        auto put = [&](float x, float y) {
            if (pan.log_y && y <= 0) return;
            xs.push_back(map_x_(d_, x));
            ys.push_back(y_of(pan, y));
        };
        for (const Curve::Bucket& b : c.curve.buckets()) {
            // Flushes before this bucket's own points are added, so that no line crosses the gap.
            if (b.empty || b.break_before) flush();
            if (b.empty) continue;
            if (b.min_first) {
                put(b.x_min, b.y_min);
                // A bucket holding a single value must give one point only; a repeated point would
                // make the run two long and miss the dot drawn for a lone value.
                if (b.x_max != b.x_min || b.y_max != b.y_min) put(b.x_max, b.y_max);
            } else {
                put(b.x_max, b.y_max);
                put(b.x_min, b.y_min);
            }
        }
        flush();
        return points;
    }

    // Returns whether the diamond was drawn, and the caller adds the legend entry only then.
    bool design_level(plstream& pls, std::size_t p, const Panel& pan) {
        if (d_.heading.kind != ReportKind::synthesis_with_frequency_analysis || p != 0) return false;
        const float f = number(d_.heading.design_frequency), z = number(d_.heading.level);
        if (!std::isfinite(f) || !std::isfinite(z)) return false;
        // A diamond around the required impedance at the design frequency.
        PLFLT wx0 = 0, wx1 = 0, wy0 = 0, wy1 = 0;
        pls.gvpw(wx0, wx1, wy0, wy1);
        // Sized as a share of the window, so it looks alike at any scale: on an axis from 8 to 12
        // GHz dx is 0.06. The fifth point repeats the first to close the outline.
        const double dx = (wx1 - wx0) * 0.015, dy = (wy1 - wy0) * 0.04, y = y_of(pan, z);
        PLFLT xs[] = {f - dx, f, f + dx, f, f - dx}, ys[] = {y, y + dy, y, y - dy, y};
        pls.col0(design_magenta);
        pls.lsty(1);
        pls.width(2.0);
        pls.line(5, xs, ys);
        return true;
    }

    void legend(plstream& pls, std::vector<PLINT>& opts, std::vector<std::string>& labels,
                std::vector<PLINT>& colours_used, std::vector<PLINT>& styles, std::vector<PLFLT>& widths) {
        if (opts.empty()) return;
        const std::size_t n = opts.size();
        std::vector<const char*> texts(n);
        // These pointers borrow from labels, which must stay unchanged until the legend call
        // returns.
        for (std::size_t k = 0; k < n; ++k) texts[k] = labels[k].c_str();
        std::vector<PLINT> text_colours(n, black);
        PLFLT width = 0, height = 0;
        pls.legend(&width, &height, PL_LEGEND_BACKGROUND | PL_LEGEND_BOUNDING_BOX,
                   PL_POSITION_RIGHT | PL_POSITION_OUTSIDE, right_axis_room_, 0.0, 0.05, white, black,
                   1, 0, 0, PLINT(n), opts.data(), 0.8, text_scale, 1.8, 0.0, text_colours.data(), texts.data(), nullptr, nullptr,
                   nullptr, nullptr, colours_used.data(), styles.data(), widths.data(), nullptr, nullptr, nullptr,
                   nullptr);
    }

    // Uses the same column choice as swept_impedance, so the axis title names the quantity that
    // the curves are drawn against. The names follow the order of impedance_columns.
    std::string x_title() const {
        if (d_.table != TableKind::synthesis) return "Frequency (GHz)";
        static const char* names[] = {"Z(P,I)", "Z(V,I)", "Z(P,V)"};
        return std::string("Required impedance ") + names[swept_column(d_.impedance_columns, d_.rows)] +
               " (ohms) at " + d_.heading.design_frequency + " GHz";
    }

    // Centred on the page, above the first panel.
    void title(plstream& pls, double high) {
        const Heading& h = d_.heading;
        const bool synthesis = h.kind == ReportKind::synthesis_versus_impedance ||
                               h.kind == ReportKind::synthesis_with_frequency_analysis ||
                               h.kind == ReportKind::synthesis_with_sensitivity_analysis;
        std::string first = std::string(report_title(h.kind)) + " (" + (synthesis ? "synthesis" : "analysis") +
                            " option " + h.option + ")";
        if (synthesis) first += ", W/G " + h.synthesized + " synthesis";
        std::string second;
        auto add = [&second](const std::string& part) { second += (second.empty() ? "" : "    ") + part; };
        if (!h.a.empty()) add("A = " + h.a + " in");
        if (!h.b.empty()) add("B = " + h.b + " in");
        if (!h.res.empty()) add("RES = " + h.res + " µΩ·cm");
        if (!h.sr.empty()) add("SR = " + h.sr + " µin");
        pls.col0(black);
        // A thin strip across nearly the whole page, so that the text is centred on the page and
        // not on the panel. It replaces the current viewport, so the panel must set its own
        // afterwards.
        pls.vpor(0.02, 0.98, high - 0.01, high);
        pls.schr(0, text_scale * 1.3);
        pls.mtex("t", 2.6, 0.5, 0.5, first.c_str());
        pls.schr(0, text_scale);
        pls.mtex("t", 1.5, 0.5, 0.5, second.c_str());
    }

    // Placed relative to the current viewport, so it must run after the last panel has set its
    // own.
    void caption(plstream& pls) {
        const Heading& h = d_.heading;
        std::vector<std::string> parts;
        auto add = [&parts](const std::string& part) { parts.push_back(part); };
        if (!h.fc10.empty() && d_.table != TableKind::synthesis) add("FC10 = " + h.fc10 + " GHz");
        if (!h.fc20.empty() && d_.table == TableKind::impedance) add("FC20 = " + h.fc20 + " GHz");
        if (!h.impedance_label.empty())
            add("Required " + h.impedance_label + " = " + h.level + " ohms at " + h.design_frequency + " GHz");
        if (!d_.percent.empty())
            add("In the central region of S = " + d_.central_width + " in: " + d_.percent + " % of the power");
        if (d_.table == TableKind::synthesis) add("Each row is a guide synthesized for its impedance");
        // Two parts to a line, so that the caption stays on the page.
        for (std::size_t k = 0; k < parts.size(); k += 2) {
            std::string line = parts[k] + ".";
            if (k + 1 < parts.size()) line += "    " + parts[k + 1] + ".";
            // Offsets count in character heights below the panel and start at 5.0 to clear the
            // axis title at 3.2. Three parts make two lines, at 5.0 and 6.6.
            pls.mtex("b", 5.0 + 1.6 * double(k / 2), 0.0, 0.0, line.c_str());
        }
    }

    Figure::Data& d_;
    double (*map_x_)(const Figure::Data&, double);
    double right_axis_room_ = 0.02;
};

double as_is(const Figure::Data&, double x) { return x; }

// Synthesis versus impedances: curves hold the row index, drawn against the
// swept impedance, which rises by the same step on every row.
double swept_impedance(const Figure::Data& d, double index) {
    const ColumnSteps& c = d.impedance_columns[swept_column(d.impedance_columns, d.rows)];
    if (d.rows < 2) return c.first;
    return double(c.first) + index * (double(c.last) - double(c.first)) / double(d.rows - 1);
}

}  // namespace

// The mapping is chosen to match what Figure::row stored as x: row indexes for a synthesis,
// frequencies otherwise. On failure the reason is left in why.
bool Figure::draw(const std::string& path, Format format, std::string& why) {
    Drawing drawing(*data_, data_->table == TableKind::synthesis ? swept_impedance : as_is);
    return drawing.draw(path, format, why);
}

}  // namespace plot
