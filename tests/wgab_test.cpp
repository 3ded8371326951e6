// SPDX-License-Identifier: MIT
// Synthesis of the height or the width for a required impedance.
#include <cmath>

#include "core/wgcalc.h"
#include "support.h"

namespace {

// The first three impedances are those of a 0.9 by 0.4 guide at 10 GHz, so the synthesis should
// lead back to 0.4; 0.40000004 is the next float above it. The height grows in proportion to the
// impedance: 0.4 * 300 / 273.5935 is about 0.4386.
TEST(Wgab, SynthesisOfTheHeight) {
    struct {
        float a, f;
        std::int32_t iz;
        float zo, b, fc10;
    } const cases[] = {
        {0.9f, 10.0f, 1, 273.5935f, 0.40000004f, 6.557142f},
        {0.9f, 10.0f, 2, 348.35007f, 0.40000004f, 6.557142f},
        {0.9f, 10.0f, 3, 443.53305f, 0.4f, 6.557142f},
        {0.9f, 10.0f, 1, 300.0f, 0.43860692f, 6.557142f},
        {0.9f, 10.0f, 4, 273.5935f, 0.40000004f, 6.557142f},  // any other iz is Z(P,I)
    };
    for (const auto& c : cases) {
        // The -1 values show up in the checks if wgab fails to write a result.
        float a = c.a, b = -1, fc10 = -1;
        wgab(a, b, c.f, fc10, 1, c.iz, c.zo);
        EXPECT_EQ(b, c.b) << c.iz << ' ' << c.zo;
        EXPECT_EQ(a, c.a);
        EXPECT_EQ(fc10, c.fc10);
    }
}

// Here b is the input and must come back unchanged. A lower impedance needs a wider guide, which
// lowers the cutoff.
TEST(Wgab, SynthesisOfTheWidth) {
    struct {
        std::int32_t iab;
        float zo, a, fc10;
    } const cases[] = {
        {2, 273.5935f, 0.9f, 6.557142f},
        {2, 50.0f, 3.7647228f, 1.5675596f},
        {7, 50.0f, 3.7647228f, 1.5675596f},  // any iab but 1 synthesises the width
    };
    for (const auto& c : cases) {
        float a = -1, b = 0.4f, fc10 = -1;
        wgab(a, b, 10.0f, fc10, c.iab, 1, c.zo);
        EXPECT_EQ(a, c.a) << c.zo;
        EXPECT_EQ(b, 0.4f);
        EXPECT_EQ(fc10, c.fc10) << c.zo;
    }
}

// A width of 0.5 has its cutoff at 11.80 GHz, above the 10 GHz asked for; fc10 is still written.
TEST(Wgab, BelowCutoffTheHeightIsNaNAndZeroWidthImpedanceIsInfinite) {
    float a = 0.5f, b = -1, fc10 = -1;
    wgab(a, b, 10.0f, fc10, 1, 1, 300.0f);
    EXPECT_TRUE(std::isnan(b));
    EXPECT_EQ(fc10, 11.802855f);
    float wide = -1, height = 0.4f;
    wgab(wide, height, 10.0f, fc10, 2, 1, 0.0f);
    EXPECT_TRUE(std::isinf(wide));
}

}  // namespace
