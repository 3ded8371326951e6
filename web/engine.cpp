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
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "delivered_defaults.h"  // made from the delivered file when the page is built
#include "morvane/reports.h"

namespace {

std::string answer;                     // the last call's answer
std::vector<float> columns[9];          // the last table's values read back, by column
std::vector<std::uint8_t> row_kinds;    // 0 data, 1 cutoff, 2 infinity
std::vector<char> cells;                // the last table's cells as printed, row after row
std::vector<std::uint32_t> row_starts;  // where each row's cells begin in `cells`, and the end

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

// A request from the named inputs and the checks of its values: the problems
// as JSON ({"problems":[{"input":..., "message":...}]}), none when it can be
// computed.
bool requested(const char* kind, const char* lines, morvane::ReportRequest& request, std::string& problems) {
    problems = "{\"problems\":[";
    try {
        request = morvane::report_request(kind, named_of(lines));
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
    const bool levels = request.inputs.kind == morvane::ReportKind::synthesis;
    const std::int64_t rows = found.empty() ? morvane::report_rows(request, page_most_rows) : 0;
    if (rows > page_most_rows)
        found.push_back(
            {levels ? "levels" : "step",
             request.inputs.kind == morvane::ReportKind::modes
                 ? "the page shows at most 1,000,001 rows, and this mode report has more (a line for "
                   "each mode that propagates at each frequency; morvane-report takes up to 100 "
                   "million)"
                 : "the page shows at most 1,000,001 rows, and this sweep has " + std::to_string(rows) +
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

template <typename Work>
const char* answered(const char* kind, const char* lines, Work work) {
    morvane::ReportRequest request;
    std::string problems;
    try {
        if (!requested(kind, lines, request, problems)) {
            answer = "1" + problems;
            return answer.c_str();
        }
        answer = "0";
        work(request);
    } catch (const std::exception& e) {
        answer = std::string("2") + e.what();
    }
    return answer.c_str();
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
        json_number(answer, "width", s.width);
        json_number(answer, "height", s.height);
        json_number(answer, "low", s.band_low);
        json_number(answer, "high", s.band_high);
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
// here: each row's kind, each column's values read back, and each row's
// cells as printed, joined by commas (engine_cells, engine_row_starts), so
// that the page decodes only the rows it shows.
const char* engine_table(const char* kind, const char* lines) {
    for (auto& column : columns) column.clear();
    row_kinds.clear();
    cells.clear();
    row_starts.assign(1, 0);
    return answered(kind, lines, [](const morvane::ReportRequest& request) {
        const auto each = [](const morvane::TableRow& row) {
            for (std::size_t k = 0; k < row.columns; ++k) {
                if (k) cells.push_back(',');
                cells.insert(cells.end(), row.cell[k].begin(), row.cell[k].end());
                columns[k].push_back(row.value[k]);
            }
            row_starts.push_back(std::uint32_t(cells.size()));
            row_kinds.push_back(static_cast<std::uint8_t>(row.kind));
        };
        morvane::ReportRequest shown = request;  // the table shows the report's inches
        shown.units = morvane::LengthUnits::inches;
        const morvane::ReportHeading h = morvane::read_report_table(
            shown, [](const morvane::ReportHeading&) {}, each);
        answer += "{";
        json_member(answer, "columns", h.columns);
        json_member(answer, "a", h.a);
        json_member(answer, "b", h.b);
        json_member(answer, "res", h.res);
        json_member(answer, "sr", h.sr);
        json_member(answer, "lc10", h.lc10);
        json_member(answer, "fc10", h.fc10);
        json_member(answer, "fc20", h.fc20);
        json_member(answer, "synthesized", h.synthesized);
        json_member(answer, "design", h.design_frequency);
        json_member(answer, "impedance", h.impedance_label);
        json_member(answer, "level", h.level);
        json_member(answer, "central", h.central);
        json_member(answer, "percent", h.percent);
        answer += "}";
    });
}

std::size_t engine_rows() { return row_kinds.size(); }
const char* engine_cells() { return cells.data(); }
const std::uint32_t* engine_row_starts() { return row_starts.data(); }
const std::uint8_t* engine_row_kinds() { return row_kinds.data(); }
// Column k's values of the last table, one per row (rows that lack the
// column are not counted: every column of a table is as long as its rows).
const float* engine_column(int k) { return k >= 0 && k < 9 ? columns[k].data() : nullptr; }

// The table as morvane-plot --csv writes it, in the request's units.
const char* engine_csv(const char* kind, const char* lines) {
    return answered(kind, lines, [](const morvane::ReportRequest& request) {
        morvane::write_report_table(request, [](std::string_view text) { answer += text; });
    });
}

// The report as morvane stores it, dated as given.
const char* engine_report(const char* kind, const char* lines, int month, int day, int year, int hour,
                          int minute, int second) {
    return answered(kind, lines, [&](const morvane::ReportRequest& request) {
        morvane::write_report(request, {month, day, year, hour, minute, second},
                              [](std::string_view text) { answer += text; });
    });
}

// The dialog's answers that make morvane, beside the delivered defaults
// file, store this report; "3" and the reason when there are none.
const char* engine_answers(const char* kind, const char* lines) {
    return answered(kind, lines, [](const morvane::ReportRequest& request) {
        std::string why;
        const std::string typed = morvane::dialog_answers(request, delivered_defaults_width, why);
        if (typed.empty())
            answer = "3" + why;
        else
            answer += typed;
    });
}

}  // extern "C"
