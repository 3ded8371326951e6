// SPDX-License-Identifier: MIT
#pragma once
// Input and output: the units every line the program writes or reads passes
// through, the files, and the ways the program ends. The lines themselves
// are rendered and read by format/ (formatting.h), which needs no device.
//
//   Write statements .......... units.cpp (to a unit; format/render_line.h for one-line layouts)
//   Units, files, delivery .... units.cpp, unit_table.h, background_writer.cpp (full buffers of
//                               regular files), write_all.h (whole writes, again after EINTR)
//   Files under final names ... output_file.cpp (temporary name, then rename)
//   Date and time ............. date_and_time.cpp
//   Error stops ............... error_stop.cpp, end_process.cpp
//   Ending signals ............ ending_signals.cpp
//   Line editing at a terminal  line_editor.cpp (libedit)
//   Floating-point setup ...... floating_point.cpp

#include <array>
#include <cstdint>
#include <initializer_list>
#include <source_location>
#include <span>
#include <string>
#include <string_view>

#include "core/fixed_text.h"
#include "core/whole_number.h"  // nearest_integer, truncated_integer
#include "format/formatting.h"
#include "format/layout.h"
#include "format/render_line.h"
#include "format/value.h"

namespace text {

// ---- Units ---------------------------------------------------------------
inline constexpr int output_file_unit = 1;  // the report file named by the user
inline constexpr int defaults_unit = 2;     // the defaults file
inline constexpr int keyboard = 5;          // standard input
inline constexpr int screen = 6;            // standard output

enum class Advance : bool { no, yes };
enum class OpenStatus { old, none };
enum class ReadResult { ok, bad_value, end_of_input };

using Where = std::source_location;

// Connects the keyboard and the screen. The process entry passes 0 and 1.
// When both are a terminal the keyboard is read through a line editor.
void connect_console(int input_fd, int output_fd);

// The keyboard is a terminal: a person answers, not a file or a pipe.
bool keyboard_is_terminal();

// Opens a named file on a unit; every failure is an error stop.
void open_unit(int unit, std::string_view name, OpenStatus status, Where where = Where::current());
// The same, but a failure comes back as its message (empty on success).
std::string try_open_unit(int unit, std::string_view name, OpenStatus status);

// A one-line notice on the screen in the dialog's style:
// "      ERROR DETECTED: " and the text.
void write_notice(std::string_view text);

// Writes every buffered byte of every unit, closes the named files and
// leaves the console connected. Run at every end of the process.
void close_all();

// ---- Write statements ----------------------------------------------------
void write(int unit, const Layout& layout, std::initializer_list<Value> values = {},
           Advance advance = Advance::yes, Where where = Where::current());

// A report line: to the screen, then the same to the output file when asked.
void write_report(bool to_output_file, const Layout& layout, std::initializer_list<Value> values = {},
                  Where where = Where::current());

// A report line already rendered, its line end included (render_line.h):
// to the screen, then the same to the output file when asked.
void write_report_text(bool to_output_file, std::string_view line, Where where = Where::current());

// A report line of L: to the screen, then the same to the output file when
// asked, as write_report does.
template <const Layout& L, typename... V>
inline void write_report_line(bool to_output_file, const V&... values) {
    char line[L.line_length() + 2];
    const std::size_t length = render_line<L>(line, values...);
    write_report_text(to_output_file, std::string_view(line, length));
}

// ---- Read statements -----------------------------------------------------
// One line from the keyboard or the defaults file. On the keyboard a bad value
// or the end of input is an error stop, so only `ok` comes back; on the
// defaults file the target keeps its value when the result is not `ok`.
ReadResult read(int unit, const Layout& layout, float& target, Where where = Where::current());
ReadResult read(int unit, const Layout& layout, FixedText<20>& target, Where where = Where::current());
ReadResult read(int unit, const Layout& layout, Where where = Where::current());  // line discarded
// A keyboard number that may also end: at a terminal the end of input (Ctrl-D)
// comes back as end_of_input; anywhere else it is the error stop.
ReadResult read_or_end(int unit, const Layout& layout, float& target, Where where = Where::current());

// ---- Date and time -------------------------------------------------------
struct DateAndTime {
    std::int32_t values[8];  // year, month, day, UTC offset (min), hour, minute, second, ms
};
DateAndTime date_and_time();

// ---- Ending signals -------------------------------------------------------
// SIGINT, SIGTERM and SIGHUP are noted; the next statement or the waiting
// keyboard read writes every unit out and ends the process by that signal.
void catch_ending_signals();
[[noreturn]] void end_by_signal();
namespace detail {
// Set by the handler; 0 while none came.
int ending_signal();
}  // namespace detail

// ---- Error stops ---------------------------------------------------------
[[noreturn]] void error_stop(int unit, std::string_view message, Where where = Where::current());
// A line that an error stop on `unit` adds after its own two on standard
// error: what may help the user (the program sets it at most once, before
// the dialog; an empty line sets none).
void set_error_stop_hint(int unit, std::string_view line);

// The last act of an error stop, once every unit is closed: the process ends
// with `status`. Alone in its file so that a test harness which runs the
// program inside a thread can link its own ending in its place.
[[noreturn]] void end_process(int status);

// ---- Floating point ------------------------------------------------------
// Masks every floating-point exception: invalid arithmetic gives NaN or infinity.
void mask_floating_point_exceptions();

}  // namespace text
