// SPDX-License-Identifier: MIT
// Reports read back from stored report files and screen transcripts: a
// report is found by its heading, its table read row by row through the same
// layouts the program writes them with, and its end by the closing rule.
// Nothing but report lines is relied on, so a transcript's dialog lines and a
// stored file's header lines are passed over.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

#include "format/formatting.h"
#include "format/read_fixed.h"
#include "format/render_line.h"
#include "report/describe/layout_sets.h"
#include "report/read/reader.h"

namespace report {

ReportKind table_of(ReportKind kind) { return morvane::table_kind(morvane::report_description(kind)); }

std::string_view report_title(ReportKind kind, bool tm_modes) {
    const morvane::ReportDescription& d = morvane::report_description(kind);
    return tm_modes && !d.tm_title.empty() ? d.tm_title : d.title;
}

namespace {

constexpr float no_value = std::numeric_limits<float>::quiet_NaN();
constexpr std::size_t star_warnings_shown = 5;
constexpr std::size_t row_warnings_shown = 5;

std::string_view trimmed(std::string_view field) {
    const std::size_t first = field.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return field.substr(first, field.find_last_not_of(' ') - first + 1);
}

}  // namespace

namespace {

// How each kind's heading is read back in the layouts L: the kind and
// cross-section, its first line (of its form without and with TM modes), a
// pair of lines of which one may follow it, further lines that may, and a
// line without which no table follows. Then every heading may have the fill,
// derating and roughness model lines.
struct HeadingReading {
    ReportKind kind = {};
    morvane::GuideShape shape = {};
    const text::Layout* first[2] = {};
    const text::Layout* either[2] = {};
    const text::Layout* further[3] = {};
    const text::Layout* table_needs = nullptr;
};
constexpr auto rectangular = morvane::GuideShape::rectangular, round = morvane::GuideShape::circular;
template <typename L>
constexpr HeadingReading heading_readings[] = {
    {ReportKind::impedance, rectangular, {&L::impedance_heading}},
    {ReportKind::sensitivity, rectangular, {&L::sensitivity_heading}},
    {ReportKind::modes, rectangular, {&L::mode_heading, &L::te_tm_mode_heading}},
    {ReportKind::synthesis, rectangular, {&L::synthesis_heading}},
    {ReportKind::synthesis_frequency,
     rectangular,
     {&L::frequency_synthesis_heading},
     {},
     {},
     &L::synthesis_level},
    {ReportKind::synthesis_sensitivity, rectangular, {&L::sensitivity_synthesis_heading}},
    {ReportKind::below_cutoff, rectangular, {&L::below_cutoff_heading}},
    {ReportKind::section, rectangular, {&L::section_heading}},
    // What the sizes are held to, then the limits asked for.
    {ReportKind::pick,
     rectangular,
     {&L::pick_heading},
     {&L::pick_margins, &L::pick_recommended},
     {&L::pick_max_loss, &L::pick_min_power, &L::pick_min_average_power}},
    {ReportKind::spread, rectangular, {&L::spread_heading}, {}, {}, &L::spread_tolerances},
#ifndef MORVANE_WITHOUT_ROUND_GUIDES
    {ReportKind::impedance, round, {&L::round_impedance_heading}},
    {ReportKind::modes, round, {&L::round_mode_heading, &L::round_te_tm_mode_heading}},
    {ReportKind::synthesis, round, {&L::round_synthesis_heading}, {}, {&L::round_synthesis_band}},
    {ReportKind::below_cutoff, round, {&L::round_below_cutoff_heading}},
#endif
#ifndef MORVANE_WITHOUT_RIDGED_GUIDES
    {ReportKind::impedance, morvane::GuideShape::ridged, {&L::ridged_impedance_heading}},
    {ReportKind::below_cutoff, morvane::GuideShape::ridged, {&L::ridged_below_cutoff_heading}},
    {ReportKind::section, morvane::GuideShape::ridged, {&L::ridged_section_heading}},
    {ReportKind::synthesis, morvane::GuideShape::ridged, {&L::ridged_synthesis_heading}},
    {ReportKind::modes,
     morvane::GuideShape::ridged,
     {&L::ridged_mode_heading, &L::ridged_te_tm_mode_heading}},
#endif
};

// A heading of the layouts L: the first line of a kind's heading, then the
// lines that may follow it, each of its values where heading_lines.cpp says.
template <typename L>
std::size_t read_heading_in(std::span<const std::string_view> lines, Heading& h, bool& table_follows) {
    text::StatementFields fields;
    std::size_t taken = 0;
    // A line that may follow those taken.
    const auto follows = [&](const text::Layout* layout) {
        if (layout == nullptr) return false;
        const std::size_t more_lines = text::match_statement(*layout, lines.subspan(taken), fields);
        if (more_lines == 0) return false;
        taken += more_lines;
        return take_heading_fields(*layout, fields, h);
    };
    const HeadingReading* kind = nullptr;
    for (const HeadingReading& reading : heading_readings<L>) {
        for (const bool tm : {false, true}) {
            if (reading.first[tm] == nullptr) continue;
            taken = text::match_statement(*reading.first[tm], lines, fields);
            if (taken > 0 && take_heading_fields(*reading.first[tm], fields, h)) {
                kind = &reading;
                h.tm_modes = tm;
                break;
            }
            taken = 0;
        }
        if (kind != nullptr) break;
    }
    if (kind == nullptr) return 0;
    h.kind = kind->kind;
    h.shape = kind->shape;
    if (!follows(kind->either[0])) follows(kind->either[1]);
    for (const text::Layout* further : kind->further) follows(further);
    h.units = L::metric ? morvane::LengthUnits::millimetres : morvane::LengthUnits::inches;
    // A filled guide's fill, under the heading; then a derated peak power's derating.
    if (!follows(&L::fill_line)) follows(&L::permittivity_line);
    follows(&L::derating_line);
    follows(&L::roughness_model_line);
    follows(&L::plating_line);
    follows(&L::temperature_line);
    follows(&L::heating_line);
    table_follows = kind->table_needs == nullptr || follows(kind->table_needs);
    return taken;
}

}  // namespace

std::size_t read_heading(std::span<const std::string_view> lines, Heading& h, bool& table_follows) {
    if (lines.empty() || lines.front().size() < 20) return 0;  // every heading's first line is longer
    const std::size_t inches = read_heading_in<InchLayouts>(lines, h, table_follows);
    return inches > 0 ? inches : read_heading_in<MetricLayouts>(lines, h, table_follows);
}

namespace {

class Reader {
public:
    Reader(LineReader& input, ReportSink& sink, const Warn& warn) : in_(input), sink_(sink), warn_(warn) {}

    std::size_t run() {
        for (;;) {
            const auto& lines = in_.window();
            if (lines.empty()) return reports_;
            if (!heading(lines)) in_.advance(1);
        }
    }

private:
    bool matches(const text::Layout& layout) {
        lines_taken_ = text::match_statement(layout, in_.window(), fields_);
        return lines_taken_ > 0;
    }

    bool heading(std::span<const std::string_view> lines) {
        Heading h;
        h.line = in_.line_number();
        bool table_follows = false;
        const std::size_t taken = read_heading(lines, h, table_follows);
        if (taken == 0) return false;
        in_.advance(taken);
        if (!table_follows) {
            report<InchLayouts>(h, false);
            return true;
        }
        if (h.units == morvane::LengthUnits::millimetres)
            report<MetricLayouts>(h, column_heads<MetricLayouts>(h));
        else
            report<InchLayouts>(h, column_heads<InchLayouts>(h));
        return true;
    }

    // How each table is read back in the layouts L, by the kind whose table
    // it is (in the order of ReportKind; a synthesis at one level has no
    // entry, its table being an analysis'): its column heads and its rows, in
    // its form without and with TM modes or a vent's depth, and whether the
    // heads show which (a vent's depth) or the heading does (TM modes); and
    // its form with a derated peak power, which its heading states.
    // An average power's table has its column where a derated one has it,
    // and with a derated one after it (the rows of both).
    struct TableReading {
        const text::Layout* heads[2];
        bool (Reader::*rows[2])(const Heading&);
        bool heads_show_form = false;
        const text::Layout* derated_heads = nullptr;
        bool (Reader::*derated_rows)(const Heading&) = nullptr;
        const text::Layout* heated_heads = nullptr;
        bool (Reader::*heated_rows)(const Heading&) = nullptr;
        const text::Layout* both_heads = nullptr;
        bool (Reader::*both_rows)(const Heading&) = nullptr;
    };
    // The power columns after the peak power: none, a derated one, an average one, or both.
    enum Powers { matched, derated_power, average_power, both_powers };
    static constexpr std::size_t power_columns(Powers p) {
        return p == matched ? 0 : p == both_powers ? 2 : 1;
    }
    template <typename L>
    static const TableReading& table_reading(const Heading& h) {
#ifndef MORVANE_WITHOUT_ROUND_GUIDES
        // A round guide's tables, in the order of ReportKind; none where its
        // table is the rectangular guide's (below cutoff, a section).
        static constexpr TableReading round[] = {
            {{&L::round_impedance_column_heads, &L::round_impedance_column_heads},
             {&Reader::round_impedance_table<L, false>, &Reader::round_impedance_table<L, false>},
             false,
             &L::round_impedance_derated_column_heads,
             &Reader::round_impedance_table<L, true>},
            {},
            {{&L::round_mode_column_heads, &L::round_te_tm_mode_column_heads},
             {&Reader::mode_table<L, false, RoundModes<L>>, &Reader::mode_table<L, true, RoundModes<L>>}},
            {{&L::round_synthesis_column_heads, &L::round_synthesis_column_heads},
             {&Reader::round_synthesis_table<L, false>, &Reader::round_synthesis_table<L, false>},
             false,
             &L::round_synthesis_derated_column_heads,
             &Reader::round_synthesis_table<L, true>},
            {},
            {},
            {},
            {},
            {},
            {},
        };
        static_assert(std::size(round) == std::size_t(ReportKind::spread),
                      "an entry per kind, in the order of ReportKind");
        const TableReading& reading = round[std::size_t(h.kind) - 1];
        if (h.shape == morvane::GuideShape::circular && reading.heads[0] != nullptr) return reading;
#endif
#ifndef MORVANE_WITHOUT_RIDGED_GUIDES
        // A ridged guide's tables, in the order of ReportKind.
        static constexpr TableReading ridged[] = {
            {{&L::ridged_impedance_column_heads, &L::ridged_impedance_column_heads},
             {&Reader::round_impedance_table<L, false, true>, &Reader::round_impedance_table<L, false, true>},
             false,
             &L::ridged_impedance_derated_column_heads,
             &Reader::round_impedance_table<L, true, true>},
            {},
            {},
            {{&L::ridged_synthesis_column_heads, &L::ridged_synthesis_column_heads},
             {&Reader::ridged_synthesis_table<L, false>, &Reader::ridged_synthesis_table<L, false>},
             false,
             &L::ridged_synthesis_derated_column_heads,
             &Reader::ridged_synthesis_table<L, true>},
            {},
            {},
            {},
            {},
            {},
            {},
        };
        static_assert(std::size(ridged) == std::size_t(ReportKind::spread),
                      "an entry per kind, in the order of ReportKind");
        if (h.shape == morvane::GuideShape::ridged && ridged[std::size_t(h.kind) - 1].heads[0] != nullptr)
            return ridged[std::size_t(h.kind) - 1];
#endif
        return table_reading<L>(h.kind);
    }
    template <typename L>
    static const TableReading& table_reading(ReportKind kind) {
        static constexpr TableReading readings[] = {
            {{&L::impedance_column_heads, &L::impedance_column_heads},
             {&Reader::impedance_table<L, matched>, &Reader::impedance_table<L, matched>},
             false,
             &L::impedance_derated_column_heads,
             &Reader::impedance_table<L, derated_power>,
             &L::impedance_heated_column_heads,
             &Reader::impedance_table<L, average_power>,
             &L::impedance_derated_heated_column_heads,
             &Reader::impedance_table<L, both_powers>},
            {{&L::sensitivity_column_heads, &L::sensitivity_column_heads},
             {&Reader::sensitivity_table<L>, &Reader::sensitivity_table<L>}},
            {{&L::mode_column_heads, &L::te_tm_mode_column_heads},
             {&Reader::mode_table<L, false, RectangularModes<L>>,
              &Reader::mode_table<L, true, RectangularModes<L>>}},
            {{&L::synthesis_column_heads, &L::synthesis_column_heads},
             {&Reader::synthesis_table<L, matched>, &Reader::synthesis_table<L, matched>},
             false,
             &L::synthesis_derated_column_heads,
             &Reader::synthesis_table<L, derated_power>,
             &L::synthesis_heated_column_heads,
             &Reader::synthesis_table<L, average_power>,
             &L::synthesis_derated_heated_column_heads,
             &Reader::synthesis_table<L, both_powers>},
            {},
            {},
            {{&L::below_cutoff_column_heads, &L::below_cutoff_depth_column_heads},
             {&Reader::below_cutoff_table<L, false>, &Reader::below_cutoff_table<L, true>},
             true},
            {{&L::section_column_heads, &L::section_column_heads},
             {&Reader::rows_of<L, L::section_row, CellPlan{8, {0, 1, 2, 3, 4, 5, 6, 7}, 8}>,
              &Reader::rows_of<L, L::section_row, CellPlan{8, {0, 1, 2, 3, 4, 5, 6, 7}, 8}>}},
            {{&L::pick_column_heads, &L::pick_column_heads},
             {&Reader::pick_table<matched>, &Reader::pick_table<matched>},
             false,
             &L::pick_derated_column_heads,
             &Reader::pick_table<derated_power>,
             &L::pick_heated_column_heads,
             &Reader::pick_table<average_power>,
             &L::pick_derated_heated_column_heads,
             &Reader::pick_table<both_powers>},
            {{&L::spread_column_heads, &L::spread_column_heads},
             {&Reader::rows_of<L, L::spread_row, CellPlan{8, {0, 1, 2, 3, 4, 5, 6, 7}, 8}>,
              &Reader::rows_of<L, L::spread_row, CellPlan{8, {0, 1, 2, 3, 4, 5, 6, 7}, 8}>}},
        };
        static_assert(std::size(readings) == std::size_t(ReportKind::spread),
                      "an entry per kind, in the order of ReportKind");
        return readings[std::size_t(table_of(kind)) - 1];
    }

    template <typename L>
    bool column_heads(Heading& h) {
        const TableReading& table = table_reading<L>(h);
        bool found = false;
        const morvane::ReportForm form = h.form();
        if (form.derated && form.heated && table.both_heads != nullptr) {
            found = matches(*table.both_heads);
        } else if (form.heated && table.heated_heads != nullptr) {
            found = matches(*table.heated_heads);
        } else if (form.derated && table.derated_heads != nullptr) {
            found = matches(*table.derated_heads);
        } else if (table.heads_show_form) {
            found = matches(*table.heads[1]);
            if (found) h.with_depth = take_heading_fields(*table.heads[1], fields_, h);
            if (!found) found = matches(*table.heads[0]);
        } else {
            found = matches(*table.heads[h.tm_modes]);
        }
        if (found) in_.advance(lines_taken_);
        return found;
    }

    template <typename L>
    void report(const Heading& h, bool table_follows) {
        ++reports_;
        rows_ = 0;
        stars_ = 0;
        kind_ = h.kind, last_x_ = no_value, step_ = 0, resolved_ = false, row_warnings_ = 0;
        sink_.begin(h);
        const TableReading& table = table_reading<L>(h);
        const morvane::ReportForm form = h.form();
        const auto rows = form.derated && form.heated && table.both_rows != nullptr ? table.both_rows
                          : form.heated && table.heated_rows != nullptr             ? table.heated_rows
                          : form.derated && table.derated_rows != nullptr
                              ? table.derated_rows
                              : table.rows[h.tm_modes || h.with_depth];
        const bool complete = table_follows && (this->*rows)(h);
        if (stars_ > star_warnings_shown)
            warn_(h.line, "report " + std::to_string(reports_) + ": " +
                              std::to_string(stars_ - star_warnings_shown) +
                              " more fields printed as asterisks, left empty");
        if (row_warnings_ > row_warnings_shown)
            warn_(h.line, "report " + std::to_string(reports_) + ": " +
                              std::to_string(row_warnings_ - row_warnings_shown) + " more rows warned of");
        if (!complete) {
            const bool at_end = in_.window().empty();
            warn_(at_end ? in_.line_number() - 1 : in_.line_number(),
                  "report " + std::to_string(reports_) + " is cut short " +
                      (at_end ? std::string("at the end of the input") : std::string("here")) + "; " +
                      std::to_string(rows_) + (rows_ == 1 ? " row" : " rows") + " read");
        } else if (rows_ == 0) {
            warn_(h.line, "report " + std::to_string(reports_) + " has a table with no rows");
        }
        sink_.end();
    }

    // The row's cells, in the order of the layout's value fields: which
    // column each of the first `fields` fills (later fields are no cell), and
    // (a bit per column) which columns a figure draws. Only those are
    // converted; the others' form is checked. A plan is a template argument,
    // so that each row kind's reading is compiled for it: read from a plan at
    // run time, a million-row report takes a fifth longer.
    struct CellPlan {
        std::size_t columns;  // of the row
        std::array<std::uint8_t, max_columns> column_of_field;
        std::size_t fields;
        unsigned converted = ~0u;
    };

    // Where each of the first N value fields of L lies on its line.
    template <const text::Layout& L, std::size_t N>
    static consteval std::array<text::LineColumn, N> places_of() {
        std::array<text::LineColumn, N> places{};
        for (std::size_t f = 0; f < N; ++f) places[f] = L.line_columns()[text::detail::column_of_value<L>(f)];
        return places;
    }

    // A row of the one-line layout L whose fields are all written numbers (or
    // asterisks), read by the code made for L.
    template <const text::Layout& L, CellPlan P>
    bool row_of(Row& row, RowKind kind) {
        const auto lines = in_.window();
        text::StatementFields fields;  // local, so that its views may stay in registers
        if (lines.empty() || !text::read_line<L>(lines.front(), fields)) return false;
        static_assert(P.fields <= text::detail::value_fields<L>(), "fields beyond the layout's");
        lines_taken_ = 1;
        row.kind = kind;
        row.line = in_.line_number();
        row.columns = P.columns;
        // Only the cells that no field fills are cleared here.
        constexpr unsigned filled = [] {
            unsigned columns = 0;
            for (std::size_t f = 0; f < P.fields; ++f) columns |= 1u << P.column_of_field[f];
            return columns;
        }();
        for (std::size_t column = 0; column < max_columns; ++column) {
            if ((filled >> column) & 1u) continue;
            row.cell[column] = {};
            row.value[column] = no_value;
        }
        static constexpr auto places = places_of<L, P.fields>();
        unsigned starred = 0;  // a bit per field
        const bool written = [&]<std::size_t... F>(std::index_sequence<F...>) {
            return ([&] {
                constexpr std::size_t column = P.column_of_field[F];
                constexpr text::LineColumn place = places[F];
                float value = no_value;
                std::string_view printed;
                text::WrittenField form;
                if constexpr (((P.converted >> column) & 1u) && place.kind == text::ItemKind::real_field)
                    form = text::read_fixed_field<place.width, place.decimals>(fields.text[F].data(), printed,
                                                                               value);
                else if constexpr ((P.converted >> column) & 1u)
                    form = text::read_written_field(fields.text[F], printed, value);
                else
                    form = text::check_written_field(fields.text[F], printed);
                if (form == text::WrittenField::bad) return false;
                if (form == text::WrittenField::stars) starred |= 1u << F;
                row.cell[column] = form == text::WrittenField::stars ? std::string_view() : printed;
                row.value[column] = form == text::WrittenField::stars ? no_value : value;
                return true;
            }() && ...);
        }
        (std::make_index_sequence<P.fields>{});
        if (!written) return false;
        if (starred != 0) warn_stars(row.line, starred);
        return true;
    }

    void warn_stars(std::size_t line, unsigned starred) {
        for (std::size_t field = 0; field < 32; ++field)
            if ((starred >> field) & 1u && ++stars_ <= star_warnings_shown)
                warn_(line, "field " + std::to_string(field + 1) +
                                " is printed as asterisks (too wide for its column); its cell is left empty");
    }

    bool emit(Row& row) {
        in_.advance(lines_taken_);
        check_cells(row);
        check_order(row);
        sink_.row(row);
        if (row.kind != RowKind::infinity) ++rows_;  // a sweep row
        return true;
    }

    // A cell of a number in a form no report prints ("1e39", "nan", "inf"):
    // said, and left empty. A report prints plain digits with or without a
    // point, Infinity and NaN.
    void check_cells(Row& row) {
        for (std::size_t k = 0; k < row.columns; ++k) {
            const std::string_view cell = row.cell[k];
            if (cell.empty() || printed_form(cell) || cell == "Infinity" || cell == "NaN") continue;
            if (k == 0 && row.kind == RowKind::infinity) continue;  // "inf", the row at infinite frequency
            const std::string text(cell);
            char* end = nullptr;
            std::strtof(text.c_str(), &end);
            if (end == text.c_str()) continue;  // a name (a size, a mode)
            row_warning(row.line, "field " + std::to_string(k + 1) + " (\"" + text +
                                      "\") is no number a report prints; its cell is left empty");
            row.cell[k] = {};
            row.value[k] = no_value;
        }
    }
    static bool printed_form(std::string_view cell) {
        std::size_t k = cell.front() == '-' ? 1 : 0, points = 0, digits = 0;
        for (; k < cell.size(); ++k) {
            if (cell[k] == '.')
                ++points;
            else if (cell[k] >= '0' && cell[k] <= '9')
                ++digits;
            else
                return false;
        }
        return digits > 0 && points <= 1;
    }

    // Rows in the order of their sweep: none before the one above it, none
    // the same as the one above it, no step longer than the first (these two
    // where the printed digits show the step: a finer sweep prints rows alike).
    void check_order(const Row& row) {
        if (row.kind == RowKind::infinity || kind_ == ReportKind::pick || row.columns == 0) return;
        const float x = row.value[0];
        if (std::isnan(x)) return;
        if (!std::isnan(last_x_)) {
            const bool same = std::equal(row.cell.begin(), row.cell.begin() + std::ptrdiff_t(row.columns),
                                         last_cells_.begin());
            const std::string here = std::string(row.cell[0]), before = last_cells_[0];
            if (same && resolved_)
                row_warning(row.line, "the row is the row above it again (doubled)");
            else if (x < last_x_)
                row_warning(row.line, "the row's " + here + " comes after " + before + " (out of order)");
            else if (x > last_x_ && step_ > 0 && double(x) - double(last_x_) > 1.5 * step_ && resolved_)
                row_warning(row.line, "a row is missing between " + before + " and " + here +
                                          " (the sweep steps by " + first_step_ + ")");
            if (x > last_x_ && step_ == 0) {
                step_ = double(x) - double(last_x_);
                // The step shows in the printed digits: at least two units of the last.
                const std::size_t point = row.cell[0].find('.');
                const std::size_t decimals =
                    point == std::string_view::npos ? 0 : row.cell[0].size() - point - 1;
                resolved_ = step_ >= 2 * std::pow(10.0, -double(decimals));
                char text[32];
                std::snprintf(text, sizeof text, "%g", step_);
                first_step_ = text;
            }
        }
        last_x_ = x;
        for (std::size_t k = 0; k < row.columns; ++k) last_cells_[k] = std::string(row.cell[k]);
    }
    void row_warning(std::size_t line, const std::string& message) {
        if (++row_warnings_ <= row_warnings_shown) warn_(line, message);
    }

    // The impedance analysis' table has its central region's percent power after it.
    template <typename L, Powers powers>
    bool impedance_table(const Heading& h) {
        constexpr bool derated = powers == derated_power || powers == both_powers;
        const bool percent_power_follows = morvane::takes(morvane::report_description(h.kind), "central");
        Row row;
        for (;;) {
            // A data row is tried first, being the most common; the Infinity
            // and cutoff rows also fit its blanks and field widths, but not
            // its fields' contents.
            // A derated or average power is the ninth column, an average one after a derated one the tenth.
            constexpr std::size_t columns = 8 + power_columns(powers);
            const auto data = [&] {
                if constexpr (powers == both_powers)
                    return row_of<L::impedance_derated_heated_row,
                                  CellPlan{columns, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 10, ~0b110u}>(
                        row, RowKind::data);
                else if constexpr (derated)
                    return row_of<L::impedance_derated_row,
                                  CellPlan{columns, {0, 1, 2, 3, 4, 5, 6, 7, 8}, 9, ~0b110u}>(row,
                                                                                              RowKind::data);
                else if constexpr (powers == average_power)
                    return row_of<L::impedance_heated_row,
                                  CellPlan{columns, {0, 1, 2, 3, 4, 5, 6, 7, 8}, 9, ~0b110u}>(row,
                                                                                              RowKind::data);
                else
                    return row_of<L::impedance_row, CellPlan{columns, {0, 1, 2, 3, 4, 5, 6, 7}, 8, ~0b110u}>(
                        row, RowKind::data);
            };
            // The Infinity row has a derated power where the table has one, and no average power.
            const auto infinity = [&] {
                if constexpr (derated)
                    if (row_of<L::infinity_derated_row, CellPlan{columns, {3, 4, 5, 7, 8}, 5}>(
                            row, RowKind::infinity))
                        return true;
                return row_of<L::infinity_row, CellPlan{columns, {3, 4, 5, 7}, 4}>(row, RowKind::infinity);
            };
            if (data() || row_of<L::cutoff_row, CellPlan{columns, {0, 1}, 2}>(row, RowKind::cutoff)) {
                emit(row);
            } else if (infinity()) {
                row.cell[0] = "inf";
                row.value[0] = std::numeric_limits<float>::infinity();
                emit(row);
                break;
            } else {
                return false;
            }
        }
        if (percent_power_follows) {
            if (!matches(L::percent_power)) return false;
            sink_.percent_power(trimmed(fields_.text[0]), trimmed(fields_.text[1]));
            in_.advance(lines_taken_);
        }
        return closing_rule<L>();
    }

    // A round guide synthesized for each TE11 cutoff.
    template <typename L, bool derated>
    bool round_synthesis_table(const Heading&) {
        Row row;
        for (;;) {
            bool read = false;
            if constexpr (derated)
                read = row_of<L::round_synthesis_derated_row, CellPlan{9, {0, 1, 2, 3, 4, 5, 6, 7, 8}, 9}>(
                    row, RowKind::data);
            else
                read = row_of<L::round_synthesis_row, CellPlan{8, {0, 1, 2, 3, 4, 5, 6, 7}, 8}>(
                    row, RowKind::data);
            if (!read) return closing_rule<L>();
            emit(row);
        }
    }

    // A ridged guide's gap synthesized for each level.
    template <typename L, bool derated>
    bool ridged_synthesis_table(const Heading&) {
        Row row;
        for (;;) {
            bool read = false;
            if constexpr (derated)
                read =
                    row_of<L::ridged_synthesis_derated_row, CellPlan{10, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 10}>(
                        row, RowKind::data);
            else
                read = row_of<L::ridged_synthesis_row, CellPlan{9, {0, 1, 2, 3, 4, 5, 6, 7, 8}, 9}>(
                    row, RowKind::data);
            if (!read) return closing_rule<L>();
            emit(row);
        }
    }

    // A round guide's TE11 table, with its Infinity row; a ridged guide's
    // TE10 table, in the same columns, its rows in cutoff the rectangular guide's.
    template <typename L, bool derated, bool ridged = false>
    bool round_impedance_table(const Heading&) {
        const auto cutoff = [&](Row& row) {
            if constexpr (ridged)
                return row_of<L::cutoff_row, CellPlan{derated ? 7u : 6u, {0, 1}, 2}>(row, RowKind::cutoff);
            else
                return row_of<L::round_cutoff_row, CellPlan{derated ? 7u : 6u, {0, 1}, 2}>(row,
                                                                                           RowKind::cutoff);
        };
        Row row;
        constexpr std::size_t columns = derated ? 7 : 6;
        for (;;) {
            const auto data = [&] {
                if constexpr (derated)
                    return row_of<L::round_impedance_derated_row,
                                  CellPlan{columns, {0, 1, 2, 3, 4, 5, 6}, 7, ~0b110u}>(row, RowKind::data);
                else
                    return row_of<L::round_impedance_row, CellPlan{columns, {0, 1, 2, 3, 4, 5}, 6, ~0b110u}>(
                        row, RowKind::data);
            };
            const auto infinity = [&] {
                if constexpr (derated)
                    return row_of<L::round_infinity_derated_row, CellPlan{columns, {3, 5, 6}, 3}>(
                        row, RowKind::infinity);
                else
                    return row_of<L::round_infinity_row, CellPlan{columns, {3, 5}, 2}>(row,
                                                                                       RowKind::infinity);
            };
            if (data() || cutoff(row)) {
                emit(row);
            } else if (infinity()) {
                row.cell[0] = "inf";
                row.value[0] = std::numeric_limits<float>::infinity();
                emit(row);
                return closing_rule<L>();
            } else {
                return false;
            }
        }
    }

    template <typename L>
    bool sensitivity_table(const Heading&) {
        Row row;
        for (;;) {
            if (!row_of<L::sensitivity_row, CellPlan{7, {0, 1, 2, 3, 4, 5, 6}, 7, ~0b110u}>(row,
                                                                                            RowKind::data) &&
                !row_of<L::cutoff_row, CellPlan{7, {0, 1}, 2}>(row, RowKind::cutoff))
                return closing_rule<L>();
            emit(row);
        }
    }

    void in_block_cells(Row& row, const char* frequency, std::size_t frequency_size, const char* wavelength,
                        std::size_t wavelength_size) const {
        row.cell[0] = {frequency, frequency_size};
        row.cell[1] = {wavelength, wavelength_size};
        row.value[0] = block_frequency_;
        row.value[1] = block_wavelength_;
    }

    // The lines of a mode table, and which column each of their fields fills:
    // a frequency's first mode (with the frequency), a further TE mode, a TM
    // mode, and the line of a frequency where none propagates. With TM lines
    // the table has a column more, the mode's type.
    template <typename L>
    struct RectangularModes {
        static constexpr const text::Layout &first = L::first_mode, &further = L::further_mode,
                                            &tm = L::tm_mode, &cut_off = L::all_modes_cut_off;
        static constexpr std::size_t te_columns = 6, first_fields = 6, further_fields = 4;
        static constexpr std::array<std::uint8_t, max_columns> first_columns{0, 1, 2, 3, 4, 5},
            further_columns{2, 3, 4, 5};
        static constexpr unsigned converted = ~0b10010u;
    };
    template <typename L>
    struct RoundModes {
        static constexpr const text::Layout &first = L::round_first_mode, &further = L::round_further_mode,
                                            &tm = L::round_tm_mode, &cut_off = L::round_all_modes_cut_off;
        static constexpr std::size_t te_columns = 7, first_fields = 7, further_fields = 5;
        static constexpr std::array<std::uint8_t, max_columns> first_columns{0, 1, 2, 3, 4, 5, 6},
            further_columns{2, 3, 4, 5, 6};
        static constexpr unsigned converted = ~0b100010u;
    };

    template <typename L, bool with_tm, typename M>
    bool mode_table(const Heading&) {
        constexpr std::size_t columns = with_tm ? M::te_columns + 1 : M::te_columns;
        constexpr CellPlan first{columns, M::first_columns, M::first_fields, M::converted},
            further{columns, M::further_columns, M::further_fields, M::converted};
        Row row;
        // The frequency and wavelength of a block's first line stand for the
        // block's further lines; they are kept here, as printed.
        char frequency[16], wavelength[16];
        std::size_t frequency_size = 0, wavelength_size = 0;
        bool in_block = false;
        for (;;) {
            std::string_view type = "TE";
            if (row_of<M::cut_off, CellPlan{columns, {0}, 1}>(row, RowKind::cutoff)) {
                in_block = false;
                type = {};
            } else if (row_of<M::first, first>(row, RowKind::data)) {
                frequency_size = row.cell[0].copy(frequency, sizeof frequency);
                wavelength_size = row.cell[1].copy(wavelength, sizeof wavelength);
                in_block = true;
                row.cell[0] = {frequency, frequency_size};
                row.cell[1] = {wavelength, wavelength_size};
                block_frequency_ = row.value[0];
                block_wavelength_ = row.value[1];
            } else if (in_block && row_of<M::further, further>(row, RowKind::data)) {
                in_block_cells(row, frequency, frequency_size, wavelength, wavelength_size);
            } else if (with_tm && in_block && row_of<M::tm, further>(row, RowKind::data)) {
                in_block_cells(row, frequency, frequency_size, wavelength, wavelength_size);
                type = "TM";
            } else {
                return closing_rule<L>();
            }
            if constexpr (with_tm) row.cell[M::te_columns] = type;
            emit(row);
        }
    }

    template <typename L, Powers powers>
    bool synthesis_table(const Heading&) {
        Row row;
        for (;;) {
            bool read = false;
            if constexpr (powers == both_powers)
                read =
                    row_of<L::synthesis_derated_heated_row,
                           CellPlan{11, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 11, ~0b110u}>(row, RowKind::data);
            else if constexpr (powers == derated_power)
                read = row_of<L::synthesis_derated_row,
                              CellPlan{10, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 10, ~0b110u}>(row, RowKind::data);
            else if constexpr (powers == average_power)
                read = row_of<L::synthesis_heated_row,
                              CellPlan{10, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 10, ~0b110u}>(row, RowKind::data);
            else
                read = row_of<L::synthesis_row, CellPlan{9, {0, 1, 2, 3, 4, 5, 6, 7, 8}, 9, ~0b110u}>(
                    row, RowKind::data);
            if (!read) return closing_rule<L>();
            emit(row);
        }
    }

    template <typename L, bool with_depth>
    bool below_cutoff_table(const Heading&) {
        Row row;
        for (;;) {
            bool read = false;
            if constexpr (with_depth)
                read = row_of<L::below_cutoff_depth_row, CellPlan{3, {0, 1, 2}, 3}>(row, RowKind::data);
            else
                read = row_of<L::below_cutoff_row, CellPlan{2, {0, 1}, 2}>(row, RowKind::data);
            if (!read) return closing_rule<L>();
            emit(row);
        }
    }

    // A table of rows of one layout R (a section's, a spread's), up to the closing rule.
    template <typename L, const text::Layout& R, CellPlan P>
    bool rows_of(const Heading&) {
        Row row;
        while (row_of<R, P>(row, RowKind::data)) emit(row);
        return closing_rule<L>();
    }

    // A pick's rows: a size's name, then its numbers (blank where it has none
    // over the band); then its notes, up to the closing rule.
    template <Powers powers>
    bool pick_table(const Heading&) {
        // the least peak power derated, or the least average power, or both, last
        constexpr std::size_t columns = 8 + power_columns(powers);
        Row row;
        for (;;) {
            const auto lines = in_.window();
            text::StatementFields fields;
            if (lines.empty()) break;
            // A size covering none of the band has no loss or power: blank.
            const bool uncovered =
                !(powers == both_powers     ? text::read_line<pick_derated_heated_row>(lines.front(), fields)
                  : powers == derated_power ? text::read_line<pick_derated_row>(lines.front(), fields)
                  : powers == average_power ? text::read_line<pick_heated_row>(lines.front(), fields)
                                            : text::read_line<pick_row>(lines.front(), fields));
            if (uncovered) {
                if (!text::read_line<pick_uncovered_row>(lines.front(), fields)) break;
                fields.text[7] = fields.text[5];
                fields.text[5] = fields.text[6] = fields.text[8] = fields.text[9] = {};
            }
            row.kind = RowKind::data;
            row.line = in_.line_number();
            row.columns = columns;
            row.cell[0] = trimmed(fields.text[0]);
            row.value[0] = no_value;
            bool written = true;
            for (std::size_t k = 1; k < columns && written; ++k) {
                std::string_view printed;
                float value = no_value;
                if (trimmed(fields.text[k]).empty()) {
                    printed = {};
                } else {
                    const text::WrittenField form = text::read_written_field(fields.text[k], printed, value);
                    written = form != text::WrittenField::bad;
                    if (form == text::WrittenField::stars) printed = {}, value = no_value;
                }
                row.cell[k] = printed;
                row.value[k] = value;
            }
            if (!written) break;
            lines_taken_ = 1;
            emit(row);
        }
        for (std::size_t notes = 0; notes < max_pick_note_lines; ++notes) {
            const auto lines = in_.window();
            if (lines.empty()) return false;
            if (matches(closing_rule_line)) break;
            if (!lines.front().empty() && !lines.front().starts_with("      ")) return false;
            in_.advance(1);
        }
        return closing_rule<InchLayouts>();
    }
    static constexpr std::size_t max_pick_note_lines = 40;
    static constexpr const text::Layout& pick_row = report::pick_row;
    static constexpr const text::Layout& pick_derated_row = report::pick_derated_row;
    static constexpr const text::Layout& pick_derated_heated_row = report::pick_derated_heated_row;
    static constexpr const text::Layout& pick_heated_row = report::pick_heated_row;
    static constexpr const text::Layout& pick_uncovered_row = report::pick_uncovered_row;
    static constexpr const text::Layout& closing_rule_line = report::closing_rule;

    template <typename L>
    bool closing_rule() {
        if (!matches(L::closing_rule)) return false;
        in_.advance(lines_taken_);
        return true;
    }

    LineReader& in_;
    ReportSink& sink_;
    const Warn& warn_;
    text::StatementFields fields_;
    std::size_t lines_taken_ = 0;
    std::size_t reports_ = 0, rows_ = 0, stars_ = 0;
    // Of the rows' order: the report's kind, the last row's sweep value and
    // cells, the first step and whether its printed digits show it.
    ReportKind kind_{};
    float last_x_ = no_value;
    std::array<std::string, max_columns> last_cells_;
    double step_ = 0;
    bool resolved_ = false;
    std::string first_step_;
    std::size_t row_warnings_ = 0;
    float block_frequency_ = 0, block_wavelength_ = 0;
};

}  // namespace

std::size_t read_reports(LineReader& input, ReportSink& sink, const Warn& warn) {
    Reader reader(input, sink, warn);
    return reader.run();
}

}  // namespace report
