// SPDX-License-Identifier: MIT
// The report as morvane stores it: the header, the report's lines in the
// layouts the program writes them with, from the library's values (equal bit
// for bit to the program's), and the closing lines; a block of sweep steps
// at a time.
#include <algorithm>

#include "core/arguments.h"
#include "report/layouts.h"
#include "report/report_lines.h"
#include "report/report_parts.h"

namespace morvane {
namespace detail {
namespace {

// Sweep steps per piece: a piece of some hundred kilobytes.
constexpr std::int32_t steps_per_piece = 4096;

// True for the two kinds that solve the missing dimension once, at a single impedance level, and
// then sweep frequency with the guide so found. ReportKind::synthesis is left out because it
// sweeps the level itself and has no one guide.
bool one_level(ReportKind kind) {
    return kind == ReportKind::synthesis_frequency || kind == ReportKind::synthesis_sensitivity;
}

}  // namespace

// Does the work that the rows and headings share, so that next() only has to format. steps_ ends
// up as the index of the last row, not the number of rows: rows() runs up to and including it.
ReportLines::ReportLines(const ReportRequest& request, ReportDate when) : request_(request), when_(when) {
    const ReportInputs& in = request.inputs;
    guide_ = in.guide;
    if (one_level(in.kind)) {
        synthesis_ = in.method == Synthesized::height
                         ? synthesize_height(in.given, in.type, in.level, in.at, in.fill)
                         : synthesize_width(in.given, in.type, in.level, in.at, in.fill);
        // Must come before filled_cutoff() below, so that the cutoff and all later rows belong to
        // the synthesized guide and not to the one in the request.
        guide_ = synthesis_.guide;
    }
    if (in.kind == ReportKind::pick) {
        pick_ask_ = pick_ask(in);
        pick_ = pick_sizes(pick_ask_);
        // With no sizes found this is -1, below any row index, so the rows stage writes nothing
        // and the notes still follow.
        steps_ = std::int32_t(pick_.rows.size()) - 1;  // a row per size
    } else if (in.kind == ReportKind::synthesis) {
        Range levels = in.levels;
        // Only this local copy is changed. A start of 50 with a stop of 40 is counted as 50 to 50;
        // rows() still passes the request's own levels and relies on the part to stay within the
        // count.
        if (levels.stop < levels.start) levels.stop = levels.start;  // one level, as the program does
        steps_ = checked_step_count("impedance sweep", levels);
    } else {
        // Set for the frequency sweeps only. Pick and level synthesis leave cutoff_ as it was, and
        // their openings and rows take nothing from it.
        cutoff_ = filled_cutoff(guide_, in.fill);
        steps_ = checked_step_count("frequency sweep", in.frequencies);
    }
}

// Every layout goes through here, which lets heading_values() reuse opening() and closing(): while
// heading_ is set the values are collected there and no text is produced.
void ReportLines::statement(const text::Layout& layout, std::initializer_list<text::Value> values) {
    if (heading_ != nullptr) {
        report::take_heading_values(layout, {values.begin(), values.size()}, *heading_);
        return;
    }
    scratch_.clear();
    text::render_statement(scratch_, layout, std::span<const text::Value>(values.begin(), values.size()),
                           true);
    // text_.size() is the room available and used_ the part filled, so the buffer is kept between
    // pieces and never shrinks. With size 100, used_ 90 and 30 new characters, 120 are needed and
    // it grows to 200.
    if (text_.size() < used_ + scratch_.size())
        text_.resize(std::max(2 * text_.size(), used_ + scratch_.size()));
    std::copy(scratch_.begin(), scratch_.end(), text_.begin() + std::ptrdiff_t(used_));
    used_ += scratch_.size();
}

// Appends a plain line with its CR LF, hence the 2 in the size check. Unlike statement() it
// ignores heading_ and writes to text_ even while heading values are being collected.
void ReportLines::words(std::string_view line) {
    if (text_.size() < used_ + line.size() + 2)
        text_.resize(std::max(2 * text_.size(), used_ + line.size() + 2));
    std::copy(line.begin(), line.end(), text_.begin() + std::ptrdiff_t(used_));
    used_ += line.size();
    text_[used_++] = '\r';
    text_[used_++] = '\n';
}

// A pick's notes after its table, a blank line before them, each wrapped
// within the rule's width.
void ReportLines::pick_notes_lines(LengthUnits units) {
    const std::vector<std::string> notes = pick_notes(pick_, pick_ask_, units);
    if (!notes.empty()) words("");
    constexpr std::size_t indent = 6, width = 72;
    std::string line;
    for (const std::string& note : notes) {
        std::string_view rest = note;
        while (!rest.empty()) {
            std::size_t cut = rest.size();
            if (cut > width) {
                // The search starts at index 72, so a space just past a full line still counts. A
                // note of 100 characters with spaces at 70 and 75 is cut at 70; the space is
                // dropped and the remaining 29 make the next line.
                cut = rest.rfind(' ', width);
                // A word longer than the width is split at 72. A cut of 0 would write a line of
                // nothing but the indent.
                if (cut == std::string_view::npos || cut == 0) cut = width;
            }
            line.assign(indent, ' ').append(rest.substr(0, cut));
            words(line);
            rest.remove_prefix(cut);
            while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
        }
    }
}

// Returns the next piece as a view into text_, valid until the next call, which overwrites it. The
// loop runs on through stages that write nothing, so an empty view means that the report is
// finished.
std::string_view ReportLines::next() {
    used_ = 0;
    while (used_ == 0 && stage_ != Stage::done) {
        switch (stage_) {
            case Stage::opening:
                if (request_.units == LengthUnits::millimetres)
                    opening<report::MetricLayouts>();
                else
                    opening<report::InchLayouts>();
                stage_ = Stage::rows;
                break;
            case Stage::rows:
                // Writes nothing itself; used_ is still 0, so the same call goes on to the closing
                // lines.
                if (next_step_ > steps_) {
                    stage_ = Stage::closing;
                    break;
                }
                {
                    // Both ends of a part are inclusive. With steps_ at 10000 and next_step_ at
                    // 8192, last is 10000 rather than 12287, and next_step_ becomes 10001, which
                    // ends the stage.
                    const std::int32_t last = std::min(steps_, next_step_ + (steps_per_piece - 1));
                    if (request_.units == LengthUnits::millimetres)
                        rows<report::MetricLayouts>({next_step_, last});
                    else
                        rows<report::InchLayouts>({next_step_, last});
                    next_step_ = last + 1;
                }
                break;
            case Stage::closing:
                if (request_.units == LengthUnits::millimetres)
                    closing<report::MetricLayouts>();
                else
                    closing<report::InchLayouts>();
                stage_ = Stage::done;
                break;
            case Stage::done:
                break;
        }
    }
    return {text_.data(), used_};
}

// Runs the opening and closing for their values alone. stage_ and next_step_ are untouched, so
// next() carries on where it was, but text_ may be overwritten: finish with any earlier piece
// first.
report::Heading ReportLines::heading_values() {
    report::Heading heading;
    heading.units = request_.units;
    heading_ = &heading;
    if (request_.units == LengthUnits::millimetres) {
        opening<report::MetricLayouts>();
        closing<report::MetricLayouts>();
    } else {
        opening<report::InchLayouts>();
        closing<report::InchLayouts>();
    }
    // heading_ points at a local, and while it is set statement() renders nothing, so it has to be
    // cleared before next() is used.
    heading_ = nullptr;
    // Drops the pick notes that closing() put in text_ through words().
    used_ = 0;
    return heading;
}

template <typename L>
void ReportLines::opening() {
    const ReportInputs& in = request_.inputs;
    const auto length = [](float inches) { return L::length(inches); };
    const std::int32_t option = report_description(in.kind).option;
    const float res1 = in.conductor.resistivity, sr1 = in.conductor.roughness;
    const bool height = in.method == Synthesized::height;
    const auto syn = text::FixedText<6>::of(height ? "Height" : "Width ");
    const auto label = text::FixedText<6>::of(impedance_name(in.type).label);
    const Cutoff& c = cutoff_;
    // Lengths are converted to the layout's units here, while frequencies pass unchanged. For pick
    // and level synthesis g is built but not used.
    const HeadingGuide g{length(guide_.width), length(guide_.height), length(c.lc10), c.fc10, c.fc20, option};
    statement(report::header, {when_.month, when_.day, when_.year, when_.hour, when_.minute, when_.second});
    switch (in.kind) {
        case ReportKind::impedance:
            impedance_opening<L>(*this, g, res1, sr1, {in.fill, in.derating, in.conductor.model});
            break;
        case ReportKind::sensitivity:
            sensitivity_opening<L>(*this, g, in.fill);
            break;
        case ReportKind::modes:
            mode_opening<L>(*this, g.a, g.b, option, request_.tm_modes, in.fill);
            break;
        case ReportKind::synthesis:
            // Solving for the height means that the width, A, was given and B is found; otherwise
            // the letters change places.
            synthesis_opening<L>(*this, text::FixedText<2>::of(height ? "A " : "B "), length(in.given), syn,
                                 text::FixedText<2>::of(height ? "B " : "A "), in.at, res1, sr1, option,
                                 {in.fill, in.derating, in.conductor.model});
            break;
        case ReportKind::synthesis_frequency:
            frequency_synthesis_opening<L>(*this, g, syn, res1, sr1, label, in.level, in.at,
                                           {in.fill, in.derating, in.conductor.model});
            break;
        case ReportKind::synthesis_sensitivity:
            sensitivity_synthesis_opening<L>(*this, g, syn, label, in.level, in.at, in.fill);
            break;
        case ReportKind::below_cutoff: {
            const detail::LowestCutoff lowest = detail::lowest_cutoff(guide_, in.fill);
            below_cutoff_opening<L>(*this, g.a, g.b, lowest.frequency, length(lowest.wavelength),
                                    in.fill.permittivity, vent_attenuation(in));
            break;
        }
        case ReportKind::section:
            section_opening<L>(*this, g.a, g.b, length(in.length), res1, sr1,
                               detail::SectionLine(guide_, in.conductor, in.length, in.fill).cutoff(),
                               in.fill, in.conductor.model);
            break;
        case ReportKind::pick:
            pick_opening<L>(*this, pick_ask_);
            break;
    }
}

template <typename L>
void ReportLines::rows(Part part) {
    const ReportInputs& in = request_.inputs;
    const float fc10 = cutoff_.fc10;
    switch (in.kind) {
        case ReportKind::impedance:
        case ReportKind::synthesis_frequency:
            // guide_ already holds the synthesized size for a frequency synthesis; the pointer to
            // synthesis_ is what tells the two kinds apart here.
            impedance_rows(
                guide_, in.conductor, in.frequencies,
                in.kind == ReportKind::impedance ? nullptr : &synthesis_, part,
                [&](const ImpedanceRow& r) { impedance_line<L>(*this, r, fc10); }, in.fill);
            break;
        case ReportKind::sensitivity:
        case ReportKind::synthesis_sensitivity:
            sensitivity_rows(
                guide_, in.frequencies, part,
                [&](const SensitivityRow& r) { sensitivity_line<L>(*this, r, fc10); }, in.fill);
            break;
        case ReportKind::modes:
            mode_rows(
                guide_, in.frequencies, part, request_.tm_modes, mode_rows_,
                [&](const ModeRow& r) { mode_line<L>(*this, r); }, in.fill);
            break;
        case ReportKind::synthesis:
            synthesis_rows(
                in.method, in.given, in.type, in.levels, in.at, in.conductor, part,
                [&](const SynthesisRow& r) { synthesis_line<L>(*this, r); }, in.fill);
            break;
        case ReportKind::below_cutoff:
            // The flag given to each line is true only when the vent attenuation is above zero.
            below_cutoff_rows(
                guide_, in.frequencies, vent_attenuation(in), part,
                [&](const BelowCutoffRow& r) { below_cutoff_line<L>(*this, r, vent_attenuation(in) > 0); },
                in.fill);
            break;
        case ReportKind::section:
            section_rows(SectionLine(guide_, in.conductor, in.length, in.fill), in.frequencies, part,
                         [&](const SectionAt& r) { section_line<L>(*this, r); });
            break;
        case ReportKind::pick:
            // Indexes pick_.rows directly, which is in range because steps_ was set to its size
            // less one.
            for (std::int32_t k = part.first; k <= part.last; ++k)
                pick_line<L>(*this, pick_.rows[std::size_t(k)]);
            break;
    }
}

template <typename L>
void ReportLines::closing() {
    const ReportInputs& in = request_.inputs;
    // The same two kinds that share impedance_rows() end with the values at infinite frequency;
    // the central strip's power below is for the plain impedance report alone.
    if (in.kind == ReportKind::impedance || in.kind == ReportKind::synthesis_frequency) {
        const Cutoff& c = cutoff_;
        infinity_line<L>(*this, c.zpi_infinity, c.zvi_infinity, c.zpv_infinity,
                         filled_peak_power_at_infinity(guide_, in.fill));
    }
    if (in.kind == ReportKind::impedance)
        central_power_line<L>(*this, L::length(in.central), central_power_percent(guide_, in.central));
    if (in.kind == ReportKind::pick) pick_notes_lines(request_.units);
    statement(L::closing_rule);
    statement(L::output_stored, {text::FixedText<20>::of(request_.stored_name)});
}

}  // namespace detail

// Each piece must be used or copied by out before it returns, since the next one reuses the same
// buffer.
void write_report(const ReportRequest& request, ReportDate when, const TextOut& out) {
    detail::ReportLines lines(request, when);
    for (std::string_view piece = lines.next(); !piece.empty(); piece = lines.next()) out(piece);
}

}  // namespace morvane
