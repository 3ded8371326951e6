// SPDX-License-Identifier: MIT
// Conductor attenuation of the TE10 mode in dB per foot, with the surface
// resistance raised by an arctangent roughness factor. The steps follow the
// rearranged formula exactly so that the loss column agrees to the last bit.
#include <cmath>

#include "core/elementary_functions.h"
#include "core/wgcalc.h"

void wglos(const float& a, float& ac, const float& b, const float& f, float& qu, const float& res,
           const float& sr) {
    using namespace wgconst;
    ac = 0;
    if (res == 0.0f) return;  // lossless conductor
    qu = float(double(pi) / (double(a) * double(a)));
    const float om = float((double(pi) + double(pi)) * double(f));
    const float sd = float(std::sqrt(((double(res) + double(res)) / double(om)) / double(uo)));
    float rs = float(std::sqrt(((double(om) * double(uo)) * double(res)) / 2.0));
    // The roughness ratio is rounded before the single-precision arctangent.
    const float ratio = float((double(sr) * double(roughness_coefficient)) / double(sd));
    const float angle = wgmath::arctangent(ratio);
    rs = float((((double(angle) + double(angle)) / double(pi)) + 1.0) * double(rs));
    const float skin = float((double(rs) + double(rs)) / (double(om) * double(uo)));
    const float lc10 = float(double(a) + double(a));
    const float wl = float(double(c) / double(f));
    ac = float(((double(pi) * double(lc10)) / ((double(b) * double(wl)) * double(wl))) + double(qu));
    const float in_db = float(double(ac) * double(db_per_neper));
    const double cutoff_ratio = double(lc10) / double(wl);
    ac = float(double(in_db) / std::sqrt(cutoff_ratio * cutoff_ratio - 1.0));
    ac = float((double(ac) * 12.0) * double(skin));
}
