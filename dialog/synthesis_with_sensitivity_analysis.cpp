// SPDX-License-Identifier: MIT
// Synthesis at one impedance level, then the sensitivity table of the
// synthesised guide.
#include "core/wgcalc.h"
#include "core/wgstate.h"
#include "dialog/driver.h"
#include "io/io.h"
#include "report/layouts.h"

void synthesis_with_sensitivity_analysis(pass_workspace& w) {
    auto& s = wgstate;
    wgab(s.blk2.a, s.blk2.b, w.f, w.fc10, s.blk2.iab, s.blk3.iz, s.blk4.zo);
    wgzo(s.blk2.a, s.blk2.b, w.fc10, w.lc10, w.zpioo, w.zpvoo, w.zvioo);
    w.temp = float(double(w.fc10) + double(w.fc10));
    set_impedance_label(w);
    text::write_report(
        s.blk3.istore == 1, report::sensitivity_synthesis_heading,
        {s.blk2.a, s.blk1.syn, w.fc10, s.blk2.b, w.lc10, w.zpvi, s.blk4.zo, s.blk3.iop, w.temp, w.f});
    sensitivity_table(w);
}
