// SPDX-License-Identifier: MIT
#pragma once
// A report's text a piece at a time: the opening lines, the table's rows,
// the closing lines, each piece given to the output once it holds some
// hundred kilobytes, so that neither the text nor the table is ever held
// whole (not even one frequency's millions of mode lines). Shared by the
// report's writer and its table's reader.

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
    // The whole text, a piece of whole lines at a time.
    void write(const TextOut& out);
    // The same with the rows of the sweep's first and last steps alone: the
    // heading and closing lines to `lines`, the rows that show how far the
    // table's values reach to `rows`.
    void write_ends(const TextOut& lines, const TextOut& rows);
    // The values the report's heading and closing lines show, each as its
    // field prints it (its rows not computed); before next.
    report::Heading heading_values();

    // Where report_parts.h writes the lines.
    template <const text::Layout& L, typename... V>
    void line(const V&... values) {
        used_ += text::render_line<L>(room(L.line_length() + 2), values...);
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
    static constexpr std::size_t piece_size = 1 << 18;
    void flush();
    // Where the next `most` characters go: the piece given to the output
    // first once it is full.
    [[gnu::noinline]] char* room(std::size_t most);
    void write_parts(const TextOut& lines, const TextOut& rows, Part first, Part second);
    void opening();
    void closing();

    const ComputedReport& report_;
    const ReportRequest& request_;
    ReportDate when_;
    const KindOperations& kind_;
    const TextOut* out_ = nullptr;  // while writing
    std::string text_, scratch_;
    std::size_t used_ = 0;
    report::Heading* heading_ = nullptr;  // where heading_values takes them
};

}  // namespace morvane::detail
