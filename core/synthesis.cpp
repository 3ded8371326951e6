// SPDX-License-Identifier: MIT
// A height or a width for a required impedance, through the program's wgab.
#include <cmath>

#include "core/arguments.h"
#include "core/wgcalc.h"
#include "morvane/waveguide.h"

namespace morvane {
namespace detail {

// Judges the result after wgab has run, because wgab itself reports no failure; the message is
// built from the dimension that was given and the cutoff found.
void require_synthesized(const Guide& guide, float fc10, Synthesized dimension, float level,
                         float frequency) {
    const float made = dimension == Synthesized::height ? guide.height : guide.width;
    // Written as made > 0 so that NaN fails too: below cutoff wgab takes the root of a negative
    // number, and exactly at cutoff the height is 0. An overflowed result is caught as infinite.
    if (made > 0.0f && !std::isinf(made)) return;
    if (dimension == Synthesized::height)
        throw std::invalid_argument("no height gives " + number(level) + " ohms at " + number(frequency) +
                                    " GHz: a guide " + number(guide.width) +
                                    " inches wide is cut off there (TE10 cutoff " + number(fc10) + " GHz)");
    throw std::invalid_argument("no width gives " + number(level) + " ohms at " + number(frequency) +
                                " GHz with a height of " + number(guide.height) + " inches");
}

void synthesize(Guide& guide, float& fc10, Synthesized dimension, Impedance type, float level,
                float frequency) {
    // wgab solves for the height on 1 and for the width on any other value, overwriting that
    // member of guide and reading the other.
    const std::int32_t iab = dimension == Synthesized::height ? 1 : 2;
    const auto iz = static_cast<std::int32_t>(type);
    wgab(guide.width, guide.height, frequency, fc10, iab, iz, level);
    require_synthesized(guide, fc10, dimension, level, frequency);
}

}  // namespace detail

namespace {

Synthesis synthesis(Synthesized dimension, float given, Impedance type, float level, float frequency,
                    const Fill& fill) {
    // The given size is the opposite of the one sought, hence the swapped names.
    detail::require_positive(
        dimension == Synthesized::height ? "the width A (inches)" : "the height B (inches)", given);
    detail::require_impedance(type);
    detail::require_positive("the impedance level (ohms)", level);
    detail::require_frequency(frequency);
    detail::require_fill(fill);
    Synthesis out;
    (dimension == Synthesized::height ? out.guide.width : out.guide.height) = given;
    if (filled(fill)) {
        // The air guide whose impedance at f sqrt(er) is sqrt(er) times the level.
        const float root_er = detail::root_permittivity(fill);
        // With er = 4, 50 ohms at 10 GHz is solved as 100 ohms at 20 GHz in air: same wavelength,
        // and so the same dimensions.
        const float at = detail::air_frequency(frequency, root_er);
        const float air_level = detail::air_frequency(level, root_er);  // sqrt(er) times the level
        const std::int32_t iab = dimension == Synthesized::height ? 1 : 2;
        const auto iz = static_cast<std::int32_t>(type);
        wgab(out.guide.width, out.guide.height, at, out.fc10, iab, iz, air_level);
        // wgab leaves the air guide's cutoff, so it is converted before the check below can quote
        // it.
        out.fc10 = detail::in_fill(out.fc10, root_er);
        // Takes the caller's level and frequency, not the scaled pair, so that an error names what
        // was asked for.
        detail::require_synthesized(out.guide, out.fc10, dimension, level, frequency);
    } else {
        detail::synthesize(out.guide, out.fc10, dimension, type, level, frequency);
    }
    out.type = type;
    out.level = level;
    out.frequency = frequency;
    return out;
}

}  // namespace

Synthesis synthesize_height(float width, Impedance type, float level, float frequency, Fill fill) {
    return synthesis(Synthesized::height, width, type, level, frequency, fill);
}

// The width comes from the root of a sum of squares, so unlike a height it has no cutoff case to
// fail on.
Synthesis synthesize_width(float height, Impedance type, float level, float frequency, Fill fill) {
    return synthesis(Synthesized::width, height, type, level, frequency, fill);
}

}  // namespace morvane
