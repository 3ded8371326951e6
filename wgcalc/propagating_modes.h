// SPDX-License-Identifier: MIT
#pragma once
// The TE(m,n) modes that propagate at f, in the order of the mode report:
// TE10 first, then TE(m,0) upwards, then for each m the modes with n of 1 or
// more. Grouped by m, not sorted by cutoff. The report (wgmode) and the
// library's mode lists both take the modes from here.

#include <cmath>
#include <cstdint>
#include <limits>

#include "wgcalc/wgcalc.h"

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

}  // namespace wgcalc
