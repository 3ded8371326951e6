// SPDX-License-Identifier: MIT
#pragma once
// The correctly rounded float of atan(x) or sin(x), from MPFR, and how close
// the exact value lies to a point halfway between two floats: the reference
// of the exhaustive check (bench/) and of its sample in the tests, with the
// helpers both use.
#include <mpfr.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "core/elementary_functions.h"

namespace reference {

enum class Function { arctangent, sine };

inline float from_bits(std::uint32_t bits) {
    float x;
    std::memcpy(&x, &bits, sizeof x);
    return x;
}
inline std::uint32_t to_bits(float x) {
    std::uint32_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    return bits;
}
// The computations' own function of the two.
inline float computed(Function function, float x) {
    return function == Function::arctangent ? wgmath::arctangent(x) : wgmath::sine(x);
}

struct Rounded {
    float value;    // the float nearest to the exact value
    double margin;  // the exact value's distance from the nearest halfway point, in units of
                    // the gap between the floats on its side: 0.5 at a float, 0 at a halfway point
};

// From an MPFR value correctly rounded to `bits`; 40 bits decide all but the
// inputs within 2^-12 gaps of a halfway point, which are taken again with 128.
inline Rounded correctly_rounded(Function function, float x, mpfr_prec_t bits = 40) {
    if (std::isnan(x)) return {std::numeric_limits<float>::quiet_NaN(), 0.5};
    mpfr_t argument, exact, difference;
    mpfr_init2(argument, 24);
    mpfr_init2(exact, bits);
    mpfr_init2(difference, bits + 160);
    mpfr_set_flt(argument, x, MPFR_RNDN);
    if (function == Function::arctangent)
        mpfr_atan(exact, argument, MPFR_RNDN);
    else
        mpfr_sin(exact, argument, MPFR_RNDN);
    float value = mpfr_get_flt(exact, MPFR_RNDN);
    double margin = 0.5;
    if (value != 0 && std::isfinite(value)) {
        mpfr_sub_d(difference, exact, double(value), MPFR_RNDN);  // exact: enough bits
        const double offset = mpfr_get_d(difference, MPFR_RNDN);
        const float neighbour = std::nextafter(value, offset > 0 ? std::numeric_limits<float>::infinity()
                                                                 : -std::numeric_limits<float>::infinity());
        const double gap = std::fabs(double(neighbour) - double(value));
        margin = 0.5 - std::fabs(offset) / gap;
        if (margin < 0x1p-12 && bits < 128) {
            mpfr_clears(argument, exact, difference, static_cast<mpfr_ptr>(nullptr));
            return correctly_rounded(function, x, 128);
        }
        // Rounded to `bits` the value may have landed on the halfway point
        // itself; then the exact value is decided at float precision.
        if (margin == 0) {
            mpfr_t rounded;
            mpfr_init2(rounded, 24);
            if (function == Function::arctangent)
                mpfr_atan(rounded, argument, MPFR_RNDN);
            else
                mpfr_sin(rounded, argument, MPFR_RNDN);
            value = mpfr_get_flt(rounded, MPFR_RNDN);
            mpfr_clear(rounded);
        }
    }
    mpfr_clears(argument, exact, difference, static_cast<mpfr_ptr>(nullptr));
    return {value, margin};
}

}  // namespace reference
