// SPDX-License-Identifier: MIT
// libmorvane: the report's numbers from code. The WR-90 example gives the
// values its report prints; every kind of report table, rendered from the
// library's rows with the report's own layouts, equals the lines morvane
// prints for the same answers; bad arguments are refused with a reason; and
// threads at once give what one thread gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "format/render_line.h"
#include "morvane/reports.h"
#include "report/describe/layouts.h"
#include "support.h"

namespace {

using morvane::Conductor;
using morvane::Guide;
using morvane::Impedance;
using morvane::Range;

const Guide wr90{0.9f, 0.4f};
const Conductor copper{morvane::resistivity_of("copper"), 1.0f};

template <const text::Layout& L, typename... V>
std::string line(const V&... values) {
    char out[L.line_length() + 2];
    return std::string(out, text::render_line<L>(out, values...) - 2);
}

std::string impedance_line(const morvane::ImpedanceRow& r, float fc10) {
    if (!r.propagates) return line<report::cutoff_row>(r.frequency, r.wavelength, fc10);
    return line<report::impedance_row>(r.frequency, r.wavelength, r.guide_wavelength, r.zpi, r.zvi, r.zpv,
                                       r.loss, r.peak_power);
}

std::vector<std::string> impedance_lines(const morvane::ImpedanceTable& t) {
    std::vector<std::string> out;
    for (const auto& r : t.rows) out.push_back(impedance_line(r, t.cutoff.fc10));
    out.push_back(line<report::infinity_row>(t.cutoff.zpi_infinity, t.cutoff.zvi_infinity,
                                             t.cutoff.zpv_infinity, t.peak_power_infinity));
    return out;
}

std::vector<std::string> sensitivity_lines(const std::vector<morvane::SensitivityRow>& rows, float fc10) {
    std::vector<std::string> out;
    for (const auto& r : rows) {
        const auto& v = r.values;
        out.push_back(v.propagates ? line<report::sensitivity_row>(
                                         r.frequency, v.wavelength, v.guide_wavelength, v.impedance_to_width,
                                         v.impedance_to_height, v.guide_wavelength_to_width, v.phase_to_width)
                                   : line<report::cutoff_row>(r.frequency, v.wavelength, fc10));
    }
    return out;
}

TEST(Library, Wr90ExampleGivesTheReportsValues) {
    const morvane::ImpedanceTable t = morvane::impedance_sweep(wr90, copper, {10.0f, 10.0f, 0.1f});
    ASSERT_EQ(t.rows.size(), 1u);
    const std::vector<std::string> expected = {
        "         10.0000  1.1803   1.5633  273.59  348.35  443.53  0.0332    244.66",
        "        Infinity                   206.57  263.01  334.87            324.05",
    };
    EXPECT_EQ(impedance_lines(t), expected);
    char percent[8];
    std::snprintf(percent, sizeof percent, "%.2f", double(morvane::central_power_percent(wr90, 0.5f)));
    EXPECT_STREQ(percent, "86.90");

    // The scalar functions give the row's values exactly.
    const morvane::AtFrequency at = morvane::at_frequency(wr90, 10.0f);
    const morvane::ImpedanceRow& row = t.rows[0];
    EXPECT_TRUE(at.propagates);
    EXPECT_EQ(at.wavelength, row.wavelength);
    EXPECT_EQ(at.guide_wavelength, row.guide_wavelength);
    EXPECT_EQ(at.zpi, row.zpi);
    EXPECT_EQ(at.zvi, row.zvi);
    EXPECT_EQ(at.zpv, row.zpv);
    EXPECT_EQ(at.peak_power, row.peak_power);
    EXPECT_EQ(morvane::conductor_loss(wr90, 10.0f, copper), row.loss);
    EXPECT_EQ(morvane::peak_power_at_infinity(wr90), t.peak_power_infinity);
}

// The six reports of support::six_reports, each table from the library.
std::vector<std::vector<std::string>> library_tables() {
    const Conductor copper_smooth{1.7f, 1.0f};
    std::vector<std::vector<std::string>> tables;
    // Analysis option 1.
    tables.push_back(impedance_lines(morvane::impedance_sweep(wr90, copper_smooth, {8.2f, 12.4f, 0.6f})));
    // Analysis option 2.
    tables.push_back(sensitivity_lines(morvane::sensitivity_sweep(wr90, {7.0f, 12.4f, 0.05f}),
                                       morvane::cutoff(wr90).fc10));
    // Analysis option 3.
    std::vector<std::string> modes;
    for (const auto& r : morvane::mode_sweep({0.9f, 0.5f}, {8.2f, 12.4f, 0.01f})) {
        if (!r.propagates)
            modes.push_back(line<report::all_modes_cut_off>(r.frequency, r.mode.cutoff_frequency));
        else if (r.mode.m == 1 && r.mode.n == 0)
            modes.push_back(line<report::first_mode>(r.frequency, r.wavelength, r.mode.m, r.mode.n,
                                                     r.mode.cutoff_frequency, r.mode.guide_wavelength));
        else
            modes.push_back(line<report::further_mode>(r.mode.m, r.mode.n, r.mode.cutoff_frequency,
                                                       r.mode.guide_wavelength));
    }
    tables.push_back(modes);
    // Synthesis option 1.
    std::vector<std::string> synthesis;
    for (const auto& r :
         morvane::synthesis_sweep(morvane::Synthesized::height, 0.9f, Impedance::power_current,
                                  {300.0f, 500.0f, 5.0f}, 10.0f, copper_smooth))
        synthesis.push_back(line<report::synthesis_row>(r.fc10, r.wavelength, r.guide_wavelength, r.dimension,
                                                        r.zpi, r.zvi, r.zpv, r.loss, r.peak_power_infinity));
    tables.push_back(synthesis);
    // Synthesis option 2.
    const auto height = morvane::synthesize_height(0.9f, Impedance::power_current, 400.0f, 10.0f);
    tables.push_back(
        impedance_lines(morvane::synthesis_frequency_sweep(height, copper_smooth, {8.2f, 12.4f, 0.1f})));
    // Synthesis option 3.
    const auto width = morvane::synthesize_width(0.4f, Impedance::power_voltage, 400.0f, 10.0f);
    tables.push_back(
        sensitivity_lines(morvane::sensitivity_sweep(width.guide, {8.2f, 12.4f, 0.1f}), width.fc10));
    return tables;
}

class LibraryTables : public support::InTempDir {};

TEST_F(LibraryTables, EveryReportKindEqualsTheLinesMorvanePrints) {
    support::write_file(dir + "/MorvaneDEMO.DEF", support::example_defaults);
    ASSERT_EQ(support::run_program(dir, support::six_reports).status, 0);
    const std::vector<std::string> stored = support::lines_of(support::read_file(dir + "/all.txt"));
    const char* names[] = {
        "impedance analysis",          "sensitivity analysis",       "mode analysis",
        "synthesis versus impedances", "synthesis with frequencies", "synthesis with sensitivities"};
    std::size_t at = 0;
    const auto tables = library_tables();
    for (std::size_t k = 0; k < tables.size(); ++k) {
        SCOPED_TRACE(names[k]);
        const auto& table = tables[k];
        ASSERT_GT(table.size(), 3u);
        // The table's first line, then every line of it in order.
        while (at < stored.size() && stored[at] != table.front()) ++at;
        ASSERT_LT(at + table.size(), stored.size()) << "not found: " << table.front();
        for (const std::string& expected : table) EXPECT_EQ(stored[at++], expected);
    }
}

TEST(Library, ArgumentsTheComputationsCannotTakeAreRefused) {
    const float nan = std::nanf(""), inf = INFINITY;
    struct Case {
        const char* name;
        std::function<void()> call;
        const char* reason;
    };
    const Case cases[] = {
        {"zero width",
         [] {
             morvane::cutoff({0.0f, 0.4f});
         },
         "the width A (inches) must be positive and finite, not 0"},
        {"negative height",
         [] {
             morvane::at_frequency({0.9f, -1.0f}, 10.0f);
         },
         "the height B (inches) must be positive and finite, not -1"},
        {"NaN frequency", [&] { morvane::at_frequency(wr90, nan); },
         "the frequency (GHz) must be positive and finite, not nan"},
        {"infinite frequency", [&] { morvane::te_modes(wr90, inf); },
         "the frequency (GHz) must be positive and finite, not inf"},
        {"negative resistivity",
         [] {
             morvane::conductor_loss(wr90, 10.0f, {-1.0f, 1.0f});
         },
         "the resistivity (micro-ohm-cm) must be zero or positive and finite, not -1"},
        {"unknown conductor", [] { morvane::resistivity_of("tin"); },
         "no conductor is called \"tin\"; known: silver, copper, gold, aluminum, brass, steel"},
        {"misspelt conductor", [] { morvane::resistivity_of("coper"); },
         "no conductor is called \"coper\" (did you mean copper?); known: silver, copper, gold, aluminum, "
         "brass, "
         "steel"},
        {"misspelt finish", [] { morvane::roughness_of("Polishd"); },
         "no finish is called \"Polishd\" (did you mean polished?); known: milling, extrusion, grinding, "
         "polished, smooth"},
        {"central region as wide as the guide", [] { morvane::central_power_percent(wr90, 0.9f); },
         "the width of the central region S (0.9) must be less than the width A (0.9)"},
        {"height below cutoff",
         [] { morvane::synthesize_height(0.9f, Impedance::power_voltage, 400.0f, 6.0f); },
         "no height gives 400 ohms at 6 GHz: a guide 0.9 inches wide is cut off there (TE10 cutoff 6.55714 "
         "GHz)"},
        {"zero level", [] { morvane::synthesize_width(0.4f, Impedance::power_voltage, 0.0f, 10.0f); },
         "the impedance level (ohms) must be positive and finite, not 0"},
        {"zero step",
         [] {
             morvane::impedance_sweep(wr90, copper, {8.2f, 12.4f, 0.0f});
         },
         "the step of the frequency sweep must be positive and finite, not 0"},
        // Single precision holds at most some 16 million values of a sweep
        // apart: finer steps are refused before any count of rows.
        {"a step finer than the floats' spacing",
         [] {
             morvane::sensitivity_sweep(wr90, {8.2f, 12.4f, 1e-9f});
         },
         "the step of the frequency sweep (1e-09) is finer than single precision separates at 12.4: its rows "
         "would repeat; the smallest step there is 9.53674e-07"},
        {"a stop below the start",
         [] {
             morvane::impedance_sweep(wr90, copper, {12.4f, 8.2f, 0.1f});
         },
         "the stop of the frequency sweep (8.2) is below its start (12.4)"},
        {"a NaN step",
         [&] {
             morvane::mode_sweep(wr90, {8.2f, 12.4f, nan});
         },
         "the step of the frequency sweep must be positive and finite, not nan"},
        {"an unknown size", [] { morvane::standard_size("WR-91"); },
         "no standard size is called \"WR-91\" (did you mean WR-90, WR-51 or WR-19?); known: WR-2300 to "
         "WR-3, "
         "R3 to R2600, WG0.0 to WG32, WM-2540 to WM-864"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.call();
            ADD_FAILURE() << "no error";
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), c.reason);
        }
    }
}

TEST(Library, RowAtATimeSweepsStopWhereTheirCallerStops) {
    // A bad range is refused before any row; an exception of the caller's
    // ends the sweep at that row and reaches the caller unchanged.
    std::size_t rows = 0;
    const auto count = [&rows](const morvane::ModeRow&) { ++rows; };
    EXPECT_THROW(morvane::mode_sweep(wr90, {12.4f, 8.2f, 0.1f}, count), std::invalid_argument);
    EXPECT_EQ(rows, 0u);
    struct Enough {};
    EXPECT_THROW(morvane::sensitivity_sweep(wr90, {8.2f, 12.4f, 0.1f},
                                            [&rows](const morvane::SensitivityRow&) {
                                                if (++rows == 3) throw Enough{};
                                            }),
                 Enough);
    EXPECT_EQ(rows, 3u);
}

TEST(Library, SweepOptionsNameTheFillDeratingAndEachOfEverySweep) {
    // VSWR 2 derates a peak power by 1 / (1 + 1/3)^2 = 0.5625, exactly a float.
    const Range band{8.2f, 12.4f, 1.4f};
    const Conductor copper{1.7f, 1.0f};
    const morvane::Fill ptfe{2.1f, 2e-4f};
    const morvane::ImpedanceTable positional = morvane::impedance_sweep(wr90, copper, band, ptfe);
    const morvane::ImpedanceTable named =
        morvane::impedance_sweep(wr90, copper, band, {.fill = ptfe, .derating = {.vswr = 2}});
    std::vector<morvane::ImpedanceRow> handed;
    morvane::impedance_sweep(wr90, copper, band,
                             {.fill = ptfe,
                              .derating = {.vswr = 2},
                              .each = [&](const morvane::ImpedanceRow& r) { handed.push_back(r); }});
    ASSERT_EQ(named.rows.size(), positional.rows.size());
    ASSERT_EQ(handed.size(), positional.rows.size());
    for (std::size_t k = 0; k < named.rows.size(); ++k) {
        EXPECT_EQ(named.rows[k].zpv, positional.rows[k].zpv);
        EXPECT_EQ(named.rows[k].peak_power, positional.rows[k].peak_power);
        EXPECT_EQ(named.rows[k].derated_peak_power, float(double(positional.rows[k].peak_power) * 0.5625));
        EXPECT_EQ(handed[k].derated_peak_power, named.rows[k].derated_peak_power);
        EXPECT_TRUE(std::isnan(positional.rows[k].derated_peak_power));
    }
    const auto levels = morvane::synthesis_sweep(morvane::Synthesized::height, 0.9f, Impedance::power_voltage,
                                                 {300, 400, 50}, 10, copper, {.derating = {.vswr = 2}});
    for (const morvane::SynthesisRow& r : levels)
        EXPECT_EQ(r.derated_peak_power_infinity, float(double(r.peak_power_infinity) * 0.5625));
    const auto sensitivities = morvane::sensitivity_sweep(wr90, band, {.fill = ptfe});
    const auto sensitivities_positional = morvane::sensitivity_sweep(wr90, band, {}, ptfe);
    ASSERT_EQ(sensitivities.size(), sensitivities_positional.size());
    EXPECT_EQ(sensitivities.back().values.guide_wavelength,
              sensitivities_positional.back().values.guide_wavelength);
}

TEST(Library, ModesAtAnyFrequencyWithTheirTmCompanions) {
    // At 16.5 GHz a WR-90 guide carries TE10, TE20, TE01 and TE11/TM11, in
    // the report's order; cutoffs c/(2a), c/a, c/(2b), c*sqrt(1/(2a)^2 + 1/(2b)^2).
    const auto te = morvane::te_modes(wr90, 16.5f);
    const auto tm = morvane::tm_modes(wr90, 16.5f);
    std::vector<std::pair<int, int>> te_order, tm_order;
    for (const auto& m : te) te_order.emplace_back(m.m, m.n);
    for (const auto& m : tm) tm_order.emplace_back(m.m, m.n);
    ASSERT_EQ(te_order, (std::vector<std::pair<int, int>>{{1, 0}, {2, 0}, {0, 1}, {1, 1}}));
    EXPECT_EQ(tm_order, (std::vector<std::pair<int, int>>{{1, 1}}));
    EXPECT_NEAR(te[3].cutoff_frequency, 16.1451, 1e-4);
    EXPECT_EQ(tm[0].cutoff_frequency, te[3].cutoff_frequency);
    EXPECT_TRUE(morvane::te_modes(wr90, 6.0f).empty());
    // Far above the TE20 cutoff, where the program's sweeps never go.
    EXPECT_EQ(morvane::te_modes(wr90, 40.0f).size(), 17u);
}

TEST(Library, FourThreadsAtOnceGiveWhatOneThreadGives) {
    auto table = [](float height) {
        return impedance_lines(morvane::impedance_sweep({0.9f, height}, copper, {6.0f, 13.0f, 0.001f}));
    };
    const float heights[] = {0.4f, 0.5f, 0.3f, 0.45f};
    std::vector<std::vector<std::string>> alone, together(4);
    for (float h : heights) alone.push_back(table(h));
    std::vector<std::thread> threads;
    for (std::size_t k = 0; k < 4; ++k) threads.emplace_back([&, k] { together[k] = table(heights[k]); });
    for (auto& t : threads) t.join();
    EXPECT_EQ(together, alone);
}

TEST(Library, StandardSizesByTheirNames) {
    for (const char* name : {"WR-90", "wr90", "R100", "WG16", "wr 90", "Wr-90"}) {
        SCOPED_TRACE(name);
        const morvane::StandardSize* size = morvane::find_standard_size(name);
        ASSERT_NE(size, nullptr);
        EXPECT_EQ(size->width, 0.900f);
        EXPECT_EQ(size->height, 0.400f);
    }
    EXPECT_EQ(morvane::find_standard_size("WR-91"), nullptr);
    EXPECT_EQ(morvane::find_standard_size(""), nullptr);
    // Copied by hand from RF Cafe's "Waveguide & Flange Selection Guide":
    // EIA, British, IEC, band (GHz), inside width and height (inches).
    struct Published {
        const char *eia, *british, *iec;
        float low, high, width, height;
    };
    const Published published[] = {
        {"WR-975", "WG4", "R9", 0.75f, 1.12f, 9.750f, 4.875f},
        {"WR-650", "WG6", "R14", 1.12f, 1.70f, 6.500f, 3.250f},
        {"WR-284", "WG10", "R32", 2.60f, 3.95f, 2.840f, 1.340f},
        {"WR-229", "WG11A", "R40", 3.30f, 4.90f, 2.290f, 1.145f},
        {"WR-137", "WG14", "R70", 5.85f, 8.20f, 1.372f, 0.622f},
        {"WR-90", "WG16", "R100", 8.20f, 12.40f, 0.900f, 0.400f},
        {"WR-62", "WG18", "R140", 12.40f, 18.00f, 0.622f, 0.311f},
    };
    for (const Published& p : published) {
        SCOPED_TRACE(p.eia);
        const morvane::StandardSize& size = morvane::standard_size(p.eia);
        EXPECT_STREQ(size.british, p.british);
        EXPECT_STREQ(size.iec, p.iec);
        EXPECT_EQ(size.band_low, p.low);
        EXPECT_EQ(size.band_high, p.high);
        EXPECT_EQ(size.width, p.width);
        EXPECT_EQ(size.height, p.height);
    }
    // Widest first, WR-2300 to WR-3, and every band inside the TE10 to TE20
    // band of its width, as a recommended band is.
    const auto sizes = morvane::standard_sizes();
    ASSERT_EQ(sizes.size(), 34u);
    EXPECT_STREQ(sizes.front().eia, "WR-2300");
    EXPECT_STREQ(sizes.back().eia, "WR-3");
    for (const morvane::StandardSize& size : sizes) {
        SCOPED_TRACE(size.eia);
        const morvane::Cutoff c = morvane::cutoff({size.width, size.height});
        EXPECT_GT(size.band_low, c.fc10);
        EXPECT_LT(size.band_high, c.fc20);
    }
    // WR-2300 to WR-1150, which that chart has not: the EIA series starts
    // each at 1.245 to 1.251 times its TE10 cutoff (WR-1800 at 0.41 GHz).
    for (const morvane::StandardSize& size : sizes.first(5)) {
        SCOPED_TRACE(size.eia);
        const double ratio = double(size.band_low) / double(morvane::cutoff({size.width, size.height}).fc10);
        EXPECT_GE(ratio, 1.244);
        EXPECT_LE(ratio, 1.251);
    }
}

}  // namespace

// The checks of a report by name decide without computing or holding its
// rows: a mode report's rows are counted from the cutoffs, a synthesis is
// checked at its first and last levels, and a sweep's end rows show whether
// its quantities overflow.
TEST(Library, ReportsByNameAreCheckedWithoutTheirRows) {
    struct Case {
        const char* kind;
        std::vector<std::pair<std::string, std::string>> named;
        const char* input;  // of the first problem; none: the report can be computed
        const char* message;
    };
    const Case cases[] = {
        {"modes",
         {{"width", "1.0"}, {"height", "3.4e38"}, {"from", "6"}, {"to", "30"}, {"step", "0.5"}},
         "step",
         "the mode report has more than 100 million rows (a line for each mode that propagates at each of "
         "its 49 "
         "frequencies, up to 30 GHz in a guide 1 by 3.4e+38 inches)"},
        {"modes",
         {{"width", "1.0"}, {"height", "3e6"}, {"from", "6"}, {"to", "30"}, {"step", "0.5"}},
         "step",
         "the mode report has more than 100 million rows"},
        {"modes",
         {{"size", "WR-90"}, {"from", "8.2"}, {"to", "100000"}, {"step", "0.5"}},
         "step",
         "the mode report has more than 100 million rows"},
        {"synthesis",
         {{"given", "0.9"}, {"at", "3.4e38"}, {"levels", "250:600:50"}},
         "at",
         "the design frequency 3.4e+38 GHz is beyond what the computations can take: a quantity of the "
         "synthesized guides overflows there"},
        {"synthesis-frequency",
         {{"method", "width"},
          {"given", "0.4"},
          {"from", "1e38"},
          {"to", "3e38"},
          {"step", "1e38"},
          {"at", "3e38"},
          {"level", "400"}},
         "at",
         "the design frequency 3e+38 GHz is beyond what the computations can take: a quantity of the table "
         "overflows there (from 1e+38 to 3e+38 GHz)"},
        // Steps finer than single precision separates: rows that would repeat.
        {"synthesis",
         {{"given", "0.9"}, {"at", "10"}, {"levels", "300:400:0.0000011"}},
         "levels",
         "the step of the impedance sweep (1.1e-06) is finer than single precision separates at 400: its "
         "rows "
         "would repeat; the smallest step there is 3.05176e-05"},
        {"impedance",
         {{"size", "WR-90"}, {"central", "0.5"}, {"from", "8.2"}, {"to", "8.20001"}, {"step", "1e-7"}},
         "step",
         "the step of the frequency sweep (1e-07) is finer than single precision separates at 8.20001"},
        // Some 3.2 million levels, each its own: checked at two of them.
        {"synthesis", {{"given", "0.9"}, {"at", "10"}, {"levels", "300:400:0.000031"}}, nullptr, ""},
        {"modes", {{"size", "WR-90"}, {"from", "6"}, {"to", "40"}, {"step", "0.5"}}, nullptr, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind + (" " + c.named.back().second));
        const auto problems = morvane::check_report_inputs(morvane::report_request(c.kind, c.named).inputs);
        if (c.input == nullptr) {
            EXPECT_TRUE(problems.empty()) << problems.front().message;
            continue;
        }
        ASSERT_FALSE(problems.empty());
        EXPECT_EQ(problems.front().input, c.input);
        EXPECT_EQ(problems.front().message.rfind(c.message, 0), 0u) << problems.front().message;
    }
}

TEST(Library, AModeReportsRowsAreCountedBeforeComputing) {
    // A line per TE(m,n) with (m/2A)^2 + (n/2B)^2 < (f/c)^2 (and per TM(m,n),
    // m, n >= 1, when asked), or one line below the TE10 cutoff (the report
    // lists no mode there, even a TE(0,n) of a guide taller than wide);
    // counted here in double with the SI speed of light.
    const double c = 299792458.0 / 0.0254 * 1e-9;  // inches times GHz
    const auto lines = [&](double a, double b, double f, bool tm) {
        if (f <= c / (2 * a)) return std::int64_t{1};
        std::int64_t n = 0;
        for (int i = 0; i * c / (2 * a) < f; ++i)
            for (int j = 0; std::hypot(i / (2 * a), j / (2 * b)) * c < f; ++j)
                if (i + j > 0) n += (tm && i > 0 && j > 0) ? 2 : 1;
        return std::max<std::int64_t>(n, 1);
    };
    // WR-90, a guide wide and low (counted by n), one narrow and tall
    // (counted by m), a square one; some steps alike in their count.
    const struct {
        const char *width, *height, *from, *to, *step;
    } guides[] = {{"0.9", "0.4", "5", "45", "0.5"},
                  {"30", "0.4", "5", "40", "0.25"},
                  {"0.4", "30", "5", "40", "0.25"},
                  {"10", "10", "1", "4", "0.001"}};
    for (const auto& g : guides)
        for (const bool tm : {false, true}) {
            SCOPED_TRACE(std::string(g.width) + " by " + g.height + (tm ? " with TM" : " TE only"));
            std::int64_t expected = 0;
            const double from = std::stod(g.from), step = std::stod(g.step);
            const int steps = int(std::lround((std::stod(g.to) - from) / step));
            for (int k = 0; k <= steps; ++k)
                expected += lines(std::stod(g.width), std::stod(g.height), from + step * k, tm);
            auto request = morvane::report_request(
                "modes",
                {{"width", g.width}, {"height", g.height}, {"from", g.from}, {"to", g.to}, {"step", g.step}});
            request.tm_modes = tm;
            EXPECT_EQ(morvane::report_rows(request, 100'000'000), expected);
            EXPECT_EQ(morvane::report_rows(request, 100), 101) << "counting stops above the most asked for";
        }
    // A guide 100000 inches high: some 49 million lines (the quarter
    // ellipse's area, 41 million over the sweep, and half its n axis, 7.5
    // million), within the command's limit and far above the page's,
    // counted at once.
    const auto tall = morvane::report_request(
        "modes", {{"width", "1.0"}, {"height", "100000"}, {"from", "6"}, {"to", "30"}, {"step", "0.5"}});
    EXPECT_GT(morvane::report_rows(tall, 100'000'000), 45'000'000);
    EXPECT_LT(morvane::report_rows(tall, 100'000'000), 53'000'000);
    // Guides of millions of modes per frequency, and a sweep of millions of
    // steps below cutoff (a line each), decided at once (enumerated, the
    // first took a minute).
    const auto started = std::chrono::steady_clock::now();
    const struct {
        std::vector<std::pair<std::string, std::string>> named;
        std::int64_t rows;
    } large[] = {
        {{{"width", "1e7"}, {"height", "1.34"}, {"from", "2.6"}, {"to", "3.95"}, {"step", "0.05"}},
         100'000'001},
        {{{"width", "1e7"}, {"height", "1e7"}, {"from", "2.6"}, {"to", "3.95"}, {"step", "0.05"}},
         100'000'001},
        {{{"width", "0.1"}, {"height", "0.05"}, {"from", "1"}, {"to", "8"}, {"step", "0.000001"}}, 7'000'001},
    };
    for (const auto& c : large) {
        auto request = morvane::report_request("modes", c.named);
        request.tm_modes = true;
        EXPECT_EQ(morvane::report_rows(request, 100'000'000), c.rows) << c.named.front().second;
    }
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));
}

// A report's text reaches its output in pieces of some hundred kilobytes,
// however many lines one frequency has: some 200,000 mode lines at one step.
TEST(Library, AReportsTextComesInBoundedPieces) {
    const auto request = morvane::report_request(
        "modes", {{"width", "999"}, {"height", "0.9"}, {"from", "100"}, {"to", "100"}, {"step", "0.05"}});
    ASSERT_TRUE(morvane::check_report_inputs(request.inputs).empty());
    const std::int64_t rows = morvane::report_rows(request, 100'000'000);
    ASSERT_GT(rows, 200'000);
    std::size_t pieces = 0, largest = 0, lines = 0;
    morvane::write_report(request, {12, 17, 2026, 9, 30, 0}, [&](std::string_view piece) {
        ++pieces;
        largest = std::max(largest, piece.size());
        lines += std::size_t(std::count(piece.begin(), piece.end(), '\n'));
        EXPECT_EQ(piece.back(), '\n') << "a piece holds whole lines";
    });
    EXPECT_LE(largest, std::size_t{300'000});
    EXPECT_GT(pieces, 20u);
    EXPECT_GT(lines, std::size_t(rows));
}

// A value to three significant figures where its printed decimals keep
// fewer: the page's cells of the smallest values.
TEST(Library, AValueToFiguresKeepsItsDecimalsOrThreeFigures) {
    const struct {
        float value;
        std::int32_t decimals;
        const char* expected;
    } cases[] = {
        {0.009884583f, 4, "0.00988"},   // 0.0099 printed: two figures
        {-0.6768799f, 2, "-0.677"},     // -0.68 printed
        {0.00028474f, 4, "0.000285"},   // 0.0003 printed: one figure
        {553.9123f, 2, "553.91"},       // enough figures: its decimals
        {1234567.0f, 2, "1234567.00"},  // a value too wide for its field
    };
    for (const auto& c : cases) {
        char out[morvane::most_figures_characters];
        EXPECT_EQ(std::string(out, morvane::value_to_figures(out, c.value, c.decimals, 3)), c.expected)
            << c.value;
    }
}
