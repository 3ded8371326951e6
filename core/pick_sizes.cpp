// SPDX-License-Identifier: MIT
// Choosing a size: the standard sizes whose band covers the one asked for,
// each with its worst loss and least peak power over it, swept as the
// impedance report sweeps; or, when none covers it, why, and the nearest.
// What a pick report says of it, in words, is report/request/pick.cpp's.
#include <algorithm>
#include <cmath>
#include <functional>

#include "core/arguments.h"
#include "morvane/waveguide.h"

namespace morvane {
namespace {

// Rows in a stable order, one sort for either order a pick puts them in (the
// page's engine then holds one copy of it).
void sort_rows(std::vector<PickRow>& rows,
               const std::function<bool(const PickRow&, const PickRow&)>& before) {
    std::stable_sort(rows.begin(), rows.end(), before);
}

using detail::none;

void check(const PickAsk& ask) {
    const Range& band = ask.band;
    detail::require_positive("the band's start F1 (GHz)", band.start);
    detail::require_band_stop(band.start, band.stop);
    if (band.step != 0.0f) detail::require_pick_step(band);
    if (ask.margin_low != 0.0f || ask.margin_high != 0.0f) {
        detail::require_low_margin(ask.margin_low);
        detail::require_high_margin(ask.margin_high);
    }
    if (!std::isnan(ask.max_loss)) detail::require_positive("the worst loss allowed (dB/ft)", ask.max_loss);
    if (!std::isnan(ask.min_power))
        detail::require_positive("the least peak power allowed (kW)", ask.min_power);
    if (!std::isnan(ask.min_average_power))
        detail::require_positive("the least average power allowed (kW)", ask.min_average_power);
    detail::require_conductor(ask.conductor);
    detail::require_fill(ask.fill);
    peak_power_derating(ask.derating);                              // checks it
    if (ask.heating) outer_heat_transfer({1, 0.5f}, *ask.heating);  // checks it
}

// A size at the walls' temperature.
Guide grown(const StandardSize& size, const PickAsk& ask) {
    return {float(double(size.width) * ask.walls.length), float(double(size.height) * ask.walls.length)};
}

// The band a size is held to, and its cutoffs, in the fill.
PickRow held_to(std::int32_t place, const PickAsk& ask) {
    const StandardSize& size = standard_sizes()[std::size_t(place)];
    const float root_er = detail::root_permittivity(ask.fill);
    const SingleModeBand modes = single_mode_band(grown(size, ask));
    PickRow row;
    row.size = place;
    row.lowest_cutoff = detail::in_fill(modes.lowest.cutoff, root_er);
    row.next_cutoff = detail::in_fill(modes.next.cutoff, root_er);
    if (ask.margin_low == 0.0f) {
        row.band_low = detail::in_fill(size.band_low, root_er);
        row.band_high = detail::in_fill(size.band_high, root_er);
    } else {
        row.band_low = float(double(ask.margin_low) * double(row.lowest_cutoff));
        row.band_high = float(double(ask.margin_high) * double(row.next_cutoff));
    }
    return row;
}

bool covers(const PickRow& row, const Range& band) {
    return row.band_low <= band.start && band.stop <= row.band_high && band.start > row.lowest_cutoff;
}

// The percent of F1 to F2 within the size's band.
float covered(const PickRow& row, const Range& band) {
    const double from = std::max(double(band.start), double(row.band_low));
    const double to = std::min(double(band.stop), double(row.band_high));
    return to > from ? float(100.0 * (to - from) / (double(band.stop) - double(band.start))) : 0.0f;
}

// The worst loss and least power over the part of the band within the
// size's band: each step of the sweep from its start, and its stop.
void swept(PickRow& row, const PickAsk& ask, float step, double derating) {
    row.worst_loss = row.least_power = row.least_derated_power = none;
    const float from = std::max(ask.band.start, row.band_low), to = std::min(ask.band.stop, row.band_high);
    if (!(to >= from)) return;
    const StandardSize& size = standard_sizes()[std::size_t(row.size)];
    float worst = none, least = none, last = none;
    const auto each = [&](const ImpedanceRow& r) {
        last = r.frequency;
        if (!r.propagates) return;
        if (std::isnan(worst) || r.loss > worst) worst = r.loss;
        if (std::isnan(least) || r.peak_power < least) least = r.peak_power;
    };
    const Guide guide = grown(size, ask);
    detail::impedance_rows(guide, ask.conductor, {from, to, step}, nullptr, detail::all_rows, each, ask.fill);
    if (last != to)
        detail::impedance_rows(guide, ask.conductor, {to, to, step}, nullptr, detail::all_rows, each,
                               ask.fill);
    row.worst_loss = worst;
    row.least_power = least;
    row.least_derated_power = std::isnan(least) ? none : float(double(least) * derating);
    // The worst loss heats the walls most: the least average power.
    if (ask.heating && !std::isnan(worst))
        row.least_average_power = average_power(guide, worst, *ask.heating);
}

// How far a size misses a limit (positive), or 0 when it meets it.
float loss_excess(const PickRow& row, float max_loss) {
    return std::isnan(max_loss) || !(row.worst_loss > max_loss)
               ? 0.0f
               : float(double(row.worst_loss) - double(max_loss));
}
float power_shortfall(float least, float min_power) {
    return std::isnan(min_power) || !(least < min_power) ? 0.0f : float(double(min_power) - double(least));
}
void note_miss(PickMiss& miss, const PickRow& row, float by) {
    if (by == 0.0f) return;
    ++miss.dropped;
    if (miss.best < 0 || by < miss.by) miss.best = row.size, miss.by = by;
}

}  // namespace

namespace detail {

void require_band_stop(float start, float stop) {
    if (!(stop > start) || std::isinf(stop))
        throw std::invalid_argument("the band's stop F2 must lie above its start F1, " + number(start) +
                                    " GHz, not " + number(stop) + " GHz");
}
void require_pick_step(Range band) {
    require_positive("the frequency step (GHz)", band.step);
    // A worst loss over a band needs no more: a million steps keep a pick within a second.
    constexpr std::int64_t most_steps = 1'000'000;
    const std::int64_t rows = sweep_rows(band);  // 0: more than a sweep may have
    if (rows == 0 || rows > most_steps + 1)
        throw std::invalid_argument("a pick sweeps a band in at most a million steps; a step of " +
                                    number(band.step) + " GHz from " + number(band.start) + " to " +
                                    number(band.stop) + " GHz gives more");
}
void require_low_margin(float low) {
    if (!(low >= 1.0f) || std::isinf(low))
        throw std::invalid_argument(
            "the low margin must be at least 1 (the band's start at least that times the lowest cutoff), "
            "not " +
            number(low));
}
void require_high_margin(float high) {
    if (!(high > 0.0f && high <= 1.0f))
        throw std::invalid_argument(
            "the high margin must lie above 0 and at most 1 (the band's stop at most that times the next "
            "mode's cutoff), not " +
            number(high));
}

}  // namespace detail

Pick pick_sizes(const PickAsk& ask) {
    check(ask);
    const Range& band = ask.band;
    const float step =
        ask.band.step != 0.0f ? band.step : float((double(band.stop) - double(band.start)) / 100.0);
    const double derating = double(peak_power_derating(ask.derating));
    const auto sizes = standard_sizes();
    Pick pick;
    std::vector<PickRow> held;
    for (std::int32_t place = 0; place < std::int32_t(sizes.size()); ++place) {
        PickRow row = held_to(place, ask);
        row.covered = covered(row, band);
        if (!covers(row, band)) {
            held.push_back(row);
            continue;
        }
        row.covered = 100.0f;
        swept(row, ask, step, derating);
        const float over = loss_excess(row, ask.max_loss),
                    under = power_shortfall(row.least_derated_power, ask.min_power),
                    cooler = power_shortfall(row.least_average_power, ask.min_average_power);
        note_miss(pick.loss_miss, row, over);
        note_miss(pick.power_miss, row, under);
        note_miss(pick.average_power_miss, row, cooler);
        if (over == 0.0f && under == 0.0f && cooler == 0.0f) pick.rows.push_back(row);
    }
    sort_rows(pick.rows, [](const PickRow& x, const PickRow& y) {
        if (x.worst_loss != y.worst_loss) return x.worst_loss < y.worst_loss;
        return x.least_derated_power > y.least_derated_power;
    });
    if (!pick.rows.empty()) return pick;
    if (pick.loss_miss.dropped > 0 || pick.power_miss.dropped > 0 || pick.average_power_miss.dropped > 0) {
        pick.reason = PickReason::limits;
        return pick;
    }

    // None covers the band: why, and the nearest.
    pick.covering = false;
    const double ratio = double(band.stop) / double(band.start);
    double widest = 0;
    std::int32_t widest_size = -1;
    if (ask.margin_low == 0.0f) {
        for (const PickRow& row : held)
            if (double(row.band_high) / double(row.band_low) > widest)
                widest = double(row.band_high) / double(row.band_low), widest_size = row.size;
    } else {
        widest = 2.0 * double(ask.margin_high) / double(ask.margin_low);
    }
    const auto lowest = std::min_element(
        held.begin(), held.end(), [](const PickRow& x, const PickRow& y) { return x.band_low < y.band_low; });
    const auto highest = std::max_element(held.begin(), held.end(), [](const PickRow& x, const PickRow& y) {
        return x.band_high < y.band_high;
    });
    if (band.start < lowest->band_low) {
        pick.reason = PickReason::below;
        pick.edge_size = lowest->size;
        pick.edge_frequency = lowest->band_low;
    } else if (band.stop > highest->band_high) {
        pick.reason = PickReason::above;
        pick.edge_size = highest->size;
        pick.edge_frequency = highest->band_high;
    } else if (ratio > widest) {
        pick.reason = PickReason::too_wide;
        pick.widest_ratio = float(widest);
        pick.edge_size = widest_size;
    } else {
        pick.reason = PickReason::between;
    }
    // The nearest: the most of the band covered, then the least gap (as a ratio) to it.
    const auto gap = [&](const PickRow& row) {
        return std::max(
            {double(row.band_low) / double(band.stop), double(band.start) / double(row.band_high), 1.0});
    };
    sort_rows(held, [&](const PickRow& x, const PickRow& y) {
        if (x.covered != y.covered) return x.covered > y.covered;
        return gap(x) < gap(y);
    });
    held.resize(std::min<std::size_t>(held.size(), 3));
    for (PickRow& row : held) swept(row, ask, step, derating);
    pick.rows = held;
    return pick;
}

}  // namespace morvane
