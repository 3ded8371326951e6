// SPDX-License-Identifier: MIT
// Iw and Aw fields.
#include <string>

#include "io/io.h"
#include "support.h"

namespace {

std::string int_field(std::int32_t value, int w) {
    // The '?' fill makes any position the renderer leaves unwritten show up in the comparison.
    std::string field(std::size_t(w), '?');
    text::render_int(field.data(), value, w);
    return field;
}

std::string text_field(std::string_view value, int w) {
    std::string field(std::size_t(w), '?');
    text::render_text(field.data(), value, w);
    return field;
}

// The sign takes a column too: -5 just fills I2, while 123 in I2 turns the whole field to stars
// instead of losing a digit.
TEST(RenderIntField, RightJustifiesWithBlanksAndStarsOnOverflow) {
    struct {
        std::int32_t value;
        int w;
        const char* expected;
    } const cases[] = {
        {5, 2, " 5"},           {-5, 2, "-5"},           {123, 2, "**"}, {10, 1, "*"},
        {0, 2, " 0"},           {2024, 4, "2024"},       {1, 1, "1"},    {-2147483647, 4, "****"},
        {-2147483647, 2, "**"}, {2147483647, 4, "****"},
    };
    for (const auto& c : cases) EXPECT_EQ(int_field(c.value, c.w), c.expected) << c.value << " I" << c.w;
}

// A long text keeps its first w characters. Trailing blanks count as text, so "WR-90  " fills A7
// unchanged, while "ab" in A5 gets three blanks in front.
TEST(RenderTextField, CutsLongTextsAndPadsShortOnesOnTheLeft) {
    EXPECT_EQ(text_field("B ", 1), "B");
    EXPECT_EQ(text_field("01234567890123456789", 11), "01234567890");
    EXPECT_EQ(text_field("out.txt             ", 20), "out.txt             ");
    EXPECT_EQ(text_field("WR-90  ", 7), "WR-90  ");
    EXPECT_EQ(text_field("ab", 5), "   ab");
}

}  // namespace
