// SPDX-License-Identifier: MIT
// The checks of a report's named inputs, kind by kind (kind_requests.h): the
// library's own refusals, the dialog's tests of its answers (core/band.h) and
// the limits of a sweep, each problem named by its input and said in words;
// the warnings of a report that passed them, and its number of rows.
#include "report/request/kind_requests.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <stdexcept>

#include "core/arguments.h"
#include "core/band.h"
#include "core/sweep.h"
#include "morvane/reports.h"
#include "report/render/kinds.h"

namespace morvane::detail {
namespace {

using detail::number;

// A length in the units the user gave it in (inches, or millimetres converted back).
class Lengths {
public:
    explicit Lengths(LengthUnits units) : mm_(units == LengthUnits::millimetres) {}
    // The number alone, and with its unit.
    std::string value(float inches) const {
        return number(
            in_units(inches, Measure::length, mm_ ? LengthUnits::millimetres : LengthUnits::inches));
    }
    std::string of(float inches) const {
        const std::string number = value(inches);
        return number + " " + (number == "1" && !mm_ ? "inch" : unit());
    }
    const char* unit() const { return mm_ ? "mm" : "inches"; }
    // "A by B inches"
    std::string pair(float a, float b) const { return value(a) + " by " + of(b); }

private:
    bool mm_;
};

using Problems = InputChecks;

// Whether the kind takes the named input.
bool takes_input(const ReportInputs& in, std::string_view name) {
    return takes(report_description(in), name);
}

bool positive(Problems& p, const char* input, const char* what, float value) {
    return p.passes(input, [&] { detail::require_positive(what, value); });
}

// A length's check, said in the user's units: `what` names it without its unit.
bool positive_length(Problems& p, const Lengths& lengths, const char* input, const std::string& what,
                     float value) {
    if (value > 0.0f && !std::isinf(value)) return true;
    std::string message = what;
    message.append(" (").append(lengths.unit()).append(") must be positive and finite, not ");
    p.add(input, message.append(lengths.value(value)));
    return false;
}

// Start, step, stop and the number of rows of a frequency sweep; true when it can be swept.
bool check_sweep(Problems& p, Range f) {
    bool ok = positive(p, "from", "the start frequency (GHz)", f.start);
    ok = p.passes("to", [&] {
        if (!std::isfinite(f.stop))
            throw std::invalid_argument("the stop frequency must be finite, not " + number(f.stop));
    }) && ok;
    ok = positive(p, "step", "the frequency step (GHz)", f.step) && ok;
    if (!ok) return false;
    if (f.stop < f.start) {
        p.add("to", "the stop frequency " + number(f.stop) + " GHz is below the start frequency " +
                        number(f.start) + " GHz");
        return false;
    }
    return p.passes("step", [&] { detail::checked_step_count("frequency sweep", f); });
}

// The dialog's test of a start or stop frequency against the band of width a.
// A cutoff of the air guide in the fill (over sqrt(er), as the rows take it).
float in_fill(float air_cutoff, const Fill& fill) {
    return detail::in_fill(air_cutoff, detail::root_permittivity(fill));
}
// " filled with er X" where the fill moves the cutoffs, else "".
std::string filled_with(const Fill& fill) {
    return fill.permittivity != 1.0f ? " filled with er " + number(fill.permittivity) : "";
}
// The checks of a fill's inputs that the kind takes; true when they pass.
bool check_fill(Problems& p, const ReportInputs& in) {
    const Fill& fill = in.fill;
    bool fine = p.passes("permittivity", [&] { detail::require_fill({fill.permittivity, 0.0f}); });
    if (takes_input(in, "loss-tangent"))
        fine = p.passes("loss-tangent", [&] { detail::require_fill({1.0f, fill.loss_tangent}); }) && fine;
    if (takes_input(in, "breakdown"))
        fine = p.passes("breakdown", [&] { detail::require_fill({1.0f, 0.0f, fill.breakdown}); }) && fine;
    return fine;
}

void check_band(Problems& p, const Lengths& lengths, Range f, float a, const char* whose, const Fill& fill) {
    const float fc10 = in_fill(te10_cutoff(a), fill), fc20 = in_fill(te20_cutoff(a), fill);
    const auto check = [&](const char* input, const char* which, float value) {
        if (!inside_te10_band(value, fc10, fc20))
            p.add(input, "the " + std::string(which) + " frequency " + number(value) +
                             " GHz must lie above the TE10 cutoff " + number(fc10) +
                             " GHz and below the TE20 cutoff " + number(fc20) + " GHz of " + whose + " " +
                             lengths.of(a) + " wide" + filled_with(fill));
    };
    check("from", "start", f.start);
    check("to", "stop", f.stop);
}

// A TE10 analysis sweeps the guide's single-mode band: TE10 alone
// propagates from the start to the stop. A guide higher than wide has TE01
// as its lowest mode, and no TE10 report.
void check_single_mode_band(Problems& p, const Lengths& lengths, Range f, Guide guide,
                            const Fill& fill = {}) {
    if (guide.height > guide.width) {
        p.add("height",
              "the height B of " + lengths.of(guide.height) + " exceeds the width A of " +
                  lengths.of(guide.width) +
                  ": TE01 is then the guide's lowest mode, not TE10; give the larger side as the width A");
        return;
    }
    SingleModeBand band = single_mode_band(guide);
    const bool broad = band.next.m == 2 && band.next.n == 0;  // the TE20 cutoff, which depends on A alone
    std::string guide_named = broad ? "a guide " + lengths.of(guide.width) + " wide"
                                    : "a guide " + lengths.pair(guide.width, guide.height) + " (" +
                                          te_mode_name(band.next) + " is its next mode)";
    band.lowest.cutoff = in_fill(band.lowest.cutoff, fill);
    band.next.cutoff = in_fill(band.next.cutoff, fill);
    guide_named += filled_with(fill);
    const auto check = [&](const char* input, const char* which, float value) {
        if (!inside_te10_band(value, band.lowest.cutoff, band.next.cutoff))
            p.add(input, "the " + std::string(which) + " frequency " + number(value) +
                             " GHz must lie above the TE10 cutoff " + number(band.lowest.cutoff) +
                             " GHz and below the " + te_mode_name(band.next) + " cutoff " +
                             number(band.next.cutoff) + " GHz of " + guide_named);
    };
    check("from", "start", f.start);
    check("to", "stop", f.stop);
}

bool finite(std::initializer_list<float> values) {
    return std::all_of(values.begin(), values.end(), [](float v) { return std::isfinite(v); });
}

// The first and last rows of a sweep: its ends decide whether any row's
// quantities overflow (they grow with the frequency, and with the level of a
// synthesis, monotonically), so no row between is computed.
template <typename Rows>
void for_sweep_ends(std::int32_t l, Rows rows) {
    rows(detail::Part{0, 0});
    if (l > 0) rows(detail::Part{l, l});
}

// The impedance or sensitivity table's end rows: a row that propagates has
// every quantity finite.
void check_table_ends(Problems& p, bool sensitivities, const char* input, const char* what, Guide guide,
                      Conductor conductor, Range f, const Synthesis* design, const Fill& fill = {}) {
    const std::int32_t l = detail::checked_step_count("frequency sweep", f);
    bool fine = true;
    for_sweep_ends(l, [&](detail::Part part) {
        if (sensitivities)
            detail::sensitivity_rows(
                guide, f, part,
                [&](const SensitivityRow& r) {
                    const Sensitivities& s = r.values;
                    fine = fine && std::isfinite(s.wavelength) &&
                           (!s.propagates ||
                            finite({s.guide_wavelength, s.impedance_to_width, s.impedance_to_height,
                                    s.guide_wavelength_to_width, s.phase_to_width}));
                },
                fill);
        else
            detail::impedance_rows(
                guide, conductor, f, design, part,
                [&](const ImpedanceRow& r) {
                    fine = fine && std::isfinite(r.wavelength) &&
                           (!r.propagates ||
                            finite({r.guide_wavelength, r.zpi, r.zvi, r.zpv, r.loss, r.peak_power}));
                },
                fill);
    });
    if (!fine)
        p.add(input, std::string(what) +
                         " is beyond what the computations can take: a quantity of the table " +
                         "overflows there (from " + number(f.start) + " to " + number(f.stop) + " GHz)");
}

// A conductor's checks, of a kind that takes one.
void check_conductor(Problems& p, const ReportInputs& in) {
    if (!takes_input(in, "conductor")) return;
    const Conductor& c = in.conductor;
    p.passes("conductor", [&] { detail::require_conductor({c.resistivity, 0.0f}); });
    p.passes("roughness", [&] { detail::require_conductor({0.0f, c.roughness}); });
    if (c.resistivity >= 0.0f && !std::isinf(c.resistivity))  // else the conductor's own problem
        p.passes("plating", [&] {
            detail::require_conductor({c.resistivity, 0.0f, RoughnessModel::fit, c.plating});
        });
}

// The guides of the first and last level: the synthesized dimension moves
// one way with the level, so a level without a solution, or a guide whose
// quantities overflow, shows at an end. No row is held.
void check_synthesis_ends(Problems& p, const ReportInputs& in) {
    Range z = in.levels;
    if (z.stop < z.start) z.stop = z.start;
    const std::int32_t l = detail::checked_step_count("impedance sweep", z);
    bool fine = true;
    const bool solved = p.passes("levels", [&] {
        for_sweep_ends(l, [&](detail::Part part) {
            detail::synthesis_rows(
                in.method, in.given, in.type, z, in.at, in.conductor, part,
                [&](const SynthesisRow& r) {
                    fine = fine && finite({r.fc10, r.wavelength, r.guide_wavelength, r.dimension, r.zpi,
                                           r.zvi, r.zpv, r.loss, r.peak_power_infinity});
                },
                in.fill);
        });
    });
    if (solved && !fine)
        p.add("at", "the design frequency " + number(in.at) +
                        " GHz is beyond what the computations can take: a quantity of the synthesized guides "
                        "overflows there");
}

// The levels a synthesis sweeps (impedances, or a round guide's TE11
// cutoffs): the first, last and step positive, and not too many; a stop
// below the start is one level, as the program takes it. Whether they passed.
bool check_levels(Problems& p, const char* input, const std::string& level, const char* unit, Range z,
                  const char* sweep) {
    const std::string of = " " + level + " (" + unit + ")";
    const bool first = positive(p, input, ("the first" + of).c_str(), z.start);
    const bool last = positive(p, input, ("the last" + of).c_str(), z.stop);
    const bool fine =
        positive(p, input, ("the" + of.substr(0, of.find(" (")) + " step (" + unit + ")").c_str(), z.step) &&
        first && last;
    if (fine) {
        if (z.stop < z.start) z.stop = z.start;
        p.passes(input, [&] { detail::checked_step_count(sweep, z); });
    }
    return fine;
}

// A derating's VSWR, and its altitude or pressure.
void check_derating(Problems& p, const Derating& d) {
    p.passes("vswr", [&] { peak_power_derating(d.vswr, 0.0f); });
    if (std::isnan(d.pressure))
        p.passes("altitude", [&] { peak_power_derating(1.0f, d.altitude); });
    else
        p.passes("pressure", [&] { peak_power_derating_at_pressure(1.0f, d.pressure); });
}

// The guide and the sweep of an analysis, each checked so that each problem
// is named: whether the guide, its fill and its sweep passed.
struct AnalysedGuide {
    bool guide, fill, sweep;
};
AnalysedGuide check_analysed_guide(Problems& p, const Lengths& lengths, const ReportInputs& in) {
    const bool width = positive_length(p, lengths, "width", "the width A", in.guide.width);
    const bool guide = positive_length(p, lengths, "height", "the height B", in.guide.height) && width;
    check_conductor(p, in);
    const bool fill = check_fill(p, in);
    return {guide, fill, check_sweep(p, in.frequencies)};
}

// The single-mode band of an analysed guide's sweep, and its table's end rows.
void check_single_mode_table(Problems& p, const Lengths& lengths, const ReportInputs& in,
                             const AnalysedGuide& g, bool sensitivities) {
    if (g.guide && g.sweep && g.fill) check_single_mode_band(p, lengths, in.frequencies, in.guide, in.fill);
    if (g.guide && g.sweep && p.count() == 0)
        check_table_ends(p, sensitivities, "to", "the frequency sweep", in.guide, in.conductor,
                         in.frequencies, nullptr, in.fill);
}

// The given dimension, conductor, fill and design frequency of a synthesis;
// false when its fill fails, and nothing further is checked.
struct SynthesisGiven {
    bool given, at;
};
bool check_synthesis_given(Problems& p, const Lengths& lengths, const ReportInputs& in, SynthesisGiven& out) {
    const bool height = in.method == Synthesized::height;
    out.given =
        positive_length(p, lengths, "given", height ? "the given width A" : "the given height B", in.given);
    check_conductor(p, in);
    if (!check_fill(p, in)) return false;
    out.at = positive(p, "at", "the design frequency (GHz)", in.at);
    return true;
}

// A synthesis at one level and its frequency sweep; the table of the
// synthesized guide is an impedance table or a sensitivity table.
void check_synthesized_sweep(Problems& p, const ReportInputs& in, bool sensitivities) {
    const Lengths lengths(in.units);
    SynthesisGiven s;
    if (!check_synthesis_given(p, lengths, in, s)) return;
    const bool height = in.method == Synthesized::height;
    const bool level = positive(p, "level", "the impedance level (ohms)", in.level);
    const bool sweep = check_sweep(p, in.frequencies);
    if (sweep && s.at && !inside_sweep(in.at, in.frequencies.start, in.frequencies.stop))
        p.add("at", "the design frequency " + number(in.at) + " GHz must lie within the sweep, " +
                        number(in.frequencies.start) + " to " + number(in.frequencies.stop) + " GHz");
    if (s.given && height && sweep) check_band(p, lengths, in.frequencies, in.given, "a guide", in.fill);
    if (s.given && s.at && level && p.count() == 0) {
        Synthesis design;
        if (p.passes("level", [&] {
                design = height ? synthesize_height(in.given, in.type, in.level, in.at, in.fill)
                                : synthesize_width(in.given, in.type, in.level, in.at, in.fill);
            }))
            check_table_ends(p, sensitivities, "at",
                             ("the design frequency " + number(in.at) + " GHz").c_str(), design.guide,
                             in.conductor, in.frequencies, &design, in.fill);
    }
}

}  // namespace

// An average power's heating: each value, then the air's table at the film temperature.
void check_heating(Problems& p, const ReportInputs& in) {
    if (!in.heating) return;
    const Heating& h = *in.heating;
    const std::size_t before = p.count();
    if (!(h.rise > 0) || std::isinf(h.rise))
        p.add("rise", "the outer wall's rise must be a positive number of kelvin, not " + number(h.rise));
    if (!(h.emissivity >= 0 && h.emissivity <= 1))
        p.add("emissivity", "the emissivity must lie between 0 and 1, not " + number(h.emissivity));
    const Lengths lengths(in.units);
    positive_length(p, lengths, "wall", "the walls' thickness", h.wall);
    if (!std::isnan(in.min_average_power) && !(in.min_average_power > 0))
        p.add("min-average-power",
              "the least average power must be a positive number of kW, not " + number(in.min_average_power));
    if (p.count() == before) p.passes("ambient", [&] { outer_heat_transfer({1, 0.5f}, h); });
}

namespace checks {

void impedance(Problems& p, const ReportInputs& in) {
    const Lengths lengths(in.units);
    const AnalysedGuide g = check_analysed_guide(p, lengths, in);
    if (positive_length(p, lengths, "central", "the width of the central region S", in.central) && g.guide &&
        !narrower_than_width(in.central, in.guide.width))
        p.add("central", "the central region S of " + lengths.of(in.central) +
                             " must be narrower than the width A of " + lengths.of(in.guide.width));
    check_single_mode_table(p, lengths, in, g, false);
}

void sensitivity(Problems& p, const ReportInputs& in) {
    const Lengths lengths(in.units);
    const AnalysedGuide g = check_analysed_guide(p, lengths, in);
    check_single_mode_table(p, lengths, in, g, true);
}

void modes(Problems& p, const ReportInputs& in) {
    const Lengths lengths(in.units);
    const AnalysedGuide g = check_analysed_guide(p, lengths, in);
    if (g.guide && g.sweep && g.fill &&
        detail::mode_table_rows(in.guide, in.frequencies, false, detail::most_rows, in.fill) >
            detail::most_rows)
        p.add("step",
              "the mode report has more than 100 million rows (a line for each mode that "
              "propagates at each of its " +
                  std::to_string(sweep_rows(in.frequencies)) + " frequencies, up to " +
                  number(in.frequencies.stop) + " GHz in a guide " +
                  lengths.pair(in.guide.width, in.guide.height) + ")");
}

void synthesis(Problems& p, const ReportInputs& in) {
    const Lengths lengths(in.units);
    SynthesisGiven s;
    if (!check_synthesis_given(p, lengths, in, s)) return;
    const bool height = in.method == Synthesized::height;
    const Range z = in.levels;
    const bool levels = check_levels(p, "levels", "impedance level", "ohms", z, "impedance sweep");
    if (s.given && s.at && height && !(in.at > in_fill(te10_cutoff(in.given), in.fill)))
        p.add("at", "the design frequency " + number(in.at) + " GHz must lie above the TE10 cutoff " +
                        number(in_fill(te10_cutoff(in.given), in.fill)) + " GHz of a guide " +
                        lengths.of(in.given) + " wide" + filled_with(in.fill));
    else if (levels && s.given && s.at && p.count() == 0)
        check_synthesis_ends(p, in);
}

void synthesis_frequency(Problems& p, const ReportInputs& in) { check_synthesized_sweep(p, in, false); }

void synthesis_sensitivity(Problems& p, const ReportInputs& in) { check_synthesized_sweep(p, in, true); }

void below_cutoff(Problems& p, const ReportInputs& in) {
    const Lengths lengths(in.units);
    const bool width = positive_length(p, lengths, "width", "the width A", in.guide.width);
    const bool guide = positive_length(p, lengths, "height", "the height B", in.guide.height) && width;
    const bool sweep = check_sweep(p, in.frequencies);
    if (!std::isnan(in.attenuation) && (!(in.attenuation > 0) || std::isinf(in.attenuation)))
        p.add("attenuation",
              "the attenuation must be a positive number of dB, not " + number(in.attenuation));
    const bool fill = check_fill(p, in);
    if (guide && sweep && fill) {
        const SingleModeBand band = single_mode_band(in.guide);
        const float fc = detail::lowest_cutoff(in.guide, in.fill).frequency;
        const std::string filled = filled_with(in.fill);
        if (!(in.frequencies.stop < fc))
            p.add(in.frequencies.start < fc ? "to" : "from",
                  "the sweep must lie below the cutoff of the guide's lowest mode, " +
                      te_mode_name(band.lowest) + " at " + number(fc) + " GHz in a guide " +
                      lengths.pair(in.guide.width, in.guide.height) + filled + "; it reaches " +
                      number(in.frequencies.stop) + " GHz");
    }
}

void section(Problems& p, const ReportInputs& in) {
    const Lengths lengths(in.units);
    const bool width = positive_length(p, lengths, "width", "the width A", in.guide.width);
    bool guide = positive_length(p, lengths, "height", "the height B", in.guide.height) && width;
    if (guide && in.guide.height > in.guide.width) {
        p.add("height", "the height B of " + lengths.of(in.guide.height) + " exceeds the width A of " +
                            lengths.of(in.guide.width) +
                            ": a section carries TE10, which needs the larger side as the width A");
        guide = false;
    }
    const bool fill = check_fill(p, in);
    check_conductor(p, in);
    positive_length(p, lengths, "length", "the length L", in.length);
    const bool sweep = check_sweep(p, in.frequencies);
    if (!std::isnan(in.reference) && (!(in.reference > 0) || std::isinf(in.reference)))
        p.add("reference",
              "the Touchstone reference must be a positive number of ohms, not " + number(in.reference));
    if (guide && sweep && fill) {
        const float fc = in_fill(te10_cutoff(in.guide.width), in.fill);  // as the section's
        if (!(in.frequencies.start > fc))
            p.add("from", "a section's sweep must lie above its TE10 cutoff, " + number(fc) +
                              " GHz in a guide " + lengths.of(in.guide.width) + " wide" +
                              filled_with(in.fill) + "; it starts at " + number(in.frequencies.start) +
                              " GHz");
    }
}

// A section's checks, then its tolerances: none negative, none that takes
// a dimension to zero; the samples and the phase limit; and a bound on the
// sections computed, samples times frequencies.
void spread(Problems& p, const ReportInputs& in) {
    section(p, in);
    const Lengths lengths(in.units);
    const Tolerances& t = in.tolerances;
    const auto tolerance = [&](const char* input, const char* what, float value, float of, bool length) {
        if (!(value >= 0.0f) || std::isinf(value))
            return p.add(input, std::string("the tolerance on ") + what + " must be zero or positive, not " +
                                    (length ? lengths.of(value) : number(value)));
        if (of > 0 && !(value < of))
            p.add(input, std::string("the tolerance on ") + what + " of " +
                             (length ? lengths.of(value) : number(value)) + " must be less than it, " +
                             (length ? lengths.of(of) : number(of)));
    };
    tolerance("tolerance-width", "the width A", t.width, in.guide.width, true);
    tolerance("tolerance-height", "the height B", t.height, in.guide.height, true);
    tolerance("tolerance-length", "the length L", t.length, in.length, true);
    tolerance("tolerance-permittivity", "the fill's permittivity", t.permittivity, in.fill.permittivity,
              false);
    if (in.samples < 2 || in.samples > 1000000)
        p.add("samples", "the samples must number 2 to 1000000, not " + std::to_string(in.samples));
    if (!(in.phase_limit > 0.0f) || std::isinf(in.phase_limit))
        p.add("phase-limit",
              "the phase limit must be a positive number of degrees, not " + number(in.phase_limit));
    if (p.count() > 0) return;
    // Some 20 million sections a second natively, some 10 million in the page.
    constexpr std::int64_t most_sections = 200'000'000;
    const std::int64_t sections =
        std::int64_t(in.samples) * (std::int64_t(checked_step_count("frequency sweep", in.frequencies)) + 1);
    if (sections > most_sections)
        p.add("samples", std::to_string(in.samples) + " samples at each frequency of the sweep are " +
                             std::to_string(sections) + " sections; at most " +
                             std::to_string(most_sections) + " are computed");
}

void pick(Problems& p, const ReportInputs& in) {
    const Range& f = in.frequencies;
    if (positive(p, "from", "the band's start F1 (GHz)", f.start))
        p.passes("to", [&] { detail::require_band_stop(f.start, f.stop); });
    if (f.step != 0.0f && (f.stop > f.start || !(f.step > 0.0f)))
        p.passes("step", [&] { detail::require_pick_step(f); });
    if (in.margin_low != 0.0f || in.margin_high != 0.0f) {
        p.passes("margins", [&] { detail::require_low_margin(in.margin_low); });
        p.passes("margins", [&] { detail::require_high_margin(in.margin_high); });
    }
    if (!std::isnan(in.max_loss)) {
        const float shown = in_units(in.max_loss, Measure::loss, in.units);
        if (!(in.max_loss > 0.0f) || std::isinf(in.max_loss))
            p.add("max-loss", "the worst loss allowed (" + std::string(unit_in("dB/ft", in.units)) +
                                  ") must be positive and finite, not " + number(shown));
    }
    if (!std::isnan(in.min_power))
        positive(p, "min-power", "the least peak power allowed (kW)", in.min_power);
    check_conductor(p, in);
    check_fill(p, in);
}

// ---- A round guide's

namespace {

// The diameter, conductor, fill and sweep of a round guide, each checked so
// that each problem is named: whether all passed.
bool check_round_guide(Problems& p, const Lengths& lengths, const ReportInputs& in) {
    const bool guide = positive_length(p, lengths, "diameter", "the diameter D", in.round.diameter);
    check_conductor(p, in);
    const bool fill = check_fill(p, in);
    return check_sweep(p, in.frequencies) && guide && fill;
}
std::string round_guide_named(const Lengths& lengths, const ReportInputs& in) {
    return "a round guide " + lengths.of(in.round.diameter) + " across" + filled_with(in.fill);
}

}  // namespace

// TE11 alone propagates from the start to the stop: above its cutoff, below TM01's.
void round_impedance(Problems& p, const ReportInputs& in) {
    const Lengths lengths(in.units);
    if (!check_round_guide(p, lengths, in)) return;
    const CircularBand band = circular_single_mode_band(in.round, in.fill);
    const auto check = [&](const char* input, const char* which, float value) {
        if (!inside_te10_band(value, band.lowest.cutoff_frequency, band.next.cutoff_frequency))
            p.add(input, "the " + std::string(which) + " frequency " + number(value) +
                             " GHz must lie above the TE11 cutoff " + number(band.lowest.cutoff_frequency) +
                             " GHz and below the TM01 cutoff " + number(band.next.cutoff_frequency) +
                             " GHz of " + round_guide_named(lengths, in));
    };
    check("from", "start", in.frequencies.start);
    check("to", "stop", in.frequencies.stop);
}

#ifndef MORVANE_WITHOUT_RIDGED_GUIDES  // the page's engine has none yet
// ---- A ridged guide's

namespace {

// Whether the dimensions make a ridged cross-section: each positive, the
// ridges narrower than the guide and the gap below its height, each problem named.
bool check_ridged_guide(Problems& p, const Lengths& lengths, const RidgedGuide& g) {
    bool ok = positive_length(p, lengths, "width", "the width A", g.width);
    ok = positive_length(p, lengths, "height", "the height B", g.height) && ok;
    const bool s = positive_length(p, lengths, "ridge-width", "the ridge width S", g.ridge_width);
    const bool d = positive_length(p, lengths, "gap", "the gap D", g.gap);
    if (!ok) return false;
    if (s && !(g.ridge_width < g.width))
        p.add("ridge-width", "the ridge width S " + lengths.of(g.ridge_width) +
                                 " must be below the width A " + lengths.of(g.width) +
                                 ": the ridge stands between the side walls");
    if (d && !(g.gap < g.height))
        p.add("gap", "the gap D " + lengths.of(g.gap) + " must be below the height B " +
                         lengths.of(g.height) +
                         (g.ridges == Ridges::twin ? ": the ridges stand out of the broad walls"
                                                   : ": the ridge stands out of the bottom wall"));
    return s && d && g.ridge_width < g.width && g.gap < g.height;
}

std::string ridged_guide_named(const Lengths& lengths, const ReportInputs& in) {
    const RidgedGuide& g = in.ridged;
    return std::string(g.ridges == Ridges::twin ? "a double-ridge" : "a single-ridge") + " guide " +
           lengths.pair(g.width, g.height) + " (S " + lengths.of(g.ridge_width) + ", D " + lengths.of(g.gap) +
           ")" + filled_with(in.fill);
}

}  // namespace

namespace {

// The guide, conductor, fill and sweep each checked so that each problem is
// named, then the cross-section solved (the solver refuses a height too
// small beside the width for its grids); none when any failed.
std::shared_ptr<const RidgedCutoffs> solved_ridged_guide(Problems& p, const Lengths& lengths,
                                                         const ReportInputs& in) {
    const bool guide = check_ridged_guide(p, lengths, in.ridged);
    if (takes_input(in, "conductor")) check_conductor(p, in);
    const bool fill = check_fill(p, in);
    if (!check_sweep(p, in.frequencies) || !guide || !fill) return nullptr;
    std::shared_ptr<const RidgedCutoffs> solved;
    p.passes("height", [&] { solved = detail::solved_cross_section(in.ridged, in.fill); });
    return solved;
}

}  // namespace

// TE10 alone propagates from the start to the stop: above its cutoff, below the next mode's.
void ridged_impedance(Problems& p, const ReportInputs& in) {
    const Lengths lengths(in.units);
    const std::shared_ptr<const RidgedCutoffs> solved = solved_ridged_guide(p, lengths, in);
    if (!solved) return;
    const float fc10 = float(solved->lowest().frequency), fc_next = float(solved->next().frequency);
    const std::string next = ridged_mode_name(solved->next());
    const auto check = [&](const char* input, const char* which, float value) {
        if (!inside_te10_band(value, fc10, fc_next))
            p.add(input, "the " + std::string(which) + " frequency " + number(value) +
                             " GHz must lie above the TE10 cutoff " + number(fc10) + " GHz and below the " +
                             next + " cutoff " + number(fc_next) + " GHz of " +
                             ridged_guide_named(lengths, in));
    };
    check("from", "start", in.frequencies.start);
    check("to", "stop", in.frequencies.stop);
}

// A mode report may start in cutoff; every mode below its stop is solved,
// at most so many of each family.
void ridged_modes(Problems& p, const ReportInputs& in) {
    const Lengths lengths(in.units);
    if (!solved_ridged_guide(p, lengths, in)) return;
    std::shared_ptr<const RidgedCutoffs> solved;
    if (!p.passes("to",
                  [&] { solved = detail::solved_modes_below(in.ridged, in.fill, in.frequencies.stop); }))
        return;
    if (detail::ridged_mode_table_rows(*solved, in.frequencies, true) > detail::most_rows)
        p.add("step",
              "the mode report has more than 100 million rows (a line for each mode that propagates at "
              "each of its " +
                  std::to_string(sweep_rows(in.frequencies)) + " frequencies, up to " +
                  number(in.frequencies.stop) + " GHz in " + ridged_guide_named(lengths, in) + ")");
}

// A section's sweep lies above TE10's cutoff.
void ridged_section(Problems& p, const ReportInputs& in) {
    const Lengths lengths(in.units);
    const bool length = positive_length(p, lengths, "length", "the length L", in.length);
    const std::shared_ptr<const RidgedCutoffs> solved = solved_ridged_guide(p, lengths, in);
    if (!solved || !length) return;
    const float fc10 = float(solved->lowest().frequency);
    if (!(in.frequencies.start > fc10))
        p.add("from", "a section's sweep must lie above its TE10 cutoff, " + number(fc10) + " GHz in " +
                          ridged_guide_named(lengths, in) + "; it starts at " + number(in.frequencies.start) +
                          " GHz");
}

// A vent's sweep lies below TE10's cutoff.
void ridged_below_cutoff(Problems& p, const ReportInputs& in) {
    const Lengths lengths(in.units);
    if (!std::isnan(in.attenuation) && (!(in.attenuation > 0) || std::isinf(in.attenuation)))
        p.add("attenuation",
              "the attenuation must be a positive number of dB, not " + number(in.attenuation));
    const std::shared_ptr<const RidgedCutoffs> solved = solved_ridged_guide(p, lengths, in);
    if (!solved) return;
    const float fc = float(solved->lowest().frequency);
    if (!(in.frequencies.stop < fc))
        p.add(in.frequencies.start < fc ? "to" : "from",
              "the sweep must lie below the cutoff of the guide's lowest mode, TE10 at " + number(fc) +
                  " GHz in " + ridged_guide_named(lengths, in) + "; it reaches " +
                  number(in.frequencies.stop) + " GHz");
}

// The gap of each level: A, B and S as an analysis's, each level between
// those of the gaps the synthesis searches (it refuses another, naming
// them), and a design frequency above TE10's cutoff in the guide of the
// highest level, whose gap and cutoff are the largest.
void ridged_synthesis(Problems& p, const ReportInputs& in) {
    const Lengths lengths(in.units);
    RidgedGuide g = in.ridged;
    g.gap = g.height / 2;  // any gap that makes a cross-section: the synthesis seeks it
    bool guide = check_ridged_guide(p, lengths, g);
    check_conductor(p, in);
    const bool fill = check_fill(p, in);
    const bool levels = check_levels(p, "levels", "impedance level", "ohms", in.levels, "impedance sweep");
    const bool at = positive(p, "at", "the design frequency (GHz)", in.at);
    if (!guide || !fill || !levels || !at) return;
    Range z = in.levels;
    if (z.stop < z.start) z.stop = z.start;  // one level, as the program takes it
    const std::int32_t last = detail::checked_step_count("impedance sweep", z);
    // Each level solves the cross-section a few times (some 50 ms each).
    constexpr std::int32_t most_levels = 200;
    if (last >= most_levels) {
        p.add("levels", "a gap synthesis solves the cross-section a few times for each level: " +
                            std::to_string(last + 1) + " levels asked, at most " +
                            std::to_string(most_levels));
        return;
    }
    const float top = sweep_value(z.start, last, z.step);
    for (const float level : {in.levels.start, top}) {
        RidgedSynthesisRow row;
        if (!p.passes("levels", [&] {
                row = ridged_gap_synthesis(in.ridged, level, in.at, {1, 0}, in.fill);
            }))
            return;
        if (level == top && !(in.at > row.cutoff))
            p.add("at", "the design frequency " + number(in.at) + " GHz must lie above the TE10 cutoff " +
                            number(row.cutoff) + " GHz of the guide of " + number(level) + " ohms (its gap " +
                            lengths.of(row.gap) + ")");
    }
}

#endif

// A mode report may start in cutoff and sweep above every cutoff; its modes
// at the stop, the most of any frequency, are held in memory.
void round_modes(Problems& p, const ReportInputs& in) {
    const Lengths lengths(in.units);
    if (!check_round_guide(p, lengths, in)) return;
    // Each mode's zero is found afresh (tens of microseconds each, more at high
    // orders): the table holds at most so many modes at a frequency.
    constexpr std::int64_t most_modes = 20'000;
    const float top = in.frequencies.stop;
    const auto refuse = [&] {
        p.add("to", "more than 20,000 modes propagate at " + number(top) + " GHz in " +
                        round_guide_named(lengths, in) +
                        ": a mode report lists at most 20,000 at a frequency");
    };
    if (detail::circular_modes_below(in.round, top, true, in.fill) > most_modes) return refuse();
    if (std::int64_t(circular_modes(in.round, top, in.fill).size()) > most_modes) return refuse();
    if (detail::circular_mode_table_rows(in.round, in.frequencies, true, detail::most_rows, in.fill) >
        detail::most_rows)
        p.add("step",
              "the mode report has more than 100 million rows (a line for each mode that propagates at "
              "each of its " +
                  std::to_string(sweep_rows(in.frequencies)) + " frequencies, up to " +
                  number(in.frequencies.stop) + " GHz in " + round_guide_named(lengths, in) + ")");
}

// The section's mode propagates from the sweep's start.
void round_section(Problems& p, const ReportInputs& in) {
    const Lengths lengths(in.units);
    const bool length = positive_length(p, lengths, "length", "the length L", in.length);
    if (!check_round_guide(p, lengths, in) || !length) return;
    const CircularMode& asked = in.round_mode;
    const CircularMode mode = circular_mode(in.round, asked.transverse_magnetic, asked.m, asked.n, in.fill);
    if (!(in.frequencies.start > mode.cutoff_frequency))
        p.add("from", "a section's sweep must lie above the cutoff of its mode, " +
                          circular_mode_name(mode.transverse_magnetic, mode.m, mode.n) + " at " +
                          number(mode.cutoff_frequency) + " GHz in " + round_guide_named(lengths, in) +
                          "; it starts at " + number(in.frequencies.start) + " GHz");
}

// The cutoffs a diameter is synthesized for, and a design frequency above
// the highest, where every guide swept carries TE11.
void round_synthesis(Problems& p, const ReportInputs& in) {
    check_conductor(p, in);
    if (!check_fill(p, in)) return;
    const Range z = in.levels;
    bool cutoffs = false;
    if (in.band_held) {
        // The band, its margins, and then whether TE11 alone can hold it.
        const Range band = in.frequencies;
        const bool start = positive(p, "from", "the band's start F1 (GHz)", band.start);
        const bool stop = p.passes("to", [&] { detail::require_band_stop(band.start, band.stop); });
        const bool low = p.passes("margins", [&] { detail::require_low_margin(in.margin_low); });
        const bool high = p.passes("margins", [&] { detail::require_high_margin(in.margin_high); });
        cutoffs = start && stop && low && high &&
                  p.passes(in.margin_low == 1.0f && in.margin_high == 1.0f ? "to" : "margins", [&] {
                      circular_band_cutoffs(band.start, band.stop, in.margin_low, in.margin_high);
                  });
    } else {
        cutoffs = check_levels(p, "cutoffs", "TE11 cutoff", "GHz", z, "cutoff sweep");
    }
    if (positive(p, "at", "the design frequency (GHz)", in.at) && cutoffs &&
        !(in.at > std::max(z.start, z.stop)))
        p.add("at", "the design frequency " + number(in.at) +
                        " GHz must lie above every TE11 cutoff swept, up to " +
                        number(std::max(z.start, z.stop)) + " GHz");
}

void round_below_cutoff(Problems& p, const ReportInputs& in) {
    const Lengths lengths(in.units);
    if (!std::isnan(in.attenuation) && (!(in.attenuation > 0) || std::isinf(in.attenuation)))
        p.add("attenuation",
              "the attenuation must be a positive number of dB, not " + number(in.attenuation));
    if (!check_round_guide(p, lengths, in)) return;
    const float fc = circular_single_mode_band(in.round, in.fill).lowest.cutoff_frequency;
    if (!(in.frequencies.stop < fc))
        p.add(in.frequencies.start < fc ? "to" : "from",
              "the sweep must lie below the cutoff of the guide's lowest mode, TE11 at " + number(fc) +
                  " GHz in " + round_guide_named(lengths, in) + "; it reaches " +
                  number(in.frequencies.stop) + " GHz");
}

}  // namespace checks

namespace {

// Why TE10 does not propagate alone in `guide` (filled with `fill`) at f; "" when it does.
std::string beyond_single_mode(Guide guide, float f, const Fill& fill) {
    if (guide.height > guide.width) return "is higher than wide (TE01 is its lowest mode)";
    SingleModeBand band = single_mode_band(guide);
    band.lowest.cutoff = in_fill(band.lowest.cutoff, fill);
    band.next.cutoff = in_fill(band.next.cutoff, fill);
    if (!(f > band.lowest.cutoff)) return "is cut off (TE10 cutoff " + number(band.lowest.cutoff) + " GHz)";
    if (!(f < band.next.cutoff))
        return "carries " + te_mode_name(band.next) + " too (its cutoff " + number(band.next.cutoff) +
               " GHz)";
    return "";
}

std::string guide_of(Guide g, const Lengths& lengths) {
    return "the guide " + lengths.pair(g.width, g.height);
}

// The levels of a synthesis: one level when the stop is below the start, as the program does.
Range levels_swept(const ReportInputs& in) {
    Range levels = in.levels;
    if (levels.stop < levels.start) levels.stop = levels.start;
    return levels;
}

}  // namespace

namespace warnings {

std::vector<std::string> none(const ComputedReport&) { return {}; }

// A synthesized guide that TE10 does not cross alone at the design
// frequency, at the first or last level.
std::vector<std::string> synthesis(const ComputedReport& report) {
    const ReportInputs& in = report.in;
    std::vector<std::string> out;
    const Lengths lengths(in.units);
    const bool height = in.method == Synthesized::height;
    const std::int32_t l = detail::checked_step_count("impedance sweep", levels_swept(in));
    for_sweep_ends(l, [&](detail::Part part) {
        detail::synthesis_rows(
            in.method, in.given, in.type, levels_swept(in), in.at, in.conductor, part,
            [&](const SynthesisRow& r) {
                const Guide g = height ? Guide{in.given, r.dimension} : Guide{r.dimension, in.given};
                const std::string why = beyond_single_mode(g, in.at, in.fill);
                if (!why.empty())
                    out.push_back("at " + number(in.at) + " GHz " + guide_of(g, lengths) + " of the level " +
                                  number(r.level) + " ohms " + why +
                                  "; the single_mode column marks each such level");
            },
            in.fill);
    });
    return out;
}

// The guide synthesized at one level, where TE10 does not cross it alone
// at an end of the sweep.
std::vector<std::string> synthesized(const ComputedReport& report) {
    const ReportInputs& in = report.in;
    const Lengths lengths(in.units);
    const Synthesis& s = report.synthesis;
    for (const float f : {in.frequencies.start, in.frequencies.stop}) {
        const std::string why = beyond_single_mode(s.guide, f, in.fill);
        if (!why.empty())
            return {"at " + number(f) + " GHz, in the sweep, " + guide_of(s.guide, lengths) +
                    " synthesized for " + number(in.level) + " ohms " + why};
    }
    return {};
}

// The guides of the sweep's ends that carry TM01 too at the design
// frequency (the lowest cutoffs, the largest diameters).
std::vector<std::string> round_synthesis(const ComputedReport& report) {
    const ReportInputs& in = report.in;
    const Range cutoffs = levels_swept(in);
    const CircularSynthesisRow first = circular_synthesis(cutoffs.start, in.at, in.conductor, in.fill);
    if (first.single_mode) return {};
    return {"at " + number(in.at) + " GHz the guides of TE11 cutoffs below " +
            number(float(double(in.at) / 1.3061)) +
            " GHz carry TM01 too (its cutoff 1.3061 times TE11's); the single_mode column marks each such "
            "cutoff"};
}

#ifndef MORVANE_WITHOUT_RIDGED_GUIDES
// The guides of the sweep's ends in which TE10 is not alone at the design frequency.
std::vector<std::string> ridged_synthesis(const ComputedReport& report) {
    const ReportInputs& in = report.in;
    std::vector<std::string> out;
    const Lengths lengths(in.units);
    const std::int32_t l = detail::checked_step_count("impedance sweep", levels_swept(in));
    for_sweep_ends(l, [&](detail::Part part) {
        detail::ridged_synthesis_rows(
            in.ridged, levels_swept(in), in.at, in.conductor, in.fill, part,
            [&](const RidgedSynthesisRow& r) {
                if (r.single_mode) return;
                out.push_back("at " + number(in.at) + " GHz the guide of " + number(r.level) +
                              " ohms (its gap " + lengths.of(r.gap) +
                              ") carries the next mode too (its cutoff " + number(r.next_cutoff) +
                              " GHz); the single_mode column marks each such level");
            });
    });
    return out;
}

#endif

std::vector<std::string> pick(const ComputedReport& report) {
    return pick_notes(report.pick, report.pick_ask, report.request.units);
}

}  // namespace warnings

namespace row_count {

std::int64_t frequencies(const ReportRequest& request, std::int64_t) {
    return sweep_rows(request.inputs.frequencies);
}
std::int64_t levels(const ReportRequest& request, std::int64_t) {
    return sweep_rows(levels_swept(request.inputs));
}
std::int64_t modes(const ReportRequest& request, std::int64_t most) {
    const ReportInputs& in = request.inputs;
    return detail::mode_table_rows(in.guide, in.frequencies, request.tm_modes, most, in.fill);
}
std::int64_t pick(const ReportRequest& request, std::int64_t) {
    return std::int64_t(pick_sizes(pick_ask(request.inputs)).rows.size());
}
#ifndef MORVANE_WITHOUT_RIDGED_GUIDES
std::int64_t ridged_modes(const ReportRequest& request, std::int64_t) {
    const ReportInputs& in = request.inputs;
    return detail::ridged_mode_table_rows(
        *detail::solved_modes_below(in.ridged, in.fill, in.frequencies.stop), in.frequencies,
        request.tm_modes);
}
#endif
std::int64_t round_modes(const ReportRequest& request, std::int64_t most) {
    const ReportInputs& in = request.inputs;
    return detail::circular_mode_table_rows(in.round, in.frequencies, request.tm_modes, most, in.fill);
}

}  // namespace row_count

}  // namespace morvane::detail

namespace morvane {

std::vector<InputProblem> check_report_inputs(const ReportInputs& in) {
    detail::InputChecks p;
    detail::check_derating(p, in.derating);
    detail::check_heating(p, in);
    detail::kind_operations(in).check(p, in);
    if (p.count() == 0) detail::check_carried(p, in);
    return p.take();
}

std::vector<InputProblem> check_report_values(const ReportInputs& in) {
    detail::InputChecks p;
    detail::check_carried(p, in);
    return p.take();
}

std::vector<std::string> report_warnings(const ReportInputs& in) {
    ReportRequest request;
    request.inputs = in;
    request.units = in.units;
    return detail::kind_operations(in).warnings(detail::ComputedReport(request));
}

std::int64_t report_rows(const ReportRequest& request, std::int64_t most) {
    return detail::kind_operations(request.inputs).row_count(request, most);
}

}  // namespace morvane
