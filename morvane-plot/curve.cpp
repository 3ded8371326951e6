// SPDX-License-Identifier: MIT
// Curves of any length in bounded memory: each bucket of consecutive samples
// keeps its lowest and highest point in the order they came, which is all a
// pixel column can show.
#include <cmath>

#include "morvane-plot/plot.h"

namespace plot {

void Curve::merge_pairs() {
    std::vector<Bucket> merged((buckets_.size() + 1) / 2);
    for (std::size_t k = 0; k < buckets_.size(); ++k) {
        const Bucket& from = buckets_[k];
        Bucket& to = merged[k / 2];
        if (from.empty) continue;
        if (to.empty) {
            to = from;
            continue;
        }
        if (from.y_min < to.y_min) to.y_min = from.y_min, to.x_min = from.x_min;
        if (from.y_max > to.y_max) to.y_max = from.y_max, to.x_max = from.x_max;
        to.min_first = to.x_min <= to.x_max;
        to.break_before = to.break_before || from.break_before;
    }
    buckets_.swap(merged);
}

void Sweep::widen(const std::vector<Curve*>& curves) {
    ++width_shift_;
    for (Curve* curve : curves) curve->merge_pairs();
}

}  // namespace plot
