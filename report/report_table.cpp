// SPDX-License-Identifier: MIT
// A report's table, and as CSV: its heading as the report prints it, each
// row computed by its sweep, put in the request's units, and its cells
// rendered as the report in those units prints them, with its description's
// columns and digits: cell for cell what morvane-plot reads back from the
// report's text. The CSV carries each value in full instead.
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

// A report's table from its sweep's rows: the heading as the report prints
// it, then each row's cells rendered with its description's digits (empty
// where the report prints none or a value too wide for its field).
class DescribedTable {
public:
    explicit DescribedTable(const ReportRequest& request)
        : request_(request),
          in_(request.inputs),
          kind_(report_description(in_.kind)),
          units_(in_.kind, request.units) {
        const ReportForm form = report_form(request);
        for (const ColumnDescription& c : kind_.columns)
            if (part_of(c.variant, form)) columns_.push_back(&c);
        if (columns_.size() > most_table_columns)
            throw std::logic_error("a table of more columns than rows hold");
        for (std::size_t k = 0; k < columns_.size(); ++k)
            decimals_[k] = column_decimals(*columns_[k], request.units);
        guide_ = in_.guide;
        if (in_.kind == ReportKind::synthesis_frequency || in_.kind == ReportKind::synthesis_sensitivity) {
            design_ = in_.method == Synthesized::height
                          ? synthesize_height(in_.given, in_.type, in_.level, in_.at, in_.fill)
                          : synthesize_width(in_.given, in_.type, in_.level, in_.at, in_.fill);
            guide_ = design_.guide;
        }
        if (derates(in_.derating)) derating_ = peak_power_derating(in_.derating);
        take_heading();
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
                    [&](ImpedanceRow r) {
                        r.derated_peak_power = derated(r.peak_power);
                        emit(r, r.propagates ? Kind::data : Kind::cutoff);
                    },
                    in_.fill);
                ImpedanceRow infinity;
                infinity.frequency = std::numeric_limits<float>::infinity();
                infinity.propagates = true;
                infinity.wavelength = infinity.guide_wavelength = infinity.loss = infinity.walls_loss =
                    infinity.fill_loss = detail::none;
                infinity.zpi = t.cutoff.zpi_infinity, infinity.zvi = t.cutoff.zvi_infinity;
                infinity.zpv = t.cutoff.zpv_infinity, infinity.peak_power = t.peak_power_infinity;
                infinity.derated_peak_power = derated(infinity.peak_power);
                emit(infinity, Kind::infinity);
                break;
            }
            case ReportKind::sensitivity:
            case ReportKind::synthesis_sensitivity:
                detail::sensitivity_rows(
                    guide_, in_.frequencies, all_rows,
                    [&](SensitivityRow r) { emit(r, r.values.propagates ? Kind::data : Kind::cutoff); },
                    in_.fill);
                break;
            case ReportKind::modes: {
                std::int32_t counted = 0;
                detail::mode_rows(
                    guide_, in_.frequencies, all_rows, request_.tm_modes, counted,
                    [&](ModeRow r) { emit(r, r.propagates ? Kind::data : Kind::cutoff); }, in_.fill);
                break;
            }
            case ReportKind::synthesis: {
                Range levels = in_.levels;
                if (levels.stop < levels.start) levels.stop = levels.start;  // one level, as the program does
                detail::synthesis_rows(
                    in_.method, in_.given, in_.type, levels, in_.at, in_.conductor, all_rows,
                    [&](SynthesisRow r) {
                        r.derated_peak_power_infinity = derated(r.peak_power_infinity);
                        emit(r, Kind::data);
                    },
                    in_.fill);
                break;
            }
            case ReportKind::below_cutoff:
                detail::below_cutoff_rows(
                    guide_, in_.frequencies, vent_attenuation(in_), all_rows,
                    [&](BelowCutoffRow r) { emit(r, Kind::data); }, in_.fill);
                break;
            case ReportKind::section:
                detail::section_rows(detail::SectionLine(guide_, in_.conductor, in_.length, in_.fill),
                                     in_.frequencies, all_rows, [&](SectionAt r) { emit(r, Kind::data); });
                break;
            case ReportKind::pick:
                for (PickRow r : pick_sizes(pick_ask(in_)).rows) emit(r, Kind::data);
                break;
        }
    }

private:
    using Kind = TableRow::Kind;

    // What the heading prints, each value as the report's field prints it.
    void take_heading() {
        heading_ = detail::ReportLines(request_, ReportDate{}).heading_values();
        for (const ColumnDescription* c : columns_)
            heading_.columns.append(heading_.columns.empty() ? "" : ",")
                .append(column_key(*c, request_.units));
    }

    static std::string_view trimmed(std::string_view field) {
        const std::size_t first = field.find_first_not_of(' ');
        return first == std::string_view::npos ? std::string_view() : field.substr(first);
    }

    // A peak power derated as the request asks (the factor computed once).
    float derated(float peak_power) const { return float(double(peak_power) * double(derating_)); }

    // The row put in the request's units, then its cells.
    template <typename Row>
    void emit(Row& row, Kind kind) {
        units_(row);
        emit_cells(&row, kind);
    }

    void emit_cells(const void* row, Kind kind) {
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
    RowUnits units_;
    std::vector<const ColumnDescription*> columns_;
    std::array<std::int32_t, most_table_columns> decimals_{};  // as the report in its units prints them
    Guide guide_;
    Synthesis design_;
    float derating_ = 1;  // the peak power's, of a derated table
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

std::size_t full_value(char* out, float value) { return text::render_shortest(out, value); }
static_assert(most_value_characters == text::shortest_real_room);

void write_report_table(const ReportRequest& request, const TextOut& out) {
    DescribedTable table(request);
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

}  // namespace morvane
