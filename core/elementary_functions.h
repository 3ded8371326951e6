// SPDX-License-Identifier: MIT
#pragma once
// The computations' own single-precision arctangent and sine, correctly
// rounded to nearest, so that every value is the same on every platform and
// C library (and in WebAssembly). Each is evaluated in double from a reduced
// argument and a polynomial, then rounded once to float; an input whose
// exact value lies so close to a point halfway between two floats that the
// double evaluation cannot decide the rounding is listed with its result (the
// arctangent has one, the sine none).
//
//   arctangent.cpp .. atan(x) for every float x (NaN gives NaN)
//   sine.cpp ........ sin(x), correctly rounded for -pi <= x <= pi (the floats
//                     nearest to -pi and pi included); for larger |x| below
//                     2^20 the same everywhere but not checked; NaN beyond
//
// Both are checked against MPFR for every float of their domain by
// bench/exhaustive_functions.cpp; the tests check a sample and the hardest cases.

namespace wgmath {

float arctangent(float x);
float sine(float x);

}  // namespace wgmath
