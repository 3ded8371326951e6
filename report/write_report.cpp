// SPDX-License-Identifier: MIT
// The report as morvane stores it: the header, the report's lines in the
// layouts the program writes them with, from the library's values (equal bit
// for bit to the program's), and the closing lines; a block of sweep steps
// at a time.
#include <algorithm>

#include "core/arguments.h"
#include "report/layouts.h"
#include "report/report_lines.h"

namespace morvane {
namespace detail {
namespace {

// Sweep steps per piece: a piece of some hundred kilobytes.
constexpr std::int32_t steps_per_piece = 4096;

bool one_level(ReportKind kind) {
    return kind == ReportKind::synthesis_frequency || kind == ReportKind::synthesis_sensitivity;
}

}  // namespace

ReportLines::ReportLines(const ReportRequest& request, ReportDate when) : request_(request), when_(when) {
    const ReportInputs& in = request.inputs;
    guide_ = in.guide;
    if (one_level(in.kind)) {
        synthesis_ = in.method == Synthesized::height ? synthesize_height(in.given, in.type, in.level, in.at)
                                                      : synthesize_width(in.given, in.type, in.level, in.at);
        guide_ = synthesis_.guide;
    }
    if (in.kind == ReportKind::synthesis) {
        Range levels = in.levels;
        if (levels.stop < levels.start) levels.stop = levels.start;  // one level, as the program does
        steps_ = checked_step_count("impedance sweep", levels);
    } else {
        cutoff_ = cutoff(guide_);
        steps_ = checked_step_count("frequency sweep", in.frequencies);
    }
}

void ReportLines::statement(const text::Layout& layout, std::initializer_list<text::Value> values) {
    scratch_.clear();
    text::render_statement(scratch_, layout, std::span<const text::Value>(values.begin(), values.size()),
                           true);
    if (text_.size() < used_ + scratch_.size())
        text_.resize(std::max(2 * text_.size(), used_ + scratch_.size()));
    std::copy(scratch_.begin(), scratch_.end(), text_.begin() + std::ptrdiff_t(used_));
    used_ += scratch_.size();
}

std::string_view ReportLines::next() {
    used_ = 0;
    while (used_ == 0 && stage_ != Stage::done) {
        switch (stage_) {
            case Stage::opening:
                opening();
                stage_ = Stage::rows;
                break;
            case Stage::rows:
                if (next_step_ > steps_) {
                    tm_lines();
                    stage_ = Stage::closing;
                    break;
                }
                {
                    const std::int32_t last = std::min(steps_, next_step_ + (steps_per_piece - 1));
                    rows({next_step_, last});
                    next_step_ = last + 1;
                }
                break;
            case Stage::closing:
                closing();
                stage_ = Stage::done;
                break;
            case Stage::done:
                break;
        }
    }
    return {text_.data(), used_};
}

void ReportLines::opening() {
    const ReportInputs& in = request_.inputs;
    const std::int32_t option = report_description(in.kind).option;
    const float res1 = in.conductor.resistivity, sr1 = in.conductor.roughness;
    const bool height = in.method == Synthesized::height;
    const auto syn = text::FixedText<6>::of(height ? "Height" : "Width ");
    const auto label = text::FixedText<6>::of(impedance_name(in.type).label);
    const Cutoff& c = cutoff_;
    const Guide& g = guide_;
    statement(report::header, {when_.month, when_.day, when_.year, when_.hour, when_.minute, when_.second});
    switch (in.kind) {
        case ReportKind::impedance:
            statement(report::impedance_heading,
                      {g.width, res1, g.height, sr1, c.lc10, option, c.fc10, c.fc20});
            statement(report::impedance_column_heads);
            break;
        case ReportKind::sensitivity:
            statement(report::sensitivity_heading, {g.width, c.fc10, g.height, c.lc10, option, c.fc20});
            statement(report::sensitivity_column_heads);
            break;
        case ReportKind::modes:
            statement(request_.tm_modes ? report::te_tm_mode_heading : report::mode_heading,
                      {g.width, g.height, option});
            statement(request_.tm_modes ? report::te_tm_mode_column_heads : report::mode_column_heads);
            break;
        case ReportKind::synthesis: {
            const auto fixed_letter = text::FixedText<2>::of(height ? "A " : "B ");
            const auto sought_letter = text::FixedText<2>::of(height ? "B " : "A ");
            statement(report::synthesis_heading, {fixed_letter, in.given, syn, res1, in.at, sr1, option});
            statement(report::synthesis_column_heads, {syn, sought_letter});
            break;
        }
        case ReportKind::synthesis_frequency:
            statement(report::frequency_synthesis_heading,
                      {g.width, syn, res1, g.height, sr1, c.lc10, option, c.fc10, c.fc20});
            statement(report::synthesis_level, {label, in.level, in.at});
            statement(report::impedance_column_heads);
            break;
        case ReportKind::synthesis_sensitivity:
            statement(report::sensitivity_synthesis_heading,
                      {g.width, syn, c.fc10, g.height, c.lc10, label, in.level, option, c.fc20, in.at});
            statement(report::sensitivity_column_heads);
            break;
    }
}

void ReportLines::rows(Part part) {
    const ReportInputs& in = request_.inputs;
    const float fc10 = cutoff_.fc10;
    switch (in.kind) {
        case ReportKind::impedance:
        case ReportKind::synthesis_frequency:
            impedance_rows(guide_, in.conductor, in.frequencies,
                           in.kind == ReportKind::impedance ? nullptr : &synthesis_, part,
                           [&](const ImpedanceRow& r) {
                               if (r.propagates)
                                   line<report::impedance_row>(r.frequency, r.wavelength, r.guide_wavelength,
                                                               r.zpi, r.zvi, r.zpv, r.loss, r.peak_power);
                               else
                                   line<report::cutoff_row>(r.frequency, r.wavelength, fc10);
                           });
            break;
        case ReportKind::sensitivity:
        case ReportKind::synthesis_sensitivity:
            sensitivity_rows(guide_, in.frequencies, part, [&](const SensitivityRow& row) {
                const Sensitivities& s = row.values;
                if (s.propagates)
                    line<report::sensitivity_row>(row.frequency, s.wavelength, s.guide_wavelength,
                                                  s.impedance_to_width, s.impedance_to_height,
                                                  s.guide_wavelength_to_width, s.phase_to_width);
                else
                    line<report::cutoff_row>(row.frequency, s.wavelength, fc10);
            });
            break;
        case ReportKind::modes:
            // A frequency's TM lines follow its TE lines: they are written
            // when the next frequency's first line comes, and after the last.
            mode_rows(guide_, in.frequencies, part, mode_rows_, [&](const ModeRow& r) {
                const Mode& m = r.mode;
                const bool first = !r.propagates || (m.m == 1 && m.n == 0);
                if (first) tm_lines();
                if (!r.propagates) {
                    line<report::all_modes_cut_off>(r.frequency, m.cutoff_frequency);
                } else if (first) {
                    line<report::first_mode>(r.frequency, r.wavelength, m.m, m.n, m.cutoff_frequency,
                                             m.guide_wavelength);
                    propagating_ = r.frequency;
                    tm_lines_due_ = true;
                } else {
                    line<report::further_mode>(m.m, m.n, m.cutoff_frequency, m.guide_wavelength);
                }
            });
            break;
        case ReportKind::synthesis:
            synthesis_rows(in.method, in.given, in.type, in.levels, in.at, in.conductor, part,
                           [&](const SynthesisRow& r) {
                               line<report::synthesis_row>(r.fc10, r.wavelength, r.guide_wavelength,
                                                           r.dimension, r.zpi, r.zvi, r.zpv, r.loss,
                                                           r.peak_power_infinity);
                           });
            break;
    }
}

void ReportLines::tm_lines() {
    if (request_.tm_modes && tm_lines_due_)
        for (const Mode& t : tm_modes(guide_, propagating_))
            line<report::tm_mode>(t.m, t.n, t.cutoff_frequency, t.guide_wavelength);
    tm_lines_due_ = false;
}

void ReportLines::closing() {
    const ReportInputs& in = request_.inputs;
    if (in.kind == ReportKind::impedance || in.kind == ReportKind::synthesis_frequency) {
        const Cutoff& c = cutoff_;
        statement(report::infinity_row,
                  {c.zpi_infinity, c.zvi_infinity, c.zpv_infinity, peak_power_at_infinity(guide_)});
    }
    if (in.kind == ReportKind::impedance)
        statement(report::percent_power, {in.central, central_power_percent(guide_, in.central)});
    statement(report::closing_rule);
    statement(report::output_stored, {text::FixedText<20>::of(request_.stored_name)});
}

}  // namespace detail

void write_report(const ReportRequest& request, ReportDate when, const TextOut& out) {
    detail::ReportLines lines(request, when);
    for (std::string_view piece = lines.next(); !piece.empty(); piece = lines.next()) out(piece);
}

}  // namespace morvane
