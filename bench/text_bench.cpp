// Rendering a report row and reading a typed number, against the C library
// doing the same fields (a speed baseline only: its rounding differs).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "text/text.h"

namespace {

constexpr text::Layout impedance_row{"(8X,F8.4,F8.4,F9.4,3F8.2,F8.4,F10.2)"};

void render_impedance_row(benchmark::State& state) {
    std::string line;
    line.reserve(256);
    float f = 10.0f;
    for (auto _ : state) {
        line.clear();
        text::render_statement(
            line, impedance_row,
            {{f, 1.1802855f, 1.5632728f, 273.5935f, 348.35007f, 443.53305f, 0.032803472f, 244.66255f}}, true);
        benchmark::DoNotOptimize(line.data());
        f += 0.0001f;
    }
}
BENCHMARK(render_impedance_row);

void snprintf_impedance_row(benchmark::State& state) {
    char line[256];
    float f = 10.0f;
    for (auto _ : state) {
        std::snprintf(line, sizeof line, "        %8.4f%8.4f%9.4f%8.2f%8.2f%8.2f%8.4f%10.2f\r\n", double(f),
                      1.1802855, 1.5632728, 273.5935, 348.35007, 443.53305, 0.032803472, 244.66255);
        benchmark::DoNotOptimize(line);
        f += 0.0001f;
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
