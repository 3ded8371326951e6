// SPDX-License-Identifier: MIT
// The checks of a report's named inputs: the library's own refusals, the
// dialog's tests of its answers (core/band.h) and the limits of a sweep, each
// problem named by its input and said in words.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <stdexcept>

#include "core/arguments.h"
#include "core/band.h"
#include "core/sweep.h"
#include "morvane/reports.h"

namespace morvane {
namespace {

using detail::number;

// A length in the units the user gave it in (inches, or millimetres converted back).
class Lengths {
public:
    // Every length reaches this class in inches and is turned into the user's unit just before it
    // is printed, so the checks compare plain inches and only the messages depend on the unit.
    explicit Lengths(LengthUnits units) : mm_(units == LengthUnits::millimetres) {}
    // The number alone, and with its unit.
    std::string value(float inches) const {
        return number(
            in_units(inches, Measure::length, mm_ ? LengthUnits::millimetres : LengthUnits::inches));
    }
    std::string of(float inches) const { return value(inches) + " " + unit(); }
    const char* unit() const { return mm_ ? "mm" : "inches"; }
    // "A by B inches"
    std::string pair(float a, float b) const { return value(a) + " by " + of(b); }

private:
    bool mm_;
};

// Collects the problems in the order the checks find them. One input may appear more than once,
// and an empty list means nothing was refused, which the callers also test with count() before
// costly steps.
class Problems {
public:
    void add(const char* input, std::string message) { list_.push_back({input, std::move(message)}); }
    // Runs a check that throws the library's std::invalid_argument; true when it passed.
    template <typename Check>
    bool passes(const char* input, Check check) {
        // Only std::invalid_argument counts as a refusal, and its text becomes the message. Any
        // other exception passes through to the caller instead of being reported as a bad input.
        try {
            check();
            return true;
        } catch (const std::invalid_argument& e) {
            add(input, e.what());
            return false;
        }
    }
    std::size_t count() const { return list_.size(); }
    // Moves the list out, so it is the last call made on the object: each use is in a return
    // statement.
    std::vector<InputProblem> take() { return std::move(list_); }

private:
    std::vector<InputProblem> list_;
};

// The limits and the wording both come from detail::require_positive. `what` therefore carries the
// unit in its own text, which suits quantities that have the same unit for every user.
bool positive(Problems& p, const char* input, const char* what, float value) {
    return p.passes(input, [&] { detail::require_positive(what, value); });
}

// A length's check, said in the user's units: `what` names it without its unit.
bool positive_length(Problems& p, const Lengths& lengths, const char* input, const std::string& what,
                     float value) {
    // The comparison is false for NaN, so NaN falls through to the message along with zero,
    // negative and infinite values. The test is made here and not by the library's check so that
    // the text can give the user's unit and the converted value.
    if (value > 0.0f && !std::isinf(value)) return true;
    std::string message = what;
    message.append(" (").append(lengths.unit()).append(") must be positive and finite, not ");
    p.add(input, message.append(lengths.value(value)));
    return false;
}

// Start, step, stop and the number of rows of a frequency sweep; true when it can be swept.
bool check_sweep(Problems& p, Range f) {
    // The stop is tested only for being finite: once the start is positive and the stop is not
    // below it, the stop is positive too. In the lines below, each check stands to the left of `&&
    // ok`, because on the right it would be skipped after an earlier failure and its problem would
    // go unreported.
    bool ok = positive(p, "from", "the start frequency (GHz)", f.start);
    ok = p.passes("to", [&] {
        if (!std::isfinite(f.stop))
            throw std::invalid_argument("the stop frequency must be finite, not " + number(f.stop));
    }) && ok;
    ok = positive(p, "step", "the frequency step (GHz)", f.step) && ok;
    if (!ok) return false;
    // A stop equal to the start is accepted as a sweep of a single frequency.
    if (f.stop < f.start) {
        p.add("to", "the stop frequency " + number(f.stop) + " GHz is below the start frequency " +
                        number(f.start) + " GHz");
        return false;
    }
    // The steps are counted last, since the count is computed from all three numbers and means
    // something only once each of them has passed.
    return p.passes("step", [&] { detail::checked_step_count("frequency sweep", f); });
}

// The dialog's test of a start or stop frequency against the band of width a.
// A cutoff of the air guide in the fill (over sqrt(er), as the rows take it).
float in_fill(float air_cutoff, const Fill& fill) {
    // For example, er 4 has the root 2, so an air cutoff of 6 GHz becomes 3 GHz in the fill.
    return detail::in_fill(air_cutoff, detail::root_permittivity(fill));
}
// " filled with er X" where the fill moves the cutoffs, else "".
std::string filled_with(const Fill& fill) {
    return fill.permittivity != 1.0f ? " filled with er " + number(fill.permittivity) : "";
}
// The checks of a fill's inputs that the kind takes; true when they pass.
bool check_fill(Problems& p, const Fill& fill, bool lossy) {
    // Each input is checked in a Fill whose other members are harmless, so an exception can come
    // only from the input it is reported under. A kind that takes no losses stops after the
    // permittivity, and its loss tangent and breakdown are not looked at.
    bool fine = p.passes("permittivity", [&] { detail::require_fill({fill.permittivity, 0.0f}); });
    if (!lossy) return fine;
    fine = p.passes("loss-tangent", [&] { detail::require_fill({1.0f, fill.loss_tangent}); }) && fine;
    return p.passes("breakdown", [&] { detail::require_fill({1.0f, 0.0f, fill.breakdown}); }) && fine;
}

void check_band(Problems& p, const Lengths& lengths, Range f, float a, const char* whose, const Fill& fill) {
    const float fc10 = in_fill(te10_cutoff(a), fill), fc20 = in_fill(te20_cutoff(a), fill);
    // Each end is tested by itself, so a sweep that leaves the band on both sides gives two
    // problems, one under each input.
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
    // Returns before the band is worked out: the messages further down speak of TE10 as the lowest
    // mode, which would be untrue for such a guide.
    if (guide.height > guide.width) {
        p.add("height",
              "the height B of " + lengths.of(guide.height) + " exceeds the width A of " +
                  lengths.of(guide.width) +
                  ": TE01 is then the guide's lowest mode, not TE10; give the larger side as the width A");
        return;
    }
    // The band is found for air and then scaled in place. A fill divides every cutoff by the same
    // root, so which mode is lowest and which comes next does not change.
    SingleModeBand band = single_mode_band(guide);
    // A guide 0.9 by 0.4 inches has TE20 at about 13.1 GHz, below TE01 at about 14.8, so its width
    // alone explains the limit. At 0.9 by 0.6 inches TE01 comes next at about 9.8 GHz, and the
    // message has to give both sides and the mode.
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
    // `l` is the index of the last row, and a Part names its first and last row inclusively: nine
    // rows have l = 8, and rows 0 and 8 are computed. With l = 0 both ends are the same row, which
    // is given once so that a caller that reports rows does not report it twice.
    rows(detail::Part{0, 0});
    if (l > 0) rows(detail::Part{l, l});
}

// The impedance or sensitivity table's end rows: a row that propagates has
// every quantity finite.
void check_table_ends(Problems& p, const char* input, const char* what, ReportKind kind, Guide guide,
                      Conductor conductor, Range f, const Synthesis* design, const Fill& fill = {}) {
    // This call can throw and is not wrapped here, so the sweep must already have passed
    // check_sweep. Both callers see to that by going on only when no problem has been recorded.
    const std::int32_t l = detail::checked_step_count("frequency sweep", f);
    bool fine = true;
    for_sweep_ends(l, [&](detail::Part part) {
        // `design` is null for a table of a guide the user gave, and otherwise points to the
        // synthesis whose guide is swept. The sensitivity rows do not use it or the conductor.
        if (kind == ReportKind::sensitivity || kind == ReportKind::synthesis_sensitivity)
            detail::sensitivity_rows(
                guide, f, part,
                [&](const SensitivityRow& r) {
                    const Sensitivities& s = r.values;
                    // Below cutoff only the free wavelength has to be finite, since the other
                    // quantities belong to a wave that propagates. `fine` is carried through the
                    // expression, so one bad row at either end settles the result.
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

// The member not under test is set to zero, so a refusal is pinned on the right input and both can
// be reported in one pass.
void check_conductor(Problems& p, Conductor c) {
    p.passes("conductor", [&] { detail::require_conductor({c.resistivity, 0.0f}); });
    p.passes("roughness", [&] { detail::require_conductor({0.0f, c.roughness}); });
}

// The guides of the first and last level: the synthesized dimension moves
// one way with the level, so a level without a solution, or a guide whose
// quantities overflow, shows at an end. No row is held.
void check_synthesis_ends(Problems& p, const ReportInputs& in) {
    // Levels whose stop lies below the start are taken as the start level alone: 100 to 50 ohms
    // computes just the 100 ohm guide. check_report_inputs, report_warnings and report_rows make
    // the same adjustment, and the four must stay in step.
    Range z = in.levels;
    if (z.stop < z.start) z.stop = z.start;
    const std::int32_t l = detail::checked_step_count("impedance sweep", z);
    bool fine = true;
    // Two failures are told apart here. A level without a solution throws and is reported under
    // "levels"; rows that compute but overflow clear `fine` and are reported under "at". After a
    // throw `fine` says nothing about the remaining rows, hence the test of `solved`.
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

}  // namespace

// A derating's VSWR, and its altitude or pressure.
void check_derating(Problems& p, const Derating& d) {
    // The deratings are computed only for the exceptions they may throw, and the results are
    // dropped. The VSWR is tried at altitude zero and the altitude or pressure at a VSWR of 1, so
    // each refusal belongs to one input. A NaN pressure means that none was given; otherwise the
    // pressure is checked and the altitude is ignored.
    p.passes("vswr", [&] { peak_power_derating(d.vswr, 0.0f); });
    if (std::isnan(d.pressure))
        p.passes("altitude", [&] { peak_power_derating(1.0f, d.altitude); });
    else
        p.passes("pressure", [&] { peak_power_derating_at_pressure(1.0f, d.pressure); });
}

// Each family of kinds has its own branch that returns: below cutoff, pick, section, then the
// three analyses; what falls through is a synthesis. Within a branch the single inputs are checked
// first, and their results guard the checks that combine them, so a bad width is not followed by a
// complaint about a cutoff computed from it. An empty list means the report can be made.
std::vector<InputProblem> check_report_inputs(const ReportInputs& in) {
    Problems p;
    check_derating(p, in.derating);
    const Lengths lengths(in.units);
    const bool analysis = in.kind == ReportKind::impedance || in.kind == ReportKind::sensitivity ||
                          in.kind == ReportKind::modes;
    if (in.kind == ReportKind::below_cutoff) {
        const bool width = positive_length(p, lengths, "width", "the width A", in.guide.width);
        // `width` is the right-hand operand so that the height is checked even after a bad width;
        // `guide` then means that both sides are usable.
        const bool guide = positive_length(p, lengths, "height", "the height B", in.guide.height) && width;
        const bool sweep = check_sweep(p, in.frequencies);
        // NaN stands for an attenuation that was not given. Writing the test as !(x > 0) refuses
        // zero and negative values, and the infinite one needs its own test.
        if (!std::isnan(in.attenuation) && (!(in.attenuation > 0) || std::isinf(in.attenuation)))
            p.add("attenuation",
                  "the attenuation must be a positive number of dB, not " + number(in.attenuation));
        const bool fill = check_fill(p, in.fill, false);
        if (guide && sweep && fill) {
            // The band serves only to name the lowest mode; the frequency compared is `fc`, which
            // already includes the fill.
            const SingleModeBand band = single_mode_band(in.guide);
            const float fc = detail::lowest_cutoff(in.guide, in.fill).frequency;
            const std::string filled = filled_with(in.fill);
            // The stop is the highest frequency, so testing it covers the whole sweep. The blame
            // depends on the start: with a cutoff of 6.56 GHz, a sweep from 5 to 8 is wrong at
            // "to", while one from 7 to 8 has no part below the cutoff and is reported under
            // "from".
            if (!(in.frequencies.stop < fc))
                p.add(in.frequencies.start < fc ? "to" : "from",
                      "the sweep must lie below the cutoff of the guide's lowest mode, " +
                          te_mode_name(band.lowest) + " at " + number(fc) + " GHz in a guide " +
                          lengths.pair(in.guide.width, in.guide.height) + filled + "; it reaches " +
                          number(in.frequencies.stop) + " GHz");
        }
        return p.take();
    }
    if (in.kind == ReportKind::pick) {
        const Range& f = in.frequencies;
        // The stop is judged against the start, so it is checked only when the start is good.
        if (positive(p, "from", "the band's start F1 (GHz)", f.start))
            p.passes("to", [&] { detail::require_band_stop(f.start, f.stop); });
        // A step of zero means none was given. A negative or NaN step is checked whatever the
        // band, but a positive one only when the stop lies above the start, so that a wrong stop
        // is not reported a second time as a wrong step.
        if (f.step != 0.0f && (f.stop > f.start || !(f.step > 0.0f)))
            p.passes("step", [&] { detail::require_pick_step(f); });
        // Two zero margins mean that none were asked for. As soon as one differs from zero both
        // are checked, and both report under the one input "margins".
        if (in.margin_low != 0.0f || in.margin_high != 0.0f) {
            p.passes("margins", [&] { detail::require_low_margin(in.margin_low); });
            p.passes("margins", [&] { detail::require_high_margin(in.margin_high); });
        }
        if (!std::isnan(in.max_loss)) {
            // The limit is held in dB/ft and converted only for the message; the test below uses
            // the value as held, since a change of unit does not alter its sign or whether it is
            // finite.
            const float shown = in_units(in.max_loss, Measure::loss, in.units);
            if (!(in.max_loss > 0.0f) || std::isinf(in.max_loss))
                p.add("max-loss", "the worst loss allowed (" + std::string(unit_in("dB/ft", in.units)) +
                                      ") must be positive and finite, not " + number(shown));
        }
        if (!std::isnan(in.min_power))
            positive(p, "min-power", "the least peak power allowed (kW)", in.min_power);
        check_conductor(p, in.conductor);
        check_fill(p, in.fill, true);
        return p.take();
    }
    if (in.kind == ReportKind::section) {
        const bool width = positive_length(p, lengths, "width", "the width A", in.guide.width);
        bool guide = positive_length(p, lengths, "height", "the height B", in.guide.height) && width;
        if (guide && in.guide.height > in.guide.width) {
            p.add("height", "the height B of " + lengths.of(in.guide.height) + " exceeds the width A of " +
                                lengths.of(in.guide.width) +
                                ": a section carries TE10, which needs the larger side as the width A");
            // Cleared so that the cutoff test further down is not run on a guide already refused.
            guide = false;
        }
        const bool fill = check_fill(p, in.fill, true);
        check_conductor(p, in.conductor);
        positive_length(p, lengths, "length", "the length L", in.length);
        const bool sweep = check_sweep(p, in.frequencies);
        if (!std::isnan(in.reference) && (!(in.reference > 0) || std::isinf(in.reference)))
            p.add("reference",
                  "the Touchstone reference must be a positive number of ohms, not " + number(in.reference));
        if (guide && sweep && fill) {
            // Only the start is compared, because the rest of the sweep lies above it. A start
            // exactly at the cutoff is refused, and there is no upper limit from the next mode
            // here.
            const float fc = in_fill(te10_cutoff(in.guide.width), in.fill);  // as the section's
            if (!(in.frequencies.start > fc))
                p.add("from", "a section's sweep must lie above its TE10 cutoff, " + number(fc) +
                                  " GHz in a guide " + lengths.of(in.guide.width) + " wide" +
                                  filled_with(in.fill) + "; it starts at " + number(in.frequencies.start) +
                                  " GHz");
        }
        return p.take();
    }
    if (analysis) {
        // Both are checked, so that each problem is named.
        const bool width = positive_length(p, lengths, "width", "the width A", in.guide.width);
        const bool guide = positive_length(p, lengths, "height", "the height B", in.guide.height) && width;
        if (in.kind == ReportKind::impedance) check_conductor(p, in.conductor);
        const bool fill = check_fill(p, in.fill, in.kind == ReportKind::impedance);
        const bool sweep = check_sweep(p, in.frequencies);
        // The order of the conditions matters: the central width is checked, and reported, even
        // when the guide is bad, but it is compared with the width only when both are good.
        if (in.kind == ReportKind::impedance &&
            positive_length(p, lengths, "central", "the width of the central region S", in.central) &&
            guide && !narrower_than_width(in.central, in.guide.width))
            p.add("central", "the central region S of " + lengths.of(in.central) +
                                 " must be narrower than the width A of " + lengths.of(in.guide.width));
        // The mode report is left out because it lists the modes that propagate, so leaving the
        // single-mode band is no error there.
        if (guide && sweep && fill && in.kind != ReportKind::modes)
            check_single_mode_band(p, lengths, in.frequencies, in.guide, in.fill);
        // The count runs over real frequencies and modes, so it comes last in the chain, after the
        // guide, the sweep and the fill have passed. The limit is also handed to the counting
        // function, whose result must be able to exceed it for this test to work.
        if (guide && sweep && in.kind == ReportKind::modes && fill &&
            detail::mode_table_rows(in.guide, in.frequencies, false, detail::most_rows, in.fill) >
                detail::most_rows)
            p.add("step",
                  "the mode report has more than 100 million rows (a line for each mode that "
                  "propagates at each of its " +
                      std::to_string(sweep_rows(in.frequencies)) + " frequencies, up to " +
                      number(in.frequencies.stop) + " GHz in a guide " +
                      lengths.pair(in.guide.width, in.guide.height) + ")");
        // Computes real rows, so it waits until no problem at all is recorded, including those of
        // the derating and the single-mode band.
        if (guide && sweep && in.kind != ReportKind::modes && p.count() == 0)
            check_table_ends(p, "to", "the frequency sweep", in.kind, in.guide, in.conductor, in.frequencies,
                             nullptr, in.fill);
        return p.take();
    }

    const bool height = in.method == Synthesized::height;
    const bool given =
        positive_length(p, lengths, "given", height ? "the given width A" : "the given height B", in.given);
    if (in.kind != ReportKind::synthesis_sensitivity) check_conductor(p, in.conductor);
    // A bad fill ends the checks at once: the cutoffs and syntheses that follow are all taken in
    // the fill.
    if (!check_fill(p, in.fill, in.kind != ReportKind::synthesis_sensitivity)) return p.take();
    const bool at = positive(p, "at", "the design frequency (GHz)", in.at);
    if (in.kind == ReportKind::synthesis) {
        const Range z = in.levels;
        const bool first = positive(p, "levels", "the first impedance level (ohms)", z.start);
        const bool last = positive(p, "levels", "the last impedance level (ohms)", z.stop);
        const bool levels = positive(p, "levels", "the impedance level step (ohms)", z.step) && first && last;
        if (levels) {
            Range counted = z;
            if (counted.stop < counted.start) counted.stop = counted.start;  // as the program takes it
            p.passes("levels", [&] { detail::checked_step_count("impedance sweep", counted); });
        }
        // When the height is sought, the given side is the width, so the cutoff is known before
        // anything is synthesized. When the width is sought there is no cutoff yet, and this test
        // is passed over. The synthesis itself runs only in the other branch, so it never sees a
        // frequency refused here.
        if (given && at && height && !(in.at > in_fill(te10_cutoff(in.given), in.fill)))
            p.add("at", "the design frequency " + number(in.at) + " GHz must lie above the TE10 cutoff " +
                            number(in_fill(te10_cutoff(in.given), in.fill)) + " GHz of a guide " +
                            lengths.of(in.given) + " wide" + filled_with(in.fill));
        else if (levels && given && at && p.count() == 0)
            check_synthesis_ends(p, in);
        return p.take();
    }

    const bool level = positive(p, "level", "the impedance level (ohms)", in.level);
    const bool sweep = check_sweep(p, in.frequencies);
    // The comparison needs a good frequency and a good sweep; otherwise it would add a second
    // problem for a fault already named.
    if (sweep && at && !inside_sweep(in.at, in.frequencies.start, in.frequencies.stop))
        p.add("at", "the design frequency " + number(in.at) + " GHz must lie within the sweep, " +
                        number(in.frequencies.start) + " to " + number(in.frequencies.stop) + " GHz");
    // Possible only when the width is given. A width still to be synthesized has no band to hold
    // the sweep against at this point.
    if (given && height && sweep) check_band(p, lengths, in.frequencies, in.given, "a guide", in.fill);
    if (given && at && level && p.count() == 0) {
        Synthesis design;
        // The check also keeps its result: `design` is assigned inside it, and the table's ends
        // are computed only if no exception came, so an unfilled design is never used. A level
        // that cannot be synthesized is reported under "level", an overflow in the table under
        // "at".
        if (p.passes("level", [&] {
                design = height ? synthesize_height(in.given, in.type, in.level, in.at, in.fill)
                                : synthesize_width(in.given, in.type, in.level, in.at, in.fill);
            }))
            check_table_ends(p, "at", ("the design frequency " + number(in.at) + " GHz").c_str(), in.kind,
                             design.guide, in.conductor, in.frequencies, &design, in.fill);
    }
    return p.take();
}

namespace {

// Why TE10 does not propagate alone in `guide` (filled with `fill`) at f; "" when it does.
std::string beyond_single_mode(Guide guide, float f, const Fill& fill) {
    // The text continues a sentence that begins with the guide, and the empty string means TE10
    // travels alone. For 0.9 by 0.4 inches in air, 5 GHz is cut off (about 6.56 GHz), 15 GHz
    // carries TE20 too (about 13.11 GHz), and 10 GHz gives "". A frequency exactly at either
    // cutoff counts as outside.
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

}  // namespace

// Expects inputs that check_report_inputs has accepted: the step count and the syntheses are
// repeated here without a catch, so a refusal would reach the caller as an exception. The warnings
// do not stop a report, and kinds other than pick and the syntheses give none.
std::vector<std::string> report_warnings(const ReportInputs& in) {
    if (in.kind == ReportKind::pick) {
        const PickAsk ask = pick_ask(in);
        return pick_notes(pick_sizes(ask), ask, in.units);
    }
    std::vector<std::string> out;
    const Lengths lengths(in.units);
    const bool height = in.method == Synthesized::height;
    if (in.kind == ReportKind::synthesis) {
        Range z = in.levels;
        if (z.stop < z.start) z.stop = z.start;
        const std::int32_t l = detail::checked_step_count("impedance sweep", z);
        // Only the first and last level are looked at, so there are at most two warnings however
        // long the sweep is; the message refers to the table's column for the levels between.
        for_sweep_ends(l, [&](detail::Part part) {
            detail::synthesis_rows(
                in.method, in.given, in.type, z, in.at, in.conductor, part,
                [&](const SynthesisRow& r) {
                    // A Guide is width first, then height, so the synthesized dimension goes
                    // second when the height was sought and first when the width was.
                    const Guide g = height ? Guide{in.given, r.dimension} : Guide{r.dimension, in.given};
                    const std::string why = beyond_single_mode(g, in.at, in.fill);
                    if (!why.empty())
                        out.push_back("at " + number(in.at) + " GHz " + guide_of(g, lengths) +
                                      " of the level " + number(r.level) + " ohms " + why +
                                      "; the single_mode column marks each such level");
                },
                in.fill);
        });
    } else if (in.kind == ReportKind::synthesis_frequency || in.kind == ReportKind::synthesis_sensitivity) {
        const Synthesis s = height ? synthesize_height(in.given, in.type, in.level, in.at, in.fill)
                                   : synthesize_width(in.given, in.type, in.level, in.at, in.fill);
        // Stops at the first end that fails, so there is one warning even when the sweep leaves
        // the band on both sides; the start is tried first.
        for (const float f : {in.frequencies.start, in.frequencies.stop}) {
            const std::string why = beyond_single_mode(s.guide, f, in.fill);
            if (!why.empty()) {
                out.push_back("at " + number(f) + " GHz, in the sweep, " + guide_of(s.guide, lengths) +
                              " synthesized for " + number(in.level) + " ohms " + why);
                break;
            }
        }
    }
    return out;
}

// `most` is used only by the mode report, whose count depends on how many modes propagate at each
// frequency. A pick is carried out in full to learn its number of rows, and every other kind has
// the rows of its sweep, over levels for a synthesis and over frequencies otherwise.
std::int64_t report_rows(const ReportRequest& request, std::int64_t most) {
    const ReportInputs& in = request.inputs;
    if (in.kind == ReportKind::pick) return std::int64_t(pick_sizes(pick_ask(in)).rows.size());
    if (in.kind == ReportKind::modes)
        return detail::mode_table_rows(in.guide, in.frequencies, request.tm_modes, most, in.fill);
    Range swept = in.kind == ReportKind::synthesis ? in.levels : in.frequencies;
    if (in.kind == ReportKind::synthesis && swept.stop < swept.start) swept.stop = swept.start;
    return sweep_rows(swept);
}

}  // namespace morvane
