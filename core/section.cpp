// SPDX-License-Identifier: MIT
// A length of guide, air-filled or filled, at one frequency: phase,
// velocities, group delay, losses and transmission of TE10. Each step's
// result is a float; air (er 1, tan d 0) takes the air guide's steps.
#include <cmath>

#include "core/arguments.h"
#include "core/conductor.h"
#include "core/physical_constants.h"
#include "core/wgcalc.h"
#include "morvane/waveguide.h"

namespace morvane {
SectionAt section_at(Guide guide, Conductor conductor, float length, float frequency, Fill fill) {
    detail::require_positive("the length of the section (inches)", length);
    detail::require_frequency(frequency);
    detail::require_conductor(conductor);
    detail::require_fill(fill);
    const double pi = double(wgconst::pi), c = double(wgconst::c);  // c in inches per ns
    const float root_er = float(std::sqrt(double(fill.permittivity)));
    const float fc = float(double(cutoff(guide).fc10) / double(root_er));  // checks the guide
    SectionAt s;
    s.frequency = frequency;
    s.propagates = frequency > fc;
    if (!s.propagates) {
        s.phase_constant = s.electrical_length = s.phase_velocity = s.group_velocity = s.group_delay =
            s.conductor_loss = s.dielectric_loss = s.loss = s.s21_db = s.s21_degrees = detail::none;
        return s;
    }
    const float ratio = float(double(fc) / double(frequency));
    const float root = float(std::sqrt(1.0 - double(ratio) * double(ratio)));
    const float k = float(2.0 * pi * double(frequency) * double(root_er) / c);  // radians per inch
    s.phase_constant = float(double(k) * double(root));
    s.electrical_length = float(double(s.phase_constant) * double(length) * 180.0 / pi);
    s.phase_velocity = float(1.0 / (double(root_er) * double(root)));
    s.group_velocity = float(double(root) / double(root_er));
    s.group_delay = float(double(length) * double(root_er) / (c * double(root)));
    // The walls' loss in the fill's wavelength (in air the impedance report's), dB per foot.
    const float wavelength = float(c / (double(frequency) * double(root_er)));
    float qu = 0;
    const float per_foot = wgcalc::wall_loss(guide.width, guide.height, frequency, wavelength, qu,
                                             resistivity_in_ohm_inches(conductor.resistivity),
                                             roughness_in_inches(conductor.roughness));
    s.conductor_loss = float(double(per_foot) * double(length) / 12.0);
    const float nepers =
        float(double(k) * double(k) * double(fill.loss_tangent) / (2.0 * double(s.phase_constant)));
    s.dielectric_loss = float(double(nepers) * double(length) * double(wgconst::decibels_per_neper));
    s.loss = float(double(s.conductor_loss) + double(s.dielectric_loss));
    s.s21_db = float(-double(s.loss));
    s.s21_degrees = float(std::remainder(-double(s.electrical_length), 360.0));
    return s;
}

}  // namespace morvane
