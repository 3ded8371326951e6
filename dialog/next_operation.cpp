// SPDX-License-Identifier: MIT
// The closing lines of a pass and the OPERATION menu that sets isel.
#include <cmath>
#include <limits>

#include "core/wgstate.h"
#include "dialog/driver.h"
#include "io/io.h"
#include "report/layouts.h"

namespace {
constexpr text::Layout menu{
    "(/,6X,'Rectangular Waveguide calculations completed.',' Select next OPERATION:',/,15X,"
    "'1. Select new OPTION.',/,15X,'2. RECYCLE and CONTINUE.',/,14X,'*3. EXIT to operating system.')"};
constexpr text::Layout prompt{"(6X,'OPERATION selected = ')"};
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
