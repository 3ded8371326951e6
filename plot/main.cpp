// SPDX-License-Identifier: MIT
// morvane-plot: every report of stored morvane output files, or of screen
// transcripts, drawn as a figure and, when asked, copied as a CSV table.
#include <fcntl.h>
#include <getopt.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "plot/plot.h"

namespace {

// Reads the command line, then passes each input file through read_reports(), which calls one
// Outputs object back for the reports it finds. Outputs starts a figure and perhaps a table at
// begin(), feeds them row by row, and gives them their final names at end(). The report count and
// the exit status live in main() and are shared with Outputs by reference, so numbering runs on
// across files and a failure anywhere is remembered. After a failed file or output the run goes on
// with the next; a bad command line stops it before any input is opened.
constexpr const char* usage_line = "usage: morvane-plot [-o PREFIX] [--format svg|png|pdf] [--csv] FILE...\n";

void print_help() {
    std::printf(
        "%s\n"
        "Draws every report of morvane output files (or screen transcripts, or standard\n"
        "input given as -) as a figure, and with --csv copies each report's table.\n"
        "Report k, counted over all files in order, gives PREFIX-k.FORMAT and PREFIX-k.csv.\n"
        "\n"
        "  -o, --output PREFIX   names of the files written (default: the first file's\n"
        "                        name without its extension, or morvane for -)\n"
        "  -f, --format FORMAT   svg (default), png or pdf\n"
        "  -c, --csv             also write each report's table as CSV\n"
        "  -h, --help            this help\n"
        "  -V, --version         the version\n"
        "\n"
        "Exit status: 0 every report drawn (warnings included), 1 a file could not be\n"
        "read, held no report or an output could not be written, 2 a bad command line.\n"
        "See morvane-plot(1).\n",
        usage_line);
}

// Drops the folder and the last extension, so "runs/guide.v2.out" gives "guide.v2" and the outputs
// land in the current folder. A leading dot is no extension: ".out" stays whole. A path ending in
// a slash leaves no name and falls back to "morvane".
std::string default_prefix(const std::string& file) {
    if (file == "-") return "morvane";
    std::string name =
        file.substr(file.find_last_of('/') == std::string::npos ? 0 : file.find_last_of('/') + 1);
    const std::size_t dot = name.find_last_of('.');
    if (dot != std::string::npos && dot > 0) name.resize(dot);
    return name.empty() ? "morvane" : name;
}

struct Options {
    std::string prefix;
    plot::Format format = plot::Format::svg;
    bool csv = false;
    std::vector<std::string> files;
};

// The figure and table of each report, under their final names only when complete.
class Outputs : public plot::ReportSink {
public:
    // The three arguments are held by reference and must outlive this object; main() also reads
    // count and status after the callbacks have changed them.
    Outputs(const Options& options, std::size_t& count, int& status)
        : options_(options), count_(count), status_(status) {}
    void start_file(const std::string& file) { file_ = file; }

    void begin(const plot::Heading& heading) override {
        // Counted before anything can fail, so a report whose outputs cannot be written still uses
        // up its number and later names do not shift.
        ++count_;
        const std::string base = options_.prefix + "-" + std::to_string(count_);
        figure_ = std::make_unique<plot::Figure>(heading);
        figure_path_ = base + "." + std::string(plot::extension(options_.format));
        // A table still held from a report that never reached end() is dropped here, and its
        // destructor abandons the temporary file.
        table_.reset();
        if (options_.csv) {
            table_ = std::make_unique<plot::OutputFile>(base + ".csv");
            std::string why;
            if (!table_->open(why)) {
                fail(base + ".csv", why);
                // Without a table, row() and end() skip the CSV, and the figure is still drawn.
                table_.reset();
            } else {
                const std::string_view header = plot::csv_header(heading);
                table_->write(header);
                table_->write("\r\n");
            }
        }
    }
    void row(const plot::Row& row) override {
        figure_->row(row);
        if (table_) {
            // Room for nine cells of 24 bytes and the CR LF, 218 bytes in all; csv_row() returns
            // the length used.
            char line[plot::max_csv_row];
            table_->write({line, plot::csv_row(row, line)});
        }
    }
    void percent_power(std::string_view s, std::string_view percent) override {
        figure_->percent_power(s, percent);
    }
    void end() override {
        std::string why;
        // A failed table is reported but does not hold back the figure.
        if (table_ && !table_->commit(why))
            fail(options_.prefix + "-" + std::to_string(count_) + ".csv", why);
        table_.reset();
        plot::OutputFile figure_file(figure_path_);
        if (!figure_file.open(why)) {
            fail(figure_path_, why);
        } else {
            // draw() opens the temporary path itself, so the file is created here to claim the
            // name and its descriptor is closed before drawing.
            figure_file.close_descriptor();
            // commit() runs only after a successful draw. If either fails, the destructor of
            // figure_file removes the temporary file, and nothing incomplete gets the final name.
            if (!figure_->draw(figure_file.temporary_path(), options_.format, why) ||
                !figure_file.commit(why))
                fail(figure_path_, why);
        }
        figure_.reset();
    }

private:
    // Only records the failure: the caller goes on, and main() returns the 1 at the end.
    void fail(const std::string& path, const std::string& why) {
        std::fprintf(stderr, "morvane-plot: %s: %s\n", path.c_str(), why.c_str());
        status_ = 1;
    }

    const Options& options_;
    std::size_t& count_;
    int& status_;
    std::string file_, figure_path_;
    std::unique_ptr<plot::Figure> figure_;
    std::unique_ptr<plot::OutputFile> table_;
};

int bad_command_line(const char* why) {
    if (why != nullptr) std::fprintf(stderr, "morvane-plot: %s\n", why);
    std::fputs(usage_line, stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    // Long options return the letter of their short form, so one switch serves both.
    static const option long_options[] = {
        {"output", required_argument, nullptr, 'o'}, {"format", required_argument, nullptr, 'f'},
        {"csv", no_argument, nullptr, 'c'},          {"help", no_argument, nullptr, 'h'},
        {"version", no_argument, nullptr, 'V'},      {nullptr, 0, nullptr, 0}};
    Options options;
    bool prefix_given = false;
    // Silences getopt's own messages; the default case below words them instead.
    opterr = 0;
    for (;;) {
        const int c = getopt_long(argc, argv, "o:f:chV", long_options, nullptr);
        if (c == -1) break;
        switch (c) {
            case 'o':
                options.prefix = optarg;
                prefix_given = true;
                // Checked here because prefix_given would keep the default prefix from replacing
                // an empty one.
                if (options.prefix.empty()) return bad_command_line("the prefix of -o is empty");
                break;
            case 'f':
                if (std::strcmp(optarg, "svg") == 0)
                    options.format = plot::Format::svg;
                else if (std::strcmp(optarg, "png") == 0)
                    options.format = plot::Format::png;
                else if (std::strcmp(optarg, "pdf") == 0)
                    options.format = plot::Format::pdf;
                else
                    return bad_command_line((std::string("unknown format '") + optarg + "'").c_str());
                break;
            case 'c':
                options.csv = true;
                break;
            case 'h':
                print_help();
                return 0;
            case 'V':
                std::printf("morvane-plot %s\n", MORVANE_VERSION);
                return 0;
            default: {
                // optopt holds the letter of a short option, or of a long one that lacks its
                // value, and is 0 for an unknown long option. So "-x" gives "option -x is
                // unknown", a final "--format" gives "option -f needs a value", and "--foo" is
                // quoted from argv, which optind has already passed.
                const std::string why =
                    optopt != 0 ? std::string("option -") + char(optopt) +
                                      (std::strchr("of", optopt) ? " needs a value" : " is unknown")
                                : std::string("unknown option ") + argv[optind - 1];
                return bad_command_line(why.c_str());
            }
        }
    }
    // getopt_long has moved the operands behind the options, so files may stand before or between
    // options.
    for (int k = optind; k < argc; ++k) options.files.emplace_back(argv[k]);
    if (options.files.empty()) return bad_command_line("no input file");
    if (!prefix_given) options.prefix = default_prefix(options.files.front());

    // Must come before the first output is opened, so that an interrupted run leaves no temporary
    // file behind.
    plot::remove_temporary_files_on_signals();
    int status = 0;
    std::size_t count = 0;
    Outputs outputs(options, count, status);
    for (const std::string& file : options.files) {
        const bool standard_input = file == "-";
        const int fd = standard_input ? 0 : ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            std::fprintf(stderr, "morvane-plot: %s: %s\n", file.c_str(), std::strerror(errno));
            status = 1;
            continue;
        }
        const std::string shown = standard_input ? "(standard input)" : file;
        plot::LineReader input(fd);
        outputs.start_file(file);
        // Remembered to tell whether this file added a report, since count runs over all files.
        const std::size_t before = count;
        // Warnings leave status alone, so a run with nothing but warnings still exits with 0.
        plot::read_reports(input, outputs, [&shown](std::size_t line, const std::string& message) {
            std::fprintf(stderr, "morvane-plot: %s:%zu: warning: %s\n", shown.c_str(), line, message.c_str());
        });
        // Tested first, so that a read error is not also reported as a file without reports.
        // Reports finished before the error keep their outputs.
        if (input.failed()) {
            std::fprintf(stderr, "morvane-plot: %s: %s\n", shown.c_str(), std::strerror(input.error()));
            status = 1;
        } else if (count == before) {
            std::fprintf(stderr, "morvane-plot: %s: no morvane report found\n", shown.c_str());
            status = 1;
        }
        // Descriptor 0 was not opened here and stays open.
        if (!standard_input) ::close(fd);
    }
    return status;
}
