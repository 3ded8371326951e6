// SPDX-License-Identifier: MIT
// Width S of the central region for the percent-power figure: only a width
// below A is accepted, and the question is asked until one is typed.
#include "core/wgstate.h"
#include "dialog/entry.h"

namespace {
constexpr text::Layout heading{R"L((/,6X,'Please enter Width for Percentage Power Calculation:'))L"};
constexpr text::Layout prompt{R"L((11X,'-Width of Central Region (S), Inches = '))L"};
constexpr text::Layout too_wide{
    R"L((/,6X,'ERROR DETECTED: Width of Central Region (S) must be',/,22X,'less than Waveguide Width (A =',F7.3,'").',/,6X,'Please re-enter Width of Central Region (S):'))L"};
}  // namespace

void enter_central_region() {
    auto& s = wgstate;
    text::write(text::screen, heading);
    for (;;) {
        s.blk4.s = ask_value(prompt, s.blk5.sdef);
        if (narrower_than_width(s.blk4.s, s.blk2.a)) return;
        text::write(text::screen, too_wide, {s.blk2.a});
    }
}
