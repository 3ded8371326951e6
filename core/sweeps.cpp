// SPDX-License-Identifier: MIT
// The rows of the report tables: the sweeps of the program's reports, each
// value afresh from its index, each row through the same routines in the
// same order as the report writes it. Each sweep runs over a part of its
// rows (a report written a piece at a time) or over all of them.
#include <algorithm>
#include <cmath>
#include <limits>

#include "core/arguments.h"
#include "core/conductor.h"
#include "core/propagating_modes.h"
#include "core/row_sweeps.h"
#include "core/sweep.h"
#include "core/wgcalc.h"
#include "morvane/waveguide.h"

namespace morvane {
namespace {

// A sweep gathered into a vector holds at most as many rows as te_modes
// lists modes (some hundreds of megabytes); more are taken a row at a time.
constexpr std::int64_t most_gathered_rows = 10'000'000;

// The rows of a whole sweep gathered into a vector.
template <typename Row, typename Sweep>
std::vector<Row> gathered(std::int64_t count, const Sweep& sweep_each) {
    if (count > most_gathered_rows)
        throw std::invalid_argument(
            "the sweep has more than 10 million rows, more than a list in memory is "
            "made to hold: take them a row at a time (each) or in parts");
    std::vector<Row> rows;
    rows.reserve(count);
    sweep_each([&rows](const Row& row) { rows.push_back(row); });
    return rows;
}

// An impedance table gathered whole from its row-at-a-time form.
template <typename Sweep>
ImpedanceTable whole_table(Range frequencies, const Sweep& sweep_each) {
    ImpedanceTable table;
    table.rows = gathered<ImpedanceRow>(sweep_rows(frequencies), [&](const EachRow<ImpedanceRow>& each) {
        const ImpedanceTable t = sweep_each(each);
        table.cutoff = t.cutoff, table.peak_power_infinity = t.peak_power_infinity;
    });
    return table;
}

}  // namespace

namespace detail {

Cutoff filled_cutoff(Guide guide, const Fill& fill) {
    Cutoff c = cutoff(guide);
    require_fill(fill);
    if (!filled(fill)) return c;
    const float root_er = root_permittivity(fill);
    for (float* value : {&c.fc10, &c.fc20, &c.zpi_infinity, &c.zvi_infinity, &c.zpv_infinity})
        *value = in_fill(*value, root_er);
    return c;
}

float filled_peak_power_at_infinity(Guide guide, const Fill& fill) {
    const float air = peak_power_at_infinity(guide);
    require_fill(fill);
    return peak_power_in_fill(air, fill);
}

ImpedanceTable impedance_rows(Guide guide, Conductor conductor, Range frequencies, const Synthesis* design,
                              Part part, const EachRow<ImpedanceRow>& each, const Fill& fill) {
    ImpedanceTable table;
    table.cutoff = filled_cutoff(guide, fill);
    require_conductor(conductor);
    const Cutoff& c = table.cutoff;
    ImpedanceTableInputs in;
    in.a = guide.width, in.b = guide.height;
    in.fmin = frequencies.start, in.fstep = frequencies.step;
    in.l = checked_step_count("frequency sweep", frequencies);
    in.res = resistivity_in_ohm_inches(conductor.resistivity);
    in.sr = roughness_in_inches(conductor.roughness);
    table.peak_power_infinity = in.ptot = filled_peak_power_at_infinity(guide, fill);
    in.filled = filled(fill);
    in.root_er = root_permittivity(fill), in.tand = fill.loss_tangent;
    in.model = static_cast<std::int32_t>(conductor.model);
    in.plated_res = resistivity_in_ohm_inches(conductor.plating.resistivity);
    in.plated_t = thickness_in_inches(conductor.plating.thickness);
    in.zpioo = c.zpi_infinity, in.zpvoo = c.zpv_infinity, in.zvioo = c.zvi_infinity;
    if (design != nullptr) {
        in.synthesis = true, in.fp = design->frequency, in.zo = design->level;
        in.iz = static_cast<std::int32_t>(design->type);
    }
    impedance_table_rows(in, part, each);
    return table;
}

void sensitivity_rows(Guide guide, Range frequencies, Part part, const EachRow<SensitivityRow>& each,
                      const Fill& fill) {
    require_guide(guide);
    require_fill(fill);
    const std::int32_t l = checked_step_count("frequency sweep", frequencies);
    sensitivity_table_rows(
        {guide.width, guide.height, frequencies.start, frequencies.step, l, root_permittivity(fill)}, part,
        each);
}

void mode_rows(Guide guide, Range frequencies, Part part, bool with_tm, std::int32_t& rows,
               const EachRow<ModeRow>& each, const Fill& fill) {
    require_guide(guide);
    require_fill(fill);
    const std::int32_t l = checked_step_count("frequency sweep", frequencies);
    const float root_er = root_permittivity(fill);
    const auto counted = [&](const ModeRow& row) {
        if (rows++ == detail::most_rows)
            throw std::invalid_argument("the mode sweep has more than 100 million rows");
        each(row);
    };
    sweep_values(frequencies.start, frequencies.step, l, part, [&](float f) {
        ModeRow te;  // the frequency's wavelength, and whether any mode propagates
        mode_lines_at(
            guide.width, guide.height, f,
            [&](const ModeRow& row) {
                counted(row);
                te = row;
                return true;
            },
            root_er);
        // TM(m,n) exists for m, n >= 1 only, with the cutoff of TE(m,n);
        // visited, not listed, however many there are.
        if (with_tm && te.propagates) {
            float wl = 0, fc10 = 0;
            wgcalc::for_each_propagating_mode(
                guide.width, guide.height, air_frequency(f, root_er), wl, fc10,
                [&](std::int32_t m, std::int32_t n, float fc, float wg) {
                    if (m != 0 && n != 0)
                        counted({f, te.wavelength, true, {m, n, in_fill(fc, root_er), wg, true}});
                    return true;
                });
        }
    });
}

std::int64_t mode_table_rows(Guide guide, Range frequencies, bool with_tm, std::int64_t most,
                             const Fill& fill) {
    require_guide(guide);
    require_fill(fill);
    const std::int32_t l = checked_step_count("frequency sweep", frequencies);
    // The lines of a frequency never fall as the frequency rises: the steps
    // with as many lines as step i are counted at once, the last of them
    // found by halving.
    const auto lines = [&](std::int32_t i, std::int64_t cap) {
        const float f =
            air_frequency(sweep_value(frequencies.start, i, frequencies.step), root_permittivity(fill));
        return wgcalc::mode_lines(guide.width, guide.height, f, with_tm, cap);
    };
    std::int64_t rows = 0;
    for (std::int32_t i = 0; i <= l && rows <= most;) {
        const std::int64_t cap = most - rows, here = lines(i, cap);
        const std::int32_t last = wgcalc::last_holding(i + 1, l + 1, i + 1.0,
                                                       [&](std::int32_t j) { return lines(j, cap) == here; });
        rows += here * (std::int64_t(last) - i + 1);
        i = last + 1;
    }
    return std::min(rows, most + 1);
}

void synthesis_rows(Synthesized dimension, float given, Impedance type, Range levels, float frequency,
                    Conductor conductor, Part part, const EachRow<SynthesisRow>& each, const Fill& fill) {
    const bool height = dimension == Synthesized::height;
    require_positive(height ? "the width A (inches)" : "the height B (inches)", given);
    require_impedance(type);
    require_frequency(frequency);
    require_conductor(conductor);
    // As the program does, a stop level below the start is taken as the start.
    if (levels.stop < levels.start) levels.stop = levels.start;
    Guide guide;
    (height ? guide.width : guide.height) = given;
    float level = 0;
    SynthesisTableInputs in{guide.width, guide.height, level};
    in.f = frequency, in.zmin = levels.start, in.zstep = levels.step;
    in.l = checked_step_count("impedance sweep", levels);
    in.iab = height ? 1 : 2, in.iz = static_cast<std::int32_t>(type);
    in.res = resistivity_in_ohm_inches(conductor.resistivity);
    in.sr = roughness_in_inches(conductor.roughness);
    require_fill(fill);
    in.fill = fill, in.root_er = root_permittivity(fill);
    in.model = static_cast<std::int32_t>(conductor.model);
    in.plated_res = resistivity_in_ohm_inches(conductor.plating.resistivity);
    in.plated_t = thickness_in_inches(conductor.plating.thickness);
    const auto row_of = [&](SynthesisRow row, bool propagates) {
        require_synthesized(guide, row.fc10, dimension, row.level, frequency);
        row.single_mode = single_mode_at(guide, air_frequency(frequency, in.root_er));
        // What does not exist in cutoff reads NaN; the level still shows.
        if (!propagates) {
            row.guide_wavelength = row.zpi = row.zvi = row.zpv = none;
            show_level(row, in.iz, row.level);
        }
        each(row);
    };
    if (states_fill(fill))
        filled_synthesis_table_rows(in, part, row_of);
    else
        synthesis_table_rows(in, part, row_of);
}

void require_vent_attenuation(float attenuation) {
    if (!(attenuation >= 0) || std::isinf(attenuation))
        throw std::invalid_argument("the attenuation (dB) must be positive and finite, not " +
                                    number(attenuation));
}

void below_cutoff_rows(Guide guide, Range frequencies, float attenuation, Part part,
                       const EachRow<BelowCutoffRow>& each, Fill fill) {
    const LowestCutoff c = lowest_cutoff(guide, fill);
    require_vent_attenuation(attenuation);
    const std::int32_t l = checked_step_count("frequency sweep", frequencies);
    sweep_values(frequencies.start, frequencies.step, l, part,
                 [&](float f) { each(vent_row(f, attenuation_below(c, f), attenuation)); });
}

void section_rows(const SectionLine& line, Range frequencies, Part part, const EachRow<SectionAt>& each) {
    const std::int32_t l = checked_step_count("frequency sweep", frequencies);
    sweep_values(frequencies.start, frequencies.step, l, part, [&](float f) { each(line.at(f)); });
}

}  // namespace detail

std::int64_t sweep_rows(Range range) {
    try {
        return std::int64_t(detail::checked_step_count("sweep", range)) + 1;
    } catch (const std::invalid_argument&) {
        return 0;
    }
}

ImpedanceTable impedance_sweep(Guide guide, Conductor conductor, Range frequencies,
                               const EachRow<ImpedanceRow>& each) {
    return impedance_sweep(guide, conductor, frequencies, Fill{}, each);
}

ImpedanceTable impedance_sweep(Guide guide, Conductor conductor, Range frequencies, const Fill& fill,
                               const EachRow<ImpedanceRow>& each) {
    if (!each)
        return whole_table(frequencies, [&](const EachRow<ImpedanceRow>& row) {
            return impedance_sweep(guide, conductor, frequencies, fill, row);
        });
    return detail::impedance_rows(guide, conductor, frequencies, nullptr, detail::all_rows, each, fill);
}

ImpedanceTable synthesis_frequency_sweep(const Synthesis& synthesis, Conductor conductor, Range frequencies,
                                         const EachRow<ImpedanceRow>& each, Fill fill) {
    if (!each)
        return whole_table(frequencies, [&](const EachRow<ImpedanceRow>& row) {
            return synthesis_frequency_sweep(synthesis, conductor, frequencies, row, fill);
        });
    detail::require_impedance(synthesis.type);
    return detail::impedance_rows(synthesis.guide, conductor, frequencies, &synthesis, detail::all_rows, each,
                                  fill);
}

std::vector<SensitivityRow> sensitivity_sweep(Guide guide, Range frequencies,
                                              const EachRow<SensitivityRow>& each, Fill fill) {
    if (!each)
        return gathered<SensitivityRow>(sweep_rows(frequencies), [&](const EachRow<SensitivityRow>& row) {
            sensitivity_sweep(guide, frequencies, row, fill);
        });
    detail::sensitivity_rows(guide, frequencies, detail::all_rows, each, fill);
    return {};
}

std::vector<ModeRow> mode_sweep(Guide guide, Range frequencies, const EachRow<ModeRow>& each, Fill fill) {
    // As many rows as frequencies at the least; more above the TE20 cutoff.
    if (!each)
        return gathered<ModeRow>(
            detail::mode_table_rows(guide, frequencies, false, most_gathered_rows, fill),
            [&](const EachRow<ModeRow>& row) { mode_sweep(guide, frequencies, row, fill); });
    std::int32_t rows = 0;
    detail::mode_rows(guide, frequencies, detail::all_rows, false, rows, each, fill);
    return {};
}

std::vector<SynthesisRow> synthesis_sweep(Synthesized dimension, float given, Impedance type, Range levels,
                                          float frequency, Conductor conductor,
                                          const EachRow<SynthesisRow>& each, Fill fill) {
    if (levels.stop < levels.start) levels.stop = levels.start;
    if (!each)
        return gathered<SynthesisRow>(sweep_rows(levels), [&](const EachRow<SynthesisRow>& row) {
            synthesis_sweep(dimension, given, type, levels, frequency, conductor, row, fill);
        });
    detail::synthesis_rows(dimension, given, type, levels, frequency, conductor, detail::all_rows, each,
                           fill);
    return {};
}

std::vector<BelowCutoffRow> below_cutoff_sweep(Guide guide, Range frequencies, float attenuation,
                                               const EachRow<BelowCutoffRow>& each, Fill fill) {
    if (!each)
        return gathered<BelowCutoffRow>(sweep_rows(frequencies), [&](const EachRow<BelowCutoffRow>& row) {
            below_cutoff_sweep(guide, frequencies, attenuation, row, fill);
        });
    detail::below_cutoff_rows(guide, frequencies, attenuation, detail::all_rows, each, fill);
    return {};
}

std::vector<SectionAt> section_sweep(Guide guide, Conductor conductor, float length, Range frequencies,
                                     const EachRow<SectionAt>& each, Fill fill) {
    const detail::SectionLine line(guide, conductor, length, fill);
    if (!each)
        return gathered<SectionAt>(sweep_rows(frequencies), [&](const EachRow<SectionAt>& row) {
            detail::section_rows(line, frequencies, detail::all_rows, row);
        });
    detail::section_rows(line, frequencies, detail::all_rows, each);
    return {};
}

std::vector<CircularAt> circular_sweep(CircularGuide guide, const CircularMode& mode, Conductor conductor,
                                       Range frequencies, const Fill& fill) {
    const detail::CircularLine line(guide, mode, conductor, fill);
    return gathered<CircularAt>(sweep_rows(frequencies), [&](const EachRow<CircularAt>& row) {
        detail::circular_rows(line, frequencies, detail::all_rows, row);
    });
}

// ---- The sweeps by their options ----------------------------------------------

namespace {

std::vector<ImpedanceRow>& rows_of(ImpedanceTable& table) { return table.rows; }
template <typename Row>
std::vector<Row>& rows_of(std::vector<Row>& rows) {
    return rows;
}

// The sweep run with the options' `each`, each row's `derated` peak power
// set from its `matched` one where a derating is asked for.
template <typename Row, typename Sweep>
auto derated(const SweepOptions<Row>& options, float Row::*matched, float Row::*derated_power, Sweep sweep) {
    if (!derates(options.derating)) return sweep(options.each);
    const double factor = double(peak_power_derating(options.derating));
    const auto derate = [&](Row& row) { row.*derated_power = float(double(row.*matched) * factor); };
    if (options.each)
        return sweep(EachRow<Row>([&](const Row& row) {
            Row copy = row;
            derate(copy);
            options.each(copy);
        }));
    auto whole = sweep(EachRow<Row>{});
    for (Row& row : rows_of(whole)) derate(row);
    return whole;
}

}  // namespace

ImpedanceTable impedance_sweep(Guide guide, Conductor conductor, Range frequencies,
                               const SweepOptions<ImpedanceRow>& options) {
    return derated(options, &ImpedanceRow::peak_power, &ImpedanceRow::derated_peak_power,
                   [&](const EachRow<ImpedanceRow>& each) {
                       return impedance_sweep(guide, conductor, frequencies, options.fill, each);
                   });
}

ImpedanceTable synthesis_frequency_sweep(const Synthesis& synthesis, Conductor conductor, Range frequencies,
                                         const SweepOptions<ImpedanceRow>& options) {
    return derated(options, &ImpedanceRow::peak_power, &ImpedanceRow::derated_peak_power,
                   [&](const EachRow<ImpedanceRow>& each) {
                       return synthesis_frequency_sweep(synthesis, conductor, frequencies, each,
                                                        options.fill);
                   });
}

std::vector<SensitivityRow> sensitivity_sweep(Guide guide, Range frequencies,
                                              const SweepOptions<SensitivityRow>& options) {
    return sensitivity_sweep(guide, frequencies, options.each, options.fill);
}

std::vector<ModeRow> mode_sweep(Guide guide, Range frequencies, const SweepOptions<ModeRow>& options) {
    return mode_sweep(guide, frequencies, options.each, options.fill);
}

std::vector<SynthesisRow> synthesis_sweep(Synthesized dimension, float given, Impedance type, Range levels,
                                          float frequency, Conductor conductor,
                                          const SweepOptions<SynthesisRow>& options) {
    return derated(options, &SynthesisRow::peak_power_infinity, &SynthesisRow::derated_peak_power_infinity,
                   [&](const EachRow<SynthesisRow>& each) {
                       return synthesis_sweep(dimension, given, type, levels, frequency, conductor, each,
                                              options.fill);
                   });
}

std::vector<BelowCutoffRow> below_cutoff_sweep(Guide guide, Range frequencies, float attenuation,
                                               const SweepOptions<BelowCutoffRow>& options) {
    return below_cutoff_sweep(guide, frequencies, attenuation, options.each, options.fill);
}

std::vector<SectionAt> section_sweep(Guide guide, Conductor conductor, float length, Range frequencies,
                                     const SweepOptions<SectionAt>& options) {
    return section_sweep(guide, conductor, length, frequencies, options.each, options.fill);
}

}  // namespace morvane
