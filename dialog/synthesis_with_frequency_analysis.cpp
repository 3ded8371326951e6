// SPDX-License-Identifier: MIT
// Synthesis at one impedance level, then the impedance table of the
// synthesised guide; the row at the design frequency shows the level asked for.
#include "core/wgcalc.h"
#include "core/wgstate.h"
#include "dialog/driver.h"
#include "io/io.h"
#include "report/layouts.h"

void synthesis_with_frequency_analysis(pass_workspace& w) {
    auto& s = wgstate;
    const bool to_file = s.blk3.istore == 1;
    wgab(s.blk2.a, s.blk2.b, w.f, w.fc10, s.blk2.iab, s.blk3.iz, s.blk4.zo);
    w.fp = w.f;
    wgzo(s.blk2.a, s.blk2.b, w.fc10, w.lc10, w.zpioo, w.zpvoo, w.zvioo);
    w.temp = float(double(w.fc10) + double(w.fc10));
    text::write_report(
        to_file, report::frequency_synthesis_heading,
        {s.blk2.a, s.blk1.syn, s.blk4.res1, s.blk2.b, s.blk4.sr1, w.lc10, s.blk3.iop, w.fc10, w.temp});
    set_impedance_label(w);
    text::write_report(to_file, report::synthesis_level, {w.zpvi, s.blk4.zo, w.f});
    impedance_table(w);
}
