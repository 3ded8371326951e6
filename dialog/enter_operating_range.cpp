// SPDX-License-Identifier: MIT
// Synthesis versus impedances: the operating frequency (above the TE10
// cutoff of the given width when the height is synthesised) and the range of
// impedance levels with its step count.
#include "core/wgstate.h"
#include "dialog/entry.h"

namespace {
constexpr text::Layout heading{R"L((/,6X,'Enter Operating FREQUENCY where IMPEDANCE level exists:'))L"};
constexpr text::Layout te10_line{
    R"L((11X,'-Waveguide`s TE10 Cutoff Frequency, GHz=',F8.4,' for W/G width =',F6.3,'"'))L"};
constexpr text::Layout frequency_prompt{R"L((11X,'-Operating Frequency,        GHz       = '))L"};
constexpr text::Layout below_cutoff{
    R"L((/,6X,'ERROR DETECTED: Operating Frequency must be greater than',/,22X,'TE10 Cutoff Frequency (FC10 = ',F8.3,' GHz).',/,6X,'Re-enter Operating FREQUENCY where IMPEDANCE level exists:'))L"};
constexpr text::Layout minimum_prompt{R"L((11X,'-Minimum Impedance at ',F6.2,' GHz, Ohms = '))L"};
constexpr text::Layout maximum_prompt{R"L((11X,'-Maximum Impedance at ',F6.2,' GHz, Ohms = '))L"};
constexpr text::Layout step_prompt{R"L((11X,'-Imped. Step Size  at ',F6.2,' GHz, Ohms = '))L"};
}  // namespace

void enter_operating_range() {
    auto& s = wgstate;
    const bool height_synthesis = s.blk2.iab == 1;
    float fc10 = 0;
    // The cutoff depends on the given width, so blk2.a must be entered first. When the width is
    // synthesised fc10 stays 0 and is never tested.
    if (height_synthesis) fc10 = te10_cutoff(s.blk2.a);
    text::write(text::screen, heading);
    if (height_synthesis) text::write(text::screen, te10_line, {fc10, s.blk2.a});
    for (;;) {
        s.blk2.fdef = ask_value(frequency_prompt, s.blk5.fdefdef);
        // The comparison is strict, so a frequency equal to the cutoff is asked again. With a
        // width of 0.9 inches, about 6.56 GHz, 6 is refused and 10 accepted; no upper limit
        // applies.
        if (!height_synthesis || s.blk2.fdef > fc10) break;
        text::write(text::screen, below_cutoff, {fc10});
    }
    s.blk4.zmin = ask_value(minimum_prompt, s.blk6.zmindef, {s.blk2.fdef});
    float zmax = ask_value(maximum_prompt, s.blk6.zmaxdef, {s.blk2.fdef});
    // A maximum below the minimum is raised to it instead of being asked again: 100 and then 50
    // ohms give a range from 100 to 100.
    if (s.blk4.zmin > zmax) zmax = s.blk4.zmin;
    s.blk4.zstep = ask_value(step_prompt, s.blk6.zstepdef, {s.blk2.fdef});
    // zmax is local and ends here; the range lives on in wgstate as zmin, zstep and the count l,
    // the same field that enter_frequency_range sets.
    s.blk3.l = sweep_count(s.blk4.zmin, zmax, s.blk4.zstep);
}
