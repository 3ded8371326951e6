// The guide's quantities at one frequency and at infinite frequency, through
// the program's own computation routines.
#include <limits>

#include "entry/conductor.h"
#include "entry/wgstate.h"
#include "morvane/arguments.h"
#include "morvane/waveguide.h"
#include "wgcalc/wgcalc.h"

namespace morvane {
namespace {
constexpr float none = std::numeric_limits<float>::quiet_NaN();
}  // namespace

Cutoff cutoff(Guide guide) {
    detail::require_guide(guide);
    Cutoff out;
    wgzo(guide.width, guide.height, out.fc10, out.lc10, out.zpi_infinity, out.zpv_infinity, out.zvi_infinity);
    out.fc20 = float(double(out.fc10) + double(out.fc10));
    return out;
}

float peak_power_at_infinity(Guide guide) {
    detail::require_guide(guide);
    float pcpc = 0, ptot = 0;
    const float s = 0;
    const std::int32_t without_central_region = 2, option = 1;
    wgpwr(guide.width, guide.height, pcpc, ptot, s, without_central_region, option);
    return ptot;
}

float central_power_percent(Guide guide, float central_width) {
    detail::require_guide(guide);
    detail::require_positive("the width of the central region S (inches)", central_width);
    if (!(central_width < guide.width))
        throw std::invalid_argument("the width of the central region S (" + detail::number(central_width) +
                                    ") must be less than the width A (" + detail::number(guide.width) + ")");
    float pcpc = 0, ptot = 0;
    const std::int32_t analysis = 1, option = 1;
    wgpwr(guide.width, guide.height, pcpc, ptot, central_width, analysis, option);
    return pcpc;
}

AtFrequency at_frequency(Guide guide, float frequency) {
    const Cutoff c = cutoff(guide);
    detail::require_frequency(frequency);
    const float ptot = peak_power_at_infinity(guide);
    std::int32_t ifa = 0;
    wgfa(guide.width, frequency, ifa, ptot, c.zpi_infinity, c.zpv_infinity, c.zvi_infinity);
    const auto& g = wgstate.wgfa1;
    AtFrequency out;
    out.wavelength = g.wl;
    out.propagates = ifa == 0;
    out.guide_wavelength = out.propagates ? g.wg : none;
    out.zpi = out.propagates ? g.zpi : none;
    out.zvi = out.propagates ? g.zvi : none;
    out.zpv = out.propagates ? g.zpv : none;
    out.peak_power = out.propagates ? g.pf : none;
    return out;
}

float conductor_loss(Guide guide, float frequency, Conductor conductor) {
    detail::require_guide(guide);
    detail::require_frequency(frequency);
    detail::require_conductor(conductor);
    if (!at_frequency(guide, frequency).propagates) return none;
    float ac = 0, qu = 0;
    wglos(guide.width, ac, guide.height, frequency, qu, resistivity_in_ohm_inches(conductor.resistivity),
          roughness_in_inches(conductor.roughness));
    return ac;
}

Sensitivities sensitivities(Guide guide, float frequency) {
    detail::require_guide(guide);
    detail::require_frequency(frequency);
    Sensitivities out;
    std::int32_t ifa = 0;
    wgsen(guide.width, guide.height, frequency, ifa, out.phase_to_width, out.guide_wavelength_to_width,
          out.impedance_to_width, out.impedance_to_height, out.guide_wavelength, out.wavelength);
    out.propagates = ifa == 0;
    if (!out.propagates)
        out.guide_wavelength = out.impedance_to_width = out.impedance_to_height =
            out.guide_wavelength_to_width = out.phase_to_width = none;
    return out;
}

}  // namespace morvane
