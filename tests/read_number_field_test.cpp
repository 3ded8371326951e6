// SPDX-License-Identifier: MIT
// The characters of a "(F13.0)" field and the 32-bit real they give.
#include <cmath>
#include <limits>
#include <string>

#include "io/io.h"
#include "support.h"

namespace {

// The field that a line gives, then its value; false for a bad value.
bool read_line(std::string_view line, float& value) {
    return text::interpret_number(text::take_field(line, 13, true), value);
}

constexpr float inf = std::numeric_limits<float>::infinity();

struct Accepted {
    const char* line;
    float expected;
};

TEST(ReadNumberField, AcceptedFieldsGiveTheNearestFloat) {
    const Accepted cases[] = {
        {"2.84", 2.84f},
        {"", 0.0f},
        {"             ", 0.0f},
        {"-", 0.0f},
        {"1 2 . 5", 12.5f},
        {"+ 7", 7.0f},
        {"1,000", 1.0f},
        {"12345678901234", 1234567954432.0f},
        {"1.5E3", 1500.0f},
        {"1.5e3", 1500.0f},
        {"1.5D3", 1500.0f},
        {"1.5d3", 1500.0f},
        {"1.5+3", 1500.0f},
        {"15-1", 1.5f},
        {"1.5 E 3", 1500.0f},
        {"1.5E+3", 1500.0f},
        {"1.5E-3", 0.0015f},
        {"E5", 0.0f},
        {"1E39", inf},
        {"-1E39", -inf},
        {"1E-50", 0.0f},
        {"1E99999", inf},
        {"1E-99999", 0.0f},
        {"1E999999999", inf},
        {"0E99999", 0.0f},
        {"         2.845", 2.84f},  // cut at column 13
        {"3", 3.0f},
        {"-2", -2.0f},
        {".5", 0.5f},
        {"5.", 5.0f},
        {"0.4", 0.4f},
        {"3.4028235E38", std::numeric_limits<float>::max()},
        {"3.5E38", inf},
        {"1E-45", std::numeric_limits<float>::denorm_min()},
        {"4.0           note", 4.0f},
        {"inf", inf},
        {"+Infinity", inf},
        {"INF", inf},
        {"-inf", -inf},
        {"INF 5", inf},
        {"-0", -0.0f},  // the nearest real keeps the sign
        {"- 0.000", -0.0f},
        {"-1E-50", -0.0f},
        {"-E5", 0.0f},  // no mantissa digit at all: plain zero
        // An exponent sign followed by typed blanks only: exponent 0.
        {"461+ ", 461.0f},
        {"461 + ,.", 461.0f},
        {"1.5e+ ", 1.5f},
        {"1.5- ", 1.5f},
        {"  43.3691 e- 41", 43.3691f},  // the field is "  43.3691 e- "
        {"1.5+ 2", 150.0f},
    };
    for (const Accepted& c : cases) {
        float value = -999.0f;
        ASSERT_TRUE(read_line(c.line, value)) << '"' << c.line << '"';
        EXPECT_EQ(value, c.expected) << '"' << c.line << '"';
        EXPECT_EQ(std::signbit(value), std::signbit(c.expected)) << '"' << c.line << '"';
    }
}

TEST(ReadNumberField, NotANumberSpellingsGiveNaN) {
    for (const char* line : {"NaN", "nan", "NAN(123)", "NaN()", "-nan"}) {
        float value = 0;
        ASSERT_TRUE(read_line(line, value)) << line;
        EXPECT_TRUE(std::isnan(value)) << line;
    }
}

TEST(ReadNumberField, BadValuesLeaveTheTargetUntouched) {
    const char* cases[] = {"1E",    "1E+",      "abc",   "1.2.3",  "0x10",   "12a",      "1\t2",  "\t",
                           "in",    "infinite", "INF()", "NAN(1",  "NAN)1(", "NAN(1 2)", "NAN)(", "1E5.",
                           "1E+-5", "1.5++3",   "NAN-1", "1E 5 a", "$5",     "NAN((1))"};
    for (const char* line : cases) {
        float value = 42.0f;
        EXPECT_FALSE(read_line(line, value)) << '"' << line << '"';
        EXPECT_EQ(value, 42.0f) << '"' << line << '"';
    }
}

TEST(ReadNumberField, AnExponentSignOrMarkNeedsSomethingTypedAfterIt) {
    // "461 +," ends at the comma right after the sign; "1.5E " has no sign,
    // and its blanks are skipped before one is looked for.
    for (const char* line : {"461+", "461 +,", "1.5E ", "1.5E", "2+,"}) {
        float value = 42.0f;
        EXPECT_FALSE(read_line(line, value)) << '"' << line << '"';
        EXPECT_EQ(value, 42.0f) << '"' << line << '"';
    }
}

TEST(ReadNumberField, TheFieldEndsAtThirteenCharactersOrAComma) {
    EXPECT_EQ(text::take_field("12345678901234567", 13, true), "1234567890123");
    EXPECT_EQ(text::take_field("1,abc", 13, true), "1");
    EXPECT_EQ(text::take_field("a,b", 20, false), "a,b");
    EXPECT_EQ(text::take_field("short", 20, false), "short");
}

// The text layer's reading takes fields of any length, not only the
// dialog's thirteen characters: 200 digits read as their nearest float
// (expected values: the decimal's nearest IEEE single, by hand).
TEST(ReadNumberField, FieldsOfTwoHundredDigitsGiveTheNearestFloat) {
    const std::string pi_digits =
        "3."
        "1415926535897932384626433832795028841971693993751058209749445923078164062862089986280348253421170679"
        "821480865132823066470938446095505822317253594081284811174502841027019385211055596446229489549303819";
    struct Case {
        std::string field;
        float expected;
    };
    const Case cases[] = {
        {pi_digits, 3.14159274f},                           // 0x40490fdb
        {"1" + std::string(199, '0'), HUGE_VALF},           // 1e199: beyond the floats
        {"0." + std::string(198, '0') + "1", 0.0f},         // 1e-199: below them
        {"-" + std::string(190, '0') + "12.5E-1", -1.25f},  // leading zeros, an exponent
        {std::string(100, ' ') + "2" + std::string(99, '0') + "E-99", 2.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field.size());
        float value = -7.0f;
        ASSERT_TRUE(text::interpret_number(c.field, value));
        EXPECT_EQ(value, c.expected);
    }
}

}  // namespace
