// SPDX-License-Identifier: MIT
// TE10 cutoff and the three guide impedances in the limit of infinite frequency.
#include "core/wgcalc.h"

void wgzo(const float& a, const float& b, float& fc10, float& lc10, float& zpioo, float& zpvoo,
          float& zvioo) {
    using namespace wgconst;
    lc10 = float(double(a) + double(a));
    fc10 = float(double(c) / double(lc10));
    zvioo = float(((double(b) * double(pi)) * double(eta)) / (double(a) + double(a)));
    zpvoo = float(((double(b) + double(b)) * double(eta)) / double(a));
    zpioo = float((double(zvioo) * double(zvioo)) / double(zpvoo));
}
