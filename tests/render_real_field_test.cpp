// SPDX-License-Identifier: MIT
// Fw.d fields: rounding half away from zero on the exact stored value, the
// sign of values that round to zero, the optional leading 0, overflow,
// NaN and the infinities. A value's shortest round-trip digits (the CSV's).
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include "format/formatting.h"
#include "format/render_fixed.h"
#include "io/io.h"
#include "support.h"

namespace {

struct RealCase {
    float value;
    int w, d;
    const char* expected;
};

std::string rendered(float value, int w, int d) {
    std::string field(std::size_t(w), '?');
    text::render_real(field.data(), value, w, d);
    return field;
}

constexpr float inf = std::numeric_limits<float>::infinity();

const RealCase cases[] = {
    {0.5f, 8, 4, "  0.5000"},
    {0.5f, 5, 3, "0.500"},
    {-0.5f, 5, 3, "-.500"},
    {-0.5f, 5, 2, "-0.50"},
    {123.4f, 5, 2, "*****"},
    {9.9996f, 5, 3, "*****"},  // rounds to 10.000, six characters
    {0.0f, 8, 4, "  0.0000"},
    {-0.0f, 8, 4, " -0.0000"},
    {-0.00004f, 8, 4, " -0.0000"},
    {-0.0004f, 5, 3, "-.000"},
    {0.125f, 5, 2, " 0.13"},  // exactly held: a true tie goes away from zero
    {-0.125f, 5, 2, "-0.13"},
    {2.675f, 8, 2, "    2.67"},       // stored slightly below 2.675
    {1.0005f, 6, 3, " 1.000"},        // stored as 1.000499963...
    {1234.5678f, 9, 4, "1234.5677"},  // stored as 1234.5677490234375
    {inf, 8, 4, "Infinity"},
    {-inf, 8, 4, "    -Inf"},
    {-inf, 9, 4, "-Infinity"},
    {inf, 5, 2, "  Inf"},
    {std::numeric_limits<float>::quiet_NaN(), 7, 3, "    NaN"},
    {-0.0003f, 9, 3, "   -0.000"},
    {0.0003f, 9, 3, "    0.000"},
    {10.0f, 8, 4, " 10.0000"},
    {244.66255f, 10, 2, "    244.66"},
    {0.99999f, 5, 3, "1.000"},
    {3.0e9f, 16, 2, "   3000000000.00"},                          // more digits than 32 bits hold
    {-4.25f, 40, 1, "                                    -4.3"},  // wider than any number needs
};

TEST(RenderRealField, MatchesTheTableOfCases) {
    for (const RealCase& c : cases) {
        EXPECT_EQ(rendered(c.value, c.w, c.d), c.expected)
            << "value " << c.value << " F" << c.w << '.' << c.d;
    }
}

TEST(RenderRealField, DropsTheLeadingZeroOnlyWhenTheFieldHasNoRoomForIt) {
    EXPECT_EQ(rendered(0.25f, 4, 3), ".250");
    EXPECT_EQ(rendered(0.25f, 5, 3), "0.250");
    EXPECT_EQ(rendered(-0.25f, 5, 3), "-.250");
    EXPECT_EQ(rendered(-0.25f, 6, 3), "-0.250");
}

TEST(RenderRealField, HugeAndTinyValuesNeverBreakTheFieldWidth) {
    EXPECT_EQ(rendered(std::numeric_limits<float>::max(), 10, 2), "**********");
    EXPECT_EQ(rendered(-std::numeric_limits<float>::max(), 10, 2), "**********");
    EXPECT_EQ(rendered(std::numeric_limits<float>::denorm_min(), 8, 4), "  0.0000");
    EXPECT_EQ(rendered(-std::numeric_limits<float>::denorm_min(), 8, 4), " -0.0000");
    EXPECT_EQ(rendered(9999999.0f, 10, 2), "9999999.00");
    EXPECT_EQ(rendered(99999999.0f, 10, 2), "**********");
}

// Each Fw.d of the layouts has code of its own; over bit patterns spread
// through the whole float range (every sign, magnitude, NaN and infinity) it
// writes what the digit-by-digit reference writes.
TEST(RenderRealField, EachFieldsOwnCodeWritesWhatTheReferenceWrites) {
    std::size_t differences = 0;
    for (std::uint64_t pattern = 0; pattern < (std::uint64_t(1) << 32); pattern += 9973) {
        const auto bits = std::uint32_t(pattern);
        float value;
        std::memcpy(&value, &bits, sizeof value);
        for (const text::RealFormat& f : text::fixed_real_formats) {
            char fast[16], reference[16];
            text::render_real(fast, value, f.w, f.d);
            text::render_real_by_digits(reference, value, f.w, f.d);
            if (std::memcmp(fast, reference, std::size_t(f.w)) != 0 && differences++ < 5)
                ADD_FAILURE() << "F" << f.w << "." << f.d << " of " << value << ": '"
                              << std::string(fast, f.w) << "' against '" << std::string(reference, f.w)
                              << "'";
        }
    }
    EXPECT_EQ(differences, 0u);
}

// The fewest digits that read back as the float, in to_chars' plain form:
// fixed or scientific, whichever is shorter; a whole number exactly.
TEST(ShortestDigits, MatchTheTableOfCases) {
    const struct {
        float value;
        const char* expected;
    } cases[] = {
        {0.1f, "0.1"},
        {2.6f, "2.6"},
        {2.6f + 0.1f, "2.6999998"},  // the sweep's second frequency, as computed
        {115.30482f, "115.30482"},
        {-0.0f, "-0"},
        {0.0f, "0"},
        {1e-7f, "1e-07"},
        {0.00012f, "0.00012"},
        {1e10f, "1e+10"},
        {123456789.0f, "123456792"},  // the float's own whole value: as short as 1.2345679e+08 is not
        {16777216.0f, "16777216"},
        {std::numeric_limits<float>::max(), "3.4028235e+38"},
        {std::numeric_limits<float>::denorm_min(), "1e-45"},
        {std::numeric_limits<float>::infinity(), "inf"},
        {-std::numeric_limits<float>::infinity(), "-inf"},
        {std::numeric_limits<float>::quiet_NaN(), "nan"},
    };
    for (const auto& c : cases) {
        char text[text::shortest_real_room];
        EXPECT_EQ(std::string(text, text::render_shortest(text, c.value)), c.expected);
        EXPECT_EQ(std::string(text, text::render_shortest_by_printf(text, c.value)), c.expected);
    }
}

// A sweep's values as the decimals of its points, each computed as the
// sweeps compute it (the float nearest start + i step of the floats given);
// a value off the sweep's points, or a sweep finer than nine decimals, in
// its shortest form.
TEST(SweepDecimals, ASweepsValuesPrintAsItsDecimalPoints) {
    const auto swept = [](float start, float step, int i) {
        return float(double(start) + double(i) * double(step));
    };
    const struct {
        float start, step, value;
        const char* expected;
    } cases[] = {
        {8.2f, 0.01f, swept(8.2f, 0.01f, 7), "8.27"},  // the float is 8.2699995
        {8.2f, 0.01f, swept(8.2f, 0.01f, 0), "8.20"},
        {8.2f, 0.01f, swept(8.2f, 0.01f, 420), "12.40"},
        {2.6f, 1e-6f, swept(2.6f, 1e-6f, 1), "2.600001"},
        {2.6f, 1e-6f, swept(2.6f, 1e-6f, 999999), "3.599999"},
        {0.001f, 0.001f, swept(0.001f, 0.001f, 4), "0.005"},
        {-1.0f, 0.5f, swept(-1.0f, 0.5f, 1), "-0.5"},
        {10.0f, 1.0f, swept(10.0f, 1.0f, 2), "12"},
        {2.6f, 0.05f, swept(2.6f, 0.05f, 27), "3.95"},
        {8.2f, 0.01f, 8.2049f, "8.2049"},                              // between points
        {8.2f, 1e-10f, 8.2f, "8.2"},                                   // finer than nine decimals
        {8.2f, 0.01f, std::numeric_limits<float>::infinity(), "inf"},  // the Infinity row
    };
    for (const auto& c : cases) {
        char text[text::shortest_real_room];
        EXPECT_EQ(std::string(text, text::SweepDecimals(c.start, c.step).render(text, c.value)), c.expected)
            << c.start << " by " << c.step;
    }
}

// A length converted to millimetres, as it was given: the fewest digits
// that convert back to the same inches.
TEST(SweepDecimals, ALengthConvertedPrintsAsGiven) {
    const auto back = [](double mm) { return float(mm / 25.4); };
    const struct {
        float inches;
        const char* expected;
    } cases[] = {{0.9f, "22.86"}, {0.4f, "10.16"}, {12.0f, "304.8"}, {float(300 / 25.4), "300"}};
    for (const auto& c : cases) {
        const float mm = float(double(c.inches) * 25.4);
        char text[text::shortest_real_room];
        EXPECT_EQ(std::string(text, text::render_as_given(text, mm, c.inches, back)), c.expected) << c.inches;
    }
}

// The page's formatter (printf and strtof) writes what std::to_chars writes,
// over bit patterns spread through the float range and around each power of two.
TEST(ShortestDigits, ThePrintfFormWritesWhatToCharsWrites) {
    std::size_t differences = 0;
    const auto compare = [&](float value) {
        char exact[text::shortest_real_room], by_printf[text::shortest_real_room];
        const std::string a(exact, text::render_shortest(exact, value));
        const std::string b(by_printf, text::render_shortest_by_printf(by_printf, value));
        if (a != b && differences++ < 5) ADD_FAILURE() << a << " against " << b;
    };
    for (std::uint64_t pattern = 0; pattern < (std::uint64_t(1) << 32); pattern += 19997) {
        const auto bits = std::uint32_t(pattern);
        float value;
        std::memcpy(&value, &bits, sizeof value);
        compare(value);
    }
    for (int e = -149; e < 128; ++e) {
        const float power = std::ldexp(1.0f, e);
        for (const float v : {power, std::nextafter(power, 0.0f), std::nextafter(power, 1e38f)}) compare(v);
    }
    EXPECT_EQ(differences, 0u);
}

}  // namespace
