// SPDX-License-Identifier: MIT
// The report's table as morvane-plot --csv writes it: the report's text read
// back by morvane-plot's own reader, each row's cells as printed. In
// millimetres the lengths are the printed inches times 25.4, exactly (one
// more decimal), and the loss the printed dB per foot over 0.3048, to the
// same four decimals, halves away from zero.
#include <array>
#include <cstdlib>
#include <cstring>
#include <string>

#include "command/command.h"

namespace command {
namespace {

enum class Column { kept, length, loss };

// The digits of a printed fixed-point cell: its value is digits / 10^decimals.
struct Printed {
    bool negative = false;
    long long digits = 0;
    int decimals = 0;
};

bool parse(std::string_view cell, Printed& p) {
    if (cell.empty()) return false;
    std::size_t k = 0;
    if (cell[0] == '-') p.negative = true, k = 1;
    bool point = false, any = false;
    for (; k < cell.size(); ++k) {
        const char c = cell[k];
        if (c == '.' && !point) {
            point = true;
        } else if (c >= '0' && c <= '9' && p.digits < 100'000'000'000LL) {
            p.digits = p.digits * 10 + (c - '0');
            p.decimals += point;
            any = true;
        } else {
            return false;
        }
    }
    return any;
}

std::string fixed(bool negative, long long digits, int decimals) {
    // Digits from the last, the point after `decimals` of them, at least one before it.
    char text[48];
    char* p = text + sizeof text;
    int written = 0;
    do {
        if (written == decimals && decimals > 0) *--p = '.';
        *--p = char('0' + digits % 10);
        digits /= 10;
        ++written;
    } while (digits > 0 || written <= decimals);
    const bool zero = std::string_view(p, std::size_t(text + sizeof text - p)).find_first_not_of("0.") ==
                      std::string_view::npos;
    if (negative && !zero) *--p = '-';
    return std::string(p, std::size_t(text + sizeof text - p));
}

std::string converted(std::string_view cell, Column column) {
    Printed p;
    if (!parse(cell, p)) return std::string(cell);  // asterisks and the like stay as printed
    if (column == Column::length) return fixed(p.negative, p.digits * 254, p.decimals + 1);
    // dB/ft over 0.3048 m/ft: digits * 10^4 / 3048 at the same decimals, halves away from zero.
    const long long numerator = p.digits * 10'000;
    const long long whole = numerator / 3048, rest = numerator % 3048;
    return fixed(p.negative, whole + (2 * rest >= 3048), p.decimals);
}

class Table final : public plot::ReportSink {
public:
    Table(Units units, Destination& out) : units_(units), out_(out) {}
    void begin(const plot::Heading& heading) override {
        const std::string_view header = plot::csv_header(heading);
        if (units_ == Units::inches) {
            out_.write(header);
        } else {
            // Each column renamed and its kind of conversion noted.
            std::size_t start = 0, k = 0;
            std::string renamed;
            while (start <= header.size()) {
                std::size_t end = header.find(',', start);
                if (end == std::string_view::npos) end = header.size();
                std::string name(header.substr(start, end - start));
                Column kind = Column::kept;
                if (name.size() > 3 && name.ends_with("_in")) {
                    name.replace(name.size() - 3, 3, "_mm");
                    kind = Column::length;
                } else if (name == "loss_dB_per_ft") {
                    name = "loss_dB_per_m";
                    kind = Column::loss;
                }
                if (k < columns_.size()) columns_[k++] = kind;
                renamed += (start == 0 ? "" : ",") + name;
                start = end + 1;
            }
            out_.write(renamed);
        }
        out_.write("\r\n");
    }
    void row(const plot::Row& row) override {
        if (units_ == Units::inches) {
            static_assert(plot::max_csv_row <= Destination::most_at_once);
            out_.wrote(plot::csv_row(row, out_.room()));
            return;
        }
        plot::Row changed = row;
        std::string cells[plot::max_columns];
        for (std::size_t k = 0; k < row.columns; ++k)
            if (columns_[k] != Column::kept && !row.cell[k].empty()) {
                cells[k] = converted(row.cell[k], columns_[k]);
                changed.cell[k] = cells[k];
            }
        char line[plot::max_csv_row + plot::max_columns * 4];
        out_.write(std::string_view(line, plot::csv_row(changed, line)));
    }
    void percent_power(std::string_view, std::string_view) override {}
    void end() override {}

private:
    Units units_;
    Destination& out_;
    std::array<Column, plot::max_columns> columns_{};
};

}  // namespace

bool write_table(int report_fd, Units units, Destination& out, std::string& why) {
    Table table(units, out);
    plot::LineReader input(report_fd);
    const plot::Warn warn = [&why](std::size_t line, const std::string& message) {
        if (why.empty()) why = "line " + std::to_string(line) + " of the report: " + message;
    };
    const std::size_t reports = plot::read_reports(input, table, warn);
    if (input.failed()) why = std::strerror(input.error());
    return why.empty() && reports == 1;
}

}  // namespace command
