// SPDX-License-Identifier: MIT
// Impedance analysis versus frequency: wavelengths, the three impedances,
// loss and peak power per row, then the values at infinite frequency and the
// share of the power in the central region.
#include "core/wgcalc.h"
#include "core/wgstate.h"
#include "dialog/driver.h"
#include "format/render_line.h"
#include "io/io.h"
#include "report/layouts.h"

void impedance_analysis(pass_workspace& w) {
    auto& s = wgstate;
    wgzo(s.blk2.a, s.blk2.b, w.fc10, w.lc10, w.zpioo, w.zpvoo, w.zvioo);
    w.fc20 = float(double(w.fc10) + double(w.fc10));
    text::write_report(s.blk3.istore == 1, report::impedance_heading,
                       {s.blk2.a, s.blk4.res1, s.blk2.b, s.blk4.sr1, w.lc10, s.blk3.iop, w.fc10, w.fc20});
    impedance_table(w);
}

void impedance_table(pass_workspace& w) {
    auto& s = wgstate;
    auto& g = s.wgfa1;
    const bool to_file = s.blk3.istore == 1;
    text::write_report(to_file, report::impedance_column_heads);
    wgpwr(s.blk2.a, s.blk2.b, w.pcpc, w.ptot, s.blk4.s, s.blk2.ifunc, s.blk3.iop);
    sweep(s.blk3.l, w.i, [&] {
        w.f = sweep_value(s.blk2.fmin, w.i, s.blk2.fstep);
        wgfa(s.blk2.a, w.f, w.ifa, w.ptot, w.zpioo, w.zpvoo, w.zvioo);
        if (w.ifa == 1) {
            text::write_report_line<report::cutoff_row>(to_file, w.f, g.wl, w.fc10);
            return;
        }
        wglos(s.blk2.a, w.ac, s.blk2.b, w.f, w.qu, s.blk3.res, s.blk4.sr);
        // In a synthesis, the row at the design frequency shows the impedance asked for.
        if (s.blk2.ifunc != 1 && w.f == w.fp)
            if (float* z = chosen_impedance(s.blk3.iz)) *z = s.blk4.zo;
        text::write_report_line<report::impedance_row>(to_file, w.f, g.wl, g.wg, g.zpi, g.zvi, g.zpv, w.ac,
                                                       g.pf);
    });
    text::write_report(to_file, report::infinity_row, {w.zpioo, w.zvioo, w.zpvoo, w.ptot});
    if (s.blk2.ifunc != 2) text::write_report(to_file, report::percent_power, {s.blk4.s, w.pcpc});
}
