// SPDX-License-Identifier: MIT
// The computations' arctangent and sine give the correctly rounded float:
// on a sample of every 997th bit pattern of their domains, on the hardest
// cases the exhaustive check met (exact values closest to a halfway point
// between two floats), and at the special values.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "core/elementary_functions.h"
#include "correctly_rounded_reference.h"
#include "support.h"

namespace {

using reference::computed;
using reference::from_bits;
using reference::Function;
using reference::to_bits;

// Every 997th pattern from first to last; returns the number that differ.
int differences_in_sample(Function function, std::uint32_t first, std::uint32_t last) {
    int differences = 0;
    for (std::uint64_t pattern = first; pattern <= last; pattern += 997) {
        const float x = from_bits(std::uint32_t(pattern));
        const float expected = reference::correctly_rounded(function, x).value;
        const float got = computed(function, x);
        const bool same = std::isnan(expected) ? std::isnan(got) : to_bits(got) == to_bits(expected);
        if (!same && ++differences <= 5)
            ADD_FAILURE() << (function == Function::arctangent ? "atan(" : "sin(") << std::hexfloat << x
                          << ") = " << got << ", correctly rounded " << expected;
    }
    return differences;
}

constexpr std::uint32_t negative = 0x80000000u;
constexpr std::uint32_t float_nearest_pi = 0x40490fdbu;  // 3.14159274, just above pi

TEST(ElementaryFunctions, ASampleOfEveryDomainIsCorrectlyRounded) {
    EXPECT_EQ(differences_in_sample(Function::arctangent, 0, 0xffffffffu), 0);
    EXPECT_EQ(differences_in_sample(Function::sine, 0, float_nearest_pi), 0);
    EXPECT_EQ(differences_in_sample(Function::sine, negative, negative | float_nearest_pi), 0);
}

struct HardCase {
    std::uint32_t input, expected;
};

TEST(ElementaryFunctions, TheHardestCasesAreCorrectlyRounded) {
    // The twelve of each function whose exact value the exhaustive run found
    // closest to a halfway point between two floats (2.5e-10 to 5.3e-8 of the
    // gap); the results are MPFR's.
    const HardCase arctangent_cases[] = {
        {0x3d8d6b23, 0x3d8d31c3u}, {0x3ad637fa, 0x3ad637eeu}, {0x3b7c1bc9, 0x3b7c1b78u},
        {0x4c700518, 0x3fc90fdbu}, {0x40357f1d, 0x3f9dab29u}, {0x4c700517, 0x3fc90fdau},
        {0x3a27ba3b, 0x3a27ba3au}, {0x3aac434b, 0x3aac4344u}, {0x3ee06db1, 0x3ed38381u},
        {0x48b90f72, 0x3fc90fc4u}, {0x4a2367a3, 0x3fc90fd7u}, {0x4c700519, 0x3fc90fdbu},
    };
    const HardCase sine_cases[] = {
        {0x3ef3830f, 0x3eea6f45u}, {0x3dcf5597, 0x3dcefaf9u}, {0x3d0650ea, 0x3d064ac0u},
        {0x3a1285ff, 0x3a1285ffu}, {0x401f2100, 0x3f1bfc6fu}, {0x3ef32001, 0x3eea1732u},
        {0x3fa0fa4e, 0x3f738cb1u}, {0x3a852018, 0x3a852017u}, {0x39e89768, 0x39e89768u},
        {0x3de26fd0, 0x3de1f9c7u}, {0x3ca025c6, 0x3ca0232au}, {0x3ab09237, 0x3ab09234u},
    };
    for (const HardCase c : arctangent_cases) {
        EXPECT_EQ(to_bits(wgmath::arctangent(from_bits(c.input))), c.expected) << std::hex << c.input;
        EXPECT_EQ(to_bits(wgmath::arctangent(-from_bits(c.input))), c.expected | negative)
            << std::hex << c.input;
    }
    for (const HardCase c : sine_cases) {
        EXPECT_EQ(to_bits(wgmath::sine(from_bits(c.input))), c.expected) << std::hex << c.input;
        EXPECT_EQ(to_bits(wgmath::sine(-from_bits(c.input))), c.expected | negative) << std::hex << c.input;
    }
}

TEST(ElementaryFunctions, SpecialValues) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    const float float_half_pi = 1.57079637f;  // the float nearest to pi/2
    EXPECT_EQ(to_bits(wgmath::arctangent(0.0f)), to_bits(0.0f));
    EXPECT_EQ(to_bits(wgmath::arctangent(-0.0f)), to_bits(-0.0f));
    EXPECT_EQ(wgmath::arctangent(inf), float_half_pi);
    EXPECT_EQ(wgmath::arctangent(-inf), -float_half_pi);
    EXPECT_EQ(wgmath::arctangent(1.0f), 0.785398185f);  // pi/4
    EXPECT_EQ(wgmath::arctangent(std::numeric_limits<float>::denorm_min()),
              std::numeric_limits<float>::denorm_min());
    EXPECT_TRUE(std::isnan(wgmath::arctangent(nan)));
    EXPECT_EQ(to_bits(wgmath::sine(-0.0f)), to_bits(-0.0f));
    EXPECT_EQ(wgmath::sine(float_half_pi), 1.0f);
    EXPECT_EQ(wgmath::sine(3.14159274f), -8.74227766e-08f);  // sin(pi + 8.74e-8)
    // Outside the domain: NaN for infinities and for |x| of 2^20 and more.
    EXPECT_TRUE(std::isnan(wgmath::sine(inf)));
    EXPECT_TRUE(std::isnan(wgmath::sine(nan)));
    EXPECT_TRUE(std::isnan(wgmath::sine(0x1p20f)));
}

}  // namespace
