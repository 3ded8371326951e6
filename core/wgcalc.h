// SPDX-License-Identifier: MIT
#pragma once
// Waveguide computations for the TE10 mode and the higher TE(m,n) modes.
// Every argument is passed by reference; an output that a path does not
// write keeps the caller's value. Each numbered step of a routine stores one
// single-precision result; inside a step the arithmetic is double.
//
//   wgzo.cpp .... cutoff wavelength and frequency, impedances at infinite frequency
//   wgab.cpp .... height or width for a required impedance
//   wgfa.cpp .... wavelengths, impedances and peak power at a frequency (into wgfa1)
//   wglos.cpp ... conductor attenuation with surface roughness
//   wgpwr.cpp ... peak power capacity and central-region power share
//   wgmode ...... the TE(m,n) modes that propagate, written as report lines (its
//                 lines: dialog/reports.cpp; the modes themselves: propagating_modes.h)
//   wgsen.cpp ... sensitivities to the dimensions
//
// Their arctangent and sine are their own, correctly rounded
// (elementary_functions.h); the rest is IEEE arithmetic and square roots.
//
// The rest of core/, the computations with no input or output:
//   physical_constants.h ... the constants, each with its source
//   wgstate.h .............. the record the routines and the dialog share; fixed_text.h its texts
//   propagating_modes.h .... the TE(m,n) modes that propagate, and how many lines they make
//   conductor.h, band.h .... the menus' conductors and finishes; the dialog's band tests
//   sweep.h, sweep_count.cpp, whole_number.h
//                            sweep counts and values; float-to-integer conversions
//   arguments.h ............ the library's checks of its arguments, and what its sources share
//   standard_size_table.h .. the standard sizes, their bands and the sources of both
//   guide_quantities.cpp, conductor_names.cpp, names.cpp, standard_sizes.cpp, modes.cpp,
//   synthesis.cpp .......... the library's computations (include/morvane/waveguide.h)
//   below_cutoff.cpp ....... the lowest mode's attenuation below its cutoff, a vent's depth
//   derating.cpp ........... a peak power derated for a VSWR, an altitude or a pressure
//   section.cpp ............ a length of guide: phase, delay, loss, S21
//   sweeps.cpp, row_sweeps.h  the report tables' sweeps; sweep_checks.cpp their ranges checked
//   pick_sizes.cpp ......... the standard sizes that cover a band

#include <cfloat>
#include <cstdint>

#include "core/physical_constants.h"

// The same bits on every platform rest on each float and double operation
// being evaluated in its own type: where the compiler evaluates them wider
// (x87's FLT_EVAL_METHOD 2, say), a step's result depends on when a register
// is stored, and the values would differ from every other build.
static_assert(FLT_EVAL_METHOD == 0, "float and double arithmetic must be evaluated in their own types");

void wgzo(const float& a, const float& b, float& fc10, float& lc10, float& zpioo, float& zpvoo, float& zvioo);
void wgab(float& a, float& b, const float& f, float& fc10, const std::int32_t& iab, const std::int32_t& iz,
          const float& zo);
void wgfa(const float& a, const float& f, std::int32_t& ifa, const float& ptot, const float& zpioo,
          const float& zpvoo, const float& zvioo);
void wglos(const float& a, float& ac, const float& b, const float& f, float& qu, const float& res,
           const float& sr);
namespace wgcalc {
// wglos's steps for the wavelength wl in the guide's medium (c/f in air, the
// fill's c/(f sqrt(er)) in a filled guide): dB per foot. model: the
// roughness factor's (0 wglos's own fit, 1 Hammerstad and Jensen's, 2
// Groiss's; morvane/waveguide.h's RoughnessModel). Walls plated with a
// layer of resistivity plated_res (ohm-inches) plated_t inches thick (0:
// none) take its surface resistance, worked in double, in place of the
// conductor's, the roughness factor at the layer's skin depth.
float wall_loss(float a, float b, float f, float wl, float& qu, float res, float sr, std::int32_t model = 0,
                float plated_res = 0, float plated_t = 0);
// The roughness factor of the model for an RMS roughness sr and a skin depth sd (inches).
float roughness_factor(std::int32_t model, float sr, float sd);
}  // namespace wgcalc
void wgpwr(const float& a, const float& b, float& pcpc, float& ptot, const float& s,
           const std::int32_t& ifunc, const std::int32_t& iop);
void wgmode(const float& a, const float& b, const float& f, const std::int32_t& istore);
void wgsen(const float& a, const float& b, const float& f, std::int32_t& ifa, float& sipa, float& swga,
           float& szoa, float& szob, float& wg, float& wl);
