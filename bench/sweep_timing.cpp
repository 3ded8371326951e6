// SPDX-License-Identifier: MIT
// One 1,000,001-row impedance sweep of the library, timed: the median of
// seven runs in milliseconds. Built natively and for WebAssembly (run under
// Node), so that the two engines are compared on the same work.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "morvane/waveguide.h"

int main() {
    const morvane::Guide wr284{2.84f, 1.34f};
    const morvane::Conductor copper{1.7f, 1.0f};
    std::vector<double> ms;
    float checksum = 0;
    for (int run = 0; run < 7; ++run) {
        const auto start = std::chrono::steady_clock::now();
        const morvane::ImpedanceTable t = morvane::impedance_sweep(wr284, copper, {2.6f, 3.6f, 0.000001f});
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        checksum += t.rows.back().zpi + float(t.rows.size());
    }
    std::sort(ms.begin(), ms.end());
    std::printf("%.1f ms (checksum %g)\n", ms[3], double(checksum));
    return 0;
}
