// SPDX-License-Identifier: MIT
// A report's table, and as CSV: its heading as the report prints it, each
// row computed by its sweep, put in the request's units, and its cells
// rendered as the report in those units prints them, with its description's
// columns and digits: cell for cell what morvane-plot reads back from the
// report's text. The CSV carries each value in full instead.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <variant>

#include "core/arguments.h"
#include "report/read/reader.h"
#include "report/render/report_lines.h"

namespace morvane {
namespace {

// A report's table from its sweep's rows: the heading as the report prints
// it, then each row's cells rendered with its description's digits (empty
// where the report prints none or a value too wide for its field).
class DescribedTable : detail::TableRows {
public:
    explicit DescribedTable(const ReportRequest& request)
        : request_(request), in_(request.inputs), kind_(report_description(in_)), report_(request) {
        const ReportForm form = report_form(request);
        for (const ColumnDescription& c : kind_.columns)
            if (part_of(c.variant, form)) columns_.push_back(&c);
        if (columns_.size() > most_table_columns)
            throw std::logic_error("a table of more columns than rows hold");
        for (std::size_t k = 0; k < columns_.size(); ++k)
            decimals_[k] = column_decimals(*columns_[k], request.units);
        take_heading();
    }
    const ReportHeading& heading() const { return heading_; }
    // Its warnings and links, from the same computed report.
    void extras(TableExtras& out) const {
        const detail::KindOperations& kind = detail::kind_operations(in_);
        out.warnings = kind.warnings(report_);
        out.links.clear();
        if (kind.links != nullptr) kind.links(report_, out.links);
    }
    const std::vector<const ColumnDescription*>& columns() const { return columns_; }

    // Each row in order, to `each`.
    void rows(const EachRow<TableRow>& each) {
        each_ = &each;
        detail::kind_operations(in_).table(report_, *this);
    }

private:
    using Kind = TableRow::Kind;

    // What the heading prints, each value as the report's field prints it.
    void take_heading() {
        heading_ = detail::ReportLines(report_, ReportDate{}).heading_values();
        for (const ColumnDescription* c : columns_)
            heading_.columns.append(heading_.columns.empty() ? "" : ",")
                .append(column_key(*c, request_.units));
    }

    static std::string_view trimmed(std::string_view field) {
        const std::size_t first = field.find_first_not_of(' ');
        return first == std::string_view::npos ? std::string_view() : field.substr(first);
    }

    void row(AnyRow row, Kind kind) override {
        std::visit(
            [&](auto row) {
                if constexpr (!std::is_same_v<decltype(row), std::monostate>) {
                    for (std::size_t k = 0; k < columns_.size(); ++k)
                        values_[k] = row_value(*columns_[k], *row);
                    emit_cells(kind);
                }
            },
            row);
    }

    // The row's cells from its values_, in the request's units.
    void emit_cells(Kind kind) {
        TableRow out;
        out.kind = kind;
        out.columns = columns_.size();
        char* at = cells_;
        for (std::size_t k = 0; k < columns_.size(); ++k) {
            const ColumnDescription& c = *columns_[k];
            float value = in_units(values_[k], c.measure, request_.units);
            std::string_view cell;
            if (kind == Kind::cutoff && std::int32_t(k) >= kind_.cutoff_cells) {
                value = detail::none;
            } else if (kind == Kind::infinity && k == 0) {
                cell = "inf";
            } else if (c.measure == Measure::name || c.measure == Measure::flag) {
                const auto which = std::size_t(value);
                cell = which < c.names.size() ? c.names[which] : std::string_view();
            } else if (!std::isnan(value)) {
                if (decimals_[k] < 0)
                    text::render_int(at, std::int32_t(value), c.width);
                else
                    text::render_real(at, value, c.width, decimals_[k]);
                cell = trimmed({at, std::size_t(c.width)});
                at += c.width;
                if (!cell.empty() && cell.front() == '*') cell = {};  // too wide: left empty, its value kept
            }
            out.cell[k] = cell;
            out.value[k] = value;
        }
        (*each_)(out);
    }

    const ReportRequest& request_;
    const ReportInputs& in_;
    const ReportDescription& kind_;
    std::vector<const ColumnDescription*> columns_;
    std::array<std::int32_t, most_table_columns> decimals_{};  // as the report in its units prints them
    const detail::ComputedReport report_;
    ReportHeading heading_;
    const EachRow<TableRow>* each_ = nullptr;
    std::array<float, most_table_columns> values_{};  // of the row, as computed
    char cells_[most_table_columns * 16];             // the cells of a row as rendered
};

}  // namespace

ReportHeading read_report_table(const ReportRequest& request, const EachRow<ReportHeading>& begun,
                                const EachRow<TableRow>& each) {
    DescribedTable table(request);
    begun(table.heading());
    table.rows(each);
    return table.heading();
}

ReportHeading read_report_table(const ReportRequest& request, const EachRow<ReportHeading>& begun,
                                const EachRow<TableRow>& each, TableExtras& extras) {
    DescribedTable table(request);
    begun(table.heading());
    table.rows(each);
    table.extras(extras);
    return table.heading();
}

std::size_t full_value(char* out, float value) { return text::render_shortest(out, value); }

std::size_t value_to_figures(char* out, float value, std::int32_t decimals, std::int32_t figures) {
    const int needed = figures - 1 - text::decimal_exponent(value);
    const int n = std::snprintf(out, most_figures_characters, "%.*f",
                                std::clamp(std::max(decimals, needed), 0, 30), double(value));
    return n <= 0 ? 0 : std::min(std::size_t(n), most_figures_characters - 1);
}
static_assert(most_value_characters == text::shortest_real_room);

namespace {

// Where the table's columns have the frequency its rows are swept over; -1 nowhere.
std::int32_t swept_frequency_column(const ReportRequest& request,
                                    std::span<const ColumnDescription* const> columns) {
    const ReportDescription& kind = report_description(request.inputs);
    if (!takes(kind, "from")) return -1;
    for (std::size_t k = 0; k < columns.size(); ++k)
        if (columns[k]->key == kind.x_column && columns[k]->measure == Measure::frequency)
            return std::int32_t(k);
    return -1;
}

}  // namespace

void write_report_table(const ReportRequest& request, const TextOut& out) {
    DescribedTable table(request);
    // The sweep's frequencies as its decimals (8.27, not 8.2699995).
    const std::size_t swept = std::size_t(swept_frequency_column(request, table.columns()));
    const text::SweepDecimals sweep(request.inputs.frequencies.start, request.inputs.frequencies.step);
    std::string text = table.heading().columns + "\r\n";
    table.rows([&](const TableRow& row) {
        const std::size_t used = text.size();
        text.resize(used + row.columns * (text::shortest_real_room + 1) + 2);
        char* at = text.data() + used;
        for (std::size_t k = 0; k < row.columns; ++k) {
            if (k > 0) *at++ = ',';
            const ColumnDescription& c = *table.columns()[k];
            const float value = row.value[k];
            if (c.measure == Measure::name || c.measure == Measure::flag)
                at += row.cell[k].copy(at, text::shortest_real_room);  // a name: no comma or quote to escape
            else if (k == swept)
                at += sweep.render(at, value);
            else if (!std::isnan(value))
                at += text::render_shortest(at, value);
        }
        *at++ = '\r', *at++ = '\n';
        text.resize(std::size_t(at - text.data()));
        if (text.size() >= (std::size_t(1) << 16)) {
            out(text);
            text.clear();
        }
    });
    if (!text.empty()) out(text);
}

std::optional<FieldPicture> field_picture(const ReportInputs& inputs) {
    if (!report_description(inputs).draws_field) return std::nullopt;
    return ridged_field_picture(inputs.ridged, inputs.fill);
}

}  // namespace morvane
