// SPDX-License-Identifier: MIT
// Computing one impedance-table row: the guide at a frequency, then its loss.
#include <benchmark/benchmark.h>

#include "entry/wgstate.h"
#include "wgcalc/wgcalc.h"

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

}  // namespace
