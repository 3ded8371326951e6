// SPDX-License-Identifier: MIT
#pragma once
// A section of rectangular guide as machined: its width A, height B, length
// and fill's permittivity each off its nominal value by up to a tolerance,
// and the spread this gives its TE10 cutoff, guide wavelength, Z(P,I),
// phase and delay, frequency by frequency:
//
//   to first order  the standard deviation sqrt(sum (dq/dx_i sigma_i)^2),
//                   the derivatives to A those of the sensitivity report
//                   (S(WG, A), S(Zo, A), S(phase, A); S(Zo, B) = 1), the
//                   rest in closed form (fc ~ 1/(A sqrt(er)), the phase
//                   ~ L sqrt(er f^2 - fc_air^2), the delay ~ L er / that)
//   by Monte Carlo  `samples` sections drawn from `seed`, each dimension
//                   uniform over +-its tolerance (sigma = t / sqrt 3) or
//                   normal with the tolerance as three standard deviations
//                   (sigma = t / 3), each sample computed as section_at does
//                   the nominal one; their mean, standard deviation and
//                   extremes
//
// and the yield against a phase limit: the share of the samples whose phase
// lies within +-limit degrees of the nominal one (at each frequency, and at
// every frequency of the sweep). The draws are the seed's at every build
// (the 64-bit Mersenne twister, its uniforms and Box-Muller's normals worked
// here, not by a standard library's distributions, whose algorithms differ),
// and the samples are summed in the same order however many cores share them.

#include <cstdint>
#include <vector>

#include "morvane/waveguide.h"

namespace morvane {

enum class ToleranceSpread : std::int32_t { uniform, normal };
struct Tolerances {
    float width = 0, height = 0, length = 0;  // inches, +-
    float permittivity = 0;                   // +-, of er
    ToleranceSpread spread = ToleranceSpread::uniform;
};
// A quantity's spread: nominal, first-order standard deviation, and the
// samples' mean, standard deviation, least and greatest (of those that
// propagate; NaN where none does).
struct Spread {
    double nominal = 0, first_order = 0, mean = 0, deviation = 0, least = 0, greatest = 0;
};
struct SectionSpreadAt {
    float frequency = 0;
    Spread guide_wavelength, zpi;  // inches, ohms
    Spread phase, delay;           // the electrical length (degrees) and group delay (ns)
    double within_limit = 0;       // the share of the samples within the phase limit here
};
struct SectionSpread {
    Spread cutoff;  // TE10's, GHz
    std::vector<SectionSpreadAt> at;
    double yield = 0;  // the share within the phase limit at every frequency
    std::int32_t samples = 0;
};
// invalid_argument for a tolerance negative or not finite, a sample count
// outside 2 to 1,000,000, a phase limit not positive, a nominal section that
// does not propagate at every frequency of the sweep.
MORVANE_API SectionSpread section_spread(Guide guide, Conductor conductor, float length, Fill fill,
                                         Range frequencies, Tolerances tolerances, std::int32_t samples,
                                         std::uint64_t seed, float phase_limit);

}  // namespace morvane
