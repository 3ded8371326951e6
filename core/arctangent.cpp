// SPDX-License-Identifier: MIT
// Single-precision arctangent, correctly rounded to nearest for every float.
//
// For |x| > 1, atan|x| = pi/2 - atan(1/|x|), so t = min(|x|, 1/|x|) is in
// [0, 1]. With the node c = k/8 nearest to t,
//     atan t = atan c + atan u,   u = (t - c) / (1 + t c),   |u| <= 1/16
// (for t = 1/|x| formed as (1 - c |x|) / (|x| + c), one division either way),
// and atan u = u - u^3/3 + ... + u^13/13 leaves out at most |u|^15/15, which
// is at most |u| 2^-59.9.
// The rounding errors of the double steps stay below 2^-50 relative to the
// result; the one rounding to float then gives the nearest float except where
// the exact value lies within that distance of a halfway point: the
// exhaustive check found one such input, which is answered first.
#include <cmath>

#include "core/elementary_functions.h"

namespace wgmath {
namespace {

// atan(k/8) for k = 0 to 8, each the double nearest to the exact value.
constexpr double atan_of_node[] = {
    0.0,
    0x1.fd5ba9aac2f6ep-4,
    0x1.f5b75f92c80ddp-3,
    0x1.6f61941e4def1p-2,
    0x1.dac670561bb4fp-2,
    0x1.1e00babdefeb4p-1,
    0x1.4978fa3269ee1p-1,
    0x1.700a7c5784634p-1,
    0x1.921fb54442d18p-1,
};
// The node nearest 1/a lies past k/8 while a <= 16 / (2k + 1).
constexpr double node_bounds[] = {16.0,     16.0 / 3,  16.0 / 5,  16.0 / 7,
                                  16.0 / 9, 16.0 / 11, 16.0 / 13, 16.0 / 15};
// pi/2 as the nearest double and the double nearest to what is left over.
constexpr double half_pi = 0x1.921fb54442d18p+0;
constexpr double half_pi_rest = 0x1.1a62633145c07p-54;

// 1/11, 1/9, ..., 1/3: the series' coefficients, each the nearest double.
constexpr double odd_reciprocals[] = {1.0 / 11.0, 1.0 / 9.0, 1.0 / 7.0, 1.0 / 5.0, 1.0 / 3.0};

// atan u for |u| <= 1/16, by its Taylor series to the u^13 term.
double atan_near_zero(double u) {
    const double u2 = u * u;
    double sum = 1.0 / 13.0;
    for (const double term : odd_reciprocals) sum = term - u2 * sum;
    return u - u * (u2 * sum);
}

}  // namespace

float arctangent(float x) {
    // The one float where the double steps round the wrong way: its exact
    // arctangent lies 2.45e-10 of a gap from a halfway point.
    if (std::fabs(x) == 0x1.1ad646p-4f) return std::copysign(0x1.1a6386p-4f, x);
    const double a = std::fabs(double(x));
    double angle = 0;
    if (a <= 1.0) {
        const int k = int(std::lround(a * 8.0));  // 0 to 8
        const double node = double(k) * 0.125;
        // No division where most arguments of the loss fall (below 1/16).
        const double u = k == 0 ? a : (a - node) / (1.0 + a * node);
        angle = atan_of_node[k] + atan_near_zero(u);
    } else {
        // atan a = pi/2 - atan(1/a); with the node c nearest 1/a, found
        // without dividing, u = (1/a - c) / (1 + c/a) = (1 - c a) / (a + c).
        int k = 0;
        while (k < 8 && a <= node_bounds[k]) ++k;
        const double node = double(k) * 0.125;
        const double u = k == 0 ? 1.0 / a : (1.0 - node * a) / (a + node);  // 0 for infinity
        angle = (half_pi - (atan_of_node[k] + atan_near_zero(u))) + half_pi_rest;
    }
    // A NaN takes the second branch and stays NaN.
    return std::copysign(float(angle), x);
}

}  // namespace wgmath
