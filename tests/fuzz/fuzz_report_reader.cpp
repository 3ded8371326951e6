// SPDX-License-Identifier: MIT
// The report reader on arbitrary bytes: it never reads outside its input or
// its buffer, and every row it hands on has the cells its table's header
// names, each one a value read back or empty.
#include <sys/mman.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "fuzz_support.h"
#include "morvane-plot/plot.h"

namespace {

// Feeds arbitrary bytes to the report reader through an in-memory file and checks what comes back.
// The entry point writes the input to the file, rewinds it and lets read_reports call the sink.
// There, begin sets the column count and a fresh figure that the row and percent-power calls rely
// on, and end drops the figure. A broken check aborts the process.
class Checks : public plot::ReportSink {
public:
    void begin(const plot::Heading& heading) override {
        const std::string header = plot::csv_header(heading);
        // Commas separate cells, so a header with 7 of them names 8 columns.
        columns_ = std::size_t(std::count(header.begin(), header.end(), ',')) + 1;
        figure_ = std::make_unique<plot::Figure>(heading);
        fuzz::require(!open_, "reports do not nest");
        open_ = true;
    }
    void row(const plot::Row& row) override {
        fuzz::require(open_, "rows belong to a report");
        fuzz::require(row.columns == columns_, "a row has its header's columns");
        for (std::size_t k = 0; k < row.columns; ++k) {
            const bool empty = row.cell[k].empty();
            // One direction only: a cell with text may still carry NaN.
            fuzz::require(!empty || std::isnan(row.value[k]), "an empty cell has no value");
            fuzz::require(row.cell[k].find_first_of(" ,\r\n\"") == std::string_view::npos,
                          "a cell needs no quoting");
        }
        figure_->row(row);
        char line[plot::max_csv_row];
        const std::size_t length = plot::csv_row(row, line);
        fuzz::require(length >= 2 && line[length - 1] == '\n', "a CSV row ends its line");
    }
    void percent_power(std::string_view s, std::string_view percent) override {
        fuzz::require(open_, "the percent-power line belongs to a report");
        figure_->percent_power(s, percent);
    }
    void end() override {
        fuzz::require(open_, "a report ends once");
        open_ = false;
        // No figure outlives its report; row and percent_power test open_ before they touch the
        // pointer.
        figure_.reset();
    }

private:
    std::size_t columns_ = 0;
    bool open_ = false;
    std::unique_ptr<plot::Figure> figure_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const int fd = ::memfd_create("report", 0);
    fuzz::require(fd >= 0, "a memory file can be made");
    // A write may take fewer bytes than asked, so each pass resumes at done; an empty input skips
    // the loop.
    for (std::size_t done = 0; done < size;) {
        const ssize_t n = ::write(fd, data + done, size - done);
        fuzz::require(n > 0, "the input is written to the memory file");
        done += std::size_t(n);
    }
    ::lseek(fd, 0, SEEK_SET);
    Checks checks;
    plot::LineReader input(fd);
    std::size_t warnings = 0;
    const std::size_t reports =
        plot::read_reports(input, checks, [&warnings](std::size_t, const std::string&) { ++warnings; });
    // An input of 250 bytes may yield at most 250 / 100 + 1 = 3 reports.
    fuzz::require(reports <= size / 100 + 1, "a report takes at least its heading's bytes");
    ::close(fd);
    return 0;
}
