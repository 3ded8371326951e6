// SPDX-License-Identifier: MIT
// Normalised sensitivities of the TE10 quantities to the guide's dimensions.
// Only ifa and wl are written when the guide is cut off at f. The height is
// not read: every impedance is proportional to it, so szob is exactly 1.
#include <cmath>

#include "core/wgcalc.h"

void wgsen(const float& a, const float& /*b*/, const float& f, std::int32_t& ifa, float& sipa, float& swga,
           float& szoa, float& szob, float& wg, float& wl) {
    using namespace wgconst;
    ifa = 0;
    const float lc10 = float(double(a) + double(a));
    wl = float(double(c) / double(f));
    if (wl >= lc10) {
        ifa = 1;
        return;
    }
    const double cut = double(wl) / double(lc10);
    wg = float(double(wl) / std::sqrt(1.0 - cut * cut));
    sipa = float((double(wl) * double(wl)) /
                 (((double(a) * double(a)) - ((double(wl) * double(wl)) / 4.0)) * 4.0));
    swga = -sipa;
    const double ratio = double(wl) / (double(a) + double(a));
    szoa = float(-(1.0 / (1.0 - ratio * ratio)));
    szob = 1.0f;
}
