// SPDX-License-Identifier: MIT
// TE(m,n) mode analysis versus frequency: the heading and column heads here,
// the lines of each frequency from wgmode.
#include "core/wgcalc.h"
#include "core/wgstate.h"
#include "dialog/driver.h"
#include "io/io.h"
#include "report/layouts.h"

void mode_analysis(pass_workspace& w) {
    auto& s = wgstate;
    const bool to_file = s.blk3.istore == 1;
    text::write_report(to_file, report::mode_heading, {s.blk2.a, s.blk2.b, s.blk3.iop});
    text::write_report(to_file, report::mode_column_heads);
    sweep(s.blk3.l, w.i, [&] {
        w.f = sweep_value(s.blk2.fmin, w.i, s.blk2.fstep);
        wgmode(s.blk2.a, s.blk2.b, w.f, s.blk3.istore);
    });
}
