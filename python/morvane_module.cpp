// SPDX-License-Identifier: MIT
// import morvane: the computations of the morvane waveguide calculator for
// Python, through libmorvane. Values are float32, equal to the reports'.
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include "python/report_functions.h"

#include <sys/mman.h>
#include <unistd.h>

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

namespace py = pybind11;
using namespace pybind11::literals;

namespace {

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

Numbers numbers(const py::handle& given, const char* name) {
    Numbers out;
    // A Python or numpy number (np.float32 from a loop over an array) as it is.
    if (py::isinstance<py::float_>(given) || py::isinstance<py::int_>(given) ||
        (!py::isinstance<py::array>(given) && !py::isinstance<py::sequence>(given) &&
         PyNumber_Check(given.ptr()))) {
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

// A large new array's pages made present in one madvise call (ordinary
// pages: nothing asks for large ones): a page fault each as the results first
// touch them costs more than computing the results.
template <typename T>
void prepare(T* data, py::ssize_t bytes) {
#ifdef MADV_POPULATE_WRITE
    if (bytes >= (py::ssize_t(1) << 16)) {  // whole pages only: the first and last may hold other data
        const std::size_t page = std::size_t(sysconf(_SC_PAGESIZE));
        char* const begin = reinterpret_cast<char*>(data);
        const std::size_t skip = (page - reinterpret_cast<std::uintptr_t>(begin) % page) % page;
        const std::size_t whole = std::size_t(bytes) > skip ? (std::size_t(bytes) - skip) / page * page : 0;
        if (whole > 0) madvise(begin + skip, whole, MADV_POPULATE_WRITE);
    }
#endif
}

// Named results, one per input number: plain values for a number, arrays of
// the input's shape for an array. The arrays are made first, with the
// interpreter held, and filled in place without it.
class Results {
public:
    Results(const Numbers& in, std::vector<const char*> floats, std::vector<const char*> flags = {})
        : scalar_(in.scalar), float_names_(std::move(floats)), flag_names_(std::move(flags)) {
        if (scalar_) {  // no arrays: a number's results are plain values, one per name
            scalar_floats_.resize(float_names_.size());
            scalar_flags_ = std::make_unique<bool[]>(flag_names_.size());
            for (std::size_t k = 0; k < float_names_.size(); ++k) float_data_.push_back(&scalar_floats_[k]);
            for (std::size_t k = 0; k < flag_names_.size(); ++k) flag_data_.push_back(&scalar_flags_[k]);
            return;
        }
        // The float columns are rows of one block: one allocation, filled
        // faster than one per column (measured; see docs/performance.md).
        // Each column is a view of the block, in the input's shape.
        const std::vector<py::ssize_t> shape = in.shape();
        std::vector<py::ssize_t> strides(shape.size());
        py::ssize_t stride = sizeof(float);
        for (std::size_t d = shape.size(); d-- > 0;) strides[d] = stride, stride *= shape[d];
        const py::ssize_t n = py::ssize_t(in.size());
        py::array_t<float> block({py::ssize_t(float_names_.size()), n});
        for (std::size_t k = 0; k < float_names_.size(); ++k)
            floats_.emplace_back(shape, strides, block.mutable_data() + py::ssize_t(k) * n, block);
        for (std::size_t k = 0; k < flag_names_.size(); ++k) flags_.emplace_back(shape);
        for (auto& a : floats_) float_data_.push_back(a.mutable_data());
        for (auto& a : flags_) flag_data_.push_back(a.mutable_data());
    }
    // Makes the pages of results begin to end present, on the thread that
    // computes them.
    void prepare(std::size_t begin, std::size_t end) {
        for (float* data : float_data_) ::prepare(data + begin, py::ssize_t((end - begin) * sizeof(float)));
        for (bool* data : flag_data_) ::prepare(data + begin, py::ssize_t((end - begin) * sizeof(bool)));
    }
    float* floats(std::size_t k) { return float_data_[k]; }
    bool* flags(std::size_t k) { return flag_data_[k]; }

    py::dict dict() const {
        py::dict out;
        for (std::size_t k = 0; k < float_names_.size(); ++k) out[float_names_[k]] = pack(k);
        for (std::size_t k = 0; k < flag_names_.size(); ++k) {
            if (scalar_)
                out[flag_names_[k]] = bool(flag_data_[k][0]);
            else
                out[flag_names_[k]] = flags_[k];
        }
        return out;
    }
    py::object pack(std::size_t k) const {
        if (scalar_) return py::float_(double(float_data_[k][0]));
        return floats_[k];
    }
    py::object single() const { return pack(0); }

private:
    bool scalar_;
    std::vector<float> scalar_floats_;
    std::unique_ptr<bool[]> scalar_flags_;  // not a vector<bool>: each flag is written through a bool*
    std::vector<const char*> float_names_, flag_names_;
    std::vector<py::array_t<float>> floats_;
    std::vector<py::array_t<bool>> flags_;
    std::vector<float*> float_data_;
    std::vector<bool*> flag_data_;
};

// An impedance type by its label ("Z(P,I)", in any case, blanks ignored) or
// as "z" and its choice ("zpi").
morvane::Impedance impedance_named(const std::string& name) {
    std::string key, known;
    for (char ch : name)
        if (ch != ' ') key += char(std::tolower(static_cast<unsigned char>(ch)));
    for (const morvane::ImpedanceName& n : morvane::impedance_names()) {
        std::string label;
        for (char ch : n.label) label += char(std::tolower(static_cast<unsigned char>(ch)));
        if (key == label || key == "z" + std::string(n.choice)) return n.type;
        known += (known.empty() ? "" : ", ") + std::string(n.label);
    }
    throw py::value_error("no impedance type is called \"" + name + "\"; known: " + known);
}

const char* impedance_label(morvane::Impedance type) { return morvane::impedance_name(type).label.data(); }

// A resistivity or roughness given as a number or by the menu's name.
float number_or_named(const py::handle& given, float (*named)(std::string_view)) {
    if (py::isinstance<py::str>(given)) return named(given.cast<std::string>());
    return given.cast<float>();
}
morvane::Conductor conductor(const py::handle& res, const py::handle& sr, const std::string& model = "fit") {
    morvane::RoughnessModel named = morvane::RoughnessModel::fit;
    try {
        named = morvane::roughness_model_named(model);
    } catch (const std::invalid_argument& e) {
        throw py::value_error(std::string("roughness_model: ") + e.what());
    }
    return {number_or_named(res, morvane::resistivity_of), number_or_named(sr, morvane::roughness_of), named};
}

// One field of a piece of results into its column, a column at a time so
// that each column is written as one run.
template <typename Result, typename Field>
void spread(std::span<Result> got, Field Result::*field, Field* column) {
    for (std::size_t k = 0; k < got.size(); ++k) column[k] = got[k].*field;
}

// Runs `part(begin, end)` over [0, count) split among the machine's cores
// when the count is large, with the interpreter free. Each thread has its own
// computation record. An error stops its part; the error of the earliest part
// is raised, as a loop from the start would raise it.
template <typename Part>
void in_parallel(std::size_t count, Results& out, Part part) {
    constexpr std::size_t least_per_thread = 1 << 16;
    static const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    const std::size_t threads = std::max<std::size_t>(1, std::min(cores, count / least_per_thread));
    std::vector<std::exception_ptr> errors(threads);
    auto run = [&](std::size_t t) {
        try {
            const std::size_t begin = count * t / threads, end = count * (t + 1) / threads;
            out.prepare(begin, end);
            part(begin, end);
        } catch (...) {
            errors[t] = std::current_exception();
        }
    };
    {
        py::gil_scoped_release free;
        std::vector<std::thread> others;
        for (std::size_t t = 1; t < threads; ++t) {
            try {
                others.emplace_back(run, t);
            } catch (const std::system_error&) {  // no thread to be had: this one does the part
                run(t);
            }
        }
        run(0);
        for (auto& other : others) other.join();
    }
    for (const auto& error : errors)
        if (error) std::rethrow_exception(error);
}

// Runs `each(piece, results, at)` over the input numbers in pieces, in
// parallel: the library's results for a piece are spread into the output
// columns while they are in the cache.
template <typename Result, typename Each>
void in_pieces(const Numbers& in, Results& out, Each each) {
    const std::span<const float> all = in.span();
    in_parallel(all.size(), out, [&](std::size_t begin, std::size_t end) {
        constexpr std::size_t piece = 1024;
        std::vector<Result> got(std::min(end - begin, piece));
        for (std::size_t at = begin; at < end; at += piece) {
            const std::size_t n = std::min(piece, end - at);
            each(all.subspan(at, n), std::span<Result>(got.data(), n), at);
        }
    });
}

// The columns of a kind's table that a function of one frequency gives: all
// but the swept frequency (the first), and, for those that do not compute
// it, the loss.
std::vector<const morvane::ColumnDescription*> columns_at_one_frequency(morvane::ReportKind kind) {
    std::vector<const morvane::ColumnDescription*> columns;
    for (const morvane::ColumnDescription& c : morvane::report_description(kind).columns.subspan(1))
        if (c.measure != morvane::Measure::loss && morvane::part_of(c.variant, {})) columns.push_back(&c);
    return columns;
}

// The results of `compute(frequencies, results)` for every input frequency,
// as the columns of `kind`'s table (each result seen as that table's row by
// `as_row`) and "propagates".
template <typename Result, typename Row, typename Compute>
py::dict per_frequency(const Numbers& f, morvane::ReportKind kind, Row (*as_row)(float, const Result&),
                       Compute compute) {
    const std::vector<const morvane::ColumnDescription*> columns = columns_at_one_frequency(kind);
    std::vector<const char*> names;
    for (const auto* column : columns) names.push_back(column->key.data());  // the descriptions' literals
    Results out(f, names, {"propagates"});
    in_pieces<Result>(f, out, [&](std::span<const float> piece, std::span<Result> got, std::size_t at) {
        compute(piece, got);
        std::vector<Row> rows(got.size());
        for (std::size_t k = 0; k < got.size(); ++k) rows[k] = as_row(piece[k], got[k]);
        for (std::size_t c = 0; c < columns.size(); ++c) {
            float* values = out.floats(c) + at;
            for (std::size_t k = 0; k < rows.size(); ++k)
                values[k] = morvane::row_value(*columns[c], rows[k]);
        }
        spread(got, &Result::propagates, out.flags(0) + at);
    });
    return out.dict();
}

morvane::ImpedanceRow impedance_row_of(float f, const morvane::AtFrequency& at) {
    return {f,      at.propagates, at.wavelength, at.guide_wavelength, at.zpi,
            at.zvi, at.zpv,        0.0f,          at.peak_power};
}
morvane::SensitivityRow sensitivity_row_of(float f, const morvane::Sensitivities& s) { return {f, s}; }

// Runs `each(k)` for every input number with the interpreter free.
template <typename Each>
void for_each_number(const Numbers& in, Each each) {
    py::gil_scoped_release free;
    for (std::size_t k = 0; k < in.size(); ++k) each(k);
}

// A table as a dict of named columns: pandas.DataFrame(table) takes it as it is.
class Table {
public:
    explicit Table(std::size_t rows) : rows_(rows) {}
    float* floats(std::string_view name) { return add(float_columns_, name); }
    bool* flags(std::string_view name) { return add(flag_columns_, name); }
    std::int32_t* ints(std::string_view name) { return add(int_columns_, name); }
    py::dict dict() const {
        py::dict out;
        for (const auto& [name, values] : order_) out[py::str(name)] = values;
        return out;
    }

private:
    template <typename T>
    T* add(std::vector<py::array_t<T>>& where, std::string_view name) {
        where.emplace_back(py::ssize_t(rows_));
        order_.emplace_back(std::string(name), where.back());
        return where.back().mutable_data();
    }
    std::size_t rows_;
    std::vector<py::array_t<float>> float_columns_;
    std::vector<py::array_t<bool>> flag_columns_;
    std::vector<py::array_t<std::int32_t>> int_columns_;
    std::vector<std::pair<std::string, py::object>> order_;
};

py::dict synthesis_dict(const morvane::Synthesis& s) {
    return py::dict("a_in"_a = double(s.guide.width), "b_in"_a = double(s.guide.height),
                    "fc10_GHz"_a = double(s.fc10), "impedance"_a = impedance_label(s.type),
                    "level_ohm"_a = double(s.level), "f_GHz"_a = double(s.frequency));
}

// The columns of a kind's table as its description names them, in its
// order, from the sweep's rows: whole numbers as int32, the rest float32;
// "propagates" after the first column where the rows say it; the first
// `skipped` columns left out.
// In millimetres the lengths and losses are in mm and dB/m, their keys
// _mm and _dB_per_m.
template <typename Row>
py::dict described_table(morvane::ReportKind kind, morvane::ReportForm form, const std::vector<Row>& rows,
                         bool (*propagates)(const Row&) = nullptr, Table* leading = nullptr,
                         std::size_t skipped = 0, morvane::LengthUnits units = morvane::LengthUnits::inches) {
    Table own(rows.size());
    Table& out = leading ? *leading : own;
    bool first = true;
    for (const morvane::ColumnDescription& column :
         morvane::report_description(kind).columns.subspan(skipped)) {
        if (!morvane::part_of(column.variant, form) || column.measure == morvane::Measure::name) continue;
        const std::string key = morvane::column_key(column, units);
        if (column.measure == morvane::Measure::count) {
            std::int32_t* values = out.ints(key);
            for (std::size_t k = 0; k < rows.size(); ++k)
                values[k] = std::int32_t(morvane::row_value(column, rows[k]));
        } else if (column.measure == morvane::Measure::flag) {
            bool* values = out.flags(key);
            for (std::size_t k = 0; k < rows.size(); ++k)
                values[k] = morvane::row_value(column, rows[k]) != 0;
        } else {
            float* values = out.floats(key);
            for (std::size_t k = 0; k < rows.size(); ++k)
                values[k] = morvane::in_units(morvane::row_value(column, rows[k]), column.measure, units);
        }
        if (first && propagates) {
            bool* flags = out.flags("propagates");
            for (std::size_t k = 0; k < rows.size(); ++k) flags[k] = propagates(rows[k]);
        }
        first = false;
    }
    return out.dict();
}

// The units keyword: the choices and default of the reports' units input
// ("in" or "mm"), the first of its choices being inches.
const morvane::InputDescription& units_input() { return *morvane::report_input("units"); }
// A keyword argument whose default is the named input's fallback as its
// description gives it: a number for a ratio, else the name (a conductor,
// a finish, a model, the units), which the function reads as it reads any.
py::arg_v keyword(const char* keyword, std::string_view input_name) {
    const morvane::InputDescription& input = *morvane::report_input(input_name);
    const std::string fallback(input.fallback);
    if (input.measure == morvane::Measure::ratio) return py::arg(keyword) = std::stof(fallback);
    return py::arg(keyword) = fallback;
}
morvane::LengthUnits units_named(const std::string& units) {
    const auto choices = units_input().choices;
    for (std::size_t k = 0; k < choices.size(); ++k)
        if (choices[k] == units)
            return k == 0 ? morvane::LengthUnits::inches : morvane::LengthUnits::millimetres;
    throw py::value_error("units must be \"" + std::string(choices[0]) + "\" or \"" +
                          std::string(choices[1]) + "\", not \"" + units + "\"");
}
// A length given in the units, in inches; in millimetres one that is not
// positive is refused here, in the millimetres given.
float inches(double length, morvane::LengthUnits units, const char* what) {
    if (units == morvane::LengthUnits::inches) return float(length);
    if (!(length > 0) || !std::isfinite(length))
        throw py::value_error(std::string(what) + " (mm) must be positive and finite, not " +
                              std::string(py::str(py::float_(length))));
    return morvane::inches_from_millimetres(length);
}

// The keys of a kind's columns, as a docstring lists them.
std::string keys_of(morvane::ReportKind kind, morvane::ReportForm form = {},
                    const char* after_first = nullptr) {
    std::string keys;
    for (const morvane::ColumnDescription& column : morvane::report_description(kind).columns) {
        if (!morvane::part_of(column.variant, form) || column.measure == morvane::Measure::name) continue;
        keys += (keys.empty() ? "" : ", ") + std::string(column.key);
        if (const std::string mm = morvane::column_key(column, morvane::LengthUnits::millimetres);
            mm != column.key)
            keys += " (" + mm + ")";
        if (after_first && keys.find(',') == std::string::npos) keys += ", " + std::string(after_first);
    }
    return keys;
}

morvane::Range range(float start, float stop, float step) { return {start, stop, step}; }

// The derating keywords: vswr, and altitude (m) or pressure (kPa, None: the altitude's).
morvane::Derating derating_of(float vswr, float altitude, const py::object& pressure) {
    morvane::Derating d{vswr, altitude};
    if (!pressure.is_none()) {
        if (altitude != 0.0f)
            throw py::value_error("altitude and pressure together: the pressure stands for the altitude");
        d.pressure = pressure.cast<float>();
    }
    morvane::peak_power_derating(d);  // checks them
    return d;
}
// Each row's derated peak power, where a derating is asked for.
template <typename Row>
void derate(std::vector<Row>& rows, const morvane::Derating& d, float Row::*matched, float Row::*derated) {
    if (!morvane::derates(d)) return;
    const double factor = double(morvane::peak_power_derating(d));
    for (Row& row : rows) row.*derated = float(double(row.*matched) * factor);
}

morvane::Synthesis synthesis_from(const py::dict& given) {
    morvane::Synthesis s;
    try {
        s.guide = {given["a_in"].cast<float>(), given["b_in"].cast<float>()};
        s.fc10 = given["fc10_GHz"].cast<float>();
        s.type = impedance_named(given["impedance"].cast<std::string>());
        s.level = given["level_ohm"].cast<float>();
        s.frequency = given["f_GHz"].cast<float>();
    } catch (const py::error_already_set&) {
        throw py::value_error("synthesis must be the dict of synthesize_height or synthesize_width");
    }
    return s;
}

}  // namespace

PYBIND11_MODULE(morvane, m) {
    // The sweeps and the array forms give numpy arrays: without numpy the
    // module says so when imported, not at its first call.
    try {
        py::module_::import("numpy");
    } catch (py::error_already_set& e) {
        if (!e.matches(PyExc_ImportError)) throw;
        throw py::import_error("morvane needs numpy (Debian: python3-numpy; pip: numpy): " +
                               std::string(py::str(e.value())));
    }
    morvane::python::add_report_functions(m);
    m.doc() = R"doc(Rectangular-waveguide computations of the morvane calculator.

Every value equals, as a float32, what the morvane program's reports print for
the same inputs. Units are those of the reports:

  width (A), height (B), central region (S), wavelengths ... inches
  frequencies .............................................. GHz
  impedances ............................................... ohms
  resistivity .............................................. micro-ohm-cm
                                                             (or a name: silver-plated, copper,
                                                             gold-plated, 6061 aluminum, brass, steel)
  surface roughness (RMS) .................................. micro-inches
                                                             (or a finish: milling, extrusion,
                                                             grinding, polished)
  conductor loss ........................................... dB per foot
  peak power ............................................... kW

The guide is air-filled unless a function is given a fill: the sweeps, the
syntheses and section take permittivity= (the fill's relative permittivity
er: every cutoff over sqrt(er), wavelengths and impedances in the fill), and
where loss or power is shown loss_tangent= (the fill's loss beside the
walls') and breakdown= (kV/cm; peak power scales with its square); the
one-frequency functions are the air guide's. The dominant mode is TE10.
Impedance types are
"Z(P,I)", "Z(V,I)" and "Z(P,V)" (or "zpi", "zvi", "zpv").

Frequencies (and impedance levels of a synthesis) may be numbers or numpy
arrays of any shape: an array gives float32 arrays of that shape, equal
element by element to the results for each number (the float arrays of one
call are views of one block of memory, which lives as long as any of them).
Results are dicts of named values whose names carry their units; a sweep
gives a dict of equal-length columns that pandas.DataFrame and matplotlib
take as they are. The sweeps take units="mm": lengths given in millimetres
(converted once to inches, as morvane-report --units mm does) and the
table's lengths in mm and loss in dB per metre, under the keys _mm and
loss_dB_per_m, each the float nearest the computed value times 25.4 (over
0.3048).

Quantities that do not exist in cutoff (a frequency at or below the TE10
cutoff) are NaN there, with "propagates" False. An argument the computations
cannot take (a dimension or frequency that is not positive and finite, a
synthesis without a solution, an unknown name) raises ValueError with the
reason.)doc";
    m.attr("__version__") = MORVANE_VERSION;

    m.def(
        "cutoff",
        [](float width, float height) {
            const auto c = morvane::cutoff({width, height});
            return py::dict("fc10_GHz"_a = double(c.fc10), "lc10_in"_a = double(c.lc10),
                            "fc20_GHz"_a = double(c.fc20), "zpi_inf_ohm"_a = double(c.zpi_infinity),
                            "zvi_inf_ohm"_a = double(c.zvi_infinity),
                            "zpv_inf_ohm"_a = double(c.zpv_infinity));
        },
        "width"_a, "height"_a,
        R"doc(TE10 cutoff of a guide A x B (inches): fc10_GHz, lc10_in (2 A), fc20_GHz (2 fc10), and
the three impedances as the frequency grows without bound: zpi_inf_ohm, zvi_inf_ohm, zpv_inf_ohm.)doc");

    m.def(
        "single_mode_band",
        [](float width, float height) {
            const morvane::SingleModeBand band = morvane::single_mode_band({width, height});
            return py::dict("lowest_mode"_a = morvane::te_mode_name(band.lowest),
                            "lowest_fc_GHz"_a = double(band.lowest.cutoff),
                            "next_mode"_a = morvane::te_mode_name(band.next),
                            "next_fc_GHz"_a = double(band.next.cutoff));
        },
        "width"_a, "height"_a,
        R"doc(The band where one mode alone propagates in a guide A x B (inches): from the lowest mode's
cutoff to the next mode's. lowest_mode ("TE10", or "TE01" when B > A) and lowest_fc_GHz; next_mode
("TE20" when A >= 2B, "TE01" when B < A < 2B, "TE02" or "TE10" when B > A) and next_fc_GHz.)doc");

    m.def(
        "at_frequency",
        [](float width, float height, const py::object& frequency) {
            const Numbers f = numbers(frequency, "frequency");
            return per_frequency(f, morvane::ReportKind::impedance, impedance_row_of,
                                 [&](auto piece, auto got) {
                                     morvane::at_frequency({width, height}, piece, got);
                                 });
        },
        "width"_a, "height"_a, "frequency"_a,
        R"doc(The TE10 quantities of a guide A x B (inches) at frequency (GHz): propagates, wl_in (free
space), wg_in (guide wavelength), zpi_ohm, zvi_ohm, zpv_ohm, and power_kW, the peak power at a
breakdown field of 36830 V/inch.)doc");

    m.def(
        "conductor_loss",
        [](float width, float height, const py::object& frequency, const py::object& resistivity_,
           const py::object& roughness_, const std::string& roughness_model) {
            const Numbers f = numbers(frequency, "frequency");
            const morvane::Conductor wall = conductor(resistivity_, roughness_, roughness_model);
            Results out(f, {"loss"});
            in_parallel(f.size(), out, [&](std::size_t begin, std::size_t end) {
                morvane::conductor_loss({width, height}, f.span().subspan(begin, end - begin), wall,
                                        {out.floats(0) + begin, end - begin});
            });
            return out.single();
        },
        "width"_a, "height"_a, "frequency"_a, keyword("resistivity", "conductor"),
        keyword("roughness", "roughness"), keyword("roughness_model", "roughness-model"),
        R"doc(Conductor loss of TE10 in dB per foot at frequency (GHz), with the surface resistance raised
for the RMS roughness. resistivity in micro-ohm-cm or a conductor's name (the program's starred
default: 6061 aluminum), roughness in micro-inches or a finish's name (default 1 micro-inch).
NaN in cutoff.)doc");

    m.def(
        "peak_power_at_infinity",
        [](float width, float height) {
            return double(morvane::peak_power_at_infinity({width, height}));
        },
        "width"_a, "height"_a, "Peak power capacity (kW) as the frequency grows without bound.");

    m.def(
        "central_power_percent",
        [](float width, float height, float s) {
            return double(morvane::central_power_percent({width, height}, s));
        },
        "width"_a, "height"_a, "s"_a,
        "The share (percent) of the power inside a centred strip of width s (inches, 0 < s < width).");

    auto modes = [](bool tm) {
        return [tm](float width, float height, float frequency) {
            const auto list = tm ? morvane::tm_modes({width, height}, frequency)
                                 : morvane::te_modes({width, height}, frequency);
            // The mode report's rows at one frequency, without the frequency
            // and wavelength that every row of them shares.
            std::vector<morvane::ModeRow> rows;
            rows.reserve(list.size());
            for (const morvane::Mode& mode : list) rows.push_back({frequency, 0.0f, true, mode});
            return described_table<morvane::ModeRow>(morvane::ReportKind::modes, {}, rows, nullptr, nullptr,
                                                     2);
        };
    };
    m.def("te_modes", modes(false), "width"_a, "height"_a, "frequency"_a,
          R"doc(The TE(m,n) modes that propagate at frequency (GHz), in the order of the mode report: TE10,
the TE(m,0) upwards, then for m = 0, 1, ... the modes with n >= 1. Columns m, n, fc_GHz (cutoff)
and wg_in (guide wavelength). Any frequency: the program's limit below the TE20 cutoff does not
apply here.)doc");
    m.def(
        "tm_modes", modes(true), "width"_a, "height"_a, "frequency"_a,
        R"doc(The TM(m,n) modes (m, n >= 1) that propagate at frequency (GHz), in the same order as te_modes;
each has the cutoff and guide wavelength of TE(m,n).)doc");

    m.def(
        "sensitivities",
        [](float width, float height, const py::object& frequency) {
            const Numbers f = numbers(frequency, "frequency");
            return per_frequency(f, morvane::ReportKind::sensitivity, sensitivity_row_of,
                                 [&](auto piece, auto got) {
                                     morvane::sensitivities({width, height}, piece, got);
                                 });
        },
        "width"_a, "height"_a, "frequency"_a,
        R"doc(Normalised sensitivities (relative change per relative change of a dimension) at
frequency (GHz): s_zo_a and s_zo_b (impedance to A and B), s_wg_a (guide wavelength to A),
s_phase_a (insertion phase to A), with wl_in, wg_in and propagates.)doc");

    auto synthesize = [](bool height) {
        return [height](float given, const std::string& impedance, const py::object& level, float frequency,
                        float permittivity) {
            const Numbers z = numbers(level, "level");
            const morvane::Impedance type = impedance_named(impedance);
            const morvane::Fill fill{permittivity};
            if (z.scalar)
                return py::object(synthesis_dict(
                    height ? morvane::synthesize_height(given, type, z.value, frequency, fill)
                           : morvane::synthesize_width(given, type, z.value, frequency, fill)));
            Results out(z, {"a_in", "b_in", "fc10_GHz"});
            for_each_number(z, [&](std::size_t k) {
                const auto s = height ? morvane::synthesize_height(given, type, z[k], frequency, fill)
                                      : morvane::synthesize_width(given, type, z[k], frequency, fill);
                out.floats(0)[k] = s.guide.width, out.floats(1)[k] = s.guide.height,
                out.floats(2)[k] = s.fc10;
            });
            py::dict d = out.dict();
            d["impedance"] = impedance_label(type);
            d["level_ohm"] = z.array;
            d["f_GHz"] = double(frequency);
            return py::object(d);
        };
    };
    m.def("synthesize_height", synthesize(true), "width"_a, "impedance"_a, "level"_a, "frequency"_a,
          keyword("permittivity", "permittivity"),
          R"doc(The height B (inches) of a guide of the given width whose impedance of the given type is
level ohms at frequency (GHz): a_in, b_in, fc10_GHz, impedance, level_ohm, f_GHz. level may be an
array. ValueError when the frequency is at or below the TE10 cutoff of the width. In a guide filled
with a dielectric of relative permittivity er the impedance is the fill's, fc10 the fill's cutoff.)doc");
    m.def("synthesize_width", synthesize(false), "height"_a, "impedance"_a, "level"_a, "frequency"_a,
          keyword("permittivity", "permittivity"),
          R"doc(The width A (inches) of a guide of the given height whose impedance of the given type is
level ohms at frequency (GHz); the same results as synthesize_height.)doc");

    using morvane::ReportKind;
    const std::string impedance_columns = keys_of(ReportKind::impedance, {}, "propagates");
    m.def(
        "impedance_sweep",
        [](double width, double height, float start, float stop, float step, const py::object& res,
           const py::object& sr, const std::string& units_, float permittivity, float loss_tangent,
           float breakdown, float vswr, float altitude, const py::object& pressure,
           const std::string& roughness_model) {
            const auto units = units_named(units_);
            const auto wall = conductor(res, sr, roughness_model);
            const morvane::Derating derating = derating_of(vswr, altitude, pressure);
            morvane::ImpedanceTable t;
            const morvane::Guide guide{inches(width, units, "the width A"),
                                       inches(height, units, "the height B")};
            const morvane::Fill fill{permittivity, loss_tangent, breakdown};
            {
                py::gil_scoped_release free;
                t = morvane::impedance_sweep(guide, wall, range(start, stop, step), fill);
            }
            derate(t.rows, derating, &morvane::ImpedanceRow::peak_power,
                   &morvane::ImpedanceRow::derated_peak_power);
            return described_table<morvane::ImpedanceRow>(
                ReportKind::impedance,
                {.filled = morvane::filled(fill), .derated = morvane::derates(derating)}, t.rows,
                [](const morvane::ImpedanceRow& r) { return r.propagates; }, nullptr, 0, units);
        },
        "width"_a, "height"_a, "start"_a, "stop"_a, "step"_a, keyword("resistivity", "conductor"),
        keyword("roughness", "roughness"), keyword("units", "units"), keyword("permittivity", "permittivity"),
        keyword("loss_tangent", "loss-tangent"), keyword("breakdown", "breakdown"), keyword("vswr", "vswr"),
        keyword("altitude", "altitude"), "pressure"_a = py::none(),
        keyword("roughness_model", "roughness-model"),
        (R"doc(The rows of the impedance analysis from start to stop in steps of step (GHz), as the program
sweeps (each frequency start + i * step formed afresh): )doc" +
         impedance_columns + R"doc(. The Infinity row is cutoff() and
peak_power_at_infinity(). With a fill of relative permittivity and loss tangent (air by default) the
cutoffs fall by sqrt(er), the impedances are the fill's, and )doc" +
         keys_of(ReportKind::impedance, {.filled = true}, "propagates").substr(impedance_columns.size() + 2) +
         R"doc( follow (the walls' and the fill's loss); breakdown (kV/cm, 14.5 by default) scales the peak
power with its square. With vswr, altitude (m) or pressure (kPa, absolute) the peak power derated
for them follows as power_derated_kW (see peak_power_derating).)doc")
            .c_str());

    m.def(
        "synthesis_frequency_sweep",
        [](const py::dict& synthesis, float start, float stop, float step, const py::object& res,
           const py::object& sr, const std::string& units, float permittivity, float loss_tangent,
           float breakdown, float vswr, float altitude, const py::object& pressure,
           const std::string& roughness_model) {
            const auto design = synthesis_from(synthesis);
            const morvane::Derating derating = derating_of(vswr, altitude, pressure);
            const auto wall = conductor(res, sr, roughness_model);
            const morvane::Fill fill{permittivity, loss_tangent, breakdown};
            morvane::ImpedanceTable t;
            {
                py::gil_scoped_release free;
                t = morvane::synthesis_frequency_sweep(design, wall, range(start, stop, step), {}, fill);
            }
            derate(t.rows, derating, &morvane::ImpedanceRow::peak_power,
                   &morvane::ImpedanceRow::derated_peak_power);
            return described_table<morvane::ImpedanceRow>(
                ReportKind::impedance,
                {.filled = morvane::filled(fill), .derated = morvane::derates(derating)}, t.rows,
                [](const morvane::ImpedanceRow& r) { return r.propagates; }, nullptr, 0, units_named(units));
        },
        "synthesis"_a, "start"_a, "stop"_a, "step"_a, keyword("resistivity", "conductor"),
        keyword("roughness", "roughness"), keyword("units", "units"), keyword("permittivity", "permittivity"),
        keyword("loss_tangent", "loss-tangent"), keyword("breakdown", "breakdown"), keyword("vswr", "vswr"),
        keyword("altitude", "altitude"), "pressure"_a = py::none(),
        keyword("roughness_model", "roughness-model"),
        (R"doc(The impedance table of a synthesized guide (the dict of synthesize_height or
synthesize_width, for one level, with the fill it was synthesized in): )doc" +
         impedance_columns + R"doc(, as impedance_sweep gives them; the row at the design
frequency shows the level asked for, as the report does.)doc")
            .c_str());

    m.def(
        "sensitivity_sweep",
        [](double width, double height, float start, float stop, float step, const std::string& units_,
           float permittivity) {
            const auto units = units_named(units_);
            std::vector<morvane::SensitivityRow> rows;
            const morvane::Guide guide{inches(width, units, "the width A"),
                                       inches(height, units, "the height B")};
            {
                py::gil_scoped_release free;
                rows = morvane::sensitivity_sweep(guide, range(start, stop, step), {}, {permittivity});
            }
            return described_table<morvane::SensitivityRow>(
                ReportKind::sensitivity, {}, rows,
                [](const morvane::SensitivityRow& r) { return r.values.propagates; }, nullptr, 0, units);
        },
        "width"_a, "height"_a, "start"_a, "stop"_a, "step"_a, keyword("units", "units"),
        keyword("permittivity", "permittivity"),
        (R"doc(The rows of the sensitivity analysis from start to stop in steps of step (GHz): )doc" +
         keys_of(ReportKind::sensitivity, {}, "propagates") +
         R"doc(. Filled with a dielectric of relative permittivity er, the rows are the air guide's at
f sqrt(er): wavelengths in the fill, cutoffs over sqrt(er).)doc")
            .c_str());

    m.def(
        "mode_sweep",
        [](double width, double height, float start, float stop, float step, const std::string& units_,
           float permittivity) {
            const auto units = units_named(units_);
            std::vector<morvane::ModeRow> rows;
            const morvane::Guide guide{inches(width, units, "the width A"),
                                       inches(height, units, "the height B")};
            {
                py::gil_scoped_release free;
                rows = morvane::mode_sweep(guide, range(start, stop, step), {}, {permittivity});
            }
            return described_table<morvane::ModeRow>(
                ReportKind::modes, {}, rows, [](const morvane::ModeRow& r) { return r.propagates; }, nullptr,
                0, units);
        },
        "width"_a, "height"_a, "start"_a, "stop"_a, "step"_a, keyword("units", "units"),
        keyword("permittivity", "permittivity"),
        (R"doc(The rows of the mode analysis from start to stop in steps of step (GHz), in a guide filled
with a dielectric of relative permittivity er (air by default; every cutoff over sqrt(er)): one row per
propagating TE(m,n) mode ()doc" +
         keys_of(ReportKind::modes, {}, "propagates") + R"doc(), and for a frequency where
none propagates one row with propagates False, m = n = 0 and the TE10 cutoff as fc_GHz.)doc")
            .c_str());

    m.def(
        "synthesis_sweep",
        [](double given_length, const std::string& dimension, const std::string& impedance, float start,
           float stop, float step, float frequency, const py::object& res, const py::object& sr,
           const std::string& units_, float permittivity, float loss_tangent, float breakdown, float vswr,
           float altitude, const py::object& pressure, const std::string& roughness_model) {
            const auto units = units_named(units_);
            const float given = inches(given_length, units, "the given dimension");
            const morvane::Fill fill{permittivity, loss_tangent, breakdown};
            const morvane::Derating derating = derating_of(vswr, altitude, pressure);
            if (dimension != "height" && dimension != "width")
                throw py::value_error("dimension must be \"height\" or \"width\", not \"" + dimension + "\"");
            const bool height = dimension == "height";
            const auto type = impedance_named(impedance);
            const auto wall = conductor(res, sr, roughness_model);
            std::vector<morvane::SynthesisRow> rows;
            {
                py::gil_scoped_release free;
                rows = morvane::synthesis_sweep(
                    height ? morvane::Synthesized::height : morvane::Synthesized::width, given, type,
                    range(start, stop, step), frequency, wall, {}, fill);
            }
            derate(rows, derating, &morvane::SynthesisRow::peak_power_infinity,
                   &morvane::SynthesisRow::derated_peak_power_infinity);
            // The level asked for first, then the synthesis table's columns.
            Table out(rows.size());
            float* level = out.floats("level_ohm");
            for (std::size_t k = 0; k < rows.size(); ++k) level[k] = rows[k].level;
            return described_table<morvane::SynthesisRow>(ReportKind::synthesis,
                                                          {.width_sought = !height,
                                                           .filled = morvane::filled(fill),
                                                           .derated = morvane::derates(derating)},
                                                          rows, nullptr, &out, 0, units);
        },
        "given"_a, "dimension"_a, "impedance"_a, "start"_a, "stop"_a, "step"_a, "frequency"_a,
        keyword("resistivity", "conductor"), keyword("roughness", "roughness"), keyword("units", "units"),
        keyword("permittivity", "permittivity"), keyword("loss_tangent", "loss-tangent"),
        keyword("breakdown", "breakdown"), keyword("vswr", "vswr"), keyword("altitude", "altitude"),
        "pressure"_a = py::none(), keyword("roughness_model", "roughness-model"),
        (R"doc(The rows of the synthesis versus impedances: dimension "height" (given is the width) or
"width" (given is the height), one guide per level from start to stop in steps of step (ohms) at
frequency (GHz): level_ohm, then )doc" +
         keys_of(ReportKind::synthesis) + R"doc( (the synthesized dimension is b_in for a height,
a_in for a width). As the program does, a stop below the start is taken as the start.)doc")
            .c_str());
    m.def(
        "peak_power_derating",
        [](float vswr, float altitude, const py::object& pressure) {
            return double(morvane::peak_power_derating(derating_of(vswr, altitude, pressure)));
        },
        "vswr"_a, keyword("altitude", "altitude"), "pressure"_a = py::none(),
        R"doc(The share of the matched sea-level peak power carried with a standing wave of vswr and at
altitude metres: 1 / (1 + |Gamma|)^2 times the square of the standard atmosphere's pressure ratio
(VSWR 2: 0.5625); or at an absolute pressure (kPa) instead, the square of its ratio to 101.325 kPa.
ValueError for a VSWR below 1, an altitude outside -500 to 11,000 m, or a pressure not positive.)doc");

    m.def(
        "section",
        [](double width, double height, double length, float frequency, const py::object& res,
           const py::object& sr, float permittivity, float loss_tangent, const std::string& units_,
           const std::string& roughness_model) {
            const auto units = units_named(units_);
            const morvane::SectionAt s = morvane::section_at(
                {inches(width, units, "the width A"), inches(height, units, "the height B")},
                conductor(res, sr, roughness_model), inches(length, units, "the length L"), frequency,
                {permittivity, loss_tangent});
            py::dict out;
            out["propagates"] = s.propagates;
            for (const morvane::ColumnDescription& column :
                 morvane::report_description(ReportKind::section).columns)
                out[py::str(morvane::column_key(column, units))] =
                    double(morvane::in_units(morvane::row_value(column, s), column.measure, units));
            return out;
        },
        "width"_a, "height"_a, "length"_a, "frequency"_a, keyword("resistivity", "conductor"),
        keyword("roughness", "roughness"), keyword("permittivity", "permittivity"),
        keyword("loss_tangent", "loss-tangent"), keyword("units", "units"),
        keyword("roughness_model", "roughness-model"),
        (R"doc(A straight section of the guide A x B, length long, at frequency (GHz), TE10, filled with a
dielectric of relative permittivity and loss tangent (air by default): propagates, then )doc" +
         keys_of(ReportKind::section) + R"doc( (phase constant, electrical length, group delay, the
walls' and the fill's loss over the length and their sum, S21 between ports matched to its TE10 wave
impedance, phase and group velocity over c, the wave impedance). NaN but f_GHz in cutoff.)doc")
            .c_str());
    m.def(
        "section_sweep",
        [](double width, double height, double length, float start, float stop, float step,
           const py::object& res, const py::object& sr, float permittivity, float loss_tangent,
           const std::string& units_, const std::string& roughness_model) {
            const auto units = units_named(units_);
            const morvane::Guide guide{inches(width, units, "the width A"),
                                       inches(height, units, "the height B")};
            const float l = inches(length, units, "the length L");
            const morvane::Conductor walls = conductor(res, sr, roughness_model);
            std::vector<morvane::SectionAt> rows;
            {
                py::gil_scoped_release free;
                rows = morvane::section_sweep(guide, walls, l, range(start, stop, step), {},
                                              {permittivity, loss_tangent});
            }
            return described_table<morvane::SectionAt>(
                ReportKind::section, {}, rows, [](const morvane::SectionAt& r) { return r.propagates; },
                nullptr, 0, units);
        },
        "width"_a, "height"_a, "length"_a, "start"_a, "stop"_a, "step"_a, keyword("resistivity", "conductor"),
        keyword("roughness", "roughness"), keyword("permittivity", "permittivity"),
        keyword("loss_tangent", "loss-tangent"), keyword("units", "units"),
        keyword("roughness_model", "roughness-model"),
        (R"doc(The section of section() from start to stop in steps of step (GHz), as arrays: )doc" +
         keys_of(ReportKind::section) + R"doc(, and propagates after the first.)doc")
            .c_str());

    m.def(
        "below_cutoff_sweep",
        [](double width, double height, float start, float stop, float step, const py::object& attenuation,
           const std::string& units_, float permittivity) {
            const auto units = units_named(units_);
            const morvane::Guide guide{inches(width, units, "the width A"),
                                       inches(height, units, "the height B")};
            const float vent = attenuation.is_none() ? 0.0f : attenuation.cast<float>();
            if (!attenuation.is_none() && !(vent > 0 && std::isfinite(vent)))
                throw py::value_error("the attenuation (dB) must be positive and finite, not " +
                                      std::string(py::str(attenuation)));
            std::vector<morvane::BelowCutoffRow> rows;
            {
                py::gil_scoped_release free;
                rows = morvane::below_cutoff_sweep(guide, range(start, stop, step), vent, {},
                                                   {permittivity, 0.0f});
            }
            return described_table<morvane::BelowCutoffRow>(
                ReportKind::below_cutoff, {.with_depth = vent > 0}, rows, nullptr, nullptr, 0, units);
        },
        "width"_a, "height"_a, "start"_a, "stop"_a, "step"_a, "attenuation"_a = py::none(),
        keyword("units", "units"), keyword("permittivity", "permittivity"),
        (R"doc(Below the cutoff of the guide's lowest mode (TE10, or TE01 when the height exceeds the width):
the attenuation of its evanescent field, (2 pi / lambda_c) sqrt(1 - (f/fc)^2) in dB per inch (with a
fill of relative permittivity er the cutoff fc is the air guide's over sqrt(er)), from
start to stop in steps of step (GHz), all below the cutoff; with attenuation (dB) the depth of a
vent that attenuates by it: )doc" +
         keys_of(ReportKind::below_cutoff, {.with_depth = true}) + R"doc(. ValueError at or above the
cutoff, naming it.)doc")
            .c_str());
    m.def(
        "pick",
        [](float start, float stop, const py::object& step, const py::object& margins,
           const py::object& max_loss, const py::object& min_power, const py::object& res,
           const py::object& sr, const std::string& roughness_model, float permittivity, float loss_tangent,
           float breakdown, float vswr, float altitude, const py::object& pressure,
           const std::string& units_) {
            const auto units = units_named(units_);
            morvane::PickAsk ask;
            ask.band = {start, stop, step.is_none() ? 0.0f : step.cast<float>()};
            if (!margins.is_none()) {
                const auto pair = margins.cast<std::pair<float, float>>();
                ask.margin_low = pair.first, ask.margin_high = pair.second;
            }
            if (!max_loss.is_none()) {
                // Per metre in millimetres, as the table's loss.
                ask.max_loss = morvane::from_units(max_loss.cast<float>(), morvane::Measure::loss, units);
            }
            if (!min_power.is_none()) ask.min_power = min_power.cast<float>();
            ask.conductor = conductor(res, sr, roughness_model);
            ask.fill = {permittivity, loss_tangent, breakdown};
            ask.derating = derating_of(vswr, altitude, pressure);
            morvane::Pick picked;
            {
                py::gil_scoped_release free;
                picked = morvane::pick_sizes(ask);
            }
            py::dict out;
            // The size's column, a name: a list of the description's names, then the numbers as arrays.
            for (const morvane::ColumnDescription& column :
                 morvane::report_description(ReportKind::pick).columns) {
                if (column.measure != morvane::Measure::name) continue;
                py::list names;
                for (const morvane::PickRow& row : picked.rows)
                    names.append(column.names[std::size_t(morvane::row_value(column, row))]);
                out[py::str(std::string(column.key))] = names;
            }
            for (const auto& [key, values] : described_table<morvane::PickRow>(
                     ReportKind::pick, {.derated = true}, picked.rows, nullptr, nullptr, 0, units))
                out[key] = values;
            out["covering"] = picked.covering;
            out["notes"] = morvane::pick_notes(picked, ask, units);
            return out;
        },
        "start"_a, "stop"_a, "step"_a = py::none(), "margins"_a = py::none(), "max_loss"_a = py::none(),
        "min_power"_a = py::none(), keyword("resistivity", "conductor"), keyword("roughness", "roughness"),
        keyword("roughness_model", "roughness-model"), keyword("permittivity", "permittivity"),
        keyword("loss_tangent", "loss-tangent"), keyword("breakdown", "breakdown"), keyword("vswr", "vswr"),
        keyword("altitude", "altitude"), "pressure"_a = py::none(), keyword("units", "units"),
        (R"doc(The standard sizes that carry the band start to stop (GHz) in TE10 alone, as morvane-report
pick gives them: those whose recommended band covers it or, with margins=(low, high) (1.25, 0.95 for
example), whose single-mode band does with the band's start at least low times the lowest cutoff and
its stop at most high times the next mode's; each with its worst loss and least peak power over the
band (swept at step, by default a hundredth of the band, and at stop), ranked by the loss. max_loss
(dB/ft; dB/m with units="mm") and min_power (kW, derated with vswr, altitude or pressure) drop the
sizes that miss them. A dict: size (names), )doc" +
         keys_of(ReportKind::pick, {.derated = true}) + R"doc( as arrays, covering (False when no size covers
the band: the rows are then the nearest) and notes (why none covers, what each limit dropped and by
how much the best of the dropped missed).)doc")
            .c_str());
    auto size_dict = [](const morvane::StandardSize& size) {
        py::dict d;
        d["eia"] = size.eia, d["iec"] = size.iec, d["british"] = size.british;
        d["ieee"] = size.ieee, d["precise"] = size.precise;
        d["width"] = double(size.width), d["height"] = double(size.height);
        d["band_low"] = double(size.band_low), d["band_high"] = double(size.band_high);
        return d;
    };
    m.def(
        "standard_sizes",
        [size_dict] {
            py::list out;
            for (const morvane::StandardSize& size : morvane::standard_sizes()) out.append(size_dict(size));
            return out;
        },
        R"doc(The standard rectangular sizes WR-2300 down to WR-3, widest first: dicts of eia ("WR-90"),
iec ("R100"), british ("WG16"), ieee (IEEE 1785.1's "WM-2540" for WR-10 to WR-3, else "") and
precise ("WR-6.5" for WR-6 to WR-3, else ""), width and height (inches) and band_low, band_high
(EIA's recommended TE10 band, GHz).)doc");
    m.def(
        "standard_size",
        [size_dict](const std::string& name) { return size_dict(morvane::standard_size(name)); }, "name"_a,
        R"doc(A standard size by any of its names, without regard to case, hyphens or blanks ("WR-90",
"wr90", "R100", "WG16", "WM-2540", "WR-6.5"), as the dict of standard_sizes; ValueError naming the nearest names when
none is called so.)doc");
}
