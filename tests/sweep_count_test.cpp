// SPDX-License-Identifier: MIT
// The number of sweep steps from start, stop and step.
#include "dialog/entry.h"
#include "support.h"

namespace {

TEST(SweepCount, WholeRangesEndOnTheirStopValue) {
    struct {
        float start, stop, step;
        std::int32_t l;
    } const cases[] = {
        {2.6f, 3.95f, 0.05f, 27},
        {2.0f, 3.0f, 0.1f, 10},
        {3.0f, 2.5f, 0.1f, -4},
        {3.0f, 3.0f, 0.1f, 0},
        {300.0f, 500.0f, 20.0f, 10},
        {400.0f, 400.0f, 20.0f, 0},
        {2.6f, 3.0f, 0.1f, 4},
        {2.6f, 3.6f, 0.000001f, 1000000},
        {0.0f, 1e30f, 1e-30f, 2147483647},  // saturates instead of overflowing
    };
    for (const auto& c : cases)
        EXPECT_EQ(sweep_count(c.start, c.stop, c.step), c.l) << c.start << ' ' << c.stop << ' ' << c.step;
}

}  // namespace
