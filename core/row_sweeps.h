// SPDX-License-Identifier: MIT
#pragma once
// The rows of the report tables, computed once for every door: the routines
// of each row called in the reports' order with the reports' arguments, each
// sweep value afresh from its index, each row handed on as it is made. The
// dialog sweeps its record's values through these, the library (sweeps.cpp)
// the values it has checked.
//
//   sweep_values ........... the values of a sweep (the frequencies of the mode table)
//   impedance_table_rows ... impedance analysis, and the table of synthesis with frequency analysis
//   sensitivity_table_rows . sensitivity analysis, and the table of synthesis with sensitivity analysis
//   mode_lines_at .......... the TE(m,n) modes of one frequency (wgmode's lines)
//   synthesis_table_rows ... synthesis versus impedances
// Their lines: table_lines.h.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/arguments.h"
#include "core/propagating_modes.h"
#include "core/sweep.h"
#include "core/wgcalc.h"
#include "core/wgstate.h"
#include "morvane/waveguide.h"

namespace morvane::detail {

// Rows part.first to part.last of a sweep of rows 0 to l (none when l is
// negative), i being the row.
template <typename Row>
inline void sweep_part(std::int32_t l, Part part, std::int32_t& i, Row row) {
    const std::int32_t last = std::min(l, part.last);
    if (part.first > last) return;
    for (i = part.first;; ++i) {
        row();
        if (i == last) return;
    }
}

// The fill's loss k^2 tan d / (2 beta), k = 2 pi / wl and beta = 2 pi / wg
// (the wavelengths in the fill, inches), in dB per foot.
inline float fill_loss(float wl, float wg, float tand) {
    const float nepers = float(double(wgconst::pi) * double(wg) * double(tand) / (double(wl) * double(wl)));
    return float(double(nepers) * 12.0 * double(wgconst::decibels_per_neper));
}

// The values of a sweep of rows 0 to l from start by step, part of them,
// each afresh from its index.
template <typename Each>
inline void sweep_values(float start, float step, std::int32_t l, Part part, Each&& each) {
    std::int32_t i = 0;
    sweep_part(l, part, i, [&] { each(sweep_value(start, i, step)); });
}

// The impedance of type iz (1 Z(P,I), 2 Z(V,I), 3 Z(P,V)) of wgfa1 or of a
// row set to the level asked for, so that its column shows exactly that
// level; any other iz sets none.
template <typename Impedances>
inline void show_level(Impedances& g, std::int32_t iz, float level) {
    if (iz == 1) g.zpi = level;
    if (iz == 2) g.zvi = level;
    if (iz == 3) g.zpv = level;
}

// What the rows of an impedance table are computed from: the guide, its
// sweep, the conductor in the routines' units (ohm-inches, inches), and what
// wgzo and wgpwr gave before the rows. In a synthesis the row whose
// frequency is the design frequency fp exactly shows the level zo as its iz
// impedance.
struct ImpedanceTableInputs {
    float a = 0, b = 0;
    float fmin = 0, fstep = 0;
    std::int32_t l = -1;
    float res = 0, sr = 0;
    float ptot = 0, zpioo = 0, zpvoo = 0, zvioo = 0;
    // A filled guide: rows at the air guide's frequency of the same
    // wavelength, f sqrt(er) (ptot and the impedances at infinite frequency
    // given for the fill), the walls' loss at f in that wavelength, the
    // fill's loss beside it.
    bool filled = false;
    float root_er = 1, tand = 0;
    std::int32_t model = 0;              // the roughness model (wgcalc::wall_loss); wglos's own fit is 0
    float plated_res = 0, plated_t = 0;  // a plating's (wgcalc::wall_loss; 0 thick: none)
    bool synthesis = false;
    float fp = 0, zo = 0;
    std::int32_t iz = 0;
};

// Each row: wgfa, then wglos when the guide propagates. The values of the
// last row stay in wgfa1.
template <typename Each>
inline void impedance_table_rows(const ImpedanceTableInputs& in, Part part, Each&& each) {
    auto& g = wgstate.wgfa1;
    sweep_values(in.fmin, in.fstep, in.l, part, [&](float f) {
        ImpedanceRow row;
        row.frequency = f;
        std::int32_t ifa = 0;
        wgfa(in.a, air_frequency(f, in.root_er), ifa, in.ptot, in.zpioo, in.zpvoo, in.zvioo);
        row.propagates = ifa == 0;
        row.wavelength = g.wl;
        if (row.propagates) {
            float qu = 0;
            if (in.filled) {
                row.walls_loss = wgcalc::wall_loss(in.a, in.b, f, g.wl, qu, in.res, in.sr, in.model,
                                                   in.plated_res, in.plated_t);
                row.fill_loss = fill_loss(g.wl, g.wg, in.tand);
                row.loss = float(double(row.walls_loss) + double(row.fill_loss));
            } else {
                if (in.model == 0 && in.plated_t == 0.0f)
                    wglos(in.a, row.loss, in.b, row.frequency, qu, in.res, in.sr);
                else
                    row.loss = in.res == 0.0f ? 0.0f
                                              : wgcalc::wall_loss(in.a, in.b, f, g.wl, qu, in.res, in.sr,
                                                                  in.model, in.plated_res, in.plated_t);
                row.walls_loss = row.loss, row.fill_loss = 0;
            }
            if (in.synthesis && row.frequency == in.fp) show_level(g, in.iz, in.zo);
            row.guide_wavelength = g.wg, row.zpi = g.zpi, row.zvi = g.zvi, row.zpv = g.zpv;
            row.peak_power = g.pf;
        } else {
            row.guide_wavelength = row.zpi = row.zvi = row.zpv = row.loss = row.peak_power = row.walls_loss =
                row.fill_loss = none;
        }
        each(row);
    });
}

struct SensitivityTableInputs {
    float a = 0, b = 0;
    float fmin = 0, fstep = 0;
    std::int32_t l = -1;
    float root_er = 1;  // a filled guide's rows: the air guide's at f sqrt(er)
};

// Each row: wgsen, its wavelengths into wgfa1 (where the last row's stay).
template <typename Each>
inline void sensitivity_table_rows(const SensitivityTableInputs& in, Part part, Each&& each) {
    auto& g = wgstate.wgfa1;
    sweep_values(in.fmin, in.fstep, in.l, part, [&](float f) {
        SensitivityRow row;
        row.frequency = f;
        Sensitivities& s = row.values;
        std::int32_t ifa = 0;
        wgsen(in.a, in.b, air_frequency(f, in.root_er), ifa, s.phase_to_width, s.guide_wavelength_to_width,
              s.impedance_to_width, s.impedance_to_height, g.wg, g.wl);
        s.propagates = ifa == 0;
        s.wavelength = g.wl;
        if (s.propagates)
            s.guide_wavelength = g.wg;
        else
            s.guide_wavelength = s.impedance_to_width = s.impedance_to_height = s.guide_wavelength_to_width =
                s.phase_to_width = none;
        each(row);
    });
}

// The rows of one frequency of the mode table: one per TE(m,n) mode that
// propagates, in for_each_propagating_mode's order, or one saying that none
// does. `each` returns false to stop early.
// In a filled guide, the air guide's modes at f sqrt(er), their cutoffs
// over sqrt(er).
template <typename Each>
inline void mode_lines_at(float a, float b, float f, Each&& each, float root_er = 1) {
    float wl = 0, fc10 = 0;
    const bool propagates = wgcalc::for_each_propagating_mode(
        a, b, air_frequency(f, root_er), wl, fc10, [&](std::int32_t m, std::int32_t n, float fc, float wg) {
            return each(ModeRow{f, wl, true, {m, n, in_fill(fc, root_er), wg}});
        });
    if (!propagates) each(ModeRow{f, wl, false, {0, 0, in_fill(fc10, root_er), none}});
}

// What the rows of a synthesis versus impedances are computed from and into:
// the guide's dimensions a and b (wgab replaces b when iab is 1 and a when it
// is 2) and the level zo of each row (both keep the last row's), the design
// frequency f, the levels' sweep, the conductor in the routines' units, and
// the central region, function and option wgpwr is given.
struct SynthesisTableInputs {
    float& a;
    float& b;
    float& zo;
    float f = 0;
    float zmin = 0, zstep = 0;
    std::int32_t l = -1;
    std::int32_t iab = 1, iz = 1;
    float res = 0, sr = 0;
    float s = 0;
    std::int32_t ifunc = 2, iop = 1;
    Fill fill = {};                      // filled_synthesis_table_rows only
    float root_er = 1;                   // of the fill
    std::int32_t model = 0;              // the roughness model (wgcalc::wall_loss); wglos's own fit is 0
    float plated_res = 0, plated_t = 0;  // a plating's (wgcalc::wall_loss; 0 thick: none)
};

// Each row: its level into zo, then wgab, wgzo, wgpwr, wglos and wgfa, and
// the level shown as its iz impedance. The row's wavelengths and impedances
// are wgfa1's, tested for cutoff by no one: `each` is given whether the
// synthesized guide propagates at f.
template <typename Each>
inline void synthesis_table_rows(const SynthesisTableInputs& in, Part part, Each&& each) {
    auto& g = wgstate.wgfa1;
    sweep_values(in.zmin, in.zstep, in.l, part, [&](float level) {
        SynthesisRow row;
        in.zo = row.level = level;
        float lc10 = 0, zpioo = 0, zpvoo = 0, zvioo = 0, pcpc = 0, qu = 0;
        std::int32_t ifa = 0;
        wgab(in.a, in.b, in.f, row.fc10, in.iab, in.iz, in.zo);
        wgzo(in.a, in.b, row.fc10, lc10, zpioo, zpvoo, zvioo);
        wgpwr(in.a, in.b, pcpc, row.peak_power_infinity, in.s, in.ifunc, in.iop);
        if (in.model == 0 && in.plated_t == 0.0f)
            wglos(in.a, row.loss, in.b, in.f, qu, in.res, in.sr);
        else
            row.loss = in.res == 0.0f
                           ? 0.0f
                           : wgcalc::wall_loss(in.a, in.b, in.f, float(double(wgconst::c) / double(in.f)), qu,
                                               in.res, in.sr, in.model, in.plated_res, in.plated_t);
        wgfa(in.a, in.f, ifa, row.peak_power_infinity, zpioo, zpvoo, zvioo);
        show_level(g, in.iz, in.zo);
        row.dimension = in.iab == 1 ? in.b : in.a;
        row.wavelength = g.wl, row.guide_wavelength = g.wg;
        row.zpi = g.zpi, row.zvi = g.zvi, row.zpv = g.zpv;
        row.walls_loss = row.loss, row.fill_loss = 0;
        each(row, ifa == 0);
    });
}

// The same in a filled guide (the library's reports only): each level's
// guide is the air guide whose impedance at f sqrt(er) is sqrt(er) times the
// level; its cutoff, impedances and peak power are the fill's, its walls'
// loss taken at f in the fill's wavelength, the fill's loss beside it.
template <typename Each>
inline void filled_synthesis_table_rows(const SynthesisTableInputs& in, Part part, Each&& each) {
    auto& g = wgstate.wgfa1;
    const float root_er = in.root_er, at = air_frequency(in.f, root_er);
    sweep_values(in.zmin, in.zstep, in.l, part, [&](float level) {
        SynthesisRow row;
        in.zo = row.level = level;
        const float air_level = air_frequency(level, root_er);  // the air guide's level, sqrt(er) times
        float lc10 = 0, zpioo = 0, zpvoo = 0, zvioo = 0, pcpc = 0, qu = 0;
        std::int32_t ifa = 0;
        wgab(in.a, in.b, at, row.fc10, in.iab, in.iz, air_level);
        wgzo(in.a, in.b, row.fc10, lc10, zpioo, zpvoo, zvioo);
        wgpwr(in.a, in.b, pcpc, row.peak_power_infinity, in.s, in.ifunc, in.iop);
        row.fc10 = in_fill(row.fc10, root_er);
        for (float* z : {&zpioo, &zpvoo, &zvioo}) *z = in_fill(*z, root_er);
        row.peak_power_infinity = peak_power_in_fill(row.peak_power_infinity, in.fill);
        wgfa(in.a, at, ifa, row.peak_power_infinity, zpioo, zpvoo, zvioo);
        row.walls_loss = wgcalc::wall_loss(in.a, in.b, in.f, g.wl, qu, in.res, in.sr, in.model, in.plated_res,
                                           in.plated_t);
        row.fill_loss = ifa == 0 ? fill_loss(g.wl, g.wg, in.fill.loss_tangent) : none;
        row.loss = float(double(row.walls_loss) + double(row.fill_loss));
        show_level(g, in.iz, in.zo);
        row.dimension = in.iab == 1 ? in.b : in.a;
        row.wavelength = g.wl, row.guide_wavelength = g.wg;
        row.zpi = g.zpi, row.zvi = g.zvi, row.zpv = g.zpv;
        each(row, ifa == 0);
    });
}

}  // namespace morvane::detail
