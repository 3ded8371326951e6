// SPDX-License-Identifier: MIT
// The rows of the report tables: the sweeps of the program's reports, each
// value afresh from its index, each row through the same routines in the
// same order as the report writes it. Each sweep runs over a part of its
// rows (a report written a piece at a time) or over all of them.
#include <algorithm>
#include <limits>

#include "core/arguments.h"
#include "core/conductor.h"
#include "core/propagating_modes.h"
#include "core/sweep.h"
#include "core/wgcalc.h"
#include "morvane/waveguide.h"

namespace morvane {
namespace {

// Start and stop must be finite because a NaN makes every comparison false: it would pass both the
// stop-below-start test in checked_step_count and the raising of a low stop in synthesis_rows. A
// stop below the start is not refused here.
void require_range(const char* what, Range range) {
    if (!std::isfinite(range.start) || !std::isfinite(range.stop))
        throw std::invalid_argument(std::string("the start and stop of the ") + what + " must be finite");
    detail::require_positive((std::string("the start of the ") + what).c_str(), range.start);
    detail::require_positive((std::string("the step of the ") + what).c_str(), range.step);
}

// A synthesis row (or the impedance row at the design frequency) shows the
// level asked for as its type's impedance, as the report does.
template <typename Row>
void show_level(Row& row, Impedance type, float level) {
    (type == Impedance::power_current     ? row.zpi
     : type == Impedance::voltage_current ? row.zvi
                                          : row.zpv) = level;
}

// Rows part.first to part.last of a sweep of rows 0 to l, i being the row.
template <typename Row>
void sweep_part(std::int32_t l, detail::Part part, std::int32_t& i, Row row) {
    // A part may reach past the table's end. With l = 4, a part of 3 to 9 writes rows 3 and 4, and
    // a part of 5 to 9 writes none.
    const std::int32_t last = std::min(l, part.last);
    if (part.first > last) return;
    // The row callback takes no argument and reads i through its capture, so i must be the very
    // variable the caller's lambda refers to. The end is tested after the row, so i never steps
    // beyond last.
    for (i = part.first;; ++i) {
        row();
        if (i == last) return;
    }
}

// The rows of a whole sweep gathered into a vector.
template <typename Row, typename Sweep>
std::vector<Row> gathered(std::size_t count, const Sweep& sweep_each) {
    // The count only reserves space. A sweep may deliver more rows than that, as the mode sweep
    // does, or throw when the count came out as 0 for a bad range.
    std::vector<Row> rows;
    rows.reserve(count);
    sweep_each([&rows](const Row& row) { rows.push_back(row); });
    return rows;
}

// An impedance table gathered whole from its row-at-a-time form.
template <typename Sweep>
ImpedanceTable whole_table(Range frequencies, const Sweep& sweep_each) {
    ImpedanceTable table;
    table.rows =
        gathered<ImpedanceRow>(std::size_t(sweep_rows(frequencies)), [&](const EachRow<ImpedanceRow>& each) {
            // The inner sweep hands its rows to the callback and returns a table without any, so
            // only its cutoff and peak power are copied over.
            const ImpedanceTable t = sweep_each(each);
            table.cutoff = t.cutoff, table.peak_power_infinity = t.peak_power_infinity;
        });
    return table;
}

}  // namespace

namespace detail {

// Returns the index of the last row, not the number of rows: a sweep runs from 0 to l inclusive,
// hence l + 1 rows.
std::int32_t checked_step_count(const char* what, Range range) {
    require_range(what, range);
    if (range.stop < range.start)
        throw std::invalid_argument(std::string("the stop of the ") + what + " (" + number(range.stop) +
                                    ") is below its start (" + number(range.start) + ")");
    const std::int32_t l = sweep_count(range.start, range.stop, range.step);
    // The largest l let through is most_rows - 1, which makes exactly most_rows rows.
    if (l >= most_rows)
        throw std::invalid_argument(std::string("the ") + what + " has more than 100 million rows (step " +
                                    number(range.step) + " from " + number(range.start) + " to " +
                                    number(range.stop) + ")");
    return l;
}

// The conductor and the whole range are checked before the first row is handed out, whatever the
// part. The cutoff and peak power in the returned table belong to the guide and are filled even
// when the part holds no row; the rows go only to the callback. A null design means no level is to
// be shown.
ImpedanceTable impedance_rows(Guide guide, Conductor conductor, Range frequencies, const Synthesis* design,
                              Part part, const EachRow<ImpedanceRow>& each) {
    ImpedanceTable table;
    table.cutoff = cutoff(guide);
    require_conductor(conductor);
    const std::int32_t l = checked_step_count("frequency sweep", frequencies);
    table.peak_power_infinity = peak_power_at_infinity(guide);
    const float res = resistivity_in_ohm_inches(conductor.resistivity);
    const float sr = roughness_in_inches(conductor.roughness);
    std::int32_t i = 0;
    sweep_part(l, part, i, [&] {
        ImpedanceRow row;
        row.frequency = sweep_value(frequencies.start, i, frequencies.step);
        const AtFrequency at = te10_at(guide, row.frequency, table.cutoff, table.peak_power_infinity);
        row.propagates = at.propagates, row.wavelength = at.wavelength,
        row.guide_wavelength = at.guide_wavelength;
        row.zpi = at.zpi, row.zvi = at.zvi, row.zpv = at.zpv, row.peak_power = at.peak_power;
        // Stays in a row that does not propagate, since wglos is called only for one that does.
        row.loss = none;
        if (row.propagates) {
            float qu = 0;
            wglos(guide.width, row.loss, guide.height, row.frequency, qu, res, sr);
            // The match is exact: a row whose computed frequency differs from the design's by a
            // single rounding keeps its calculated impedance.
            if (design != nullptr && row.frequency == design->frequency)
                show_level(row, design->type, design->level);
        }
        each(row);
    });
    return table;
}

void sensitivity_rows(Guide guide, Range frequencies, Part part, const EachRow<SensitivityRow>& each) {
    require_guide(guide);
    const std::int32_t l = checked_step_count("frequency sweep", frequencies);
    std::int32_t i = 0;
    sweep_part(l, part, i, [&] {
        const float f = sweep_value(frequencies.start, i, frequencies.step);
        each({f, sensitivities(guide, f)});
    });
}

// The part counts frequencies, not rows, as one frequency gives a row for each propagating mode.
// The running total is the caller's, so that the limit can hold across several parts; it must be 0
// before the first.
void mode_rows(Guide guide, Range frequencies, Part part, std::int32_t& rows, const EachRow<ModeRow>& each) {
    require_guide(guide);
    const std::int32_t l = checked_step_count("frequency sweep", frequencies);
    std::int32_t i = 0;
    sweep_part(l, part, i, [&] {
        const float f = sweep_value(frequencies.start, i, frequencies.step);
        float wl = 0, fc10 = 0;
        const bool propagates = wgcalc::for_each_propagating_mode(
            guide.width, guide.height, f, wl, fc10, [&](std::int32_t m, std::int32_t n, float fc, float wg) {
                // Compared before it is raised, so row number most_rows is still written and the
                // next one throws. Rows already handed to the callback are not taken back.
                if (rows++ == detail::most_rows)
                    throw std::invalid_argument("the mode sweep has more than 100 million rows");
                each({f, wl, true, {m, n, fc, wg}});
                return true;
            });
        // A frequency without a propagating mode still gets one row, with mode numbers 0 and 0,
        // the fc10 cutoff and no guide wavelength.
        if (!propagates) ++rows, each({f, wl, false, {0, 0, fc10, none}});
    });
}

// Counts the table's lines without writing them and gives up once they exceed most; a result of
// most + 1 means "more than most", not an exact count. With most = 50 and 20 lines at each
// frequency, the sum goes 20, 40, 60 and the result is 51.
std::int64_t mode_table_rows(Guide guide, Range frequencies, bool with_tm, std::int64_t most) {
    require_guide(guide);
    const std::int32_t l = checked_step_count("frequency sweep", frequencies);
    std::int64_t rows = 0;
    for (std::int32_t i = 0; rows <= most; ++i) {
        const float f = sweep_value(frequencies.start, i, frequencies.step);
        rows += wgcalc::mode_lines(guide.width, guide.height, f, with_tm, most - rows);
        if (i == l) break;
    }
    return std::min(rows, most + 1);
}

void synthesis_rows(Synthesized dimension, float given, Impedance type, Range levels, float frequency,
                    Conductor conductor, Part part, const EachRow<SynthesisRow>& each) {
    require_positive(dimension == Synthesized::height ? "the width A (inches)" : "the height B (inches)",
                     given);
    require_impedance(type);
    require_frequency(frequency);
    require_conductor(conductor);
    // As the program does, a stop level below the start is taken as the start.
    if (levels.stop < levels.start) levels.stop = levels.start;
    // This must follow the raising of the stop, as a stop below the start throws here. Levels from
    // 400 to 300 have become 400 to 400, a single row.
    const std::int32_t l = checked_step_count("impedance sweep", levels);
    const float res = resistivity_in_ohm_inches(conductor.resistivity);
    const float sr = roughness_in_inches(conductor.roughness);
    // One guide serves all the rows: the given side is set once, and synthesize works out the
    // other afresh for each level.
    Guide guide;
    (dimension == Synthesized::height ? guide.width : guide.height) = given;
    std::int32_t i = 0;
    sweep_part(l, part, i, [&] {
        SynthesisRow row;
        row.level = sweep_value(levels.start, i, levels.step);
        synthesize(guide, row.fc10, dimension, type, row.level, frequency);
        const Cutoff c = cutoff(guide);
        // Replaces the value synthesize left, so that the row shows the same cutoff that te10_at
        // is given below.
        row.fc10 = c.fc10;
        row.peak_power_infinity = peak_power_at_infinity(guide);
        float qu = 0;
        wglos(guide.width, row.loss, guide.height, frequency, qu, res, sr);
        const AtFrequency at = te10_at(guide, frequency, c, row.peak_power_infinity);
        row.wavelength = at.wavelength, row.guide_wavelength = at.guide_wavelength;
        row.zpi = at.zpi, row.zvi = at.zvi, row.zpv = at.zpv;
        // Has to come after the three impedances are copied, or the calculated value would
        // overwrite the level asked for.
        show_level(row, type, row.level);
        row.dimension = dimension == Synthesized::height ? guide.height : guide.width;
        each(row);
    });
}

}  // namespace detail

// A range that the sweeps would refuse counts as 0 rows instead of throwing, so a gathering sweep
// goes on to its own checks, whose message names the sweep concerned.
std::int64_t sweep_rows(Range range) {
    try {
        return std::int64_t(detail::checked_step_count("sweep", range)) + 1;
    } catch (const std::invalid_argument&) {
        return 0;
    }
}

ImpedanceTable impedance_sweep(Guide guide, Conductor conductor, Range frequencies,
                               const EachRow<ImpedanceRow>& each) {
    // Without a callback the function calls itself once with one that collects the rows; that
    // inner call takes the direct path below.
    if (!each)
        return whole_table(frequencies, [&](const EachRow<ImpedanceRow>& row) {
            return impedance_sweep(guide, conductor, frequencies, row);
        });
    return detail::impedance_rows(guide, conductor, frequencies, nullptr, detail::all_rows, each);
}

ImpedanceTable synthesis_frequency_sweep(const Synthesis& synthesis, Conductor conductor, Range frequencies,
                                         const EachRow<ImpedanceRow>& each) {
    if (!each)
        return whole_table(frequencies, [&](const EachRow<ImpedanceRow>& row) {
            return synthesis_frequency_sweep(synthesis, conductor, frequencies, row);
        });
    detail::require_impedance(synthesis.type);
    // The design is passed by address and read only while the rows are being written.
    return detail::impedance_rows(synthesis.guide, conductor, frequencies, &synthesis, detail::all_rows,
                                  each);
}

std::vector<SensitivityRow> sensitivity_sweep(Guide guide, Range frequencies,
                                              const EachRow<SensitivityRow>& each) {
    if (!each)
        return gathered<SensitivityRow>(
            std::size_t(sweep_rows(frequencies)),
            [&](const EachRow<SensitivityRow>& row) { sensitivity_sweep(guide, frequencies, row); });
    detail::sensitivity_rows(guide, frequencies, detail::all_rows, each);
    // Empty because the rows have already gone to the callback; only a call without one returns
    // them.
    return {};
}

std::vector<ModeRow> mode_sweep(Guide guide, Range frequencies, const EachRow<ModeRow>& each) {
    // As many rows as frequencies at the least; more above the TE20 cutoff.
    if (!each)
        return gathered<ModeRow>(std::size_t(sweep_rows(frequencies)),
                                 [&](const EachRow<ModeRow>& row) { mode_sweep(guide, frequencies, row); });
    std::int32_t rows = 0;
    detail::mode_rows(guide, frequencies, detail::all_rows, rows, each);
    return {};
}

std::vector<SynthesisRow> synthesis_sweep(Synthesized dimension, float given, Impedance type, Range levels,
                                          float frequency, Conductor conductor,
                                          const EachRow<SynthesisRow>& each) {
    // Done here as well as in synthesis_rows so that sweep_rows, which gives 0 for a stop below
    // the start, reserves room for the one row.
    if (levels.stop < levels.start) levels.stop = levels.start;
    if (!each)
        return gathered<SynthesisRow>(std::size_t(sweep_rows(levels)), [&](const EachRow<SynthesisRow>& row) {
            synthesis_sweep(dimension, given, type, levels, frequency, conductor, row);
        });
    detail::synthesis_rows(dimension, given, type, levels, frequency, conductor, detail::all_rows, each);
    return {};
}

}  // namespace morvane
