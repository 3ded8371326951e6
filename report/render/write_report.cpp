// SPDX-License-Identifier: MIT
// The report as morvane stores it: the header, the report's lines in the
// layouts the program writes them with, from the library's values (equal bit
// for bit to the program's), and the closing lines; a block of sweep steps
// at a time.
#include <algorithm>

#include "core/arguments.h"
#include "report/describe/layouts.h"
#include "report/render/report_lines.h"
#include "report/render/report_parts.h"

namespace morvane {
namespace detail {
namespace {

// Sweep steps per piece: a piece of some hundred kilobytes.
constexpr std::int32_t steps_per_piece = 4096;

// The units' entry of a kind's operations: inches 0, millimetres 1.
std::size_t in_units(LengthUnits units) { return units == LengthUnits::millimetres ? 1 : 0; }

}  // namespace

ReportLines::ReportLines(const ComputedReport& report, ReportDate when)
    : report_(report), request_(report.request), when_(when), kind_(kind_operations(report.in.kind)) {}

void ReportLines::statement(const text::Layout& layout, std::initializer_list<text::Value> values) {
    if (heading_ != nullptr) {
        report::take_heading_values(layout, {values.begin(), values.size()}, *heading_);
        return;
    }
    scratch_.clear();
    text::render_statement(scratch_, layout, std::span<const text::Value>(values.begin(), values.size()),
                           true);
    if (text_.size() < used_ + scratch_.size())
        text_.resize(std::max(2 * text_.size(), used_ + scratch_.size()));
    std::copy(scratch_.begin(), scratch_.end(), text_.begin() + std::ptrdiff_t(used_));
    used_ += scratch_.size();
}

void ReportLines::words(std::string_view line) {
    if (text_.size() < used_ + line.size() + 2)
        text_.resize(std::max(2 * text_.size(), used_ + line.size() + 2));
    std::copy(line.begin(), line.end(), text_.begin() + std::ptrdiff_t(used_));
    used_ += line.size();
    text_[used_++] = '\r';
    text_[used_++] = '\n';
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
                if (next_step_ > report_.steps) {
                    stage_ = Stage::closing;
                    break;
                }
                {
                    const std::int32_t last = std::min(report_.steps, next_step_ + (steps_per_piece - 1));
                    kind_.rows[in_units(request_.units)](*this, report_, {next_step_, last}, mode_rows_);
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

report::Heading ReportLines::heading_values() {
    report::Heading heading;
    heading.units = request_.units;
    heading_ = &heading;
    opening();
    closing();
    heading_ = nullptr;
    used_ = 0;
    return heading;
}

// The header and closing lines are the same in either units.
void ReportLines::opening() {
    statement(report::header, {when_.month, when_.day, when_.year, when_.hour, when_.minute, when_.second});
    kind_.opening[in_units(request_.units)](*this, report_);
}

void ReportLines::closing() {
    kind_.closing[in_units(request_.units)](*this, report_);
    statement(report::closing_rule);
    statement(report::output_stored, {text::FixedText<20>::of(request_.stored_name)});
}

}  // namespace detail

void write_report(const ReportRequest& request, ReportDate when, const TextOut& out) {
    const detail::ComputedReport report(request);
    detail::ReportLines lines(report, when);
    for (std::string_view piece = lines.next(); !piece.empty(); piece = lines.next()) out(piece);
}

}  // namespace morvane
