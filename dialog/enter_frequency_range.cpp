// SPDX-License-Identifier: MIT
// Start, stop and step of the frequency sweep, tested against the TE10 and
// TE20 cutoffs of the width just entered. A synthesis of the width takes any
// start frequency, since the width is not known yet; its stop frequency is
// still tested against the width currently held.
#include "core/wgstate.h"
#include "dialog/entry.h"

namespace {

constexpr text::Layout impedance_heading{
    R"L((/,6X,'Please enter Frequency range for IMPEDANCE ANALYSIS:'))L"};
constexpr text::Layout sensitivity_heading{
    R"L((/,6X,'Please enter Frequency range for SENSITIVITY ANALYSIS:'))L"};
constexpr text::Layout modal_heading{R"L((/,6X,'Please enter Frequency range for MODAL ANALYSIS:'))L"};
constexpr text::Layout te10_line{
    R"L((11X,'-Waveguide`s TE10 Cutoff Freq  =',F8.4,' GHz for W/G width =',F6.3,'"'))L"};
constexpr text::Layout te20_line{
    R"L((11X,'-Waveguide`s TE20 Cutoff Freq  =',F8.4,' GHz for W/G width =',F6.3,'"'))L"};
constexpr text::Layout start_prompt{R"L((11X,'-Analysis Start Frequency, GHz = '))L"};
// Both rejection texts take the TE10 cutoff first and the TE20 cutoff second, matching the order
// of the values passed with them.
constexpr text::Layout start_rejected{
    R"L((/,6X,'ERROR DETECTED: Analysis Start Frequency must be:',/,10X,'1. Greater than TE10 Cutoff Frequency (FC10 =',F6.3,' GHz) and',/,10X,'2. Less that TE20 Cutoff Frequency (FC20 = ',F6.3,' GHz).',//,6X,'Please re-enter Analysis Start Frequency:'))L"};
constexpr text::Layout stop_prompt{R"L((11X,'-Analysis Stop  Frequency, GHz = '))L"};
constexpr text::Layout stop_rejected{
    R"L((/,6X,'ERROR DETECTED: Analysis Stop Frequency must be:',/,10X,'1. Greater than TE10 Cutoff Frequency (FC10 =',F6.3,' GHz) and',/,10X,'2. Less that TE20 Cutoff Frequency (FC20 = ',F6.3,' GHz).',//,6X,'Please re-enter Analysis Stop Frequency:'))L"};
constexpr text::Layout step_prompt{R"L((11X,'-Analysis Step  Frequency, GHz = '))L"};

}  // namespace

// The width, ifunc and iab must already be in wgstate. The stop frequency is not stored there, so
// the caller has to keep fmax for later use.
void enter_frequency_range(SweepHeading heading, float& fmax) {
    auto& s = wgstate;
    const text::Layout& title = heading == SweepHeading::impedance     ? impedance_heading
                                : heading == SweepHeading::sensitivity ? sensitivity_heading
                                                                       : modal_heading;
    text::write(text::screen, title);

    // In this case enter_synthesis_dimension asks for the height alone, so the width read below is
    // whatever blk2.a held before.
    const bool width_unknown = s.blk2.ifunc == 2 && s.blk2.iab == 2;
    float fc10 = 0, fc20 = 0;
    for (;;) {
        fc10 = te10_cutoff(s.blk2.a);
        text::write(text::screen, te10_line, {fc10, s.blk2.a});
        // A blank, zero or negative answer yields fmindef, which is then tested like a typed
        // value. A default outside the band is therefore refused too.
        s.blk2.fmin = ask_value(start_prompt, s.blk6.fmindef);
        // Leaving here skips the TE20 cutoff, which is why the stop loop works it out again before
        // using it. fc10 is already set and carries over.
        if (width_unknown) break;
        fc20 = te20_cutoff(s.blk2.a);
        // For a width of 0.9 inches the cutoffs are about 6.56 and 13.11 GHz, so a start of 8.2
        // passes and one of 14 is asked again.
        if (inside_te10_band(s.blk2.fmin, fc10, fc20)) break;
        text::write(text::screen, start_rejected, {fc10, fc20});
    }
    for (;;) {
        fc20 = te20_cutoff(s.blk2.a);
        text::write(text::screen, te20_line, {fc20, s.blk2.a});
        fmax = ask_value(stop_prompt, s.blk6.fmaxdef);
        if (inside_te10_band(fmax, fc10, fc20)) break;
        text::write(text::screen, stop_rejected, {fc10, fc20});
    }
    s.blk2.fstep = ask_value(step_prompt, s.blk6.fstepdef);
    // The count needs all three answers, so it comes last. impedance_table runs over l rows and
    // rebuilds each frequency from fmin, the row index and fstep, without needing fmax.
    s.blk3.l = sweep_count(s.blk2.fmin, fmax, s.blk2.fstep);
}
