// SPDX-License-Identifier: MIT
// The run loop: one pass per call of the parameter entry, until the user
// leaves or the defaults file turns out faulty.
#include "dialog/morvane.h"
#include "core/wgstate.h"
#include "dialog/driver.h"
#include "dialog/entry.h"

void morvane() {
    wgstate.blk3.isel = 0;
    for (;;) {
        wginput();
        if (wgstate.blk3.isel == -1) return;
        pass_workspace w;
        w.f = wgstate.blk2.fdef;
        write_report_header();
        run_report(w);
        next_operation(w);
        if (wgstate.blk3.isel > 2) return;
    }
}
