// SPDX-License-Identifier: MIT
// Guide quantities at a frequency and conductor attenuation: every example
// value to the last bit.
#include <cmath>

#include "core/wgcalc.h"
#include "core/wgstate.h"
#include "support.h"

namespace {

// A = 0.9, B = 0.4 at infinite frequency.
constexpr float zpioo = 206.56561f, zpvoo = 334.87155f, zvioo = 263.0075f, ptot = 324.0524f;

// The results arrive in the shared wgstate, with only ifa returned by reference, so the state is
// cleared first. ifa 0 means the guide propagates.
TEST(Wgfa, PropagatingGuideAtTenGigahertz) {
    wgstate = {};
    std::int32_t ifa = -1;
    wgfa(0.9f, 10.0f, ifa, ptot, zpioo, zpvoo, zvioo);
    const auto& g = wgstate.wgfa1;
    EXPECT_EQ(ifa, 0);
    EXPECT_EQ(g.wl, 1.1802855f);
    EXPECT_EQ(g.pf, 244.66255f);
    EXPECT_EQ(g.wg, 1.5632728f);
    EXPECT_EQ(g.zpi, 273.5935f);
    EXPECT_EQ(g.zpv, 443.53305f);
    EXPECT_EQ(g.zvi, 348.35007f);
}

// The second frequency is the cutoff itself, where the wavelength is twice the width, 1.8; it
// counts as cut off.
TEST(Wgfa, AtOrBelowCutoffOnlyTheFreeSpaceWavelengthIsWritten) {
    struct {
        float f, wl;
    } const cases[] = {{6.5f, 1.8158238f}, {6.557142f, 1.8f}};
    for (const auto& c : cases) {
        wgstate = {};
        // Distinct marks in the order of the fields, so the checks below reveal any field that is
        // overwritten. The 3 is in wl, the one field that must change.
        wgstate.wgfa1 = {1, 2, 3, 4, 5, 6};
        std::int32_t ifa = -1;
        wgfa(0.9f, c.f, ifa, ptot, zpioo, zpvoo, zvioo);
        const auto& g = wgstate.wgfa1;
        EXPECT_EQ(ifa, 1) << c.f;
        EXPECT_EQ(g.wl, c.wl) << c.f;
        EXPECT_EQ(g.pf, 1.0f);
        EXPECT_EQ(g.wg, 2.0f);
        EXPECT_EQ(g.zpi, 4.0f);
        EXPECT_EQ(g.zpv, 5.0f);
        EXPECT_EQ(g.zvi, 6.0f);
    }
}

// The roughness raises the loss by about a third.
TEST(Wglos, AttenuationWithAndWithoutRoughness) {
    struct {
        float sr, ac;
    } const cases[] = {{0.0f, 0.032803472f}, {3.2e-05f, 0.044100683f}};
    // Worked out in double and rounded to float once; the exact losses below depend on this last
    // bit, hence the ASSERT.
    const float res = float(1.7 * 1e-6 / 2.54);
    ASSERT_EQ(res, 6.6929135e-07f);
    for (const auto& c : cases) {
        float ac = -1, qu = -1;
        wglos(0.9f, ac, 0.4f, 10.0f, qu, res, c.sr);
        EXPECT_EQ(ac, c.ac) << c.sr;
    }
}

// The 123 is a mark that must survive the call.
TEST(Wglos, LosslessConductorLeavesQuUnwritten) {
    float ac = -1, qu = 123.0f;
    wglos(0.9f, ac, 0.4f, 10.0f, qu, 0.0f, 1e-6f);
    EXPECT_EQ(ac, 0.0f);
    EXPECT_EQ(qu, 123.0f);
}

// A roughness of 1 is far beyond the 3.2e-05 above, so the loss must come close to double; the
// factor 1.000001 leaves room for rounding.
TEST(Wglos, RoughnessAtMostDoublesTheLoss) {
    const float res = 6.6929135e-07f;
    float smooth = 0, rough = 0, qu = 0;
    wglos(0.9f, smooth, 0.4f, 10.0f, qu, res, 0.0f);
    wglos(0.9f, rough, 0.4f, 10.0f, qu, res, 1.0f);
    EXPECT_GT(rough, 1.99f * smooth);
    EXPECT_LE(rough, 2.0f * smooth * 1.000001f);
}

}  // namespace
