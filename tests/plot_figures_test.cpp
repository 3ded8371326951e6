// SPDX-License-Identifier: MIT
// morvane-plot's figures: one drawn curve per quantity of each report, the
// legend naming them, files that are what their names say, and curves of any
// length kept to each pixel column's extremes.
#include <unistd.h>

#include <filesystem>
#include <set>

#include "morvane-plot/plot.h"
#include "support.h"

namespace {

using support::read_file;

struct Svg {
    // Colours are kept in a set, so a curve drawn as several polylines counts once, and two curves
    // of one colour would count as one.
    std::set<std::string> curve_colours;  // strokes of coloured polylines through more than two points
    std::vector<std::string> texts;       // every text element, decoded
};

std::string attribute(const std::string& element, const std::string& name) {
    // The leading blank keeps a name from matching the tail of a longer one. It is also counted in
    // the 3 below, with the equals sign and the opening quote: for a match at 0, the value of
    // stroke starts at 9. A missing attribute gives an empty string, which has no points and so is
    // no curve.
    const std::size_t at = element.find(" " + name + "=\"");
    if (at == std::string::npos) return {};
    const std::size_t from = at + name.size() + 3;
    return element.substr(from, element.find('"', from) - from);
}

// PLplot writes each character of a text as a character reference.
std::string decoded(const std::string& content) {
    std::string out;
    for (std::size_t k = 0; k < content.size();) {
        if (content.compare(k, 3, "&#x") == 0) {
            const std::size_t end = content.find(';', k);
            // The digits lie between "&#x" and ";": in "&#x65;" they are "65", read in base 16 as
            // the letter e. The code is then written as UTF-8, so that it can be compared with the
            // literals in the tests.
            const unsigned long code = std::stoul(content.substr(k + 3, end - k - 3), nullptr, 16);
            if (code < 0x80) {
                out += char(code);
            } else if (code < 0x800) {
                // Two bytes hold codes up to 7FF: B5, the micro sign, becomes C2 B5.
                out += char(0xC0 | (code >> 6)), out += char(0x80 | (code & 0x3F));
            } else {
                // Three bytes hold codes up to FFFF, the most this function handles: 2013 becomes
                // E2 80 93.
                out += char(0xE0 | (code >> 12)), out += char(0x80 | ((code >> 6) & 0x3F));
                out += char(0x80 | (code & 0x3F));
            }
            k = end + 1;
        } else if (content[k] == '<') {
            // Tags inside a text are dropped and the characters around them joined, so a label
            // with a change of style in the middle still reads as one string.
            k = content.find('>', k) + 1;
        } else {
            out += content[k++];
        }
    }
    return out;
}

Svg read_svg(const std::string& path) {
    const std::string text = read_file(path);
    Svg svg;
    for (std::size_t at = text.find("<polyline"); at != std::string::npos;
         at = text.find("<polyline", at + 1)) {
        const std::string element = text.substr(at, text.find("/>", at) - at);
        // A point is written as x,y, so the number of commas is the number of points; asking for
        // more than two leaves out simple two-point lines.
        const std::string stroke = attribute(element, "stroke");
        // Black frames and white legend boxes are not curves.
        if (support::count_of(attribute(element, "points"), ",") > 2 && stroke != "#000000" &&
            stroke != "#FFFFFF")
            svg.curve_colours.insert(stroke);
    }
    for (std::size_t at = text.find("<text"); at != std::string::npos; at = text.find("<text", at + 1)) {
        // The search for ">" skips the attributes of the opening tag, so only the content goes to
        // decoded.
        const std::size_t open_end = text.find('>', at) + 1;
        svg.texts.push_back(decoded(text.substr(open_end, text.find("</text>", at) - open_end)));
    }
    return svg;
}

// The wanted words must lie within a single text element; a phrase split over two of them is not
// found.
bool has_text(const Svg& svg, const std::string& wanted) {
    for (const std::string& t : svg.texts)
        if (t.find(wanted) != std::string::npos) return true;
    return false;
}

class PlotFigures : public support::Program {};

struct FigureCase {
    int report;
    // Distinct colours over the whole figure, not per panel.
    std::size_t curves;
    std::vector<std::string> texts;  // title, axis titles, legend, caption
};

TEST_F(PlotFigures, EachReportDrawsOneCurvePerQuantityWithItsLegend) {
    // This run must come first, as it leaves the all.txt that the plotter reads; its six reports
    // become all-1.svg to all-6.svg.
    ASSERT_EQ(run(support::six_reports).status, 0);
    const support::Outcome plot = support::run_plot(dir, "all.txt");
    ASSERT_EQ(plot.status, 0) << plot.err;
    const FigureCase cases[] = {
        {1,
         5,
         {"Impedance analysis (analysis option 1)", "A = 0.9000 in", "B = 0.4000 in", "RES = 1.7000 µΩ·cm",
          "SR = 1.000 µin", "Frequency (GHz)", "Impedance (ohms)", "Total loss (dB/ft)", "Peak power (kW)",
          "Z(P,I)", "Z(V,I)", "Z(P,V)", "Z(P,I) at infinite f", "Peak power at infinite f",
          "FC10 = 6.557 GHz", "FC20 = 13.114 GHz", "S = 0.500 in: 86.90 % of the power",
          "Peak power at a breakdown field of 36830 V/in (14.5 kV/cm)."}},
        {2,
         4,
         {"Sensitivity analysis (analysis option 2)", "Impedance to width A", "Impedance to height B",
          "Guide wavelength to A", "Insertion phase to A", "FC10 = 6.557 GHz"}},
        {3,
         2,
         {"TE(m,n) mode analysis (analysis option 3)", "B = 0.5000 in", "Guide wavelength (in)",
          "TE10, fc 6.5571 GHz", "TE01, fc 11.8029 GHz"}},
        // No TE10 cutoff panel: with the width given it is one value for every level.
        {4,
         3,
         {"Synthesis versus impedances (synthesis option 1), W/G Height synthesis", "Synthesized B (in)",
          "Required impedance Z(P,I) (ohms) at 10.0000 GHz", "Total loss",
          "Peak power at infinite frequency (kW)",
          "Peak power at a breakdown field of 36830 V/in (14.5 kV/cm)."}},
        {5,
         5,
         {"Synthesis with frequency analysis (synthesis option 2)", "Design 10.000 GHz", "Required Z(P,I)",
          "Required Z(P,I) = 400.00 ohms at 10.000 GHz",
          "Peak power at a breakdown field of 36830 V/in (14.5 kV/cm)."}},
        {6,
         4,
         {"Synthesis with sensitivity analysis (synthesis option 3), W/G Width synthesis", "B = 0.4000 in",
          "Required Z(P,V) = 400.00 ohms at 10.000 GHz", "Insertion phase to A"}},
    };
    for (const FigureCase& c : cases) {
        SCOPED_TRACE("report " + std::to_string(c.report));
        const std::string path = dir + "/all-" + std::to_string(c.report) + ".svg";
        // xmllint prints nothing with --noout and returns 0 only for well-formed XML, so it has to
        // be installed where the tests run. The check matters because read_svg merely searches for
        // strings and would accept a broken document.
        EXPECT_EQ(std::system(("xmllint --noout '" + path + "'").c_str()), 0);
        const Svg svg = read_svg(path);
        EXPECT_EQ(svg.curve_colours.size(), c.curves);
        for (const std::string& t : c.texts) EXPECT_TRUE(has_text(svg, t)) << t;
    }
}

TEST_F(PlotFigures, AMetricReportIsDrawnInMillimetresAndDecibelsPerMetre) {
    // The first guide is the one of report 1 above in other units: 22.86 / 25.4 = 0.9 in, 10.16 /
    // 25.4 = 0.4 in and 12.7 / 25.4 = 0.5 in. The share of power in the central region is
    // therefore the same 86.90 %.
    const struct {
        const char* arguments;
        std::vector<std::string> texts;
    } cases[] = {
        {"impedance --units mm --width 22.86 --height 10.16 --conductor copper --central 12.7 --from 8.2 "
         "--to "
         "12.4 --step 0.6",
         {"A = 22.860 mm", "B = 10.160 mm", "Total loss (dB/m)", "S = 12.70 mm: 86.90 % of the power"}},
        {"modes --units mm --width 22.86 --height 10.16 --from 8 --to 16 --step 1",
         {"Guide wavelength (mm)"}},
        {"synthesis --units mm --method width --given 10.16 --at 10 --levels 300:500:20",
         {"Synthesized A (mm)", "Total loss (dB/m)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        const support::Outcome report = support::run_report(dir, c.arguments);
        ASSERT_EQ(report.status, 0) << report.err;
        support::write_file(dir + "/metric.txt", report.out);
        const support::Outcome plot = support::run_plot(dir, "metric.txt");
        // The files have the same names on each pass, so a failed plot must stop the test here,
        // before an older figure is read as this one's.
        ASSERT_EQ(plot.status, 0) << plot.err;
        const Svg svg = read_svg(dir + "/metric-1.svg");
        for (const std::string& t : c.texts) EXPECT_TRUE(has_text(svg, t)) << t;
    }
}

// The library's own reports and a filled guide: what their figures say of
// the section and the fill, and what an air guide's do not.
TEST_F(PlotFigures, SectionsAndFilledGuidesSayTheirLengthAndFill) {
    // Absent texts guard against notes that do not apply, such as a fill in an air guide. The
    // cutoff shows the effect of the fill: 6.557 GHz divided by the square root of 2.1 is 4.525
    // GHz.
    const struct {
        const char* arguments;
        std::vector<std::string> texts, absent;
    } cases[] = {
        {"section --size WR-90 --length 12 --from 8.2 --to 12.4 --step 0.2",
         {"Section of guide", "L = 12.0000 in", "Loss over 12.0000 in (dB)",
          "Group delay over 12.0000 in (ns)", "Walls", "Fill", "Total", "FC10 = 6.557 GHz"},
         {"Filled:", "option"}},
        {"section --size WR-90 --length 12 --permittivity 2.1 --loss-tangent 2e-4 --from 8.2 --to 12.4 "
         "--step 0.2",
         {"FC10 = 4.525 GHz", "Filled: ER = 2.1000, TAN D = 0.000200."},
         {}},
        {"impedance --size WR-90 --central 0.5 --permittivity 2.1 --breakdown 30 --from 5 --to 9 --step 0.5",
         {"Filled: ER = 2.1000, TAN D = 0.000000",
          "Peak power at a breakdown field of 30.00 kV/cm, in the fill."},
         {"36830 V/in"}},
        {"modes --size WR-90 --permittivity 2.1 --from 5 --to 12 --step 0.5", {"Filled: ER = 2.1000."}, {}},
        // VSWR 2: 1 / (1 + 1/3)^2 = 0.5625 at sea level.
        {"impedance --size WR-90 --central 0.5 --vswr 2 --roughness 20 --roughness-model hammerstad --from "
         "8.2 --to "
         "12.4 --step 0.5",
         {"The table's derated peak power: x0.5625 for VSWR 2.000 at P/P0 = 1.0000.",
          "Roughness model: hammerstad."},
         {"Filled:"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        const support::Outcome report = support::run_report(dir, c.arguments);
        ASSERT_EQ(report.status, 0) << report.err;
        support::write_file(dir + "/library.txt", report.out);
        const support::Outcome plot = support::run_plot(dir, "library.txt");
        ASSERT_EQ(plot.status, 0) << plot.err;
        const Svg svg = read_svg(dir + "/library-1.svg");
        for (const std::string& t : c.texts) EXPECT_TRUE(has_text(svg, t)) << t;
        for (const std::string& t : c.absent) EXPECT_FALSE(has_text(svg, t)) << t;
    }
}

TEST_F(PlotFigures, PngAndPdfFilesAreWhatTheirNamesSay) {
    ASSERT_EQ(run("1\n1\n0.9\n0.4\n2\n5\n0.5\n8.2\n12.4\n0.6\n1\nwr90.txt\n3\n").status, 0);
    ASSERT_EQ(support::run_plot(dir, "--format png wr90.txt").status, 0);
    // -f is the short form of --format, and -o replaces the prefix taken from the input's name,
    // hence doc-1.pdf.
    ASSERT_EQ(support::run_plot(dir, "-f pdf -o doc wr90.txt").status, 0);
    // The eight signature bytes include a CR LF and a lone LF, so this also relies on read_file
    // returning the bytes unchanged.
    EXPECT_EQ(read_file(dir + "/wr90-1.png").substr(0, 8), "\x89PNG\r\n\x1a\n");
    EXPECT_EQ(read_file(dir + "/doc-1.pdf").substr(0, 5), "%PDF-");
}

// A long table keeps, for every one of the figure's columns, the lowest and
// highest value of each curve: a single-row spike or dip is never lost.
TEST(PlotCurves, AMillionSamplesKeepEveryColumnsExtremesInBoundedBuckets) {
    // The sample count is deliberately not a multiple of the column count. Floats hold whole
    // numbers exactly up to 16,777,216, so the x values here lose nothing and can be compared for
    // equality.
    constexpr std::size_t columns = 1000, samples = 1'000'001, spike = 123'457, dip = 876'543;
    plot::Curve curve;
    plot::Sweep sweep(columns);
    const std::vector<plot::Curve*> curves = {&curve};
    for (std::size_t i = 0; i < samples; ++i) {
        // A sawtooth from 0 to 0.999 with one sample far above it and one far below; averaging or
        // skipping samples would lose them.
        const float y = i == spike ? 50.0f : i == dip ? -50.0f : float(i % 1000) / 1000.0f;
        // next_bucket is called once per sample, and its result tells add where the sample
        // belongs, so the two calls must stay paired.
        curve.add(sweep.next_bucket(curves), float(i), y);
    }
    const auto& buckets = curve.buckets();
    EXPECT_GE(buckets.size(), columns);
    EXPECT_LE(buckets.size(), 2 * columns);
    // Both starting values lie outside the sawtooth on the wrong side, so the first bucket already
    // replaces them.
    float highest = -1, lowest = 1;
    float x_of_highest = 0, x_of_lowest = 0;
    for (const auto& b : buckets) {
        ASSERT_FALSE(b.empty);
        // x_max is expected to be the x at which y_max occurred, not the right edge of the bucket;
        // that is how the spike can be traced back to exactly 123457. The same goes for x_min and
        // the dip.
        if (b.y_max > highest) highest = b.y_max, x_of_highest = b.x_max;
        if (b.y_min < lowest) lowest = b.y_min, x_of_lowest = b.x_min;
        // Each bucket spans fewer samples than a column of the figure holds.
        EXPECT_LT(b.x_max - b.x_min, float(samples / columns) + 1);
    }
    EXPECT_EQ(highest, 50.0f);
    EXPECT_EQ(x_of_highest, float(spike));
    EXPECT_EQ(lowest, -50.0f);
    EXPECT_EQ(x_of_lowest, float(dip));
}

// The figure of a long sweep stays small: its size depends on the figure's
// width, not on the number of rows.
TEST_F(PlotFigures, AHundredThousandRowSweepGivesASmallSvg) {
    // From 2.6 to 3.6 in steps of 0.00001 makes about 100,000 rows; the empty answers take the
    // defaults.
    ASSERT_EQ(run("1\n1\n\n\n\n\n\n2.6\n3.6\n0.00001\n1\nlong.txt\n3\n").status, 0);
    const support::Outcome plot = support::run_plot(dir, "long.txt");
    ASSERT_EQ(plot.status, 0) << plot.err;
    EXPECT_EQ(plot.err, "");
    // The limit is under ten bytes per row, less than the coordinates of a point for each row
    // would take.
    EXPECT_LT(std::filesystem::file_size(dir + "/long-1.svg"), 1'000'000u);
    // The five curves of an impedance report must all survive the thinning.
    EXPECT_EQ(read_svg(dir + "/long-1.svg").curve_colours.size(), 5u);
}

}  // namespace
