// SPDX-License-Identifier: MIT
// Whole write statements: the walk over items, pending blanks, line ends,
// repeated fields and groups, non-advancing prompts, the walk after the last
// value and the restart with surplus values.
#include <limits>
#include <string>
#include <vector>

#include "format/render_line.h"
#include "io/io.h"
#include "report/describe/layouts.h"
#include "support.h"

namespace {

// Checks the exact characters that a parsed layout and a list of values produce, line ends
// included. Most tests build a constexpr layout from a format string, pass it with its values
// through one helper that renders into a fresh string, and compare the result with a literal. The
// last test instead renders report rows with the writers made for single layouts and holds them
// against the general walk. The tests share no state, so they can run in any order.
std::string statement(const text::Layout& layout, std::vector<text::Value> values = {},
                      bool advancing = true) {
    std::string out;
    text::render_statement(out, layout, values, advancing);
    return out;
}

// The count must not be negative: the cast to an unsigned size would turn -1 into a huge length.
std::string blanks(int n) { return std::string(std::size_t(n), ' '); }

TEST(RenderStatement, RuleOfHyphensIsOneLineOf78Characters) {
    constexpr text::Layout rule = text::layout<"(6X,72(1H-))">;
    // The repeat count applies to the one-character literal, so 6 blanks and 72 hyphens make the
    // 78 columns.
    EXPECT_EQ(statement(rule), blanks(6) + std::string(72, '-') + "\r\n");
}

TEST(RenderStatement, InfinityRowPlacesRepeatedFieldsAndSkips) {
    constexpr text::Layout row = text::layout<"(8X,'Infinity',17X,3F8.2,8X,F10.2)">;
    const std::string line = statement(row, {206.56561f, 263.0075f, 334.87155f, 324.0524f});
    EXPECT_EQ(line, "        Infinity                   206.57  263.01  334.87            324.05\r\n");
    // The columns add up as 8 + 8 + 17 + 3 x 8 + 8 + 10 = 75; the other 2 are the carriage return
    // and line feed.
    EXPECT_EQ(line.size(), 75u + 2u);
}

TEST(RenderStatement, LeadingAndTrailingSlashesGiveEmptyLines) {
    constexpr text::Layout three = text::layout<"(///,14X,'notice')">;
    // Each slash ends a line that is still empty, and the end of the statement ends the fourth,
    // the one holding the text.
    EXPECT_EQ(statement(three), "\r\n\r\n\r\n" + blanks(14) + "notice\r\n");
    constexpr text::Layout trailing = text::layout<"(15X,'last',/)">;
    // The slash ends the text's line, then the end of the statement ends the empty line after it.
    EXPECT_EQ(statement(trailing), blanks(15) + "last\r\n\r\n");
}

TEST(RenderStatement, NonAdvancingPromptKeepsItsLineOpen) {
    constexpr text::Layout prompt = text::layout<"(6X,'Program FUNCTION selected = ')">;
    EXPECT_EQ(statement(prompt, {}, false), blanks(6) + "Program FUNCTION selected = ");
}

TEST(RenderStatement, PendingBlanksAreDroppedAtALineEndAndWrittenAtOnceWhenNonAdvancing) {
    constexpr text::Layout skip_then_end = text::layout<"(5X,/,3X,'a')">;
    EXPECT_EQ(statement(skip_then_end), "\r\n   a\r\n");
    constexpr text::Layout trailing_skip = text::layout<"('a',4X)">;
    EXPECT_EQ(statement(trailing_skip), "a\r\n");
    // The same four blanks vanish when the line is ended, but here they must appear, since later
    // output continues on this line.
    EXPECT_EQ(statement(trailing_skip, {}, false), "a    ");
}

TEST(RenderStatement, StandardSizeRowRepeatsGroupsWithTheirInchMarks) {
    constexpr text::Layout row = text::layout<"(17X,A7,2(2X,F5.2),3(2X,F5.3,'\"'))">;
    const auto name = text::FixedText<7>::of("WR-229");
    // One name and 2 + 3 reals use up both groups exactly. The inch mark is inside the second
    // group, so it follows each of its three values.
    EXPECT_EQ(statement(row, {name, 3.3f, 4.9f, 2.29f, 1.145f, 0.64f}),
              blanks(17) + "WR-229    3.30   4.90  2.290\"  1.145\"  0.640\"\r\n");
}

TEST(RenderStatement, WalkGoesOnAfterTheLastValueUntilTheNextValueField) {
    constexpr text::Layout layout = text::layout<"(1X,F5.2,' GHz',/,2X,'next',F5.2,'never')">;
    // The single value fills the first F5.2. The walk still writes the unit, the line end and
    // 'next', then stops at the second F5.2, so 'never' is not reached.
    EXPECT_EQ(statement(layout, {1.5f}), "  1.50 GHz\r\n  next\r\n");
    constexpr text::Layout closing = text::layout<"(6X,'Output data stored in User filename: ',A20)">;
    const auto fn = text::FixedText<20>::of("out.txt");
    // The name is padded to the 20 columns of A20. These blanks belong to a value, so unlike
    // skipped columns they stay before the line end.
    EXPECT_EQ(statement(closing, {fn}),
              blanks(6) + "Output data stored in User filename: out.txt             \r\n");
}

TEST(RenderStatement, SurplusValuesRestartAtTheLastOutermostGroup) {
    constexpr text::Layout grouped = text::layout<"('h',2(I2))">;
    // The third value starts a new line at the group 2(I2), not at the front, so 'h' is not
    // repeated.
    EXPECT_EQ(statement(grouped, {1, 2, 3}), "h 1 2\r\n 3\r\n");
    constexpr text::Layout plain = text::layout<"('v=',I2)">;
    // With no inner group the restart takes in the whole layout, literal included.
    EXPECT_EQ(statement(plain, {1, 2}), "v= 1\r\nv= 2\r\n");
}

TEST(RenderStatement, ReportHeaderDateLinePadsSingleDigitsWithBlanks) {
    constexpr text::Layout date =
        text::layout<"(8X,'Date:',I2,'/',I2,'/',I4,' at ',I2,':',I2,':',I2,' Hours')">;
    EXPECT_EQ(statement(date, {5, 3, 2024, 9, 7, 5}), blanks(8) + "Date: 5/ 3/2024 at  9: 7: 5 Hours\r\n");
}

TEST(RenderStatement, ParsedLayoutKeepsBlanksInsideQuotesOnly) {
    constexpr text::Layout layout = text::layout<"( 2X , 'a  b' , / )">;
    // The three items are the skip, the quoted text and the slash.
    EXPECT_EQ(layout.size(), 3u);
    EXPECT_EQ(statement(layout), "  a  b\r\n\r\n");
}

// The report rows written by code made for their layouts give, for values of
// every kind of field content (asterisks, negative zero, NaN, infinities,
// ties), the characters of the general walk over the same layout.
TEST(RenderStatement, ReportRowsMadeForTheirLayoutsMatchTheGeneralWalk) {
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    // 0.125 is an exact tie at two decimals, -0.00004 rounds to a zero that had a sign, and 9.9996
    // gains a digit at three decimals.
    const float reals[] = {0.0f, -0.0f, 0.125f, -0.125f, 2.675f, -0.00004f,  9.9996f, 1234.5677f,
                           1e9f, -1e9f, inf,    -inf,    nan,    244.66255f, 0.5f,    99999.995f};
    std::size_t compared = 0;
    for (std::size_t k = 0; k < std::size(reals); ++k) {
        // The index wraps round, so over the 16 passes each real reaches each real column of a
        // row; at k = 15, r(1) is the first value again.
        auto r = [&](std::size_t shift) { return reals[(k + shift) % std::size(reals)]; };
        // The cast comes before the subtraction so that m can be negative: it runs from -3 to 12,
        // and n from 0 to 555.
        const std::int32_t m = std::int32_t(k) - 3, n = std::int32_t(k * 37);
        auto same = [&](const text::Layout& layout, std::size_t length, const char* line,
                        std::initializer_list<text::Value> values) {
            std::string walked;
            text::render_statement(walked, layout,
                                   std::span<const text::Value>(values.begin(), values.size()), true);
            // The length bounds the comparison, because the buffer is reused and may hold the end
            // of a longer earlier row.
            EXPECT_EQ(std::string(line, length), walked) << layout.source();
            ++compared;
        };
        char line[128];
        same(report::impedance_row,
             text::render_line<report::impedance_row>(line, r(0), r(1), r(2), r(3), r(4), r(5), r(6), r(7)),
             line, {r(0), r(1), r(2), r(3), r(4), r(5), r(6), r(7)});
        same(report::cutoff_row, text::render_line<report::cutoff_row>(line, r(0), r(1), r(2)), line,
             {r(0), r(1), r(2)});
        same(report::sensitivity_row,
             text::render_line<report::sensitivity_row>(line, r(0), r(1), r(2), r(3), r(4), r(5), r(6)), line,
             {r(0), r(1), r(2), r(3), r(4), r(5), r(6)});
        same(report::synthesis_row,
             text::render_line<report::synthesis_row>(line, r(0), r(1), r(2), r(3), r(4), r(5), r(6), r(7),
                                                      r(8)),
             line, {r(0), r(1), r(2), r(3), r(4), r(5), r(6), r(7), r(8)});
        same(report::first_mode, text::render_line<report::first_mode>(line, r(0), r(1), m, n, r(2), r(3)),
             line, {r(0), r(1), m, n, r(2), r(3)});
        same(report::further_mode, text::render_line<report::further_mode>(line, m, n, r(0), r(1)), line,
             {m, n, r(0), r(1)});
        same(report::all_modes_cut_off, text::render_line<report::all_modes_cut_off>(line, r(0), r(1)), line,
             {r(0), r(1)});
    }
    // Seven rows by 16 passes give 112 comparisons; a row added to the loop must raise the 7.
    EXPECT_EQ(compared, 7 * std::size(reals));
}

}  // namespace
