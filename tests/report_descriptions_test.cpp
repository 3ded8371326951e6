// SPDX-License-Identifier: MIT
// The descriptions of the six reports: each input's delivered value is what
// the delivered defaults file holds, read as the dialog reads it; the kinds'
// inputs are inputs that exist; and what the descriptions promise of their
// texts holds.
#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "format/formatting.h"
#include "morvane/reports.h"
#include "report/read/reader.h"

namespace {

// Record r (from 1) of the delivered defaults file, read as the dialog reads
// its numbers: the first 13 columns.
float record(int r) {
    std::ifstream file(MORVANE_SOURCE_DIR "/MorvaneDEMO.DEF");
    std::string line;
    for (int k = 0; k < r; ++k) std::getline(file, line);
    float value = 0;
    EXPECT_TRUE(text::interpret_number(text::take_field(line, 13, true), value)) << line;
    return value;
}

float number(std::string_view text) {
    float value = 0;
    EXPECT_TRUE(text::interpret_number(text, value)) << text;
    return value;
}

std::string_view delivered(const char* name) {
    const morvane::InputDescription* input = morvane::report_input(name);
    EXPECT_NE(input, nullptr) << name;
    return input ? input->delivered : std::string_view();
}

TEST(ReportDescriptions, DeliveredValuesAreTheDefaultsFiles) {
    // Records: 2 A, 3 B, 4 F, 5 Fmax, 6 Fmin, 7 Fstep, 8 IZ, 9 RES, 10 S,
    // 11 SR, 12 Zmax, 13 Zmin, 14 Zo, 15 Zstep.
    const struct {
        const char* input;
        int record;
    } numbers[] = {{"width", 2}, {"height", 3}, {"given", 2},    {"at", 4},    {"to", 5},
                   {"from", 6},  {"step", 7},   {"central", 10}, {"level", 14}};
    for (const auto& n : numbers) {
        SCOPED_TRACE(n.input);
        EXPECT_EQ(number(delivered(n.input)), record(n.record));
    }
    EXPECT_EQ(morvane::resistivity_of(delivered("conductor")), record(9));
    EXPECT_EQ(morvane::roughness_of(delivered("roughness")), record(11));
    EXPECT_EQ(delivered("levels"), "300:500:20");
    EXPECT_EQ(record(13), 300.0f);
    EXPECT_EQ(record(12), 500.0f);
    EXPECT_EQ(record(15), 20.0f);
    const auto& first = morvane::impedance_names()[std::size_t(record(8)) - 1];
    EXPECT_EQ(delivered("impedance"), first.choice);
}

TEST(ReportDescriptions, EveryKindsInputsAndColumnsAreWhatTheDoorsTake) {
    for (const morvane::ReportDescription& kind : morvane::report_descriptions()) {
        SCOPED_TRACE(kind.name);
        for (const std::string_view name : kind.inputs)
            EXPECT_NE(morvane::report_input(name), nullptr) << name;
        const auto names = morvane::report_input_names(kind.name);
        std::vector<std::string_view> expected(kind.inputs.begin(), kind.inputs.end());
        for (const morvane::ReportDescription* shaped : {kind.circular, kind.ridged})  // their inputs besides
            if (shaped != nullptr)
                for (const std::string_view name : shaped->inputs)
                    if (std::find(expected.begin(), expected.end(), name) == expected.end())
                        expected.push_back(name);
        EXPECT_EQ(expected, names);
        EXPECT_LE(kind.text_columns, kind.columns.size());
        for (const morvane::PanelDescription& panel : kind.panels)
            for (const morvane::SeriesDescription& series : panel.series) {
                bool found = false;
                for (const morvane::ColumnDescription& c : kind.columns)
                    found = found || c.key == series.column;
                EXPECT_TRUE(found) << series.column;
            }
        EXPECT_EQ(&morvane::report_description(kind.kind), &kind);
        EXPECT_EQ(morvane::report_description(kind.name), &kind);
    }
    EXPECT_EQ(morvane::report_description("impedence"), nullptr);
}

// A column's value from its row: floats, whole numbers and flags where the
// row holds them, and a value computed from the row; none from another kind's row.
TEST(ReportDescriptions, ColumnValuesComeFromTheirRows) {
    const morvane::ModeRow tm{12.5f, 0.9442f, true, {2, 1, 11.8f, 2.75f, true}};
    const std::vector<float> expected = {12.5f, 0.9442f, 2.0f, 1.0f, 11.8f, 2.75f, 1.0f};
    const auto& columns = morvane::report_description(morvane::ReportKind::modes).columns;
    ASSERT_EQ(columns.size(), expected.size());
    for (std::size_t k = 0; k < columns.size(); ++k)
        EXPECT_EQ(morvane::row_value(columns[k], tm), expected[k]) << columns[k].key;

    morvane::ColumnDescription doubled;
    doubled.field =
        morvane::RowReader<morvane::ModeRow>([](const morvane::ModeRow& row) { return 2 * row.frequency; });
    EXPECT_EQ(morvane::row_value(doubled, tm), 25.0f);

    // A column read from a row of another kind's sweep has no value there.
    EXPECT_TRUE(std::isnan(morvane::row_value(columns[0], morvane::ImpedanceRow{12.5f})));
}

// A figure is drawn against its kind's x column; a synthesis versus levels
// against the column of the impedance its levels are of.
TEST(ReportDescriptions, FiguresAreDrawnAgainstTheirXColumn) {
    const struct {
        const char* kind;
        std::vector<std::pair<std::string, std::string>> named;
        std::string_view column;
    } cases[] = {
        {"impedance",
         {{"size", "WR-90"}, {"from", "8.2"}, {"to", "12.4"}, {"step", "1"}, {"central", "0.5"}},
         "f_GHz"},
        {"synthesis", {{"given", "0.9"}, {"at", "10"}, {"levels", "300:500:50"}}, "zpi_ohm"},
        {"synthesis",
         {{"given", "0.9"}, {"at", "10"}, {"levels", "300:500:50"}, {"impedance", "vi"}},
         "zvi_ohm"},
        {"synthesis",
         {{"given", "0.9"}, {"at", "10"}, {"levels", "300:500:50"}, {"impedance", "pv"}},
         "zpv_ohm"},
        {"pick", {{"from", "8.2"}, {"to", "12.4"}}, "size"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(morvane::figure_x_column(morvane::report_request(c.kind, c.named)), c.column) << c.kind;
}

// Every heading value a heading line shows is one of a kind's description,
// by its key: a value stored under another key would be lost to every door.
TEST(ReportDescriptions, HeadingLinesShowDescribedValues) {
    for (const std::string_view key : report::heading_line_keys()) {
        bool described = false;
        for (const morvane::ReportDescription& kind : morvane::report_descriptions())
            for (const morvane::ReportDescription* shaped : {&kind, kind.circular, kind.ridged})
                for (const morvane::HeadingValueDescription& v :
                     shaped ? shaped->heading : std::span<const morvane::HeadingValueDescription>())
                    described = described || v.key == key;
        EXPECT_TRUE(described) << key;
    }
}

TEST(ReportDescriptions, TextsAreFilledFromTheHeading) {
    morvane::ReportHeading heading;
    heading.set("fc10", "6.557");
    heading.set("design", "10.0000");
    const auto& impedance = morvane::report_description(morvane::ReportKind::impedance);
    const auto& synthesis = morvane::report_description(morvane::ReportKind::synthesis);
    const struct {
        const morvane::ReportDescription& kind;
        std::string_view text, x, expected;
    } cases[] = {
        {impedance, impedance.cutoff_note, "", "Guide in cutoff (FC10 = 6.557 GHz)"},
        {synthesis, synthesis.x_title, "Z(P,V)", "Required impedance Z(P,V) (ohms) at 10.0000 GHz"},
        {impedance, "{nothing} left {fc10", "", " left {fc10"},
    };
    for (const auto& c : cases) EXPECT_EQ(morvane::filled_in(c.text, c.kind, heading, c.x), c.expected);
}

}  // namespace
