// SPDX-License-Identifier: MIT
// Each kind's operations (kinds.h): a struct per kind, its lines in the
// layouts of either units (report_parts.h), its rows from its sweep
// (row_sweeps.h), and the one table that reaches them by kind.
#include "report/render/kinds.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/walls_in_double.h"
#include "report/describe/layout_sets.h"
#include "report/render/report_lines.h"
#include "report/render/report_parts.h"

namespace morvane::detail {
namespace {

using Kind = TableRow::Kind;
using report::InchLayouts;
using report::MetricLayouts;

// ---- What a kind computes before its lines ----------------------------------

// A frequency sweep of the request's guide.
void swept(ComputedReport& c) {
    // The fill counts in the cutoff, and the headings, the line formatters and the rows at
    // infinity read it from c.cutoff. It must therefore be computed after c.guide has its final
    // sizes; a guide changed later would keep the old guide's cutoff.
    c.cutoff = filled_cutoff(c.guide, c.in.fill);
    // The words name the sweep for the step counter, which gets the whole frequency range. The
    // count is kept in c.steps, so a compute that skips this leaves the report without its length.
    c.steps = checked_step_count("frequency sweep", c.in.frequencies);
}

// A synthesis at one level: the guide synthesized, then its frequency sweep.
void synthesized(ComputedReport& c) {
    const ReportInputs& in = c.in;
    // Any method other than height falls to the width branch. The dimension the request gives is
    // passed as in.given either way: it is the guide's width when the height is sought, and its
    // height when the width is sought.
    c.synthesis = in.method == Synthesized::height
                      ? synthesize_height(in.given, in.type, in.level, in.at, in.fill)
                      : synthesize_width(in.given, in.type, in.level, in.at, in.fill);
    // The request's own guide, copied in by the constructor, is replaced before the sweep, because
    // swept takes its cutoff from c.guide. With the two steps exchanged, the heading would pair
    // the synthesized sizes with another guide's cutoff.
    c.guide = c.synthesis.guide;
    swept(c);
}

// The levels of a synthesis: one level when the stop is below the start, as the program does.
Range levels_swept(const ReportInputs& in) {
    Range levels = in.levels;
    // Only a stop below the start is moved: levels from 50 to 40 become 50 to 50, while 40 to 50
    // and 50 to 50 stay as they are. The change is made on a copy, so the request keeps the stop
    // it was given.
    if (levels.stop < levels.start) levels.stop = levels.start;
    return levels;
}

// ---- The heading's values in the layouts' units -----------------------------

template <typename L>
HeadingGuide heading_guide(const ComputedReport& c) {
    // The values are matched to HeadingGuide by position, so their order must follow its members.
    // Lengths, the cutoff wavelength among them, go through L::length; the two cutoff frequencies
    // are the same number in either layout. Both c.guide and c.cutoff must be filled first, which
    // swept and synthesized do.
    return {L::length(c.guide.width),
            L::length(c.guide.height),
            L::length(c.cutoff.lc10),
            c.cutoff.fc10,
            c.cutoff.fc20,
            report_description(c.in.kind).option};
}
HeadingNotes heading_notes_of(const ReportInputs& in) {
    // Filled by position too, so a new note has to take the same place here as in HeadingNotes.
    // Nothing is converted to the layout's units at this point, which is why this needs no layout
    // parameter.
    return {in.fill, in.derating, in.conductor.model, in.conductor.plating, in.walls_temperature, in.heating};
}
// The guide of a synthesis's row.
Guide synthesized_guide(const ReportInputs& in, const SynthesisRow& r) {
    // A guide is written width first, then height. With 0.9 given and 0.4 found, a height
    // synthesis yields a guide 0.9 wide and 0.4 high, and a width synthesis one 0.4 wide and 0.9
    // high.
    return in.method == Synthesized::height ? Guide{in.given, r.dimension} : Guide{r.dimension, in.given};
}
// The average power a guide of this loss (dB per foot) carries, where the request asks it.
float heated(const ReportInputs& in, Guide guide, float loss) {
    // The heating is tested before it is dereferenced, and a loss of zero, below zero or NaN fails
    // the comparison, so average_power gets only a positive loss. In the other cases NaN stands
    // for no value, which callers can store in the row without a test of their own.
    return in.heating && loss > 0 ? average_power(guide, loss, *in.heating)
                                  : std::numeric_limits<float>::quiet_NaN();
}
text::FixedText<6> synthesized_name(const ReportInputs& in) {
    // The space after "Width" pads it to the six characters of "Height", so the text that follows
    // in a heading starts in the same column for both methods.
    return text::FixedText<6>::of(in.method == Synthesized::height ? "Height" : "Width ");
}
text::FixedText<6> impedance_label(const ReportInputs& in) {
    return text::FixedText<6>::of(impedance_name(in.type).label);
}

// A pick's notes after its table, a blank line before them, each wrapped
// within the rule's width.
void pick_notes_lines(ReportLines& out, const ComputedReport& c) {
    const std::vector<std::string> notes = pick_notes(c.pick, c.pick_ask, c.request.units);
    // The blank line belongs to the notes: with no notes neither it nor anything else is written,
    // and the table is followed directly by what the caller puts next.
    if (!notes.empty()) out.words("");
    // The indent is not counted in the width: a full line has 6 spaces and up to 72 characters of
    // text, 78 in all. Raising either number widens the line beyond that.
    constexpr std::size_t indent = 6, width = 72;
    std::string line;
    for (const std::string& note : notes) {
        std::string_view rest = note;
        while (!rest.empty()) {
            // A remainder of 72 characters or fewer is taken whole, so the last piece of a note is
            // never broken at a space. An empty note does not enter the loop and writes no line.
            std::size_t cut = rest.size();
            if (cut > width) {
                // The search starts at index 72 and goes backwards, so a space just after 72
                // characters of text still allows a full line. The piece ends before the space
                // that is found.
                cut = rest.rfind(' ', width);
                // Without a usable space the text is cut in the middle of a word: 100 characters
                // with no space give lines of 72 and 28. A space at index 0 counts as unusable,
                // since a cut of 0 would remove nothing and the loop would never end.
                if (cut == std::string_view::npos || cut == 0) cut = width;
            }
            // assign resets the string to the bare indent each time, so one buffer serves every
            // line and nothing of the previous piece remains in it.
            line.assign(indent, ' ').append(rest.substr(0, cut));
            out.words(line);
            // The piece goes first, then the spaces it was broken at, so a continued line starts
            // with a word right after the indent. Spaces at the very start of a note are kept, as
            // nothing is stripped before the first piece.
            rest.remove_prefix(cut);
            while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
        }
    }
}

// A section's row in its table, with its plated walls' reactance and phase.
void walls_phased(const ComputedReport& c, SectionAt& r, TableRows& out) {
    // The row is completed in place before it is handed over, which is why it comes as a non-const
    // reference: callers pass their own copy. The lines of the text report do not go through here,
    // so this step is the table's alone.
    section_walls_phase(r, c.in.conductor);
    out.row(&r, TableRow::Kind::data);
}

// ---- The kinds ---------------------------------------------------------------
// Each has compute, opening<L>, rows<L>, closing<L> and table; a kind that
// closes with nothing but the closing rule takes Closes's.

struct Closes {
    // The kinds are never called through a base pointer. A kind that declares its own closing
    // hides this one by name, and operations_of then picks up the kind's.
    template <typename L>
    static void closing(ReportLines&, const ComputedReport&) {}
};

// The impedance table, of the impedance analysis and (synthesized) of a
// synthesis with frequency analysis, whose guide is the synthesized one.
template <bool synthesized>
struct ImpedanceTableRows : Closes {
    // The pointer leads into c.synthesis, so it is good only as long as the report is. For a
    // synthesis it must be taken after compute has filled that member; for the plain analysis null
    // tells impedance_rows that there is no design.
    static const Synthesis* design(const ComputedReport& c) { return synthesized ? &c.synthesis : nullptr; }
    template <typename L>
    static void rows(ReportLines& out, const ComputedReport& c, Part part, std::int32_t&) {
        const float fc10 = c.cutoff.fc10;
        // The row arrives by value, so the derated and average power are added to a copy before it
        // is printed. Part selects which rows of the sweep are made, so a long report can be
        // written piece by piece from the same computed state.
        impedance_rows(
            c.guide, c.in.conductor, c.in.frequencies, design(c), part,
            [&](ImpedanceRow r) {
                if (derates(c.in.derating)) r.derated_peak_power = c.derated(r.peak_power);
                // Average power is asked for only above cutoff, where the row's loss is that of a
                // travelling wave. Below it the member stays as impedance_rows left it.
                if (r.propagates) r.average_power = heated(c.in, c.guide, r.loss);
                impedance_line<L>(out, r, fc10);
            },
            c.in.fill);
    }
    template <typename L>
    static void infinity(ReportLines& out, const ComputedReport& c) {
        // The limit is worked out afresh from the guide and fill, because the lines are made in
        // parts and the closing has no sweep result at hand. The table below takes the same
        // quantity from what its sweep returns.
        const float ptot = filled_peak_power_at_infinity(c.guide, c.in.fill);
        infinity_line<L>(out, c.cutoff.zpi_infinity, c.cutoff.zvi_infinity, c.cutoff.zpv_infinity, ptot,
                         derates(c.in.derating) ? c.derated(ptot) : std::numeric_limits<float>::quiet_NaN());
    }
    static void table(const ComputedReport& c, TableRows& out) {
        // This sweep's return value is kept, unlike in rows: it carries the cutoff data and peak
        // power from which the row at infinity is made once the frequencies are done.
        const ImpedanceTable t = impedance_rows(
            c.guide, c.in.conductor, c.in.frequencies, design(c), all_rows,
            [&](ImpedanceRow r) {
                // The table sets the derated power on every row without asking whether the request
                // derates, whereas the text lines ask first. The member is thus always assigned
                // here before the row goes out.
                r.derated_peak_power = c.derated(r.peak_power);
                if (r.propagates) r.average_power = heated(c.in, c.guide, r.loss);
                out.row(&r, r.propagates ? Kind::data : Kind::cutoff);
            },
            c.in.fill);
        ImpedanceRow infinity;
        // The extra row stands for the limit of high frequency. It is marked as propagating
        // because infinity lies above any cutoff, and it goes out under its own row kind so that a
        // reader can tell it from the swept frequencies.
        infinity.frequency = std::numeric_limits<float>::infinity();
        infinity.propagates = true;
        // These quantities are given no limit in the row, so all of them get the same marker; a
        // member added to the row needs its own value or this marker here. Average power is not
        // set on this row.
        infinity.wavelength = infinity.guide_wavelength = infinity.loss = infinity.walls_loss =
            infinity.fill_loss = none;
        infinity.zpi = t.cutoff.zpi_infinity, infinity.zvi = t.cutoff.zvi_infinity;
        infinity.zpv = t.cutoff.zpv_infinity, infinity.peak_power = t.peak_power_infinity;
        // This uses the peak power assigned just above, so the order of the two assignments
        // matters.
        infinity.derated_peak_power = c.derated(infinity.peak_power);
        out.row(&infinity, Kind::infinity);
    }
};

struct ImpedanceKind : ImpedanceTableRows<false> {
    static void compute(ComputedReport& c) { swept(c); }
    template <typename L>
    static void opening(ReportLines& out, const ComputedReport& c) {
        impedance_opening<L>(out, heading_guide<L>(c), c.in.conductor.resistivity, c.in.conductor.roughness,
                             heading_notes_of(c.in));
    }
    template <typename L>
    static void closing(ReportLines& out, const ComputedReport& c) {
        // The row at infinity comes first and the central power after it. The name infinity is
        // found in the base without qualification because the base is a fixed instantiation, not
        // one that depends on a template parameter of this struct.
        infinity<L>(out, c);
        // The length is converted for print only; the percentage is computed from the unconverted
        // guide and central values, so it comes out the same in both layouts.
        central_power_line<L>(out, L::length(c.in.central), central_power_percent(c.guide, c.in.central));
    }
};

// The sensitivity table, of the sensitivity analysis and of a synthesis with
// sensitivity analysis.
struct SensitivityTableRows : Closes {
    template <typename L>
    static void rows(ReportLines& out, const ComputedReport& c, Part part, std::int32_t&) {
        const float fc10 = c.cutoff.fc10;
        // fc10 is read once, outside the callback, and passed to each line beside the row, since
        // the row itself is not where the line takes the cutoff from.
        sensitivity_rows(
            c.guide, c.in.frequencies, part,
            [&](const SensitivityRow& r) { sensitivity_line<L>(out, r, fc10); }, c.in.fill);
    }
    static void table(const ComputedReport& c, TableRows& out) {
        sensitivity_rows(
            c.guide, c.in.frequencies, all_rows,
            [&](SensitivityRow r) { out.row(&r, r.values.propagates ? Kind::data : Kind::cutoff); },
            c.in.fill);
    }
};

struct SensitivityKind : SensitivityTableRows {
    static void compute(ComputedReport& c) { swept(c); }
    template <typename L>
    static void opening(ReportLines& out, const ComputedReport& c) {
        sensitivity_opening<L>(out, heading_guide<L>(c), c.in.fill);
    }
};

struct ModesKind : Closes {
    static void compute(ComputedReport& c) { swept(c); }
    template <typename L>
    static void opening(ReportLines& out, const ComputedReport& c) {
        // Only the two dimensions and the option are used from the heading here; taking them from
        // heading_guide keeps their conversion the same as in the other headings.
        const HeadingGuide g = heading_guide<L>(c);
        mode_opening<L>(out, g.a, g.b, g.iop, c.request.tm_modes, c.in.fill);
    }
    template <typename L>
    static void rows(ReportLines& out, const ComputedReport& c, Part part, std::int32_t& counted) {
        // The count is passed on by reference, so what mode_rows leaves in it is there when the
        // caller asks for the next part. A caller that reset it between parts would lose the
        // running count.
        mode_rows(
            c.guide, c.in.frequencies, part, c.request.tm_modes, counted,
            [&](const ModeRow& r) { mode_line<L>(out, r); }, c.in.fill);
    }
    static void table(const ComputedReport& c, TableRows& out) {
        // The table is made in a single pass over all rows, so it starts its own count at zero and
        // drops it afterwards.
        std::int32_t counted = 0;
        mode_rows(
            c.guide, c.in.frequencies, all_rows, c.request.tm_modes, counted,
            [&](ModeRow r) { out.row(&r, r.propagates ? Kind::data : Kind::cutoff); }, c.in.fill);
    }
};

struct SynthesisKind : Closes {
    static void compute(ComputedReport& c) {
        // No single guide exists for this kind: each level has its own. Hence c.cutoff is not
        // computed here, and the opening below uses only the request's inputs, never
        // heading_guide. The steps counted are levels, not frequencies.
        c.steps = checked_step_count("impedance sweep", levels_swept(c.in));
    }
    template <typename L>
    static void opening(ReportLines& out, const ComputedReport& c) {
        const ReportInputs& in = c.in;
        const bool height = in.method == Synthesized::height;
        // The given side's letter comes first and the sought side's second. A height synthesis
        // prints A with the given length, then Height and B; a width synthesis prints B with the
        // given length, then Width and A. The trailing space fills each two-character text.
        synthesis_opening<L>(out, text::FixedText<2>::of(height ? "A " : "B "), L::length(in.given),
                             synthesized_name(in), text::FixedText<2>::of(height ? "B " : "A "), in.at,
                             in.conductor.resistivity, in.conductor.roughness,
                             report_description(in.kind).option, heading_notes_of(in));
    }
    template <typename L>
    static void rows(ReportLines& out, const ComputedReport& c, Part part, std::int32_t&) {
        const ReportInputs& in = c.in;
        synthesis_rows(
            in.method, in.given, in.type, in.levels, in.at, in.conductor, part,
            [&](SynthesisRow r) {
                if (derates(in.derating)) r.derated_peak_power_infinity = c.derated(r.peak_power_infinity);
                // The guide is rebuilt from the row, because each level has its own dimension;
                // c.guide is the request's guide here and would give the power of another
                // cross-section.
                r.average_power = heated(in, synthesized_guide(in, r), r.loss);
                synthesis_line<L>(out, r);
            },
            in.fill);
    }
    static void table(const ComputedReport& c, TableRows& out) {
        const ReportInputs& in = c.in;
        synthesis_rows(
            in.method, in.given, in.type, levels_swept(in), in.at, in.conductor, all_rows,
            [&](SynthesisRow r) {
                // As in the impedance table, the derated value is assigned for every row with no
                // test of the request, and the average power comes from the guide of that row.
                r.derated_peak_power_infinity = c.derated(r.peak_power_infinity);
                r.average_power = heated(in, synthesized_guide(in, r), r.loss);
                out.row(&r, Kind::data);
            },
            in.fill);
    }
};

struct SynthesisFrequencyKind : ImpedanceTableRows<true> {
    // The synthesis has to come before everything else: the base's rows and table pass c.synthesis
    // to the sweep, and they sweep c.guide, which this call sets to the synthesized one.
    static void compute(ComputedReport& c) { synthesized(c); }
    template <typename L>
    static void opening(ReportLines& out, const ComputedReport& c) {
        const ReportInputs& in = c.in;
        frequency_synthesis_opening<L>(out, heading_guide<L>(c), synthesized_name(in),
                                       in.conductor.resistivity, in.conductor.roughness, impedance_label(in),
                                       in.level, in.at, heading_notes_of(in));
    }
    template <typename L>
    static void closing(ReportLines& out, const ComputedReport& c) {
        // Only the row at infinity closes this report; the central power line belongs to the plain
        // impedance analysis.
        infinity<L>(out, c);
    }
};

struct SynthesisSensitivityKind : SensitivityTableRows {
    // Once the guide is synthesized, the inherited rows and table treat it like any requested
    // guide, so the synthesis shows in the heading alone.
    static void compute(ComputedReport& c) { synthesized(c); }
    template <typename L>
    static void opening(ReportLines& out, const ComputedReport& c) {
        const ReportInputs& in = c.in;
        sensitivity_synthesis_opening<L>(out, heading_guide<L>(c), synthesized_name(in), impedance_label(in),
                                         in.level, in.at, in.fill);
    }
};

struct BelowCutoffKind : Closes {
    static void compute(ComputedReport& c) { swept(c); }
    template <typename L>
    static void opening(ReportLines& out, const ComputedReport& c) {
        const HeadingGuide g = heading_guide<L>(c);
        // The lowest cutoff is looked up over the guide's modes and not taken as TE10's from
        // c.cutoff. In a guide higher than it is wide, TE01 cuts off below TE10.
        const LowestCutoff lowest = lowest_cutoff(c.guide, c.in.fill);
        below_cutoff_opening<L>(out, g.a, g.b, lowest.frequency, L::length(lowest.wavelength),
                                c.in.fill.permittivity, vent_attenuation(c.in));
    }
    template <typename L>
    static void rows(ReportLines& out, const ComputedReport& c, Part part, std::int32_t&) {
        // A positive vent attenuation turns on the depth in each line. The test is made once per
        // part on a value of the request, so every line of a report has the same columns.
        const bool with_depth = vent_attenuation(c.in) > 0;
        below_cutoff_rows(
            c.guide, c.in.frequencies, vent_attenuation(c.in), part,
            [&](const BelowCutoffRow& r) { below_cutoff_line<L>(out, r, with_depth); }, c.in.fill);
    }
    static void table(const ComputedReport& c, TableRows& out) {
        below_cutoff_rows(
            c.guide, c.in.frequencies, vent_attenuation(c.in), all_rows,
            [&](BelowCutoffRow r) { out.row(&r, Kind::data); }, c.in.fill);
    }
};

struct SectionKind : Closes {
    static void compute(ComputedReport& c) { swept(c); }
    static SectionLine line_of(const ComputedReport& c) {
        // The line is built anew at each call and not kept in the report, so the heading, rows and
        // table each make one from the same inputs. Whatever changes its arguments here changes
        // all of them together.
        return SectionLine(c.guide, c.in.conductor, c.in.length, c.in.fill);
    }
    template <typename L>
    static void opening(ReportLines& out, const ComputedReport& c) {
        const HeadingGuide g = heading_guide<L>(c);
        section_opening<L>(out, g.a, g.b, L::length(c.in.length), c.in.conductor.resistivity,
                           c.in.conductor.roughness, line_of(c).cutoff(), c.in.fill, heading_notes_of(c.in));
    }
    template <typename L>
    static void rows(ReportLines& out, const ComputedReport& c, Part part, std::int32_t&) {
        section_rows(line_of(c), c.in.frequencies, part,
                     [&](const SectionAt& r) { section_line<L>(out, r); });
    }
    static void table(const ComputedReport& c, TableRows& out) {
        // The callback takes the row by value, since walls_phased writes into it before passing it
        // on.
        section_rows(line_of(c), c.in.frequencies, all_rows, [&](SectionAt r) { walls_phased(c, r, out); });
    }
    static void section(const ComputedReport& c, const EachRow<SectionAt>& each) {
        // The rows are handed on just as the sweep makes them, without the walls' reactance and
        // phase that the table adds.
        section_rows(line_of(c), c.in.frequencies, all_rows, each);
    }
    static SectionGuide section_guide(const ComputedReport& c) {
        // The dimensions are left in the report's own units, unlike in the heading, where
        // L::length converts them.
        return {"rectangular waveguide",
                {{"A", c.guide.width}, {"B", c.guide.height}},
                "TE10",
                line_of(c).cutoff()};
    }
};

struct PickKind {
    static void compute(ComputedReport& c) {
        // The ask is stored because it is needed again: the sizes are picked from it here, and the
        // opening and the notes after the table read it later. It must be set before pick_sizes
        // runs.
        c.pick_ask = pick_ask(c.in);
        c.pick = pick_sizes(c.pick_ask);
        // Steps are the gaps between rows, so the count is one less: 12 sizes give 11 steps and
        // rows 0 to 11. No size at all gives -1, which leaves an inclusive range from 0 empty.
        c.steps = std::int32_t(c.pick.rows.size()) - 1;  // a row per size
    }
    template <typename L>
    static void opening(ReportLines& out, const ComputedReport& c) {
        pick_opening<L>(out, c.pick_ask);
    }
    template <typename L>
    static void rows(ReportLines& out, const ComputedReport& c, Part part, std::int32_t&) {
        // Both ends of a part are included. The index is used without a bound test, so a part must
        // stay within the rows that compute counted.
        for (std::int32_t k = part.first; k <= part.last; ++k)
            pick_line<L>(out, c.pick.rows[std::size_t(k)], derates(c.in.derating));
    }
    template <typename L>
    static void closing(ReportLines& out, const ComputedReport& c) {
        pick_notes_lines(out, c);
    }
    static void table(const ComputedReport& c, TableRows& out) {
        for (PickRow r : c.pick.rows) out.row(&r, Kind::data);
    }
    // Each size's impedance report.
    static void links(const ComputedReport& c,
                      std::vector<std::vector<std::pair<std::string, std::string>>>& out) {
        // One entry is appended for each size, in the order in which table puts out the rows, so
        // the entry at an index belongs to the row at that index. Sorting or skipping in one of
        // the two would send a size to another size's report.
        for (const PickRow& row : c.pick.rows) out.push_back(pick_impedance_inputs(c.request, row));
    }
};

// A section as machined: every sample drawn once, before its lines.
struct SpreadKind : Closes {
    static void compute(ComputedReport& c) {
        // The frequency sweep is set up first, for the cutoff in the heading and the step count;
        // the spread is then computed from the same guide. Since the draws are done here, parts
        // printed separately and the table all show the same samples.
        swept(c);
        const ReportInputs& in = c.in;
        c.spread = section_spread(c.guide, in.conductor, in.length, in.fill, in.frequencies, in.tolerances,
                                  in.samples, std::uint64_t(in.seed), in.phase_limit);
    }
    template <typename L>
    static void opening(ReportLines& out, const ComputedReport& c) {
        const HeadingGuide g = heading_guide<L>(c);
        spread_opening<L>(out, g.a, g.b, L::length(c.in.length), c.in.conductor.resistivity,
                          c.in.conductor.roughness, c.in.fill, heading_notes_of(c.in), c.in.tolerances,
                          c.in.samples, c.in.seed, *c.spread, c.in.phase_limit);
    }
    template <typename L>
    static void rows(ReportLines& out, const ComputedReport& c, Part part, std::int32_t&) {
        // The part's end is cut back to the last stored frequency. With 21 entries, a part running
        // from 10 to 99 stops at 20; with none, the last index is -1 and no line is written.
        const std::int32_t last = std::min(part.last, std::int32_t(c.spread->at.size()) - 1);
        for (std::int32_t k = part.first; k <= last; ++k) spread_line<L>(out, c.spread->at[std::size_t(k)]);
    }
    static void table(const ComputedReport& c, TableRows& out) {
        // The rows are only read, so the stored entries themselves are passed on and no copy is
        // made.
        for (const SectionSpreadAt& at : c.spread->at) out.row(&at, Kind::data);
    }
};

// ---- A round guide's kinds ------------------------------------------------------

// TE11's cutoff wavelength, pi D / j'(1,1) (inches; the fill's wavelength at its cutoff).
float te11_cutoff_wavelength(CircularGuide guide, const CircularMode& te11) {
    // The product and quotient are taken in double and narrowed once at the end. For a diameter of
    // 1 inch and the root 1.8412 this gives 3.1416 / 1.8412, about 1.706 inches. The fill's
    // permittivity cancels: it lowers the cutoff frequency and shortens the wavelength at it by
    // the same factor.
    return float(M_PI * double(guide.diameter) / te11.root);
}

struct RoundImpedanceKind {
    // operations_of looks for this name; a kind without it gets the rectangular guide's header.
    static constexpr const text::Layout* header = &report::round_header;
    static void compute(ComputedReport& c) {
        // The band comes first because the line is built on its lowest mode. The line is then kept
        // in the report, and rows, closing and table dereference it without a test, so none of
        // them may run before compute.
        c.round_band = circular_single_mode_band(c.in.round, c.in.fill);
        c.round_line.emplace(c.in.round, c.round_band.lowest, c.in.conductor, c.in.fill);
        c.steps = checked_step_count("frequency sweep", c.in.frequencies);
    }
    template <typename L>
    static void opening(ReportLines& out, const ComputedReport& c) {
        const CircularBand& band = c.round_band;
        round_impedance_opening<L>(
            out, L::length(c.in.round.diameter), c.in.conductor.resistivity, c.in.conductor.roughness,
            L::length(te11_cutoff_wavelength(c.in.round, band.lowest)), band.lowest.cutoff_frequency,
            band.next.cutoff_frequency, heading_notes_of(c.in));
    }
    template <typename L>
    static void rows(ReportLines& out, const ComputedReport& c, Part part, std::int32_t&) {
        // The cutoff printed with each line is that of the band's lowest mode, the same mode the
        // line was built for.
        const float fc11 = c.round_band.lowest.cutoff_frequency;
        circular_rows(*c.round_line, c.in.frequencies, part, [&](CircularAt r) {
            if (derates(c.in.derating)) r.derated_peak_power = c.derated(r.peak_power);
            round_impedance_line<L>(out, r, fc11);
        });
    }
    template <typename L>
    static void closing(ReportLines& out, const ComputedReport& c) {
        // The power is held in a variable because it is used twice, plain and derated. Where the
        // request does not derate, NaN takes the derated value's place.
        const float power = c.round_line->peak_power_at_infinity();
        round_infinity_line<L>(
            out, c.round_line->wave_impedance_at_infinity(), power,
            derates(c.in.derating) ? c.derated(power) : std::numeric_limits<float>::quiet_NaN());
    }
    static void table(const ComputedReport& c, TableRows& out) {
        circular_rows(*c.round_line, c.in.frequencies, all_rows, [&](CircularAt r) {
            r.derated_peak_power = c.derated(r.peak_power);
            out.row(&r, r.propagates ? Kind::data : Kind::cutoff);
        });
        CircularAt infinity;
        // As in the rectangular table, a last row of its own kind carries the limits, with the
        // marker none where no limit is given. The values come from the stored line, so they agree
        // with the closing line of the text report.
        infinity.frequency = std::numeric_limits<float>::infinity();
        infinity.propagates = true;
        infinity.wavelength = infinity.guide_wavelength = infinity.loss = infinity.walls_loss =
            infinity.fill_loss = none;
        infinity.wave_impedance = c.round_line->wave_impedance_at_infinity();
        infinity.peak_power = c.round_line->peak_power_at_infinity();
        infinity.derated_peak_power = c.derated(infinity.peak_power);
        out.row(&infinity, Kind::infinity);
    }
};

// A round guide's frequency sweep, its TE11 and TM01 known.
struct RoundSwept : Closes {
    static constexpr const text::Layout* header = &report::round_header;
    static void compute(ComputedReport& c) {
        // This finds the band but builds no c.round_line, so kinds that derive from this must not
        // dereference that member. They work from the request's round guide and the band.
        c.round_band = circular_single_mode_band(c.in.round, c.in.fill);
        c.steps = checked_step_count("frequency sweep", c.in.frequencies);
    }
};

struct RoundModesKind : RoundSwept {
    template <typename L>
    static void opening(ReportLines& out, const ComputedReport& c) {
        round_mode_opening<L>(out, L::length(c.in.round.diameter), c.request.tm_modes, c.in.fill);
    }
    template <typename L>
    static void rows(ReportLines& out, const ComputedReport& c, Part part, std::int32_t& counted) {
        const float fc11 = c.round_band.lowest.cutoff_frequency;
        circular_mode_rows(
            c.in.round, c.in.frequencies, part, c.request.tm_modes, counted,
            [&](const CircularModeRow& r) { round_mode_line<L>(out, r, fc11); }, c.in.fill);
    }
    static void table(const ComputedReport& c, TableRows& out) {
        // The count starts at zero here for the same reason as in the rectangular modes' table:
        // one pass covers all the rows.
        std::int32_t counted = 0;
        circular_mode_rows(
            c.in.round, c.in.frequencies, all_rows, c.request.tm_modes, counted,
            [&](CircularModeRow r) { out.row(&r, r.propagates ? Kind::data : Kind::cutoff); }, c.in.fill);
    }
};

struct RoundSectionKind : Closes {
    static constexpr const text::Layout* header = &report::round_header;
    static void compute(ComputedReport& c) {
        // The line is built for the mode the request names, not for the lowest one, and no band is
        // computed. Everything later in this struct therefore takes the cutoff from the line's
        // mode and not from c.round_band.
        c.round_line.emplace(c.in.round, c.in.round_mode, c.in.conductor, c.in.fill);
        c.steps = checked_step_count("frequency sweep", c.in.frequencies);
    }
    static std::string mode_name(const ComputedReport& c) {
        const CircularMode& m = c.round_line->mode();
        return circular_mode_name(m.transverse_magnetic, m.m, m.n);
    }
    template <typename L>
    static void opening(ReportLines& out, const ComputedReport& c) {
        round_section_opening<L>(out, L::length(c.in.round.diameter), c.in.conductor.resistivity,
                                 mode_name(c), c.in.conductor.roughness, L::length(c.in.length),
                                 c.round_line->mode().cutoff_frequency, c.in.fill, heading_notes_of(c.in));
    }
    // The part defaults to all rows so that operations_of can call this with two arguments, as it
    // does for the rectangular section, while rows still passes the part it was asked for.
    static void section(const ComputedReport& c, const EachRow<SectionAt>& each, Part part = all_rows) {
        circular_section_rows(*c.round_line, c.in.length, c.in.frequencies, part, each);
    }
    template <typename L>
    static void rows(ReportLines& out, const ComputedReport& c, Part part, std::int32_t&) {
        section(
            c, [&](const SectionAt& r) { section_line<L>(out, r); }, part);
    }
    static void table(const ComputedReport& c, TableRows& out) {
        // The default part applies, so the table takes every row; the copy made for the callback
        // is what walls_phased completes.
        section(c, [&](SectionAt r) { walls_phased(c, r, out); });
    }
    static SectionGuide section_guide(const ComputedReport& c) {
        return {"round waveguide",
                {{"D", c.in.round.diameter}},
                mode_name(c),
                c.round_line->mode().cutoff_frequency};
    }
};

struct RoundSynthesisKind : Closes {
    static constexpr const text::Layout* header = &report::round_header;
    static void compute(ComputedReport& c) {
        // The rows are levels, as in the rectangular synthesis, and a stop below the start is
        // handled the same way, so such a request counts as a single level.
        c.steps = checked_step_count("cutoff sweep", levels_swept(c.in));
    }
    template <typename L>
    static void opening(ReportLines& out, const ComputedReport& c) {
        // The band is always put together, but its address is passed only when the request holds a
        // band; null tells the heading there is none. It lives on this call's stack, so the
        // pointer must not be kept after the opening returns.
        const HeldBand held{c.in.frequencies.start, c.in.frequencies.stop, c.in.margin_low, c.in.margin_high};
        round_synthesis_opening<L>(out, c.in.at, c.in.conductor.resistivity, c.in.conductor.roughness,
                                   heading_notes_of(c.in), c.in.band_held ? &held : nullptr);
    }
    // Rows and table both go through here, so the swept levels and the guide's inputs cannot
    // differ between them. Inside the body the name each means the parameter, not this function.
    static void each(const ComputedReport& c, Part part, const EachRow<CircularSynthesisRow>& each) {
        circular_synthesis_rows(levels_swept(c.in), c.in.at, c.in.conductor, part, each, c.in.fill);
    }
    template <typename L>
    static void rows(ReportLines& out, const ComputedReport& c, Part part, std::int32_t&) {
        each(c, part, [&](CircularSynthesisRow r) {
            // The electrical values sit in the row's member at, so the derated power is written
            // there and not on the row itself.
            if (derates(c.in.derating)) r.at.derated_peak_power = c.derated(r.at.peak_power);
            round_synthesis_line<L>(out, r);
        });
    }
    static void table(const ComputedReport& c, TableRows& out) {
        each(c, all_rows, [&](CircularSynthesisRow r) {
            r.at.derated_peak_power = c.derated(r.at.peak_power);
            out.row(&r, Kind::data);
        });
    }
};

struct RoundBelowCutoffKind : RoundSwept {
    template <typename L>
    static void opening(ReportLines& out, const ComputedReport& c) {
        // The heading reports the lowest mode found by the inherited compute; the wavelength is
        // derived from that same mode's root, so the two cutoff values belong together.
        const CircularMode& te11 = c.round_band.lowest;
        round_below_cutoff_opening<L>(out, L::length(c.in.round.diameter), te11.cutoff_frequency,
                                      L::length(te11_cutoff_wavelength(c.in.round, te11)),
                                      c.in.fill.permittivity, vent_attenuation(c.in));
    }
    template <typename L>
    static void rows(ReportLines& out, const ComputedReport& c, Part part, std::int32_t&) {
        const bool with_depth = vent_attenuation(c.in) > 0;
        circular_below_cutoff_rows(
            c.in.round, c.in.frequencies, vent_attenuation(c.in), part,
            [&](const BelowCutoffRow& r) { below_cutoff_line<L>(out, r, with_depth); }, c.in.fill);
    }
    static void table(const ComputedReport& c, TableRows& out) {
        circular_below_cutoff_rows(
            c.in.round, c.in.frequencies, vent_attenuation(c.in), all_rows,
            [&](BelowCutoffRow r) { out.row(&r, Kind::data); }, c.in.fill);
    }
};

#ifndef MORVANE_WITHOUT_RIDGED_GUIDES  // the page's engine has none yet
// ---- A ridged guide's kinds ------------------------------------------------------

// A ridged guide's cross-section solved, and its heading's values in the layouts' units.
struct RidgedSolved {
    static constexpr const text::Layout* header = &report::ridged_header;
    static void compute(ComputedReport& c) {
        // The cross-section is solved once and kept, since the heading, rows and table all
        // dereference it. A kind that replaces this compute has to fill c.ridged itself.
        c.ridged = solved_cross_section(c.in.ridged, c.in.fill);
        c.steps = checked_step_count("frequency sweep", c.in.frequencies);
    }
    template <typename L>
    static RidgedHeading heading(const ComputedReport& c) {
        const RidgedGuide& g = c.in.ridged;
        const RidgedCutoffs& solved = *c.ridged;
        // The frequency is in GHz, hence the factor 1e9 in the division below. At 6 GHz and a
        // permittivity of 1 the wavelength is 299792458 / 6e9 = 0.04997 m, or 0.04997 / 0.0254 =
        // 1.967 inches; the same cutoff with a permittivity of 4 would halve it.
        const double fc10 = solved.lowest().frequency;
        // TE10's cutoff wavelength: the fill's wavelength at its cutoff (inches).
        const float lc10 =
            float(si::speed_of_light / (fc10 * 1e9 * std::sqrt(double(c.in.fill.permittivity))) /
                  si::metres_per_inch);
        // Values go by position. The last one is scaled by 1e6, so an error of 0.000002 appears as
        // 2, and the cutoffs are narrowed to float only here, after the wavelength has been
        // computed in double.
        return {L::length(g.width),
                L::length(g.height),
                L::length(g.ridge_width),
                L::length(g.gap),
                L::length(lc10),
                g.ridges == Ridges::single ? "Single" : "Double",
                ridged_mode_name(solved.next()),
                float(fc10),
                float(solved.next().frequency),
                float(solved.largest_error() * 1e6)};
    }
};

struct RidgedImpedanceKind : RidgedSolved {
    template <typename L>
    static void opening(ReportLines& out, const ComputedReport& c) {
        const RidgedHeading h = heading<L>(c);
        ridged_impedance_opening<L>(out, h, c.in.conductor.resistivity, c.in.conductor.roughness,
                                    heading_notes_of(c.in));
    }
    static void each(const ComputedReport& c, Part part, const EachRow<RidgedAt>& each) {
        // The solved cutoffs are passed in with the request's guide, so the sweep uses the stored
        // solution. Text lines and table share this one call.
        ridged_rows(c.in.ridged, *c.ridged, c.in.conductor, c.in.fill, c.in.frequencies, part, each);
    }
    template <typename L>
    static void rows(ReportLines& out, const ComputedReport& c, Part part, std::int32_t&) {
        const float fc10 = float(c.ridged->lowest().frequency);
        each(c, part, [&](RidgedAt r) {
            if (derates(c.in.derating)) r.derated_peak_power = c.derated(r.peak_power);
            ridged_impedance_line<L>(out, r, fc10);
        });
    }
    static float power_at_infinity(const ComputedReport& c) {
        // This is a function of its own because the closing line and the table's last row both
        // need the value.
        return ridged_peak_power_at_infinity(c.in.ridged, *c.ridged, c.in.fill);
    }
    static float impedance_at_infinity(const ComputedReport& c) {
        return float(c.ridged->impedance_at_infinity.value);
    }
    template <typename L>
    static void closing(ReportLines& out, const ComputedReport& c) {
        const float power = power_at_infinity(c);
        // The round guide's line is used here as well: it takes one impedance and the two powers,
        // which is also all that a ridged guide has to show at infinity.
        round_infinity_line<L>(
            out, impedance_at_infinity(c), power,
            derates(c.in.derating) ? c.derated(power) : std::numeric_limits<float>::quiet_NaN());
    }
    static void table(const ComputedReport& c, TableRows& out) {
        each(c, all_rows, [&](RidgedAt r) {
            r.derated_peak_power = c.derated(r.peak_power);
            out.row(&r, r.propagates ? Kind::data : Kind::cutoff);
        });
        RidgedAt infinity;
        infinity.frequency = std::numeric_limits<float>::infinity();
        infinity.propagates = true;
        infinity.wavelength = infinity.guide_wavelength = infinity.loss = infinity.walls_loss =
            infinity.fill_loss = none;
        // Both limits come through the helpers that closing uses, and the derated power is
        // computed from the peak power set just before it.
        infinity.impedance = impedance_at_infinity(c);
        infinity.peak_power = power_at_infinity(c);
        infinity.derated_peak_power = c.derated(infinity.peak_power);
        out.row(&infinity, Kind::infinity);
    }
};

// RidgedSolved has no closing, because the impedance kind writes its own; a kind that ends with
// nothing more therefore adds Closes as a second base.
struct RidgedSectionKind : RidgedSolved, Closes {
    template <typename L>
    static void opening(ReportLines& out, const ComputedReport& c) {
        const RidgedHeading h = heading<L>(c);
        ridged_section_opening<L>(out, h, L::length(c.in.length), c.in.conductor.resistivity,
                                  c.in.conductor.roughness, c.in.fill, heading_notes_of(c.in));
    }
    static void section(const ComputedReport& c, const EachRow<SectionAt>& each, Part part = all_rows) {
        ridged_section_rows(c.in.ridged, *c.ridged, c.in.conductor, c.in.fill, c.in.length, c.in.frequencies,
                            part, each);
    }
    // The template is the text report's way in: it forwards its own part, whereas the table below
    // relies on the default of all rows.
    template <typename L>
    static void rows(ReportLines& out, const ComputedReport& c, Part part, std::int32_t&) {
        section(
            c, [&](const SectionAt& r) { section_line<L>(out, r); }, part);
    }
    static void table(const ComputedReport& c, TableRows& out) {
        section(c, [&](SectionAt r) { walls_phased(c, r, out); });
    }
    static SectionGuide section_guide(const ComputedReport& c) {
        // The name depends on the number of ridges, and anything other than single is called
        // double. The dimensions keep the report's units, and the cutoff is that of the lowest
        // solved mode, narrowed to float.
        const RidgedGuide& g = c.in.ridged;
        return {g.ridges == Ridges::single ? "single-ridge waveguide" : "double-ridge waveguide",
                {{"A", g.width}, {"B", g.height}, {"S", g.ridge_width}, {"D", g.gap}},
                "TE10",
                float(c.ridged->lowest().frequency)};
    }
};

struct RidgedBelowCutoffKind : RidgedSolved, Closes {
    template <typename L>
    static void opening(ReportLines& out, const ComputedReport& c) {
        const RidgedHeading h = heading<L>(c);
        ridged_below_cutoff_opening<L>(out, h, c.in.fill.permittivity, vent_attenuation(c.in));
    }
    template <typename L>
    static void rows(ReportLines& out, const ComputedReport& c, Part part, std::int32_t&) {
        // As for the other shapes, the depth is shown only with a positive vent attenuation,
        // decided outside the callback so that all lines of the part agree.
        const bool with_depth = vent_attenuation(c.in) > 0;
        ridged_below_cutoff_rows(*c.ridged, c.in.fill, c.in.frequencies, vent_attenuation(c.in), part,
                                 [&](const BelowCutoffRow& r) { below_cutoff_line<L>(out, r, with_depth); });
    }
    static void table(const ComputedReport& c, TableRows& out) {
        ridged_below_cutoff_rows(*c.ridged, c.in.fill, c.in.frequencies, vent_attenuation(c.in), all_rows,
                                 [&](BelowCutoffRow r) { out.row(&r, Kind::data); });
    }
};

// Its modes, solved for every mode below the sweep's stop.
struct RidgedModesKind : RidgedSolved, Closes {
    static void compute(ComputedReport& c) {
        // This hides the inherited compute and fills the same c.ridged, so the inherited heading
        // still works. The sweep's stop bounds the search, so a higher stop means more modes to
        // solve.
        c.ridged = solved_modes_below(c.in.ridged, c.in.fill, c.in.frequencies.stop);
        c.steps = checked_step_count("frequency sweep", c.in.frequencies);
    }
    // The largest relative error of the modes the table may list: TE10 and
    // those below the stop.
    static float error_ppm(const ComputedReport& c) {
        const RidgedCutoffs& solved = *c.ridged;
        // The start value is TE10's error, taken whether or not its cutoff lies below the stop, so
        // there is a result even if the loops below add nothing.
        double largest = solved.lowest().error / solved.lowest().frequency;
        for (const auto* family : {&solved.te, &solved.tm})
            if (family == &solved.te || c.request.tm_modes)
                for (const SolvedCutoff& mode : *family)
                    if (mode.frequency < c.in.frequencies.stop)
                        largest = std::max(largest, mode.error / mode.frequency);
        return float(largest * 1e6);
    }
    template <typename L>
    static void opening(ReportLines& out, const ComputedReport& c) {
        ridged_mode_opening<L>(out, heading<L>(c), error_ppm(c), c.request.tm_modes, c.in.fill);
    }
    template <typename L>
    static void rows(ReportLines& out, const ComputedReport& c, Part part, std::int32_t&) {
        // The running count is not needed for this sweep, so its parameter is left unnamed; it
        // stays in the signature because all kinds' rows share one function type.
        ridged_mode_rows(*c.ridged, c.in.fill, c.in.frequencies, part, c.request.tm_modes,
                         [&](const ModeRow& r) { mode_line<L>(out, r); });
    }
    static void table(const ComputedReport& c, TableRows& out) {
        ridged_mode_rows(*c.ridged, c.in.fill, c.in.frequencies, all_rows, c.request.tm_modes,
                         [&](ModeRow r) { out.row(&r, r.propagates ? Kind::data : Kind::cutoff); });
    }
};

struct RidgedSynthesisKind : Closes {
    static constexpr const text::Layout* header = &report::ridged_header;
    static void compute(ComputedReport& c) {
        // Like the other syntheses this only counts levels. It leaves c.ridged unset, so nothing
        // in this struct may dereference it, and the heading is built here and not with
        // RidgedSolved's.
        c.steps = checked_step_count("impedance sweep", levels_swept(c.in));
    }
    template <typename L>
    static void opening(ReportLines& out, const ComputedReport& c) {
        const RidgedGuide& g = c.in.ridged;
        // Of the cross-section's dimensions, the gap is not passed to the heading.
        ridged_synthesis_opening<L>(out, L::length(g.width), L::length(g.height), L::length(g.ridge_width),
                                    g.ridges == Ridges::single ? "Single" : "Double", c.in.at,
                                    c.in.conductor.resistivity, c.in.conductor.roughness,
                                    heading_notes_of(c.in));
    }
    static void each(const ComputedReport& c, Part part, const EachRow<RidgedSynthesisRow>& each) {
        // The clamped levels are used here as in compute, so the rows made match the steps
        // counted.
        ridged_synthesis_rows(c.in.ridged, levels_swept(c.in), c.in.at, c.in.conductor, c.in.fill, part,
                              each);
    }
    template <typename L>
    static void rows(ReportLines& out, const ComputedReport& c, Part part, std::int32_t&) {
        each(c, part, [&](RidgedSynthesisRow r) {
            if (derates(c.in.derating)) r.at.derated_peak_power = c.derated(r.at.peak_power);
            ridged_synthesis_line<L>(out, r);
        });
    }
    static void table(const ComputedReport& c, TableRows& out) {
        each(c, all_rows, [&](RidgedSynthesisRow r) {
            r.at.derated_peak_power = c.derated(r.at.peak_power);
            out.row(&r, Kind::data);
        });
    }
};

#endif

// A kind is a bundle of static functions, and this turns it into one constant record of pointers.
// The required names must exist in the kind or its bases, or the instantiation fails to compile;
// header, links and section_guide are optional and tested for. Each layout pair holds inches first
// and metric second, and must keep that order.
template <typename K>
constexpr KindOperations operations_of(checks::Check* check, warnings::Warnings* warned,
                                       row_count::RowCount* rows, answers::Answering* answered) {
    return {[] {
                if constexpr (requires { K::header; })
                    return K::header;
                else
                    return &report::header;
            }(),
            K::compute,
            {K::template opening<InchLayouts>, K::template opening<MetricLayouts>},
            {K::template rows<InchLayouts>, K::template rows<MetricLayouts>},
            {K::template closing<InchLayouts>, K::template closing<MetricLayouts>},
            K::table,
            [] {
                // A kind without links gets a null pointer, so a caller has to test it before the
                // call.
                if constexpr (requires { K::links; })
                    return K::links;
                else
                    return nullptr;
            }(),
            [] {
                // The presence of section_guide decides for both members, so a kind that declares
                // it must also have a section callable with the report and a callback. Either both
                // pointers are set or both are null.
                if constexpr (requires { K::section_guide; })
                    return +[](const ComputedReport& c, const EachRow<SectionAt>& each) {
                        // A small function wraps the call because the kinds' section functions
                        // differ in type: some have a third parameter with a default, and a
                        // default is not applied through a function pointer. The plus sign turns
                        // the lambda into an ordinary pointer.
                        K::section(c, each);
                    };
                else
                    return static_cast<void (*)(const ComputedReport&, const EachRow<SectionAt>&)>(nullptr);
            }(),
            [] {
                // The cast gives the null its function pointer type, since the lambda's return
                // type is deduced from this one statement.
                if constexpr (requires { K::section_guide; })
                    return K::section_guide;
                else
                    return static_cast<SectionGuide (*)(const ComputedReport&)>(nullptr);
            }(),
            check,
            warned,
            rows,
            answered};
}

// The one table of the kinds' operations, in the order of ReportKind.
constexpr KindOperations operations[] = {
    operations_of<ImpedanceKind>(checks::impedance, warnings::none, row_count::frequencies,
                                 answers::analysis),
    operations_of<SensitivityKind>(checks::sensitivity, warnings::none, row_count::frequencies,
                                   answers::analysis),
    operations_of<ModesKind>(checks::modes, warnings::none, row_count::modes, answers::analysis),
    operations_of<SynthesisKind>(checks::synthesis, warnings::synthesis, row_count::levels,
                                 answers::synthesis),
    operations_of<SynthesisFrequencyKind>(checks::synthesis_frequency, warnings::synthesized,
                                          row_count::frequencies, answers::synthesis),
    operations_of<SynthesisSensitivityKind>(checks::synthesis_sensitivity, warnings::synthesized,
                                            row_count::frequencies, answers::synthesis),
    operations_of<BelowCutoffKind>(checks::below_cutoff, warnings::none, row_count::frequencies, nullptr),
    operations_of<SectionKind>(checks::section, warnings::none, row_count::frequencies, nullptr),
    operations_of<PickKind>(checks::pick, warnings::pick, row_count::pick, nullptr),
    operations_of<SpreadKind>(checks::spread, warnings::none, row_count::frequencies, nullptr),
};
// The enumeration starts at 1 and the table at index 0, so the last kind's number equals the
// number of entries. Only the first kind, the last kind and the count are checked; the order of
// the entries between them has to be kept by hand.
static_assert(int(ReportKind::impedance) == 1 && int(ReportKind::spread) == int(std::size(operations)),
              "an entry per kind, in the order of ReportKind");

// A round guide's, of the kinds that have one (ReportDescription::circular),
// where the build has round guides.
#ifndef MORVANE_WITHOUT_ROUND_GUIDES
constexpr KindOperations no_operations{};
// Kinds without a round guide keep a place filled with no_operations, because the index is shared
// with the main table. Leaving one out would shift every later kind onto its neighbour's
// functions.
constexpr KindOperations round_operations[] = {
    operations_of<RoundImpedanceKind>(checks::round_impedance, warnings::none, row_count::frequencies,
                                      nullptr),
    no_operations,
    operations_of<RoundModesKind>(checks::round_modes, warnings::none, row_count::round_modes, nullptr),
    operations_of<RoundSynthesisKind>(checks::round_synthesis, warnings::round_synthesis, row_count::levels,
                                      nullptr),
    no_operations,
    no_operations,
    operations_of<RoundBelowCutoffKind>(checks::round_below_cutoff, warnings::none, row_count::frequencies,
                                        nullptr),
    operations_of<RoundSectionKind>(checks::round_section, warnings::none, row_count::frequencies, nullptr),
    no_operations,
    no_operations,
};
// A kind added to the main table needs an entry here too, if only an empty one; the assertion
// stops the build when the lengths differ.
static_assert(std::size(round_operations) == std::size(operations), "an entry per kind");
#endif

// A ridged guide's, of the kinds that have one (ReportDescription::ridged).
#ifndef MORVANE_WITHOUT_RIDGED_GUIDES
constexpr KindOperations ridged_operations[] = {
    operations_of<RidgedImpedanceKind>(checks::ridged_impedance, warnings::none, row_count::frequencies,
                                       nullptr),
    {},
    operations_of<RidgedModesKind>(checks::ridged_modes, warnings::none, row_count::ridged_modes, nullptr),
    operations_of<RidgedSynthesisKind>(checks::ridged_synthesis, warnings::ridged_synthesis,
                                       row_count::levels, nullptr),
    {},
    {},
    operations_of<RidgedBelowCutoffKind>(checks::ridged_below_cutoff, warnings::none, row_count::frequencies,
                                         nullptr),
    operations_of<RidgedSectionKind>(checks::ridged_section, warnings::none, row_count::frequencies, nullptr),
    {},
    {},
};
// The same rule holds for the ridged table, where empty braces mark the kinds that do not have
// this shape.
static_assert(std::size(ridged_operations) == std::size(operations), "an entry per kind");
#endif

}  // namespace

ComputedReport::ComputedReport(const ReportRequest& report_request)
    : request(report_request), in(report_request.inputs), guide(report_request.inputs.guide) {
    // The factor is looked up only where the request derates, and before compute runs, so the
    // member is settled by the time any kind's code sees the report.
    if (derates(in.derating)) derating = peak_power_derating(in.derating);
    // The kind fills in the rest through a reference to this object, so the members set above must
    // come first. If the kind is refused or a step count check throws, the exception leaves the
    // constructor and no report exists.
    kind_operations(in).compute(*this);
}

const KindOperations& kind_operations(const ReportInputs& in) {
    // Kinds count from 1: kind 1 gives index 0 and kind 10 gives index 9. A kind of 0 wraps round
    // to the largest std::size_t, so the single comparison below refuses it as well as kind 11.
    const auto k = std::size_t(in.kind) - 1;
    if (k >= std::size(operations))
        throw std::invalid_argument("no report kind " + std::to_string(int(in.kind)));
    if (in.shape == GuideShape::rectangular) return operations[k];
    // It is called for its exception only; the description it returns is dropped. It has to come
    // before the lookups below, which would otherwise hand out an empty entry for a kind that
    // lacks the shape.
    report_description(in);  // a kind without the shape says why (without the shape built, every kind)
    if (in.shape == GuideShape::ridged) {
#ifndef MORVANE_WITHOUT_RIDGED_GUIDES
        return ridged_operations[k];
#endif
    } else {
#ifndef MORVANE_WITHOUT_ROUND_GUIDES
        return round_operations[k];
#endif
    }
    // A build without a shape's table leaves that branch empty, and the function still needs a
    // return statement on this path.
    return operations[k];  // not reached
}

}  // namespace morvane::detail
