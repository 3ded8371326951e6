// SPDX-License-Identifier: MIT
// The banner, the program line with the first pass's date, the description.
#include "core/wgstate.h"
#include "dialog/entry.h"

namespace {
constexpr text::Layout banner{
    R"L((///,14X,'Morvane Project contributors, free software for RF use',/,16X,'RF/Microwave Computer-Aided Engineering Software.'))L"};
// MORVANE_RELEASE, the major and minor version of the project ("1.0"), comes
// from the build.
constexpr text::Layout program_line{"(16X,'  Program: Morvane (v. " MORVANE_RELEASE
                                    ")   Date: ',I2,'/',I2,'/',I4)"};
constexpr text::Layout description{
    R"L((/,6X,'This program performs Impedance ANALYSIS versus Frequency and',/,6X,'Dimensional SYNTHESIS for Rectangular Waveguide transmission lines.'))L"};
}  // namespace

void show_opening_screen() {
    const auto& t = wgstate.blk1;
    text::write(text::screen, banner);
    text::write(text::screen, program_line, {t.imon, t.iday, t.iyr});
    text::write(text::screen, description);
}
