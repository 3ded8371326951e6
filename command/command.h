// SPDX-License-Identifier: MIT
#pragma once
// morvane-report: one report from named inputs, in one command.
//
//   Command line ............. main.cpp (CLI11: the inputs, the output, --help)
//   Typed numbers ............ typed_number.cpp (a value as the dialog reads it back)
//   The report's text ........ write_report_text.cpp (the lines morvane stores)
//   The dialog's answers ..... dialog_answers.cpp (the answers that make morvane store it)
//   The table as CSV ......... write_table.cpp (morvane-plot's table, inches or millimetres)
//   Destinations ............. destination.cpp (standard output, or a file under its final
//                              name only when complete)

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "morvane/waveguide.h"
#include "plot/plot.h"
#include "text/text.h"

namespace command {

enum class Units { inches, millimetres };

// What one command asks for, its lengths already in inches.
struct Request {
    morvane::ReportInputs inputs;
    bool tm = false;  // modes: the TM modes too
    // The menu choice that names the conductor (1 to 6) and the finish (1 to
    // 5), or 0 for a value typed on the command line (no menu has it).
    std::int32_t conductor_choice = 4, finish_choice = 5;
    Units units = Units::inches;
    // The output file name that the report's last line shows and that the
    // dialog's answers give.
    std::string stored_name;
};

// ---- Typed numbers -------------------------------------------------------------
// The shortest text of at most 13 characters that the dialog's number reading
// turns back into exactly `value`; empty when there is none.
std::string typed_number(float value);

// ---- Destinations --------------------------------------------------------------
// Where the output goes: standard output, or a file written under a
// temporary name and renamed to its own only when complete.
class Destination {
public:
    static constexpr std::size_t most_at_once = plot::OutputFile::most_at_once;
    explicit Destination(const std::string& path);  // empty: standard output
    explicit Destination(int fd);                   // an open descriptor, written as it is
    ~Destination();
    Destination(const Destination&) = delete;
    Destination& operator=(const Destination&) = delete;
    bool open(std::string& why);
    char* room();  // for at most most_at_once bytes
    void wrote(std::size_t bytes);
    void write(std::string_view bytes);
    bool finish(std::string& why);  // everything written, the file under its name

private:
    void flush();
    std::unique_ptr<plot::OutputFile> file_;
    std::string buffer_;
    std::size_t used_ = 0;
    int fd_ = 1;
    int error_ = 0;
};

// ---- The report's text -----------------------------------------------------------
// The report as morvane stores it for the same inputs, its header with `now`.
// The inputs have passed morvane::check_report_inputs.
void write_report_text(const Request& request, const text::DateAndTime& now, Destination& out);

// ---- The dialog's answers ------------------------------------------------------
// The keyboard lines that make morvane, started beside the defaults file
// whose width is `defaults_width`, store this report under
// request.stored_name. Empty, with the reason in `why`, when the dialog cannot
// be brought to it.
std::string dialog_answers(const Request& request, std::optional<float> defaults_width, std::string& why);

// ---- The table as CSV ----------------------------------------------------------
// The report's table as morvane-plot --csv writes it, read back from the
// report's text at `report_fd`; in millimetres the length columns become _mm
// (times 25.4, exactly) and the loss dB per metre (four decimals).
bool write_table(int report_fd, Units units, Destination& out, std::string& why);

}  // namespace command
