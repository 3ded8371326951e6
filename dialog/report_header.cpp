// SPDX-License-Identifier: MIT
// The header above every report, with the date and time of the first pass.
// On a pass with storage on the output file is connected between the screen
// copy and the file copy, so a failed open still leaves the header on screen.
#include "core/wgstate.h"
#include "dialog/driver.h"
#include "io/io.h"
#include "report/layouts.h"

void write_report_header() {
    const auto& t = wgstate.blk1;
    text::write(text::screen, report::header, {t.imon, t.iday, t.iyr, t.ihr, t.imin, t.isec});
    if (wgstate.blk3.istore == 1) {
        connect_output_file();
        text::write(text::output_file_unit, report::header, {t.imon, t.iday, t.iyr, t.ihr, t.imin, t.isec});
    }
}
