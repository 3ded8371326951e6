// SPDX-License-Identifier: MIT
// morvane.reports: a function per kind of report, made from the kinds'
// descriptions: its keywords are the inputs the kind takes (a hyphen as an
// underscore, a Python keyword with an underscore after it: from_), each
// with its description's fallback as its default (None where it has none),
// and it gives the report's table as morvane-report's CSV has it: a dict of
// the columns by key, values as computed, in the units asked for.
#include "python/report_functions.h"

#include <pybind11/eval.h>
#include <pybind11/numpy.h>
#include <pybind11/stl.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "morvane/reports.h"

namespace py = pybind11;

namespace morvane::python {
namespace {

// An input's name as a keyword: morvane-report's option with underscores,
// and an underscore after a name Python keeps for itself.
std::string keyword_of(std::string_view input) {
    std::string name(input);
    for (char& c : name)
        if (c == '-') c = '_';
    if (py::module_::import("keyword").attr("iskeyword")(name).cast<bool>()) name += '_';
    return name;
}

// A keyword's value as the reports take it: a flag given true is there, one
// given false is not; a number as Python writes it (the shortest that reads
// back); a name as it stands.
bool named_value(const py::handle& value, std::string& text) {
    if (value.is_none()) return false;
    if (py::isinstance<py::bool_>(value)) {
        text = "true";
        return value.cast<bool>();
    }
    if (py::isinstance<py::str>(value) || py::isinstance<py::int_>(value) ||
        py::isinstance<py::float_>(value)) {
        text = py::str(value);
        return true;
    }
    throw py::type_error("a report's input is a number, a name or a flag, not " +
                         std::string(py::str(value.get_type().attr("__name__"))));
}

// The columns of the table the request's report has, in its order.
std::vector<const ColumnDescription*> columns_of(const ReportRequest& request) {
    const ReportForm form = report_form(request);
    std::vector<const ColumnDescription*> columns;
    for (const ColumnDescription& c : report_description(request.inputs).columns)
        if (part_of(c.variant, form)) columns.push_back(&c);
    return columns;
}

// The report of the kind from its keywords, as a dict of its table's
// columns; ValueError naming each input that the report refuses.
py::dict report_table(const std::string& kind, const py::dict& given) {
    std::vector<std::pair<std::string, std::string>> named;
    for (const std::string_view input : report_input_names(kind)) {
        const std::string keyword = keyword_of(input);
        std::string text;
        if (given.contains(keyword) && named_value(given[py::str(keyword)], text))
            named.emplace_back(std::string(input), std::move(text));
    }
    ReportRequest request;
    try {
        request = report_request(kind, named);
    } catch (const NamedInputError& e) {
        throw py::value_error(keyword_of(e.input) + ": " + e.what());
    }
    std::string refused;
    for (const InputProblem& p : check_report_inputs(request.inputs))
        refused.append(refused.empty() ? "" : "; ").append(keyword_of(p.input) + ": " + p.message);
    if (!refused.empty()) throw py::value_error(refused);
    const std::vector<const ColumnDescription*> columns = columns_of(request);
    std::vector<std::vector<float>> values(columns.size());
    std::vector<py::list> names(columns.size());
    {
        // Names are kept as Python strings, so the interpreter stays held.
        read_report_table(
            request, [](const ReportHeading&) {},
            [&](const TableRow& row) {
                for (std::size_t k = 0; k < columns.size(); ++k) {
                    if (columns[k]->measure == Measure::name)
                        names[k].append(py::str(std::string(row.cell[k])));
                    else
                        values[k].push_back(row.value[k]);
                }
            });
    }
    py::dict out;
    for (std::size_t k = 0; k < columns.size(); ++k) {
        const ColumnDescription& c = *columns[k];
        const py::str key(column_key(c, request.units));
        const std::vector<float>& v = values[k];
        if (c.measure == Measure::name) {
            out[key] = names[k];
        } else if (c.measure == Measure::flag) {
            py::array_t<bool> a(py::ssize_t(v.size()));
            for (std::size_t r = 0; r < v.size(); ++r) a.mutable_data()[r] = v[r] != 0;
            out[key] = a;
        } else if (c.measure == Measure::count) {
            py::array_t<std::int32_t> a(py::ssize_t(v.size()));
            for (std::size_t r = 0; r < v.size(); ++r)
                a.mutable_data()[r] = std::isnan(v[r]) ? 0 : std::int32_t(v[r]);
            out[key] = a;
        } else {
            out[key] = py::array_t<float>(py::ssize_t(v.size()), v.data());
        }
    }
    return out;
}

// What each keyword of a kind's function is: (keyword, default, help).
py::list keywords_of(const ReportDescription& kind) {
    py::list out;
    for (const std::string_view name : report_input_names(kind.name)) {  // a round guide's diameter too
        const InputDescription& input = *report_input(name);
        py::object fallback = py::none();
        if (input.measure == Measure::flag)
            fallback = py::bool_(false);
        else if (!input.fallback.empty() && input.measure == Measure::ratio)
            fallback = py::float_(std::stod(std::string(input.fallback)));
        else if (!input.fallback.empty())
            fallback = py::str(std::string(input.fallback));
        out.append(py::make_tuple(keyword_of(name), fallback, input_help(input)));
    }
    return out;
}

// Made in Python so that each function has its signature (help() and
// inspect show its keywords and defaults) and refuses a keyword it lacks.
constexpr const char* made_in_python = R"py(
import inspect

def _report_function(kind, summary, keywords, table):
    signature = inspect.Signature(
        [inspect.Parameter(k, inspect.Parameter.KEYWORD_ONLY, default=d) for k, d, _ in keywords])
    def report(**given):
        return table(kind, signature.bind(**given).arguments)
    report.__signature__ = signature
    report.__name__ = report.__qualname__ = kind.replace('-', '_')
    report.__doc__ = (summary + ': its table as a dict of columns by key, as morvane-report ' + kind +
                      ' --csv gives it.\n\n' + '\n'.join(f'{k}: {h}' for k, _, h in keywords))
    return report
)py";

}  // namespace

void add_report_functions(py::module_& m) {
    py::module_ reports = m.def_submodule(
        "reports",
        "A function per kind of report, its keywords the report's inputs with their defaults; each gives "
        "the report's table as a dict of columns.");
    py::dict scope;
    py::exec(made_in_python, scope);
    const py::cpp_function table(&report_table);
    for (const ReportDescription& kind : report_descriptions()) {
        const std::string name = keyword_of(kind.name);
        reports.attr(name.c_str()) = scope["_report_function"](
            std::string(kind.name), std::string(kind.summary), keywords_of(kind), table);
    }
}

}  // namespace morvane::python
