// SPDX-License-Identifier: MIT
// The main program: the run loop of passes, the header above every report and
// the closing lines with the OPERATION menu that sets isel.
#include <cmath>
#include <limits>

#include "core/wgstate.h"
#include "dialog/driver.h"
#include "dialog/entry.h"
#include "dialog/morvane.h"
#include "io/io.h"
#include "report/describe/layouts.h"

// The run loop: one pass per call of the parameter entry, until the user
// leaves or the defaults file turns out faulty.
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

// The header above every report, with the date and time of the first pass.
// On a pass with storage on the output file is connected between the screen
// copy and the file copy, so a failed open still leaves the header on screen.
void write_report_header() {
    const auto& t = wgstate.blk1;
    text::write(text::screen, report::header, {t.imon, t.iday, t.iyr, t.ihr, t.imin, t.isec});
    if (wgstate.blk3.istore == 1) {
        connect_output_file();
        text::write(text::output_file_unit, report::header, {t.imon, t.iday, t.iyr, t.ihr, t.imin, t.isec});
    }
}

// The closing lines of a pass and the OPERATION menu that sets isel.
namespace {
constexpr text::Layout menu = text::layout<
    "(/,6X,'Rectangular Waveguide calculations completed.',' Select next OPERATION:',/,15X,"
    "'1. Select new OPTION.',/,15X,'2. RECYCLE and CONTINUE.',/,14X,'*3. EXIT to operating system.')">;
constexpr text::Layout prompt = text::layout<"(6X,'OPERATION selected = ')">;
}  // namespace

void next_operation(pass_workspace& w) {
    const bool storing = wgstate.blk3.istore == 1;
    if (storing) text::write(text::output_file_unit, report::closing_rule);
    text::write(text::screen, report::closing_rule);
    if (storing) text::write_report(true, report::output_stored, {wgstate.blk1.fn});
    text::write(text::screen, menu);
    text::write(text::screen, prompt, {}, text::Advance::no);
    // At a terminal, Ctrl-D here leaves as the answer 3 does.
    if (text::read_or_end(text::keyboard, text::number_layout, w.sel) != text::ReadResult::ok) {
        wgstate.blk3.isel = 3;
        return;
    }
    wgstate.blk3.isel = text::nearest_integer(w.sel);
    if (wgstate.blk3.isel < 1) wgstate.blk3.isel = 3;
}
