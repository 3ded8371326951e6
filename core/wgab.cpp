// SPDX-License-Identifier: MIT
// The height (iab = 1) or the width (any other iab) that gives the TE10 mode
// the impedance zo at f, in closed form: Z = K*B / sqrt(A^2 - (wl/2)^2).
#include <cmath>

#include "core/wgcalc.h"

void wgab(float& a, float& b, const float& f, float& fc10, const std::int32_t& iab, const std::int32_t& iz,
          const float& zo) {
    using namespace wgconst;
    const float wl = float(double(c) / double(f));
    float k;  // the factor of the chosen impedance definition
    if (iz == 2)
        k = float((double(pi) * double(eta)) / 2.0);
    else if (iz == 3)
        k = float(double(eta) + double(eta));
    else
        k = float(((double(pi) * double(pi)) * double(eta)) / 8.0);
    if (iab == 1) {
        const float ratio = float(double(zo) / double(k));
        const double half_wl = double(wl) / 2.0;
        b = float(std::sqrt((double(a) * double(a)) - half_wl * half_wl) * double(ratio));
    } else {
        const double height_term = (double(b) * double(k)) / double(zo);
        const double half_wl = double(wl) / 2.0;
        a = float(std::sqrt(height_term * height_term + half_wl * half_wl));
    }
    fc10 = float(double(c) / (double(a) + double(a)));
}
