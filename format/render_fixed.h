// SPDX-License-Identifier: MIT
#pragma once
// A real field whose width and decimals are known when the program is
// compiled: the same characters as render_real, in straight-line code.

#include <cmath>
#include <cstdint>
#include <cstring>

namespace text {

void render_real_by_digits(char* out, float value, int w, int d);

struct RealFormat {
    int w, d;
};
// Every Fw.d that the program's layouts write; each has code of its own.
inline constexpr RealFormat fixed_real_formats[] = {{5, 2}, {5, 3},  {6, 2},  {6, 3}, {7, 2},
                                                    {7, 3}, {8, 2},  {8, 3},  {8, 4}, {9, 3},
                                                    {9, 4}, {10, 2}, {10, 3}, {10, 4}};

namespace detail {

inline constexpr char digit_pairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

constexpr std::uint64_t ten_to(int n) { return n == 0 ? 1 : 10 * ten_to(n - 1); }

inline char* two_digits_before(char* at, std::uint32_t n) {  // n < 100
    at -= 2;
    std::memcpy(at, digit_pairs + 2 * std::size_t(n), 2);
    return at;
}

}  // namespace detail

template <int W, int D>
inline void render_fixed_real(char* out, float value) {
    static_assert(W >= 2 && W <= 10 && D >= 1 && D <= 4, "the fields of the program's layouts");
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    if ((bits & 0x7f800000u) == 0x7f800000u) return render_real_by_digits(out, value, W, D);  // NaN, infinity
    const bool negative = (bits >> 31) != 0;
    // The float times 10^D is exact in double, so the half-away-from-zero
    // decision is taken on the exact stored value.
    const double scaled = std::fabs(double(value)) * double(detail::ten_to(D));
    // 10^(W-1) or more needs W digits and a point: too wide, whatever the sign.
    if (!(scaled < double(detail::ten_to(W - 1)))) {
        std::memset(out, '*', W);
        return;
    }
    // Below 10^9 from here on: 32-bit arithmetic throughout.
    const auto whole = std::uint32_t(scaled);
    const std::uint32_t rounded = whole + (scaled - double(whole) >= 0.5 ? 1 : 0);
    constexpr auto scale = std::uint32_t(detail::ten_to(D));
    const std::uint32_t integer = rounded / scale;
    std::uint32_t fraction = rounded - integer * scale;
    const int digits = integer == 0          ? 0
                       : integer < 10        ? 1
                       : integer < 100       ? 2
                       : integer < 1000      ? 3
                       : integer < 10000     ? 4
                       : integer < 100000    ? 5
                       : integer < 1000000   ? 6
                       : integer < 10000000  ? 7
                       : integer < 100000000 ? 8
                                             : 9;
    const int needed = digits + 1 + D + (negative ? 1 : 0);
    if (needed > W) {
        std::memset(out, '*', W);
        return;
    }
    std::memset(out, ' ', W);
    char* at = out + W;
    if constexpr (D % 2 == 1) {
        *--at = char('0' + fraction % 10);
        fraction /= 10;
    }
    for (int k = 0; k < D / 2; ++k) {
        at = detail::two_digits_before(at, fraction % 100);
        fraction /= 100;
    }
    *--at = '.';
    std::uint32_t left = integer;
    while (left >= 100) {
        at = detail::two_digits_before(at, left % 100);
        left /= 100;
    }
    if (left >= 10)
        at = detail::two_digits_before(at, left);
    else if (left > 0)
        *--at = char('0' + left);
    if (digits == 0 && needed < W) *--at = '0';
    if (negative) *--at = '-';
}

}  // namespace text
