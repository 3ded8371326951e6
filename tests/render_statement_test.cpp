// Whole write statements: the walk over items, pending blanks, line ends,
// repeated fields and groups, non-advancing prompts, the walk after the last
// value and the restart with surplus values.
#include <string>
#include <vector>

#include "support.h"
#include "text/text.h"

namespace {

std::string statement(const text::Layout& layout, std::vector<text::Value> values = {},
                      bool advancing = true) {
    std::string out;
    text::render_statement(out, layout, values, advancing);
    return out;
}

std::string blanks(int n) { return std::string(std::size_t(n), ' '); }

TEST(RenderStatement, RuleOfHyphensIsOneLineOf78Characters) {
    constexpr text::Layout rule{"(6X,72(1H-))"};
    EXPECT_EQ(statement(rule), blanks(6) + std::string(72, '-') + "\r\n");
}

TEST(RenderStatement, InfinityRowPlacesRepeatedFieldsAndSkips) {
    constexpr text::Layout row{"(8X,'Infinity',17X,3F8.2,8X,F10.2)"};
    const std::string line = statement(row, {206.56561f, 263.0075f, 334.87155f, 324.0524f});
    EXPECT_EQ(line, "        Infinity                   206.57  263.01  334.87            324.05\r\n");
    EXPECT_EQ(line.size(), 75u + 2u);
}

TEST(RenderStatement, LeadingAndTrailingSlashesGiveEmptyLines) {
    constexpr text::Layout three{"(///,14X,'notice')"};
    EXPECT_EQ(statement(three), "\r\n\r\n\r\n" + blanks(14) + "notice\r\n");
    constexpr text::Layout trailing{"(15X,'last',/)"};
    EXPECT_EQ(statement(trailing), blanks(15) + "last\r\n\r\n");
}

TEST(RenderStatement, NonAdvancingPromptKeepsItsLineOpen) {
    constexpr text::Layout prompt{"(6X,'Program FUNCTION selected = ')"};
    EXPECT_EQ(statement(prompt, {}, false), blanks(6) + "Program FUNCTION selected = ");
}

TEST(RenderStatement, PendingBlanksAreDroppedAtALineEndAndWrittenAtOnceWhenNonAdvancing) {
    constexpr text::Layout skip_then_end{"(5X,/,3X,'a')"};
    EXPECT_EQ(statement(skip_then_end), "\r\n   a\r\n");
    constexpr text::Layout trailing_skip{"('a',4X)"};
    EXPECT_EQ(statement(trailing_skip), "a\r\n");
    EXPECT_EQ(statement(trailing_skip, {}, false), "a    ");
}

TEST(RenderStatement, StandardSizeRowRepeatsGroupsWithTheirInchMarks) {
    constexpr text::Layout row{"(17X,A7,2(2X,F5.2),3(2X,F5.3,'\"'))"};
    const auto name = text::FixedText<7>::of("WR-229");
    EXPECT_EQ(statement(row, {name, 3.3f, 4.9f, 2.29f, 1.145f, 0.64f}),
              blanks(17) + "WR-229    3.30   4.90  2.290\"  1.145\"  0.640\"\r\n");
}

TEST(RenderStatement, WalkGoesOnAfterTheLastValueUntilTheNextValueField) {
    constexpr text::Layout layout{"(1X,F5.2,' GHz',/,2X,'next',F5.2,'never')"};
    EXPECT_EQ(statement(layout, {1.5f}), "  1.50 GHz\r\n  next\r\n");
    constexpr text::Layout closing{"(6X,'Output data stored in User filename: ',A20)"};
    const auto fn = text::FixedText<20>::of("out.txt");
    EXPECT_EQ(statement(closing, {fn}),
              blanks(6) + "Output data stored in User filename: out.txt             \r\n");
}

TEST(RenderStatement, SurplusValuesRestartAtTheLastOutermostGroup) {
    constexpr text::Layout grouped{"('h',2(I2))"};
    EXPECT_EQ(statement(grouped, {1, 2, 3}), "h 1 2\r\n 3\r\n");
    constexpr text::Layout plain{"('v=',I2)"};
    EXPECT_EQ(statement(plain, {1, 2}), "v= 1\r\nv= 2\r\n");
}

TEST(RenderStatement, ReportHeaderDateLinePadsSingleDigitsWithBlanks) {
    constexpr text::Layout date{"(8X,'Date:',I2,'/',I2,'/',I4,' at ',I2,':',I2,':',I2,' Hours')"};
    EXPECT_EQ(statement(date, {5, 3, 2024, 9, 7, 5}), blanks(8) + "Date: 5/ 3/2024 at  9: 7: 5 Hours\r\n");
}

TEST(RenderStatement, ParsedLayoutKeepsBlanksInsideQuotesOnly) {
    constexpr text::Layout layout{"( 2X , 'a  b' , / )"};
    EXPECT_EQ(layout.size(), 3u);
    EXPECT_EQ(statement(layout), "  a  b\r\n\r\n");
}

}  // namespace
