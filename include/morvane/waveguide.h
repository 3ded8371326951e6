// SPDX-License-Identifier: MIT
#pragma once
// morvane: the computations of the morvane waveguide calculator, callable
// from C++. Every value is a float, equal bit for bit to what the reports of
// the morvane program print for the same inputs (before rounding to the
// report's digits).
//
// Units, as in the reports:
//   dimensions (width A, height B, central region S) ... inches
//   frequencies ......................................... GHz
//   wavelengths .......................................... inches
//   impedances ........................................... ohms
//   resistivity .......................................... micro-ohm-cm
//   surface roughness (RMS) .............................. micro-inches
//   conductor loss ....................................... dB per foot
//   peak power ........................................... kW
//
// The guide is rectangular, air-filled unless a Fill says otherwise; the
// dominant mode is TE10 (TE01 in a guide higher than wide).
//
// Contents
//   Guide, Conductor, Impedance, Range ........ the inputs
//   standard_sizes, standard_size ............. WR-2300 to WR-3 by name
//   cutoff ..................................... TE10 cutoff, impedances at infinite frequency
//   at_frequency ............................... wavelengths, impedances, peak power at f
//   conductor_loss ............................. conductor attenuation with roughness
//   peak_power_at_infinity, central_power_percent
//   te_modes, tm_modes ......................... the modes that propagate at f
//   sensitivities .............................. normalised sensitivities to A and B
//   synthesize_height, synthesize_width ........ a dimension for a required impedance
//   impedance_sweep, sensitivity_sweep, mode_sweep, synthesis_sweep
//                                                the rows of the report tables, whole
//                                                or a row at a time
//   pick_sizes ................................. the standard sizes that carry a band
//   circular guides (bessel_zero, circular_modes, circular_single_mode_band,
//   circular_at, circular_below_cutoff_attenuation)
//                                                a round guide of diameter D: its TE(m,n)
//                                                and TM(m,n) modes from the zeros of Jm'
//                                                and Jm, their wavelengths, impedances and
//                                                losses, computed in double
//   ridged guides ............................... morvane/ridged_guide.h: the cutoffs of
//                                                a cross-section made of rectangles (single
//                                                and double ridge) from a mode solver
//
// The reports by name, the dialog's six and the library's own (their
// descriptions, requests, checks, text, tables and the dialog's answers),
// are in morvane/reports.h.
//
// Errors: an argument the computations cannot take (a dimension or frequency
// that is not positive and finite, a negative resistivity, a range whose step
// is not positive, a synthesis without a solution, an unknown conductor name)
// throws std::invalid_argument with the reason; nothing returns a NaN for a
// bad argument. NaN appears only where a quantity does not exist: in the
// fields of a guide in cutoff (`propagates` is then false).
//
// C++20. Threads: every function may be called from several threads at once.
//
// The functions of one frequency also take a span of frequencies and fill a
// span of results (at least as long), element for element equal to the
// single calls.

#include <array>
#include <cmath>
#include <complex>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// What the library exports; everything else in it stays inside.
#define MORVANE_API __attribute__((visibility("default")))

namespace morvane {

// ---- Inputs -----------------------------------------------------------------

// Inside dimensions, inches: width A (the broad wall) and height B.
struct Guide {
    float width = 0;
    float height = 0;
};

// The guide's walls: bulk resistivity (micro-ohm-cm; 0 is a lossless wall)
// and RMS surface roughness (micro-inches).
// How the surface roughness raises the walls' resistance, as a factor of the
// smooth surface's, with delta the RMS roughness and the skin depth:
//   fit ......... 1 + (2/pi) atan(0.485 delta / skin depth), the reports' own
//                 empirical fit (the only one the program's dialog knows)
//   hammerstad .. 1 + (2/pi) atan(1.4 (delta / skin depth)^2), Hammerstad and
//                 Jensen, "Accurate models for microstrip computer-aided
//                 design", IEEE MTT-S Digest 1980, pp. 407-409
//   groiss ...... 1 + exp(-(skin depth / (2 delta))^1.6), Groiss, Bardi,
//                 Biro, Preis and Richter, "Parameters of lossy cavity
//                 resonators calculated by the finite element method", IEEE
//                 Trans. Magnetics 32(3), 1996, pp. 894-897
enum class RoughnessModel : std::int32_t { fit, hammerstad, groiss };
// A layer plated over the walls' conductor: its resistivity (micro-ohm-cm)
// and thickness (micrometres; 0: none, the conductor bare). The walls'
// surface impedance is then the layer's over the conductor's,
//   Zs = Z1 (Z2 + Z1 tanh(g1 t)) / (Z1 + Z2 tanh(g1 t)),
//   Zi = (1 + j) / (sigma_i delta_i),  g1 = (1 + j) / delta1,
// 1 the plating and 2 the conductor, delta the skin depth sqrt(2 rho /
// (omega mu0)); its real part is the walls' Rs in every loss, the finish's
// roughness factor taken at the plating's skin depth (the roughness is the
// top layer's).
struct Plating {
    float resistivity = 0;
    float thickness = 0;
};
struct Conductor {
    float resistivity = 0;
    float roughness = 0;
    RoughnessModel model = RoughnessModel::fit;
    Plating plating = {};
};
// The walls' surface impedance at a frequency (Hz), ohms, the finish aside:
// (1 + j) Rs of the conductor, or of the plated layer over it.
MORVANE_API std::complex<double> surface_impedance(const Conductor& conductor, double frequency);
// The model's factor for an RMS roughness of `ratio` skin depths.
MORVANE_API float roughness_factor(RoughnessModel model, float ratio);
// A model by name (fit, hammerstad, groiss; case does not matter);
// invalid_argument naming the nearest.
MORVANE_API RoughnessModel roughness_model_named(std::string_view name);
MORVANE_API std::string_view roughness_model_name(RoughnessModel model);

// The resistivity of a conductor of the program's menu, by name (case,
// blanks and hyphens do not matter): "silver" (or "silver-plated") 1.6,
// "copper" 1.7, "gold" (or "gold-plated"; shown as 2.5 in the menu, computed
// with 2.44), "aluminum" (or "6061 aluminum") 4.0, "brass" 7.0, "steel" 11.8.
// An unknown name throws std::invalid_argument naming the nearest names.
MORVANE_API float resistivity_of(std::string_view conductor);
// Walls at a temperature, degrees C (the menu's resistivities are at 20):
// the factors from 20 C of the resistivity, 1 + alpha (T - 20), and of the
// guide's dimensions, 1 + alpha_L (T - 20), of the menu's conductor of that
// resistivity (micro-ohm-cm), from -60 to 200 C. alpha at 20 C: copper
// 0.00393 (the international annealed copper standard); silver 0.0038 and
// gold 0.0034 (Serway, Physics for Scientists and Engineers, the table of
// resistivities and temperature coefficients at 20 C); brass 0.002
// (Giancoli, Physics, the same table); steel 0.003 (Kuphaldt, Lessons in
// Electric Circuits I, the table of temperature coefficients, carbon steel);
// 6061 aluminium the slope of pure aluminium's resistivity (Serway: 2.82 and
// 0.0039), its alloying's share independent of temperature (Matthiessen's
// rule), over its 4.0. alpha_L (per K): copper 17, aluminium 24, brass 19
// and steel 11 (Serway, the table of average expansion coefficients near
// room temperature); silver 18.9 and gold 14.2 (CRC Handbook of Chemistry
// and Physics, thermal expansion of the metals), all times 1e-6.
// invalid_argument outside that range or for a resistivity of no conductor
// of the menu.
struct WallsAtTemperature {
    float celsius = 20;
    double resistivity = 1, length = 1;  // the factors
};
MORVANE_API WallsAtTemperature walls_at_temperature(float resistivity, float celsius);
// The roughness of a finish of the program's menu, by name: "milling" 250,
// "extrusion" 125, "grinding" 63, "polished" 32, "smooth" 1.
MORVANE_API float roughness_of(std::string_view finish);
// The names of the menus' entries, in the menus' order (the first name of each).
MORVANE_API std::span<const std::string_view> conductor_names();  // silver ... steel
MORVANE_API std::span<const std::string_view> finish_names();     // milling ... smooth

// A standard rectangular size: its EIA name ("WR-90"), IEC name ("R100")
// and British name ("WG16"), inner width and height (inches) and the
// recommended band of its TE10 mode, EIA's (GHz). The sources of the figures are
// named beside the table (core/standard_size_table.h).
struct StandardSize {
    const char* eia;
    const char* iec;
    const char* british;
    float width, height;
    float band_low, band_high;
    // Other names of the same inner dimensions ("": none): IEEE 1785.1's WM
    // name (the width in micrometres, "WM-2540" for WR-10), and the EIA name
    // that the width rounds to more closely ("WR-6.5" for WR-6).
    const char* ieee = "";
    const char* precise = "";
};
// Every size, WR-2300 down to WR-3, widest first.
MORVANE_API std::span<const StandardSize> standard_sizes();
// A size by any of its names, without regard to case, hyphens or blanks
// ("WR-90", "wr90", "R100", "WG16"): nullptr when none is called so, or
// std::invalid_argument naming the nearest names.
MORVANE_API const StandardSize* find_standard_size(std::string_view name);
MORVANE_API const StandardSize& standard_size(std::string_view name);

// The three definitions of the TE10 impedance.
enum class Impedance : std::int32_t {
    power_current = 1,    // Z(P,I)
    voltage_current = 2,  // Z(V,I)
    power_voltage = 3,    // Z(P,V)
};

// Each definition by name: the choice morvane-report and the page take
// (pi, vi, pv) and the label the reports print (Z(P,I), Z(V,I), Z(P,V)).
struct ImpedanceName {
    Impedance type;
    std::string_view choice, label;
};
MORVANE_API std::span<const ImpedanceName> impedance_names();
MORVANE_API const ImpedanceName& impedance_name(Impedance type);

// A sweep from start to stop in steps of step (positive), as the program
// sweeps: step count l = int((stop - start) / step + 0.0001), rows i = 0 to l,
// each value start + i * step formed afresh. A frequency sweep whose stop is
// below its start, whose step is not positive and finite, or of more than
// 100 million rows throws std::invalid_argument; an impedance sweep takes a
// stop level below the start to be the start level (one row), as the
// program does.
struct Range {
    float start = 0;
    float stop = 0;
    float step = 0;
};
// The rows of such a sweep (l + 1); 0 for a range the sweeps refuse.
MORVANE_API std::int64_t sweep_rows(Range range);

// ---- The guide --------------------------------------------------------------

// ---- A filled guide --------------------------------------------------------------
// A homogeneous fill of relative permittivity er and loss tangent tan d (air:
// 1 and 0, which give the air guide's floats exactly): every cutoff is the
// air guide's over sqrt(er), the wavelength in the fill c / (f sqrt(er)).
struct Fill {
    float permittivity = 1;  // er, at least 1
    float loss_tangent = 0;  // tan d, at least 0
    // The field at which the fill breaks down, kV/cm (the reports' 14.5 for
    // air); peak powers scale with its square.
    float breakdown = 14.5f;
};
// Whether the fill is other than the air the reports assume (its breakdown field aside).
inline bool filled(const Fill& fill) { return fill.permittivity != 1.0f || fill.loss_tangent != 0.0f; }

struct Cutoff {
    float fc10 = 0;                                              // TE10 cutoff frequency, GHz
    float lc10 = 0;                                              // TE10 cutoff wavelength (2 A), inches
    float fc20 = 0;                                              // TE20 cutoff frequency (2 fc10), GHz
    float zpi_infinity = 0, zvi_infinity = 0, zpv_infinity = 0;  // impedances as f grows without bound, ohms
};
MORVANE_API Cutoff cutoff(Guide guide);

struct AtFrequency {
    bool propagates = false;          // f above the TE10 cutoff
    float wavelength = 0;             // free space, inches
    float guide_wavelength = 0;       // inches; NaN in cutoff
    float zpi = 0, zvi = 0, zpv = 0;  // ohms; NaN in cutoff
    float peak_power = 0;             // kW, at a breakdown field of 36830 V/inch; NaN in cutoff
};
MORVANE_API AtFrequency at_frequency(Guide guide, float frequency);
// The same at many frequencies at once (out[k] for frequencies[k]; out at
// least as long), the guide's own quantities computed once.
MORVANE_API void at_frequency(Guide guide, std::span<const float> frequencies, std::span<AtFrequency> out);

// Conductor attenuation of TE10, dB per foot; NaN when the guide is in cutoff.
MORVANE_API float conductor_loss(Guide guide, float frequency, Conductor conductor);
MORVANE_API void conductor_loss(Guide guide, std::span<const float> frequencies, Conductor conductor,
                                std::span<float> out);

// Peak power capacity as f grows without bound, kW.
MORVANE_API float peak_power_at_infinity(Guide guide);
// The share of the power (percent) inside a centred strip of width S across
// the broad wall; 0 < S < A.
MORVANE_API float central_power_percent(Guide guide, float central_width);

struct Mode {
    std::int32_t m = 0, n = 0;
    float cutoff_frequency = 0;        // GHz
    float guide_wavelength = 0;        // inches
    bool transverse_magnetic = false;  // a TM mode (tm_modes), else TE
};
// The band where one mode alone propagates: above the lowest mode's cutoff
// and below the next mode's. TE10 is the lowest when A >= B (TE01 when
// B > A); the next is TE20 when A >= 2B, TE01 when B < A < 2B (TE01 at the
// same cutoff as TE10 when A = B: no band), and TE02 or TE10 when B > A.
struct ModeCutoff {
    std::int32_t m = 0, n = 0;
    float cutoff = 0;  // GHz
};
struct SingleModeBand {
    ModeCutoff lowest, next;
};
MORVANE_API SingleModeBand single_mode_band(Guide guide);
// "TE10", "TE01", ...
MORVANE_API std::string te_mode_name(const ModeCutoff& mode);
// TE10 alone propagates at f: A >= B and f within the single-mode band.
MORVANE_API bool single_mode_at(Guide guide, float frequency);

// The TE(m,n) modes that propagate at f, in the order of the mode report:
// TE10, the TE(m,0) upwards, then for each m = 0, 1, ... the modes with
// n >= 1. Empty in cutoff. At any frequency (the program limits its sweeps to
// below the TE20 cutoff; code is not bound by that); at most 10 million modes.
MORVANE_API std::vector<Mode> te_modes(Guide guide, float frequency);
// The TM(m,n) modes (m, n >= 1) that propagate at f, in the same order; each
// has the cutoff and guide wavelength of TE(m,n).
MORVANE_API std::vector<Mode> tm_modes(Guide guide, float frequency);

struct Sensitivities {
    bool propagates = false;
    float wavelength = 0, guide_wavelength = 0;  // inches; guide wavelength NaN in cutoff
    // Relative change per relative change of a dimension; NaN in cutoff.
    float impedance_to_width = 0;         // S(Zo, A)
    float impedance_to_height = 0;        // S(Zo, B), exactly 1
    float guide_wavelength_to_width = 0;  // S(WG, A)
    float phase_to_width = 0;             // S(insertion phase, A)
};
MORVANE_API Sensitivities sensitivities(Guide guide, float frequency);
MORVANE_API void sensitivities(Guide guide, std::span<const float> frequencies, std::span<Sensitivities> out);

// ---- Synthesis --------------------------------------------------------------

// A guide whose `type` impedance is `level` ohms at `frequency`, with the
// other dimension given.
struct Synthesis {
    Guide guide;
    float fc10 = 0;  // GHz, of the synthesized guide
    Impedance type = Impedance::power_current;
    float level = 0;
    float frequency = 0;
};
// The height for a given width; no solution when the frequency is at or
// below the TE10 cutoff of that width.
// In a filled guide the impedance is the fill's (the air guide's over
// sqrt(er) at f sqrt(er)), fc10 the fill's cutoff.
MORVANE_API Synthesis synthesize_height(float width, Impedance type, float level, float frequency,
                                        Fill fill = {});
// The width for a given height.
MORVANE_API Synthesis synthesize_width(float height, Impedance type, float level, float frequency,
                                       Fill fill = {});

// ---- The report tables ------------------------------------------------------

// Every sweep gives its rows whole, or, given `each`, hands them to it one at
// a time, in order, none of them held (for tables larger than memory should
// hold; the rows it returns are then empty). The checks and exceptions are
// the same; an exception that `each` throws ends the sweep and passes through.
template <typename Row>
using EachRow = std::function<void(const Row&)>;

// A row of the impedance table (analysis option 1, synthesis option 2).
struct ImpedanceRow {
    float frequency = 0;
    bool propagates = false;
    float wavelength = 0, guide_wavelength = 0;  // guide wavelength and all below NaN in cutoff
    float zpi = 0, zvi = 0, zpv = 0;
    float loss = 0;        // dB per foot
    float peak_power = 0;  // kW
    // The loss's two parts, dB per foot: the walls' and the fill's (0 in air).
    float walls_loss = 0, fill_loss = 0;
    // The peak power derated (kW): a report's table sets it (see Derating); the sweep leaves NaN.
    float derated_peak_power = std::numeric_limits<float>::quiet_NaN();
    // The average power the walls' heating allows (kW): set as the derated one (see Heating).
    float average_power = std::numeric_limits<float>::quiet_NaN();
};
struct ImpedanceTable {
    Cutoff cutoff;  // fc10, and the impedances of the Infinity row
    float peak_power_infinity = 0;
    std::vector<ImpedanceRow> rows;
};
// In a filled guide (after the Fill below) every cutoff is the air guide's
// over sqrt(er), the wavelengths are the fill's, the impedances and their
// infinite-frequency values are the air guide's over sqrt(er) at the
// frequency of the same wavelength, the walls' loss is taken in the fill's
// wavelength, the fill's is k^2 tan d / (2 beta), and the peak powers are the
// air guide's times sqrt(er) (breakdown / 14.5)^2. Air gives the air guide's
// floats exactly.
MORVANE_API ImpedanceTable impedance_sweep(Guide guide, Conductor conductor, Range frequencies,
                                           const EachRow<ImpedanceRow>& each = {});
MORVANE_API ImpedanceTable impedance_sweep(Guide guide, Conductor conductor, Range frequencies,
                                           const Fill& fill, const EachRow<ImpedanceRow>& each = {});
// The table of a synthesized guide: the row at the design frequency shows the
// level asked for as its `type` impedance, as the report does.
MORVANE_API ImpedanceTable synthesis_frequency_sweep(const Synthesis& synthesis, Conductor conductor,
                                                     Range frequencies,
                                                     const EachRow<ImpedanceRow>& each = {}, Fill fill = {});

// A row of the sensitivity table (analysis option 2, synthesis option 3).
struct SensitivityRow {
    float frequency = 0;
    Sensitivities values;
};
MORVANE_API std::vector<SensitivityRow> sensitivity_sweep(Guide guide, Range frequencies,
                                                          const EachRow<SensitivityRow>& each = {},
                                                          Fill fill = {});

// A row of the mode table (analysis option 3): one per propagating mode, or
// one with propagates false (m = n = 0, the TE10 cutoff as cutoff_frequency,
// guide wavelength NaN) for a frequency where none propagates.
struct ModeRow {
    float frequency = 0;
    float wavelength = 0;
    bool propagates = false;
    Mode mode;
};
MORVANE_API std::vector<ModeRow> mode_sweep(Guide guide, Range frequencies, const EachRow<ModeRow>& each = {},
                                            Fill fill = {});

// A row of the synthesis table (synthesis option 1): the guide for one level.
struct SynthesisRow {
    float level = 0;
    float fc10 = 0;
    float wavelength = 0, guide_wavelength = 0;  // at the design frequency
    float dimension = 0;                         // the synthesized height or width, inches
    float zpi = 0, zvi = 0, zpv = 0;             // the `type` one is the level asked for
    float loss = 0;                              // dB per foot
    float peak_power_infinity = 0;               // kW
    // TE10 alone propagates in the synthesized guide at the design frequency
    // (single_mode_at); false marks a guide that also carries the next mode.
    bool single_mode = true;
    float walls_loss = 0, fill_loss = 0;  // the loss's two parts, dB per foot (the fill's 0 in air)
    // The peak power at infinite frequency derated (kW): set as in ImpedanceRow.
    float derated_peak_power_infinity = std::numeric_limits<float>::quiet_NaN();
    // The average power at the design frequency (kW): set as in ImpedanceRow.
    float average_power = std::numeric_limits<float>::quiet_NaN();
};
enum class Synthesized { height, width };
// Levels swept at one design frequency; `given` is the width when the height
// is synthesized, and the height when the width is.
// In a filled guide each level is the fill's impedance (see impedance_sweep).
MORVANE_API std::vector<SynthesisRow> synthesis_sweep(Synthesized dimension, float given, Impedance type,
                                                      Range levels, float frequency, Conductor conductor,
                                                      const EachRow<SynthesisRow>& each = {}, Fill fill = {});

// ---- Average power from the walls' heating ---------------------------------
// The average power (kW) at which a guide's losses raise its outer wall by
// `rise` kelvin above still air at `ambient` C: the heat of 2 alpha P a unit
// length (alpha the loss, nepers per metre) leaves the outside perimeter p
// (the guide A by B with walls `wall` inches thick) by natural convection and
// radiation, P = (h_c + h_r) p rise / (2 alpha), the wall at one temperature
// around the guide (thin metal walls conduct far better than air carries
// heat away). h_c: the horizontal cylinder of the same perimeter (diameter
// p / pi) by Churchill and Chu, "Correlating equations for laminar and
// turbulent free convection from a horizontal cylinder", Int. J. Heat Mass
// Transfer 18 (1975) 1049-1053, Nu = (0.60 + 0.387 Ra^(1/6) / (1 + (0.559 /
// Pr)^(9/16))^(8/27))^2, air's properties at the film temperature from
// Incropera and DeWitt, Fundamentals of Heat and Mass Transfer, table A.4
// (air at 1 atm, 250 to 500 K, interpolated), beta = 1 / T_film, g = 9.80665
// m/s^2; h_r = eps sigma (Ts^2 + Ta^2)(Ts + Ta), sigma = 5.670374419e-8 W/(m^2
// K^4) (CODATA 2018). invalid_argument for a rise not positive, an
// emissivity outside 0 to 1, a wall not positive, a loss not positive, or a
// film temperature outside the table.
struct Heating {
    float ambient = 20;    // C
    float rise = 0;        // K, of the outer wall over the ambient
    float emissivity = 0;  // of the outer wall, 0 to 1
    float wall = 0;        // the walls' thickness, inches
};
MORVANE_API float average_power(Guide guide, float loss_db_per_foot, const Heating& heating);
// Its heat-transfer coefficients, W/(m^2 K): natural convection's and radiation's.
struct HeatTransfer {
    double convection = 0, radiation = 0;
};
MORVANE_API HeatTransfer outer_heat_transfer(Guide guide, const Heating& heating);

// ---- Derated peak power ------------------------------------------------------
// The share of the matched, sea-level peak power that a guide carries with a
// standing wave and at an altitude: the forward power limit 1 / (1 + |Gamma|)^2
// with |Gamma| = (VSWR - 1) / (VSWR + 1) (VSWR 2: 0.5625), times the square of
// the standard atmosphere's pressure ratio (1 - 2.25577e-5 h[m])^5.2559
// (breakdown power scales as the pressure squared). invalid_argument for a
// VSWR below 1, or an altitude below -500 m or above the troposphere's
// 11,000 m, where breakdown no longer follows pressure simply.
MORVANE_API float peak_power_derating(float vswr, float altitude_m = 0);
// The same at an absolute pressure (kPa) instead of an altitude: the square
// of its ratio to the standard 101.325 kPa. invalid_argument for a pressure
// not positive and finite.
MORVANE_API float peak_power_derating_at_pressure(float vswr, float pressure_kpa);
// What a peak power is derated for: a VSWR, and an altitude (m) or an
// absolute pressure (kPa; NaN: none, the altitude's).
struct Derating {
    float vswr = 1;
    float altitude = 0;
    float pressure = std::numeric_limits<float>::quiet_NaN();
};
inline bool derates(const Derating& d) {
    return d.vswr != 1.0f || d.altitude != 0.0f || !std::isnan(d.pressure);
}
MORVANE_API float peak_power_derating(const Derating& derating);
// Its pressure ratio to the standard sea-level 101.325 kPa (checked as above).
MORVANE_API float pressure_ratio(const Derating& derating);

// ---- The sweeps by their options ----------------------------------------------
// What a sweep takes besides its guide and its range, each by name and each
// the same for every sweep: the fill (air when left out), a derating of the
// peak power (the impedance and synthesis tables then set each row's derated
// peak power; the other tables have none) and `each`, as above:
//   impedance_sweep(wr90, copper, band, {.fill = {2.1f}, .derating = {.vswr = 2}})
template <typename Row>
struct SweepOptions {
    Fill fill = {};
    Derating derating = {};
    EachRow<Row> each = {};
};
MORVANE_API ImpedanceTable impedance_sweep(Guide guide, Conductor conductor, Range frequencies,
                                           const SweepOptions<ImpedanceRow>& options);
MORVANE_API ImpedanceTable synthesis_frequency_sweep(const Synthesis& synthesis, Conductor conductor,
                                                     Range frequencies,
                                                     const SweepOptions<ImpedanceRow>& options);
MORVANE_API std::vector<SensitivityRow> sensitivity_sweep(Guide guide, Range frequencies,
                                                          const SweepOptions<SensitivityRow>& options);
MORVANE_API std::vector<ModeRow> mode_sweep(Guide guide, Range frequencies,
                                            const SweepOptions<ModeRow>& options);
MORVANE_API std::vector<SynthesisRow> synthesis_sweep(Synthesized dimension, float given, Impedance type,
                                                      Range levels, float frequency, Conductor conductor,
                                                      const SweepOptions<SynthesisRow>& options);

// ---- Choosing a size ---------------------------------------------------------
// The standard sizes that carry the band F1 to F2 in TE10 alone: those whose
// band covers it. A size is held to the recommended band of the size table
// (EIA's; in a filled guide over sqrt(er), as its cutoffs are) or, with
// margins LOW:HIGH, to its single-mode band with them: F1 at least LOW times
// the lowest mode's cutoff, F2 at most HIGH times the next mode's.
struct PickAsk {
    Range band;  // F1, F2 (GHz), and the step its loss and power are swept at (0: a hundredth of the band)
    float margin_low = 0, margin_high = 0;  // 0 and 0: the recommended bands; else 1 <= LOW, 0 < HIGH <= 1
    Conductor conductor;
    Fill fill;
    Derating derating;
    // A size whose worst loss exceeds max_loss (dB per foot), or whose least
    // peak power (derated, where a derating is asked) is below min_power
    // (kW), is dropped; NaN: no such limit.
    float max_loss = std::numeric_limits<float>::quiet_NaN();
    float min_power = std::numeric_limits<float>::quiet_NaN();
    // Each size's least average power over the band from the walls' heating
    // (its worst loss, the walls this thick around each size), and a size whose
    // least is below min_average_power (kW) is dropped; none, NaN: no such.
    std::optional<Heating> heating;
    float min_average_power = std::numeric_limits<float>::quiet_NaN();
    // The walls' temperature: each size's dimensions grown by its factor (the
    // conductor's resistivity is at it already); the recommended bands stay.
    WallsAtTemperature walls;
};
struct PickRow {
    std::int32_t size = 0;                     // its place in standard_sizes()
    float band_low = 0, band_high = 0;         // the band it is held to, GHz
    float lowest_cutoff = 0, next_cutoff = 0;  // of its lowest and next mode, GHz
    // Over the part of F1 to F2 within its band, at the step and at F2 (NaN where none is):
    float worst_loss = 0;  // dB per foot, the walls' and the fill's
    float least_power = 0,
          least_derated_power = 0;  // kW, matched at sea level and derated (the same without a derating)
    float covered = 0;              // percent of F1 to F2 within its band
    float least_average_power = std::numeric_limits<float>::quiet_NaN();  // kW, where a heating is asked
};
// Why no size is offered.
enum class PickReason : std::int32_t {
    none,      // sizes cover the band and pass the limits
    limits,    // sizes cover the band, the limits drop them all
    too_wide,  // F2 / F1 exceeds the widest band a size is held to
    below,     // F1 lies below every size's band
    above,     // F2 lies above every size's band
    between,   // no size's band reaches from F1 to F2
};
// The sizes a limit drops, and the best of them (its place, -1: none) with how far it misses.
struct PickMiss {
    std::int32_t dropped = 0, best = -1;
    float by = 0;  // dB per foot, or kW
};
struct Pick {
    // The sizes that cover the band and pass the limits, by worst loss, then
    // by least (derated) power, the greatest first; or, when none covers
    // it, the nearest (the most of the band covered first, at most three).
    std::vector<PickRow> rows;
    bool covering = true;  // the rows cover the band (else they are the nearest)
    PickReason reason = PickReason::none;
    PickMiss loss_miss, power_miss, average_power_miss;
    // too_wide: the widest ratio a size's band has (with margins, 2 HIGH / LOW
    // for a guide at least twice as wide as high), and the size (-1: with margins);
    // below and above: the size at that end of the table, and its band's end there (GHz).
    float widest_ratio = 0;
    std::int32_t edge_size = -1;
    float edge_frequency = 0;
};
// invalid_argument for F1 not positive and finite, F2 not above it, a step
// not positive or of more than 100 million rows, margins outside their
// bounds, a limit not positive, and a fill, conductor or derating the
// reports refuse.
MORVANE_API Pick pick_sizes(const PickAsk& ask);

// ---- A length of guide ---------------------------------------------------------
// A straight section of `length` inches of the guide at one frequency, TE10
// propagating: its phase constant beta = k sqrt(1 - (fc/f)^2) with k =
// 2 pi f sqrt(er) / c, its electrical length, its phase and group velocities
// (as fractions of c: 1 / (sqrt(er) sqrt(1 - (fc/f)^2)) and sqrt(1 - (fc/f)^2)
// / sqrt(er)), its group delay (length over the group velocity), its loss
// over the length (the walls', with the conductor loss of the impedance
// report in the fill's wavelength; the fill's, k^2 tan d / (2 beta)), and its
// transmission S21 = exp(-gamma length) between ports matched to its own TE10
// wave impedance. NaN but the frequency where TE10 is cut off.
struct SectionAt {
    float frequency = 0;
    bool propagates = false;
    float phase_constant = 0;                                 // radians per inch
    float electrical_length = 0;                              // degrees
    float phase_velocity = 0, group_velocity = 0;             // fractions of c
    float group_delay = 0;                                    // ns
    float conductor_loss = 0, dielectric_loss = 0, loss = 0;  // dB over the length; loss their sum
    float s21_db = 0, s21_degrees = 0;  // S21's magnitude (dB) and angle (degrees, -180 to 180)
    // The TE10 wave impedance in the fill, (eta0 / sqrt(er)) / sqrt(1 - (fc/f)^2):
    // the ports' impedance; and the line's three impedances in the fill
    // (the air guide's over sqrt(er), at the fill's cutoff), ohms.
    float wave_impedance = 0, zpi = 0, zvi = 0, zpv = 0;
    // Plated walls: their surface reactance Xs (ohms, the finish aside), and
    // the phase it adds over the length (degrees), the walls' loss in nepers
    // times Xs / Rs (the perturbation of the propagation constant by Zs: its
    // real part the attenuation, its imaginary part the phase). A report's
    // table sets them (see section_walls_phase); NaN otherwise.
    float walls_reactance = std::numeric_limits<float>::quiet_NaN();
    float walls_phase = std::numeric_limits<float>::quiet_NaN();
};
// The two of a row of plated walls, from its walls' loss.
MORVANE_API void section_walls_phase(SectionAt& row, const Conductor& conductor);
MORVANE_API SectionAt section_at(Guide guide, Conductor conductor, float length, float frequency,
                                 Fill fill = {});
// The section over a sweep of frequencies, to `each` or gathered.
MORVANE_API std::vector<SectionAt> section_sweep(Guide guide, Conductor conductor, float length,
                                                 Range frequencies, const EachRow<SectionAt>& each = {},
                                                 Fill fill = {});
MORVANE_API std::vector<SectionAt> section_sweep(Guide guide, Conductor conductor, float length,
                                                 Range frequencies, const SweepOptions<SectionAt>& options);
// A line impedance of the section at one frequency (of a row of section_at).
inline float line_impedance(const SectionAt& s, Impedance type) {
    return type == Impedance::power_current ? s.zpi : type == Impedance::voltage_current ? s.zvi : s.zpv;
}

// ---- Below cutoff ----------------------------------------------------------
// Below the cutoff fc of its lowest mode (TE10, or TE01 when B > A) a guide
// carries no wave: a field decays along it as exp(-alpha z), with
// alpha = (2 pi / lambda_c) sqrt(1 - (f/fc)^2), lambda_c = 2 max(A, B). A
// vent of depth d attenuates by alpha d (the lowest mode's share alone).
struct BelowCutoffRow {
    float frequency = 0;
    float attenuation = 0;  // dB per inch
    float depth = 0;        // inches for the attenuation asked for; NaN when none was
};
// The attenuation in dB per inch; invalid_argument at or above the cutoff,
// naming it. In a filled guide the cutoff is the air guide's over sqrt(er)
// (lambda_c stays 2 max(A, B)).
MORVANE_API float below_cutoff_attenuation(Guide guide, float frequency, Fill fill = {});
// A sweep of frequencies, all below the cutoff; `attenuation` (dB, 0: none)
// gives each row the depth that attenuates by it.
MORVANE_API std::vector<BelowCutoffRow> below_cutoff_sweep(Guide guide, Range frequencies,
                                                           float attenuation = 0,
                                                           const EachRow<BelowCutoffRow>& each = {},
                                                           Fill fill = {});
MORVANE_API std::vector<BelowCutoffRow> below_cutoff_sweep(Guide guide, Range frequencies, float attenuation,
                                                           const SweepOptions<BelowCutoffRow>& options);

// ---- Circular guides ----------------------------------------------------------
// A round guide of inside diameter D (inches), filled as a Fill says. Its
// modes: TE(m,n) with the cutoff wavenumber j'(m,n) / a, TM(m,n) with
// j(m,n) / a (a = D / 2; j(m,n) the n-th positive zero of the Bessel
// function Jm, j'(m,n) that of its derivative Jm', x = 0 not counted). Unlike
// the rectangular guide's, these computations are new to the library: they
// work in double with the SI speed of light and vacuum permeability
// (CODATA 2018), and give floats in the units above.

// The n-th positive zero of Jm (n >= 1, m >= 0), to double precision.
MORVANE_API double bessel_zero(std::int32_t m, std::int32_t n);
// The n-th positive zero of Jm' (n >= 1, m >= 0; for m = 0 the zeros of J1).
MORVANE_API double bessel_derivative_zero(std::int32_t m, std::int32_t n);

struct CircularGuide {
    float diameter = 0;  // inches, inside
};
struct CircularMode {
    bool transverse_magnetic = false;  // TM(m,n), else TE(m,n)
    std::int32_t m = 0, n = 1;
    double root = 0;             // j'(m,n) for TE, j(m,n) for TM
    float cutoff_frequency = 0;  // GHz, in the fill
};
// The mode's name: TE11, TM01, TE(12,3).
MORVANE_API std::string circular_mode_name(bool transverse_magnetic, std::int32_t m, std::int32_t n);
// The mode a name calls (TE11, tm01, TE(12,3)): its type and indices, its
// root and cutoff left 0; invalid_argument for another name.
MORVANE_API CircularMode circular_mode_called(std::string_view name);
// A mode's cutoff in the guide (invalid_argument for a diameter not
// positive and finite, m < 0 or n < 1).
MORVANE_API CircularMode circular_mode(CircularGuide guide, bool transverse_magnetic, std::int32_t m,
                                       std::int32_t n, const Fill& fill = {});
// The modes that propagate at f, by rising cutoff (TE before TM at equal
// ones: TE01 and TM11 share j'(0,n) = j(1,n)); each counted once, its two
// polarizations (cos m phi, sin m phi) being one mode. At most 10 million.
MORVANE_API std::vector<CircularMode> circular_modes(CircularGuide guide, float frequency,
                                                     const Fill& fill = {});
// TE11 alone propagates between its cutoff and TM01's.
struct CircularBand {
    CircularMode lowest, next;  // TE11, TM01
};
MORVANE_API CircularBand circular_single_mode_band(CircularGuide guide, const Fill& fill = {});

// A mode at a frequency above its cutoff: wavelengths in the fill, the wave
// impedance (eta / sqrt(1 - x) for TE, eta sqrt(1 - x) for TM, x = (fc/f)^2,
// eta the fill's), and the losses: the walls' (the surface resistance Rs
// with the conductor's roughness factor, Rs / (a eta sqrt(1 - x)) (x + m^2 /
// (j'^2 - m^2)) for TE, Rs / (a eta sqrt(1 - x)) for TM) and the fill's
// (k tan d / (2 sqrt(1 - x))). NaN but the frequency and the free-space
// wavelength at or below the cutoff (`propagates` false).
struct CircularAt {
    float frequency = 0;  // GHz
    bool propagates = false;
    float wavelength = 0;        // in the fill, inches
    float guide_wavelength = 0;  // inches
    float wave_impedance = 0;    // ohms
    float walls_loss = 0;        // dB per foot
    float fill_loss = 0;         // dB per foot
    float loss = 0;              // their sum
    // TE11's, at the fill's breakdown field E at the centre where its field
    // is largest: pi a^2 (1 - 1/j'^2) J1(j')^2 E^2 / Z_TE, kW (NaN for the
    // other modes).
    float peak_power = 0;
    // The peak power derated (kW): a report's table sets it (see Derating); NaN otherwise.
    float derated_peak_power = std::numeric_limits<float>::quiet_NaN();
};
MORVANE_API CircularAt circular_at(CircularGuide guide, const CircularMode& mode, Conductor conductor,
                                   float frequency, const Fill& fill = {});
// Below TE11's cutoff: its evanescent field's attenuation, sqrt(kc^2 - k^2)
// in dB per inch (kc = j'(1,1) / a, k the fill's wavenumber); invalid_argument
// at or above the cutoff. A round vent of depth d attenuates by it times d.
MORVANE_API float circular_below_cutoff_attenuation(CircularGuide guide, float frequency,
                                                    const Fill& fill = {});
// A mode over a sweep of frequencies, each row as circular_at gives it.
MORVANE_API std::vector<CircularAt> circular_sweep(CircularGuide guide, const CircularMode& mode,
                                                   Conductor conductor, Range frequencies,
                                                   const Fill& fill = {});
// A round guide synthesized for a TE11 cutoff (GHz, in the fill): its
// diameter D = j'(1,1) c / (pi fc sqrt(er)) (inches), TM01's cutoff, and TE11
// at the design frequency as circular_at gives it; whether TE11 alone
// propagates there (below TM01's cutoff).
struct CircularSynthesisRow {
    float cutoff = 0, diameter = 0, tm01_cutoff = 0;
    CircularAt at;
    bool single_mode = false;
};
MORVANE_API CircularSynthesisRow circular_synthesis(float te11_cutoff, float frequency, Conductor conductor,
                                                    const Fill& fill = {});
// The TE11 cutoffs (GHz, in the fill) of the round guides that hold a band
// with margins LOW:HIGH: its start at least LOW times TE11's cutoff, its
// stop at most HIGH times TM01's. From the largest such guide (TM01's cutoff
// the stop over HIGH) to the smallest (TE11's the start over LOW) in four
// steps. invalid_argument for a band or margins refused, or a band wider
// than TE11 alone crosses with them, naming TM01 and its cutoff.
MORVANE_API Range circular_band_cutoffs(float band_start, float band_stop, float margin_low = 1,
                                        float margin_high = 1);

// A row of a round guide's mode table: a mode that propagates at the
// frequency, with its guide wavelength (inches); or, where none does, the
// frequency alone (propagates false, the mode TE11 with its cutoff).
struct CircularModeRow {
    float frequency = 0;
    float wavelength = 0;  // in the fill, inches
    bool propagates = false;
    CircularMode mode;
    float guide_wavelength = 0;
};

}  // namespace morvane
