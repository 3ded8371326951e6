// SPDX-License-Identifier: MIT
#pragma once
// Guides whose cross-section is made of rectangles: the rectangular guide,
// and the single- and double-ridge guides, whose modes have no closed form.
// Their cutoffs come from a two-dimensional eigenproblem, solved in double:
//
//   the field    Hz of a TE mode (its normal derivative zero on the walls) or
//                Ez of a TM mode (zero on the walls), with -laplacian u = kc^2 u
//   the grid     rectangles whose lines pass through every corner of the
//                cross-section, each side of it cut into equal cells
//   the solver   biquadratic finite elements (stiffness and consistent mass),
//                whose eigenvalues lie above the exact ones and approach them
//                as the cells shrink, the cells graded toward a ridge's
//                corners (270-degree corners, where the field is singular);
//                the lowest eigenvalues by shift-and-invert Lanczos (Spectra,
//                on Eigen's sparse matrices)
//   the error    the cells halved grid by grid; each mode's order p of
//                convergence taken from three grids and its eigenvalue
//                extrapolated (Richardson), the estimated error the change of
//                that extrapolation from one grid to the next; the grids are
//                halved until every mode asked for is within the tolerance
//
// Dimensions in inches, cutoffs in GHz (in the fill, over sqrt(er)), as in
// morvane/waveguide.h; invalid_argument for a cross-section that is none.

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "morvane/waveguide.h"

namespace morvane {

enum class Ridges : std::uint8_t {
    none,    // the rectangular guide
    single,  // one ridge, from the middle of the bottom wall
    twin,    // a ridge from the middle of each broad wall, the gap between them centred
};

struct RidgedGuide {
    float width = 0;        // A
    float height = 0;       // B
    float ridge_width = 0;  // S, below A (with ridges)
    float gap = 0;          // D, below B: between the ridge and the top wall, or between the ridges
    Ridges ridges = Ridges::none;
};

// A value as solved: extrapolated, its estimated error, and its values on
// the grids it came from (the coarsest first), each grid of cells half the
// size of the one before.
struct SolvedValue {
    double value = 0;
    double error = 0;
    std::vector<double> on_grids;
};
// A mode's cutoff as solved (GHz): its family, the extrapolated cutoff and
// its estimated error, and its cutoffs on the grids.
// Each mode is named as the rectangular guide's mode it grows from as the
// ridges shrink, TE(m,n) or TM(m,n): m and n count its field's half-waves
// across the width and up the height (the sign changes of Hz, or of Ez
// less one, along the bottom wall and the side wall).
struct SolvedCutoff {
    bool transverse_magnetic = false;
    double frequency = 0;
    double error = 0;
    std::vector<double> on_grids;
    std::int32_t m = 0, n = 0;
};
// Its name: TE10, TE20, TM11, TE(12,3).
MORVANE_API std::string ridged_mode_name(const SolvedCutoff& mode);
// A mode's transverse electric field over the cross-section, to be looked
// at: Ex and Ey at the middles of `columns` by `rows` equal cells (row by
// row from the bottom wall; 160 cells along the longer side), each over
// |E| at the middle of the gap; NaN in the metal. The field's sign is the
// solver's (a mode's field and its negative are the same mode). The
// cross-section in units of A, x across and y up: its height B/A and its
// ridges, each {x0, x1, y0, y1}.
struct FieldPicture {
    std::string mode;  // its name (ridged_mode_name)
    std::int32_t columns = 0, rows = 0;
    std::vector<float> ex, ey;
    float height = 0;
    std::vector<std::array<float, 4>> ridges;
};
// The lowest `count` TE modes and `count` TM modes, each family by rising
// cutoff, to a relative error `tolerance` (where the grids allowed: the
// error each reached is given beside it), and of the lowest TE mode the
// impedance at infinite frequency by power and voltage, Z0 = V^2 / 2P with
// V the voltage across the gap at the middle of the guide (across the
// whole height without ridges: 2 eta B / A, the rectangular guide's
// Z(P,V)), ohms, eta the fill's; at a frequency f above the cutoff fc it is
// Z0 / sqrt(1 - (fc/f)^2). `cells` the cells of the finest grid solved.
struct RidgedCutoffs {
    std::vector<SolvedCutoff> te, tm;
    SolvedValue impedance_at_infinity;
    // The lowest TE mode's field Hz = u, lengths in units of A, over the
    // integral of u^2 over the cross-section: the integrals over the walls
    // of u^2 and of the square of u's slope along them (the walls' loss);
    // and kc^2 integral u^2 / |grad u|^2 at the middle of the gap, where
    // ridged_at takes E for the peak power.
    SolvedValue walls_field, walls_slope, gap_field;
    // That field's E = z x grad u on the finest grid solved.
    FieldPicture lowest_field;
    std::int64_t cells = 0;
    // The lowest TE mode, and the next mode of either family: the single-mode band.
    const SolvedCutoff& lowest() const { return te.front(); }
    const SolvedCutoff& next() const {
        return te.size() > 1 && !(tm.front().frequency < te[1].frequency) ? te[1] : tm.front();
    }
    // The largest relative error of the cutoffs of the band and of Z0.
    double largest_error() const;
};
MORVANE_API RidgedCutoffs ridged_cutoffs(const RidgedGuide& guide, std::int32_t count,
                                         double tolerance = 1e-5, const Fill& fill = {});

// The lowest TE mode of a solved cross-section at a frequency, as
// circular_at gives a round guide's: wavelengths (inches), Z0 / sqrt(1 - x)
// (x = (fc/f)^2, ohms), the walls' loss (the conductor's Rs with its
// roughness factor, |H|^2 along every wall, ridges' included), the fill's
// (k tan d / (2 sqrt(1 - x))) and their sum (dB per foot), and the peak power
// at the fill's breakdown field at the middle of the gap (kW; the sharp
// corners' field is larger, and rounded ridges lower it there). NaN but the
// frequency and the wavelength at or below the cutoff (`propagates` false).
struct RidgedAt {
    float frequency = 0;
    bool propagates = false;
    float wavelength = 0, guide_wavelength = 0;
    float impedance = 0;
    float walls_loss = 0, fill_loss = 0, loss = 0;
    float peak_power = 0;
    float derated_peak_power = std::numeric_limits<float>::quiet_NaN();  // where a report derates it
};
MORVANE_API RidgedAt ridged_at(const RidgedGuide& guide, const RidgedCutoffs& solved, Conductor conductor,
                               float frequency, const Fill& fill = {});

// A section `length` inches long carrying the lowest TE mode at a
// frequency, as section_at gives the rectangular guide's: its phase, group
// delay, the walls' and fill's loss and S21 between ports matched to the
// mode's wave impedance eta / sqrt(1 - x) (eta the fill's), and Z(P,V) its
// Z0 by power and gap voltage (Z(P,I) and Z(V,I) NaN); NaN at or below the cutoff.
MORVANE_API SectionAt ridged_section_at(const RidgedGuide& guide, const RidgedCutoffs& solved,
                                        Conductor conductor, float length, float frequency,
                                        const Fill& fill = {});
// The lowest TE mode's attenuation below its cutoff, (2 pi / lambda_c)
// sqrt(1 - (f/fc)^2) with lambda_c the fill's wavelength at the cutoff, dB
// per inch; invalid_argument at or above the cutoff, naming it.
MORVANE_API float ridged_below_cutoff_attenuation(const RidgedCutoffs& solved, float frequency,
                                                  const Fill& fill = {});

// The gap synthesized for an impedance: the gap D (inches) of the guide (its
// A, B, S and ridges; its own gap not read) whose solved Z0 at infinite
// frequency is `level` ohms (its relative error below 1e-6 beside the
// solver's own, which `solved_error` gives), and its lowest TE mode at the
// frequency; single_mode where TE10 alone propagates there. invalid_argument
// for a level no gap between B/10 and 9 B/10 gives, naming the levels
// those give.
struct RidgedSynthesisRow {
    float level = 0, gap = 0;
    float cutoff = 0, next_cutoff = 0;  // TE10's and the next mode's, GHz
    float solved_error = 0;             // the solver's largest relative error, of those cutoffs and Z0
    RidgedAt at;
    bool single_mode = false;
};
MORVANE_API RidgedSynthesisRow ridged_gap_synthesis(const RidgedGuide& guide, float level, float frequency,
                                                    Conductor conductor, const Fill& fill = {});

// The lowest TE mode's field of the cross-section as the reports solve it
// (the last few solved are kept: after a report, no new solve).
MORVANE_API FieldPicture ridged_field_picture(const RidgedGuide& guide, const Fill& fill = {});

// The peak power at infinite frequency (kW), at the fill's breakdown field
// at the middle of the gap.
MORVANE_API float ridged_peak_power_at_infinity(const RidgedGuide& guide, const RidgedCutoffs& solved,
                                                const Fill& fill = {});

}  // namespace morvane
