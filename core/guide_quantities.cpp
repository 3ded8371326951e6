// SPDX-License-Identifier: MIT
// The guide's quantities at one frequency and at infinite frequency, through
// the program's own computation routines.
#include <limits>

#include "core/arguments.h"
#include "core/conductor.h"
#include "core/wgcalc.h"
#include "core/wgstate.h"
#include "morvane/waveguide.h"

namespace morvane {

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

namespace detail {

AtFrequency te10_at(Guide guide, float frequency, const Cutoff& c, float ptot) {
    require_frequency(frequency);
    std::int32_t ifa = 0;
    wgfa(guide.width, frequency, ifa, ptot, c.zpi_infinity, c.zpv_infinity, c.zvi_infinity);
    const auto& g = wgstate.wgfa1;
    AtFrequency r;
    r.wavelength = g.wl;
    r.propagates = ifa == 0;
    r.guide_wavelength = r.propagates ? g.wg : detail::none;
    r.zpi = r.propagates ? g.zpi : detail::none;
    r.zvi = r.propagates ? g.zvi : detail::none;
    r.zpv = r.propagates ? g.zpv : detail::none;
    r.peak_power = r.propagates ? g.pf : detail::none;
    return r;
}

}  // namespace detail

void at_frequency(Guide guide, std::span<const float> frequencies, std::span<AtFrequency> out) {
    detail::require_room(frequencies.size(), out.size());
    const Cutoff c = cutoff(guide);
    const float ptot = peak_power_at_infinity(guide);
    for (std::size_t k = 0; k < frequencies.size(); ++k)
        out[k] = detail::te10_at(guide, frequencies[k], c, ptot);
}

AtFrequency at_frequency(Guide guide, float frequency) {
    AtFrequency out;
    at_frequency(guide, {&frequency, 1}, {&out, 1});
    return out;
}

void conductor_loss(Guide guide, std::span<const float> frequencies, Conductor conductor,
                    std::span<float> out) {
    detail::require_room(frequencies.size(), out.size());
    const Cutoff c = cutoff(guide);
    detail::require_conductor(conductor);
    const float ptot = peak_power_at_infinity(guide);
    const float res = resistivity_in_ohm_inches(conductor.resistivity);
    const float sr = roughness_in_inches(conductor.roughness);
    for (std::size_t k = 0; k < frequencies.size(); ++k) {
        const float f = frequencies[k];
        // Cut off as the impedance table decides it, before the loss.
        out[k] = detail::none;
        float qu = 0;
        if (!detail::te10_at(guide, f, c, ptot).propagates) continue;
        if (conductor.model == RoughnessModel::fit && !(conductor.plating.thickness > 0))
            wglos(guide.width, out[k], guide.height, f, qu, res, sr);
        else
            out[k] = res == 0.0f ? 0.0f
                                 : wgcalc::wall_loss(guide.width, guide.height, f,
                                                     float(double(wgconst::c) / double(f)), qu, res, sr,
                                                     static_cast<std::int32_t>(conductor.model),
                                                     resistivity_in_ohm_inches(conductor.plating.resistivity),
                                                     thickness_in_inches(conductor.plating.thickness));
    }
}

float conductor_loss(Guide guide, float frequency, Conductor conductor) {
    float out = 0;
    conductor_loss(guide, {&frequency, 1}, conductor, {&out, 1});
    return out;
}

void sensitivities(Guide guide, std::span<const float> frequencies, std::span<Sensitivities> out) {
    detail::require_room(frequencies.size(), out.size());
    detail::require_guide(guide);
    for (std::size_t k = 0; k < frequencies.size(); ++k) {
        const float f = frequencies[k];
        detail::require_frequency(f);
        Sensitivities& r = out[k];
        std::int32_t ifa = 0;
        wgsen(guide.width, guide.height, f, ifa, r.phase_to_width, r.guide_wavelength_to_width,
              r.impedance_to_width, r.impedance_to_height, r.guide_wavelength, r.wavelength);
        r.propagates = ifa == 0;
        if (!r.propagates)
            r.guide_wavelength = r.impedance_to_width = r.impedance_to_height = r.guide_wavelength_to_width =
                r.phase_to_width = detail::none;
    }
}

Sensitivities sensitivities(Guide guide, float frequency) {
    Sensitivities out;
    sensitivities(guide, {&frequency, 1}, {&out, 1});
    return out;
}

}  // namespace morvane
