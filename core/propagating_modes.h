// SPDX-License-Identifier: MIT
#pragma once
// The TE(m,n) modes that propagate at f, in the order of the mode report:
// TE10 first, then TE(m,0) upwards, then for each m the modes with n of 1 or
// more. Grouped by m, not sorted by cutoff. The report (wgmode) and the
// library's mode lists both take the modes from here.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "core/wgcalc.h"

namespace wgcalc {

inline float guide_wavelength(float wl, float lc) {
    const double ratio = double(wl) / double(lc);
    return float(double(wl) / std::sqrt(1.0 - ratio * ratio));
}

// Sets wl and fc10, then calls visit(m, n, fc, wg) for each propagating mode
// until it returns false. False when no mode propagates: f at or below the
// TE10 cutoff, or not a positive finite frequency (no finite list of modes).
template <typename Visit>
bool for_each_propagating_mode(const float& a, const float& b, const float& f, float& wl, float& fc10,
                               Visit&& visit) {
    using namespace wgconst;
    wl = float(double(c) / double(f));
    const float lc10 = float(double(a) + double(a));
    fc10 = float(double(c) / double(lc10));
    if (fc10 >= f || !(f > 0.0f) || std::isinf(f)) return false;
    std::int32_t m = 1, n = 0;
    if (!visit(m, n, fc10, guide_wavelength(wl, lc10))) return true;

    constexpr std::int32_t m_limit = std::numeric_limits<std::int32_t>::max();
    while (m < m_limit) {
        ++m;
        const float lc = float((double(a) + double(a)) / double(m));
        const float fc = float(double(c) / double(lc));
        if (fc > f) break;
        if (!visit(m, n, fc, guide_wavelength(wl, lc))) return true;
    }
    const std::int32_t mmax = m - 1;

    for (m = 0; m <= mmax; ++m) {
        for (n = 1; n < m_limit; ++n) {
            const double across_width = (double(m) * 0.5) * (1.0 / double(a));
            const double across_height = (double(n) * 0.5) / double(b);
            const float lc =
                float(1.0 / std::sqrt(across_width * across_width + across_height * across_height));
            const float fc = float(double(c) / double(lc));
            if (fc >= f) break;
            if (!visit(m, n, fc, guide_wavelength(wl, lc))) return true;
        }
    }
    return true;
}

// A test of k, passed without a template: the searches below share one body.
struct Holds {
    const void* test;
    bool (*call)(const void* test, std::int32_t k);
    template <typename Test>
    Holds(const Test& t)  // NOLINT: made from any test of k, as a lambda
        : test(&t), call([](const void* p, std::int32_t k) { return (*static_cast<const Test*>(p))(k); }) {}
    bool operator()(std::int32_t k) const { return call(test, k); }
};

// The last k of first - 1 .. limit - 1 for which holds(k) is true, holds
// true up to some k and false beyond; searched outwards from a guess and
// then by halving, so a good guess costs a few calls whatever k is.
[[gnu::noinline]] inline std::int32_t last_holding(std::int32_t first, std::int32_t limit, double guess,
                                                   Holds holds) {
    const auto at = [&](std::int64_t k) { return k < first || (k < limit && holds(std::int32_t(k))); };
    const std::int64_t start = std::clamp<std::int64_t>(
        std::isfinite(guess) ? std::int64_t(std::clamp(guess, -1.0, double(limit))) : limit, first - 1,
        limit);
    // A bracket: at(low) holds, at(high) does not, widened from the guess.
    std::int64_t low = start, high = start;
    if (at(start)) {
        for (std::int64_t width = 1; at(high); width *= 2)
            low = high, high = std::min<std::int64_t>(limit, high + width);
    } else {
        for (std::int64_t width = 1; !at(low); width *= 2)
            high = low, low = std::max<std::int64_t>(first - 1, low - width);
    }
    while (high - low > 1) {
        const std::int64_t mid = low + (high - low) / 2;
        (at(mid) ? low : high) = mid;
    }
    return std::int32_t(low);
}

// How many lines the mode report gives f: the propagating TE(m,n) modes (and
// with `with_tm` the TM(m,n), m, n >= 1), decided by the same steps as
// for_each_propagating_mode, or 1 when none propagates; counting stops above
// `most`. The cutoffs rise with m and with n, so the modes of each n (or
// each m, whichever runs are fewer) are counted at once from the cutoff's
// closed form, checked by the routine's own steps at the run's end: the
// time does not grow with the guide.
inline std::int64_t mode_lines(const float& a, const float& b, const float& f, bool with_tm,
                               std::int64_t most) {
    using namespace wgconst;
    const float lc10 = float(double(a) + double(a));
    const float fc10 = float(double(c) / double(lc10));
    if (fc10 >= f || !(f > 0.0f) || std::isinf(f)) return 1;
    constexpr std::int32_t limit = std::numeric_limits<std::int32_t>::max();
    // The wavenumbers in half-waves per inch: a mode (m, n) propagates where
    // (m / 2a)^2 + (n / 2b)^2 < (f / c)^2.
    const double k = double(f) / double(c);
    const auto across = [&](double half_waves_per_inch, double side) {
        const double left = k * k - half_waves_per_inch * half_waves_per_inch;
        return left > 0 ? 2.0 * side * std::sqrt(left) : -1.0;
    };
    const std::int32_t mmax = last_holding(2, limit, 2.0 * double(a) * k, [&](std::int32_t m) {
        const float lc = float((double(a) + double(a)) / double(m));
        return !(float(double(c) / double(lc)) > f);
    });
    const auto below = [&](std::int32_t m, std::int32_t n) {
        const double across_width = (double(m) * 0.5) * (1.0 / double(a));
        const double across_height = (double(n) * 0.5) / double(b);
        const float lc = float(1.0 / std::sqrt(across_width * across_width + across_height * across_height));
        return float(double(c) / double(lc)) < f;
    };
    const std::int32_t nmax =
        last_holding(1, limit, 2.0 * double(b) * k, [&](std::int32_t n) { return below(0, n); });
    std::int64_t lines = mmax;  // TE10 to TE(mmax,0)
    if (std::int64_t(mmax) + 1 <= nmax) {
        for (std::int32_t m = 0; m <= mmax && lines <= most; ++m) {
            const std::int64_t run = last_holding(1, limit, across(m * 0.5 / double(a), double(b)),
                                                  [&](std::int32_t n) { return below(m, n); });
            lines += run * (with_tm && m > 0 ? 2 : 1);
        }
    } else {
        for (std::int32_t n = 1; n <= nmax && lines <= most; ++n) {
            // m = 0 to the last below, within the modes of n = 0's count.
            const std::int64_t last = last_holding(0, mmax + 1, across(n * 0.5 / double(b), double(a)),
                                                   [&](std::int32_t m) { return below(m, n); });
            lines += (last + 1) + (with_tm ? last : 0);
        }
    }
    return std::min(lines, most + 1);
}

}  // namespace wgcalc
