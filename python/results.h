// SPDX-License-Identifier: MIT
#pragma once
// The module's results: named values or arrays for each input number,
// computed in parallel pieces; tables as dicts of columns named as the
// kinds' descriptions name them.

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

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
#include "python/arguments.h"

namespace morvane::python {

namespace py = pybind11;
using namespace pybind11::literals;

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
        for (float* data : float_data_)
            python::prepare(data + begin, py::ssize_t((end - begin) * sizeof(float)));
        for (bool* data : flag_data_)
            python::prepare(data + begin, py::ssize_t((end - begin) * sizeof(bool)));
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
inline std::vector<const morvane::ColumnDescription*> columns_at_one_frequency(morvane::ReportKind kind) {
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

inline morvane::ImpedanceRow impedance_row_of(float f, const morvane::AtFrequency& at) {
    return {f,      at.propagates, at.wavelength, at.guide_wavelength, at.zpi,
            at.zvi, at.zpv,        0.0f,          at.peak_power};
}
inline morvane::SensitivityRow sensitivity_row_of(float f, const morvane::Sensitivities& s) { return {f, s}; }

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

// A result's values (morvane::cutoff_values, synthesis_values) under their
// keys: a value given by name as its name.
template <typename Result>
py::dict values_dict(std::span<const morvane::ResultValue<Result>> values, const Result& result) {
    py::dict out;
    for (const morvane::ResultValue<Result>& v : values) {
        const float value = v.get(result);
        if (v.names.empty())
            out[v.key.data()] = double(value);  // the descriptions' literals
        else
            out[v.key.data()] = v.names[std::size_t(value)].data();
    }
    return out;
}
inline py::dict synthesis_dict(const morvane::Synthesis& s) {
    return values_dict(morvane::synthesis_values(), s);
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

// The keys of a kind's columns, as a docstring lists them.
inline std::string keys_of(morvane::ReportKind kind, morvane::ReportForm form = {},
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

}  // namespace morvane::python
