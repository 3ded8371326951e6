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

#include "morvane-plot/plot.h"

namespace {

constexpr const char* usage_line = "usage: morvane-plot [-o PREFIX] [--format svg|png|pdf] [--csv] FILE...\n";

void print_help() {
    std::printf(
        "%s\n"
        "Draws every report of morvane output files (or screen transcripts, or standard\n"
        "input given as -) as a figure, and with --csv copies each report's table.\n"
        "Report k, counted over all files in order, gives PREFIX-k.FORMAT and PREFIX-k.csv;\n"
        "at most 1000 reports are drawn from one file.\n"
        "\n"
        "  -o, --output PREFIX   names of the files written (default: the first file's\n"
        "                        name without its extension, or morvane for -)\n"
        "  -f, --format FORMAT   svg (default), png or pdf\n"
        "  -c, --csv             also write each report's table as CSV\n"
        "  -h, --help            this help\n"
        "  -V, --version         the version\n"
        "\n"
        "Exit status: 0 every report drawn (warnings included), 1 a file could not be\n"
        "read, held no report or more than 1000, or an output could not be written, 2 a\n"
        "bad command line.\n"
        "See morvane-plot(1).\n",
        usage_line);
}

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

// The outputs of one kind, numbered over all files, and those that could not
// be written.
class Outputs : public plot::ReportSink {
public:
    Outputs(const Options& options, std::size_t reports_before)
        : options_(options), number_(reports_before) {}
    std::size_t reports() const { return number_; }
    // Prints each failure since the last call; whether there was one.
    bool report_failures() {
        for (const std::string& failure : failures_)
            std::fprintf(stderr, "morvane-plot: %s\n", failure.c_str());
        const bool any = !failures_.empty();
        failures_.clear();
        return any;
    }

protected:
    void start() { ++number_; }
    std::string path(std::string_view extension) const {
        return options_.prefix + "-" + std::to_string(number_) + "." + std::string(extension);
    }
    void fail(const std::string& path, const std::string& why) { failures_.push_back(path + ": " + why); }

    const Options& options_;

private:
    std::size_t number_;
    std::vector<std::string> failures_;
};

// The figure of each report, under its final name only when complete.
class Figures final : public Outputs {
public:
    using Outputs::Outputs;
    void begin(const plot::Heading& heading) override {
        start();
        // A kind without figure panels (a pick of sizes) has its table alone.
        const morvane::ReportDescription& kind = *morvane::report_description(heading.kind, heading.shape);
        if (kind.panels.empty()) {
            if (!options_.csv)
                std::fprintf(stderr, "morvane-plot: report %zu (%s) has no figure; --csv writes its table\n",
                             reports(), std::string(kind.name).c_str());
            return;
        }
        figure_ = std::make_unique<plot::Figure>(heading);
    }
    void row(const plot::Row& row) override {
        if (figure_) figure_->row(row);
    }
    void percent_power(std::string_view s, std::string_view percent) override {
        if (figure_) figure_->percent_power(s, percent);
    }
    void end() override {
        if (!figure_) return;
        const std::string final_path = path(plot::extension(options_.format));
        plot::OutputFile file(final_path);
        std::string why;
        if (!file.open(why)) {
            fail(final_path, why);
        } else {
            file.close_descriptor();
            if (!figure_->draw(file.temporary_path(), options_.format, why) || !file.commit(why))
                fail(final_path, why);
        }
        figure_.reset();
    }

private:
    std::unique_ptr<plot::Figure> figure_;
};

// The table of each report as CSV, under its final name only when complete.
class Tables final : public Outputs {
public:
    using Outputs::Outputs;
    void begin(const plot::Heading& heading) override {
        start();
        table_ = std::make_unique<plot::OutputFile>(path("csv"));
        std::string why;
        if (!table_->open(why)) {
            fail(path("csv"), why);
            table_.reset();
            return;
        }
        table_->write(plot::csv_header(heading));
        table_->write("\r\n");
    }
    void row(const plot::Row& row) override {
        if (!table_) return;
        static_assert(plot::max_csv_row <= plot::OutputFile::most_at_once);
        table_->wrote(plot::csv_row(row, table_->room()));
    }
    void percent_power(std::string_view, std::string_view) override {}
    void end() override {
        std::string why;
        if (table_ && !table_->commit(why)) fail(path("csv"), why);
        table_.reset();
    }

private:
    std::unique_ptr<plot::OutputFile> table_;
};

// Each report's figure and, when asked, its table; failures are told in the
// order table, figure.
// The reports drawn from one file at most: a file of thousands of reports
// (a log of stored runs) would otherwise write gigabytes of figures.
constexpr std::size_t most_reports_per_file = 1000;

class FiguresAndTables final : public plot::ReportSink {
public:
    FiguresAndTables(Figures& figures, Tables* tables, int& status)
        : figures_(figures), tables_(tables), status_(status) {}
    // Reports found beyond the most drawn.
    std::size_t left_out() const { return left_out_; }
    void begin(const plot::Heading& heading) override {
        skipping_ = drawn_ == most_reports_per_file;
        if (skipping_) {
            ++left_out_;
            return;
        }
        ++drawn_;
        figures_.begin(heading);
        if (tables_) tables_->begin(heading);
    }
    void row(const plot::Row& row) override {
        if (skipping_) return;
        // The table first: the figure reads the values the reader has just
        // stored, which by then have settled.
        if (tables_) tables_->row(row);
        figures_.row(row);
    }
    void percent_power(std::string_view s, std::string_view percent) override {
        if (!skipping_) figures_.percent_power(s, percent);
    }
    void end() override {
        if (skipping_) return;
        if (tables_) tables_->end();
        figures_.end();
        if (tables_ && tables_->report_failures()) status_ = 1;
        if (figures_.report_failures()) status_ = 1;
    }

private:
    Figures& figures_;
    Tables* tables_;
    int& status_;
    std::size_t drawn_ = 0, left_out_ = 0;
    bool skipping_ = false;
};

int bad_command_line(const char* why) {
    if (why != nullptr) std::fprintf(stderr, "morvane-plot: %s\n", why);
    std::fputs(usage_line, stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    static const option long_options[] = {
        {"output", required_argument, nullptr, 'o'}, {"format", required_argument, nullptr, 'f'},
        {"csv", no_argument, nullptr, 'c'},          {"help", no_argument, nullptr, 'h'},
        {"version", no_argument, nullptr, 'V'},      {nullptr, 0, nullptr, 0}};
    Options options;
    bool prefix_given = false;
    opterr = 0;
    for (;;) {
        const int c = getopt_long(argc, argv, "o:f:chV", long_options, nullptr);
        if (c == -1) break;
        switch (c) {
            case 'o':
                options.prefix = optarg;
                prefix_given = true;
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
                const std::string why =
                    optopt != 0 ? std::string("option -") + char(optopt) +
                                      (std::strchr("of", optopt) ? " needs a value" : " is unknown")
                                : std::string("unknown option ") + argv[optind - 1];
                return bad_command_line(why.c_str());
            }
        }
    }
    for (int k = optind; k < argc; ++k) options.files.emplace_back(argv[k]);
    if (options.files.empty()) return bad_command_line("no input file");
    if (!prefix_given) options.prefix = default_prefix(options.files.front());

    plot::remove_temporary_files_on_signals();
    int status = 0;
    std::size_t count = 0;
    for (const std::string& file : options.files) {
        const bool standard_input = file == "-";
        const int fd = standard_input ? 0 : ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            std::fprintf(stderr, "morvane-plot: %s: %s\n", file.c_str(), std::strerror(errno));
            status = 1;
            continue;
        }
        const std::string shown = standard_input ? "(standard input)" : file;
        const plot::Warn warn = [&shown](std::size_t line, const std::string& message) {
            std::fprintf(stderr, "morvane-plot: %s:%zu: warning: %s\n", shown.c_str(), line, message.c_str());
        };
        Figures figures(options, count);
        Tables tables(options, count);
        FiguresAndTables outputs(figures, options.csv ? &tables : nullptr, status);
        plot::LineReader input(fd);
        plot::read_reports(input, outputs, warn);
        if (outputs.left_out() > 0) {
            std::fprintf(stderr, "morvane-plot: %s: %zu %s beyond the %zu drawn from one file, left out\n",
                         shown.c_str(), outputs.left_out(), outputs.left_out() == 1 ? "report" : "reports",
                         most_reports_per_file);
            status = 1;
        }
        if (input.failed()) {
            std::fprintf(stderr, "morvane-plot: %s: %s\n", shown.c_str(), std::strerror(input.error()));
            status = 1;
        } else if (figures.reports() == count) {
            std::fprintf(stderr, "morvane-plot: %s: no morvane report found\n", shown.c_str());
            status = 1;
        }
        count = figures.reports();
        if (!standard_input) ::close(fd);
    }
    return status;
}
