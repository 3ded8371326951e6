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

// How many lines the mode report gives f: the propagating TE(m,n) modes (and
// with `with_tm` the TM(m,n), m, n >= 1), decided by the same steps as
// for_each_propagating_mode, or 1 when none propagates; counting stops above
// `most`. The cutoffs rise with m and with n, so each run's end is found by
// halving rather than by visiting its modes.
inline std::int64_t mode_lines(const float& a, const float& b, const float& f, bool with_tm,
                               std::int64_t most) {
    using namespace wgconst;
    const float lc10 = float(double(a) + double(a));
    const float fc10 = float(double(c) / double(lc10));
    if (fc10 >= f || !(f > 0.0f) || std::isinf(f)) return 1;
    constexpr std::int32_t m_limit = std::numeric_limits<std::int32_t>::max();
    // The last of first..limit - 1 for which `below` holds, or first - 1.
    const auto last_below = [](std::int32_t first, auto below) {
        std::int32_t low = first - 1, high = m_limit;  // below(low) holds, below(high) does not
        while (high - low > 1) {
            const std::int32_t mid = low + (high - low) / 2;
            (below(mid) ? low : high) = mid;
        }
        return low;
    };
    const std::int32_t mmax = last_below(2, [&](std::int32_t m) {
        const float lc = float((double(a) + double(a)) / double(m));
        return !(float(double(c) / double(lc)) > f);
    });
    std::int64_t lines = mmax;  // TE10 to TE(mmax,0)
    for (std::int32_t m = 0; m <= mmax && lines <= most; ++m) {
        const std::int64_t runs = last_below(1, [&](std::int32_t n) {
            const double across_width = (double(m) * 0.5) * (1.0 / double(a));
            const double across_height = (double(n) * 0.5) / double(b);
            const float lc =
                float(1.0 / std::sqrt(across_width * across_width + across_height * across_height));
            return float(double(c) / double(lc)) < f;
        });
        lines += runs * (with_tm && m > 0 ? 2 : 1);
    }
    return std::min(lines, most + 1);
}

}  // namespace wgcalc
