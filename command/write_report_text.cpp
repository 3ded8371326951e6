// SPDX-License-Identifier: MIT
// The report as morvane stores it: the header, the report's lines in the
// layouts the program writes them with, from the library's values (equal bit
// for bit to the program's), and the closing lines.
#include "command/command.h"
#include "report/layouts.h"
#include "text/render_line.h"

namespace command {
namespace {

using morvane::ReportKind;
using text::Value;

// Writes a complete report to a Destination: the header, the heading and table of the requested
// kind, and the closing lines. write_report_text selects the layouts and gives the library's
// sweeps callbacks that write a line per row, so the order of calls is the order of lines in the
// report. Writer offers two routes to the same output, one for layouts filled from a list of
// values and one for row layouts compiled in advance. The option number in the headings runs from
// 1 to 3 separately for the analysis and the synthesis kinds, so impedance and synthesis both show
// 1.
constexpr std::int32_t option_of(ReportKind kind) {
    switch (kind) {
        case ReportKind::impedance:
        case ReportKind::synthesis:
            return 1;
        case ReportKind::sensitivity:
        case ReportKind::synthesis_frequency:
            return 2;
        case ReportKind::modes:
        case ReportKind::synthesis_sensitivity:
            break;
    }
    return 3;
}

// Keeps a reference to the destination, which must outlive it, and one string that is reused
// between statements. Neither route calls finish(); that stays with the caller.
class Writer {
public:
    explicit Writer(Destination& out) : out_(out) {}
    // Clearing the string keeps its capacity, so later statements seldom allocate. The span points
    // into the caller's initializer list, which is good only until this call returns; the
    // rendering is done by then.
    void statement(const text::Layout& layout, std::initializer_list<Value> values = {}) {
        text_.clear();
        text::render_statement(text_, layout, std::span<const Value>(values.begin(), values.size()), true);
        out_.write(text_);
    }
    // Renders straight into the destination's buffer, without the string in between. The layout is
    // a template argument by reference, so it must be an object with static storage.
    template <const text::Layout& L, typename... V>
    void line(const V&... values) {
        // room() promises most_at_once bytes and no more, so a layout too long for it, counting 2
        // bytes for the line ending, is stopped when compiling.
        static_assert(L.line_length() + 2 <= Destination::most_at_once);
        // room() is evaluated before wrote(), which then receives the length that render_line
        // returns.
        out_.wrote(text::render_line<L>(out_.room(), values...));
    }

private:
    Destination& out_;
    std::string text_;
};

// Each label has exactly the six characters of the field it is stored in. Any type other than the
// two tested gets Z(P,I).
const char* impedance_label(morvane::Impedance type) {
    return type == morvane::Impedance::voltage_current ? "Z(V,I)"
           : type == morvane::Impedance::power_voltage ? "Z(P,V)"
                                                       : "Z(P,I)";
}

// The rows of the impedance table of analysis option 1 and synthesis option 2.
morvane::EachRow<morvane::ImpedanceRow> impedance_rows(Writer& w, float fc10) {
    // The returned callback outlives this call, so it copies fc10; a reference to the parameter
    // would dangle. The Writer is held by reference and must last as long as the sweep.
    return [&w, fc10](const morvane::ImpedanceRow& r) {
        if (r.propagates)
            w.line<report::impedance_row>(r.frequency, r.wavelength, r.guide_wavelength, r.zpi, r.zvi, r.zpv,
                                          r.loss, r.peak_power);
        else
            w.line<report::cutoff_row>(r.frequency, r.wavelength, fc10);
    };
}

// Takes the table that a sweep returns, since the limiting values come with it and not with the
// rows.
void infinity_row(Writer& w, const morvane::ImpedanceTable& t) {
    const morvane::Cutoff& c = t.cutoff;
    w.statement(report::infinity_row,
                {c.zpi_infinity, c.zvi_infinity, c.zpv_infinity, t.peak_power_infinity});
}

// The sensitivity table of analysis option 2 and synthesis option 3.
void sensitivity_table(Writer& w, morvane::Guide guide, morvane::Range frequencies) {
    // Computed once for the whole sweep; only the rows below cutoff print it.
    const float fc10 = morvane::cutoff(guide).fc10;
    w.statement(report::sensitivity_column_heads);
    morvane::sensitivity_sweep(guide, frequencies, [&w, fc10](const morvane::SensitivityRow& row) {
        const morvane::Sensitivities& s = row.values;
        if (s.propagates)
            w.line<report::sensitivity_row>(row.frequency, s.wavelength, s.guide_wavelength,
                                            s.impedance_to_width, s.impedance_to_height,
                                            s.guide_wavelength_to_width, s.phase_to_width);
        else
            w.line<report::cutoff_row>(row.frequency, s.wavelength, fc10);
    });
}

// Relies on the sweep giving a frequency's modes together, with TE(1,0) first, because that mode
// is what marks the start of a new frequency.
void mode_table(Writer& w, morvane::Guide guide, morvane::Range frequencies, bool tm) {
    w.statement(tm ? report::te_tm_mode_column_heads : report::mode_column_heads);
    // A frequency's TM lines follow its TE lines: they are written when the
    // next frequency's first line comes, and after the last.
    float propagating = 0;
    bool tm_lines_due = false;
    // Clearing the flag makes a second call harmless, so a run of cut-off frequencies does not
    // repeat the TM lines of the last one that propagated.
    auto tm_lines = [&] {
        if (tm && tm_lines_due)
            for (const morvane::Mode& t : morvane::tm_modes(guide, propagating))
                w.line<report::tm_mode>(t.m, t.n, t.cutoff_frequency, t.guide_wavelength);
        tm_lines_due = false;
    };
    morvane::mode_sweep(guide, frequencies, [&](const morvane::ModeRow& r) {
        const morvane::Mode& m = r.mode;
        // A cut-off frequency has a single line and so also counts as first. For the modes (1,0),
        // (2,0), (1,0), the second (1,0) starts the next frequency and releases the TM lines of
        // the one before.
        const bool first = !r.propagates || (m.m == 1 && m.n == 0);
        // Must run before propagating is overwritten below; otherwise the TM modes of the new
        // frequency would be listed under the old one.
        if (first) tm_lines();
        if (!r.propagates) {
            w.line<report::all_modes_cut_off>(r.frequency, m.cutoff_frequency);
        } else if (first) {
            w.line<report::first_mode>(r.frequency, r.wavelength, m.m, m.n, m.cutoff_frequency,
                                       m.guide_wavelength);
            propagating = r.frequency;
            tm_lines_due = true;
        } else {
            w.line<report::further_mode>(m.m, m.n, m.cutoff_frequency, m.guide_wavelength);
        }
    });
    // No further row follows the last frequency to release its TM lines, so they are written here.
    tm_lines();
}

// in.given is the dimension that is kept: the width when the height is sought, and the height when
// the width is.
morvane::Synthesis synthesized(const morvane::ReportInputs& in) {
    return in.method == morvane::Synthesized::height
               ? morvane::synthesize_height(in.given, in.type, in.level, in.at)
               : morvane::synthesize_width(in.given, in.type, in.level, in.at);
}

}  // namespace

void write_report_text(const Request& request, const text::DateAndTime& now, Destination& out) {
    const morvane::ReportInputs& in = request.inputs;
    const auto& d = now.values;
    Writer w(out);
    w.statement(report::header, {d[1], d[2], d[0], d[4], d[5], d[6]});
    const std::int32_t option = option_of(in.kind);
    const float res1 = in.conductor.resistivity, sr1 = in.conductor.roughness;
    const bool height = in.method == morvane::Synthesized::height;
    // "Width " carries a trailing blank to fill the same six characters as "Height".
    const auto syn = text::FixedText<6>::of(height ? "Height" : "Width ");
    const auto label = text::FixedText<6>::of(impedance_label(in.type));

    switch (in.kind) {
        case ReportKind::impedance: {
            const morvane::Cutoff c = morvane::cutoff(in.guide);
            w.statement(report::impedance_heading,
                        {in.guide.width, res1, in.guide.height, sr1, c.lc10, option, c.fc10, c.fc20});
            w.statement(report::impedance_column_heads);
            // The sweep is an argument, so it finishes, with its rows written by the callback,
            // before infinity_row adds its line beneath them.
            infinity_row(w, morvane::impedance_sweep(in.guide, in.conductor, in.frequencies,
                                                     impedance_rows(w, c.fc10)));
            w.statement(report::percent_power,
                        {in.central, morvane::central_power_percent(in.guide, in.central)});
            break;
        }
        case ReportKind::sensitivity: {
            const morvane::Cutoff c = morvane::cutoff(in.guide);
            w.statement(report::sensitivity_heading,
                        {in.guide.width, c.fc10, in.guide.height, c.lc10, option, c.fc20});
            sensitivity_table(w, in.guide, in.frequencies);
            break;
        }
        case ReportKind::modes:
            w.statement(request.tm ? report::te_tm_mode_heading : report::mode_heading,
                        {in.guide.width, in.guide.height, option});
            mode_table(w, in.guide, in.frequencies, request.tm);
            break;
        case ReportKind::synthesis: {
            // The two letters are always opposite: seeking the height keeps A and tabulates B.
            const auto fixed_letter = text::FixedText<2>::of(height ? "A " : "B ");
            const auto sought_letter = text::FixedText<2>::of(height ? "B " : "A ");
            w.statement(report::synthesis_heading, {fixed_letter, in.given, syn, res1, in.at, sr1, option});
            w.statement(report::synthesis_column_heads, {syn, sought_letter});
            morvane::synthesis_sweep(in.method, in.given, in.type, in.levels, in.at, in.conductor,
                                     [&w](const morvane::SynthesisRow& r) {
                                         w.line<report::synthesis_row>(
                                             r.fc10, r.wavelength, r.guide_wavelength, r.dimension, r.zpi,
                                             r.zvi, r.zpv, r.loss, r.peak_power_infinity);
                                     });
            break;
        }
        case ReportKind::synthesis_frequency: {
            // The synthesis comes first because the heading, the cutoff and the table all describe
            // the guide it finds, not in.guide.
            const morvane::Synthesis s = synthesized(in);
            const morvane::Cutoff c = morvane::cutoff(s.guide);
            w.statement(report::frequency_synthesis_heading,
                        {s.guide.width, syn, res1, s.guide.height, sr1, c.lc10, option, c.fc10, c.fc20});
            w.statement(report::synthesis_level, {label, in.level, in.at});
            w.statement(report::impedance_column_heads);
            infinity_row(w, morvane::synthesis_frequency_sweep(s, in.conductor, in.frequencies,
                                                               impedance_rows(w, c.fc10)));
            break;
        }
        case ReportKind::synthesis_sensitivity: {
            const morvane::Synthesis s = synthesized(in);
            const morvane::Cutoff c = morvane::cutoff(s.guide);
            w.statement(
                report::sensitivity_synthesis_heading,
                {s.guide.width, syn, c.fc10, s.guide.height, c.lc10, label, in.level, option, c.fc20, in.at});
            sensitivity_table(w, s.guide, in.frequencies);
            break;
        }
    }
    w.statement(report::closing_rule);
    // The name goes into a field of 20 characters.
    w.statement(report::output_stored, {text::FixedText<20>::of(request.stored_name)});
}

}  // namespace command
