// SPDX-License-Identifier: MIT
// The TE10 quantities at one frequency, into the shared group wgfa1. Only wl
// is written when the guide is cut off at f.
#include <cmath>

#include "core/wgcalc.h"
#include "core/wgstate.h"

void wgfa(const float& a, const float& f, std::int32_t& ifa, const float& ptot, const float& zpioo,
          const float& zpvoo, const float& zvioo) {
    using namespace wgconst;
    auto& g = wgstate.wgfa1;
    ifa = 0;
    g.wl = float(double(c) / double(f));
    const double ratio = double(g.wl) / (double(a) + double(a));
    const float temp = float(ratio * ratio);
    if (temp >= 1.0f) {
        ifa = 1;
        return;
    }
    const float dis = float(std::sqrt(1.0 - double(temp)));
    g.pf = float(double(ptot) * double(dis));
    g.wg = float(double(g.wl) / double(dis));
    g.zpi = float(double(zpioo) / double(dis));
    g.zpv = float(double(zpvoo) / double(dis));
    g.zvi = float(double(zvioo) / double(dis));
}
