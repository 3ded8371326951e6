// SPDX-License-Identifier: MIT
#pragma once
// morvane-plot: stored reports read back (report/read/reader.h), drawn as figures
// and copied as tables.
//
//   Curves of a figure ........ curve.cpp (each pixel column's minimum and maximum)
//   Figures ................... figure.cpp (rows gathered into figure_data.h),
//                               draw_figure.cpp (drawn with PLplot)
//   Command line .............. main.cpp

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "io/output_file.h"
#include "report/read/reader.h"

namespace plot {

// The reports read back (report/read/reader.h) and files under final names
// (io/output_file.h), as this program's own.
using namespace ::report;
using text::OutputFile;
using text::remove_temporary_files_on_signals;

// ---- Curves of a figure ------------------------------------------------------
// Points of one curve, in sweep order, kept as each bucket's minimum and
// maximum; buckets double in width when there are too many, so a curve of any
// length keeps at most 2 * columns buckets and every pixel column keeps its
// extremes. NaN values break the curve.
class Curve {
public:
    struct Bucket {
        float x_min = 0, y_min = 0, x_max = 0, y_max = 0;
        bool min_first = true;  // the minimum came before the maximum
        bool empty = true;
        bool break_before = false;
    };
    [[gnu::always_inline]] void add(std::size_t bucket, float x, float y) {  // a figure adds millions
        if (!(y - y == 0.0f) || x != x) {                                    // y infinite or NaN, x NaN
            broken_ = true;
            return;
        }
        if (buckets_.size() <= bucket) buckets_.resize(bucket + 1);
        Bucket& b = buckets_[bucket];
        if (b.empty) {
            b = {x, y, x, y, true, false, broken_ && points_ > 0};
        } else {
            if (y < b.y_min) {
                b.y_min = y, b.x_min = x;
                b.min_first = false;
            }
            if (y > b.y_max) {
                b.y_max = y, b.x_max = x;
                b.min_first = true;
            }
        }
        broken_ = false;
        ++points_;
    }
    void merge_pairs();
    const std::vector<Bucket>& buckets() const { return buckets_; }

private:
    std::vector<Bucket> buckets_;
    std::size_t points_ = 0;
    bool broken_ = false;
};

// The sample index of a sweep shared by a figure's curves.
class Sweep {
public:
    explicit Sweep(std::size_t columns) : limit_(2 * columns) {}
    // The bucket of the next sample; curves merge their buckets when the width doubles.
    std::size_t next_bucket(const std::vector<Curve*>& curves) {
        if (samples_ == limit_ << width_shift_) widen(curves);
        return samples_++ >> width_shift_;
    }
    std::size_t samples() const { return samples_; }

private:
    void widen(const std::vector<Curve*>& curves);

    std::size_t limit_;
    unsigned width_shift_ = 0;  // a bucket holds 2^width_shift_ samples
    std::size_t samples_ = 0;
};

// ---- Figures -----------------------------------------------------------------
enum class Format : std::uint8_t { svg, png, pdf };
std::string_view extension(Format format);

// Gathers one report's rows and draws them when the report ends.
class Figure {
public:
    explicit Figure(const Heading& heading);
    ~Figure();
    Figure(const Figure&) = delete;
    Figure& operator=(const Figure&) = delete;
    void row(const Row& row);
    void percent_power(std::string_view s, std::string_view percent);
    // Draws into `path`; false with a reason when PLplot cannot.
    bool draw(const std::string& path, Format format, std::string& why);

    struct Data;

private:
    void mode_row(const Row& row);
    Data* data_;
};

}  // namespace plot
