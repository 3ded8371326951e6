// SPDX-License-Identifier: MIT
// The page's engine: the library's reports behind a small C interface for
// JavaScript (engine.js wraps it). A report is asked for by its kind and its
// named inputs, as "name=value" lines; every answer is text in one buffer,
// valid until the next call, that begins with a status letter: "0" done,
// "1" the inputs cannot be taken (then JSON naming each problem), "2" an
// error of the computations (its message), "3" no answers for the dialog
// (the reason).
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "delivered_defaults.h"  // made from the delivered file when the page is built
#include "morvane/dialog_answers.h"
#include "morvane/figures.h"
#include "morvane/reports.h"
#include "table_cells.h"

namespace {

std::string answer;               // the last call's answer
std::vector<float> field_values;  // the last table's field, where it has one

// The page's answers assume morvane starts beside the delivered defaults
// file: the dialog tests a width synthesis's stop frequency against its width.
const std::optional<float> delivered_defaults_width = morvane::defaults_file_width(delivered_defaults);

constexpr std::int64_t page_most_rows = 1'000'001;

std::vector<std::pair<std::string, std::string>> named_of(const char* lines) {
    std::vector<std::pair<std::string, std::string>> named;
    std::string_view rest(lines);
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        if (line.empty()) continue;
        const std::size_t equals = line.find('=');
        named.emplace_back(std::string(line.substr(0, equals)), equals == std::string_view::npos
                                                                    ? std::string()
                                                                    : std::string(line.substr(equals + 1)));
    }
    return named;
}

// A count with its thousands apart, as the page's messages write them (1,350,001).
std::string grouped(std::int64_t count) {
    std::string digits = std::to_string(count);
    for (std::size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, 1, ',');
    return digits;
}

void json_string(std::string& out, std::string_view text) {
    out += '"';
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += c;
        }
    }
    out += '"';
}

void json_member(std::string& out, const char* name, std::string_view value) {
    if (out.back() != '{') out += ',';
    json_string(out, name);
    out += ':';
    json_string(out, value);
}

void json_number(std::string& out, const char* name, float value) {
    char text[32];
    // Seven significant digits give the size table's figures as written
    // there; they do not always name the float (0.1f and the float above it
    // both print 0.1), which the page does not need.
    std::snprintf(text, sizeof text, "%.7g", double(value));
    if (out.back() != '{') out += ',';
    json_string(out, name);
    out += ':';
    out += text;
}

// The start of an object in a list, after a comma unless it is the first.
void json_open(std::string& out) { out += out.back() == '[' ? "{" : ",{"; }

void json_strings(std::string& out, const char* name, std::span<const std::string_view> texts) {
    if (out.back() != '{') out += ',';
    json_string(out, name);
    out += ":[";
    for (std::size_t k = 0; k < texts.size(); ++k) {
        if (k) out += ',';
        json_string(out, texts[k]);
    }
    out += ']';
}

void json_value(std::string& out, const char* name, const char* value) {  // a number, true or false
    if (out.back() != '{') out += ',';
    json_string(out, name);
    out += ':';
    out += value;
}

// A request from the named inputs and the checks of its values: the problems
// as JSON ({"problems":[{"input":..., "message":...}]}), none when it can be
// computed.
bool requested(const char* kind, const char* lines, morvane::ReportRequest& request, std::string& problems) {
    problems = "{\"problems\":[";
    try {
        request = morvane::report_request(kind, named_of(lines), "", morvane::InputNames::labels);
    } catch (const morvane::NamedInputError& e) {
        problems += "{";
        json_member(problems, "input", e.input);
        json_member(problems, "message", e.what());
        problems += "}]}";
        return false;
    }
    std::vector<morvane::InputProblem> found = morvane::check_report_inputs(request.inputs);
    // The page holds a report's rows in the browser's memory: it takes fewer than the library.
    // Its rows are counted before any is computed: a mode report far above
    // the TE10 band has many rows to a frequency.
    const morvane::ReportDescription& described_kind = morvane::report_description(request.inputs);
    const bool levels = morvane::takes(described_kind, "levels");  // what its rows are counted over
    const bool per_mode = morvane::takes(described_kind, "tm");    // the mode report: a line for each mode
    const std::int64_t rows = found.empty() ? morvane::report_rows(request, page_most_rows) : 0;
    if (rows > page_most_rows)
        found.push_back(
            {levels ? "levels" : "step",
             per_mode ? "the page shows at most 1,000,001 rows, and this mode report has more (a line for "
                        "each mode that propagates at each frequency; morvane-report takes up to 100 "
                        "million)"
                      : "the page shows at most 1,000,001 rows, and this sweep has " + grouped(rows) +
                            " (morvane-report takes up to 100 million)"});
    for (std::size_t k = 0; k < found.size(); ++k) {
        problems += k == 0 ? "{" : ",{";
        json_member(problems, "input", found[k].input);
        json_member(problems, "message", found[k].message);
        problems += "}";
    }
    problems += "]}";
    return found.empty();
}

// One function, not one per caller: the page's engine is kept small.
const char* answered(const char* kind, const char* lines,
                     void (*work)(const morvane::ReportRequest&, const void* with),
                     const void* with = nullptr) {
    morvane::ReportRequest request;
    std::string problems;
    try {
        if (!requested(kind, lines, request, problems)) {
            answer = "1" + problems;
            return answer.c_str();
        }
        answer = "0";
        work(request, with);
    } catch (const std::exception& e) {
        answer = std::string("2") + e.what();
    }
    return answer.c_str();
}

// The column of `key` among the table's, or -1.
int column_at(const std::vector<const morvane::ColumnDescription*>& columns, std::string_view key) {
    for (std::size_t k = 0; k < columns.size(); ++k)
        if (columns[k]->key == key) return int(k);
    return -1;
}

// The lowest mode's field of the request's cross-section, where its
// description draws one: "field" {columns, rows, height, mode, ridges} (the
// cross-section in units of A), its Ex then its Ey at engine_field_values.
void field_of(const morvane::ReportInputs& in) {
    field_values.clear();
    const std::optional<morvane::FieldPicture> drawn = morvane::field_picture(in);
    if (!drawn) return;
    const morvane::FieldPicture& picture = *drawn;
    field_values = picture.ex;
    field_values.insert(field_values.end(), picture.ey.begin(), picture.ey.end());
    answer += ",\"field\":{\"columns\":" + std::to_string(picture.columns) +
              ",\"rows\":" + std::to_string(picture.rows);
    json_number(answer, "height", picture.height);
    json_member(answer, "mode", picture.mode);
    answer += ",\"ridges\":[";
    for (const auto& r : picture.ridges) {
        answer += answer.back() == '[' ? "[" : ",[";
        for (std::size_t k = 0; k < r.size(); ++k) {
            char number[32];
            std::snprintf(number, sizeof number, "%s%.9g", k ? "," : "", double(r[k]));
            answer += number;
        }
        answer += ']';
    }
    answer += "]}";
}

// The table's description for this request, after its heading, as JSON: the
// title, the heading values printed, the columns, the notes of a cutoff and
// an Infinity row, and the figure (its x column, markers and panels, each
// series by its column's place), in the request's units.
void described(const morvane::ReportRequest& request, const morvane::ReportHeading& h,
               const morvane::TableExtras& extras) {
    const morvane::ReportInputs& in = request.inputs;
    const morvane::ReportDescription& kind = morvane::report_description(in);  // of its cross-section
    const morvane::ReportForm form = morvane::report_form(request);
    answer += "{";
    json_member(answer, "csv_columns", h.columns);
    json_member(answer, "title", request.tm_modes && !kind.tm_title.empty() ? kind.tm_title : kind.title);
    answer += ",\"heading\":[";
    for (const morvane::HeadingValueDescription& v : kind.heading) {
        const std::string_view printed = h.value(v.key);
        if (printed.empty()) continue;
        json_open(answer);
        json_member(answer, "label", v.label);
        json_member(answer, "value", printed);
        json_member(answer, "unit", morvane::unit_in(v.unit, h.units));
        answer += '}';
    }
    answer += "],\"columns\":[";
    std::vector<const morvane::ColumnDescription*> columns;
    for (const morvane::ColumnDescription& c : kind.columns) {
        if (!morvane::part_of(c.variant, form)) continue;
        columns.push_back(&c);
        json_open(answer);
        json_member(answer, "key", c.key);
        json_member(answer, "label", c.label);
        json_member(answer, "unit", morvane::unit_in(c.unit, h.units));
        answer += '}';
    }
    answer += ']';
    json_member(answer, "cutoff_note", morvane::filled_in(kind.cutoff_note, kind, h));
    json_value(answer, "cutoff_cells", std::to_string(kind.cutoff_cells).c_str());
    // The names of the rows' kinds (engine_row_kinds), by their values.
    answer += ",\"row_kinds\":[\"data\",\"cutoff\",\"infinity\"]";
    static_assert(int(morvane::TableRow::Kind::data) == 0 && int(morvane::TableRow::Kind::cutoff) == 1 &&
                  int(morvane::TableRow::Kind::infinity) == 2);
    // A kind whose rows offer other reports (a pick's sizes) links each row to
    // its report: the link's named inputs, kind first, which the page puts
    // in an address.
    if (kind.links_to != morvane::ReportKind{}) {
        answer += ",\"links\":[";
        for (const auto& link : extras.links) {
            if (answer.back() != '[') answer += ',';
            answer += "[[\"kind\",";
            json_string(answer, morvane::report_description(kind.links_to).name);
            answer += ']';
            for (const auto& [name, value] : link) {
                answer += ",[";
                json_string(answer, name);
                answer += ',';
                json_string(answer, value);
                answer += ']';
            }
            answer += ']';
        }
        answer += ']';
    }
    json_strings(answer, "warnings",
                 std::vector<std::string_view>(extras.warnings.begin(), extras.warnings.end()));
    json_member(answer, "infinity_label", kind.infinity_label);
    // The figure: x is the swept impedance's column for a synthesis versus levels.
    const int x = column_at(columns, morvane::figure_x_column(request));
    const std::string_view x_label = kind.x_column.empty() && x >= 0 ? columns[std::size_t(x)]->label : "";
    answer += ",\"figure\":{";
    json_value(answer, "x", std::to_string(x).c_str());
    json_member(answer, "x_title", morvane::filled_in(kind.x_title, kind, h, x_label));
    // The colours every door draws with, and the caption.
    const auto colour = [](const char* name, const morvane::FigureColour& c) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "#%02x%02x%02x", c.red, c.green, c.blue);
        json_member(answer, name, hex);
    };
    answer += ",\"colours\":[";
    for (const morvane::FigureColour& c : morvane::curve_colours) {
        answer += answer.back() == '[' ? "{" : ",{";
        colour("rgb", c);
        answer += '}';
    }
    answer += ']';
    colour("marker_colour", morvane::marker_grey);
    colour("design_colour", morvane::design_magenta);
    answer += ",\"caption\":[";
    for (const std::string& line : morvane::figure_caption(kind, h, request.tm_modes).lines) {
        if (answer.back() != '[') answer += ',';
        json_string(answer, line);
    }
    answer += ']';
    answer += ",\"markers\":[";
    for (const morvane::FigureMarker& m : morvane::figure_markers(kind, h)) {
        json_open(answer);
        json_member(answer, "label", m.label);
        json_member(answer, "x", m.printed);
        json_value(answer, "design", m.design ? "true" : "false");
        if (m.point) json_member(answer, "level", m.level_printed);
        answer += '}';
    }
    answer += "],\"panels\":[";
    for (const morvane::PanelDescription& p : kind.panels) {
        if (!morvane::part_of(p.variant, form)) continue;
        json_open(answer);
        json_member(answer, "title", morvane::filled_in(p.title, kind, h));
        json_member(answer, "right_title", morvane::filled_in(p.right_title, kind, h));
        json_value(answer, "log_y", p.log_y ? "true" : "false");
        answer += ",\"series\":[";
        for (const morvane::SeriesDescription& series : p.series) {
            if (!morvane::part_of(series.variant, form)) continue;
            json_open(answer);
            json_value(answer, "column", std::to_string(column_at(columns, series.column)).c_str());
            json_member(answer, "label", series.label);
            json_value(answer, "colour", std::to_string(series.colour).c_str());
            json_member(answer, "at_infinity", series.at_infinity);
            json_value(answer, "right", series.right_axis ? "true" : "false");
            if (series.per_mode) {
                // A curve per mode, told apart by the mode's indices and type.
                answer += ",\"per_mode\":{";
                const auto& c = series.mode_columns;
                json_value(answer, "m", std::to_string(column_at(columns, c.m)).c_str());
                json_value(answer, "n", std::to_string(column_at(columns, c.n)).c_str());
                json_value(answer, "cutoff", std::to_string(column_at(columns, c.cutoff)).c_str());
                json_value(answer, "type", std::to_string(column_at(columns, c.type)).c_str());
                // Each row on its mode's curve (engine_row_curves), from its cells as the page has them.
                morvane::ModeCurves curves(c.tm_twins);
                std::vector<std::int32_t>& row_curves = table_cells::row_curves();
                row_curves.clear();  // a panel of its own each: the same curves
                const int m = column_at(columns, c.m), n = column_at(columns, c.n),
                          cutoff = column_at(columns, c.cutoff), type = column_at(columns, c.type);
                std::vector<std::string_view> cells;
                for (std::size_t k = 0; k < table_cells::rows(); ++k) {
                    if (table_cells::row_kind(k) != morvane::TableRow::Kind::data) {
                        row_curves.push_back(-1);
                        continue;
                    }
                    cells.clear();
                    std::string_view rest = table_cells::row_cells(k);
                    for (std::size_t comma; (comma = rest.find(',')) != std::string_view::npos;
                         rest.remove_prefix(comma + 1))
                        cells.push_back(rest.substr(0, comma));
                    cells.push_back(rest);
                    row_curves.push_back(curves.curve_of(type >= 0 && cells[std::size_t(type)] == "TM",
                                                         cells[std::size_t(m)], cells[std::size_t(n)],
                                                         cells[std::size_t(cutoff)]));
                }
                answer += ",\"curves\":[";
                for (std::size_t k = 0; k < curves.labels().size(); ++k) {
                    json_open(answer);
                    json_member(answer, "label", curves.labels()[k]);
                    json_value(answer, "tm", curves.tm()[k] ? "true" : "false");
                    answer += '}';
                }
                answer += ']';
                json_member(answer, "note", curves.left_out_note());
                answer += '}';
            }
            answer += '}';
        }
        answer += "]}";
    }
    answer += "]}";
    field_of(request.inputs);
    answer += "}";
}

}  // namespace

extern "C" {

// The menus' names and the standard sizes, as JSON.
const char* engine_lists() {
    answer = "0{\"conductors\":[";
    for (std::size_t k = 0; k < morvane::conductor_names().size(); ++k) {
        if (k) answer += ',';
        json_string(answer, morvane::conductor_names()[k]);
    }
    answer += "],\"finishes\":[";
    for (std::size_t k = 0; k < morvane::finish_names().size(); ++k) {
        if (k) answer += ',';
        json_string(answer, morvane::finish_names()[k]);
    }
    answer += "],\"sizes\":[";
    bool first = true;
    for (const morvane::StandardSize& s : morvane::standard_sizes()) {
        answer += first ? "{" : ",{";
        first = false;
        json_member(answer, "eia", s.eia);
        json_member(answer, "iec", s.iec);
        json_member(answer, "british", s.british);
        json_member(answer, "ieee", s.ieee);
        json_member(answer, "precise", s.precise);
        json_number(answer, "width", s.width);
        json_number(answer, "height", s.height);
        json_number(answer, "low", s.band_low);
        json_number(answer, "high", s.band_high);
        // What it gives each input, by the dimension a synthesis seeks.
        answer += ",\"gives\":{";
        for (const morvane::Synthesized method :
             {morvane::Synthesized::height, morvane::Synthesized::width}) {
            if (method != morvane::Synthesized::height) answer += ',';
            json_string(answer, morvane::report_input("method")->choices[std::size_t(method)]);
            answer += ":{";
            for (const morvane::InputDescription& input : morvane::report_inputs())
                if (const float value = morvane::size_gives(s, input.name, method); !std::isnan(value))
                    json_number(answer, input.name.data(), value);
            answer += '}';
        }
        answer += "}}";
    }
    answer += "]}";
    return answer.c_str();
}

// What every kind is, as the page builds its form from it: the kinds (name,
// title, the dialog's function and option, the inputs taken) and every input
// (name, what it measures, label, unit, fallback, delivered value, choices).
const char* engine_descriptions() {
    answer = "0{\"kinds\":[";
    for (const morvane::ReportDescription& d : morvane::report_descriptions()) {
        json_open(answer);
        json_member(answer, "name", d.name);
        json_member(answer, "title", d.title);
        json_member(answer, "tm_title", d.tm_title);
        json_value(answer, "function", std::to_string(d.function).c_str());
        json_member(answer, "function_name", d.function_name);
        json_strings(answer, "inputs", d.inputs);
        // The inputs of its ridged guide, where it has one.
        json_strings(answer, "ridged_inputs",
                     d.ridged != nullptr ? d.ridged->inputs : std::span<const std::string_view>());
        json_value(answer, "touchstone", d.touchstone ? "true" : "false");
        json_value(answer, "sampled", d.draws_samples ? "true" : "false");
        json_member(answer, "example", d.example);
        answer += '}';
    }
    answer += "],\"inputs\":[";
    for (const morvane::InputDescription& input : morvane::report_inputs()) {
        json_open(answer);
        json_member(answer, "name", input.name);
        json_value(answer, "length", input.measure == morvane::Measure::length ? "true" : "false");
        // What a value typed in inches (or per foot) is multiplied by in millimetres (per metre).
        const double to_metric = input.measure == morvane::Measure::length ? morvane::millimetres_per_inch
                                 : input.measure == morvane::Measure::loss ? 1 / morvane::metres_per_foot
                                                                           : 1;
        char factor[32];
        std::snprintf(factor, sizeof factor, "%.17g", to_metric);
        json_value(answer, "to_metric", factor);
        json_value(answer, "flag", input.measure == morvane::Measure::flag ? "true" : "false");
        json_value(answer, "choice", input.measure == morvane::Measure::choice ? "true" : "false");
        json_value(answer, "text", input.measure == morvane::Measure::name ? "true" : "false");
        json_member(answer, "label", input.label);
        json_member(answer, "unit", input.unit);
        json_member(answer, "metric_unit", morvane::unit_in(input.unit, morvane::LengthUnits::millimetres));
        json_member(answer, "fallback", input.fallback);
        json_member(answer, "delivered", input.delivered);
        json_strings(answer, "choices", input.choices);
        json_strings(answer, "choice_labels", input.choice_labels);
        json_member(answer, "group", input.group);
        json_value(answer, "by_size", input.by_size ? "true" : "false");
        // A conductor or a finish: a name from its list, or a value typed.
        json_value(
            answer, "named",
            input.measure == morvane::Measure::resistivity || input.measure == morvane::Measure::roughness
                ? "true"
                : "false");
        json_member(answer, "value_label", input.value_label);
        json_strings(answer, "parts", input.parts);
        answer += '}';
    }
    answer += "]}";
    return answer.c_str();
}

// The inputs a kind takes, as a JSON list of names.
const char* engine_inputs(const char* kind) {
    try {
        answer = "0[";
        for (const std::string_view name : morvane::report_input_names(kind)) {
            if (answer.back() != '[') answer += ',';
            json_string(answer, name);
        }
        answer += "]";
    } catch (const std::exception& e) {
        answer = std::string("2") + e.what();
    }
    return answer.c_str();
}

// The report's table: after the status, the heading as JSON. The rows stay
// in table_cells.cpp, which the page reads them from.
const char* engine_table(const char* kind, const char* lines) {
    table_cells::clear();
    return answered(kind, lines, [](const morvane::ReportRequest& request, const void*) {
        morvane::TableExtras extras;
        const morvane::ReportHeading h = morvane::read_report_table(
            request, [](const morvane::ReportHeading&) {}, table_cells::add, extras);
        described(request, h, extras);
    });
}

// The values of the last table's field: its Ex, then its Ey.
const float* engine_field_values() { return field_values.data(); }

// The table as morvane-report --csv writes it: each value in full, in the request's units.
const char* engine_csv(const char* kind, const char* lines) {
    return answered(kind, lines, [](const morvane::ReportRequest& request, const void*) {
        morvane::write_report_table(request, [](std::string_view text) { answer += text; });
    });
}

// A section as morvane-report --touchstone writes it: a Touchstone 1.1 two-port.
const char* engine_touchstone(const char* kind, const char* lines) {
    return answered(kind, lines, [](const morvane::ReportRequest& request, const void*) {
        morvane::write_touchstone(request, [](std::string_view text) { answer += text; });
    });
}

// The report as morvane stores it, dated as given.
const char* engine_report(const char* kind, const char* lines, int month, int day, int year, int hour,
                          int minute, int second) {
    const morvane::ReportDate date{month, day, year, hour, minute, second};
    return answered(
        kind, lines,
        [](const morvane::ReportRequest& request, const void* date) {
            morvane::write_report(request, *static_cast<const morvane::ReportDate*>(date),
                                  [](std::string_view text) { answer += text; });
        },
        &date);
}

// The dialog's answers that make morvane, beside the delivered defaults
// file, store this report; "3" and the reason when there are none.
const char* engine_answers(const char* kind, const char* lines) {
    return answered(kind, lines, [](const morvane::ReportRequest& request, const void*) {
        std::string why;
        const std::string typed = morvane::dialog_answers(request, delivered_defaults_width, why);
        if (typed.empty())
            answer = "3" + why;
        else
            answer += typed;
    });
}

}  // extern "C"
