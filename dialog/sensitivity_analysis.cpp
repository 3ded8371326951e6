// SPDX-License-Identifier: MIT
// Sensitivity analysis versus frequency: how the impedance, the guide
// wavelength and the insertion phase respond to the dimensions.
#include "core/wgcalc.h"
#include "core/wgstate.h"
#include "dialog/driver.h"
#include "format/render_line.h"
#include "io/io.h"
#include "report/layouts.h"

void sensitivity_analysis(pass_workspace& w) {
    auto& s = wgstate;
    // The workspace is new for each pass, so this call has to come before the heading, which
    // prints fc10 and lc10.
    wgzo(s.blk2.a, s.blk2.b, w.fc10, w.lc10, w.zpioo, w.zpvoo, w.zvioo);
    w.fc20 = float(double(w.fc10) + double(w.fc10));
    text::write_report(s.blk3.istore == 1, report::sensitivity_heading,
                       {s.blk2.a, w.fc10, s.blk2.b, w.lc10, s.blk3.iop, w.fc20});
    sensitivity_table(w);
}

// Also ends the synthesis with sensitivity analysis. The caller must have settled a and b and
// filled fc10. The sweep overwrites w.f, so a heading that shows the design frequency has to be
// written before the call.
void sensitivity_table(pass_workspace& w) {
    auto& s = wgstate;
    auto& g = s.wgfa1;
    const bool to_file = s.blk3.istore == 1;
    text::write_report(to_file, report::sensitivity_column_heads);
    sweep(s.blk3.l, w.i, [&] {
        w.f = sweep_value(s.blk2.fmin, w.i, s.blk2.fstep);
        wgsen(s.blk2.a, s.blk2.b, w.f, w.ifa, w.sipa, w.swga, w.szoa, w.szob, g.wg, g.wl);
        // With ifa at 1 the row shows the cutoff fc10 in place of the wavelength and sensitivity
        // columns.
        if (w.ifa == 1)
            text::write_report_line<report::cutoff_row>(to_file, w.f, g.wl, w.fc10);
        else
            text::write_report_line<report::sensitivity_row>(to_file, w.f, g.wl, g.wg, w.szoa, w.szob, w.swga,
                                                             w.sipa);
    });
}
