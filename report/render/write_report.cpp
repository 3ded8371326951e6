// SPDX-License-Identifier: MIT
// The report as morvane stores it: the header, the report's lines in the
// layouts the program writes them with, from the library's values (equal bit
// for bit to the program's), and the closing lines.
#include <algorithm>

#include "core/arguments.h"
#include "report/describe/layouts.h"
#include "report/render/report_lines.h"
#include "report/render/report_parts.h"

namespace morvane {
namespace detail {
namespace {

// The units' entry of a kind's operations: inches 0, millimetres 1.
std::size_t in_units(LengthUnits units) { return units == LengthUnits::millimetres ? 1 : 0; }

}  // namespace

ReportLines::ReportLines(const ComputedReport& report, ReportDate when)
    : report_(report), request_(report.request), when_(when), kind_(kind_operations(report.in)) {}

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
    if (used_ >= piece_size) flush();
}

void ReportLines::words(std::string_view line) {
    if (text_.size() < used_ + line.size() + 2)
        text_.resize(std::max(2 * text_.size(), used_ + line.size() + 2));
    std::copy(line.begin(), line.end(), text_.begin() + std::ptrdiff_t(used_));
    used_ += line.size();
    text_[used_++] = '\r';
    text_[used_++] = '\n';
    if (used_ >= piece_size) flush();
}

char* ReportLines::room(std::size_t most) {
    if (used_ >= piece_size) flush();
    if (text_.size() < used_ + most) text_.resize(std::max(2 * text_.size(), used_ + most));
    return text_.data() + used_;
}

void ReportLines::flush() {
    if (out_ == nullptr || used_ == 0) return;
    (*out_)({text_.data(), used_});
    used_ = 0;
}

void ReportLines::write(const TextOut& out) { write_parts(out, out, {0, report_.steps}, {1, 0}); }

void ReportLines::write_ends(const TextOut& lines, const TextOut& rows) {
    write_parts(lines, rows, {0, std::min(0, report_.steps)}, {std::max(1, report_.steps), report_.steps});
}

// The opening lines, the rows of two parts of the sweep (each empty when
// its last comes before its first) and the closing lines.
void ReportLines::write_parts(const TextOut& lines, const TextOut& rows, Part first, Part second) {
    used_ = 0;
    out_ = &lines;
    opening();
    flush();
    out_ = &rows;
    std::int32_t mode_rows = 0;
    for (const Part part : {first, second})
        if (part.first <= part.last) kind_.rows[in_units(request_.units)](*this, report_, part, mode_rows);
    flush();
    out_ = &lines;
    closing();
    flush();
    out_ = nullptr;
}

report::Heading ReportLines::heading_values() {
    report::Heading heading;
    heading.units = request_.units;
    heading.shape = report_.in.shape;
    heading_ = &heading;
    opening();
    closing();
    heading_ = nullptr;
    used_ = 0;
    return heading;
}

// The header and closing lines are the same in either units.
void ReportLines::opening() {
    statement(*kind_.header, {when_.month, when_.day, when_.year, when_.hour, when_.minute, when_.second});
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
    detail::ReportLines(report, when).write(out);
}

}  // namespace morvane
