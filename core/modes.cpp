// SPDX-License-Identifier: MIT
// The modes that propagate at one frequency, as the mode report lists them.
#include "core/arguments.h"
#include "core/band.h"
#include "core/propagating_modes.h"
#include "morvane/waveguide.h"

namespace morvane {
namespace {

constexpr std::size_t most_modes = 10'000'000;

// Serves both families with one walk over the TE modes, dropping those with a zero index for TM.
// The list is empty when nothing propagates.
std::vector<Mode> modes(Guide guide, float frequency, bool transverse_magnetic) {
    detail::require_guide(guide);
    detail::require_frequency(frequency);
    std::vector<Mode> out;
    float wl = 0, fc10 = 0;
    bool too_many = false;
    wgcalc::for_each_propagating_mode(guide.width, guide.height, frequency, wl, fc10,
                                      [&](std::int32_t m, std::int32_t n, float fc, float wg) {
                                          // TM(m,n) exists for m, n >= 1 only, with the cutoff of TE(m,n).
                                          if (transverse_magnetic && (m == 0 || n == 0)) return true;
                                          // Tested after the TM skip, so only modes that would be
                                          // listed count: exactly 10 million pass, and one more
                                          // stops the walk.
                                          if (out.size() == most_modes) {
                                              // The walk returns true even when the visitor stops
                                              // it, so this flag alone tells a full list from a
                                              // cut one.
                                              too_many = true;
                                              return false;
                                          }
                                          out.push_back({m, n, fc, wg, transverse_magnetic});
                                          return true;
                                      });
    if (too_many)
        throw std::invalid_argument("more than 10 million modes propagate at " + detail::number(frequency) +
                                    " GHz in this guide");
    return out;
}

}  // namespace

std::vector<Mode> te_modes(Guide guide, float frequency) { return modes(guide, frequency, false); }

// For a 0.9 by 0.4 inch guide TE10 cuts off near 6.56 GHz, TE20 near 13.11 and TE01 near 14.75, so
// TE20 is next; at a height of 0.6 TE01 drops to about 9.84 and takes its place.
SingleModeBand single_mode_band(Guide guide) {
    detail::require_guide(guide);
    const float a = guide.width, b = guide.height;
    const auto mode = [&](int m, int n) { return ModeCutoff{m, n, te_cutoff(a, b, m, n)}; };
    // Of two candidates for the next mode, the lower; on a tie the one of the broad wall.
    const auto lower = [](ModeCutoff first, ModeCutoff second) {
        return second.cutoff < first.cutoff ? second : first;
    };
    // A square guide comes here too: TE10 is lowest and TE01 next at the same cutoff, which leaves
    // no width between them.
    if (a >= b) return {mode(1, 0), lower(mode(2, 0), mode(0, 1))};
    return {mode(0, 1), lower(mode(0, 2), mode(1, 0))};
}

bool single_mode_at(Guide guide, float frequency) {
    const SingleModeBand band = single_mode_band(guide);
    // A guide taller than wide gives false at every frequency, since its lowest mode is TE01 and
    // not TE10.
    return guide.width >= guide.height && inside_te10_band(frequency, band.lowest.cutoff, band.next.cutoff);
}

std::string te_mode_name(const ModeCutoff& mode) {
    std::string name = "TE";
    // Indices of two digits need the brackets: without them TE(1,10) and TE(11,0) would both read
    // TE110.
    if (mode.m < 10 && mode.n < 10) return name.append(std::to_string(mode.m)).append(std::to_string(mode.n));
    return name.append("(")
        .append(std::to_string(mode.m))
        .append(",")
        .append(std::to_string(mode.n))
        .append(")");
}

std::vector<Mode> tm_modes(Guide guide, float frequency) { return modes(guide, frequency, true); }

}  // namespace morvane
