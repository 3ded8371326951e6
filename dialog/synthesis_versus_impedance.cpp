// SPDX-License-Identifier: MIT
// Synthesis versus impedances: one synthesised guide per impedance level of
// the sweep, each row at the design frequency. The power column is the peak
// power at infinite frequency.
#include "core/wgcalc.h"
#include "core/wgstate.h"
#include "dialog/driver.h"
#include "format/render_line.h"
#include "io/io.h"
#include "report/layouts.h"

void synthesis_versus_impedance(pass_workspace& w) {
    auto& s = wgstate;
    auto& g = s.wgfa1;
    const bool width_given_as_fixed = s.blk2.iab != 2;
    w.temp = width_given_as_fixed ? s.blk2.a : s.blk2.b;
    w.synab1.assign(width_given_as_fixed ? "A " : "B ");

    // Heading and column heads go to the screen together, then to the file.
    const std::initializer_list<text::Value> heading_values{w.synab1, w.temp,     s.blk1.syn, s.blk4.res1,
                                                            w.f,      s.blk4.sr1, s.blk3.iop};
    const std::initializer_list<text::Value> column_values{s.blk1.syn, s.blk1.synab};
    text::write(text::screen, report::synthesis_heading, heading_values);
    text::write(text::screen, report::synthesis_column_heads, column_values);
    if (s.blk3.istore == 1) {
        text::write(text::output_file_unit, report::synthesis_heading, heading_values);
        text::write(text::output_file_unit, report::synthesis_column_heads, column_values);
    }

    sweep(s.blk3.l, w.i, [&] {
        s.blk4.zo = sweep_value(s.blk4.zmin, w.i, s.blk4.zstep);
        wgab(s.blk2.a, s.blk2.b, w.f, w.fc10, s.blk2.iab, s.blk3.iz, s.blk4.zo);
        wgzo(s.blk2.a, s.blk2.b, w.fc10, w.lc10, w.zpioo, w.zpvoo, w.zvioo);
        wgpwr(s.blk2.a, s.blk2.b, w.pcpc, w.ptot, s.blk4.s, s.blk2.ifunc, s.blk3.iop);
        wglos(s.blk2.a, w.ac, s.blk2.b, w.f, w.qu, s.blk3.res, s.blk4.sr);
        wgfa(s.blk2.a, w.f, w.ifa, w.ptot, w.zpioo, w.zpvoo, w.zvioo);
        if (float* z = chosen_impedance(s.blk3.iz)) *z = s.blk4.zo;
        w.tp = s.blk2.iab == 1 ? s.blk2.b : s.blk2.a;
        text::write_report_line<report::synthesis_row>(s.blk3.istore == 1, w.fc10, g.wl, g.wg, w.tp, g.zpi,
                                                       g.zvi, g.zpv, w.ac, w.ptot);
    });
}
