// SPDX-License-Identifier: MIT
// A length of guide, air-filled or filled, at one frequency: phase,
// velocities, group delay, losses, transmission and impedances of TE10. Each
// step's result is a float; air (er 1, tan d 0) takes the air guide's steps.
#include <cmath>

#include "core/arguments.h"
#include "core/conductor.h"
#include "core/physical_constants.h"
#include "core/wgcalc.h"
#include "morvane/waveguide.h"

namespace morvane::detail {

SectionLine::SectionLine(Guide guide, Conductor conductor, float length, Fill fill)
    : guide_(guide), length_(length), fill_(fill) {
    require_positive("the length of the section (inches)", length);
    require_conductor(conductor);
    require_fill(fill);
    const Cutoff c = morvane::cutoff(guide);  // checks the guide
    root_er_ = root_permittivity(fill);
    fc_ = in_fill(c.fc10, root_er_);
    // The impedances at infinite frequency in the fill: the wave impedance's share.
    zpi_infinity_ = in_fill(c.zpi_infinity, root_er_);
    zvi_infinity_ = in_fill(c.zvi_infinity, root_er_);
    zpv_infinity_ = in_fill(c.zpv_infinity, root_er_);
    eta_ = in_fill(wgconst::eta, root_er_);
    model_ = static_cast<std::int32_t>(conductor.model);
    res_ = resistivity_in_ohm_inches(conductor.resistivity);
    sr_ = roughness_in_inches(conductor.roughness);
    plated_res_ = resistivity_in_ohm_inches(conductor.plating.resistivity);
    plated_t_ = thickness_in_inches(conductor.plating.thickness);
}

SectionAt SectionLine::at(float frequency) const {
    require_frequency(frequency);
    const double pi = double(wgconst::pi), c = double(wgconst::c);  // c in inches per ns
    SectionAt s;
    s.frequency = frequency;
    s.propagates = frequency > fc_;
    if (!s.propagates) {
        s.phase_constant = s.electrical_length = s.phase_velocity = s.group_velocity = s.group_delay =
            s.conductor_loss = s.dielectric_loss = s.loss = s.s21_db = s.s21_degrees = s.wave_impedance =
                s.zpi = s.zvi = s.zpv = none;
        return s;
    }
    const float ratio = float(double(fc_) / double(frequency));
    const float root = float(std::sqrt(1.0 - double(ratio) * double(ratio)));
    const float k = float(2.0 * pi * double(frequency) * double(root_er_) / c);  // radians per inch
    s.phase_constant = float(double(k) * double(root));
    s.electrical_length = float(double(s.phase_constant) * double(length_) * 180.0 / pi);
    s.phase_velocity = float(1.0 / (double(root_er_) * double(root)));
    s.group_velocity = float(double(root) / double(root_er_));
    s.group_delay = float(double(length_) * double(root_er_) / (c * double(root)));
    // The walls' loss in the fill's wavelength (in air the impedance report's), dB per foot.
    const float wavelength = float(c / (double(frequency) * double(root_er_)));
    float qu = 0;
    const float per_foot = wgcalc::wall_loss(guide_.width, guide_.height, frequency, wavelength, qu, res_,
                                             sr_, model_, plated_res_, plated_t_);
    s.conductor_loss = float(double(per_foot) * double(length_) / 12.0);
    const float nepers =
        float(double(k) * double(k) * double(fill_.loss_tangent) / (2.0 * double(s.phase_constant)));
    s.dielectric_loss = float(double(nepers) * double(length_) * double(wgconst::decibels_per_neper));
    s.loss = float(double(s.conductor_loss) + double(s.dielectric_loss));
    s.s21_db = float(-double(s.loss));
    s.s21_degrees = float(std::remainder(-double(s.electrical_length), 360.0));
    s.wave_impedance = float(double(eta_) / double(root));
    s.zpi = float(double(zpi_infinity_) / double(root));
    s.zvi = float(double(zvi_infinity_) / double(root));
    s.zpv = float(double(zpv_infinity_) / double(root));
    return s;
}

}  // namespace morvane::detail

namespace morvane {

SectionAt section_at(Guide guide, Conductor conductor, float length, float frequency, Fill fill) {
    return detail::SectionLine(guide, conductor, length, fill).at(frequency);
}

}  // namespace morvane
