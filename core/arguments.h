// SPDX-License-Identifier: MIT
#pragma once
// What the library's sources share: the checks at its boundary, which refuse
// an argument the computations cannot take with the reason before any
// computation runs, and the steps several of its functions take.

#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/walls_in_double.h"
#include "morvane/ridged_guide.h"
#include "morvane/waveguide.h"

namespace morvane::detail {

// What a quantity that does not exist (in cutoff) reads.
inline constexpr float none = std::numeric_limits<float>::quiet_NaN();

inline std::string number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", double(value));
    return text;
}

inline void require_positive(const char* what, float value) {
    if (!(value > 0.0f) || std::isinf(value))
        throw std::invalid_argument(std::string(what) + " must be positive and finite, not " + number(value));
}

inline void require_guide(Guide guide) {
    require_positive("the width A (inches)", guide.width);
    require_positive("the height B (inches)", guide.height);
}

inline void require_room(std::size_t frequencies, std::size_t results) {
    if (results < frequencies)
        throw std::invalid_argument("room for " + std::to_string(results) + " results given for " +
                                    std::to_string(frequencies) + " frequencies");
}

inline void require_frequency(float frequency) { require_positive("the frequency (GHz)", frequency); }

inline void require_conductor(Conductor conductor) {
    if (!(conductor.resistivity >= 0.0f) || std::isinf(conductor.resistivity))
        throw std::invalid_argument(
            "the resistivity (micro-ohm-cm) must be zero or positive and finite, not " +
            number(conductor.resistivity));
    if (!(conductor.roughness >= 0.0f) || std::isinf(conductor.roughness))
        throw std::invalid_argument(
            "the surface roughness (micro-inches) must be zero or positive and finite, not " +
            number(conductor.roughness));
    if (conductor.model != RoughnessModel::fit && conductor.model != RoughnessModel::hammerstad &&
        conductor.model != RoughnessModel::groiss)
        throw std::invalid_argument("the roughness model must be fit, hammerstad or groiss");
    const Plating& plating = conductor.plating;
    if (!(plating.thickness >= 0.0f) || std::isinf(plating.thickness))
        throw std::invalid_argument(
            "the plating's thickness (micrometres) must be zero or positive and finite, not " +
            number(plating.thickness));
    if (plating.thickness > 0.0f) {
        if (!(plating.resistivity > 0.0f) || std::isinf(plating.resistivity))
            throw std::invalid_argument(
                "the plating's resistivity (micro-ohm-cm) must be positive and finite, not " +
                number(plating.resistivity));
        if (!(conductor.resistivity > 0.0f))
            throw std::invalid_argument(
                "a plating needs a conductor under it of a positive resistivity, not " +
                number(conductor.resistivity));
    }
}

inline void require_impedance(Impedance type) {
    if (type != Impedance::power_current && type != Impedance::voltage_current &&
        type != Impedance::power_voltage)
        throw std::invalid_argument("the impedance type must be Z(P,I), Z(V,I) or Z(P,V)");
}

// The most rows a sweep of the library gives.
inline constexpr std::int32_t most_rows = 100'000'000;

// The step count l of a range (rows 0 to l), checked: a range of more rows
// than anyone can hold is refused rather than left to fail on allocation.
std::int32_t checked_step_count(const char* what, Range range);

// The cutoff wavelength (inches) and frequency (GHz) of the guide's lowest
// mode, and the attenuation below it (dB per inch; invalid_argument at or
// above it): core/below_cutoff.cpp.
struct LowestCutoff {
    float wavelength = 0, frequency = 0;
};
LowestCutoff lowest_cutoff(Guide guide, Fill fill = {});
// A fill the computations can take: er at least 1, tan d at least 0, both finite.
void require_fill(Fill fill);
// A pick's band stop, above its start and finite; and its margins: LOW at
// least 1, HIGH above 0 and at most 1.
void require_band_stop(float start, float stop);
// A pick's step, when given: positive, and at most a million steps across the band.
void require_pick_step(Range band);
void require_low_margin(float low);
void require_high_margin(float high);
// Whether a report states its fill (under its heading): a fill other than
// air, or another breakdown field.
inline bool states_fill(const Fill& fill) { return filled(fill) || fill.breakdown != Fill{}.breakdown; }
// sqrt(er) as every quantity of a filled guide takes it, one float (1 in air,
// which leaves the two conversions below exact).
inline float root_permittivity(const Fill& fill) { return float(std::sqrt(double(fill.permittivity))); }
// The air guide's frequency of the wavelength that f has in the fill, f sqrt(er):
// a filled guide's quantities are the air guide's there.
inline float air_frequency(float f, float root_er) { return float(double(f) * double(root_er)); }
// An air guide's cutoff or impedance at infinite frequency in the fill: over sqrt(er).
inline float in_fill(float air, float root_er) { return float(double(air) / double(root_er)); }
// An air guide's peak power (14.5 kV/cm) in the fill: times sqrt(er) (breakdown / 14.5)^2.
inline float peak_power_in_fill(float air, const Fill& fill) {
    if (!states_fill(fill)) return air;
    const float field = float(double(fill.breakdown) / double(Fill{}.breakdown));
    return float(double(air) * double(root_permittivity(fill)) * double(field) * double(field));
}
float attenuation_below(const LowestCutoff& cutoff, float frequency);
// A vent's row at f of the attenuation `alpha` (dB per inch), with the depth
// for `attenuation` dB (0: none; refused when not positive and finite).
void require_vent_attenuation(float attenuation);
inline BelowCutoffRow vent_row(float frequency, float alpha, float attenuation) {
    return {frequency, alpha,
            attenuation > 0 ? float(double(attenuation) / double(alpha))
                            : std::numeric_limits<float>::quiet_NaN()};
}
// The sweeps over rows first to last of their ranges (a report written a
// piece at a time), with the checks of the whole sweeps.
struct Part {
    std::int32_t first = 0, last = 0;
};
inline constexpr Part all_rows{0, std::numeric_limits<std::int32_t>::max()};
ImpedanceTable impedance_rows(Guide guide, Conductor conductor, Range frequencies, const Synthesis* design,
                              Part part, const EachRow<ImpedanceRow>& each, const Fill& fill = {});
// The guide's TE10 cutoff and impedances at infinite frequency in the fill
// (the air guide's over sqrt(er)), and its peak power at infinite frequency
// (times sqrt(er) (breakdown / 14.5)^2); in air the air guide's.
Cutoff filled_cutoff(Guide guide, const Fill& fill);
float filled_peak_power_at_infinity(Guide guide, const Fill& fill);
// A filled guide's rows are the air guide's at the frequency of the same
// wavelength, f sqrt(er), shown at f, their cutoffs over sqrt(er).
void sensitivity_rows(Guide guide, Range frequencies, Part part, const EachRow<SensitivityRow>& each,
                      const Fill& fill = {});
// `rows` counts the rows so far, across parts. With `with_tm` the TM modes
// of each frequency follow its TE modes (transverse_magnetic set).
void mode_rows(Guide guide, Range frequencies, Part part, bool with_tm, std::int32_t& rows,
               const EachRow<ModeRow>& each, const Fill& fill = {});
// The lines of a mode report's table (TE, and TM with `with_tm`), counted
// without computing them; most + 1 when there are more than `most`.
std::int64_t mode_table_rows(Guide guide, Range frequencies, bool with_tm, std::int64_t most,
                             const Fill& fill = {});
void below_cutoff_rows(Guide guide, Range frequencies, float attenuation, Part part,
                       const EachRow<BelowCutoffRow>& each, Fill fill = {});
// A section of guide at any frequency: what does not change with the
// frequency computed once (core/section.cpp). The constructor checks the
// guide, conductor, length and fill.
class SectionLine {
public:
    SectionLine(Guide guide, Conductor conductor, float length, Fill fill);
    SectionAt at(float frequency) const;
    float cutoff() const { return fc_; }  // TE10's in the fill, GHz

private:
    Guide guide_;
    float length_;
    Fill fill_;
    float root_er_ = 1, fc_ = 0, zpi_infinity_ = 0, zvi_infinity_ = 0, zpv_infinity_ = 0, eta_ = 0;
    float res_ = 0, sr_ = 0;               // ohm-inches and inches, as the walls' loss takes them
    float plated_res_ = 0, plated_t_ = 0;  // a plating's, the same
    std::int32_t model_ = 0;               // the roughness model, as the walls' loss takes it
};
void section_rows(const SectionLine& line, Range frequencies, Part part, const EachRow<SectionAt>& each);
// A round guide's mode at any frequency: what does not change with the
// frequency computed once (core/circular_guide.cpp). The constructor checks
// the guide, mode, conductor and fill.
class CircularLine {
public:
    CircularLine(CircularGuide guide, const CircularMode& mode, Conductor conductor, const Fill& fill);
    CircularAt at(float frequency) const;
    // A section of the length (inches) at the frequency (its line impedances NaN).
    SectionAt section_at(float frequency, float length) const;
    const CircularMode& mode() const { return mode_; }
    // At infinite frequency: the wave impedance (the fill's eta) and TE11's
    // peak power (NaN for another mode).
    float wave_impedance_at_infinity() const;
    float peak_power_at_infinity() const;

private:
    // At a frequency, in double.
    using InDouble = si::ModeInDouble;
    InDouble in_double(float frequency) const;
    double radius_ = 0, root_er_ = 1, eta_ = 0, share_m_ = 0, peak_factor_ = 0;  // SI
    CircularGuide guide_;
    CircularMode mode_;
    Conductor conductor_;
    Fill fill_;
};
void circular_rows(const CircularLine& line, Range frequencies, Part part, const EachRow<CircularAt>& each);
// A section of the line's mode, `length` inches long.
void circular_section_rows(const CircularLine& line, float length, Range frequencies, Part part,
                           const EachRow<SectionAt>& each);
// The modes of each frequency (TE, and TM with `with_tm`) by rising cutoff,
// or one row where none propagates; `rows` counts the rows so far, across parts.
void circular_mode_rows(CircularGuide guide, Range frequencies, Part part, bool with_tm, std::int32_t& rows,
                        const EachRow<CircularModeRow>& each, const Fill& fill = {});
// A bound below the number of modes (TE, and TM with `with_tm`) that
// propagate at f, from Weyl's law, without finding them.
std::int64_t circular_modes_below(CircularGuide guide, float frequency, bool with_tm, const Fill& fill = {});
std::int64_t circular_mode_table_rows(CircularGuide guide, Range frequencies, bool with_tm, std::int64_t most,
                                      const Fill& fill = {});
// A synthesis of the diameter for each TE11 cutoff of `cutoffs` (GHz), TE11 at f.
void circular_synthesis_rows(Range cutoffs, float frequency, Conductor conductor, Part part,
                             const EachRow<CircularSynthesisRow>& each, const Fill& fill = {});
// Below TE11's cutoff: its attenuation, and the depth for `attenuation` dB (0: none).
void circular_below_cutoff_rows(CircularGuide guide, Range frequencies, float attenuation, Part part,
                                const EachRow<BelowCutoffRow>& each, const Fill& fill = {});

// A ridged guide's cross-section solved for the reports: the lowest
// `solved_modes` of each family to 1e-5 (morvane/ridged_guide.h), kept for
// the cross-sections solved last, so that one request solves once.
inline constexpr std::int32_t solved_modes = 2, most_modes_solved = 20;
std::shared_ptr<const RidgedCutoffs> solved_cross_section(const RidgedGuide& guide, const Fill& fill,
                                                          std::int32_t modes = solved_modes);
// Solved for every mode whose cutoff lies below `top` (GHz), more modes
// solved as needed (invalid_argument beyond most_modes_solved of a family).
std::shared_ptr<const RidgedCutoffs> solved_modes_below(const RidgedGuide& guide, const Fill& fill,
                                                        float top);
// Its mode table's rows, as mode_rows gives the rectangular guide's: at each
// frequency the TE modes that propagate by rising cutoff, then the TM (with
// `with_tm`), or one row where none does; and their number, all rows.
void ridged_mode_rows(const RidgedCutoffs& solved, const Fill& fill, Range frequencies, Part part,
                      bool with_tm, const EachRow<ModeRow>& each);
std::int64_t ridged_mode_table_rows(const RidgedCutoffs& solved, Range frequencies, bool with_tm);
// Its lowest TE mode at each frequency of the sweep.
void ridged_rows(const RidgedGuide& guide, const RidgedCutoffs& solved, Conductor conductor, const Fill& fill,
                 Range frequencies, Part part, const EachRow<RidgedAt>& each);
// A section of it, `length` inches long; below its cutoff, a vent's rows
// with the depth for `attenuation` dB (0: none).
void ridged_section_rows(const RidgedGuide& guide, const RidgedCutoffs& solved, Conductor conductor,
                         const Fill& fill, float length, Range frequencies, Part part,
                         const EachRow<SectionAt>& each);
// A gap synthesis started from a gap, its Z0 rising as the power `slope` of
// it (0: from the middle of the height); each synthesis leaves its own for the next.
struct GapHint {
    double gap = 0, slope = 1;
};
RidgedSynthesisRow gap_synthesis(const RidgedGuide& guide, float level, float frequency, Conductor conductor,
                                 const Fill& fill, GapHint& hint);
// The gap synthesized for each level of `levels` (ohms), TE10 at f.
void ridged_synthesis_rows(const RidgedGuide& guide, Range levels, float frequency, Conductor conductor,
                           const Fill& fill, Part part, const EachRow<RidgedSynthesisRow>& each);
void ridged_below_cutoff_rows(const RidgedCutoffs& solved, const Fill& fill, Range frequencies,
                              float attenuation, Part part, const EachRow<BelowCutoffRow>& each);

void synthesis_rows(Synthesized dimension, float given, Impedance type, Range levels, float frequency,
                    Conductor conductor, Part part, const EachRow<SynthesisRow>& each, const Fill& fill = {});

// wgfa at one frequency (checked) for a guide whose cutoff and peak power at
// infinite frequency are known; NaN for what does not exist in cutoff.
AtFrequency te10_at(Guide guide, float frequency, const Cutoff& c, float ptot);

// wgab for one level into `guide` and `fc10`; refuses a dimension that is
// not positive and finite (a synthesis without a solution).
void synthesize(Guide& guide, float& fc10, Synthesized dimension, Impedance type, float level,
                float frequency);
// Refuses a synthesized dimension that is not positive and finite, fc10
// being the TE10 cutoff wgab gave.
void require_synthesized(const Guide& guide, float fc10, Synthesized dimension, float level, float frequency);

// A name as the look-ups compare it: lower case, without blanks, hyphens or
// underscores ("Gold-plated", "gold plated" and "GOLD_PLATED" are one name).
std::string name_key(std::string_view name);

// " (did you mean X?)" (or "X or Y") naming the known names nearest to `name`
// in spelling, or "" when none is near.
std::string nearest_names(std::string_view name, std::span<const std::string_view> known);

}  // namespace morvane::detail
