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
// The guide is air-filled and rectangular; the dominant mode is TE10.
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
//   ReportInputs, check_report_inputs .......... a report's named inputs and their checks
//   report_request, write_report, read_report_table, write_report_table, dialog_answers
//                                                a report by name: its text, table and answers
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
#include <cstddef>
#include <cstdint>
#include <functional>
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
struct Conductor {
    float resistivity = 0;
    float roughness = 0;
};

// The resistivity of a conductor of the program's menu, by name (case,
// blanks and hyphens do not matter): "silver" (or "silver-plated") 1.6,
// "copper" 1.7, "gold" (or "gold-plated"; shown as 2.5 in the menu, computed
// with 2.44), "aluminum" (or "6061 aluminum") 4.0, "brass" 7.0, "steel" 11.8.
// An unknown name throws std::invalid_argument naming the nearest names.
MORVANE_API float resistivity_of(std::string_view conductor);
// The roughness of a finish of the program's menu, by name: "milling" 250,
// "extrusion" 125, "grinding" 63, "polished" 32, "smooth" 1.
MORVANE_API float roughness_of(std::string_view finish);
// The names of the menus' entries, in the menus' order (the first name of each).
MORVANE_API std::span<const std::string_view> conductor_names();  // silver ... steel
MORVANE_API std::span<const std::string_view> finish_names();     // milling ... smooth

// A standard rectangular size: its EIA name ("WR-90"), IEC name ("R100")
// and British name ("WG16"), inner width and height (inches) and the
// recommended band of its TE10 mode (GHz). The sources of the figures are
// named in morvane/standard_sizes.cpp.
struct StandardSize {
    const char* eia;
    const char* iec;
    const char* british;
    float width, height;
    float band_low, band_high;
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
    float cutoff_frequency = 0;  // GHz
    float guide_wavelength = 0;  // inches
};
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
MORVANE_API Synthesis synthesize_height(float width, Impedance type, float level, float frequency);
// The width for a given height.
MORVANE_API Synthesis synthesize_width(float height, Impedance type, float level, float frequency);

// ---- The report tables ------------------------------------------------------

// Every sweep comes in two forms: the whole table, and the same rows handed
// one at a time to `each`, in order, none of them held (for tables larger
// than memory should hold). The checks and exceptions are the same; an
// exception that `each` throws ends the sweep and passes through.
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
};
struct ImpedanceTable {
    Cutoff cutoff;  // fc10, and the impedances of the Infinity row
    float peak_power_infinity = 0;
    std::vector<ImpedanceRow> rows;
};
MORVANE_API ImpedanceTable impedance_sweep(Guide guide, Conductor conductor, Range frequencies);
MORVANE_API ImpedanceTable impedance_sweep(Guide guide, Conductor conductor, Range frequencies,
                                           const EachRow<ImpedanceRow>& each);  // rows left empty
// The table of a synthesized guide: the row at the design frequency shows the
// level asked for as its `type` impedance, as the report does.
MORVANE_API ImpedanceTable synthesis_frequency_sweep(const Synthesis& synthesis, Conductor conductor,
                                                     Range frequencies);
MORVANE_API ImpedanceTable synthesis_frequency_sweep(const Synthesis& synthesis, Conductor conductor,
                                                     Range frequencies, const EachRow<ImpedanceRow>& each);

// A row of the sensitivity table (analysis option 2, synthesis option 3).
struct SensitivityRow {
    float frequency = 0;
    Sensitivities values;
};
MORVANE_API std::vector<SensitivityRow> sensitivity_sweep(Guide guide, Range frequencies);
MORVANE_API void sensitivity_sweep(Guide guide, Range frequencies, const EachRow<SensitivityRow>& each);

// A row of the mode table (analysis option 3): one per propagating mode, or
// one with propagates false (m = n = 0, the TE10 cutoff as cutoff_frequency,
// guide wavelength NaN) for a frequency where none propagates.
struct ModeRow {
    float frequency = 0;
    float wavelength = 0;
    bool propagates = false;
    Mode mode;
};
MORVANE_API std::vector<ModeRow> mode_sweep(Guide guide, Range frequencies);
MORVANE_API void mode_sweep(Guide guide, Range frequencies, const EachRow<ModeRow>& each);

// A row of the synthesis table (synthesis option 1): the guide for one level.
struct SynthesisRow {
    float level = 0;
    float fc10 = 0;
    float wavelength = 0, guide_wavelength = 0;  // at the design frequency
    float dimension = 0;                         // the synthesized height or width, inches
    float zpi = 0, zvi = 0, zpv = 0;             // the `type` one is the level asked for
    float loss = 0;                              // dB per foot
    float peak_power_infinity = 0;               // kW
};
enum class Synthesized { height, width };
// Levels swept at one design frequency; `given` is the width when the height
// is synthesized, and the height when the width is.
MORVANE_API std::vector<SynthesisRow> synthesis_sweep(Synthesized dimension, float given, Impedance type,
                                                      Range levels, float frequency, Conductor conductor);
MORVANE_API void synthesis_sweep(Synthesized dimension, float given, Impedance type, Range levels,
                                 float frequency, Conductor conductor, const EachRow<SynthesisRow>& each);

// ---- A report by its named inputs -------------------------------------------

// The six reports of the program, in the order of its menus.
enum class ReportKind : std::int32_t {
    impedance = 1,          // analysis option 1
    sensitivity,            // analysis option 2
    modes,                  // analysis option 3
    synthesis,              // synthesis option 1: versus impedance levels
    synthesis_frequency,    // synthesis option 2: one level, then the impedance table
    synthesis_sensitivity,  // synthesis option 3: one level, then the sensitivity table
};

// What a report is computed from; each kind reads the fields it needs.
struct ReportInputs {
    ReportKind kind = ReportKind::impedance;
    Guide guide;                                // the analysis kinds
    Synthesized method = Synthesized::height;   // the synthesis kinds: the dimension sought,
    float given = 0;                            // and the other one (inches)
    Conductor conductor;                        // impedance, synthesis, synthesis_frequency
    Range frequencies;                          // all kinds but synthesis (GHz)
    float central = 0;                          // impedance: the central region S (inches)
    Impedance type = Impedance::power_current;  // the synthesis kinds
    float level = 0;                            // synthesis_frequency, synthesis_sensitivity (ohms)
    Range levels;                               // synthesis (ohms)
    float at = 0;                               // the synthesis kinds: the design frequency (GHz)
};

// A named input that the report cannot be computed from. `input` is its
// name as morvane-report and the browser page call it: width, height, given,
// conductor, roughness, from, to, step, central, level, levels, at.
struct InputProblem {
    std::string input;
    std::string message;  // what is wrong, in words, with the values concerned
};
// Every problem of the inputs, in the order above; empty when the report can
// be computed. Beside the library's own refusals these are the dialog's
// tests (start and stop strictly between the TE10 and TE20 cutoffs of a known
// width, S narrower than A, the design frequency within the sweep or, for a
// height synthesized versus levels, above the width's TE10 cutoff) and: a
// stop below the start, a step not positive, more than 100 million rows, a
// level for which no dimension exists. A modes report is not held to the
// band: it may start in cutoff and sweep above the TE20 cutoff.
MORVANE_API std::vector<InputProblem> check_report_inputs(const ReportInputs& inputs);

// ---- Reports as the program writes them -------------------------------------

// A report asked for by named inputs, as morvane-report's options and the
// browser page's address name them (without their dashes): size, width,
// height, method, given, units, conductor, roughness, from, to, step,
// central, impedance, level, levels, at, tm, stored-name.
enum class LengthUnits { inches, millimetres };
struct ReportRequest {
    ReportInputs inputs;    // every length in inches
    bool tm_modes = false;  // modes: the TM modes too
    // The menu entry that names the conductor (1 to 6) and the finish (1 to
    // 5), or 0 for a value that no menu entry has.
    std::int32_t conductor_choice = 4, finish_choice = 5;
    LengthUnits units = LengthUnits::inches;  // of the lengths given, and of the CSV
    std::string stored_name = "report.txt";   // the file name the report's last line shows
};
// A named input that a request cannot be made of. `input` is its name;
// `misused` is true for an input this kind of report does not take, one it
// needs and lacks, or a value of the wrong form (a usage error), and false
// for a value of the right form that names nothing (an unknown size,
// conductor or finish). The message names the input with the caller's prefix.
struct NamedInputError : std::invalid_argument {
    NamedInputError(std::string input_name, bool usage, const std::string& message)
        : std::invalid_argument(message), input(std::move(input_name)), misused(usage) {}
    std::string input;
    bool misused;
};
// The kinds by name: impedance, sensitivity, modes, synthesis,
// synthesis-frequency, synthesis-sensitivity. A flag (tm) takes the text
// "", "1" or "true". Numbers are decimal (as 8.2, 1e-6); in millimetres each
// length is converted once to inches. The request's values are not checked
// here: check_report_inputs(request.inputs) says what the computations
// cannot take.
// The inputs a kind takes, by name, in the order above (NamedInputError for
// an unknown kind).
MORVANE_API std::vector<std::string_view> report_input_names(std::string_view kind);
MORVANE_API ReportRequest report_request(std::string_view kind,
                                         const std::vector<std::pair<std::string, std::string>>& named,
                                         std::string_view prefix = "");

// The rows of the request's table, the Infinity row apart, counted without
// computing them: one per frequency or level, and in a modes report one per
// mode that propagates (TE, and TM when asked) at each frequency, or one
// where none does (counted up to most + 1 only: a mode report of more rows
// gives most + 1). The request's
// inputs must pass check_report_inputs.
MORVANE_API std::int64_t report_rows(const ReportRequest& request, std::int64_t most);

// The text morvane stores for the request's report, byte for byte (CR LF
// lines), its header dated `when` (month, day, year, hour, minute, second),
// handed to `out` a piece of whole lines at a time. The request's inputs
// must pass check_report_inputs.
using TextOut = std::function<void(std::string_view)>;
struct ReportDate {
    std::int32_t month = 1, day = 1, year = 2000, hour = 0, minute = 0, second = 0;
};
MORVANE_API void write_report(const ReportRequest& request, ReportDate when, const TextOut& out);

// The report's table as morvane-plot reads it back from that text: what the
// heading prints and each row's cells as printed (and their values read back).
struct ReportHeading {
    std::string columns;  // the CSV header row, in the request's units
    std::string a, b, res, sr, lc10, fc10, fc20, synthesized, design_frequency, impedance_label, level;
    std::string central, percent;  // the impedance analysis' central region and its percent power
};
struct TableRow {
    enum class Kind { data, cutoff, infinity } kind = Kind::data;
    std::size_t columns = 0;
    std::array<std::string_view, 9> cell{};  // as printed, empty where the row prints none
    std::array<float, 9> value{};            // read back; NaN where empty
};
// The heading goes to `begun` when it is read (central and percent still
// empty), then the rows to `each` (their views live until it returns); the
// whole heading comes back at the end.
MORVANE_API ReportHeading read_report_table(const ReportRequest& request, const EachRow<ReportHeading>& begun,
                                            const EachRow<TableRow>& each);
// The table as morvane-plot --csv writes it; in millimetres its length
// columns are named _mm (the printed inches times 25.4, exactly) and the loss
// loss_dB_per_m (the printed dB per foot over 0.3048, four decimals).
MORVANE_API void write_report_table(const ReportRequest& request, const TextOut& out);

// The lines typed at morvane's menus and prompts that make it store this
// report, started beside a defaults file whose width is `defaults_width`
// (none: no such file). Empty, with the reason in `why`, when the dialog
// cannot be brought to it (a value no menu has, TM modes, a sweep its own
// tests refuse, a value it cannot read back exactly).
MORVANE_API std::string dialog_answers(const ReportRequest& request, std::optional<float> defaults_width,
                                       std::string& why);
// The width A of a defaults file (its second line, read as the dialog reads
// it); none when the text has no such line or no positive number there.
MORVANE_API std::optional<float> defaults_file_width(std::string_view file_text);
// The shortest decimal of at most 13 characters that the dialog reads back
// as exactly `value`; empty when there is none.
MORVANE_API std::string typed_number(float value);

}  // namespace morvane
