// SPDX-License-Identifier: MIT
// Cutoff, impedances at infinite frequency and peak power: every example
// value to the last bit.
#include <cmath>

#include "core/wgcalc.h"
#include "support.h"

namespace {

// The expected values hang together: lc10 is twice the width, and zpioo is zvioo squared over
// zpvoo, 263.0075 * 263.0075 / 334.87155 = 206.5656.
TEST(Wgzo, CutoffAndImpedancesAtInfiniteFrequency) {
    struct {
        float a, b;
        float lc10, fc10, zvioo, zpvoo, zpioo;
    } const cases[] = {
        {0.9f, 0.4f, 1.8f, 6.557142f, 263.0075f, 334.87155f, 206.56561f},
        {1.872f, 0.872f, 3.744f, 3.1524718f, 275.65207f, 350.97113f, 216.49661f},
    };
    for (const auto& c : cases) {
        float fc10 = -1, lc10 = -1, zpioo = -1, zpvoo = -1, zvioo = -1;
        wgzo(c.a, c.b, fc10, lc10, zpioo, zpvoo, zvioo);
        EXPECT_EQ(lc10, c.lc10) << c.a;
        EXPECT_EQ(fc10, c.fc10) << c.a;
        EXPECT_EQ(zvioo, c.zvioo) << c.a;
        EXPECT_EQ(zpvoo, c.zpvoo) << c.a;
        EXPECT_EQ(zpioo, c.zpioo) << c.a;
    }
}

// With both other impedances zero, that quotient becomes 0 / 0, hence the NaN. The cutoff depends
// on the width alone and stays valid.
TEST(Wgzo, ZeroHeightGivesZeroImpedancesAndANaN) {
    float fc10 = -1, lc10 = -1, zpioo = -1, zpvoo = -1, zvioo = -1;
    wgzo(0.9f, 0.0f, fc10, lc10, zpioo, zpvoo, zvioo);
    EXPECT_EQ(fc10, 6.557142f);
    EXPECT_EQ(zvioo, 0.0f);
    EXPECT_EQ(zpvoo, 0.0f);
    EXPECT_TRUE(std::isnan(zpioo));
}

// The share is computed only when ifunc and iop are both 1 and is 0 otherwise, while ptot is the
// same in every row. For s = 0.5 it is 100 * (s/a + sin(pi s/a) / pi) = 55.56 + 31.35 = 86.90.
TEST(Wgpwr, PeakPowerAndCentralRegionShare) {
    struct {
        float s;
        std::int32_t ifunc, iop;
        float pcpc;
    } const cases[] = {
        {0.5f, 1, 1, 86.902954f}, {0.9f, 1, 1, 100.0f}, {0.0f, 1, 1, 0.0f}, {0.5f, 2, 1, 0.0f},
        {0.5f, 2, 3, 0.0f},       {0.5f, 1, 2, 0.0f},   {0.5f, 1, 3, 0.0f},
    };
    for (const auto& c : cases) {
        float pcpc = -1, ptot = -1;
        wgpwr(0.9f, 0.4f, pcpc, ptot, c.s, c.ifunc, c.iop);
        EXPECT_EQ(ptot, 324.0524f) << c.s << ' ' << c.ifunc << ' ' << c.iop;
        EXPECT_EQ(pcpc, c.pcpc) << c.s << ' ' << c.ifunc << ' ' << c.iop;
    }
}

}  // namespace
