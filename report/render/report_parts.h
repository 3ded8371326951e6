// SPDX-License-Identifier: MIT
#pragma once
// The text of the reports, written once for every door: the openings (the
// heading and column heads of each report), each row of row_sweeps.h in its
// layout, and the lines that close a table. `out` is where the lines go, the
// dialog's screen and file or the library's text; it has line<L>(values...)
// for a line of L, statement(L, {values...}) for a statement of L, and
// statements_together(L1, {...}, L2, {...}) for two statements that the
// dialog shows together before it stores them. Each takes the layouts of
// its units as its first template argument (the inch report's by default):
// a row's values are as computed (inches, dB/ft), the layouts' length() and
// loss() put them in their units; the openings take theirs in those units.
//
//   impedance_opening, sensitivity_opening, mode_opening, synthesis_opening,
//   frequency_synthesis_opening, sensitivity_synthesis_opening
//                      the lines above each report's rows
//   impedance_line ... an impedance row, or the row of a frequency in cutoff
//   sensitivity_line . a sensitivity row, or the row of a frequency in cutoff
//   mode_line ........ a line of the mode table (TE10 with its frequency, a further mode, none)
//   tm_line .......... a TM mode's line
//   synthesis_line ... a row of synthesis versus impedances
//   below_cutoff_opening, below_cutoff_line
//                      the attenuation below cutoff (the library's own report)
//   section_opening, section_line
//                      a length of guide (the library's own report)
//   pick_opening, pick_line
//                      the choice of a standard size (the library's own report)
//   spread_opening, spread_line
//                      a section as machined (the library's own report)
//   round_impedance_opening, round_impedance_line, round_infinity_line,
//   round_below_cutoff_opening, round_mode_opening, round_mode_line,
//   round_section_opening, round_synthesis_opening, round_synthesis_line
//                      a round guide's TE11 analysis, vent, modes, section and diameter synthesis (the
//                      library's own reports)
//   ridged_impedance_opening, ridged_impedance_line, ridged_section_opening,
//   ridged_below_cutoff_opening, ridged_mode_opening, ridged_synthesis_opening, ridged_synthesis_line
//                      a ridged guide's TE10 analysis, section, vent, modes and gap synthesis (the library's
//                      own reports)
//   infinity_line .... the Infinity row of the impedance table
//   central_power_line the share of the power in the central region

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "core/arguments.h"
#include "core/fixed_text.h"
#include "morvane/ridged_guide.h"
#include "morvane/tolerances.h"
#include "morvane/waveguide.h"
#include "report/describe/layout_sets.h"

namespace morvane::detail {

// ---- Openings

// The guide of a heading: its dimensions, TE10 cutoff wavelength, TE10 and
// TE20 cutoffs (GHz), and the report's option.
struct HeadingGuide {
    float a = 0, b = 0, lc10 = 0, fc10 = 0, fc20 = 0;
    std::int32_t iop = 0;
};
// What the library's reports state under a heading where it is not the
// dialog's: a fill other than air, a derated peak power.
struct HeadingNotes {
    Fill fill;
    Derating derating;
    RoughnessModel model = RoughnessModel::fit;
    Plating plating;
    WallsAtTemperature walls;
    std::optional<Heating> heating;
    bool any() const {
        return states_fill(fill) || derates(derating) || model != RoughnessModel::fit ||
               plating.thickness > 0 || walls.celsius != 20.0f || heating.has_value();
    }
};
// The column heads of a table with a derated peak power after the matched
// one, an average power, both (derated first) or neither.
template <const text::Layout& plain, const text::Layout& derated, const text::Layout& heated,
          const text::Layout& both>
constexpr const text::Layout& heads(bool derates, bool heats) {
    return derates && heats ? both : derates ? derated : heats ? heated : plain;
}

template <typename L = report::InchLayouts, typename Out>
inline void heading_notes(Out& out, const HeadingNotes& notes) {
    const Fill& fill = notes.fill;
    if (states_fill(fill))
        out.statement(L::fill_line, {fill.permittivity, fill.loss_tangent, fill.breakdown});
    if (derates(notes.derating))
        out.statement(L::derating_line, {notes.derating.vswr, pressure_ratio(notes.derating),
                                         peak_power_derating(notes.derating)});
    if (notes.model != RoughnessModel::fit)
        out.statement(L::roughness_model_line, {text::FixedText<10>::of(roughness_model_name(notes.model))});
    if (notes.plating.thickness > 0)
        out.statement(L::plating_line, {notes.plating.thickness, notes.plating.resistivity});
    if (notes.walls.celsius != 20.0f)
        out.statement(L::temperature_line,
                      {notes.walls.celsius, float(notes.walls.resistivity), float(notes.walls.length)});
    if (notes.heating)
        out.statement(L::heating_line, {notes.heating->rise, notes.heating->ambient,
                                        L::length(notes.heating->wall), notes.heating->emissivity});
}

// res1, sr1: the conductor as typed (micro-ohm-cm, micro-inches).
template <typename L = report::InchLayouts, typename Out>
inline void impedance_opening(Out& out, const HeadingGuide& g, float res1, float sr1,
                              const HeadingNotes& notes = {}) {
    out.statement(L::impedance_heading, {g.a, res1, g.b, sr1, g.lc10, g.iop, g.fc10, g.fc20});
    heading_notes<L>(out, notes);
    out.statement(
        heads<L::impedance_column_heads, L::impedance_derated_column_heads, L::impedance_heated_column_heads,
              L::impedance_derated_heated_column_heads>(derates(notes.derating), notes.heating.has_value()),
        {});
}

// A fill's relative permittivity under a heading, where it is not air's.
template <typename L = report::InchLayouts, typename Out>
inline void permittivity_line(Out& out, const Fill& fill) {
    if (filled(fill)) out.statement(L::permittivity_line, {fill.permittivity});
}

template <typename L = report::InchLayouts, typename Out>
inline void sensitivity_opening(Out& out, const HeadingGuide& g, const Fill& fill = {}) {
    out.statement(L::sensitivity_heading, {g.a, g.fc10, g.b, g.lc10, g.iop, g.fc20});
    permittivity_line<L>(out, fill);
    out.statement(L::sensitivity_column_heads, {});
}

// with_tm: the heading and column heads of the table with TM modes.
template <typename L = report::InchLayouts, typename Out>
inline void mode_opening(Out& out, float a, float b, std::int32_t iop, bool with_tm = false,
                         const Fill& fill = {}) {
    out.statement(with_tm ? L::te_tm_mode_heading : L::mode_heading, {a, b, iop});
    permittivity_line<L>(out, fill);
    out.statement(with_tm ? L::te_tm_mode_column_heads : L::mode_column_heads, {});
}

// fixed: the letter of the given dimension and its value, sought: the
// letter of the synthesized one; syn its name ("Height" or "Width "); f the
// design frequency.
template <typename L = report::InchLayouts, typename Out>
inline void synthesis_opening(Out& out, const text::FixedText<2>& fixed, float given,
                              const text::FixedText<6>& syn, const text::FixedText<2>& sought, float f,
                              float res1, float sr1, std::int32_t iop, const HeadingNotes& notes = {}) {
    if (!notes.any()) {
        out.statements_together(L::synthesis_heading, {fixed, given, syn, res1, f, sr1, iop},
                                L::synthesis_column_heads, {syn, sought});
        return;
    }
    out.statement(L::synthesis_heading, {fixed, given, syn, res1, f, sr1, iop});
    heading_notes<L>(out, notes);
    out.statement(
        heads<L::synthesis_column_heads, L::synthesis_derated_column_heads, L::synthesis_heated_column_heads,
              L::synthesis_derated_heated_column_heads>(derates(notes.derating), notes.heating.has_value()),
        {syn, sought});
}

// label: the name of the impedance synthesized (Z(P,I), ...), zo its level.
template <typename L = report::InchLayouts, typename Out>
inline void frequency_synthesis_opening(Out& out, const HeadingGuide& g, const text::FixedText<6>& syn,
                                        float res1, float sr1, const text::FixedText<6>& label, float zo,
                                        float f, const HeadingNotes& notes = {}) {
    out.statement(L::frequency_synthesis_heading, {g.a, syn, res1, g.b, sr1, g.lc10, g.iop, g.fc10, g.fc20});
    heading_notes<L>(out, notes);
    out.statement(L::synthesis_level, {label, zo, f});
    out.statement(
        heads<L::impedance_column_heads, L::impedance_derated_column_heads, L::impedance_heated_column_heads,
              L::impedance_derated_heated_column_heads>(derates(notes.derating), notes.heating.has_value()),
        {});
}

template <typename L = report::InchLayouts, typename Out>
inline void sensitivity_synthesis_opening(Out& out, const HeadingGuide& g, const text::FixedText<6>& syn,
                                          const text::FixedText<6>& label, float zo, float f,
                                          const Fill& fill = {}) {
    out.statement(L::sensitivity_synthesis_heading,
                  {g.a, syn, g.fc10, g.b, g.lc10, label, zo, g.iop, g.fc20, f});
    permittivity_line<L>(out, fill);
    out.statement(L::sensitivity_column_heads, {});
}

// a, b: the guide; fc, lc: its lowest mode's cutoff (GHz) and cutoff
// wavelength; er: its fill's relative permittivity; attenuation: the
// vent's (dB), or 0 for none.
template <typename L = report::InchLayouts, typename Out>
inline void below_cutoff_opening(Out& out, float a, float b, float fc, float lc, float er,
                                 float attenuation) {
    out.statement(L::below_cutoff_heading, {a, fc, b, lc, er});
    if (attenuation > 0)
        out.statement(L::below_cutoff_depth_column_heads, {attenuation});
    else
        out.statement(L::below_cutoff_column_heads, {});
}

// a, b, l: the guide and the section's length; res, sr: its conductor; fc10,
// er, tand: its fill's TE10 cutoff, relative permittivity and loss tangent.
template <typename L = report::InchLayouts, typename Out>
inline void section_opening(Out& out, float a, float b, float l, float res, float sr, float fc10, Fill fill,
                            const HeadingNotes& notes = {}) {
    out.statement(L::section_heading, {a, res, b, sr, l, fc10, fill.permittivity, fill.loss_tangent});
    heading_notes<L>(out, {{}, {}, notes.model, notes.plating, notes.walls, {}});  // the fill in the heading
    out.statement(L::section_column_heads, {});
}

// A section as machined: the nominal section's heading (as section_opening's),
// the notes, then its tolerances in the layouts' units, the samples, the
// cutoff's spread and the yield.
template <typename L = report::InchLayouts, typename Out>
inline void spread_opening(Out& out, float a, float b, float l, float res, float sr, Fill fill,
                           const HeadingNotes& notes, const Tolerances& t, std::int32_t samples,
                           std::int32_t seed, const SectionSpread& spread, float phase_limit) {
    const Spread& fc = spread.cutoff;
    out.statement(L::spread_heading,
                  {a, res, b, sr, l, float(fc.nominal), fill.permittivity, fill.loss_tangent});
    heading_notes<L>(out, {{}, {}, notes.model, notes.plating, notes.walls, {}});  // the fill in the heading
    out.statement(L::spread_tolerances,
                  {L::length(t.width), L::length(t.height), L::length(t.length), t.permittivity,
                   std::string_view(t.spread == ToleranceSpread::normal ? "normal" : "uniform"), samples,
                   seed, float(fc.deviation), float(fc.first_order), float(fc.mean), float(fc.least),
                   float(fc.greatest), phase_limit, float(spread.yield * 100)});
    out.statement(L::spread_column_heads, {});
}
// A row of the spread: the phase's, the share within the limit, the delay's deviation (ps).
template <typename L = report::InchLayouts, typename Out>
inline void spread_line(Out& out, const SectionSpreadAt& at) {
    const Spread& p = at.phase;
    out.template line<L::spread_row>(at.frequency, float(p.nominal), float(p.first_order), float(p.deviation),
                                     float(p.least - p.nominal), float(p.greatest - p.nominal),
                                     float(at.within_limit * 100), float(at.delay.deviation * 1000));
}

// The band and conductor of a pick, what each size is held to, its limits.
template <typename L = report::InchLayouts, typename Out>
inline void pick_opening(Out& out, const PickAsk& ask) {
    out.statement(L::pick_heading,
                  {ask.band.start, ask.conductor.resistivity, ask.band.stop, ask.conductor.roughness});
    if (ask.margin_low == 0.0f)
        out.statement(L::pick_recommended, {});
    else
        out.statement(L::pick_margins, {ask.margin_low, ask.margin_high});
    if (!std::isnan(ask.max_loss)) out.statement(L::pick_max_loss, {L::loss(ask.max_loss)});
    if (!std::isnan(ask.min_power)) out.statement(L::pick_min_power, {ask.min_power});
    if (!std::isnan(ask.min_average_power)) out.statement(L::pick_min_average_power, {ask.min_average_power});
    heading_notes<L>(
        out, {ask.fill, ask.derating, ask.conductor.model, ask.conductor.plating, ask.walls, ask.heating});
    out.statement(heads<L::pick_column_heads, L::pick_derated_column_heads, L::pick_heated_column_heads,
                        L::pick_derated_heated_column_heads>(derates(ask.derating), ask.heating.has_value()),
                  {});
}

// A round guide's TE11 analysis: d, lc11 (in the layouts' units), fc11, fc01
// (GHz), res, sr the conductor as given.
template <typename L = report::InchLayouts, typename Out>
inline void round_impedance_opening(Out& out, float d, float res, float sr, float lc11, float fc11,
                                    float fc01, const HeadingNotes& notes = {}) {
    out.statement(L::round_impedance_heading, {d, res, sr, lc11, fc11, fc01});
    heading_notes<L>(out, notes);
    out.statement(
        derates(notes.derating) ? L::round_impedance_derated_column_heads : L::round_impedance_column_heads,
        {});
}

// A ridged guide's TE10 analysis: a, b, s, d, lc10 in the layouts' units,
// res, sr the conductor as given, the ridges' name ("Single", "Double"),
// the TE10 and next cutoffs and the next mode's name, the solver's largest
// relative error in parts per million.
struct RidgedHeading {
    float a = 0, b = 0, s = 0, d = 0, lc10 = 0;
    std::string_view ridges;
    std::string next_mode;
    float fc10 = 0, fc_next = 0, error_ppm = 0;
};
template <typename L = report::InchLayouts, typename Out>
inline void ridged_impedance_opening(Out& out, const RidgedHeading& g, float res, float sr,
                                     const HeadingNotes& notes = {}) {
    out.statement(L::ridged_impedance_heading,
                  {g.a, res, g.b, sr, g.s, text::FixedText<6>::of(g.ridges), g.fc10, g.d,
                   text::FixedText<4>::of(g.next_mode), g.fc_next, g.lc10, g.error_ppm});
    heading_notes<L>(out, notes);
    out.statement(
        derates(notes.derating) ? L::ridged_impedance_derated_column_heads : L::ridged_impedance_column_heads,
        {});
}

// A ridged guide's section: its heading as the impedance report's, l in the
// layouts' units, the conductor and fill.
template <typename L = report::InchLayouts, typename Out>
inline void ridged_section_opening(Out& out, const RidgedHeading& g, float l, float res, float sr, Fill fill,
                                   const HeadingNotes& notes = {}) {
    out.statement(L::ridged_section_heading,
                  {g.a, res, g.b, sr, g.s, text::FixedText<6>::of(g.ridges), g.fc10, g.d, g.error_ppm, l,
                   fill.permittivity, fill.loss_tangent});
    heading_notes<L>(out, {{}, {}, notes.model, notes.plating, notes.walls, {}});  // the fill in the heading
    out.statement(L::section_column_heads, {});
}

// A ridged vent: TE10's cutoff and cutoff wavelength (in the heading's lc10), er, attenuation as
// below_cutoff_opening's.
template <typename L = report::InchLayouts, typename Out>
inline void ridged_below_cutoff_opening(Out& out, const RidgedHeading& g, float er, float attenuation) {
    out.statement(L::ridged_below_cutoff_heading,
                  {g.a, g.fc10, g.b, g.lc10, g.s, text::FixedText<6>::of(g.ridges), er, g.d, g.error_ppm});
    if (attenuation > 0)
        out.statement(L::below_cutoff_depth_column_heads, {attenuation});
    else
        out.statement(L::below_cutoff_column_heads, {});
}

// A ridged guide's modes: its heading's lengths and ridges, the solver's
// largest error of the modes listed (ppm); with_tm: TM modes too.
template <typename L = report::InchLayouts, typename Out>
inline void ridged_mode_opening(Out& out, const RidgedHeading& g, float error_ppm, bool with_tm,
                                const Fill& fill = {}) {
    out.statement(with_tm ? L::ridged_te_tm_mode_heading : L::ridged_mode_heading,
                  {g.a, g.b, g.s, text::FixedText<6>::of(g.ridges), g.d, error_ppm});
    permittivity_line<L>(out, fill);
    out.statement(with_tm ? L::te_tm_mode_column_heads : L::mode_column_heads, {});
}

// A ridged guide's gap synthesis: a, b, s in the layouts' units, the ridges'
// name, f the design frequency, res and sr the conductor as given.
template <typename L = report::InchLayouts, typename Out>
inline void ridged_synthesis_opening(Out& out, float a, float b, float s, std::string_view ridges, float f,
                                     float res, float sr, const HeadingNotes& notes = {}) {
    out.statement(L::ridged_synthesis_heading, {a, res, b, sr, s, text::FixedText<6>::of(ridges), f});
    heading_notes<L>(out, notes);
    out.statement(
        derates(notes.derating) ? L::ridged_synthesis_derated_column_heads : L::ridged_synthesis_column_heads,
        {});
}
// Its row; one whose derated peak power is set prints it after the others.
template <typename L = report::InchLayouts, typename Out>
inline void ridged_synthesis_line(Out& out, const RidgedSynthesisRow& r) {
    const RidgedAt& at = r.at;
    if (!std::isnan(at.derated_peak_power))
        out.template line<L::ridged_synthesis_derated_row>(
            r.level, L::length(r.gap), r.cutoff, r.next_cutoff, L::length(at.wavelength),
            L::length(at.guide_wavelength), at.impedance, L::loss(at.loss), at.peak_power,
            at.derated_peak_power);
    else
        out.template line<L::ridged_synthesis_row>(r.level, L::length(r.gap), r.cutoff, r.next_cutoff,
                                                   L::length(at.wavelength), L::length(at.guide_wavelength),
                                                   at.impedance, L::loss(at.loss), at.peak_power);
}

// A round vent: d, lc in the layouts' units; fc TE11's cutoff; er, attenuation as below_cutoff_opening's.
template <typename L = report::InchLayouts, typename Out>
inline void round_below_cutoff_opening(Out& out, float d, float fc, float lc, float er, float attenuation) {
    out.statement(L::round_below_cutoff_heading, {d, fc, lc, er});
    if (attenuation > 0)
        out.statement(L::below_cutoff_depth_column_heads, {attenuation});
    else
        out.statement(L::below_cutoff_column_heads, {});
}

// A round guide's modes: d in the layouts' units; with_tm: TM modes too.
template <typename L = report::InchLayouts, typename Out>
inline void round_mode_opening(Out& out, float d, bool with_tm, const Fill& fill = {}) {
    out.statement(with_tm ? L::round_te_tm_mode_heading : L::round_mode_heading, {d});
    permittivity_line<L>(out, fill);
    out.statement(with_tm ? L::round_te_tm_mode_column_heads : L::round_mode_column_heads, {});
}

// A round guide's section: d and l in the layouts' units, res and sr its
// conductor, the mode's name and its cutoff fc in the fill.
template <typename L = report::InchLayouts, typename Out>
inline void round_section_opening(Out& out, float d, float res, std::string_view mode, float sr, float l,
                                  float fc, Fill fill, const HeadingNotes& notes = {}) {
    std::string label = "FC ";
    label.append(mode);
    if (label.size() < 11) label.insert(0, 11 - label.size(), ' ');
    out.statement(L::round_section_heading,
                  {d, res, text::FixedText<8>::of(mode), sr, l, text::FixedText<11>::of(label), fc,
                   fill.permittivity, fill.loss_tangent});
    heading_notes<L>(out, {{}, {}, notes.model, notes.plating, notes.walls, {}});  // the fill in the heading
    out.statement(L::section_column_heads, {});
}

// The band a round guide's diameter synthesis holds, with its margins.
struct HeldBand {
    float start = 0, stop = 0, low = 1, high = 1;
};

// A synthesis of a round guide's diameter: f the design frequency, res and
// sr its conductor as given; held, where its guides hold a band.
template <typename L = report::InchLayouts, typename Out>
inline void round_synthesis_opening(Out& out, float f, float res, float sr, const HeadingNotes& notes = {},
                                    const HeldBand* held = nullptr) {
    out.statement(L::round_synthesis_heading, {f, res, sr});
    if (held != nullptr)
        out.statement(L::round_synthesis_band, {held->start, held->stop, held->low, held->high});
    heading_notes<L>(out, notes);
    out.statement(
        derates(notes.derating) ? L::round_synthesis_derated_column_heads : L::round_synthesis_column_heads,
        {});
}

// ---- Rows and closing lines

// derated: with the least peak power derated after the others.
template <typename L = report::InchLayouts, typename Out>
inline void pick_line(Out& out, const PickRow& r, bool derated) {
    const auto name = text::FixedText<8>::of(standard_sizes()[std::size_t(r.size)].eia);
    if (std::isnan(r.worst_loss))
        out.template line<L::pick_uncovered_row>(name, r.band_low, r.band_high, r.lowest_cutoff,
                                                 r.next_cutoff, r.covered);
    else if (derated && !std::isnan(r.least_average_power))
        out.template line<L::pick_derated_heated_row>(
            name, r.band_low, r.band_high, r.lowest_cutoff, r.next_cutoff, L::loss(r.worst_loss),
            r.least_power, r.covered, r.least_derated_power, r.least_average_power);
    else if (derated)
        out.template line<L::pick_derated_row>(name, r.band_low, r.band_high, r.lowest_cutoff, r.next_cutoff,
                                               L::loss(r.worst_loss), r.least_power, r.covered,
                                               r.least_derated_power);
    else if (!std::isnan(r.least_average_power))
        out.template line<L::pick_heated_row>(name, r.band_low, r.band_high, r.lowest_cutoff, r.next_cutoff,
                                              L::loss(r.worst_loss), r.least_power, r.covered,
                                              r.least_average_power);
    else
        out.template line<L::pick_row>(name, r.band_low, r.band_high, r.lowest_cutoff, r.next_cutoff,
                                       L::loss(r.worst_loss), r.least_power, r.covered);
}

// A row whose derated peak power is set prints it after the others.
template <typename L = report::InchLayouts, typename Out>
inline void impedance_line(Out& out, const ImpedanceRow& r, float fc10) {
    const bool derated = !std::isnan(r.derated_peak_power), heated = !std::isnan(r.average_power);
    if (r.propagates && derated && heated)
        out.template line<L::impedance_derated_heated_row>(
            r.frequency, L::length(r.wavelength), L::length(r.guide_wavelength), r.zpi, r.zvi, r.zpv,
            L::loss(r.loss), r.peak_power, r.derated_peak_power, r.average_power);
    else if (r.propagates && derated)
        out.template line<L::impedance_derated_row>(r.frequency, L::length(r.wavelength),
                                                    L::length(r.guide_wavelength), r.zpi, r.zvi, r.zpv,
                                                    L::loss(r.loss), r.peak_power, r.derated_peak_power);
    else if (r.propagates && heated)
        out.template line<L::impedance_heated_row>(r.frequency, L::length(r.wavelength),
                                                   L::length(r.guide_wavelength), r.zpi, r.zvi, r.zpv,
                                                   L::loss(r.loss), r.peak_power, r.average_power);
    else if (r.propagates)
        out.template line<L::impedance_row>(r.frequency, L::length(r.wavelength),
                                            L::length(r.guide_wavelength), r.zpi, r.zvi, r.zpv,
                                            L::loss(r.loss), r.peak_power);
    else
        out.template line<L::cutoff_row>(r.frequency, L::length(r.wavelength), fc10);
}

// A round guide's row; one whose derated peak power is set prints it after the others.
template <typename L = report::InchLayouts, typename Out>
inline void round_impedance_line(Out& out, const CircularAt& r, float fc11) {
    if (r.propagates && !std::isnan(r.derated_peak_power))
        out.template line<L::round_impedance_derated_row>(
            r.frequency, L::length(r.wavelength), L::length(r.guide_wavelength), r.wave_impedance,
            L::loss(r.loss), r.peak_power, r.derated_peak_power);
    else if (r.propagates)
        out.template line<L::round_impedance_row>(r.frequency, L::length(r.wavelength),
                                                  L::length(r.guide_wavelength), r.wave_impedance,
                                                  L::loss(r.loss), r.peak_power);
    else
        out.template line<L::round_cutoff_row>(r.frequency, L::length(r.wavelength), fc11);
}

// A ridged guide's row, in the round guide's columns; a row in cutoff as the rectangular guide's.
template <typename L = report::InchLayouts, typename Out>
inline void ridged_impedance_line(Out& out, const RidgedAt& r, float fc10) {
    if (r.propagates && !std::isnan(r.derated_peak_power))
        out.template line<L::round_impedance_derated_row>(
            r.frequency, L::length(r.wavelength), L::length(r.guide_wavelength), r.impedance, L::loss(r.loss),
            r.peak_power, r.derated_peak_power);
    else if (r.propagates)
        out.template line<L::round_impedance_row>(r.frequency, L::length(r.wavelength),
                                                  L::length(r.guide_wavelength), r.impedance, L::loss(r.loss),
                                                  r.peak_power);
    else
        out.template line<L::cutoff_row>(r.frequency, L::length(r.wavelength), fc10);
}

// A round guide's mode line: TE11 starts each frequency's lines; a TM mode's
// line says so; where none propagates, TE11's cutoff fc11.
template <typename L = report::InchLayouts, typename Out>
inline void round_mode_line(Out& out, const CircularModeRow& r, float fc11) {
    const CircularMode& m = r.mode;
    const float zero = float(m.root);
    if (!r.propagates)
        out.template line<L::round_all_modes_cut_off>(r.frequency, fc11);
    else if (!m.transverse_magnetic && m.m == 1 && m.n == 1)
        out.template line<L::round_first_mode>(r.frequency, L::length(r.wavelength), m.m, m.n, zero,
                                               m.cutoff_frequency, L::length(r.guide_wavelength));
    else if (m.transverse_magnetic)
        out.template line<L::round_tm_mode>(m.m, m.n, zero, m.cutoff_frequency,
                                            L::length(r.guide_wavelength));
    else
        out.template line<L::round_further_mode>(m.m, m.n, zero, m.cutoff_frequency,
                                                 L::length(r.guide_wavelength));
}

// A round guide synthesized for its TE11 cutoff; one whose derated peak power is set prints it after the
// others.
template <typename L = report::InchLayouts, typename Out>
inline void round_synthesis_line(Out& out, const CircularSynthesisRow& r) {
    const CircularAt& at = r.at;
    if (!std::isnan(at.derated_peak_power))
        out.template line<L::round_synthesis_derated_row>(
            r.cutoff, L::length(r.diameter), r.tm01_cutoff, L::length(at.wavelength),
            L::length(at.guide_wavelength), at.wave_impedance, L::loss(at.loss), at.peak_power,
            at.derated_peak_power);
    else
        out.template line<L::round_synthesis_row>(r.cutoff, L::length(r.diameter), r.tm01_cutoff,
                                                  L::length(at.wavelength), L::length(at.guide_wavelength),
                                                  at.wave_impedance, L::loss(at.loss), at.peak_power);
}

// The wave impedance and peak power at infinite frequency, and that derated where it is (not NaN).
template <typename L = report::InchLayouts, typename Out>
inline void round_infinity_line(Out& out, float impedance, float power,
                                float derated = std::numeric_limits<float>::quiet_NaN()) {
    if (!std::isnan(derated))
        out.template line<L::round_infinity_derated_row>(impedance, power, derated);
    else
        out.template line<L::round_infinity_row>(impedance, power);
}

template <typename L = report::InchLayouts, typename Out>
inline void sensitivity_line(Out& out, const SensitivityRow& row, float fc10) {
    const Sensitivities& s = row.values;
    if (s.propagates)
        out.template line<L::sensitivity_row>(
            row.frequency, L::length(s.wavelength), L::length(s.guide_wavelength), s.impedance_to_width,
            s.impedance_to_height, s.guide_wavelength_to_width, s.phase_to_width);
    else
        out.template line<L::cutoff_row>(row.frequency, L::length(s.wavelength), fc10);
}

// The first mode of a frequency (TE10, or none in cutoff) starts its lines.
inline bool starts_frequency(const ModeRow& r) {
    return !r.propagates || (r.mode.m == 1 && r.mode.n == 0 && !r.mode.transverse_magnetic);
}

template <typename L = report::InchLayouts, typename Out>
inline void tm_line(Out& out, const Mode& t) {
    out.template line<L::tm_mode>(t.m, t.n, t.cutoff_frequency, L::length(t.guide_wavelength));
}

// A TM mode's row gets its own line.
template <typename L = report::InchLayouts, typename Out>
inline void mode_line(Out& out, const ModeRow& r) {
    const Mode& m = r.mode;
    if (m.transverse_magnetic)
        tm_line<L>(out, m);
    else if (!r.propagates)
        out.template line<L::all_modes_cut_off>(r.frequency, m.cutoff_frequency);
    else if (starts_frequency(r))
        out.template line<L::first_mode>(r.frequency, L::length(r.wavelength), m.m, m.n, m.cutoff_frequency,
                                         L::length(m.guide_wavelength));
    else
        out.template line<L::further_mode>(m.m, m.n, m.cutoff_frequency, L::length(m.guide_wavelength));
}

// A row whose derated peak power is set prints it after the others.
template <typename L = report::InchLayouts, typename Out>
inline void synthesis_line(Out& out, const SynthesisRow& r) {
    const bool derated = !std::isnan(r.derated_peak_power_infinity), heated = !std::isnan(r.average_power);
    if (derated && heated)
        out.template line<L::synthesis_derated_heated_row>(
            r.fc10, L::length(r.wavelength), L::length(r.guide_wavelength), L::length(r.dimension), r.zpi,
            r.zvi, r.zpv, L::loss(r.loss), r.peak_power_infinity, r.derated_peak_power_infinity,
            r.average_power);
    else if (derated)
        out.template line<L::synthesis_derated_row>(
            r.fc10, L::length(r.wavelength), L::length(r.guide_wavelength), L::length(r.dimension), r.zpi,
            r.zvi, r.zpv, L::loss(r.loss), r.peak_power_infinity, r.derated_peak_power_infinity);
    else if (heated)
        out.template line<L::synthesis_heated_row>(
            r.fc10, L::length(r.wavelength), L::length(r.guide_wavelength), L::length(r.dimension), r.zpi,
            r.zvi, r.zpv, L::loss(r.loss), r.peak_power_infinity, r.average_power);
    else
        out.template line<L::synthesis_row>(r.fc10, L::length(r.wavelength), L::length(r.guide_wavelength),
                                            L::length(r.dimension), r.zpi, r.zvi, r.zpv, L::loss(r.loss),
                                            r.peak_power_infinity);
}

// A row below cutoff, with the vent's depth when one was asked for.
template <typename L = report::InchLayouts, typename Out>
inline void below_cutoff_line(Out& out, const BelowCutoffRow& r, bool with_depth) {
    if (with_depth)
        out.template line<L::below_cutoff_depth_row>(r.frequency, L::attenuation(r.attenuation),
                                                     L::length(r.depth));
    else
        out.template line<L::below_cutoff_row>(r.frequency, L::attenuation(r.attenuation));
}

// A row of the section; the sweep lies above the cutoff.
template <typename L = report::InchLayouts, typename Out>
inline void section_line(Out& out, const SectionAt& r) {
    out.template line<L::section_row>(r.frequency, L::phase_constant(r.phase_constant), r.electrical_length,
                                      r.group_delay, r.conductor_loss, r.dielectric_loss, r.loss,
                                      r.s21_degrees);
}

// zpioo, zvioo, zpvoo and ptot: the impedances and the peak power at
// infinite frequency; and ptot derated, where it is (not NaN).
template <typename L = report::InchLayouts, typename Out>
inline void infinity_line(Out& out, float zpioo, float zvioo, float zpvoo, float ptot,
                          float derated = std::numeric_limits<float>::quiet_NaN()) {
    if (!std::isnan(derated))
        out.template line<L::infinity_derated_row>(zpioo, zvioo, zpvoo, ptot, derated);
    else
        out.template line<L::infinity_row>(zpioo, zvioo, zpvoo, ptot);
}

// s, the width of the central region, and pcpc, its share of the power in percent.
template <typename L = report::InchLayouts, typename Out>
inline void central_power_line(Out& out, float s, float pcpc) {
    out.statement(L::percent_power, {s, pcpc});
}

}  // namespace morvane::detail
