// SPDX-License-Identifier: MIT
// A report's table, and as CSV: its heading as the report prints it, each
// row computed by its sweep and its cells rendered as the report prints them,
// with its description's columns and digits: cell for cell what morvane-plot
// reads back from the report's text, and the same CSV as morvane-plot --csv
// writes. In millimetres the lengths are the printed inches times 25.4,
// exactly (one more decimal), and the loss the printed dB per foot over
// 0.3048, to the same four decimals, halves away from zero.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "core/arguments.h"
#include "report/reader.h"
#include "report/report_lines.h"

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

// A column's CSV name in the request's units: in millimetres a length's
// _in becomes _mm, and the loss per foot a loss per metre.
std::string key_in(const ColumnDescription& column, LengthUnits units) {
    std::string key(column.key);
    if (units == LengthUnits::inches) return key;
    if (column.measure == Measure::length && key.ends_with("_in")) key.replace(key.size() - 3, 3, "_mm");
    if (column.measure == Measure::loss && key.ends_with("_ft")) key.replace(key.size() - 3, 3, "_m");
    return key;
}

// How a column's printed cells convert in the request's units.
Column conversion_of(const ColumnDescription& column, LengthUnits units) {
    if (units == LengthUnits::inches) return Column::kept;
    return column.measure == Measure::length ? Column::length
           : column.measure == Measure::loss ? Column::loss
                                             : Column::kept;
}

// A report's table from its sweep's rows: the heading as the report prints
// it, then each row's cells rendered with its description's digits (empty
// where the report prints none or a value too wide for its field).
class DescribedTable {
public:
    explicit DescribedTable(const ReportRequest& request)
        : request_(request), in_(request.inputs), kind_(report_description(in_.kind)) {
        const ReportForm form{in_.method == Synthesized::width, request.tm_modes};
        for (const ColumnDescription& c : kind_.columns)
            if (part_of(c.variant, form)) columns_.push_back(&c);
        if (columns_.size() > most_table_columns)
            throw std::logic_error("a table of more columns than rows hold");
        guide_ = in_.guide;
        if (in_.kind == ReportKind::synthesis_frequency || in_.kind == ReportKind::synthesis_sensitivity) {
            design_ = in_.method == Synthesized::height
                          ? synthesize_height(in_.given, in_.type, in_.level, in_.at)
                          : synthesize_width(in_.given, in_.type, in_.level, in_.at);
            guide_ = design_.guide;
        }
        read_heading();
    }
    const ReportHeading& heading() const { return heading_; }
    const std::vector<const ColumnDescription*>& columns() const { return columns_; }

    // Each row in order, to `each`.
    void rows(const EachRow<TableRow>& each) {
        each_ = &each;
        using detail::all_rows;
        switch (in_.kind) {
            case ReportKind::impedance:
            case ReportKind::synthesis_frequency: {
                const ImpedanceTable t = detail::impedance_rows(
                    guide_, in_.conductor, in_.frequencies,
                    in_.kind == ReportKind::impedance ? nullptr : &design_, all_rows,
                    [&](const ImpedanceRow& r) { emit(&r, r.propagates ? Kind::data : Kind::cutoff); });
                ImpedanceRow infinity;
                infinity.frequency = std::numeric_limits<float>::infinity();
                infinity.propagates = true;
                infinity.wavelength = infinity.guide_wavelength = infinity.loss = detail::none;
                infinity.zpi = t.cutoff.zpi_infinity, infinity.zvi = t.cutoff.zvi_infinity;
                infinity.zpv = t.cutoff.zpv_infinity, infinity.peak_power = t.peak_power_infinity;
                emit(&infinity, Kind::infinity);
                break;
            }
            case ReportKind::sensitivity:
            case ReportKind::synthesis_sensitivity:
                detail::sensitivity_rows(guide_, in_.frequencies, all_rows, [&](const SensitivityRow& r) {
                    emit(&r, r.values.propagates ? Kind::data : Kind::cutoff);
                });
                break;
            case ReportKind::modes: {
                std::int32_t counted = 0;
                detail::mode_rows(
                    guide_, in_.frequencies, all_rows, request_.tm_modes, counted,
                    [&](const ModeRow& r) { emit(&r, r.propagates ? Kind::data : Kind::cutoff); });
                break;
            }
            case ReportKind::synthesis: {
                Range levels = in_.levels;
                if (levels.stop < levels.start) levels.stop = levels.start;  // one level, as the program does
                detail::synthesis_rows(in_.method, in_.given, in_.type, levels, in_.at, in_.conductor,
                                       all_rows, [&](const SynthesisRow& r) { emit(&r, Kind::data); });
                break;
            }
        }
    }

private:
    using Kind = TableRow::Kind;

    // What the heading prints, as the report's reader takes it from the
    // report's opening lines; the central region and its percent power, which
    // the report prints last, rendered with the same digits.
    void read_heading() {
        detail::ReportLines lines(request_, ReportDate{});
        std::string_view opening = lines.next();  // the header, the heading and the column heads
        std::vector<std::string_view> opening_lines;
        for (std::size_t end; (end = opening.find("\r\n")) != std::string_view::npos;
             opening.remove_prefix(end + 2))
            opening_lines.push_back(opening.substr(0, end));
        report::Heading heading;
        bool with_level = false;
        const std::span<const std::string_view> all(opening_lines);
        std::size_t k = 0;
        while (k < all.size() && report::read_heading(all.subspan(k), heading, with_level) == 0) ++k;
        if (k == all.size()) throw std::logic_error("the report's heading could not be read back");
        heading_ = heading;
        if (in_.kind == ReportKind::impedance) {
            heading_.central = printed(in_.central, 7, 3);
            heading_.percent = printed(central_power_percent(guide_, in_.central), 7, 2);
        }
        for (const ColumnDescription* c : columns_)
            heading_.columns.append(heading_.columns.empty() ? "" : ",").append(key_in(*c, request_.units));
    }

    static std::string printed(float value, int width, int decimals) {
        char field[32];
        text::render_real(field, value, width, decimals);
        return std::string(trimmed({field, std::size_t(width)}));
    }

    static std::string_view trimmed(std::string_view field) {
        const std::size_t first = field.find_first_not_of(' ');
        return first == std::string_view::npos ? std::string_view() : field.substr(first);
    }

    void emit(const void* row, Kind kind) {
        TableRow out;
        out.kind = kind;
        out.columns = columns_.size();
        char* at = cells_;
        for (std::size_t k = 0; k < columns_.size(); ++k) {
            const ColumnDescription& c = *columns_[k];
            float value = row_value(c, row);
            std::string_view cell;
            if (kind == Kind::cutoff && std::int32_t(k) >= kind_.cutoff_cells) {
                value = detail::none;
            } else if (kind == Kind::infinity && k == 0) {
                cell = "inf";
            } else if (c.measure == Measure::name || c.measure == Measure::flag) {
                const auto which = std::size_t(value);
                cell = which < c.names.size() ? c.names[which] : std::string_view();
            } else if (!std::isnan(value)) {
                if (c.decimals < 0)
                    text::render_int(at, std::int32_t(value), c.width);
                else
                    text::render_real(at, value, c.width, c.decimals);
                cell = trimmed({at, std::size_t(c.width)});
                at += c.width;
                if (!cell.empty() && cell.front() == '*')
                    cell = {}, value = detail::none;  // too wide: left empty
            }
            out.cell[k] = cell;
            out.value[k] = cell.empty() ? detail::none : value;
        }
        (*each_)(out);
    }

    const ReportRequest& request_;
    const ReportInputs& in_;
    const ReportDescription& kind_;
    std::vector<const ColumnDescription*> columns_;
    Guide guide_;
    Synthesis design_;
    ReportHeading heading_;
    const EachRow<TableRow>* each_ = nullptr;
    char cells_[most_table_columns * 16];  // the cells of a row as rendered
};

}  // namespace

ReportHeading read_report_table(const ReportRequest& request, const EachRow<ReportHeading>& begun,
                                const EachRow<TableRow>& each) {
    DescribedTable table(request);
    begun(table.heading());
    table.rows(each);
    return table.heading();
}

void write_report_table(const ReportRequest& request, const TextOut& out) {
    DescribedTable table(request);
    std::array<Column, most_table_columns> kinds{};
    for (std::size_t k = 0; k < table.columns().size(); ++k)
        kinds[k] = conversion_of(*table.columns()[k], request.units);
    std::string text = table.heading().columns + "\r\n";
    std::string converted_cells[most_table_columns];
    table.rows([&](const TableRow& row) {
        std::array<std::string_view, most_table_columns> cells = row.cell;
        for (std::size_t k = 0; k < row.columns; ++k)
            if (kinds[k] != Column::kept && !row.cell[k].empty()) {
                converted_cells[k] = converted(row.cell[k], kinds[k]);
                cells[k] = converted_cells[k];
            }
        const std::size_t used = text.size();
        text.resize(used + most_table_columns * 28 + 2);
        text.resize(used + report::csv_row({cells.data(), row.columns}, text.data() + used));
        if (text.size() >= (std::size_t(1) << 16)) {
            out(text);
            text.clear();
        }
    });
    if (!text.empty()) out(text);
}

}  // namespace morvane
