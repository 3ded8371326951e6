// SPDX-License-Identifier: MIT
// Computing one impedance-table row: the guide at a frequency, then its loss.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "core/elementary_functions.h"
#include "core/wgcalc.h"
#include "core/wgstate.h"

namespace {

void impedance_row_computation(benchmark::State& state) {
    const float a = 0.9f, b = 0.4f, res = 6.6929135e-07f, sr = 1e-6f;
    const float zpioo = 206.56561f, zpvoo = 334.87155f, zvioo = 263.0075f, ptot = 324.0524f;
    std::int32_t i = 0;
    for (auto _ : state) {
        const float f = float(10.0 + double(i++ % 1000) * 0.001);
        std::int32_t ifa = 0;
        float ac = 0, qu = 0;
        wgfa(a, f, ifa, ptot, zpioo, zpvoo, zvioo);
        if (ifa == 0) wglos(a, ac, b, f, qu, res, sr);
        benchmark::DoNotOptimize(ac);
        benchmark::DoNotOptimize(wgstate.wgfa1);
    }
}
BENCHMARK(impedance_row_computation);

// The computations' arctangent and sine beside the C library's, over 4096
// arguments of the range each meets: roughness ratios 0 to 20, angles 0 to pi.
void one_function(benchmark::State& state, float (*function)(float), float scale) {
    std::vector<float> x(4096);
    for (std::size_t k = 0; k < x.size(); ++k) x[k] = scale * float(k) / float(x.size());
    std::size_t k = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(function(x[k]));
        k = (k + 1) & 4095;
    }
}
float library_atan(float x) { return std::atan(x); }
float library_sin(float x) { return std::sin(x); }
BENCHMARK_CAPTURE(one_function, arctangent, wgmath::arctangent, 20.0f);
BENCHMARK_CAPTURE(one_function, glibc_atanf, library_atan, 20.0f);
BENCHMARK_CAPTURE(one_function, sine, wgmath::sine, 3.14159265f);
BENCHMARK_CAPTURE(one_function, glibc_sinf, library_sin, 3.14159265f);

}  // namespace
