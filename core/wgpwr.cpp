// SPDX-License-Identifier: MIT
// Peak power capacity at infinite frequency (kW) and, for the impedance
// analysis only, the percentage of the power inside a centred strip of width s.
#include "core/elementary_functions.h"
#include "core/wgcalc.h"

void wgpwr(const float& a, const float& b, float& pcpc, float& ptot, const float& s,
           const std::int32_t& ifunc, const std::int32_t& iop) {
    using namespace wgconst;
    pcpc = 0;
    ptot = float((((double(ebd) * double(ebd)) * double(a)) * double(b)) / (double(eta) * 4.0));
    if (ifunc != 2 && iop <= 1) {
        // The sine's argument is rounded before the single-precision sine.
        const float sine = wgmath::sine(float((double(s) * double(pi)) * (1.0 / double(a))));
        pcpc = float((double(sine) * (double(a) / (double(pi) * 4.0))) + (double(s) * 0.25));
        pcpc = float((((double(pcpc) * double(b)) * double(ebd)) * double(ebd)) * (1.0 / double(eta)));
        pcpc = float((double(pcpc) * (1.0 / double(ptot))) * 100.0);
    }
    ptot = float(double(ptot) * double(0.001f));
}
