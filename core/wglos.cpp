// SPDX-License-Identifier: MIT
// Conductor attenuation of the TE10 mode in dB per foot, with the surface
// resistance raised by an arctangent roughness factor. The steps follow the
// rearranged formula exactly so that the loss column agrees to the last bit.
// The wavelength enters only as the wavelength in the guide's medium (the
// wave impedance being omega mu0 over its wavenumber), so a filled guide's
// loss is the same steps with the fill's wavelength (wall_loss).
#include <cmath>

#include "core/elementary_functions.h"
#include "core/plated_walls.h"
#include "core/wgcalc.h"

namespace wgcalc {

float roughness_factor(std::int32_t model, float sr, float sd) {
    using namespace wgconst;
    if (model == 1) {  // Hammerstad and Jensen
        const float ratio = float(double(sr) / double(sd));
        const float angle = wgmath::arctangent(float(1.4 * double(ratio) * double(ratio)));
        return float(((double(angle) + double(angle)) / double(pi)) + 1.0);
    }
    if (model == 2) {  // Groiss
        if (sr == 0.0f) return 1.0f;
        return float(1.0 + std::exp(-std::pow(double(sd) / (2.0 * double(sr)), 1.6)));
    }
    const float angle = wgmath::arctangent(float((double(sr) * double(roughness_coefficient)) / double(sd)));
    return float(((double(angle) + double(angle)) / double(pi)) + 1.0);
}

float wall_loss(float a, float b, float f, float wl, float& qu, float res, float sr, std::int32_t model,
                float plated_res, float plated_t) {
    using namespace wgconst;
    float ac = 0;
    if (res == 0.0f) return ac;  // lossless conductor
    qu = float(double(pi) / (double(a) * double(a)));
    const float om = float((double(pi) + double(pi)) * double(f));
    const float sd = float(std::sqrt(((double(res) + double(res)) / double(om)) / double(uo)));
    float rs = float(std::sqrt(((double(om) * double(uo)) * double(res)) / 2.0));
    if (plated_t > 0.0f) {
        const double zs = morvane::detail::plated_surface_impedance(
                              double(om), double(uo), double(plated_res), double(res), double(plated_t))
                              .real();
        const float plated_sd = float(std::sqrt(2.0 * double(plated_res) / (double(om) * double(uo))));
        rs = float(double(roughness_factor(model, sr, plated_sd)) * zs);
    } else if (model == 0) {
        // The roughness ratio is rounded before the single-precision arctangent.
        const float ratio = float((double(sr) * double(roughness_coefficient)) / double(sd));
        const float angle = wgmath::arctangent(ratio);
        rs = float((((double(angle) + double(angle)) / double(pi)) + 1.0) * double(rs));
    } else {
        rs = float(double(roughness_factor(model, sr, sd)) * double(rs));
    }
    const float skin = float((double(rs) + double(rs)) / (double(om) * double(uo)));
    const float lc10 = float(double(a) + double(a));
    ac = float(((double(pi) * double(lc10)) / ((double(b) * double(wl)) * double(wl))) + double(qu));
    const float in_db = float(double(ac) * double(db_per_neper));
    const double cutoff_ratio = double(lc10) / double(wl);
    ac = float(double(in_db) / std::sqrt(cutoff_ratio * cutoff_ratio - 1.0));
    ac = float((double(ac) * 12.0) * double(skin));
    return ac;
}

}  // namespace wgcalc

void wglos(const float& a, float& ac, const float& b, const float& f, float& qu, const float& res,
           const float& sr) {
    ac = 0;
    if (res == 0.0f) return;  // lossless conductor
    const float wl = float(double(wgconst::c) / double(f));
    ac = wgcalc::wall_loss(a, b, f, wl, qu, res, sr);
}
