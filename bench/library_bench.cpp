// SPDX-License-Identifier: MIT
// The library's per-frequency cost, for the comparison with the Python
// module's array form (bench/python_arrays.py): the guide quantities at
// 1,000,001 frequencies of the X band, one call per frequency.
#include <benchmark/benchmark.h>

#include <vector>

#include "morvane/waveguide.h"

namespace {

std::vector<float> x_band() {
    std::vector<float> f(1'000'001);
    for (std::size_t k = 0; k < f.size(); ++k) f[k] = float(8.2 + 4.2 * double(k) / 1e6);
    return f;
}

// What a C++ program writes for the table: every result of every frequency,
// into storage of its own.
void library_at_frequency_loop(benchmark::State& state) {
    const std::vector<float> frequencies = x_band();
    for (auto _ : state) {
        std::vector<morvane::AtFrequency> rows;
        rows.reserve(frequencies.size());
        for (const float f : frequencies) rows.push_back(morvane::at_frequency({0.9f, 0.4f}, f));
        benchmark::DoNotOptimize(rows.data());
    }
}
BENCHMARK(library_at_frequency_loop)->Unit(benchmark::kMillisecond);

}  // namespace
