// SPDX-License-Identifier: MIT
// Written lines read back through their layouts: the value fields' text comes
// back exactly where the line is what the layout writes, and nothing else is
// taken for it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "io/io.h"
#include "report/describe/layouts.h"
#include "support.h"

namespace {

using support::blanks;

// The views point into the strings of the argument, so the caller must keep that vector alive for
// as long as the result is used. Both callers pass a named vector or one in the static table.
std::vector<std::string_view> views(const std::vector<std::string>& lines) {
    return {lines.begin(), lines.end()};
}

// Copies the first count entries of text and leaves out whatever lies behind them, so a comparison
// fails on a missing or extra field as well as on a wrong one.
std::vector<std::string> fields_of(const text::StatementFields& fields) {
    return {fields.text.begin(), fields.text.begin() + std::ptrdiff_t(fields.count)};
}

// One set of input lines with the expected outcome. The taken member is the number of lines the
// statement uses up, which may be less than the number given. Where it is 0, fields stays empty
// and is not compared.
struct Case {
    const char* name;
    const text::Layout* layout;
    std::vector<std::string> lines;
    std::size_t taken;  // 0: the lines are not this statement
    std::vector<std::string> fields;
};

// The row is 75 columns long: 8 skipped blanks, then fields of 8, 8, 9, 8, 8, 8, 8 and 10 columns.
// The cases below cut it to 74 or lengthen it to 76, so any edit here must keep the length.
const std::string data_row = "         10.0000  1.1803   1.5633  273.59  348.35  443.53  0.0332    244.66";
// The literal word ends at column 16, which is why a case below joins a lower-case spelling to
// substr(16). The numbers stand in the same columns as in the data row, with blanks where that row
// has its other values.
const std::string infinity_row =
    "        Infinity                   206.57  263.01  334.87            324.05";

// Expected field texts keep their leading blanks, since a field is its full column width and not
// the trimmed number: the first field of the data row is " 10.0000", 8 columns. In the four-line
// heading the option digit is a field too, and the fifth line given must be left untaken.
const Case cases[] = {
    {"data row",
     &report::impedance_row,
     {data_row},
     1,
     {" 10.0000", "  1.1803", "   1.5633", "  273.59", "  348.35", "  443.53", "  0.0332", "    244.66"}},
    {"Infinity row",
     &report::infinity_row,
     {infinity_row},
     1,
     {"  206.57", "  263.01", "  334.87", "    324.05"}},
    {"a line one short", &report::impedance_row, {data_row.substr(0, 74)}, 0, {}},
    {"a line one long", &report::impedance_row, {data_row + " "}, 0, {}},
    {"a blank skip that is not blank", &report::impedance_row, {"x" + data_row.substr(1)}, 0, {}},
    {"literal text that differs",
     &report::infinity_row,
     {"        infinity" + infinity_row.substr(16)},
     0,
     {}},
    {"the cutoff row",
     &report::cutoff_row,
     {blanks(10) + "6.5000  1.8158 -----Guide in Cutoff (FC10 =   6.5571 GHz)-----"},
     1,
     {"  6.5000", "  1.8158", "  6.5571"}},
    {"a leading line end reads an empty line",
     &report::percent_power,
     {"", blanks(11) + "In Central Region of S =  0.500\", Percent Power =  86.90%"},
     2,
     {"  0.500", "  86.90"}},
    {"a leading line end needs that line empty",
     &report::percent_power,
     {" ", blanks(11) + "In Central Region of S =  0.500\", Percent Power =  86.90%"},
     0,
     {}},
    {"a heading over four lines",
     &report::impedance_heading,
     {blanks(15) + "A =  0.9000\"      Impedance Analysis        RES =  1.7000",
      blanks(15) + "B =  0.4000\"     ====================        SR =  1.000 u\"",
      blanks(12) + "LC10 =  1.8000\"          (OPTION 1)           FC10 =  6.557 GHz",
      blanks(58) + "FC20 = 13.114 GHz", "the line after"},
     4,
     {"  0.9000", "  1.7000", "  0.4000", "  1.000", "  1.8000", "1", "  6.557", " 13.114"}},
    {"a heading whose last line is missing",
     &report::impedance_heading,
     {blanks(15) + "A =  0.9000\"      Impedance Analysis        RES =  1.7000",
      blanks(15) + "B =  0.4000\"     ====================        SR =  1.000 u\"",
      blanks(12) + "LC10 =  1.8000\"          (OPTION 1)           FC10 =  6.557 GHz"},
     0,
     {}},
    {"a rule of repeated hyphens", &report::closing_rule, {blanks(6) + std::string(72, '-')}, 1, {}},
    {"a rule one hyphen short", &report::closing_rule, {blanks(6) + std::string(71, '-')}, 0, {}},
};

TEST(MatchStatement, ReadsBackExactlyWhatTheLayoutWrites) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto lines = views(c.lines);
        text::StatementFields fields;
        const std::size_t taken = text::match_statement(*c.layout, lines, fields);
        EXPECT_EQ(taken, c.taken);
        // After a failed match the content of fields is not looked at, so these cases make no
        // promise about what match_statement leaves there.
        if (c.taken > 0) {
            EXPECT_EQ(fields_of(fields), c.fields);
        }
    }
}

// Whatever values a report statement is written with, its lines read back
// through the same layout give each field as rendered on its own.
TEST(MatchStatement, EveryReportRowReadsBackItsRenderedFields) {
    // The values must stand in the order of the layout's value fields and have the matching kind,
    // which is why integers are spelled std::int32_t.
    struct Row {
        const char* name;
        const text::Layout* layout;
        std::vector<text::Value> values;
    };
    const float inf = std::numeric_limits<float>::infinity();
    // Awkward values are mixed in on purpose for the comparison: negative zero, infinity, and 1e9,
    // whose ten digits cannot fit an 8-column field. Whatever text the renderer makes of them must
    // come back unchanged.
    const std::vector<Row> rows = {
        {"impedance row", &report::impedance_row, {10.0f, 1.18f, 1.56f, 273.59f, -0.0f, 1e9f, inf, 244.66f}},
        {"sensitivity row", &report::sensitivity_row, {8.2f, 1.4f, 2.1f, -2.301f, 1.0f, -1.3f, -0.0003f}},
        {"first mode",
         &report::first_mode,
         {13.0f, 0.9079f, std::int32_t(1), std::int32_t(0), 6.5571f, 1.0515f}},
        {"further mode", &report::further_mode, {std::int32_t(0), std::int32_t(2), 11.8f, 2.166f}},
        {"synthesis row",
         &report::synthesis_row,
         {6.5571f, 1.18f, 1.56f, 0.4386f, 300.0f, 381.97f, 486.34f, 0.0311f, 355.33f}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::string written;
        text::render_statement(written, *row.layout, row.values, true);
        // The statement must end in a line end, because the next step cuts off exactly two
        // characters. The rest is handed over as a single line, so this loop suits layouts that
        // write one line.
        ASSERT_EQ(written.substr(written.size() - 2), "\r\n");
        const std::vector<std::string> lines = {written.substr(0, written.size() - 2)};
        text::StatementFields fields;
        ASSERT_EQ(text::match_statement(*row.layout, views(lines), fields), 1u);
        // Equal counts are asserted before the loop because k indexes both the fields read back
        // and the values written.
        ASSERT_EQ(fields.count, row.values.size());
        // Here k counts value fields while i counts layout items. They drift apart at each literal
        // or skip, which takes an item but has no value.
        std::size_t k = 0;
        for (std::size_t i = 0; i < row.layout->size(); ++i) {
            const text::LayoutItem& item = (*row.layout)[i];
            if (!item.is_value_field()) continue;
            // A repeated field appears once per repetition in the parsed items.
            std::string alone(item.width, '?');
            // The item kind decides which member of the value is read and which renderer is used.
            // The buffer starts as question marks, so a column the renderer left untouched would
            // show up in the comparison.
            if (item.kind == text::ItemKind::real_field)
                text::render_real(alone.data(), row.values[k].real, item.width, item.decimals);
            else
                text::render_int(alone.data(), row.values[k].integer, item.width);
            EXPECT_EQ(fields.text[k], alone) << "field " << k + 1;
            ++k;
        }
    }
}

}  // namespace
