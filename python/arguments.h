// SPDX-License-Identifier: MIT
#pragma once
// The module's arguments: numbers or arrays of them, impedance types,
// conductors and finishes by name or value, the units, lengths in them, the
// derating keywords, and a synthesis given back; each keyword's default from
// its input's description.

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <exception>
#include <memory>
#include <span>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "morvane/reports.h"

namespace morvane::python {

namespace py = pybind11;
using namespace pybind11::literals;

using FloatArray = py::array_t<float, py::array::c_style | py::array::forcecast>;

// A number or an array of numbers of any shape, as float32.
struct Numbers {
    bool scalar = true;
    float value = 0;
    FloatArray array;

    std::size_t size() const { return scalar ? 1 : std::size_t(array.size()); }
    std::span<const float> span() const { return {scalar ? &value : array.data(), size()}; }
    float operator[](std::size_t k) const { return scalar ? value : array.data()[k]; }
    std::vector<py::ssize_t> shape() const { return {array.shape(), array.shape() + array.ndim()}; }
};

inline Numbers numbers(const py::handle& given, const char* name) {
    Numbers out;
    // A Python or numpy number (np.float32 from a loop over an array) as it is.
    if (py::isinstance<py::float_>(given) || py::isinstance<py::int_>(given) ||
        (!py::isinstance<py::array>(given) && !py::isinstance<py::sequence>(given) &&
         PyNumber_Check(given.ptr()) && !PyComplex_Check(given.ptr()))) {
        out.value = given.cast<float>();
        return out;
    }
    // numpy would read "10" or ["10"] as a number: text is refused, as a
    // single float argument refuses it.
    const auto refuse = [&] {
        throw py::type_error(std::string(name) + " must be a number or an array of numbers, not " +
                             std::string(py::str(py::type::handle_of(given).attr("__name__"))));
    };
    if (py::isinstance<py::str>(given) || py::isinstance<py::bytes>(given)) refuse();
    const py::array any = py::array::ensure(given);
    if (!any || std::string_view("biuf").find(any.dtype().kind()) == std::string_view::npos) refuse();
    out.array = FloatArray::ensure(any);
    if (!out.array) refuse();
    if (out.array.ndim() == 0) {
        out.value = *out.array.data();
        return out;
    }
    out.scalar = false;
    return out;
}

// An impedance type by its label ("Z(P,I)", in any case, blanks ignored) or
// as "z" and its choice ("zpi").
inline morvane::Impedance impedance_named(const std::string& name) {
    std::string key, known;
    for (char ch : name)
        if (ch != ' ') key += char(std::tolower(static_cast<unsigned char>(ch)));
    for (const morvane::ImpedanceName& n : morvane::impedance_names()) {
        std::string label;
        for (char ch : n.label) label += char(std::tolower(static_cast<unsigned char>(ch)));
        if (key == label || (key.starts_with('z') && std::string_view(key).substr(1) == n.choice))
            return n.type;
        known.append(known.empty() ? "" : ", ").append(n.label);
    }
    throw py::value_error("no impedance type is called \"" + name + "\"; known: " + known);
}

inline const char* impedance_label(morvane::Impedance type) {
    return morvane::impedance_name(type).label.data();
}

// An argument that takes a number (or what `also` says besides), refused
// with TypeError naming it when it is of another type.
inline float number_argument(const py::handle& given, const char* name, const char* also = "") {
    if (!py::isinstance<py::str>(given) && !py::isinstance<py::bytes>(given) && PyNumber_Check(given.ptr()) &&
        !PyComplex_Check(given.ptr()) && !py::isinstance<py::array>(given)) {
        try {
            return given.cast<float>();
        } catch (const py::cast_error&) {
        }
    }
    throw py::type_error(std::string(name) + " must be a number" + also + ", not " +
                         std::string(py::str(py::type::handle_of(given).attr("__name__"))));
}

// A resistivity or roughness given as a number or by the menu's name.
inline float number_or_named(const py::handle& given, float (*named)(std::string_view), const char* name) {
    if (py::isinstance<py::str>(given)) return named(given.cast<std::string>());
    return number_argument(given, name, " or a name");
}
inline morvane::Conductor conductor(const py::handle& res, const py::handle& sr,
                                    const std::string& model = "fit") {
    morvane::RoughnessModel named = morvane::RoughnessModel::fit;
    try {
        named = morvane::roughness_model_named(model);
    } catch (const std::invalid_argument& e) {
        throw py::value_error(std::string("roughness_model: ") + e.what());
    }
    return {number_or_named(res, morvane::resistivity_of, "resistivity"),
            number_or_named(sr, morvane::roughness_of, "roughness"), named};
}

// The units keyword: the choices and default of the reports' units input
// ("in" or "mm"), the first of its choices being inches.
inline const morvane::InputDescription& units_input() { return *morvane::report_input("units"); }
// A keyword argument whose default is the named input's fallback as its
// description gives it: a number for a ratio, else the name (a conductor,
// a finish, a model, the units), which the function reads as it reads any.
inline py::arg_v keyword(const char* keyword, std::string_view input_name) {
    const morvane::InputDescription& input = *morvane::report_input(input_name);
    const std::string fallback(input.fallback);
    if (input.measure == morvane::Measure::ratio) return py::arg(keyword) = std::stof(fallback);
    return py::arg(keyword) = fallback;
}
inline morvane::LengthUnits units_named(const std::string& units) {
    const auto choices = units_input().choices;
    for (std::size_t k = 0; k < choices.size(); ++k)
        if (choices[k] == units)
            return k == 0 ? morvane::LengthUnits::inches : morvane::LengthUnits::millimetres;
    throw py::value_error("units must be \"" + std::string(choices[0]) + "\" or \"" +
                          std::string(choices[1]) + "\", not \"" + units + "\"");
}
// A length given in the units, in inches; in millimetres one that is not
// positive is refused here, in the millimetres given.
inline float inches(double length, morvane::LengthUnits units, const char* what) {
    if (units == morvane::LengthUnits::inches) return float(length);
    if (!(length > 0) || !std::isfinite(length))
        throw py::value_error(std::string(what) + " (mm) must be positive and finite, not " +
                              std::string(py::str(py::float_(length))));
    return morvane::inches_from_millimetres(length);
}

inline morvane::Range range(float start, float stop, float step) { return {start, stop, step}; }

// A sweep's values checked as its report's would be, between the first row
// that propagates and the last (rows in cutoff have none): ValueError naming
// the argument whose value overflows them.
inline void refuse_uncarried(const morvane::ReportInputs& in) {
    for (const morvane::InputProblem& p : morvane::check_report_values(in)) {
        std::string name = p.input;
        std::replace(name.begin(), name.end(), '-', '_');
        if (name == "conductor") name = "resistivity";
        throw py::value_error(name + ": " + p.message);
    }
}
template <typename Row, typename Propagates>
void refuse_uncarried(morvane::ReportInputs in, const std::vector<Row>& rows, Propagates propagates,
                      float Row::*frequency) {
    const auto first = std::find_if(rows.begin(), rows.end(), propagates);
    if (first == rows.end()) return;
    in.frequencies = {(*first).*frequency, rows.back().*frequency, in.frequencies.step};
    refuse_uncarried(in);
}

// The derating keywords: vswr, and altitude (m) or pressure (kPa, None: the altitude's).
inline morvane::Derating derating_of(float vswr, float altitude, const py::object& pressure) {
    morvane::Derating d{vswr, altitude};
    if (!pressure.is_none()) {
        if (altitude != 0.0f)
            throw py::value_error("altitude and pressure together: the pressure stands for the altitude");
        d.pressure = number_argument(pressure, "pressure", " or None");
    }
    morvane::peak_power_derating(d);  // checks them
    return d;
}
inline morvane::Synthesis synthesis_from(const py::dict& given) {
    morvane::Synthesis s;
    try {
        for (const morvane::ResultValue<morvane::Synthesis>& v : morvane::synthesis_values()) {
            const py::object value = given[v.key.data()];
            if (v.names.empty()) {
                v.set(s, value.cast<float>());
                continue;
            }
            const std::string_view name = impedance_label(impedance_named(value.cast<std::string>()));
            v.set(s, float(std::find(v.names.begin(), v.names.end(), name) - v.names.begin()));
        }
    } catch (const py::error_already_set&) {
        throw py::value_error("synthesis must be the dict of synthesize_height or synthesize_width");
    }
    return s;
}

}  // namespace morvane::python
