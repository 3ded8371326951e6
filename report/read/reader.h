// SPDX-License-Identifier: MIT
#pragma once
// Stored reports read back: the reports' text, from a file or from the
// library's own writer, found by their headings and read row by row through
// the layouts they are written with; their tables as CSV.
//
//   Input lines ............... line_reader.cpp (a window of lines over a file descriptor)
//   Reports read back ......... read_reports.cpp (headings, tables, their ends; warnings)
//   Heading values ............ heading_lines.cpp (which value each heading field shows,
//                               from a stored line or from the values the writer writes)
//   Tables .................... write_csv.cpp (RFC 4180, cells as printed)

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "format/formatting.h"
#include "morvane/reports.h"

namespace report {

// ---- Input lines -------------------------------------------------------------
// Lines of a file descriptor or of another source of bytes, ended by LF with
// an optional CR before it; the last line may lack its end. A line longer
// than `max_line` is cut there (the rest is skipped unread into memory), so no
// input needs more than a bounded buffer. Views stay valid until the next call of window() or advance().
class LineReader {
public:
    static constexpr std::size_t max_line = 4096;
    static constexpr std::size_t max_window = 16;

    // Up to `room` bytes at `into`: how many, 0 at the end, -errno on an error.
    using Source = std::function<std::ptrdiff_t(char* into, std::size_t room)>;
    explicit LineReader(Source source);
    explicit LineReader(int fd);
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    // Up to max_window lines from the current one; fewer only at the end.
    std::span<const std::string_view> window();
    void advance(std::size_t lines);
    std::size_t line_number() const { return line_number_; }  // of window()[0], from 1
    bool failed() const { return error_ != 0; }
    int error() const { return error_; }

private:
    bool scan_line();  // one more line into the window; false at the end
    bool fill();       // more bytes; false at the end or on an error
    void add_line(std::size_t offset, std::size_t length);

    // The window's lines: views into the buffer, from first_, count_ of them,
    // in room for several windows so that advancing seldom moves them.
    static constexpr std::size_t room = 4 * max_window;
    Source source_;
    std::unique_ptr<char[]> buffer_;   // bytes are read into it, never zeroed first
    std::size_t begin_ = 0, end_ = 0;  // unread bytes not yet in the window
    std::array<std::string_view, room> lines_{};
    std::size_t first_ = 0, count_ = 0;
    std::size_t line_number_ = 1;
    bool at_end_ = false;
    int error_ = 0;
};

// ---- Reports read back -------------------------------------------------------
// The kinds and what each is: the library's descriptions (morvane/reports.h).
using morvane::ReportKind;
// The kind whose table a kind's report prints (morvane::table_kind).
ReportKind table_of(ReportKind kind);
// The title of the kind, with the TM modes when the table has them.
std::string_view report_title(ReportKind kind, bool tm_modes = false);

// What a heading prints, as printed (blanks trimmed); empty when this kind of
// heading does not print it.
struct Heading : morvane::ReportHeading {
    ReportKind kind{};
    std::size_t line = 0;  // where the heading starts
    std::string option;
    std::string fixed_letter, fixed;  // synthesis option 1: "A" or "B" and its value
    bool tm_modes = false;            // a mode analysis whose table has TM lines too
    bool with_depth = false;          // a below-cutoff table with a vent's depth (its column heads say)
    // Which form of its kind the heading shows.
    morvane::ReportForm form() const {
        return {.width_sought = fixed_letter == "B",
                .with_tm = tm_modes,
                .with_depth = with_depth,
                .derated = !value("derating").empty(),
                .heated = !value("heat_rise").empty()};
    }
};

// One table row: the cells in the order of its table's columns, as printed
// (blanks trimmed, empty for a cell the row does not print or printed as
// asterisks) and as read back (NaN where empty).
enum class RowKind : std::uint8_t { data, cutoff, infinity };
inline constexpr std::size_t max_columns = 12;
struct Row {
    RowKind kind = RowKind::data;
    std::size_t line = 0;
    std::size_t columns = 0;
    std::array<std::string_view, max_columns> cell{};
    std::array<float, max_columns> value{};
};

class ReportSink {
public:
    virtual ~ReportSink() = default;
    virtual void begin(const Heading& heading) = 0;
    virtual void row(const Row& row) = 0;
    // The central-region width (inches) and percent power of analysis option 1.
    virtual void percent_power(std::string_view s, std::string_view percent) = 0;
    virtual void end() = 0;
};

// Warnings name the line; the reader goes on.
using Warn = std::function<void(std::size_t line, const std::string& message)>;

// Reads every report of the input; returns the number of reports found.
std::size_t read_reports(LineReader& input, ReportSink& sink, const Warn& warn);
// The heading of a report at the start of `lines`, its values as printed,
// and whether a table follows it (a synthesis with frequency analysis has
// one only after its level line); the lines taken, 0 when no heading starts
// there.
std::size_t read_heading(std::span<const std::string_view> lines, Heading& heading, bool& table_follows);

// The heading values a heading line shows (heading_lines.cpp): from the
// text of its fields as a stored report printed them, or from the values
// the report writes with it, each rendered in its field. False for a line
// that shows none.
bool take_heading_fields(const text::Layout& layout, const text::StatementFields& fields, Heading& heading);
bool take_heading_values(const text::Layout& layout, std::span<const text::Value> values, Heading& heading);
// The keys of the heading values the heading lines show, each once.
std::vector<std::string_view> heading_line_keys();

// ---- Tables ------------------------------------------------------------------
// The header row of a table's CSV: its description's column keys.
std::string csv_header(const Heading& heading);
// One CSV row, CR LF included, into `out` (room for max_csv_row); its length.
inline constexpr std::size_t max_csv_row = max_columns * 24 + 2;
std::size_t csv_row(const Row& row, char* out);
// The same of any cells (room for cells.size() * 24 + 2).
std::size_t csv_row(std::span<const std::string_view> cells, char* out);

}  // namespace report
