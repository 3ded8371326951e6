// SPDX-License-Identifier: MIT
// The dimension that a synthesis keeps: the width A when the height is
// synthesised, the height B when the width is. The labels of the reports
// follow the method.
#include "core/wgstate.h"
#include "dialog/entry.h"

namespace {
constexpr text::Layout dimensions_heading{R"L((/,6X,'Please enter the following DIMENSIONAL DATA:'))L"};
constexpr text::Layout width_prompt{R"L((11X,'-Waveguide Width       (A), Inches = '))L"};
constexpr text::Layout height_prompt{R"L((11X,'-Waveguide Height      (B), Inches = '))L"};
}  // namespace

void enter_synthesis_dimension() {
    auto& s = wgstate;
    text::write(text::screen, dimensions_heading);
    if (s.blk2.iab == 1) {
        s.blk2.a = ask_value(width_prompt, s.blk5.adef);
        s.blk1.syn.assign("Height");
        s.blk1.synab.assign("B ");
    } else {
        s.blk2.b = ask_value(height_prompt, s.blk5.bdef);
        s.blk1.syn.assign("Width ");
        s.blk1.synab.assign("A ");
    }
}
