// SPDX-License-Identifier: MIT
// The TE(m,n) modes that propagate at f, one report line each, in the order
// of for_each_propagating_mode; a guide in cutoff gets one line saying so.
#include "core/propagating_modes.h"
#include "core/wgcalc.h"
#include "format/render_line.h"
#include "io/io.h"
#include "report/layouts.h"

void wgmode(const float& a, const float& b, const float& f, const std::int32_t& istore) {
    const bool to_file = istore == 1;
    float wl = 0, fc10 = 0;
    const bool propagates = wgcalc::for_each_propagating_mode(
        a, b, f, wl, fc10, [&](std::int32_t m, std::int32_t n, float fc, float wg) {
            if (m == 1 && n == 0)
                text::write_report_line<report::first_mode>(to_file, f, wl, m, n, fc, wg);
            else
                text::write_report_line<report::further_mode>(to_file, m, n, fc, wg);
            return true;
        });
    if (!propagates) text::write_report_line<report::all_modes_cut_off>(to_file, f, fc10);
}
