// SPDX-License-Identifier: MIT
#pragma once
// The physical constants of the computations, each defined once and shared by
// the computations and the dialog's checks (hence here, in the layer that
// everything may include). Every value is the single-precision figure that
// the reports' digits rest on; beside each, what it is and where the figure
// comes from. Lengths are in inches and frequencies in GHz throughout.

namespace wgconst {

// Speed of light, inches times GHz (inches per nanosecond): 299 792 458 m/s
// (exact in the SI) over 0.0254 m per inch (exact) is 11.8028527; this
// figure lies 2e-7 above it.
inline constexpr float c = 11.802855f;

// Wave impedance of free space, ohms: mu0 times c, 376.730313 (CODATA 2018);
// this figure lies 4e-7 above it.
inline constexpr float eta = 376.73047f;

// The float nearest pi.
inline constexpr float pi = 3.1415927f;

// Permeability of free space, nanohenries per inch: 4 pi 1e-7 H/m times
// 0.0254 m per inch is 31.9186, here rounded to four figures.
inline constexpr float uo = 31.92f;

// Coefficient of the surface roughness over the skin depth in the wall
// loss's roughness factor 1 + (2/pi) atan(0.485 roughness / skin depth): an
// empirical fit; the factor is 1.5 where the RMS roughness is 2.06 skin
// depths and tends to 2 for rough walls.
inline constexpr float roughness_coefficient = 0.485f;

// Decibels per neper: 20 log10(e) = 8.685890, to four figures.
inline constexpr float db_per_neper = 8.686f;
// The same to the float nearest it, for the quantities the reports of the
// dialog do not print (the attenuation below cutoff).
inline constexpr float decibels_per_neper = 8.6858896f;

// Breakdown field strength of the peak power ratings, volts per inch: the
// design value 14.5 kV/cm, times 2.54 cm per inch. Dry air at sea level
// breaks down near 30 kV/cm, so the ratings keep about a factor of two.
inline constexpr float ebd = 36830.0f;

}  // namespace wgconst
