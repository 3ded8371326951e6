// SPDX-License-Identifier: MIT
#pragma once
// The sweeps of a pass: how many steps lie between start and stop, and each
// value afresh from its index, so that no rounding accumulates along a sweep.
//
//   sweep_count.cpp .. the step count l of a range
//   sweep_value ...... the value of step i (here)
//   sweep ............ a visit of i = 0 to l (here)

#include <cstdint>

// The sweep count: the integer part of (stop - start) * (1 / step) + 0.0001,
// formed in double and rounded once to single precision first.
std::int32_t sweep_count(float start, float stop, float step);

// Each sweep value afresh from its index, formed in double and rounded once.
inline float sweep_value(float start, std::int32_t i, float step) {
    return float(double(start) + double(i) * double(step));
}

// A sweep visits i = 0 to l (nothing when l is negative), l = 2^31 - 1 included.
template <typename Row>
void sweep(std::int32_t l, std::int32_t& i, Row row) {
    if (l < 0) return;
    for (i = 0;; ++i) {
        row();
        if (i == l) return;
    }
}
