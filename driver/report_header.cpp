// SPDX-License-Identifier: MIT
// The header above every report, with the date and time of the first pass.
// On a pass with storage on the output file is connected between the screen
// copy and the file copy, so a failed open still leaves the header on screen.
#include "driver/driver.h"
#include "entry/wgstate.h"
#include "text/text.h"

namespace {
// MORVANE_RELEASE, the major and minor version of the project ("1.0"), comes
// from the build.
constexpr text::Layout header{
    "(/,6X,72(1H-),/,8X,'Morvane (v. " MORVANE_RELEASE
    ")',21X,'Date:',I2,'/',I2,'/',I4,' at ',I2,':',I2,':',I2,"
    "' Hours',/,15X,'  Morvane Project contributors, free software for RF use',/,15X,"
    "' RF/Microwave Computer-Aided Engineering Design Data For',/,15X,"
    "'        Rectangular Waveguide Transmission Lines:',/)"};
}  // namespace

void write_report_header() {
    const auto& t = wgstate.blk1;
    text::write(text::screen, header, {t.imon, t.iday, t.iyr, t.ihr, t.imin, t.isec});
    if (wgstate.blk3.istore == 1) {
        connect_output_file();
        text::write(text::output_file_unit, header, {t.imon, t.iday, t.iyr, t.ihr, t.imin, t.isec});
    }
}
