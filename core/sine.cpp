// SPDX-License-Identifier: MIT
// Single-precision sine, correctly rounded to nearest for -pi <= x <= pi.
//
// x = k pi/2 + r with k the nearest whole number to x 2/pi and |r| <= pi/4;
// sin x is then +-sin r or +-cos r. pi/2 is taken in three parts, the first
// two of 33 bits, so that each product k part is exact for |k| < 2^20. For
// |x| <= pi (|k| <= 2) x - k part1 is exact too, the two lying within a
// factor 2 of each other, and k part3 is exact (|k| <= 2), so r carries two
// roundings, those of the last two subtractions, each at most 2^-53 relative.
// The Taylor series of sin r to the r^15 term leaves out at most r^17/17!,
// about 2^-53.8 of sin r at r = pi/4, and that of cos r to the r^16 term
// about 2^-58.3 of cos r there; the double steps stay below 2^-50 relative to the
// result, and the one rounding to float gives the nearest float except where
// the exact value lies within that distance of a halfway point; the
// exhaustive check found no such input.
#include <cmath>
#include <limits>

#include "core/elementary_functions.h"

namespace wgmath {
namespace {

constexpr double half_pi_1 = 0x1.921fb544p+0;
constexpr double half_pi_2 = 0x1.0b4611a6p-34;
constexpr double half_pi_3 = 0x1.3198a2e037073p-69;
constexpr double two_over_pi = 0x1.45f306dc9c883p-1;

// 1/n! for the terms of the series, each the nearest double (n! is exact).
constexpr double inverse_factorial(int n) {
    double factorial = 1.0;
    for (int k = 2; k <= n; ++k) factorial *= double(k);
    return 1.0 / factorial;
}
constexpr double sin_terms[] = {inverse_factorial(13), inverse_factorial(11), inverse_factorial(9),
                                inverse_factorial(7),  inverse_factorial(5),  inverse_factorial(3)};
constexpr double cos_terms[] = {inverse_factorial(14), inverse_factorial(12), inverse_factorial(10),
                                inverse_factorial(8),  inverse_factorial(6),  inverse_factorial(4)};

double sin_near_zero(double r) {
    const double r2 = r * r;
    double sum = inverse_factorial(15);
    for (const double term : sin_terms) sum = term - r2 * sum;
    return r - r * (r2 * sum);
}

double cos_near_zero(double r) {
    const double r2 = r * r;
    double sum = inverse_factorial(16);
    for (const double term : cos_terms) sum = term - r2 * sum;
    return 1.0 - r2 * (0.5 - r2 * sum);
}

}  // namespace

float sine(float x) {
    const double d = double(x);
    // Below 2^-12, sin x = x (1 - x^2/6 + ...) lies within 2^-26.5 of x
    // (relative), closer than half the gap to either neighbour: the nearest
    // float is x itself, its sign (of zero too) included.
    if (std::fabs(d) < 0x1p-12) return x;
    // NaN for NaN, for either infinity, and where the reduction is no longer exact.
    if (!(std::fabs(d) < 0x1p20)) return std::numeric_limits<float>::quiet_NaN();
    const double k = std::floor(d * two_over_pi + 0.5);
    const double r = ((d - k * half_pi_1) - k * half_pi_2) - k * half_pi_3;
    // The quarter turn k mod 4 decides between sin and cos and the sign.
    const double quarter = k - 4.0 * std::floor(k * 0.25);
    const double value = (quarter == 0.0 || quarter == 2.0) ? sin_near_zero(r) : cos_near_zero(r);
    return float(quarter >= 2.0 ? -value : value);
}

}  // namespace wgmath
