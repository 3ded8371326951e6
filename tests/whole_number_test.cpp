// SPDX-License-Identifier: MIT
// Typed choices and sweep counts as 32-bit integers, saturating instead of
// overflowing.
#include <cmath>
#include <limits>

#include "io/io.h"
#include "support.h"

namespace {

// The halves and the values just beside them pin the rounding: 2.49 stays 2 while 2.5 becomes 3,
// and -0.5 goes to -1. 3e9 lies beyond the 32-bit range, so it must stop at the limit.
TEST(WholeNumber, NearestRoundsHalvesAwayFromZeroAndSaturates) {
    struct {
        float value;
        std::int32_t expected;
    } const cases[] = {
        {0.4f, 0},
        {0.5f, 1},
        {1.49f, 1},
        {1.5f, 2},
        {2.49f, 2},
        {2.5f, 3},
        {-0.5f, -1},
        {-0.4f, 0},
        {99.0f, 99},
        {3e9f, 2147483647},
        {-3e9f, -2147483647 - 1},
        {std::numeric_limits<float>::infinity(), 2147483647},
        {std::numeric_limits<float>::quiet_NaN(), 0},
    };
    // Every case shares this one assertion, so the input is printed to tell which failed.
    for (const auto& c : cases) EXPECT_EQ(text::nearest_integer(c.value), c.expected) << c.value;
}

TEST(WholeNumber, TruncatedCutsTowardZero) {
    EXPECT_EQ(text::truncated_integer(27.0001f), 27);
    // Flooring or rounding to nearest would both give -4 here.
    EXPECT_EQ(text::truncated_integer(-3.9999f), -3);
    EXPECT_EQ(text::truncated_integer(5e9f), 2147483647);
    EXPECT_EQ(text::truncated_integer(std::numeric_limits<float>::quiet_NaN()), 0);
}

}  // namespace
