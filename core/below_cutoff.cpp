// SPDX-License-Identifier: MIT
// The guide below the cutoff of its lowest mode: the attenuation of that
// mode's evanescent field, alpha = (2 pi / lambda_c) sqrt(1 - (f/fc)^2)
// nepers per inch, in decibels per inch. Each step's result is a float.
#include <algorithm>
#include <cmath>

#include "core/arguments.h"
#include "core/physical_constants.h"
#include "morvane/waveguide.h"

namespace morvane {
namespace detail {

// The comparisons are negated so that a NaN, which fails every comparison, is refused too;
// infinity passes them and needs its own test.
void require_fill(Fill fill) {
    if (!(fill.permittivity >= 1.0f) || std::isinf(fill.permittivity))
        throw std::invalid_argument("the relative permittivity must be at least 1 and finite, not " +
                                    number(fill.permittivity));
    if (!(fill.loss_tangent >= 0.0f) || std::isinf(fill.loss_tangent))
        throw std::invalid_argument("the loss tangent must be zero or positive and finite, not " +
                                    number(fill.loss_tangent));
    if (!(fill.breakdown > 0.0f) || std::isinf(fill.breakdown))
        throw std::invalid_argument("the breakdown field (kV/cm) must be positive and finite, not " +
                                    number(fill.breakdown));
}

// The wavelength depends on the guide's size alone, while the frequency falls with the fill: a
// permittivity of 4 halves the frequency and leaves the wavelength as it is.
LowestCutoff lowest_cutoff(Guide guide, Fill fill) {
    require_guide(guide);
    require_fill(fill);
    // Taking the larger side keeps this right for a guide taller than it is wide.
    const float wavelength = float(2.0 * double(std::max(guide.width, guide.height)));
    const float air = single_mode_band(guide).lowest.cutoff;
    return {wavelength, float(double(air) / std::sqrt(double(fill.permittivity)))};
}

float attenuation_below(const LowestCutoff& c, float frequency) {
    require_frequency(frequency);
    // Equality is refused as well, so the ratio below stays under 1 and the square root never sees
    // a negative number.
    if (!(frequency < c.frequency))
        throw std::invalid_argument("the frequency " + number(frequency) +
                                    " GHz is not below the cutoff of the guide's lowest mode, " +
                                    number(c.frequency) + " GHz");
    const float ratio = float(double(frequency) / double(c.frequency));
    // At 0.6 of the cutoff the root is 0.8; a 2 inch cutoff wavelength then gives about 2.51
    // nepers per inch.
    const float root = float(std::sqrt(1.0 - double(ratio) * double(ratio)));
    const float nepers = float(2.0 * double(wgconst::pi) / double(c.wavelength) * double(root));
    return float(double(nepers) * double(wgconst::decibels_per_neper));
}

}  // namespace detail

// The fill acts only through its permittivity, which lowers the cutoff; its loss tangent and
// breakdown field are checked but do not change the result.
float below_cutoff_attenuation(Guide guide, float frequency, Fill fill) {
    return detail::attenuation_below(detail::lowest_cutoff(guide, fill), frequency);
}

}  // namespace morvane
