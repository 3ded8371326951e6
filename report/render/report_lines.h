// SPDX-License-Identifier: MIT
#pragma once
// A report's text a piece at a time: the opening lines, then the table's
// rows a block of sweep steps at a time, then the closing lines, so that
// neither the text nor the table is ever held whole. Shared by the report's
// writer and its table's reader.

#include <string>
#include <string_view>

#include "format/formatting.h"
#include "format/render_line.h"
#include "morvane/reports.h"
#include "report/read/reader.h"
#include "report/render/kinds.h"

namespace morvane::detail {

class ReportLines {
public:
    // The lines of a report computed once (kinds.h), whose inputs have
    // passed check_report_inputs; it outlives them.
    ReportLines(const ComputedReport& report, ReportDate when);
    // The next piece of whole lines; empty at the end.
    std::string_view next();
    // The values the report's heading and closing lines show, each as its
    // field prints it (its rows not computed); before next.
    report::Heading heading_values();

    // Where report_parts.h writes the lines.
    template <const text::Layout& L, typename... V>
    void line(const V&... values) {
        constexpr std::size_t most = L.line_length() + 2;
        if (text_.size() < used_ + most) text_.resize(std::max(2 * text_.size(), used_ + most));
        used_ += text::render_line<L>(text_.data() + used_, values...);
    }
    void statement(const text::Layout& layout, std::initializer_list<text::Value> values = {});
    // A line of words as it stands (a pick's notes), ended as every line is.
    void words(std::string_view line);
    void statements_together(const text::Layout& first, std::initializer_list<text::Value> first_values,
                             const text::Layout& second, std::initializer_list<text::Value> second_values) {
        statement(first, first_values);
        statement(second, second_values);
    }

private:
    void opening();
    void closing();

    const ComputedReport& report_;
    const ReportRequest& request_;
    ReportDate when_;
    const KindOperations& kind_;
    enum class Stage { opening, rows, closing, done } stage_ = Stage::opening;
    std::int32_t next_step_ = 0;
    std::int32_t mode_rows_ = 0;
    std::string text_, scratch_;
    std::size_t used_ = 0;
    report::Heading* heading_ = nullptr;  // where heading_values takes them
};

}  // namespace morvane::detail
