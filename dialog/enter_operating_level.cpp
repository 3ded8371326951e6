// SPDX-License-Identifier: MIT
// Synthesis with a frequency or sensitivity analysis: the operating frequency
// must lie within the sweep just entered; then the one impedance level.
#include "core/wgstate.h"
#include "dialog/entry.h"

namespace {
constexpr text::Layout heading{R"L((/,6X,'Enter Operating FREQUENCY where IMPEDANCE level exists:'))L"};
constexpr text::Layout frequency_prompt{R"L((11X,'-Operating Frequency,GHz       = '))L"};
constexpr text::Layout outside_sweep{
    R"L((/,6X,'ERROR DETECTED: Operating Frequency must be between Analysis',/,22X,'Frequencies:',F7.3,' GHz and',F7.3,' GHz.',/,6X,'Re-enter Operating FREQUENCY where IMPEDANCE level exists:'))L"};
constexpr text::Layout impedance_prompt{R"L((11X,'-Impedance at ',F7.3,'GHz, Ohms = '))L"};
}  // namespace

void enter_operating_level(float fmax) {
    auto& s = wgstate;
    text::write(text::screen, heading);
    for (;;) {
        s.blk2.fdef = ask_value(frequency_prompt, s.blk5.fdefdef);
        if (inside_sweep(s.blk2.fdef, s.blk2.fmin, fmax)) break;
        text::write(text::screen, outside_sweep, {s.blk2.fmin, fmax});
    }
    s.blk4.zo = ask_value(impedance_prompt, s.blk6.zodef, {s.blk2.fdef});
}
