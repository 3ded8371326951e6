// SPDX-License-Identifier: MIT
#pragma once
// morvane-report: one report from named inputs, in one command.
//
//   Command line ............. main.cpp (CLI11: the inputs, the output, --help)
//   Destinations ............. destination.cpp (standard output, a file under its final
//                              name only when complete, or a device or pipe in place)
//
// The report itself, its inputs by name, its text, table and answers, comes
// from the library (morvane/reports.h), as it does for the browser page.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "io/output_file.h"

namespace command {

// ---- Destinations --------------------------------------------------------------
// Where the output goes: standard output, or a file written under a
// temporary name and renamed to its own only when complete, or a device or
// pipe its path names (/dev/null, a FIFO), written in place.
class Destination {
public:
    static constexpr std::size_t most_at_once = text::OutputFile::most_at_once;
    explicit Destination(const std::string& path);  // empty: standard output
    ~Destination();
    Destination(const Destination&) = delete;
    Destination& operator=(const Destination&) = delete;
    bool open(std::string& why);
    void write(std::string_view bytes);
    bool finish(std::string& why);  // everything written, the file under its name

private:
    char* room();  // for at most most_at_once bytes
    void wrote(std::size_t bytes);
    void flush();
    std::unique_ptr<text::OutputFile> file_;
    std::string device_;  // the path of a device or pipe written in place
    std::string buffer_;
    std::size_t used_ = 0;
    int fd_ = 1;
    int error_ = 0;
};

}  // namespace command
