// SPDX-License-Identifier: MIT
// The mode solver's cost: a cross-section solved as the reports solve it
// (two modes of each family to 1e-5), and a sweep of 1,001 frequencies of
// its lowest mode once solved, beside the rectangular guide's.
#include <benchmark/benchmark.h>

#include <vector>

#include "morvane/reports.h"
#include "morvane/ridged_guide.h"

namespace {

using morvane::RidgedGuide;
using morvane::Ridges;

const RidgedGuide cross_sections[] = {
    {0.9f, 0.4f, 0, 0, Ridges::none},
    {0.9f, 0.4f, 0.3f, 0.2f, Ridges::single},
    {1.0f, 0.5f, 0.25f, 0.125f, Ridges::twin},
    {0.56f, 0.26f, 0.15f, 0.067f, Ridges::twin},
};

void ridged_cross_section_solved(benchmark::State& state) {
    const RidgedGuide& guide = cross_sections[state.range(0)];
    for (auto _ : state) benchmark::DoNotOptimize(morvane::ridged_cutoffs(guide, 2));
}
BENCHMARK(ridged_cross_section_solved)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

std::vector<float> frequencies(double from, double to) {
    std::vector<float> f(1001);
    for (std::size_t k = 0; k < f.size(); ++k) f[k] = float(from + (to - from) * double(k) / 1000);
    return f;
}

// 1,001 frequencies of the double ridge once solved, and of WR-90 by its closed forms.
void ridged_sweep_once_solved(benchmark::State& state) {
    const RidgedGuide& guide = cross_sections[3];
    const morvane::RidgedCutoffs solved = morvane::ridged_cutoffs(guide, 2);
    const std::vector<float> f = frequencies(7.5, 18);
    for (auto _ : state)
        for (const float at : f)
            benchmark::DoNotOptimize(morvane::ridged_at(guide, solved, {1.7f, 1.0f}, at));
}
BENCHMARK(ridged_sweep_once_solved)->Unit(benchmark::kMicrosecond);

void rectangular_sweep(benchmark::State& state) {
    const std::vector<float> f = frequencies(8.2, 12.4);
    for (auto _ : state)
        for (const float at : f) benchmark::DoNotOptimize(morvane::at_frequency({0.9f, 0.4f}, at));
}
BENCHMARK(rectangular_sweep)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// The impedance report of 1,001 frequencies, its text written: of the double
// ridge once its cross-section is solved (the reports keep the last
// solved), and of WR-90.
void impedance_report(benchmark::State& state, const morvane::ReportRequest& request) {
    std::size_t bytes = 0;
    const morvane::TextOut out = [&](std::string_view piece) { bytes += piece.size(); };
    morvane::write_report(request, {}, out);
    for (auto _ : state) morvane::write_report(request, {}, out);
    benchmark::DoNotOptimize(bytes);
}
void ridged_report_once_solved(benchmark::State& state) {
    impedance_report(state, morvane::report_request("impedance", {{"width", "0.56"},
                                                                  {"height", "0.26"},
                                                                  {"ridge", "double"},
                                                                  {"ridge-width", "0.15"},
                                                                  {"gap", "0.067"},
                                                                  {"from", "7.5"},
                                                                  {"to", "17.5"},
                                                                  {"step", "0.01"}}));
}
BENCHMARK(ridged_report_once_solved)->Unit(benchmark::kMicrosecond);
void rectangular_report(benchmark::State& state) {
    impedance_report(
        state,
        morvane::report_request(
            "impedance",
            {{"size", "WR-90"}, {"from", "8.2"}, {"to", "12.2"}, {"step", "0.004"}, {"central", "0.45"}}));
}
BENCHMARK(rectangular_report)->Unit(benchmark::kMicrosecond);

}  // namespace
