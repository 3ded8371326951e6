// SPDX-License-Identifier: MIT
// Sensitivities of the TE10 quantities to the dimensions.
#include "core/wgcalc.h"
#include "support.h"

namespace {

// The expected values are linked through r = (wg / wl) squared: sipa is r - 1 and szoa is -r. At
// 10 GHz r is about 1.7543. The impedance is proportional to the height, so szob is exactly 1.
TEST(Wgsen, PropagatingGuide) {
    struct {
        float f, wl, wg, sipa, szoa;
    } const cases[] = {
        {10.0f, 1.1802855f, 1.5632728f, 0.75426614f, -1.7542661f},
        {8.2f, 1.4393725f, 2.3970985f, 1.7734821f, -2.773482f},
    };
    for (const auto& c : cases) {
        std::int32_t ifa = -1;
        float sipa = 0, swga = 0, szoa = 0, szob = 0, wg = 0, wl = 0;
        wgsen(0.9f, 0.4f, c.f, ifa, sipa, swga, szoa, szob, wg, wl);
        EXPECT_EQ(ifa, 0);
        EXPECT_EQ(wl, c.wl) << c.f;
        EXPECT_EQ(wg, c.wg) << c.f;
        EXPECT_EQ(sipa, c.sipa) << c.f;
        EXPECT_EQ(swga, -c.sipa) << c.f;
        EXPECT_EQ(szoa, c.szoa) << c.f;
        EXPECT_EQ(szob, 1.0f);
    }
}

// The outputs start as the marks 1 to 5, and each must come back untouched. 6.557142 is the cutoff
// of the 0.9 guide itself and already counts as cut off.
TEST(Wgsen, AtOrBelowCutoffOnlyIfaAndTheFreeSpaceWavelengthChange) {
    struct {
        float f, wl;
    } const cases[] = {{6.5f, 1.8158238f}, {6.557142f, 1.8f}};
    for (const auto& c : cases) {
        std::int32_t ifa = -1;
        float sipa = 1, swga = 2, szoa = 3, szob = 4, wg = 5, wl = 0;
        wgsen(0.9f, 0.4f, c.f, ifa, sipa, swga, szoa, szob, wg, wl);
        EXPECT_EQ(ifa, 1) << c.f;
        EXPECT_EQ(wl, c.wl) << c.f;
        EXPECT_EQ(sipa, 1.0f);
        EXPECT_EQ(swga, 2.0f);
        EXPECT_EQ(szoa, 3.0f);
        EXPECT_EQ(szob, 4.0f);
        EXPECT_EQ(wg, 5.0f);
    }
}

}  // namespace
