// SPDX-License-Identifier: MIT
// A float to its shortest round-trip digits. std::to_chars does it exactly
// and fast; the WebAssembly build's C++ library has no floating-point
// to_chars, so there the same text is found through printf: of the decimals
// with the fewest significant digits that read back as the value, the one
// nearest it (the even last digit on a tie), in fixed or scientific form,
// whichever is shorter (fixed on a tie).
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "format/formatting.h"

namespace text {
namespace {

// Digits d (no leading zero) times 10^(exponent - digits + 1), the value
// x: as to_chars writes it, the shorter of fixed and scientific. A whole
// number wider than its digits is written in fixed form exactly, as
// to_chars does, not padded with zeros.
std::size_t written(char* out, bool negative, std::string_view digits, int exponent, double x) {
    char fixed[64], scientific[32];
    std::size_t f = 0, e = 0;
    const int n = int(digits.size());
    if (exponent >= n) {
        f = std::size_t(std::snprintf(fixed, sizeof fixed, "%.0f", x));
    } else if (exponent >= 0) {
        for (int k = 0; k < std::max(n, exponent + 1); ++k) {
            if (k == exponent + 1) fixed[f++] = '.';
            fixed[f++] = k < n ? digits[std::size_t(k)] : '0';
        }
    } else {
        fixed[f++] = '0', fixed[f++] = '.';
        for (int k = 0; k < -exponent - 1; ++k) fixed[f++] = '0';
        for (const char c : digits) fixed[f++] = c;
    }
    scientific[e++] = digits[0];
    if (n > 1) {
        scientific[e++] = '.';
        for (int k = 1; k < n; ++k) scientific[e++] = digits[std::size_t(k)];
    }
    e += std::size_t(std::snprintf(scientific + e, sizeof scientific - e, "e%c%02d", exponent < 0 ? '-' : '+',
                                   std::abs(exponent)));
    std::size_t used = 0;
    if (negative) out[used++] = '-';
    const bool scientific_shorter = e < f;
    std::memcpy(out + used, scientific_shorter ? scientific : fixed, scientific_shorter ? e : f);
    return used + (scientific_shorter ? e : f);
}

}  // namespace

std::size_t render_shortest_by_printf(char* out, float value) {
    const bool negative = std::signbit(value);
    if (!std::isfinite(value) || value == 0) {
        std::size_t used = 0;
        if (negative) out[used++] = '-';
        return used + std::string_view(value == 0          ? "0"
                                       : std::isnan(value) ? "nan"
                                                           : "inf")
                          .copy(out + used, 3);
    }
    const double x = std::fabs(double(value));
    // The decimal of `precision` digits nearest the value and its neighbour
    // on the value's other side: one of them reads back, if any of that many
    // digits does (the nearer one when both do). As more digits always do
    // when fewer do, the fewest are found by halving 1 to 9.
    struct Candidate {
        long long whole = 0;
        int scale = 0;  // of its last digit
    };
    const auto candidate = [x, value](int precision, Candidate& found) {
        char nearest[32];
        std::snprintf(nearest, sizeof nearest, "%.*e", precision - 1, x);
        char digits[16];
        std::size_t n = 0;
        for (const char* c = nearest; *c != 'e'; ++c)
            if (*c != '.') digits[n++] = *c;
        digits[n] = '\0';
        const int scale = std::atoi(std::strchr(nearest, 'e') + 1) - precision + 1;
        const long long whole = std::atoll(digits);
        const double unit = std::pow(10.0, scale), at = double(whole) * unit;
        const long long other = at < x ? whole + 1 : whole - 1;
        const auto reads_back = [&](long long c) {
            char text[40];
            std::snprintf(text, sizeof text, "%llde%d", c, scale);
            return std::strtof(text, nullptr) == std::fabs(value);
        };
        const bool nearest_reads = reads_back(whole), other_reads = other > 0 && reads_back(other);
        if (!nearest_reads && !other_reads) return false;
        const bool tie = other_reads && std::fabs(double(other) * unit - x) == std::fabs(at - x);
        found = {!nearest_reads || (tie && other % 2 == 0) ? other : whole, scale};
        return true;
    };
    Candidate best;
    candidate(9, best);  // nine digits always read back
    for (int fewest = 1, most = 9; fewest < most;) {
        const int precision = (fewest + most) / 2;
        Candidate found;
        if (candidate(precision, found))
            best = found, most = precision;
        else
            fewest = precision + 1;
    }
    // Its digits without trailing zeros; a carry (9.99 to 10.0) or a
    // borrow (1.00 to 0.999) is in the count of digits.
    char text[24];
    std::size_t n = std::size_t(std::snprintf(text, sizeof text, "%lld", best.whole));
    const int exponent = best.scale + int(n) - 1;
    while (n > 1 && text[n - 1] == '0') --n;
    return written(out, negative, {text, n}, exponent, x);
}

std::size_t render_shortest(char* out, float value) {
#ifndef __EMSCRIPTEN__
    const auto [end, error] = std::to_chars(out, out + shortest_real_room, value);
    return error == std::errc() ? std::size_t(end - out) : 0;
#else
    return render_shortest_by_printf(out, value);
#endif
}

namespace {

// The decimals of a value's shortest text: 8.2 has 1, 1e-06 has 6, 2.5e-07 has 7, 120 none.
int decimals_of(float value) {
    char digits[shortest_real_room];
    const std::string_view text(digits, render_shortest(digits, value));
    const std::size_t e = std::min(text.find('e'), text.size()), point = text.find('.');
    int exponent = 0;
    if (e < text.size())
        std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.end(), exponent);
    return std::max(0, (point < e ? int(e - point - 1) : 0) - exponent);
}

}  // namespace

SweepDecimals::SweepDecimals(float start, float step) {
    if (!std::isfinite(start) || !std::isfinite(step) || !(step > 0)) return;
    const int decimals = std::max(decimals_of(start), decimals_of(step));
    if (decimals > 9) return;
    // The start and the step as the decimals their texts say, counted in their last decimal.
    char text[shortest_real_room + 1];
    scale_ = std::pow(10.0, decimals);
    text[render_shortest(text, start)] = '\0';
    const double first = std::strtod(text, nullptr) * scale_;
    text[render_shortest(text, step)] = '\0';
    const double by = std::strtod(text, nullptr) * scale_;
    if (!(std::fabs(first) < 1e15 && by < 1e15)) return;
    first_ = std::int64_t(std::floor(first + 0.5)), by_ = std::int64_t(std::floor(by + 0.5));
    if (by_ > 0) decimals_ = decimals;
}

std::size_t SweepDecimals::render(char* out, float value) const {
    const double scaled = double(value) * scale_;
    if (decimals_ < 0 || !(std::fabs(scaled) < 1e15)) return render_shortest(out, value);
    const double steps = std::floor((scaled - double(first_)) / double(by_) + 0.5);
    const std::int64_t point = first_ + std::int64_t(steps) * by_;
    if (!(std::fabs(double(point) - scaled) <= double(by_) / 4)) return render_shortest(out, value);
    // The point's digits from the last, the decimal point put in before the
    // last `decimals_` of them, a zero before it at least.
    char reversed[24];
    std::size_t n = 0;
    for (std::uint64_t rest = std::uint64_t(point < 0 ? -point : point);
         rest != 0 || n <= std::size_t(decimals_); rest /= 10) {
        if (n == std::size_t(decimals_) && decimals_ > 0) reversed[n++] = '.';
        reversed[n++] = char('0' + rest % 10);
    }
    std::size_t used = 0;
    if (point < 0) out[used++] = '-';
    while (n > 0) out[used++] = reversed[--n];
    return used;
}

std::size_t render_as_given(char* out, float value, float given, float (*back)(double)) {
    if (std::isfinite(value) && value != 0)
        for (int digits = 1; digits <= 9; ++digits) {
            // In fixed form: as many decimals as the digits reach.
            char text[64];
            const int n = std::snprintf(text, sizeof text, "%.*f",
                                        std::max(0, digits - 1 - decimal_exponent(value)), double(value));
            if (n > 0 && std::size_t(n) <= shortest_real_room && back(std::strtod(text, nullptr)) == given) {
                std::memcpy(out, text, std::size_t(n));
                return std::size_t(n);
            }
        }
    return render_shortest(out, value);
}

}  // namespace text
