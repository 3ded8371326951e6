// The TE(m,n) modes that propagate at f, one report line each: TE10 first,
// then TE(m,0) upwards, then for each m the modes with n of 1 or more.
// Grouped by m, not sorted by cutoff.
#include <cmath>
#include <limits>

#include "report/layouts.h"
#include "text/render_line.h"
#include "text/text.h"
#include "wgcalc/wgcalc.h"

namespace {

float guide_wavelength(float wl, float lc) {
    const double ratio = double(wl) / double(lc);
    return float(double(wl) / std::sqrt(1.0 - ratio * ratio));
}

}  // namespace

void wgmode(const float& a, const float& b, const float& f, const std::int32_t& istore) {
    using namespace wgconst;
    const bool to_file = istore == 1;
    const float wl = float(double(c) / double(f));
    const float lc10 = float(double(a) + double(a));
    const float fc10 = float(double(c) / double(lc10));
    // Only a positive finite frequency has a finite list of modes; any other
    // is shown as a guide in cutoff.
    if (fc10 >= f || !(f > 0.0f) || std::isinf(f)) {
        text::write_report_line<report::all_modes_cut_off>(to_file, f, fc10);
        return;
    }
    std::int32_t m = 1, n = 0;
    text::write_report_line<report::first_mode>(to_file, f, wl, m, n, fc10, guide_wavelength(wl, lc10));

    constexpr std::int32_t m_limit = std::numeric_limits<std::int32_t>::max();
    while (m < m_limit) {
        ++m;
        const float lc = float((double(a) + double(a)) / double(m));
        const float fc = float(double(c) / double(lc));
        if (fc > f) break;
        text::write_report_line<report::further_mode>(to_file, m, n, fc, guide_wavelength(wl, lc));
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
            text::write_report_line<report::further_mode>(to_file, m, n, fc, guide_wavelength(wl, lc));
        }
    }
}
