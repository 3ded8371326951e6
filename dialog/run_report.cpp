// SPDX-License-Identifier: MIT
// One report per pass: the function is tested first, then the option; any
// unlisted value takes the fallback branch.
#include "core/wgstate.h"
#include "dialog/driver.h"

void run_report(pass_workspace& w) {
    const auto ifunc = wgstate.blk2.ifunc;
    const auto iop = wgstate.blk3.iop;
    if (ifunc == 2) {
        if (iop == 2)
            synthesis_with_frequency_analysis(w);
        else if (iop == 3)
            synthesis_with_sensitivity_analysis(w);
        else
            synthesis_versus_impedance(w);
    } else {
        if (iop == 3)
            mode_analysis(w);
        else if (iop == 2)
            sensitivity_analysis(w);
        else
            impedance_analysis(w);
    }
}

float* chosen_impedance(std::int32_t iz) {
    auto& g = wgstate.wgfa1;
    switch (iz) {
        case 1:
            return &g.zpi;
        case 2:
            return &g.zvi;
        case 3:
            return &g.zpv;
        default:
            return nullptr;
    }
}
