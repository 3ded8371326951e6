// SPDX-License-Identifier: MIT
// The sweeps of a pass: the frequency range of an analysis, and the
// operating frequency with one impedance level or a range of levels of a
// synthesis.
#include "core/wgstate.h"
#include "dialog/entry.h"

// Start, stop and step of the frequency sweep, tested against the TE10 and
// TE20 cutoffs of the width just entered. A synthesis of the width takes any
// start frequency, since the width is not known yet; its stop frequency is
// still tested against the width currently held.
namespace {

constexpr text::Layout impedance_heading =
    text::layout<R"L((/,6X,'Please enter Frequency range for IMPEDANCE ANALYSIS:'))L">;
constexpr text::Layout sensitivity_heading =
    text::layout<R"L((/,6X,'Please enter Frequency range for SENSITIVITY ANALYSIS:'))L">;
constexpr text::Layout modal_heading =
    text::layout<R"L((/,6X,'Please enter Frequency range for MODAL ANALYSIS:'))L">;
constexpr text::Layout te10_line =
    text::layout<R"L((11X,'-Waveguide`s TE10 Cutoff Freq  =',F8.4,' GHz for W/G width =',F6.3,'"'))L">;
constexpr text::Layout te20_line =
    text::layout<R"L((11X,'-Waveguide`s TE20 Cutoff Freq  =',F8.4,' GHz for W/G width =',F6.3,'"'))L">;
constexpr text::Layout start_prompt = text::layout<R"L((11X,'-Analysis Start Frequency, GHz = '))L">;
constexpr text::Layout start_rejected = text::layout<
    R"L((/,6X,'ERROR DETECTED: Analysis Start Frequency must be:',/,10X,'1. Greater than TE10 Cutoff Frequency (FC10 =',F6.3,' GHz) and',/,10X,'2. Less that TE20 Cutoff Frequency (FC20 = ',F6.3,' GHz).',//,6X,'Please re-enter Analysis Start Frequency:'))L">;
constexpr text::Layout stop_prompt = text::layout<R"L((11X,'-Analysis Stop  Frequency, GHz = '))L">;
constexpr text::Layout stop_rejected = text::layout<
    R"L((/,6X,'ERROR DETECTED: Analysis Stop Frequency must be:',/,10X,'1. Greater than TE10 Cutoff Frequency (FC10 =',F6.3,' GHz) and',/,10X,'2. Less that TE20 Cutoff Frequency (FC20 = ',F6.3,' GHz).',//,6X,'Please re-enter Analysis Stop Frequency:'))L">;
constexpr text::Layout step_prompt = text::layout<R"L((11X,'-Analysis Step  Frequency, GHz = '))L">;

}  // namespace

void enter_frequency_range(SweepHeading heading, float& fmax) {
    auto& s = wgstate;
    const text::Layout& title = heading == SweepHeading::impedance     ? impedance_heading
                                : heading == SweepHeading::sensitivity ? sensitivity_heading
                                                                       : modal_heading;
    text::write(text::screen, title);

    const bool width_unknown = s.blk2.ifunc == 2 && s.blk2.iab == 2;
    float fc10 = 0, fc20 = 0;
    for (;;) {
        fc10 = te10_cutoff(s.blk2.a);
        text::write(text::screen, te10_line, {fc10, s.blk2.a});
        s.blk2.fmin = ask_value(start_prompt, s.blk6.fmindef);
        if (width_unknown) break;
        fc20 = te20_cutoff(s.blk2.a);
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
    s.blk3.l = sweep_count(s.blk2.fmin, fmax, s.blk2.fstep);
}

// Synthesis with a frequency or sensitivity analysis: the operating frequency
// must lie within the sweep just entered; then the one impedance level.
namespace {
constexpr text::Layout operating_heading =
    text::layout<R"L((/,6X,'Enter Operating FREQUENCY where IMPEDANCE level exists:'))L">;
constexpr text::Layout level_frequency_prompt =
    text::layout<R"L((11X,'-Operating Frequency,GHz       = '))L">;
constexpr text::Layout outside_sweep = text::layout<
    R"L((/,6X,'ERROR DETECTED: Operating Frequency must be between Analysis',/,22X,'Frequencies:',F7.3,' GHz and',F7.3,' GHz.',/,6X,'Re-enter Operating FREQUENCY where IMPEDANCE level exists:'))L">;
constexpr text::Layout impedance_prompt = text::layout<R"L((11X,'-Impedance at ',F7.3,'GHz, Ohms = '))L">;
}  // namespace

void enter_operating_level(float fmax) {
    auto& s = wgstate;
    text::write(text::screen, operating_heading);
    for (;;) {
        s.blk2.fdef = ask_value(level_frequency_prompt, s.blk5.fdefdef);
        if (inside_sweep(s.blk2.fdef, s.blk2.fmin, fmax)) break;
        text::write(text::screen, outside_sweep, {s.blk2.fmin, fmax});
    }
    s.blk4.zo = ask_value(impedance_prompt, s.blk6.zodef, {s.blk2.fdef});
}

// Synthesis versus impedances: the operating frequency (above the TE10
// cutoff of the given width when the height is synthesised) and the range of
// impedance levels with its step count.
namespace {
constexpr text::Layout range_te10_line =
    text::layout<R"L((11X,'-Waveguide`s TE10 Cutoff Frequency, GHz=',F8.4,' for W/G width =',F6.3,'"'))L">;
constexpr text::Layout range_frequency_prompt =
    text::layout<R"L((11X,'-Operating Frequency,        GHz       = '))L">;
constexpr text::Layout below_cutoff = text::layout<
    R"L((/,6X,'ERROR DETECTED: Operating Frequency must be greater than',/,22X,'TE10 Cutoff Frequency (FC10 = ',F8.3,' GHz).',/,6X,'Re-enter Operating FREQUENCY where IMPEDANCE level exists:'))L">;
constexpr text::Layout minimum_prompt =
    text::layout<R"L((11X,'-Minimum Impedance at ',F6.2,' GHz, Ohms = '))L">;
constexpr text::Layout maximum_prompt =
    text::layout<R"L((11X,'-Maximum Impedance at ',F6.2,' GHz, Ohms = '))L">;
constexpr text::Layout impedance_step_prompt =
    text::layout<R"L((11X,'-Imped. Step Size  at ',F6.2,' GHz, Ohms = '))L">;
}  // namespace

void enter_operating_range() {
    auto& s = wgstate;
    const bool height_synthesis = s.blk2.iab == 1;
    float fc10 = 0;
    if (height_synthesis) fc10 = te10_cutoff(s.blk2.a);
    text::write(text::screen, operating_heading);
    if (height_synthesis) text::write(text::screen, range_te10_line, {fc10, s.blk2.a});
    for (;;) {
        s.blk2.fdef = ask_value(range_frequency_prompt, s.blk5.fdefdef);
        if (!height_synthesis || s.blk2.fdef > fc10) break;
        text::write(text::screen, below_cutoff, {fc10});
    }
    s.blk4.zmin = ask_value(minimum_prompt, s.blk6.zmindef, {s.blk2.fdef});
    float zmax = ask_value(maximum_prompt, s.blk6.zmaxdef, {s.blk2.fdef});
    if (s.blk4.zmin > zmax) zmax = s.blk4.zmin;
    s.blk4.zstep = ask_value(impedance_step_prompt, s.blk6.zstepdef, {s.blk2.fdef});
    s.blk3.l = sweep_count(s.blk4.zmin, zmax, s.blk4.zstep);
}
