// SPDX-License-Identifier: MIT
#pragma once
// The guide's TE10 band as the dialog tests answers against it, and the other
// tests of its answers: one definition for the dialog and for the library's
// checks of a report's named inputs.

#include <cmath>

#include "core/physical_constants.h"

// The cutoffs of a width A, each one expression stored once in single precision.
inline float te10_cutoff(float a) { return float(double(wgconst::c) / (double(a) + double(a))); }
inline float te20_cutoff(float a) { return float(double(wgconst::c) / double(a)); }

// The cutoff of TE(m,n) (GHz) of a guide A by B, as the mode report computes
// it: its cutoff wavelength stored once in single precision, then c over it.
inline float te_cutoff(float a, float b, int m, int n) {
    const double across_width = (double(m) * 0.5) * (1.0 / double(a));
    const double across_height = (double(n) * 0.5) / double(b);
    const float lc =
        n == 0 ? float((double(a) + double(a)) / double(m))
               : float(1.0 / std::sqrt(across_width * across_width + across_height * across_height));
    return float(double(wgconst::c) / double(lc));
}

// A sweep's start or stop frequency lies strictly between the two cutoffs.
inline bool inside_te10_band(float f, float fc10, float fc20) { return f > fc10 && f < fc20; }
// A design frequency lies within the sweep, both ends included.
inline bool inside_sweep(float f, float fmin, float fmax) { return fmin <= f && f <= fmax; }
// The central region S is narrower than the width A.
inline bool narrower_than_width(float s, float a) { return s < a; }
