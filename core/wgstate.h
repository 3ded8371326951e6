// SPDX-License-Identifier: MIT
#pragma once
// The shared parameter record: everything the user chose or typed in the
// current pass, the values kept from the defaults file, the date and time of
// the first pass, and the guide quantities of the last wgfa call.
// One per thread, zero-filled at its start: the dialog has its own, and
// every thread that calls the computations through the library has its own,
// so that no two threads write the same record.

#include <cstdint>

#include "core/fixed_text.h"

struct wgstate_t {
    struct blk1_t {  // output file, synthesis labels, date and time
        text::FixedText<20> fn;
        text::FixedText<6> syn;
        text::FixedText<2> synab;
        std::int32_t imon, iday, iyr, ihr, imin, isec;
    } blk1;
    struct blk2_t {  // dimensions, frequencies, function and method
        float a, b, fdef, fmin, fstep;
        std::int32_t iab, ifunc;
    } blk2;
    struct blk3_t {  // pass control, option, storage, impedance type, sweep count, resistivity
        std::int32_t iop, isel, istore, iz, l;
        float res;
    } blk3;
    struct blk4_t {  // material, central region, impedance range
        float res1, s, sr, sr1, zmin, zo, zstep;
    } blk4;
    struct blk5_t {  // kept from the defaults file, first part
        float adef, bdef, res1def, sr1def, sdef, fdefdef;
    } blk5;
    struct blk6_t {  // kept from the defaults file, second part
        float fmaxdef, fmindef, fstepdef, zmaxdef, zmindef, zstepdef, zodef;
        std::int32_t izdef;
    } blk6;
    struct wgfa1_t {  // guide quantities at the frequency of the last wgfa call
        float pf, wg, wl, zpi, zpv, zvi;
    } wgfa1;
};

inline thread_local wgstate_t wgstate{};
