// SPDX-License-Identifier: MIT
// A report's table as morvane-plot reads it back: the report's text, a piece
// at a time, through morvane-plot's own reader, each row's cells as printed;
// as CSV exactly as morvane-plot --csv writes it. In millimetres the lengths
// are the printed inches times 25.4, exactly (one more decimal), and the
// loss the printed dB per foot over 0.3048, to the same four decimals,
// halves away from zero.
#include <algorithm>
#include <cstring>
#include <string>

#include "morvane/arguments.h"
#include "morvane/report_lines.h"
#include "plot/plot.h"

namespace morvane {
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

// The CSV header in the request's units, and how each column converts.
std::string columns_in(std::string_view header, LengthUnits units,
                       std::array<Column, plot::max_columns>& kinds) {
    if (units == LengthUnits::inches) return std::string(header);
    std::string renamed;
    std::size_t start = 0, k = 0;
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
        if (k < kinds.size()) kinds[k++] = kind;
        if (start != 0) renamed += ',';
        renamed += name;
        start = end + 1;
    }
    return renamed;
}

class Table final : public plot::ReportSink {
public:
    Table(const EachRow<ReportHeading>& begun, const EachRow<TableRow>& each, LengthUnits units)
        : begun_(begun), each_(each), units_(units) {}
    void begin(const plot::Heading& h) override {
        heading_.columns = columns_in(plot::csv_header(h), units_, kinds_);
        heading_.a = h.a, heading_.b = h.b, heading_.res = h.res, heading_.sr = h.sr;
        heading_.lc10 = h.lc10, heading_.fc10 = h.fc10, heading_.fc20 = h.fc20;
        heading_.synthesized = h.synthesized, heading_.design_frequency = h.design_frequency;
        heading_.impedance_label = h.impedance_label, heading_.level = h.level;
        begun_(heading_);
    }
    void row(const plot::Row& row) override {
        TableRow r;
        r.kind = row.kind == plot::RowKind::data     ? TableRow::Kind::data
                 : row.kind == plot::RowKind::cutoff ? TableRow::Kind::cutoff
                                                     : TableRow::Kind::infinity;
        r.columns = row.columns;
        static_assert(std::tuple_size_v<decltype(r.cell)> == plot::max_columns);
        std::copy(row.cell.begin(), row.cell.end(), r.cell.begin());
        std::copy(row.value.begin(), row.value.end(), r.value.begin());
        each_(r);
    }
    void percent_power(std::string_view s, std::string_view percent) override {
        heading_.central = std::string(s), heading_.percent = std::string(percent);
    }
    void end() override {}
    const ReportHeading& heading() const { return heading_; }
    const std::array<Column, plot::max_columns>& kinds() const { return kinds_; }

private:
    const EachRow<ReportHeading>& begun_;
    const EachRow<TableRow>& each_;
    LengthUnits units_;
    ReportHeading heading_;
    std::array<Column, plot::max_columns> kinds_{};
};

// The report's text through morvane-plot's reader into `table`.
void read_back(const ReportRequest& request, Table& table) {
    detail::ReportLines lines(request, ReportDate{});
    std::string_view piece;
    plot::LineReader input([&](char* into, std::size_t room) -> std::ptrdiff_t {
        if (piece.empty()) piece = lines.next();
        const std::size_t n = std::min(room, piece.size());
        std::memcpy(into, piece.data(), n);
        piece.remove_prefix(n);
        return std::ptrdiff_t(n);
    });
    std::string trouble;
    const plot::Warn warn = [&trouble](std::size_t line, const std::string& message) {
        // A field too wide for its column leaves its cell empty, as in morvane-plot.
        if (trouble.empty() && message.find("asterisks") == std::string::npos)
            trouble = "line " + std::to_string(line) + " of the report: " + message;
    };
    if (plot::read_reports(input, table, warn) != 1 || !trouble.empty())
        throw std::logic_error("the report's table could not be read back: " + trouble);
}

}  // namespace

ReportHeading read_report_table(const ReportRequest& request, const EachRow<ReportHeading>& begun,
                                const EachRow<TableRow>& each) {
    Table table(begun, each, request.units);
    read_back(request, table);
    return table.heading();
}

void write_report_table(const ReportRequest& request, const TextOut& out) {
    std::string text;  // rows gathered, handed on in blocks
    const auto flush = [&] {
        if (!text.empty()) out(text);
        text.clear();
    };
    const Table* reading = nullptr;
    std::string cells[plot::max_columns];
    const EachRow<ReportHeading> begun = [&](const ReportHeading& heading) {
        text += heading.columns;
        text += "\r\n";
    };
    const EachRow<TableRow> each = [&](const TableRow& row) {
        plot::Row r;
        r.columns = row.columns;
        std::copy(row.cell.begin(), row.cell.end(), r.cell.begin());
        if (request.units == LengthUnits::millimetres)
            for (std::size_t k = 0; k < row.columns; ++k)
                if (reading->kinds()[k] != Column::kept && !row.cell[k].empty()) {
                    cells[k] = converted(row.cell[k], reading->kinds()[k]);
                    r.cell[k] = cells[k];
                }
        const std::size_t used = text.size();
        text.resize(used + plot::max_csv_row + plot::max_columns * 4);
        text.resize(used + plot::csv_row(r, text.data() + used));
        if (text.size() >= (std::size_t(1) << 16)) flush();
    };
    Table table(begun, each, request.units);
    reading = &table;
    read_back(request, table);
    flush();
}

}  // namespace morvane
