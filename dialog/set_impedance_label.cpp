// SPDX-License-Identifier: MIT
// The label of the impedance type of a synthesis: Z(P,I) unless iz says otherwise.
#include "core/wgstate.h"
#include "dialog/driver.h"

void set_impedance_label(pass_workspace& w) {
    const auto iz = wgstate.blk3.iz;
    w.zpvi.assign(iz == 2 ? "Z(V,I)" : iz == 3 ? "Z(P,V)" : "Z(P,I)");
}
