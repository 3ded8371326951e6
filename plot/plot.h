// SPDX-License-Identifier: MIT
#pragma once
// morvane-plot: stored reports read back, drawn as figures and copied as tables.
//
//   Input lines ............... line_reader.cpp (a window of lines over a file descriptor)
//   Reports read back ......... read_reports.cpp (headings, tables, their ends; warnings)
//   Tables .................... write_csv.cpp (RFC 4180, cells as printed)
//   Curves of a figure ........ curve.cpp (each pixel column's minimum and maximum)
//   Figures ................... figure.cpp (rows gathered into figure_data.h),
//                               draw_figure.cpp (drawn with PLplot)
//   Files under final names ... output_file.cpp (temporary name, then rename)
//   Command line .............. main.cpp

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "morvane/reports.h"
#include "text/background_writer.h"

namespace plot {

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
// The six kinds and what each is: the library's descriptions (morvane/reports.h).
using morvane::ReportKind;
enum class TableKind : std::uint8_t { impedance, sensitivity, modes, synthesis };
TableKind table_of(ReportKind kind);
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
    // Which form of its kind the heading shows.
    morvane::ReportForm form() const { return {fixed_letter == "B", tm_modes}; }
};

// One table row: the cells in the order of its table's columns, as printed
// (blanks trimmed, empty for a cell the row does not print or printed as
// asterisks) and as read back (NaN where empty).
enum class RowKind : std::uint8_t { data, cutoff, infinity };
inline constexpr std::size_t max_columns = 9;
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

// ---- Tables ------------------------------------------------------------------
// The header row of a table's CSV: its description's column keys.
std::string csv_header(const Heading& heading);
// One CSV row, CR LF included, into `out` (room for max_csv_row); its length.
inline constexpr std::size_t max_csv_row = max_columns * 24 + 2;
std::size_t csv_row(const Row& row, char* out);

// ---- Curves of a figure ------------------------------------------------------
// Points of one curve, in sweep order, kept as each bucket's minimum and
// maximum; buckets double in width when there are too many, so a curve of any
// length keeps at most 2 * columns buckets and every pixel column keeps its
// extremes. NaN values break the curve.
class Curve {
public:
    struct Bucket {
        float x_min = 0, y_min = 0, x_max = 0, y_max = 0;
        bool min_first = true;  // the minimum came before the maximum
        bool empty = true;
        bool break_before = false;
    };
    [[gnu::always_inline]] void add(std::size_t bucket, float x, float y) {  // a figure adds millions
        if (!(y - y == 0.0f) || x != x) {                                    // y infinite or NaN, x NaN
            broken_ = true;
            return;
        }
        if (buckets_.size() <= bucket) buckets_.resize(bucket + 1);
        Bucket& b = buckets_[bucket];
        if (b.empty) {
            b = {x, y, x, y, true, false, broken_ && points_ > 0};
        } else {
            if (y < b.y_min) {
                b.y_min = y, b.x_min = x;
                b.min_first = false;
            }
            if (y > b.y_max) {
                b.y_max = y, b.x_max = x;
                b.min_first = true;
            }
        }
        broken_ = false;
        ++points_;
    }
    void merge_pairs();
    const std::vector<Bucket>& buckets() const { return buckets_; }

private:
    std::vector<Bucket> buckets_;
    std::size_t points_ = 0;
    bool broken_ = false;
};

// The sample index of a sweep shared by a figure's curves.
class Sweep {
public:
    explicit Sweep(std::size_t columns) : limit_(2 * columns) {}
    // The bucket of the next sample; curves merge their buckets when the width doubles.
    std::size_t next_bucket(const std::vector<Curve*>& curves) {
        if (samples_ == limit_ << width_shift_) widen(curves);
        return samples_++ >> width_shift_;
    }
    std::size_t samples() const { return samples_; }

private:
    void widen(const std::vector<Curve*>& curves);

    std::size_t limit_;
    unsigned width_shift_ = 0;  // a bucket holds 2^width_shift_ samples
    std::size_t samples_ = 0;
};

// ---- Figures -----------------------------------------------------------------
enum class Format : std::uint8_t { svg, png, pdf };
std::string_view extension(Format format);

// Gathers one report's rows and draws them when the report ends.
class Figure {
public:
    explicit Figure(const Heading& heading);
    ~Figure();
    Figure(const Figure&) = delete;
    Figure& operator=(const Figure&) = delete;
    void row(const Row& row);
    void percent_power(std::string_view s, std::string_view percent);
    // Draws into `path`; false with a reason when PLplot cannot.
    bool draw(const std::string& path, Format format, std::string& why);

    struct Data;

private:
    void mode_row(const Row& row);
    Data* data_;
};

// ---- Files under final names -------------------------------------------------
// A file written under a temporary name in the final file's folder and renamed
// when complete; removed when abandoned, and on SIGINT, SIGTERM or SIGHUP.
class OutputFile {
public:
    explicit OutputFile(std::string final_path);
    ~OutputFile();  // abandons an uncommitted file
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    bool open(std::string& why);  // creates the temporary file
    const std::string& temporary_path() const { return temporary_; }
    // Appends to the file. Full buffers are written by a thread of their own
    // while the caller goes on filling the next one.
    void write(std::string_view bytes);
    // Room for at most most_at_once bytes at the end of the file, written in
    // place and then kept by wrote().
    static constexpr std::size_t most_at_once = 256;
    char* room() {
        if (pending_.size() < buffer_size + most_at_once) pending_.resize(buffer_size + most_at_once);
        return pending_.data() + used_;
    }
    void wrote(std::size_t bytes) {
        used_ += bytes;
        if (used_ >= buffer_size) hand_over();
    }
    void close_descriptor();        // for a writer that opens the path itself
    bool commit(std::string& why);  // writes the rest, closes and renames
    void abandon();

private:
    void hand_over();  // the buffer's bytes to the writing thread

    static constexpr std::size_t buffer_size = std::size_t(1) << 20;
    std::string final_, temporary_;
    int fd_ = -1;
    int slot_ = -1;
    std::string pending_;  // its first used_ bytes are the file's next
    std::size_t used_ = 0;
    std::unique_ptr<text::BackgroundWriter> writer_;
    int error_ = 0;
};
void remove_temporary_files_on_signals();

}  // namespace plot
