// SPDX-License-Identifier: MIT
// Reports read back from stored report files and screen transcripts: a
// report is found by its heading, its table read row by row through the same
// layouts the program writes them with, and its end by the closing rule.
// Nothing but report lines is relied on, so a transcript's dialog lines and a
// stored file's header lines are passed over.
#include <cmath>
#include <limits>

#include "format/formatting.h"
#include "format/read_fixed.h"
#include "format/render_line.h"
#include "report/layout_sets.h"
#include "report/reader.h"

namespace report {

ReportKind table_of(ReportKind kind) { return morvane::table_kind(morvane::report_description(kind)); }

std::string_view report_title(ReportKind kind, bool tm_modes) {
    const morvane::ReportDescription& d = morvane::report_description(kind);
    return tm_modes && !d.tm_title.empty() ? d.tm_title : d.title;
}

namespace {

constexpr float no_value = std::numeric_limits<float>::quiet_NaN();
constexpr std::size_t star_warnings_shown = 5;

std::string_view trimmed(std::string_view field) {
    const std::size_t first = field.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return field.substr(first, field.find_last_not_of(' ') - first + 1);
}

}  // namespace

namespace {

// A heading of the layouts L: the first line of a kind's heading, then the
// lines that may follow it, each of its values where heading_lines.cpp says.
template <typename L>
std::size_t read_heading_in(std::span<const std::string_view> lines, Heading& h, bool& with_level) {
    text::StatementFields fields;
    std::size_t taken = 0;
    const auto matches = [&](const text::Layout& layout) {
        taken = text::match_statement(layout, lines, fields);
        return taken > 0 && take_heading_fields(layout, fields, h);
    };
    // A line that may follow those taken.
    const auto follows = [&](const text::Layout& layout) {
        const std::size_t more_lines = text::match_statement(layout, lines.subspan(taken), fields);
        if (more_lines == 0) return false;
        taken += more_lines;
        return take_heading_fields(layout, fields, h);
    };
    if (matches(L::impedance_heading)) {
        h.kind = ReportKind::impedance;
    } else if (matches(L::sensitivity_heading)) {
        h.kind = ReportKind::sensitivity;
    } else if (matches(L::mode_heading)) {
        h.kind = ReportKind::modes;
    } else if (matches(L::te_tm_mode_heading)) {
        h.kind = ReportKind::modes;
        h.tm_modes = true;
    } else if (matches(L::synthesis_heading)) {
        h.kind = ReportKind::synthesis;
    } else if (matches(L::frequency_synthesis_heading)) {
        h.kind = ReportKind::synthesis_frequency;
    } else if (matches(L::below_cutoff_heading)) {
        h.kind = ReportKind::below_cutoff;
    } else if (matches(L::section_heading)) {
        h.kind = ReportKind::section;
    } else if (matches(L::pick_heading)) {
        h.kind = ReportKind::pick;
        // What the sizes are held to, then the limits asked for.
        if (!follows(L::pick_margins)) follows(L::pick_recommended);
        follows(L::pick_max_loss);
        follows(L::pick_min_power);
    } else if (matches(L::sensitivity_synthesis_heading)) {
        h.kind = ReportKind::synthesis_sensitivity;
    } else {
        return 0;
    }
    h.units = L::metric ? morvane::LengthUnits::millimetres : morvane::LengthUnits::inches;
    with_level = false;
    // A filled guide's fill, under the heading; then a derated peak power's derating.
    if (!follows(L::fill_line)) follows(L::permittivity_line);
    follows(L::derating_line);
    follows(L::roughness_model_line);
    if (h.kind == ReportKind::synthesis_frequency) with_level = follows(L::synthesis_level);
    return taken;
}

}  // namespace

std::size_t read_heading(std::span<const std::string_view> lines, Heading& h, bool& with_level) {
    if (lines.empty() || lines.front().size() < 20) return 0;  // every heading's first line is longer
    const std::size_t inches = read_heading_in<InchLayouts>(lines, h, with_level);
    return inches > 0 ? inches : read_heading_in<MetricLayouts>(lines, h, with_level);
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
        bool with_level = false;
        const std::size_t taken = read_heading(lines, h, with_level);
        if (taken == 0) return false;
        in_.advance(taken);
        if (h.kind == ReportKind::synthesis_frequency && !with_level) {
            report<InchLayouts>(h, false);
            return true;
        }
        if (h.units == morvane::LengthUnits::millimetres)
            report<MetricLayouts>(h, column_heads<MetricLayouts>(h));
        else
            report<InchLayouts>(h, column_heads<InchLayouts>(h));
        return true;
    }

    template <typename L>
    bool column_heads(Heading& h) {
        bool found = false;
        switch (table_of(h.kind)) {
            case ReportKind::impedance:
                found = matches(L::impedance_column_heads);
                break;
            case ReportKind::sensitivity:
                found = matches(L::sensitivity_column_heads);
                break;
            case ReportKind::modes:
                found = matches(h.tm_modes ? L::te_tm_mode_column_heads : L::mode_column_heads);
                break;
            case ReportKind::synthesis:
                found = matches(L::synthesis_column_heads);
                break;
            case ReportKind::below_cutoff:
                // With a vent's attenuation, its depth follows.
                found = matches(L::below_cutoff_depth_column_heads);
                if (found) h.with_depth = take_heading_fields(L::below_cutoff_depth_column_heads, fields_, h);
                if (!found) found = matches(L::below_cutoff_column_heads);
                break;
            case ReportKind::section:
                found = matches(L::section_column_heads);
                break;
            case ReportKind::pick:
                found = matches(L::pick_column_heads);
                break;
            case ReportKind::synthesis_frequency:
            case ReportKind::synthesis_sensitivity:
                break;  // never a table's kind: theirs are the analyses'
        }
        if (found) in_.advance(lines_taken_);
        return found;
    }

    template <typename L>
    void report(const Heading& h, bool table_follows) {
        ++reports_;
        rows_ = 0;
        stars_ = 0;
        sink_.begin(h);
        bool complete = false;
        if (table_follows) {
            switch (table_of(h.kind)) {
                case ReportKind::impedance:
                    complete = impedance_table<L>(h.kind == ReportKind::impedance);
                    break;
                case ReportKind::sensitivity:
                    complete = sensitivity_table<L>();
                    break;
                case ReportKind::modes:
                    complete = h.tm_modes ? mode_table<L, true>() : mode_table<L, false>();
                    break;
                case ReportKind::synthesis:
                    complete = synthesis_table<L>();
                    break;
                case ReportKind::below_cutoff:
                    complete = h.with_depth ? below_cutoff_table<L, true>() : below_cutoff_table<L, false>();
                    break;
                case ReportKind::section:
                    complete = section_table<L>();
                    break;
                case ReportKind::pick:
                    complete = pick_table();
                    break;
                case ReportKind::synthesis_frequency:
                case ReportKind::synthesis_sensitivity:
                    break;  // never a table's kind: theirs are the analyses'
            }
        }
        if (stars_ > star_warnings_shown)
            warn_(h.line, "report " + std::to_string(reports_) + ": " +
                              std::to_string(stars_ - star_warnings_shown) +
                              " more fields printed as asterisks, left empty");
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
        sink_.row(row);
        if (row.kind != RowKind::infinity) ++rows_;  // a sweep row
        return true;
    }

    template <typename L>
    bool impedance_table(bool percent_power_follows) {
        Row row;
        for (;;) {
            // A data row is tried first, being the most common; the Infinity
            // and cutoff rows also fit its blanks and field widths, but not
            // its fields' contents.
            if (row_of<L::impedance_row, CellPlan{8, {0, 1, 2, 3, 4, 5, 6, 7}, 8, ~0b110u}>(row,
                                                                                            RowKind::data) ||
                row_of<L::cutoff_row, CellPlan{8, {0, 1}, 2}>(row, RowKind::cutoff)) {
                emit(row);
            } else if (row_of<L::infinity_row, CellPlan{8, {3, 4, 5, 7}, 4}>(row, RowKind::infinity)) {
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

    template <typename L>
    bool sensitivity_table() {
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

    // With TM lines the table has a seventh column, the mode's type.
    template <typename L, bool with_tm>
    bool mode_table() {
        constexpr std::size_t columns = with_tm ? 7 : 6;
        Row row;
        // The frequency and wavelength of a block's first line stand for the
        // block's further lines; they are kept here, as printed.
        char frequency[16], wavelength[16];
        std::size_t frequency_size = 0, wavelength_size = 0;
        bool in_block = false;
        for (;;) {
            std::string_view type = "TE";
            if (row_of<L::all_modes_cut_off, CellPlan{columns, {0}, 1}>(row, RowKind::cutoff)) {
                in_block = false;
                type = {};
            } else if (row_of<L::first_mode, CellPlan{columns, {0, 1, 2, 3, 4, 5}, 6, ~0b10010u}>(
                           row, RowKind::data)) {
                frequency_size = row.cell[0].copy(frequency, sizeof frequency);
                wavelength_size = row.cell[1].copy(wavelength, sizeof wavelength);
                in_block = true;
                row.cell[0] = {frequency, frequency_size};
                row.cell[1] = {wavelength, wavelength_size};
                block_frequency_ = row.value[0];
                block_wavelength_ = row.value[1];
            } else if (in_block && row_of<L::further_mode, CellPlan{columns, {2, 3, 4, 5}, 4, ~0b10010u}>(
                                       row, RowKind::data)) {
                in_block_cells(row, frequency, frequency_size, wavelength, wavelength_size);
            } else if (with_tm && in_block &&
                       row_of<L::tm_mode, CellPlan{columns, {2, 3, 4, 5}, 4, ~0b10010u}>(row,
                                                                                         RowKind::data)) {
                in_block_cells(row, frequency, frequency_size, wavelength, wavelength_size);
                type = "TM";
            } else {
                return closing_rule<L>();
            }
            if constexpr (with_tm) row.cell[6] = type;
            emit(row);
        }
    }

    template <typename L>
    bool synthesis_table() {
        Row row;
        for (;;) {
            if (!row_of<L::synthesis_row, CellPlan{9, {0, 1, 2, 3, 4, 5, 6, 7, 8}, 9, ~0b110u}>(
                    row, RowKind::data))
                return closing_rule<L>();
            emit(row);
        }
    }

    template <typename L, bool with_depth>
    bool below_cutoff_table() {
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

    template <typename L>
    bool section_table() {
        Row row;
        for (;;) {
            if (!row_of<L::section_row, CellPlan{8, {0, 1, 2, 3, 4, 5, 6, 7}, 8}>(row, RowKind::data))
                return closing_rule<L>();
            emit(row);
        }
    }

    // A pick's rows: a size's name, then its numbers (NaN where it has none
    // over the band); then its notes, up to the closing rule.
    bool pick_table() {
        Row row;
        for (;;) {
            const auto lines = in_.window();
            text::StatementFields fields;
            if (lines.empty() || !text::read_line<pick_row>(lines.front(), fields)) break;
            row.kind = RowKind::data;
            row.line = in_.line_number();
            row.columns = 8;
            row.cell[0] = trimmed(fields.text[0]);
            row.value[0] = no_value;
            bool written = true;
            for (std::size_t k = 1; k < 8 && written; ++k) {
                std::string_view printed;
                float value = no_value;
                if (trimmed(fields.text[k]) == "NaN") {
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
    float block_frequency_ = 0, block_wavelength_ = 0;
};

}  // namespace

std::size_t read_reports(LineReader& input, ReportSink& sink, const Warn& warn) {
    Reader reader(input, sink, warn);
    return reader.run();
}

}  // namespace report
