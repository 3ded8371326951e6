// SPDX-License-Identifier: MIT
// Rendering a report row and reading a typed number, against the C library
// doing the same fields (a speed baseline only: its rounding differs).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "format/render_line.h"
#include "io/io.h"
#include "report/describe/layouts.h"

namespace {

constexpr text::Layout impedance_row = text::layout<"(8X,F8.4,F8.4,F9.4,3F8.2,F8.4,F10.2)">;

// Rows of a WR-90 sweep, each value different, so that nothing is known to
// the compiler ahead of the loop.
struct Row {
    float f, wl, wg, zpi, zvi, zpv, ac, pf;
};
const std::vector<Row>& sample_rows() {
    static const std::vector<Row> rows = [] {
        std::vector<Row> r;
        for (int i = 0; i < 4096; ++i) {
            const float f = 8.2f + 0.001f * float(i);
            const float x = 1.0f + 0.0001f * float(i);
            r.push_back({f, 11.802855f / f, 1.5632728f * x, 273.5935f * x, 348.35007f * x, 443.53305f * x,
                         0.032803472f * x, 244.66255f * x});
        }
        return r;
    }();
    return rows;
}

void render_impedance_row(benchmark::State& state) {
    std::string line;
    line.reserve(256);
    const auto& rows = sample_rows();
    std::size_t i = 0;
    for (auto _ : state) {
        const Row& r = rows[i++ & 4095];
        line.clear();
        text::render_statement(line, impedance_row, {{r.f, r.wl, r.wg, r.zpi, r.zvi, r.zpv, r.ac, r.pf}},
                               true);
        benchmark::DoNotOptimize(line.data());
    }
}
BENCHMARK(render_impedance_row);

// The same row by the code made for its layout when the program is compiled,
// as the reports write it.
void render_impedance_row_compiled(benchmark::State& state) {
    char line[96];
    const auto& rows = sample_rows();
    std::size_t i = 0;
    for (auto _ : state) {
        const Row& r = rows[i++ & 4095];
        benchmark::DoNotOptimize(
            text::render_line<report::impedance_row>(line, r.f, r.wl, r.wg, r.zpi, r.zvi, r.zpv, r.ac, r.pf));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(render_impedance_row_compiled);

void snprintf_impedance_row(benchmark::State& state) {
    char line[256];
    const auto& rows = sample_rows();
    std::size_t i = 0;
    for (auto _ : state) {
        const Row& r = rows[i++ & 4095];
        std::snprintf(line, sizeof line, "        %8.4f%8.4f%9.4f%8.2f%8.2f%8.2f%8.4f%10.2f\r\n", double(r.f),
                      double(r.wl), double(r.wg), double(r.zpi), double(r.zvi), double(r.zpv), double(r.ac),
                      double(r.pf));
        benchmark::DoNotOptimize(line);
    }
}
BENCHMARK(snprintf_impedance_row);

void read_number_line(benchmark::State& state) {
    const std::string line = "  2.8399999  note after column 13";
    for (auto _ : state) {
        float value = 0;
        benchmark::DoNotOptimize(text::interpret_number(text::take_field(line, 13, true), value));
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(read_number_line);

void strtof_number_line(benchmark::State& state) {
    const std::string line = "  2.8399999  note after column 13";
    for (auto _ : state) {
        char* end = nullptr;
        float value = std::strtof(line.c_str(), &end);
        benchmark::DoNotOptimize(value);
        benchmark::DoNotOptimize(end);
    }
}
BENCHMARK(strtof_number_line);

}  // namespace
