// SPDX-License-Identifier: MIT
// A length of air-filled guide at one frequency: phase, velocities, group
// delay, loss and transmission of TE10. Each step's result is a float.
#include <cmath>

#include "core/arguments.h"
#include "core/physical_constants.h"
#include "morvane/waveguide.h"

namespace morvane {

SectionAt section_at(Guide guide, Conductor conductor, float length, float frequency) {
    detail::require_positive("the length of the section (inches)", length);
    const float fc = cutoff(guide).fc10;
    SectionAt s;
    s.frequency = frequency;
    s.conductor_loss = conductor_loss(guide, frequency, conductor);  // checks the guide, wall and frequency
    s.propagates = frequency > fc;
    if (!s.propagates) {
        s.phase_constant = s.electrical_length = s.phase_velocity = s.group_velocity = s.group_delay =
            s.conductor_loss = s.s21_db = s.s21_degrees = detail::none;
        return s;
    }
    const double pi = double(wgconst::pi), c = double(wgconst::c);  // c in inches per ns
    const float ratio = float(double(fc) / double(frequency));
    const float root = float(std::sqrt(1.0 - double(ratio) * double(ratio)));
    s.phase_constant = float(2.0 * pi * double(frequency) / c * double(root));
    s.electrical_length = float(double(s.phase_constant) * double(length) * 180.0 / pi);
    s.phase_velocity = float(1.0 / double(root));
    s.group_velocity = root;
    s.group_delay = float(double(length) / (c * double(root)));
    s.conductor_loss = float(double(s.conductor_loss) * double(length) / 12.0);  // dB per foot, 12 inches
    s.s21_db = float(-double(s.conductor_loss));
    s.s21_degrees = float(std::remainder(-double(s.electrical_length), 360.0));
    return s;
}

}  // namespace morvane
