// SPDX-License-Identifier: MIT
// What each kind of report is: its name and title, the dialog's option,
// the inputs it takes with their defaults, its heading values, its columns
// (key, label, unit, the digits they are printed with) and its figure panels.
// Every door is made from these: morvane-report's options and help, the
// page's form, table and figures, the Python module's columns and
// morvane-plot's figures and CSV header. The digits are those of the
// report's layouts (report/layouts.h), which a test holds them to; the
// delivered values are those of MorvaneDEMO.DEF, which a test reads.
#include <array>
#include <cmath>
#include <cstddef>

#include "core/conductor.h"
#include "core/standard_size_table.h"
#include "morvane/reports.h"
#include "report/describe/layout_sets.h"

namespace morvane {
namespace {

// ---- Inputs -------------------------------------------------------------------

constexpr ImpedanceName impedance_table[] = {{Impedance::power_current, "pi", "Z(P,I)"},
                                             {Impedance::voltage_current, "vi", "Z(V,I)"},
                                             {Impedance::power_voltage, "pv", "Z(P,V)"}};
// Picks one member out of each row of impedance_table through a pointer to member, so the choices
// and the labels are read from one table and cannot drift apart. With &ImpedanceName::choice it
// gives pi, vi, pv; with &ImpedanceName::label it gives Z(P,I), Z(V,I), Z(P,V).
template <std::string_view ImpedanceName::*part>
constexpr std::array<std::string_view, 3> impedance_parts() {
    // The three rows are written out by index, so a row added to impedance_table is not picked up
    // until this list and the array's size of 3 grow with it.
    return {impedance_table[0].*part, impedance_table[1].*part, impedance_table[2].*part};
}
// These arrays stand at namespace scope because the input table refers to them for as long as the
// program runs. The place of a choice here is its row in impedance_table: pi is 0, vi is 1, pv is
// 2.
constexpr auto impedance_choices = impedance_parts<&ImpedanceName::choice>();
// Serves twice: as the labels beside impedance_choices, and as the names of the impedance value in
// synthesis_table, which gives the type as its place in this array.
constexpr auto impedance_labels = impedance_parts<&ImpedanceName::label>();

// The order is the rule here: a choice's place is cast to Synthesized, so height must stay at 0
// and width at 1. The static_assert below the lists stops the build when width is moved.
constexpr std::string_view methods[] = {"height", "width"};
// Runs parallel to methods: label k is shown for choice k, so an entry added or moved in one list
// has to be added or moved in the other.
constexpr std::string_view method_labels[] = {"height B", "width A"};
// The place is the value of LengthUnits, inches at 0 and millimetres at 1. The spelling is also
// what a user types and what the input's fallback "in" has to match.
constexpr std::string_view units[] = {"in", "mm"};
// Names the pieces of a FROM:TO:STEP value in the order they are written. The levels and the round
// guide's cutoffs share it, so a change here changes both inputs.
constexpr std::string_view range_parts[] = {"from", "to", "step"};
// The pieces of METAL:THICKNESS in the order they are written. The second is in micrometres
// whatever units the lengths are given in, as the input's help says.
constexpr std::string_view plating_parts[] = {"metal", "micrometres"};
// Parallel to units, inches first. These are words for a reader, while the short forms in units
// are the values that a request carries.
constexpr std::string_view unit_labels[] = {"inches", "millimetres"};
// Only two of the three cross-sections are offered, since a ridged guide is asked for through the
// ridge input instead. The place is cast to GuideShape, so circular has to stay where the
// static_assert below expects it.
constexpr std::string_view shapes[] = {"rectangular", "circular"};
// The place is taken as the value of ToleranceSpread. Swapping the two would silently exchange the
// distributions if the static_assert that follows did not stop the build.
constexpr std::string_view distributions[] = {"uniform", "normal"};
// Parallel to distributions. The label says what the tolerance means for a normal spread: three
// standard deviations, so a tolerance of 0.003 is a sigma of 0.001.
constexpr std::string_view distribution_labels[] = {"uniform", "normal (3 sigma)"};
// Ties the text normal to the enumeration's value. With only two entries, holding this one in its
// place holds uniform in the other.
static_assert(distributions[int(ToleranceSpread::normal)] == "normal");
// The word none has to stay among the choices, because it is the ridge input's fallback: a request
// that does not mention ridges is then one for the plain rectangular guide.
constexpr std::string_view ridge_choices[] = {"none", "single", "double"};
// Parallel to ridge_choices, entry for entry: none, single and double are shown as no ridge, one
// ridge and two ridges.
constexpr std::string_view ridge_labels[] = {"none (rectangular)", "one ridge", "two ridges"};
// A request takes a choice's place among them as the enumeration's value.
static_assert(methods[int(Synthesized::width)] == "width" && units[int(LengthUnits::millimetres)] == "mm" &&
              shapes[int(GuideShape::circular)] == "circular");

// The one list of inputs; the kinds below refer to its entries by name, and report_input finds
// them by a search. The Python keywords dereference what that search finds, so a name listed by a
// kind that is built must have an entry here. A fallback is the value in force when nothing is
// given, and input_help prints it as the default; a delivered value is not printed there.
// Designated initialisers must keep the struct's order of fields, and a field left out keeps its
// own default.
constexpr InputDescription inputs[] = {
    {.name = "size",
     .measure = Measure::name,
     .label = "Standard size",
     .help = "a standard size by name (WR-90, wr90, R100, WG16)",
     .group = "guide"},
    {.name = "width",
     .measure = Measure::length,
     .label = "Width A",
     .help = "the width A",
     .delivered = "2.84",
     .shown_as = "a",
     .group = "guide",
     .by_size = true},
    {.name = "height",
     .measure = Measure::length,
     .label = "Height B",
     .help = "the height B",
     .delivered = "1.34",
     .shown_as = "b",
     .group = "guide",
     .by_size = true},
#ifndef MORVANE_WITHOUT_ROUND_GUIDES  // a build without round guides names none of their inputs
    {.name = "diameter",
     .measure = Measure::length,
     .label = "Diameter D",
     .help = "the inside diameter D of a round guide (in place of the width and height)",
     .shown_as = "d",
     .group = "guide"},
#endif
#ifndef MORVANE_WITHOUT_RIDGED_GUIDES  // a build without ridged guides names none of their inputs
    {.name = "ridge",
     .measure = Measure::choice,
     .label = "Ridges",
     .help = "makes the guide A by B a ridged one: a single ridge from the middle of the bottom wall, or a "
             "double ridge, one from the middle of each broad wall",
     .fallback = "none",
     .choices = ridge_choices,
     .choice_labels = ridge_labels,
     .group = "guide"},
    {.name = "ridge-width",
     .measure = Measure::length,
     .label = "Ridge width S",
     .help = "the width S of a ridged guide's ridges",
     .shown_as = "s",
     .group = "guide"},
    {.name = "gap",
     .measure = Measure::length,
     .label = "Gap D",
     .help = "the gap D of a ridged guide: between the ridge and the top wall, or between the ridges",
     .shown_as = "gap",
     .group = "guide"},
#endif
    {.name = "method",
     .measure = Measure::choice,
     .label = "Synthesize the",
     .help = "the dimension a synthesis seeks",
     .fallback = "height",
     .choices = methods,
     .choice_labels = method_labels,
     .group = "guide"},
    {.name = "given",
     .measure = Measure::length,
     .label = "Kept dimension (A for a height, B for a width)",
     .help = "the dimension a synthesis keeps",
     .delivered = "2.84",
     .group = "guide",
     .by_size = true},
    {.name = "units",
     .measure = Measure::choice,
     .label = "Lengths in",
     .help = "the units of every length given and of the report (mm: a metric report, loss in dB/m)",
     .fallback = "in",
     .choices = units,
     .choice_labels = unit_labels,
     .group = "guide"},
    {.name = "conductor",
     .measure = Measure::resistivity,
     .label = "Conductor",
     .unit = "µΩ·cm",
     .help = "a conductor by name, or its resistivity in micro-ohm-cm",
     .fallback = "aluminum",
     .delivered = "aluminum",
     .choices = conductor_menu,
     .group = "walls",
     .value_label = "Resistivity"},
    {.name = "roughness",
     .measure = Measure::roughness,
     .label = "Finish",
     .unit = "µin",
     .help = "a finish by name, or the RMS surface roughness in micro-inches",
     .fallback = "smooth",
     .delivered = "smooth",
     .choices = finish_menu,
     .group = "walls",
     .value_label = "RMS roughness"},
    {.name = "roughness-model",
     .measure = Measure::choice,
     .label = "Roughness model",
     .help = "how the roughness raises the walls' loss (fit: the reports' own; hammerstad: Hammerstad and "
             "Jensen; groiss: Groiss et al.)",
     .fallback = "fit",
     .choices = roughness_models,
     .group = "walls"},
    {.name = "temperature",
     .measure = Measure::ratio,
     .label = "Walls' temperature",
     .unit = "°C",
     .help = "the walls' temperature, -60 to 200 C: the named conductor's resistivity at it, and every "
             "dimension (a section's length too, a pick's sizes, a synthesis's given and sought ones) grown "
             "by its "
             "expansion from 20 C, as given",
     .fallback = "20",
     .group = "walls"},
    {.name = "plating",
     .measure = Measure::name,
     .label = "Plating",
     .help = "a layer plated over the walls' conductor, METAL:THICKNESS: a conductor's name (or its "
             "resistivity, micro-ohm-cm) and micrometres; its surface impedance over the conductor's gives "
             "the walls' loss, the roughness the layer's",
     .group = "walls",
     .parts = plating_parts},
    {.name = "from",
     .measure = Measure::frequency,
     .label = "Start",
     .unit = "GHz",
     .help = "the start frequency, GHz",
     .delivered = "2.6",
     .group = "sweep"},
    {.name = "to",
     .measure = Measure::frequency,
     .label = "Stop",
     .unit = "GHz",
     .help = "the stop frequency, GHz",
     .delivered = "3.95",
     .group = "sweep"},
    {.name = "step",
     .measure = Measure::frequency,
     .label = "Step",
     .unit = "GHz",
     .help = "the frequency step, GHz",
     .delivered = "0.05",
     .group = "sweep"},
    {.name = "central",
     .measure = Measure::length,
     .label = "Central region S",
     .help = "the central region S of the percent power",
     .delivered = "1",
     .shown_as = "central",
     .group = "sweep"},
    {.name = "impedance",
     .measure = Measure::choice,
     .label = "Impedance",
     .help =
         "the impedance definition of a synthesis, or the line impedance a section's Touchstone ports are "
         "renormalized through: Z(P,I), Z(V,I) or Z(P,V)",
     .fallback = "pi",
     .delivered = "pi",
     .choices = impedance_choices,
     .choice_labels = impedance_labels,
     .group = "sweep"},
    {.name = "level",
     .measure = Measure::impedance,
     .label = "Level",
     .unit = "ohms",
     .help = "the impedance level of a synthesis, ohms",
     .delivered = "400",
     .group = "sweep"},
    {.name = "levels",
     .measure = Measure::impedance,
     .label = "Levels",
     .unit = "ohms",
     .help = "the levels of a synthesis versus impedance, FROM:TO:STEP ohms",
     .delivered = "300:500:20",
     .group = "sweep",
     .parts = range_parts},
    {.name = "at",
     .measure = Measure::frequency,
     .label = "Design frequency",
     .unit = "GHz",
     .help = "the design frequency of a synthesis, GHz",
     .delivered = "3",
     .group = "sweep"},
    {.name = "tm",
     .measure = Measure::flag,
     .label = "TM modes too",
     .help = "the TM(m,n) modes too",
     .group = "report"},
    {.name = "permittivity",
     .measure = Measure::ratio,
     .label = "Fill's relative permittivity",
     .help = "the relative permittivity er of the guide's fill",
     .fallback = "1",
     .group = "sweep"},
    {.name = "loss-tangent",
     .measure = Measure::ratio,
     .label = "Fill's loss tangent",
     .help = "the loss tangent tan d of the guide's fill",
     .fallback = "0",
     .group = "sweep"},
    {.name = "breakdown",
     .measure = Measure::ratio,
     .label = "Breakdown field",
     .unit = "kV/cm",
     .help = "the field at which the guide's fill breaks down, kV/cm (peak power scales with its square)",
     .fallback = "14.5",
     .group = "sweep"},
    {.name = "vswr",
     .measure = Measure::ratio,
     .label = "VSWR",
     .help = "the VSWR a derated peak power is given for (its own column)",
     .fallback = "1",
     .group = "sweep"},
    {.name = "altitude",
     .measure = Measure::ratio,
     .label = "Altitude",
     .unit = "m",
     .help = "the altitude a derated peak power is given for, -500 to 11000 m (the standard atmosphere)",
     .fallback = "0",
     .group = "sweep"},
    {.name = "pressure",
     .measure = Measure::ratio,
     .label = "Pressure (absolute)",
     .unit = "kPa",
     .help = "the absolute pressure a derated peak power is given for, kPa (in place of the altitude)",
     .group = "sweep"},
    {.name = "length",
     .measure = Measure::length,
     .label = "Length L",
     .help = "the length L of a section",
     .shown_as = "l",
     .group = "guide"},
    {.name = "reference",
     .measure = Measure::impedance,
     .label = "Touchstone reference",
     .unit = "ohms",
     .help = "the real reference a section's Touchstone ports are renormalized to through the line impedance "
             "--impedance, ohms (without it each port is matched to the section's TE10 wave impedance)",
     .group = "sweep"},
    {.name = "attenuation",
     .measure = Measure::ratio,
     .label = "Vent attenuation",
     .unit = "dB",
     .help = "the attenuation a vent's depth is given for, dB",
     .group = "sweep"},
    {.name = "margins",
     .measure = Measure::ratio,
     .label = "Margins LOW:HIGH",
     .help =
         "a pick: hold each size to its single-mode band with margins LOW:HIGH (the band's start at least "
         "LOW times the lowest cutoff, its stop at most HIGH times the next mode's; 1.25:0.95 for "
         "example) in place of its recommended band; a round guide's diameter synthesis: hold the band "
         "--from, --to so (1:1 without them)",
     .group = "sweep"},
    {.name = "max-loss",
     .measure = Measure::loss,
     .label = "Largest worst loss",
     .unit = "dB/ft",
     .help = "a pick: drop the sizes whose worst loss over the band exceeds it, dB/ft (dB/m in mm)",
     .group = "sweep"},
    {.name = "min-power",
     .measure = Measure::power,
     .label = "Least peak power",
     .unit = "kW",
     .help =
         "a pick: drop the sizes whose least peak power over the band (derated, where asked) is below it, "
         "kW",
     .group = "sweep"},
    {.name = "rise",
     .measure = Measure::ratio,
     .label = "Outer wall's rise",
     .unit = "K",
     .help = "an average power from the walls' heating: the rise of the outer wall over the still air "
             "around it that the power may cause, K (its own column beside the peak power)",
     .group = "heating"},
    {.name = "ambient",
     .measure = Measure::ratio,
     .label = "Still air at",
     .unit = "°C",
     .help = "an average power: the temperature of the still air around the guide, C",
     .fallback = "20",
     .group = "heating"},
    {.name = "emissivity",
     .measure = Measure::ratio,
     .label = "Outer wall's emissivity",
     .help = "an average power: the outer wall's emissivity, 0 to 1, for the heat it radiates (0: convection "
             "alone)",
     .fallback = "0",
     .group = "heating"},
    {.name = "wall",
     .measure = Measure::length,
     .label = "Wall thickness",
     .help = "an average power: the walls' thickness, which makes the outside perimeter the heat leaves by "
             "(a pick takes it for every size)",
     .group = "heating"},
    {.name = "min-average-power",
     .measure = Measure::power,
     .label = "Least average power",
     .unit = "kW",
     .help = "a pick: drop the sizes whose least average power over the band (at their worst loss) is "
             "below it, kW",
     .group = "heating"},
    {.name = "tolerance-width",
     .measure = Measure::length,
     .label = "Width A ±",
     .help = "a spread: the tolerance on the width A, +- (0: none)",
     .fallback = "0",
     .group = "tolerances"},
    {.name = "tolerance-height",
     .measure = Measure::length,
     .label = "Height B ±",
     .help = "a spread: the tolerance on the height B, +- (0: none)",
     .fallback = "0",
     .group = "tolerances"},
    {.name = "tolerance-length",
     .measure = Measure::length,
     .label = "Length L ±",
     .help = "a spread: the tolerance on the section's length L, +- (0: none)",
     .fallback = "0",
     .group = "tolerances"},
    {.name = "tolerance-permittivity",
     .measure = Measure::ratio,
     .label = "Fill's er ±",
     .help = "a spread: the tolerance on the fill's relative permittivity, +- (0: none)",
     .fallback = "0",
     .group = "tolerances"},
    {.name = "distribution",
     .measure = Measure::choice,
     .label = "Each within its tolerance",
     .help = "a spread: how each dimension lies within its tolerance (normal: the tolerance is three "
             "standard deviations)",
     .fallback = "uniform",
     .choices = distributions,
     .choice_labels = distribution_labels,
     .group = "tolerances"},
    {.name = "samples",
     .measure = Measure::ratio,
     .label = "Samples",
     .help = "a spread: the sections drawn, 2 to 1000000",
     .fallback = "10000",
     .group = "tolerances"},
    {.name = "seed",
     .measure = Measure::ratio,
     .label = "Seed",
     .help = "a spread: the seed the sections are drawn from, 0 to 2147483647 (the same seed, the same "
             "figures)",
     .fallback = "1",
     .group = "tolerances"},
    {.name = "phase-limit",
     .measure = Measure::angle,
     .label = "Phase limit ±",
     .unit = "deg",
     .help = "a spread: the yield is the share of the sections whose electrical length lies within this "
             "many degrees of the nominal one, at every frequency",
     .fallback = "2",
     .group = "tolerances"},
#ifndef MORVANE_WITHOUT_ROUND_GUIDES
    {.name = "shape",
     .measure = Measure::choice,
     .label = "Cross-section",
     .help =
         "the cross-section a synthesis seeks: rectangular (its height or width) or circular (its diameter); "
         "a diameter given makes any report's guide circular",
     .fallback = "rectangular",
     .choices = shapes,
     .group = "guide"},
    {.name = "cutoffs",
     .measure = Measure::frequency,
     .label = "TE11 cutoffs",
     .unit = "GHz",
     .help = "the TE11 cutoffs a round guide's diameter is synthesized for, FROM:TO:STEP GHz (or a band "
             "--from, --to that each guide holds)",
     .group = "sweep",
     .parts = range_parts},
    {.name = "mode",
     .measure = Measure::name,
     .label = "Mode",
     .help = "the mode a round guide's section carries: TE11, the low-loss TE01, or any TE or TM mode by its "
             "indices (TM01, TE(12,3))",
     .fallback = "TE11",
     .group = "guide"},
#endif
    {.name = "stored-name",
     .measure = Measure::name,
     .label = "Stored file name",
     .help = "the file name the report's last line shows and the answers give"},
};

// Strings, not references to entries, so each must be spelt exactly as its entry in inputs. This
// list alone has the central region, whose percent of the power only the rectangular guide's
// impedance heading shows.
constexpr std::string_view impedance_inputs[] = {
    "units",        "stored-name", "size", "width",    "height",     "conductor",
    "roughness",    "from",        "to",   "step",     "central",    "permittivity",
    "loss-tangent", "breakdown",   "vswr", "altitude", "pressure",   "roughness-model",
    "plating",      "temperature", "rise", "ambient",  "emissivity", "wall"};
// There is no conductor, finish, loss tangent or breakdown field here, because the columns are
// wavelengths and ratios: none of them reads a loss or a power. The permittivity stays, as it
// moves the cutoff and the guide wavelength.
constexpr std::string_view sensitivity_inputs[] = {"units", "stored-name", "size", "width",       "height",
                                                   "from",  "to",          "step", "permittivity"};
// The tm flag is what sets the with_tm part of the report's form, and through it the column that
// tells TE from TM. Walls and fill losses are left out, since the table holds cutoffs and
// wavelengths only.
constexpr std::string_view mode_inputs[] = {"units", "stored-name", "size", "width", "height",
                                            "from",  "to",          "step", "tm",    "permittivity"};
// A synthesis takes method and given in place of the width and height: one dimension is kept and
// the other is sought. It has levels to sweep and one frequency, at, in place of the sweep from,
// to, step.
constexpr std::string_view synthesis_inputs[] = {
    "units",           "stored-name", "size",         "method",
    "given",           "impedance",   "at",           "conductor",
    "roughness",       "levels",      "permittivity", "loss-tangent",
    "breakdown",       "vswr",        "altitude",     "pressure",
    "roughness-model", "plating",     "temperature",  "rise",
    "ambient",         "emissivity",  "wall"};
// Here the impedance is one level, not a range, because a single guide is synthesized and then
// swept in frequency. So both at, where the level is met, and from, to, step, where the table
// runs, are needed.
constexpr std::string_view synthesis_frequency_inputs[] = {
    "units",        "stored-name", "size",    "method",     "given",    "impedance",       "at",
    "conductor",    "roughness",   "from",    "to",         "step",     "level",           "permittivity",
    "loss-tangent", "breakdown",   "vswr",    "altitude",   "pressure", "roughness-model", "plating",
    "temperature",  "rise",        "ambient", "emissivity", "wall"};
// The single level and the sweep of the kind above, without the inputs for walls, losses and
// powers, since the table that follows is the sensitivities' and has no column for them.
constexpr std::string_view synthesis_sensitivity_inputs[] = {"units", "stored-name", "size",  "method",
                                                             "given", "impedance",   "at",    "from",
                                                             "to",    "step",        "level", "permittivity"};
// The attenuation is what brings the depth column: report_form turns that part on only for a value
// above 0. The sweep is meant to lie below the cutoff; an air-filled width of 2.84 in has TE10's
// cutoff near 2.078 GHz.
constexpr std::string_view below_cutoff_inputs[] = {
    "units", "stored-name", "size", "width", "height", "permittivity", "from", "to", "step", "attenuation"};
// Reference and impedance go together and concern the Touchstone ports: the ports are renormalized
// to the reference through the line impedance that the impedance input names. The table's own
// columns do not include either.
constexpr std::string_view section_inputs[] = {
    "units",        "stored-name", "size",      "width",           "height",  "permittivity",
    "loss-tangent", "conductor",   "roughness", "length",          "from",    "to",
    "step",         "reference",   "impedance", "roughness-model", "plating", "temperature"};
// No size, width or height: the standard sizes are the rows of the answer, not an input. In their
// place are the limits that drop rows, which are margins, max-loss, min-power and
// min-average-power.
constexpr std::string_view pick_inputs[] = {"units",
                                            "stored-name",
                                            "from",
                                            "to",
                                            "step",
                                            "margins",
                                            "max-loss",
                                            "min-power",
                                            "conductor",
                                            "roughness",
                                            "roughness-model",
                                            "plating",
                                            "temperature",
                                            "permittivity",
                                            "loss-tangent",
                                            "breakdown",
                                            "vswr",
                                            "altitude",
                                            "pressure",
                                            "rise",
                                            "ambient",
                                            "emissivity",
                                            "wall",
                                            "min-average-power"};

// The section's inputs without the two for Touchstone ports, then eight of its own: four
// tolerances, the distribution, the number of samples, the seed and the phase limit. The nominal
// section is thus described exactly as for the section report.
constexpr std::string_view spread_inputs[] = {"units",
                                              "stored-name",
                                              "size",
                                              "width",
                                              "height",
                                              "permittivity",
                                              "loss-tangent",
                                              "conductor",
                                              "roughness",
                                              "length",
                                              "from",
                                              "to",
                                              "step",
                                              "roughness-model",
                                              "plating",
                                              "temperature",
                                              "tolerance-width",
                                              "tolerance-height",
                                              "tolerance-length",
                                              "tolerance-permittivity",
                                              "distribution",
                                              "samples",
                                              "seed",
                                              "phase-limit"};

// A round guide's: its diameter in place of the width and height, no central region.
constexpr std::string_view round_impedance_inputs[] = {
    "units",    "stored-name", "diameter",        "conductor",    "roughness",  "from",
    "to",       "step",        "permittivity",    "loss-tangent", "breakdown",  "vswr",
    "altitude", "pressure",    "roughness-model", "plating",      "temperature"};
// The diameter stands where the width and height would, and size is gone too, because the standard
// sizes are rectangular.
constexpr std::string_view round_mode_inputs[] = {"units", "stored-name", "diameter", "from",
                                                  "to",    "step",        "tm",       "permittivity"};
// Adds the mode, which only a round section can choose. The reference and the line impedance of
// the rectangular section are absent here.
constexpr std::string_view round_section_inputs[] = {
    "units",  "stored-name", "diameter", "mode", "permittivity",    "loss-tangent", "conductor",  "roughness",
    "length", "from",        "to",       "step", "roughness-model", "plating",      "temperature"};
// The diameter is missing because it is what is sought. Shape has to be here, since without a
// diameter nothing else asks for a round guide. The cutoffs come either from a range or from a
// band, from and to, held with margins; hence there is no step.
constexpr std::string_view round_synthesis_inputs[] = {
    "units",    "stored-name", "shape",           "cutoffs",      "from",         "to",        "margins",
    "at",       "conductor",   "roughness",       "permittivity", "loss-tangent", "breakdown", "vswr",
    "altitude", "pressure",    "roughness-model", "plating",      "temperature"};
// The same quantities as the rectangular vent with the diameter as the only dimension, so the
// columns, the panels and the marker can be shared with it.
constexpr std::string_view round_below_cutoff_inputs[] = {"units", "stored-name", "diameter", "permittivity",
                                                          "from",  "to",          "step",     "attenuation"};

// A ridged guide's: its ridges and their width and gap beside A and B, no central region.
constexpr std::string_view ridged_impedance_inputs[] = {
    "units",       "stored-name", "width",        "height",          "ridge",
    "ridge-width", "gap",         "conductor",    "roughness",       "from",
    "to",          "step",        "permittivity", "loss-tangent",    "breakdown",
    "vswr",        "altitude",    "pressure",     "roughness-model", "plating",
    "temperature"};
// Three inputs describe the ridges: how many, their width S and the gap D. A standard size is not
// offered, since its name gives only A and B, and neither are the inputs for Touchstone ports.
constexpr std::string_view ridged_section_inputs[] = {
    "units", "stored-name",  "width",        "height",          "ridge",     "ridge-width",
    "gap",   "permittivity", "loss-tangent", "conductor",       "roughness", "length",
    "from",  "to",           "step",         "roughness-model", "plating",   "temperature"};
// The vent's inputs with the ridge, its width and its gap beside A and B. The attenuation again
// decides whether the table has a depth.
constexpr std::string_view ridged_below_cutoff_inputs[] = {"units", "stored-name", "width", "height",
                                                           "ridge", "ridge-width", "gap",   "permittivity",
                                                           "from",  "to",          "step",  "attenuation"};
// Has tm as the other mode reports do; the TE and TM modes of this cross-section come from the
// mode solver, so no index limits or solver settings are asked for.
constexpr std::string_view ridged_mode_inputs[] = {"units", "stored-name", "width", "height",
                                                   "ridge", "ridge-width", "gap",   "from",
                                                   "to",    "step",        "tm",    "permittivity"};
// Gap is left out because it is sought, one for each level. Width and height are both given,
// unlike in the rectangular synthesis, where one of them is the unknown, so method and given have
// no place here.
constexpr std::string_view ridged_synthesis_inputs[] = {
    "units",    "stored-name", "width",           "height",       "ridge",        "ridge-width", "levels",
    "at",       "conductor",   "roughness",       "permittivity", "loss-tangent", "breakdown",   "vswr",
    "altitude", "pressure",    "roughness-model", "plating",      "temperature"};

// ---- Heading values -------------------------------------------------------------

constexpr HeadingValueDescription a{"a", "A", Measure::length, "in"};
// The key, not the variable's name, is what captions and the lookup in heading_value use. The
// descriptions here are shared by several headings, so changing a key or a label changes every
// report that lists it.
constexpr HeadingValueDescription b{"b", "B", Measure::length, "in"};
// Given in micro-ohm-centimetres in inch and metric reports alike: unit_in changes only the units
// of length and those per length, and passes this one through.
constexpr HeadingValueDescription res{"res", "RES", Measure::resistivity, "µΩ·cm"};
// Stays in micro-inches in a metric report too, because unit_in does not know this unit and gives
// it back unchanged.
constexpr HeadingValueDescription sr{"sr", "SR", Measure::roughness, "µin"};
// A name, so it has no unit. Its key is the one that model_part quotes in the captions; renaming
// it here alone would leave that caption with an empty place.
constexpr HeadingValueDescription model{"roughness_model", "Roughness model", Measure::name, ""};
// The label is the first half of a phrase that plating_res finishes: Plated so many µm, of so many
// µΩ·cm. So the two follow each other in every heading that has them.
constexpr HeadingValueDescription plating_thickness{"plating_thickness", "Plated", Measure::ratio, "µm"};
// The label is only the word of, which makes sense directly after the thickness. A heading that
// listed it alone or earlier would read wrongly.
constexpr HeadingValueDescription plating_res{"plating_res", "of", Measure::resistivity, "µΩ·cm"};
// Opens the group of three about temperature: the temperature itself, then the factor on the
// resistivity and the one on the dimensions. The caption temperature_part quotes all three keys.
constexpr HeadingValueDescription walls_temperature{"walls_temperature", "Walls at", Measure::ratio, "°C"};
// A plain factor, so it has no unit. It tells how far the resistivity at the walls' temperature is
// from the named conductor's, and is 1 where the two are equal.
constexpr HeadingValueDescription resistivity_factor{"resistivity_factor", "Resistivity x", Measure::ratio,
                                                     ""};
// A factor on lengths, not a length: its measure is a ratio, so that it is not converted to
// millimetres. A factor of 1.001 is the same in either unit.
constexpr HeadingValueDescription length_factor{"length_factor", "Dimensions x", Measure::ratio, ""};
// Again a label that reads on into the next: the outer wall's rise, over still air at the ambient
// temperature. The rise is a difference of temperatures, in K, while the ambient is a temperature,
// in °C.
constexpr HeadingValueDescription heat_rise{"heat_rise", "Average power: outer wall's rise", Measure::ratio,
                                            "K"};
// Comes directly after heat_rise in the headings, as its label continues that one's sentence.
constexpr HeadingValueDescription heat_ambient{"heat_ambient", "over still air at", Measure::ratio, "°C"};
// The thickness of the walls, a length, so it changes its unit with the report. It is listed only
// in headings of kinds that take the wall input for an average power.
constexpr HeadingValueDescription wall{"wall", "Walls", Measure::length, "in"};
// A number from 0 to 1 without a unit; 0 means that no radiated heat is counted, which leaves
// convection alone.
constexpr HeadingValueDescription emissivity{"emissivity", "Emissivity", Measure::ratio, ""};
// The cutoff wavelength is a length and goes to millimetres in a metric report, while the cutoff
// frequencies beside it stay in GHz.
constexpr HeadingValueDescription lc10{"lc10", "LC10", Measure::length, "in"};
// This key is quoted in many places: the note for a guide in cutoff, the captions and the marker.
// A kind that uses any of them has to list it in its heading, or the number's place is left empty.
constexpr HeadingValueDescription fc10{"fc10", "FC10", Measure::frequency, "GHz"};
// In a rectangular guide TE20's cutoff is twice TE10's, since both depend on the width alone:
// 2.078 GHz gives 4.156 GHz.
constexpr HeadingValueDescription fc20{"fc20", "FC20", Measure::frequency, "GHz"};
// A name and not a number: it says which of the two dimensions was found, because the heading
// shows both A and B and they look alike.
constexpr HeadingValueDescription synthesized{"synthesized", "Synthesized", Measure::name, ""};
// Listed only where one guide is synthesized for one level. The synthesis versus levels shows all
// three definitions as columns and puts the chosen one in the axis title instead.
constexpr HeadingValueDescription impedance{"impedance", "Impedance", Measure::name, ""};
// Goes with impedance and design: required_part of the captions is filled from the three, and the
// marker for the required point takes its height from this one.
constexpr HeadingValueDescription level{"level", "Level", Measure::impedance, "ohms"};
// The frequency at which a synthesis holds. Its key is also what the titles of the synthesis
// panels quote, as in Total loss at {design} GHz.
constexpr HeadingValueDescription design{"design", "Design frequency", Measure::frequency, "GHz"};
// Central and percent belong together: the region's width, then the share of the power carried
// within it. Only the impedance report of a rectangular guide lists them, as only it takes the
// input.
constexpr HeadingValueDescription central{"central", "Central region S", Measure::length, "in"};
// Given in percent already, so the caption can write the sign straight after the value.
constexpr HeadingValueDescription percent{"percent", "Power within S", Measure::ratio, "%"};

// Below cutoff: the lowest mode's cutoff (TE10's, or TE01's when B > A).
constexpr HeadingValueDescription lowest_fc{"fc", "Cutoff", Measure::frequency, "GHz"};
// The wavelength that goes with lowest_fc. The two keys fc and lc carry no mode in their name, so
// that the same caption and marker work whichever mode is the lowest.
constexpr HeadingValueDescription lowest_lc{"lc", "Cutoff λ", Measure::length, "in"};
// Repeats the attenuation that was asked for, as the title of the depth panel quotes it. Without
// it that title would have a gap before dB.
constexpr HeadingValueDescription attenuation{"attenuation", "Vent attenuation", Measure::ratio, "dB"};
// Listed in the headings of the vents, the modes and the sensitivities too, where no loss is
// computed, because the permittivity alone shifts the cutoffs and guide wavelengths.
constexpr HeadingValueDescription fill_er{"er", "Fill er", Measure::ratio, ""};
// The order is that in which the values are described for display. The cutoff and its wavelength
// follow the fill, on which the frequency depends, and the attenuation closes the list.
constexpr HeadingValueDescription below_cutoff_heading[] = {a, b, fill_er, lowest_fc, lowest_lc, attenuation};

// The key is l, not length, for a reason: filled_in takes {length} as the name of the length unit
// and looks at it before the heading. A heading value keyed length could never appear in a title.
constexpr HeadingValueDescription section_length{"l", "Length L", Measure::length, "in"};
// Without a unit. It is listed beside fill_er only where the table or the heading deals with
// losses; the modes, sensitivities and vents leave it out.
constexpr HeadingValueDescription fill_tand{"tand", "Fill tan δ", Measure::ratio, ""};
// Only FC10 of the cutoffs is listed, the one that section_caption and its marker quote. From
// roughness model to length factor it repeats the same group, in the same order, as the other
// headings with walls.
constexpr HeadingValueDescription section_heading[] = {a,
                                                       b,
                                                       section_length,
                                                       res,
                                                       sr,
                                                       fc10,
                                                       fill_er,
                                                       fill_tand,
                                                       model,
                                                       plating_thickness,
                                                       plating_res,
                                                       walls_temperature,
                                                       resistivity_factor,
                                                       length_factor};

// A section's spread: its heading's, then the tolerances, the samples, the
// cutoff's spread and the yield.
constexpr HeadingValueDescription spread_heading[] = {
    a,
    b,
    section_length,
    res,
    sr,
    fc10,
    fill_er,
    fill_tand,
    model,
    plating_thickness,
    plating_res,
    walls_temperature,
    resistivity_factor,
    length_factor,
    {"tolerance_a", "A ±", Measure::length, "in"},
    {"tolerance_b", "B ±", Measure::length, "in"},
    {"tolerance_l", "L ±", Measure::length, "in"},
    {"tolerance_er", "er ±", Measure::ratio, ""},
    {"distribution", "Spread", Measure::name, ""},
    {"samples", "Samples", Measure::count, ""},
    {"seed", "Seed", Measure::count, ""},
    {"fc10_sigma", "FC10 σ", Measure::frequency, "GHz"},
    {"fc10_sigma_first", "FC10 σ, first order", Measure::frequency, "GHz"},
    {"fc10_mean", "FC10 mean", Measure::frequency, "GHz"},
    {"fc10_least", "FC10 least", Measure::frequency, "GHz"},
    {"fc10_greatest", "FC10 greatest", Measure::frequency, "GHz"},
    {"phase_limit", "Phase within ±", Measure::angle, "deg"},
    {"yield", "Yield", Measure::ratio, "%"}};

// The field that the peak powers are computed for. Its key fills the caption's peak power line,
// and the power goes with the field's square: half of 14.5 kV/cm means a quarter of the power.
constexpr HeadingValueDescription fill_breakdown{"breakdown", "Breakdown field", Measure::ratio, "kV/cm"};
// The first of three labels that read as one line: derated for VSWR, and pressure ratio, peak
// power times. The order of the three is therefore fixed in every heading that has them.
constexpr HeadingValueDescription vswr{"vswr", "Derated for VSWR", Measure::ratio, ""};
// The pressure enters as a ratio, without a unit, whether it was given as an altitude or in kPa.
// The caption calls the same value P/P0.
constexpr HeadingValueDescription pressure_ratio{"pressure_ratio", "and pressure ratio", Measure::ratio, ""};
// The whole factor between the peak power and its derated column, quoted as x{derating} in the
// caption. It is shown for the reader; the rows hold the derated power already worked out.
constexpr HeadingValueDescription derating{"derating", "Peak power times", Measure::ratio, ""};
// The longest of the rectangular analysis headings, as this report has losses, derating, walls and
// heating. Every key that impedance_caption quotes for a number has to be here, since
// heading_value gives an empty text for a key the kind does not list.
constexpr HeadingValueDescription impedance_heading[] = {a,
                                                         b,
                                                         res,
                                                         sr,
                                                         lc10,
                                                         fc10,
                                                         fc20,
                                                         central,
                                                         percent,
                                                         fill_er,
                                                         fill_tand,
                                                         fill_breakdown,
                                                         vswr,
                                                         pressure_ratio,
                                                         derating,
                                                         model,
                                                         plating_thickness,
                                                         plating_res,
                                                         walls_temperature,
                                                         resistivity_factor,
                                                         length_factor,
                                                         heat_rise,
                                                         heat_ambient,
                                                         wall,
                                                         emissivity};
// The dimensions, the cutoffs and the fill, and nothing about walls or powers, in step with the
// inputs this kind takes.
constexpr HeadingValueDescription sensitivity_heading[] = {a, b, lc10, fc10, fc20, fill_er};
// No cutoff is listed, because each mode has its own, in the column fc_GHz of the rows.
constexpr HeadingValueDescription mode_heading[] = {a, b, fill_er};
// Level and impedance are not here, since the level is what changes from row to row. FC10 is
// missing for the same reason: it is a column, and it moves when the width is sought.
constexpr HeadingValueDescription synthesis_heading[] = {a,
                                                         b,
                                                         synthesized,
                                                         design,
                                                         res,
                                                         sr,
                                                         fill_er,
                                                         fill_tand,
                                                         fill_breakdown,
                                                         vswr,
                                                         pressure_ratio,
                                                         derating,
                                                         model,
                                                         plating_thickness,
                                                         plating_res,
                                                         walls_temperature,
                                                         resistivity_factor,
                                                         length_factor,
                                                         heat_rise,
                                                         heat_ambient,
                                                         wall,
                                                         emissivity};
// One guide for one level, so the impedance, the level and the cutoffs are single values and
// belong in the heading. Apart from the synthesis's own entries it follows impedance_heading,
// without the central region.
constexpr HeadingValueDescription synthesis_frequency_heading[] = {a,
                                                                   b,
                                                                   synthesized,
                                                                   impedance,
                                                                   level,
                                                                   design,
                                                                   res,
                                                                   sr,
                                                                   lc10,
                                                                   fc10,
                                                                   fc20,
                                                                   fill_er,
                                                                   fill_tand,
                                                                   fill_breakdown,
                                                                   vswr,
                                                                   pressure_ratio,
                                                                   derating,
                                                                   model,
                                                                   plating_thickness,
                                                                   plating_res,
                                                                   walls_temperature,
                                                                   resistivity_factor,
                                                                   length_factor,
                                                                   heat_rise,
                                                                   heat_ambient,
                                                                   wall,
                                                                   emissivity};
// Holds what its caption quotes: FC10, the fill, and the impedance, level and design frequency of
// the required point. Nothing on walls or powers, as the table is the sensitivities'.
constexpr HeadingValueDescription synthesis_sensitivity_heading[] = {
    a, b, synthesized, impedance, level, design, lc10, fc10, fc20, fill_er};
// The margins a band is held to.
constexpr HeadingValueDescription margin_low{"margin_low", "Low margin", Measure::ratio, ""};
// A pair with margin_low, used by the choice of a size and by the round synthesis. With margins
// 1.25:0.95 the band must start at 1.25 times the lowest cutoff or more and stop at 0.95 times the
// next mode's or less.
constexpr HeadingValueDescription margin_high{"margin_high", "High margin", Measure::ratio, ""};
// There is no dimension here, since each row is another size. Three of the limits that drop a row
// are listed with their units, so that the reader can tell why a size is absent from the table.
constexpr HeadingValueDescription pick_heading[] = {
    {"from", "F1", Measure::frequency, "GHz"},
    {"to", "F2", Measure::frequency, "GHz"},
    res,
    sr,
    {"held_to", "Held to", Measure::name, ""},
    margin_low,
    margin_high,
    {"max_loss", "Largest worst loss", Measure::loss, "dB/ft"},
    {"min_power", "Least peak power", Measure::power, "kW"},
    fill_er,
    fill_tand,
    fill_breakdown,
    vswr,
    pressure_ratio,
    derating,
    model,
    plating_thickness,
    plating_res,
    walls_temperature,
    resistivity_factor,
    length_factor,
    heat_rise,
    heat_ambient,
    wall,
    emissivity,
    {"min_average_power", "Least average power", Measure::power, "kW"}};

// A round guide's: its diameter, TE11's cutoff wavelength, the TE11 and TM01 cutoffs.
constexpr HeadingValueDescription d{"d", "D", Measure::length, "in"};
// The key has the digits of the mode, 11, while the label spells TE11 out. It is a length, so it
// follows the report's units.
constexpr HeadingValueDescription lc11{"lc11", "LC TE11", Measure::length, "in"};
// Quoted by the round impedance report's cutoff note, caption and marker. Below this frequency no
// mode propagates in a round guide, TE11 being its lowest.
constexpr HeadingValueDescription fc11{"fc11", "FC TE11", Measure::frequency, "GHz"};
// The digits 01 stand for TM01 here, not TE01. TM01 is the second mode of a round guide, so fc11
// and fc01 bound the range in which TE11 is alone.
constexpr HeadingValueDescription fc01{"fc01", "FC TM01", Measure::frequency, "GHz"};
// The counterpart of impedance_heading with the round guide's cutoffs. The four values of the
// walls' heating and the central region are left out, matching the inputs this kind takes.
constexpr HeadingValueDescription round_impedance_heading[] = {d,
                                                               res,
                                                               sr,
                                                               lc11,
                                                               fc11,
                                                               fc01,
                                                               fill_er,
                                                               fill_tand,
                                                               fill_breakdown,
                                                               vswr,
                                                               pressure_ratio,
                                                               derating,
                                                               model,
                                                               plating_thickness,
                                                               plating_res,
                                                               walls_temperature,
                                                               resistivity_factor,
                                                               length_factor};
// As for the rectangular guide, only what is common to all the rows: the dimension and the fill.
// Cutoffs are in the rows.
constexpr HeadingValueDescription round_mode_heading[] = {d, fill_er};
// No diameter, as it is the answer in each row. The band and its margins come last and matter when
// the cutoffs were derived from a band and not given as a range.
constexpr HeadingValueDescription round_synthesis_heading[] = {
    design,
    res,
    sr,
    fill_er,
    fill_tand,
    fill_breakdown,
    vswr,
    pressure_ratio,
    derating,
    model,
    plating_thickness,
    plating_res,
    walls_temperature,
    resistivity_factor,
    length_factor,
    {"band_from", "Band from", Measure::frequency, "GHz"},
    {"band_to", "Band to", Measure::frequency, "GHz"},
    margin_low,
    margin_high};
// Used by round_section_caption in front of the cutoff, because a round section may carry another
// mode than TE11 and its cutoff means little without the mode's name.
constexpr HeadingValueDescription mode_name{"mode", "Mode", Measure::name, ""};
// Takes lowest_fc for the cutoff of the mode carried, so its key is fc. That is why the round
// section uses the marker of the vents and not the FC10 marker of the rectangular section.
constexpr HeadingValueDescription round_section_heading[] = {
    d,           mode_name,         section_length,     res,          sr,
    lowest_fc,   fill_er,           fill_tand,          model,        plating_thickness,
    plating_res, walls_temperature, resistivity_factor, length_factor};
// Uses the same keys fc and lc as the rectangular vent, so the two share their marker; only the
// caption differs, as it can name TE11 outright.
constexpr HeadingValueDescription round_below_cutoff_heading[] = {d, fill_er, lowest_fc, lowest_lc,
                                                                  attenuation};

// A ridged guide's: its ridges, S and D, the next mode and its cutoff, and
// the solver's largest relative error of the cutoffs and Z0.
constexpr HeadingValueDescription ridges{"ridges", "Ridges", Measure::name, ""};
// The width of the ridge, labelled S as on a drawing. The rectangular report's central region is
// also called S, but it has the key central, and the two never meet in one heading.
constexpr HeadingValueDescription ridge_s{"s", "S", Measure::length, "in"};
// The label is D, but the key is gap: d is the key of the round guide's diameter. The captions of
// the ridged kinds write D = {gap} accordingly.
constexpr HeadingValueDescription ridge_gap{"gap", "D", Measure::length, "in"};
// In a ridged guide the next mode depends on the dimensions, so its name is a value of the heading
// and is not written into the caption's text.
constexpr HeadingValueDescription next_mode{"next_mode", "Next mode", Measure::name, ""};
// Together with FC10 it bounds the band in which TE10 is alone. The caption and a marker quote it,
// which is why the ridged impedance report must list it.
constexpr HeadingValueDescription fc_next{"fc_next", "FC next", Measure::frequency, "GHz"};
// In parts per million, and the captions write ppm after it. An error of 0.00002 is 20 ppm. In the
// synthesis each row has its own error, as a plain ratio in the column solved_error.
constexpr HeadingValueDescription solver_error{"error_ppm", "Solved within", Measure::ratio, "ppm"};
// Next mode and its cutoff are adjacent, as the caption reads them as one. The rest, from the fill
// on, follows round_impedance_heading, again without the walls' heating.
constexpr HeadingValueDescription ridged_impedance_heading[] = {a,
                                                                b,
                                                                ridge_s,
                                                                ridge_gap,
                                                                ridges,
                                                                res,
                                                                sr,
                                                                lc10,
                                                                fc10,
                                                                next_mode,
                                                                fc_next,
                                                                solver_error,
                                                                fill_er,
                                                                fill_tand,
                                                                fill_breakdown,
                                                                vswr,
                                                                pressure_ratio,
                                                                derating,
                                                                model,
                                                                plating_thickness,
                                                                plating_res,
                                                                walls_temperature,
                                                                resistivity_factor,
                                                                length_factor};
// Leaves out the next mode and its cutoff, which neither this report's caption nor its marker
// uses, but keeps the solver's error, as the cutoff shown is the solver's.
constexpr HeadingValueDescription ridged_section_heading[] = {a,
                                                              b,
                                                              ridge_s,
                                                              ridge_gap,
                                                              ridges,
                                                              section_length,
                                                              res,
                                                              sr,
                                                              fc10,
                                                              solver_error,
                                                              fill_er,
                                                              fill_tand,
                                                              model,
                                                              plating_thickness,
                                                              plating_res,
                                                              walls_temperature,
                                                              resistivity_factor,
                                                              length_factor};
// The vent's heading with the ridges added. The cutoff has the key fc, as for the other vents, so
// below_cutoff_markers finds it.
constexpr HeadingValueDescription ridged_below_cutoff_heading[] = {
    a, b, ridge_s, ridge_gap, ridges, fill_er, lowest_fc, lowest_lc, solver_error, attenuation};
// Every mode's cutoff is from the solver and stands in the rows, so the one error value here
// covers the table as a whole.
constexpr HeadingValueDescription ridged_mode_heading[] = {
    a, b, ridge_s, ridge_gap, ridges, solver_error, fill_er};
// The gap is absent because it is sought, and the solver's error because it is a column. The
// design frequency must be here for the panel title that quotes it.
constexpr HeadingValueDescription ridged_synthesis_heading[] = {a,
                                                                b,
                                                                ridge_s,
                                                                ridges,
                                                                design,
                                                                res,
                                                                sr,
                                                                fill_er,
                                                                fill_tand,
                                                                fill_breakdown,
                                                                vswr,
                                                                pressure_ratio,
                                                                derating,
                                                                model,
                                                                plating_thickness,
                                                                plating_res,
                                                                walls_temperature,
                                                                resistivity_factor,
                                                                length_factor};

// ---- Columns --------------------------------------------------------------------

constexpr auto A = Variant::always;

// A row is key, label, measure, unit, width, decimals, the part it belongs to and its reader.
// Width 8 with 4 decimals leaves three digits before the point, as in 999.9999. Order is relied
// on: the first eight are printed, and printed_in names the derated power as 10 and the average as
// 11. So a new column goes at the end, and its place is then used there. The frequency must stay
// first, as the Python results skip it by its place.
constexpr ColumnDescription impedance_columns[] = {
    {"f_GHz", "Frequency", Measure::frequency, "GHz", 8, 4, A, row_field<&ImpedanceRow::frequency>()},
    {"wl_in", "Free-space λ", Measure::length, "in", 8, 4, A, row_field<&ImpedanceRow::wavelength>()},
    {"wg_in", "Guide λ", Measure::length, "in", 9, 4, A, row_field<&ImpedanceRow::guide_wavelength>()},
    {"zpi_ohm", "Z(P,I)", Measure::impedance, "ohms", 8, 2, A, row_field<&ImpedanceRow::zpi>()},
    {"zvi_ohm", "Z(V,I)", Measure::impedance, "ohms", 8, 2, A, row_field<&ImpedanceRow::zvi>()},
    {"zpv_ohm", "Z(P,V)", Measure::impedance, "ohms", 8, 2, A, row_field<&ImpedanceRow::zpv>()},
    {"loss_dB_per_ft", "Total loss", Measure::loss, "dB/ft", 8, 4, A, row_field<&ImpedanceRow::loss>()},
    {"power_kW", "Peak power", Measure::power, "kW", 10, 2, A, row_field<&ImpedanceRow::peak_power>()},
    // Not in the report's text: the loss's parts in a filled guide.
    {"walls_loss_dB_per_ft", "Walls' loss", Measure::loss, "dB/ft", 8, 4, Variant::filled,
     row_field<&ImpedanceRow::walls_loss>()},
    {"fill_loss_dB_per_ft", "Fill's loss", Measure::loss, "dB/ft", 8, 4, Variant::filled,
     row_field<&ImpedanceRow::fill_loss>()},
    {"power_derated_kW", "Derated peak power", Measure::power, "kW", 10, 2, Variant::derated,
     row_field<&ImpedanceRow::derated_peak_power>()},
    {"power_average_kW", "Average power", Measure::power, "kW", 10, 3, Variant::heated,
     row_field<&ImpedanceRow::average_power>()},
};

// The values lie in a Sensitivities within the row, so their readers go through two members. A
// ratio of -1 means that a dimension 1 % larger makes the quantity 1 % smaller.
constexpr ColumnDescription sensitivity_columns[] = {
    {"f_GHz", "Frequency", Measure::frequency, "GHz", 9, 4, A, row_field<&SensitivityRow::frequency>()},
    {"wl_in", "Free-space λ", Measure::length, "in", 8, 4, A,
     row_field<&SensitivityRow::values, &Sensitivities::wavelength>()},
    {"wg_in", "Guide λ", Measure::length, "in", 9, 4, A,
     row_field<&SensitivityRow::values, &Sensitivities::guide_wavelength>()},
    // Normalised sensitivities: the relative change per relative change.
    {"s_zo_a", "S(Z, A)", Measure::ratio, "", 8, 3, A,
     row_field<&SensitivityRow::values, &Sensitivities::impedance_to_width>()},
    {"s_zo_b", "S(Z, B)", Measure::ratio, "", 7, 3, A,
     row_field<&SensitivityRow::values, &Sensitivities::impedance_to_height>()},
    {"s_wg_a", "S(λg, A)", Measure::ratio, "", 9, 3, A,
     row_field<&SensitivityRow::values, &Sensitivities::guide_wavelength_to_width>()},
    {"s_phase_a", "S(phase, A)", Measure::ratio, "", 9, 3, A,
     row_field<&SensitivityRow::values, &Sensitivities::phase_to_width>()},
};

// A pick's rows are sizes, each over the band asked for.
constexpr ColumnDescription pick_columns[] = {
    {"size", "Size", Measure::name, "", 0, 0, A, row_field<&PickRow::size>(),
     detail::standard_size_eia_names},
    {"band_from_GHz", "Band from", Measure::frequency, "GHz", 8, 3, A, row_field<&PickRow::band_low>()},
    {"band_to_GHz", "Band to", Measure::frequency, "GHz", 8, 3, A, row_field<&PickRow::band_high>()},
    {"fc_GHz", "Lowest cutoff", Measure::frequency, "GHz", 8, 3, A, row_field<&PickRow::lowest_cutoff>()},
    {"fc_next_GHz", "Next cutoff", Measure::frequency, "GHz", 8, 3, A, row_field<&PickRow::next_cutoff>()},
    {"worst_loss_dB_per_ft", "Worst loss", Measure::loss, "dB/ft", 10, 4, A,
     row_field<&PickRow::worst_loss>()},
    {"least_power_kW", "Least peak power", Measure::power, "kW", 10, 2, A,
     row_field<&PickRow::least_power>()},
    {"covered_percent", "Band covered", Measure::ratio, "%", 7, 1, A, row_field<&PickRow::covered>()},
    // Not in the report's text: the least peak power derated.
    {"least_power_derated_kW", "Least derated peak power", Measure::power, "kW", 10, 2, Variant::derated,
     row_field<&PickRow::least_derated_power>()},
    // and the least average power (at the worst loss).
    {"least_average_power_kW", "Least average power", Measure::power, "kW", 10, 3, Variant::heated,
     row_field<&PickRow::least_average_power>()},
};

// The mode's transverse_magnetic, false or true, is read as 0 or 1 and picks the name, so TE must
// come first.
constexpr std::string_view mode_types[] = {"TE", "TM"};
// Names for a flag read as 0 or 1, so no has to stand before yes. The CSV's Python side turns the
// same value into a bool instead of using these words.
constexpr std::string_view no_yes[] = {"no", "yes"};

// With TM lines the mode's type comes last, so that the other columns keep their places.
constexpr ColumnDescription mode_columns[] = {
    {"f_GHz", "Frequency", Measure::frequency, "GHz", 9, 4, A, row_field<&ModeRow::frequency>()},
    {"wl_in", "Free-space λ", Measure::length, "in", 9, 4, A, row_field<&ModeRow::wavelength>()},
    {"m", "m", Measure::count, "", 3, -1, A, row_field<&ModeRow::mode, &Mode::m>()},
    {"n", "n", Measure::count, "", 3, -1, A, row_field<&ModeRow::mode, &Mode::n>()},
    {"fc_GHz", "Cutoff", Measure::frequency, "GHz", 9, 4, A,
     row_field<&ModeRow::mode, &Mode::cutoff_frequency>()},
    {"wg_in", "Guide λ", Measure::length, "in", 10, 4, A,
     row_field<&ModeRow::mode, &Mode::guide_wavelength>()},
    {"mode", "Mode", Measure::name, "", 0, 0, Variant::with_tm,
     row_field<&ModeRow::mode, &Mode::transverse_magnetic>(), mode_types},
};

// Columns 3 and 4 both read the row's dimension, as B or as A, and the form shows just one of them
// according to the dimension sought. The table therefore has ten leading columns but a printed
// line has nine. The later places are used by printed_in too: 13 is the derated power, 14 the
// average.
constexpr ColumnDescription synthesis_columns[] = {
    {"fc10_GHz", "FC10", Measure::frequency, "GHz", 8, 4, A, row_field<&SynthesisRow::fc10>()},
    {"wl_in", "Free-space λ", Measure::length, "in", 8, 4, A, row_field<&SynthesisRow::wavelength>()},
    {"wg_in", "Guide λ", Measure::length, "in", 9, 4, A, row_field<&SynthesisRow::guide_wavelength>()},
    {"b_in", "B", Measure::length, "in", 8, 4, Variant::height_sought, row_field<&SynthesisRow::dimension>()},
    {"a_in", "A", Measure::length, "in", 8, 4, Variant::width_sought, row_field<&SynthesisRow::dimension>()},
    {"zpi_ohm", "Z(P,I)", Measure::impedance, "ohms", 8, 2, A, row_field<&SynthesisRow::zpi>()},
    {"zvi_ohm", "Z(V,I)", Measure::impedance, "ohms", 8, 2, A, row_field<&SynthesisRow::zvi>()},
    {"zpv_ohm", "Z(P,V)", Measure::impedance, "ohms", 8, 2, A, row_field<&SynthesisRow::zpv>()},
    {"loss_dB_per_ft", "Total loss", Measure::loss, "dB/ft", 8, 4, A, row_field<&SynthesisRow::loss>()},
    {"power_inf_kW", "Peak power at ∞", Measure::power, "kW", 10, 2, A,
     row_field<&SynthesisRow::peak_power_infinity>()},
    // Not in the report's text: whether the guide carries TE10 alone at the design frequency,
    {"single_mode", "Single mode", Measure::flag, "", 0, 0, A, row_field<&SynthesisRow::single_mode>(),
     no_yes},
    // and the loss's parts in a filled guide.
    {"walls_loss_dB_per_ft", "Walls' loss", Measure::loss, "dB/ft", 8, 4, Variant::filled,
     row_field<&SynthesisRow::walls_loss>()},
    {"fill_loss_dB_per_ft", "Fill's loss", Measure::loss, "dB/ft", 8, 4, Variant::filled,
     row_field<&SynthesisRow::fill_loss>()},
    {"power_inf_derated_kW", "Derated peak power at ∞", Measure::power, "kW", 10, 2, Variant::derated,
     row_field<&SynthesisRow::derated_peak_power_infinity>()},
    {"power_average_kW", "Average power", Measure::power, "kW", 10, 3, Variant::heated,
     row_field<&SynthesisRow::average_power>()},
};

// The column of each impedance type, in the order of impedance_table: a
// synthesis versus levels is drawn against the one its levels are of.
constexpr std::string_view impedance_column_keys[] = {"zpi_ohm", "zvi_ohm", "zpv_ohm"};
// Looks for each key of impedance_column_keys among the synthesis columns and asks that its label
// be the one in impedance_table at the same place. For k = 1 that is zvi_ohm with Z(V,I). A
// swapped pair of keys would otherwise draw the figure against the wrong impedance without any
// error.
consteval bool impedance_columns_are_labelled() {
    // Runs over the keys and uses the same index into impedance_table, so the two tables must have
    // the same order and length.
    for (std::size_t k = 0; k < std::size(impedance_column_keys); ++k) {
        // Starts at false again for each key, so a match for one impedance cannot stand for the
        // next.
        bool found = false;
        // Key and label have to match in the same column; a key found in one and the label in
        // another does not count.
        for (const ColumnDescription& c : synthesis_columns)
            found = found || (c.key == impedance_column_keys[k] && c.label == impedance_table[k].label);
        // One impedance without its column is enough to fail, and the caller turns that into an
        // error of compilation.
        if (!found) return false;
    }
    // Reached only when every key has been found with its own label.
    return true;
}
// Holds figure_x_column to its promise, since that function returns one of these keys without
// looking for it in the table.
static_assert(impedance_columns_are_labelled(), "each impedance's column is a synthesis column of its label");

// The depth is shown only when an attenuation was given, as without one it has no meaning. For a
// vent that attenuates 20 dB per inch, 60 dB takes 3 inches.
constexpr ColumnDescription below_cutoff_columns[] = {
    {"f_GHz", "Frequency", Measure::frequency, "GHz", 10, 4, A, row_field<&BelowCutoffRow::frequency>()},
    {"alpha_dB_per_in", "Attenuation", Measure::attenuation, "dB/in", 10, 3, A,
     row_field<&BelowCutoffRow::attenuation>()},
    {"depth_in", "Vent depth", Measure::length, "in", 10, 4, Variant::with_depth,
     row_field<&BelowCutoffRow::depth>()},
};

// The losses are in dB for the whole length, so their measure is a ratio and not a loss per
// length: in a metric report their values, units and keys stay the same. The phase constant is per
// inch and does change. The rectangular, round and ridged sections share this table.
constexpr ColumnDescription section_columns[] = {
    {"f_GHz", "Frequency", Measure::frequency, "GHz", 10, 4, A, row_field<&SectionAt::frequency>()},
    {"beta_rad_per_in", "Phase constant", Measure::phase_constant, "rad/in", 10, 4, A,
     row_field<&SectionAt::phase_constant>()},
    {"length_deg", "Electrical length", Measure::angle, "deg", 10, 2, A,
     row_field<&SectionAt::electrical_length>()},
    {"delay_ns", "Group delay", Measure::delay, "ns", 9, 4, A, row_field<&SectionAt::group_delay>()},
    {"walls_loss_dB", "Walls' loss", Measure::ratio, "dB", 8, 4, A, row_field<&SectionAt::conductor_loss>()},
    {"fill_loss_dB", "Fill's loss", Measure::ratio, "dB", 8, 4, A, row_field<&SectionAt::dielectric_loss>()},
    {"loss_dB", "Total loss", Measure::ratio, "dB", 8, 4, A, row_field<&SectionAt::loss>()},
    {"s21_deg", "S21 angle", Measure::angle, "deg", 8, 2, A, row_field<&SectionAt::s21_degrees>()},
    // Not in the report's text:
    {"s21_dB", "S21", Measure::ratio, "dB", 9, 4, A, row_field<&SectionAt::s21_db>()},
    {"vp_c", "Phase velocity", Measure::ratio, "c", 8, 4, A, row_field<&SectionAt::phase_velocity>()},
    {"vg_c", "Group velocity", Measure::ratio, "c", 8, 4, A, row_field<&SectionAt::group_velocity>()},
    {"z_te_ohm", "Wave impedance", Measure::impedance, "ohms", 8, 2, A,
     row_field<&SectionAt::wave_impedance>()},
    // and of plated walls their surface reactance and the phase it adds.
    {"walls_reactance_ohm", "Walls' surface reactance", Measure::impedance, "ohms", 9, 5, Variant::plated,
     row_field<&SectionAt::walls_reactance>()},
    {"walls_phase_deg", "Walls' phase", Measure::angle, "deg", 9, 4, Variant::plated,
     row_field<&SectionAt::walls_phase>()},
};

// A section's spread at each frequency: of each quantity its nominal value,
// its standard deviation to first order and sampled, and the samples' mean
// and extremes off the nominal value; the share within the phase limit.
template <Spread SectionSpreadAt::*quantity, double Spread::*value>
float off_nominal(const SectionSpreadAt& at) {
    // The difference is taken in double and only then narrowed to float. Near 4000 degrees
    // neighbouring floats are about 0.00024 apart, so a deviation of 0.001 degree from two rounded
    // values would be a quarter wrong; subtracted first, it keeps its digits.
    return float((at.*quantity).*value - (at.*quantity).nominal);
}
// Chooses the reader for one value of one quantity. The mean and the extremes are shown off the
// nominal value and go through off_nominal; the nominal value and the two standard deviations are
// read as they are, because a deviation is already relative to the centre.
template <Spread SectionSpreadAt::*quantity, double Spread::*value>
constexpr RowField spread_value() {
    // Decided at compile time by comparing pointers to members, so only one of the two branches is
    // built for each column. spread_value<phase, least>() becomes off_nominal, spread_value<phase,
    // nominal>() a plain row_field.
    if constexpr (value == &Spread::mean || value == &Spread::least || value == &Spread::greatest)
        return RowReader<SectionSpreadAt>(&off_nominal<quantity, value>);
    else
        return row_field<quantity, value>();
}
// The row holds a share from 0 to 1 and the column is in percent: 0.953 is shown as 95.3.
float percent_within(const SectionSpreadAt& at) { return float(at.within_limit * 100); }
// A delay's deviation in picoseconds, where a machined section's lies.
template <double Spread::*value>
float in_picoseconds(const SectionSpreadAt& at) {
    // The row's delays are in nanoseconds, as the delay_ns column shows them unchanged. A
    // deviation of 0.0021 ns becomes 2.1 ps, which three decimals can show. Multiplying in double
    // comes before the narrowing to float.
    return float(at.delay.*value * 1000);
}
// Short names for the quantities, so that a column below can say spread_value<phase, least>().
// They are pointers to members, usable as template arguments because they are constexpr.
constexpr auto phase = &SectionSpreadAt::phase, delay = &SectionSpreadAt::delay,
               wavelength = &SectionSpreadAt::guide_wavelength, zpi = &SectionSpreadAt::zpi;
// The second template argument of spread_value. Of these, mean, least and greatest are the ones it
// compares with to take the nominal value off.
constexpr auto nominal = &Spread::nominal, first_order = &Spread::first_order, deviation = &Spread::deviation,
               mean = &Spread::mean, least = &Spread::least, greatest = &Spread::greatest;
// The longest table here, 26 columns, of which the first eight are printed. The wavelength's
// deviations have six decimals in a width of 10, since thousandths of an inch in the dimensions
// move it by very little. The two delay sigmas are in ps, while the delay and its offsets are in
// ns, as their keys say.
constexpr ColumnDescription spread_columns[] = {
    {"f_GHz", "Frequency", Measure::frequency, "GHz", 10, 4, A, row_field<&SectionSpreadAt::frequency>()},
    {"length_deg", "Electrical length", Measure::angle, "deg", 10, 2, A, spread_value<phase, nominal>()},
    {"phase_sigma_first_deg", "Phase σ, first order", Measure::angle, "deg", 9, 3, A,
     spread_value<phase, first_order>()},
    {"phase_sigma_deg", "Phase σ", Measure::angle, "deg", 9, 3, A, spread_value<phase, deviation>()},
    {"phase_least_deg", "Least phase − nominal", Measure::angle, "deg", 10, 3, A,
     spread_value<phase, least>()},
    {"phase_greatest_deg", "Greatest phase − nominal", Measure::angle, "deg", 10, 3, A,
     spread_value<phase, greatest>()},
    {"within_pct", "Within the phase limit", Measure::ratio, "%", 7, 1, A,
     RowReader<SectionSpreadAt>(&percent_within)},
    {"delay_sigma_ps", "Delay σ", Measure::delay, "ps", 9, 3, A,
     RowReader<SectionSpreadAt>(&in_picoseconds<&Spread::deviation>)},
    // Not in the report's text:
    {"phase_mean_deg", "Mean phase − nominal", Measure::angle, "deg", 9, 3, A, spread_value<phase, mean>()},
    {"delay_ns", "Group delay", Measure::delay, "ns", 9, 4, A, spread_value<delay, nominal>()},
    {"delay_sigma_first_ps", "Delay σ, first order", Measure::delay, "ps", 9, 3, A,
     RowReader<SectionSpreadAt>(&in_picoseconds<&Spread::first_order>)},
    {"delay_mean_ns", "Mean delay − nominal", Measure::delay, "ns", 9, 4, A, spread_value<delay, mean>()},
    {"delay_least_ns", "Least delay − nominal", Measure::delay, "ns", 9, 4, A, spread_value<delay, least>()},
    {"delay_greatest_ns", "Greatest delay − nominal", Measure::delay, "ns", 9, 4, A,
     spread_value<delay, greatest>()},
    {"wg_in", "Guide λ", Measure::length, "in", 9, 4, A, spread_value<wavelength, nominal>()},
    {"wg_sigma_first_in", "Guide λ σ, first order", Measure::length, "in", 10, 6, A,
     spread_value<wavelength, first_order>()},
    {"wg_sigma_in", "Guide λ σ", Measure::length, "in", 10, 6, A, spread_value<wavelength, deviation>()},
    {"wg_mean_in", "Mean guide λ − nominal", Measure::length, "in", 10, 6, A,
     spread_value<wavelength, mean>()},
    {"wg_least_in", "Least guide λ − nominal", Measure::length, "in", 10, 6, A,
     spread_value<wavelength, least>()},
    {"wg_greatest_in", "Greatest guide λ − nominal", Measure::length, "in", 10, 6, A,
     spread_value<wavelength, greatest>()},
    {"zpi_ohm", "Z(P,I)", Measure::impedance, "ohms", 8, 2, A, spread_value<zpi, nominal>()},
    {"zpi_sigma_first_ohm", "Z(P,I) σ, first order", Measure::impedance, "ohms", 8, 4, A,
     spread_value<zpi, first_order>()},
    {"zpi_sigma_ohm", "Z(P,I) σ", Measure::impedance, "ohms", 8, 4, A, spread_value<zpi, deviation>()},
    {"zpi_mean_ohm", "Mean Z(P,I) − nominal", Measure::impedance, "ohms", 8, 4, A, spread_value<zpi, mean>()},
    {"zpi_least_ohm", "Least Z(P,I) − nominal", Measure::impedance, "ohms", 8, 4, A,
     spread_value<zpi, least>()},
    {"zpi_greatest_ohm", "Greatest Z(P,I) − nominal", Measure::impedance, "ohms", 8, 4, A,
     spread_value<zpi, greatest>()},
};
// Checked on this table because it has more columns than any other here; a table that outgrew the
// limit would fail at compile time and not while a row is filled.
static_assert(std::size(spread_columns) <= most_table_columns);

// A round guide's TE11 mode.
constexpr ColumnDescription round_impedance_columns[] = {
    {"f_GHz", "Frequency", Measure::frequency, "GHz", 8, 4, A, row_field<&CircularAt::frequency>()},
    {"wl_in", "Free-space λ", Measure::length, "in", 8, 4, A, row_field<&CircularAt::wavelength>()},
    {"wg_in", "Guide λ", Measure::length, "in", 9, 4, A, row_field<&CircularAt::guide_wavelength>()},
    {"z_te_ohm", "Wave impedance", Measure::impedance, "ohms", 10, 2, A,
     row_field<&CircularAt::wave_impedance>()},
    {"loss_dB_per_ft", "Total loss", Measure::loss, "dB/ft", 10, 4, A, row_field<&CircularAt::loss>()},
    {"power_kW", "Peak power", Measure::power, "kW", 10, 2, A, row_field<&CircularAt::peak_power>()},
    // Not in the report's text: the loss's parts in a filled guide.
    {"walls_loss_dB_per_ft", "Walls' loss", Measure::loss, "dB/ft", 10, 4, Variant::filled,
     row_field<&CircularAt::walls_loss>()},
    {"fill_loss_dB_per_ft", "Fill's loss", Measure::loss, "dB/ft", 10, 4, Variant::filled,
     row_field<&CircularAt::fill_loss>()},
    {"power_derated_kW", "Derated peak power", Measure::power, "kW", 10, 2, Variant::derated,
     row_field<&CircularAt::derated_peak_power>()},
};

// A ridged guide's lowest TE mode: Z0 by power and voltage across the gap.
constexpr ColumnDescription ridged_impedance_columns[] = {
    {"f_GHz", "Frequency", Measure::frequency, "GHz", 8, 4, A, row_field<&RidgedAt::frequency>()},
    {"wl_in", "Free-space λ", Measure::length, "in", 8, 4, A, row_field<&RidgedAt::wavelength>()},
    {"wg_in", "Guide λ", Measure::length, "in", 9, 4, A, row_field<&RidgedAt::guide_wavelength>()},
    {"z0_ohm", "Z0 (P,V)", Measure::impedance, "ohms", 10, 2, A, row_field<&RidgedAt::impedance>()},
    {"loss_dB_per_ft", "Total loss", Measure::loss, "dB/ft", 10, 4, A, row_field<&RidgedAt::loss>()},
    {"power_kW", "Peak power", Measure::power, "kW", 10, 2, A, row_field<&RidgedAt::peak_power>()},
    // Not in the report's text: the loss's parts in a filled guide.
    {"walls_loss_dB_per_ft", "Walls' loss", Measure::loss, "dB/ft", 10, 4, Variant::filled,
     row_field<&RidgedAt::walls_loss>()},
    {"fill_loss_dB_per_ft", "Fill's loss", Measure::loss, "dB/ft", 10, 4, Variant::filled,
     row_field<&RidgedAt::fill_loss>()},
    {"power_derated_kW", "Derated peak power", Measure::power, "kW", 10, 2, Variant::derated,
     row_field<&RidgedAt::derated_peak_power>()},
};

// A ridged guide's gap synthesized for each Z0 at infinite frequency, TE10 at the design frequency.
constexpr ColumnDescription ridged_synthesis_columns[] = {
    {"z0_inf_ohm", "Z0 at ∞", Measure::impedance, "ohms", 8, 2, A, row_field<&RidgedSynthesisRow::level>()},
    {"gap_in", "Gap D", Measure::length, "in", 9, 4, A, row_field<&RidgedSynthesisRow::gap>()},
    {"fc10_GHz", "TE10 cutoff", Measure::frequency, "GHz", 9, 4, A, row_field<&RidgedSynthesisRow::cutoff>()},
    {"fc_next_GHz", "Next cutoff", Measure::frequency, "GHz", 9, 4, A,
     row_field<&RidgedSynthesisRow::next_cutoff>()},
    {"wl_in", "Free-space λ", Measure::length, "in", 8, 4, A,
     row_field<&RidgedSynthesisRow::at, &RidgedAt::wavelength>()},
    {"wg_in", "Guide λ", Measure::length, "in", 9, 4, A,
     row_field<&RidgedSynthesisRow::at, &RidgedAt::guide_wavelength>()},
    {"z0_ohm", "Z0 (P,V)", Measure::impedance, "ohms", 10, 2, A,
     row_field<&RidgedSynthesisRow::at, &RidgedAt::impedance>()},
    {"loss_dB_per_ft", "Total loss", Measure::loss, "dB/ft", 10, 4, A,
     row_field<&RidgedSynthesisRow::at, &RidgedAt::loss>()},
    {"power_kW", "Peak power", Measure::power, "kW", 10, 2, A,
     row_field<&RidgedSynthesisRow::at, &RidgedAt::peak_power>()},
    // Not in the report's text: whether TE10 alone propagates at the design
    // frequency, the solver's error, the loss's parts in a filled guide, and
    // the peak power derated.
    {"single_mode", "Single mode", Measure::flag, "", 0, 0, A, row_field<&RidgedSynthesisRow::single_mode>(),
     no_yes},
    {"solved_error", "Solver's error", Measure::ratio, "", 10, 7, A,
     row_field<&RidgedSynthesisRow::solved_error>()},
    {"walls_loss_dB_per_ft", "Walls' loss", Measure::loss, "dB/ft", 10, 4, Variant::filled,
     row_field<&RidgedSynthesisRow::at, &RidgedAt::walls_loss>()},
    {"fill_loss_dB_per_ft", "Fill's loss", Measure::loss, "dB/ft", 10, 4, Variant::filled,
     row_field<&RidgedSynthesisRow::at, &RidgedAt::fill_loss>()},
    {"power_derated_kW", "Derated peak power", Measure::power, "kW", 10, 2, Variant::derated,
     row_field<&RidgedSynthesisRow::at, &RidgedAt::derated_peak_power>()},
};

// A round guide's modes: TE (and TM) by rising cutoff, each with its Bessel
// zero j'(m,n) or j(m,n); its type last, as the rectangular guide's.
constexpr ColumnDescription round_mode_columns[] = {
    {"f_GHz", "Frequency", Measure::frequency, "GHz", 9, 4, A, row_field<&CircularModeRow::frequency>()},
    {"wl_in", "Free-space λ", Measure::length, "in", 9, 4, A, row_field<&CircularModeRow::wavelength>()},
    {"m", "m", Measure::count, "", 3, -1, A, row_field<&CircularModeRow::mode, &CircularMode::m>()},
    {"n", "n", Measure::count, "", 3, -1, A, row_field<&CircularModeRow::mode, &CircularMode::n>()},
    {"zero", "Bessel zero", Measure::ratio, "", 10, 4, A,
     row_field<&CircularModeRow::mode, &CircularMode::root>()},
    {"fc_GHz", "Cutoff", Measure::frequency, "GHz", 9, 4, A,
     row_field<&CircularModeRow::mode, &CircularMode::cutoff_frequency>()},
    {"wg_in", "Guide λ", Measure::length, "in", 10, 4, A, row_field<&CircularModeRow::guide_wavelength>()},
    {"mode", "Mode", Measure::name, "", 0, 0, Variant::with_tm,
     row_field<&CircularModeRow::mode, &CircularMode::transverse_magnetic>(), mode_types},
};

// A round guide synthesized for each TE11 cutoff, TE11 at the design frequency.
constexpr ColumnDescription round_synthesis_columns[] = {
    {"fc11_GHz", "TE11 cutoff", Measure::frequency, "GHz", 8, 4, A,
     row_field<&CircularSynthesisRow::cutoff>()},
    {"d_in", "D", Measure::length, "in", 9, 4, A, row_field<&CircularSynthesisRow::diameter>()},
    {"fc01_GHz", "TM01 cutoff", Measure::frequency, "GHz", 9, 4, A,
     row_field<&CircularSynthesisRow::tm01_cutoff>()},
    {"wl_in", "Free-space λ", Measure::length, "in", 8, 4, A,
     row_field<&CircularSynthesisRow::at, &CircularAt::wavelength>()},
    {"wg_in", "Guide λ", Measure::length, "in", 9, 4, A,
     row_field<&CircularSynthesisRow::at, &CircularAt::guide_wavelength>()},
    {"z_te_ohm", "Wave impedance", Measure::impedance, "ohms", 10, 2, A,
     row_field<&CircularSynthesisRow::at, &CircularAt::wave_impedance>()},
    {"loss_dB_per_ft", "Total loss", Measure::loss, "dB/ft", 10, 4, A,
     row_field<&CircularSynthesisRow::at, &CircularAt::loss>()},
    {"power_kW", "Peak power", Measure::power, "kW", 10, 2, A,
     row_field<&CircularSynthesisRow::at, &CircularAt::peak_power>()},
    // Not in the report's text: whether TE11 alone propagates at the design frequency,
    {"single_mode", "Single mode", Measure::flag, "", 0, 0, A,
     row_field<&CircularSynthesisRow::single_mode>(), no_yes},
    // the loss's parts in a filled guide, and the peak power derated.
    {"walls_loss_dB_per_ft", "Walls' loss", Measure::loss, "dB/ft", 10, 4, Variant::filled,
     row_field<&CircularSynthesisRow::at, &CircularAt::walls_loss>()},
    {"fill_loss_dB_per_ft", "Fill's loss", Measure::loss, "dB/ft", 10, 4, Variant::filled,
     row_field<&CircularSynthesisRow::at, &CircularAt::fill_loss>()},
    {"power_derated_kW", "Derated peak power", Measure::power, "kW", 10, 2, Variant::derated,
     row_field<&CircularSynthesisRow::at, &CircularAt::derated_peak_power>()},
};

// The columns the report's text prints: the leading ones (a new quantity's
// column follows them; the dialog's layouts stay as they are).
constexpr std::size_t impedance_columns_printed = 8;
// All seven columns of the sensitivities are printed, so a column added to that table without
// changing this number stays out of the text.
constexpr std::size_t sensitivity_columns_printed = 7;
// Counts the type, the last column, which only a report with TM modes has; without them six
// columns are in use.
constexpr std::size_t mode_columns_printed = 7;        // with the TM lines' type
// Counts both B and A, although a report shows one of them. The number is a limit on places in the
// table, not the number of values on a line, which is nine.
constexpr std::size_t synthesis_columns_printed = 10;  // the height's or the width's
// All three, the depth included; a report without an attenuation has the first two.
constexpr std::size_t below_cutoff_columns_printed = 3;
// The first eight of fourteen. S21 in dB, the velocities, the wave impedance and the plated walls'
// reactance and phase are in the table but not in the text.
constexpr std::size_t section_columns_printed = 8;
// The first six, up to the peak power. The loss's parts and the derated power follow them in the
// table.
constexpr std::size_t round_impedance_columns_printed = 6;
// One more than the rectangular guide's modes, for the Bessel zero before the cutoff.
constexpr std::size_t round_mode_columns_printed = 8;  // with the TM lines' type
// Ends with the peak power; the single mode flag comes right after it and is therefore the first
// column that the text leaves out.
constexpr std::size_t round_synthesis_columns_printed = 8;
// The same six places and widths as the round guide's, which lets both tables be held to the same
// row layouts in printed_in.
constexpr std::size_t ridged_impedance_columns_printed = 6;
// One more than the round synthesis: a row here starts with the level and has the gap and two
// cutoffs after it.
constexpr std::size_t ridged_synthesis_columns_printed = 9;
// Of 26 columns the text prints the phase's spread, the share within the limit and the delay's
// sigma; the rest have to be read from the table.
constexpr std::size_t spread_columns_printed = 8;

// ---- Figures ---------------------------------------------------------------------

constexpr SeriesDescription impedances_drawn[] = {
    {"zpi_ohm", "Z(P,I)", 0, "Z(P,I) at infinite f", false, false, A},
    {"zvi_ohm", "Z(V,I)", 1, "Z(V,I) at infinite f", false, false, A},
    {"zpv_ohm", "Z(P,V)", 2, "Z(P,V) at infinite f", false, false, A},
};
// Refers to the column by its inch key, which is the key of the description; the unit shown comes
// from the panel's title. The rectangular, round and ridged impedance tables all have this key, so
// they share the series.
constexpr SeriesDescription loss_drawn[] = {{"loss_dB_per_ft", "Total loss", 3, "", false, false, A}};
// A derated peak power beside the matched one, where the table has it (not
// in the report's text: morvane-plot's caption gives its factor instead).
constexpr SeriesDescription power_drawn[] = {
    {"power_kW", "Peak power", 4, "Peak power at infinite f", false, false, A},
    {"power_derated_kW", "Derated peak power", 5, "", false, false, Variant::derated}};
// An average power is a thousandth of a peak power or less: a panel of its own.
constexpr SeriesDescription average_power_drawn[] = {
    {"power_average_kW", "Average power", 6, "", false, false, Variant::heated}};
// Used by the impedance report and by the synthesis with frequency analysis, whose table is the
// same. {loss} in a title becomes dB/ft or dB/m. The last panel belongs to the heated part, so a
// report without a rise has three panels.
constexpr PanelDescription impedance_panels[] = {
    {"Impedance (ohms)", "", false, impedances_drawn, A},
    {"Total loss ({loss})", "", false, loss_drawn, A},
    {"Peak power (kW)", "", false, power_drawn, A},
    {"Average power (kW)", "", false, average_power_drawn, Variant::heated},
};

// A round guide has no column for Z(P,I), Z(V,I) or Z(P,V) here, so its impedance panel has this
// one series.
constexpr SeriesDescription wave_impedance_drawn[] = {
    {"z_te_ohm", "TE11 wave impedance", 0, "TE11 at infinite f", false, false, A}};
// Like impedance_panels, but without the average power, for which a round guide takes no inputs
// and has no column.
constexpr PanelDescription round_impedance_panels[] = {
    {"Wave impedance (ohms)", "", false, wave_impedance_drawn, A},
    {"Total loss ({loss})", "", false, loss_drawn, A},
    {"Peak power (kW)", "", false, power_drawn, A},
};

// One series, as the ridged table has a single Z0, defined by the power and the voltage across the
// gap.
constexpr SeriesDescription ridged_impedance_drawn[] = {
    {"z0_ohm", "Z0 (P,V)", 0, "Z0 at infinite f", false, false, A}};
// Shares the loss and power series with the other impedance reports; this works because the ridged
// table uses the same keys for those columns.
constexpr PanelDescription ridged_impedance_panels[] = {
    {"Impedance Z0 (ohms)", "", false, ridged_impedance_drawn, A},
    {"Total loss ({loss})", "", false, loss_drawn, A},
    {"Peak power (kW)", "", false, power_drawn, A},
};

// The quantity sought, drawn against the impedance level, the x column of this synthesis.
constexpr SeriesDescription gap_drawn[] = {{"gap_in", "Gap D", 0, "", false, false, A}};
// Both cutoffs in one panel, as the distance between the two lines is the band in which TE10 is
// alone for each gap.
constexpr SeriesDescription ridged_cutoffs_drawn[] = {{"fc10_GHz", "TE10", 2, "", false, false, A},
                                                      {"fc_next_GHz", "Next mode", 1, "", false, false, A}};
// Loss and power have scales far apart, so one panel has two axis titles. The two power series
// carry true in their first flag, as the peak power does in the other panels of this sort, and
// belong to the second title.
constexpr SeriesDescription ridged_loss_and_power_drawn[] = {
    {"loss_dB_per_ft", "Total loss", 3, "", false, false, A},
    {"power_kW", "Peak power", 4, "", true, false, A},
    {"power_derated_kW", "Derated power", 5, "", true, false, Variant::derated},
};
// {design} is filled from the heading, so ridged_synthesis_heading has to list it. The first
// title's {length} follows the report's units, while the cutoffs stay in GHz.
constexpr PanelDescription ridged_synthesis_panels[] = {
    {"Synthesized D ({length})", "", false, gap_drawn, A},
    {"Cutoffs (GHz)", "", false, ridged_cutoffs_drawn, A},
    {"Total loss ({loss}) at {design} GHz", "Peak power at {design} GHz (kW)", false,
     ridged_loss_and_power_drawn, A},
};

// The keys are those of a table at one finite frequency, power_kW and power_derated_kW. The
// rectangular synthesis has its powers at infinite frequency under other keys, so its series
// cannot be used here.
constexpr SeriesDescription round_loss_and_power_drawn[] = {
    {"loss_dB_per_ft", "Total loss", 3, "", false, false, A},
    {"power_kW", "Peak power", 4, "", true, false, A},
    {"power_derated_kW", "Derated power", 5, "", true, false, Variant::derated},
};
// The diameter falls as the TE11 cutoff on the x axis rises: the two are inversely proportional,
// so twice the cutoff means half the diameter.
constexpr SeriesDescription diameter_drawn[] = {{"d_in", "Diameter D", 0, "", false, false, A}};
// No panel for the cutoffs, unlike the ridged synthesis: TE11's is the x axis itself and TM01's is
// a fixed multiple of it.
constexpr PanelDescription round_synthesis_panels[] = {
    {"Synthesized D ({length})", "", false, diameter_drawn, A},
    {"Total loss ({loss}) at {design} GHz", "Peak power at {design} GHz (kW)", false,
     round_loss_and_power_drawn, A},
};

// Impedance depends on both dimensions, so its two sensitivities are drawn together, apart from
// those that concern the width alone.
constexpr SeriesDescription impedance_sensitivities[] = {
    {"s_zo_a", "Impedance to width A", 0, "", false, false, A},
    {"s_zo_b", "Impedance to height B", 1, "", false, false, A},
};
// Guide wavelength and phase follow from the TE10 cutoff, which the width alone sets; there is no
// column for their sensitivity to the height.
constexpr SeriesDescription width_sensitivities[] = {
    {"s_wg_a", "Guide wavelength to A", 2, "", false, false, A},
    {"s_phase_a", "Insertion phase to A", 3, "", false, false, A},
};
// The unit, % per %, says how to read a value: 2 means that a dimension larger by 1 % changes the
// quantity by 2 %.
constexpr PanelDescription sensitivity_panels[] = {
    {"Impedance sensitivity (% per %)", "", false, impedance_sensitivities, A},
    {"Sensitivity to width A (% per %)", "", false, width_sensitivities, A},
};

// One description stands for as many lines as there are modes. The rows of the table are split by
// the columns named in mode_columns: m and n, with the cutoff and the type, which the table has
// only with the TM modes.
constexpr SeriesDescription modes_drawn[] = {
    {.column = "wg_in", .per_mode = true, .variant = A, .mode_columns = {"m", "n", "fc_GHz", "mode"}}};
// One panel for all the modes, its lines made from the single series above.
constexpr PanelDescription mode_panels[] = {{"Guide wavelength ({length})", "", true, modes_drawn, A}};
// The same columns as for the rectangular guide, under the same keys in the round table; only the
// last setting differs.
constexpr SeriesDescription round_modes_drawn[] = {
    {.column = "wg_in", .per_mode = true, .variant = A, .mode_columns = {"m", "n", "fc_GHz", "mode", false}}};
// Equal to the round guide's series. It is kept apart because it belongs to the ridged table,
// whose columns are the rectangular guide's mode_columns.
constexpr SeriesDescription ridged_modes_drawn[] = {
    {.column = "wg_in", .per_mode = true, .variant = A, .mode_columns = {"m", "n", "fc_GHz", "mode", false}}};
// The title is the other mode reports' title; the lines differ through ridged_modes_drawn.
constexpr PanelDescription ridged_mode_panels[] = {
    {"Guide wavelength ({length})", "", true, ridged_modes_drawn, A}};
// The counterpart of ridged_mode_panels, drawing the round guide's modes.
constexpr PanelDescription round_mode_panels[] = {
    {"Guide wavelength ({length})", "", true, round_modes_drawn, A}};

// The part repeats that of the column b_in. A series whose column is not in the table would have
// nothing to draw, so the two must agree.
constexpr SeriesDescription height_drawn[] = {
    {"b_in", "Height B", 0, "", false, false, Variant::height_sought}};
// The same for the width: shown under the same condition as the column a_in, and never together
// with the height.
constexpr SeriesDescription width_drawn[] = {{"a_in", "Width A", 0, "", false, false, Variant::width_sought}};
// Drawn only in a panel for a sought width, though its own part is always, since the column is
// there in both cases.
constexpr SeriesDescription cutoff_drawn[] = {{"fc10_GHz", "FC10", 2, "", false, false, A}};
// The powers are the ones at infinite frequency, with their own keys, and belong to the panel's
// second title, as in the other synthesis figures.
constexpr SeriesDescription loss_and_power_drawn[] = {
    {"loss_dB_per_ft", "Total loss", 3, "", false, false, A},
    {"power_inf_kW", "Peak power", 4, "", true, false, A},
    {"power_inf_derated_kW", "Derated power", 5, "", true, false, Variant::derated},
};
// On a panel of its own, like the impedance report's, as its values would lie flat on the axis
// beside a peak power.
constexpr SeriesDescription synthesis_average_drawn[] = {
    {"power_average_kW", "Average power", 6, "", false, false, Variant::heated}};
// The form decides the number of panels. A sought height has two, the height and the loss with
// power; a sought width has three, as the cutoff joins them; a rise given adds the average power
// to either.
constexpr PanelDescription synthesis_panels[] = {
    {"Synthesized B ({length})", "", false, height_drawn, Variant::height_sought},
    {"Synthesized A ({length})", "", false, width_drawn, Variant::width_sought},
    // FC10 moves with the width alone: a flat line when the height is synthesized.
    {"TE10 cutoff (GHz)", "", false, cutoff_drawn, Variant::width_sought},
    {"Total loss ({loss})", "Peak power at infinite frequency (kW)", false, loss_and_power_drawn, A},
    {"Average power (kW)", "", false, synthesis_average_drawn, Variant::heated},
};

// Drawn under the inch key; the axis title's {per length} gives dB/in or dB/m to go with the
// values.
constexpr SeriesDescription attenuation_drawn[] = {
    {"alpha_dB_per_in", "Attenuation", 3, "", false, false, A}};
// Has the part with_depth like its column, so a report without an attenuation leaves out both.
constexpr SeriesDescription depth_drawn[] = {
    {"depth_in", "Vent depth", 0, "", false, false, Variant::with_depth}};
// The second title quotes the attenuation from the heading. The panel carries the same part as its
// series, or an empty panel would be left when no attenuation is given.
constexpr PanelDescription below_cutoff_panels[] = {
    {"Attenuation ({per length})", "", false, attenuation_drawn, A},
    {"Vent depth for {attenuation} dB ({length})", "", false, depth_drawn, Variant::with_depth},
};

// Total is the sum of the other two, so where the fill has no loss the line of the walls and that
// of the total coincide.
constexpr SeriesDescription losses_drawn[] = {
    {"walls_loss_dB", "Walls", 3, "", false, false, A},
    {"fill_loss_dB", "Fill", 1, "", false, false, A},
    {"loss_dB", "Total", 0, "", false, false, A},
};
// In ns over the whole section, in keeping with the column, not per unit of length.
constexpr SeriesDescription delay_drawn[] = {{"delay_ns", "Group delay", 2, "", false, false, A}};
// In these titles {l} is the section's length from the heading and {length} is the unit, so a
// length of 12 reads Loss over 12 in (dB), or 12 mm in a metric report.
constexpr PanelDescription section_panels[] = {
    {"Loss over {l} {length} (dB)", "", false, losses_drawn, A},
    {"Group delay over {l} {length} (ns)", "", false, delay_drawn, A},
};

// The first-order and the sampled sigma are drawn together so that one can be checked against the
// other. The extremes are off the nominal phase, as the columns are, so all four lines share one
// scale around zero.
constexpr SeriesDescription phase_spread_drawn[] = {
    {"phase_sigma_first_deg", "σ, first order", 0, "", false, false, A},
    {"phase_sigma_deg", "σ, sampled", 1, "", false, false, A},
    {"phase_least_deg", "Least", 2, "", false, false, A},
    {"phase_greatest_deg", "Greatest", 3, "", false, false, A},
};
// Drawn by itself because it is a percentage, while the phase is in degrees.
constexpr SeriesDescription within_drawn[] = {{"within_pct", "Within the limit", 4, "", false, false, A}};
// Both in picoseconds, as their columns are already converted; the delay itself is in ns and is
// not drawn here.
constexpr SeriesDescription delay_spread_drawn[] = {
    {"delay_sigma_first_ps", "σ, first order", 0, "", false, false, A},
    {"delay_sigma_ps", "σ, sampled", 1, "", false, false, A},
};
// The second title names the limit that the share refers to, from the heading's phase_limit.
// Without the limit the percentage would have no meaning.
constexpr PanelDescription spread_panels[] = {
    {"Phase off nominal (deg)", "", false, phase_spread_drawn, A},
    {"Within ±{phase_limit} deg (%)", "", false, within_drawn, A},
    {"Group delay σ (ps)", "", false, delay_spread_drawn, A},
};

// ---- Figure captions --------------------------------------------------------------

constexpr std::string_view fc10_part = "FC10 = {fc10} GHz", fc20_part = "FC20 = {fc20} GHz",
                           fill_part = "Filled: {fill}",
                           required_part = "Required {impedance} = {level} ohms at {design} GHz",
                           central_part =
                               "In the central region of S = {central} {length}: {percent} % of the power",
                           peak_part =
                               "Peak power at a breakdown field of {breakdown} kV/cm, in the fill|"
                               "Peak power at a breakdown field of {air_breakdown}",
                           derated_part =
                               "The table's derated peak power: x{derating} for VSWR {vswr} at P/P0 = "
                               "{pressure_ratio}",
                           model_part = "Roughness model: {roughness_model}",
                           plating_part = "Plated: {plating_thickness} um of {plating_res} micro-ohm-cm",
                           temperature_part =
                               "Walls at {walls_temperature} C: resistivity x{resistivity_factor}, "
                               "dimensions x{length_factor}",
                           heating_part =
                               "Average power for a {heat_rise} K rise of the outer wall over still air at "
                               "{heat_ambient} C",
                           walls_part = "Walls {wall} {length} thick, emissivity {emissivity}";
// The order is the order of the lines. Each line names heading values in braces, so a line may
// only be used by a kind whose heading has them; this kind is the only one with central_part.
constexpr std::string_view impedance_caption[] = {fc10_part,        fc20_part,    fill_part,  central_part,
                                                  peak_part,        derated_part, model_part, plating_part,
                                                  temperature_part, heating_part, walls_part};
// Two of the shared lines suffice, as the table has no losses or powers whose conditions would
// need a note.
constexpr std::string_view sensitivity_caption[] = {fc10_part, fill_part};
// Shared by the rectangular and the round modes. It names no cutoff, since every mode has another.
constexpr std::string_view mode_caption[] = {fill_part};
// No line for the cutoff or the required impedance: both change from row to row, and the second
// line says so instead.
constexpr std::string_view synthesis_caption[] = {
    fill_part,        "Each row is a guide synthesized for its impedance",
    peak_part,        derated_part,
    model_part,       plating_part,
    temperature_part, heating_part,
    walls_part};
// The impedance report's lines with required_part in place of the central region, as the guide
// shown was synthesized for one level.
constexpr std::string_view synthesis_frequency_caption[] = {
    fc10_part,  fc20_part,    fill_part,        required_part, peak_part, derated_part,
    model_part, plating_part, temperature_part, heating_part,  walls_part};
// Names the level the guide was made for, because the sensitivities below belong to that guide
// only.
constexpr std::string_view synthesis_sensitivity_caption[] = {fc10_part, fill_part, required_part};
// Says the lowest mode and not TE10, as TE01 is the lowest when B is larger than A.
constexpr std::string_view below_cutoff_caption[] = {
    "Cutoff of the lowest mode = {fc} GHz, cutoff wavelength {lc} {length}"};
// Names its modes outright, since this report is always about TE11. The breakdown line adds at the
// centre, where TE11's field is strongest.
constexpr std::string_view round_impedance_caption[] = {
    "TE11 cutoff = {fc11} GHz",
    "TM01 cutoff = {fc01} GHz",
    fill_part,
    "TE11's peak power at a breakdown field of {breakdown} kV/cm at the centre, in the fill|"
    "TE11's peak power at a breakdown field of {air_breakdown} at the centre",
    derated_part,
    model_part,
    plating_part,
    temperature_part};
// Can name TE11, the lowest mode of any round guide, where the rectangular caption has to leave
// the mode open.
constexpr std::string_view round_below_cutoff_caption[] = {
    "Cutoff of TE11 = {fc} GHz, cutoff wavelength {lc} {length}"};
// The mode's name is filled in, as a section may carry TE01 or another one, and the cutoff after
// it is that mode's.
constexpr std::string_view round_section_caption[] = {"{mode} cutoff = {fc} GHz", fill_part, model_part,
                                                      plating_part, temperature_part};
// The ratio 1.3061 is that of two Bessel zeros, 2.4048 for TM01 over 1.8412 for TE11, and holds
// for every diameter and fill. A TE11 cutoff of 6 GHz thus puts TM01 at about 7.84 GHz.
constexpr std::string_view round_synthesis_caption[] = {
    fill_part,
    "Each row is a round guide synthesized for its TE11 cutoff; TM01's is 1.3061 times it",
    "TE11's peak power at a breakdown field of {breakdown} kV/cm at the centre, in the fill|"
    "TE11's peak power at a breakdown field of {air_breakdown} at the centre",
    derated_part,
    model_part,
    plating_part,
    temperature_part};
// Gives the seed and the number of samples, as the same seed gives the same figures. The
// tolerances share one {length} at their end; er has none because it is a ratio.
constexpr std::string_view spread_caption[] = {
    fc10_part,
    "{samples} sections from seed {seed}, {distribution} within each tolerance",
    "A ±{tolerance_a}, B ±{tolerance_b}, L ±{tolerance_l} {length}, er ±{tolerance_er}",
    "FC10 σ {fc10_sigma} GHz (first order {fc10_sigma_first}), from {fc10_least} to {fc10_greatest} GHz",
    "Yield: {yield} % within ±{phase_limit} deg at every frequency",
    fill_part,
    model_part,
    plating_part,
    temperature_part};
// The rectangular section's conditions: cutoff, fill and walls. Peak power has no line, as the
// section's table has no column for it.
constexpr std::string_view section_caption[] = {fc10_part, fill_part, model_part, plating_part,
                                                temperature_part};
// Starts with the fill and has no cutoff, since each size has its own in the rows. Heating and
// walls apply to each of the sizes alike.
constexpr std::string_view pick_caption[] = {fill_part,        derated_part, model_part, plating_part,
                                             temperature_part, heating_part, walls_part};

// The first text is the heading key whose value gives the marker's position, the other two go
// before and after that value: FC10 = 2.078 GHz. Keep the key in step with the heading's.
constexpr MarkerDescription fc10_marker{"fc10", "FC10 = ", " GHz"};
// Used only for a rectangular guide's impedance tables; the sensitivity figures mark FC10 alone.
constexpr MarkerDescription fc20_marker{"fc20", "FC20 = ", " GHz"};
// Marks the design frequency of a synthesis on a frequency axis. Only kinds with design in their
// heading may use it.
constexpr MarkerDescription design_marker{"design", "Design ", " GHz", true};
// Marks a point and not only a frequency: the last key names the heading value, level, that
// belongs to the design frequency. Its text names the impedance definition.
constexpr MarkerDescription design_level_marker{"design", "Required {impedance}", "", true, "level"};
// Both cutoffs matter here, as TE10 is alone only between them.
constexpr MarkerDescription impedance_markers[] = {fc10_marker, fc20_marker};
// Also used by the rectangular and the ridged section, whose headings have FC10 under the same
// key.
constexpr MarkerDescription sensitivity_markers[] = {fc10_marker};
// The design frequency appears twice, as a frequency and as the point that the synthesis had to
// meet. Fine for the impedance panels, whose vertical scale is in ohms.
constexpr MarkerDescription synthesis_frequency_markers[] = {fc10_marker, fc20_marker, design_marker,
                                                             design_level_marker};
// Without the required point, because these panels show sensitivities and a level in ohms has no
// place on their scale.
constexpr MarkerDescription synthesis_sensitivity_markers[] = {fc10_marker, design_marker};
// Keyed fc, the cutoff without a mode in its name, so it serves the three vents and also the round
// section, whatever mode that carries.
constexpr MarkerDescription below_cutoff_markers[] = {{"fc", "Cutoff = ", " GHz"}};
// The first line gives the four dimensions, with the unit once at the end. The solver's error is
// quoted beside the cutoffs, as they have no closed formula for this cross-section.
constexpr std::string_view ridged_impedance_caption[] = {
    "{ridges} ridge: A = {a}, B = {b}, S = {s}, D = {gap} {length}",
    "TE10 cutoff = {fc10} GHz, {next_mode} = {fc_next} GHz (the mode solver's, within {error_ppm} ppm)",
    fill_part,
    "Z0 by power and the voltage across the gap at the middle",
    "Peak power at a breakdown field of {breakdown} kV/cm in the middle of the gap, in the fill|"
    "Peak power at a breakdown field of {air_breakdown} in the middle of the gap",
    derated_part,
    model_part,
    plating_part,
    temperature_part};
// Leaves out the next mode, which this report's heading does not have, and the lines on power, as
// the section has no such column.
constexpr std::string_view ridged_section_caption[] = {
    "{ridges} ridge: A = {a}, B = {b}, S = {s}, D = {gap} {length}",
    "TE10 cutoff = {fc10} GHz (the mode solver's, within {error_ppm} ppm)",
    fill_part,
    model_part,
    plating_part,
    temperature_part};
// Both dimensions and cutoff come from the heading under the vents' keys, fc and lc. TE10 can be
// named because this report is about that mode alone.
constexpr std::string_view ridged_below_cutoff_caption[] = {
    "{ridges} ridge: A = {a}, B = {b}, S = {s}, D = {gap} {length}",
    "Cutoff of TE10 = {fc} GHz, cutoff wavelength {lc} {length} (the mode solver's, within {error_ppm} ppm)"};
// Explains the m and n of the rows: in a ridged guide they are taken from the field found by the
// solver, and do not enter a formula for the cutoff as in a rectangular guide.
constexpr std::string_view ridged_mode_caption[] = {
    "{ridges} ridge: A = {a}, B = {b}, S = {s}, D = {gap} {length}",
    "Each mode named by its field's half-waves along the walls (the mode solver's, within {error_ppm} ppm)",
    fill_part};
// The first line stops at S, since D is another in each row. Z0 is the one at infinite frequency;
// at the design frequency it is larger and has its own column.
constexpr std::string_view ridged_synthesis_caption[] = {
    "{ridges} ridge: A = {a}, B = {b}, S = {s} {length}",
    fill_part,
    "Each row is the gap whose Z0 at infinite frequency (by power and gap voltage) is its level",
    "Peak power at a breakdown field of {breakdown} kV/cm in the middle of the gap, in the fill|"
    "Peak power at a breakdown field of {air_breakdown} in the middle of the gap",
    derated_part,
    model_part};
// FC10's line is shared with the rectangular guide; the next mode's has a general text, as which
// mode it is depends on the ridges.
constexpr MarkerDescription ridged_impedance_markers[] = {fc10_marker, {"fc_next", "Next mode = ", " GHz"}};
// The two lines bound the range in which TE11 is alone. The key fc01 is TM01's cutoff.
constexpr MarkerDescription round_impedance_markers[] = {{"fc11", "TE11 = ", " GHz"},
                                                         {"fc01", "TM01 = ", " GHz"}};

// One text for the axis, so that the reports swept in frequency cannot differ in it. The other
// reports name their own axis.
constexpr std::string_view by_frequency = "Frequency (GHz)";
// {fc10} is filled from the heading, so only kinds that list FC10 can use this note; the round
// guide's impedance report writes its own with fc11.
constexpr std::string_view guide_in_cutoff = "Guide in cutoff (FC10 = {fc10} GHz)";

// ---- The kinds of a round guide ---------------------------------------------------------

constexpr ReportDescription round_impedance{
    .kind = ReportKind::impedance,
    .name = "impedance",
    .title = "Impedance analysis, round guide",
    .summary = "a round guide's TE11: wavelengths, wave impedance, loss and peak power against frequency",
    .inputs = round_impedance_inputs,
    .cutoff_note = "Guide in cutoff (FC TE11 = {fc11} GHz)",
    .cutoff_cells = 2,
    .infinity_label = "Infinity",
    .heading = round_impedance_heading,
    .columns = round_impedance_columns,
    .text_columns = round_impedance_columns_printed,
    .x_column = "f_GHz",
    .x_title = by_frequency,
    .markers = round_impedance_markers,
    .panels = round_impedance_panels,
    .caption = round_impedance_caption,
    .example = "--diameter 0.7874 --conductor copper --from 9 --to 11 --step 0.5",
    .shape = GuideShape::circular};
// The example starts below the cutoff on purpose of its numbers: a diameter of 0.7874 in is 20 mm,
// whose TE11 cutoff is 8.785 GHz, so at 8 GHz nothing propagates and the row has the cutoff note.
constexpr ReportDescription round_modes{
    .kind = ReportKind::modes,
    .name = "modes",
    .title = "TE(m,n) mode analysis, round guide",
    .tm_title = "TE/TM(m,n) mode analysis, round guide",
    .summary =
        "a round guide's TE(m,n) modes that propagate, each with its Bessel zero (--tm: the TM modes too)",
    .inputs = round_mode_inputs,
    .cutoff_note = "All modes in cutoff",
    .cutoff_cells = 1,
    .heading = round_mode_heading,
    .columns = round_mode_columns,
    .text_columns = round_mode_columns_printed,
    .x_column = "f_GHz",
    .x_title = by_frequency,
    .panels = round_mode_panels,
    .caption = mode_caption,
    .example = "--diameter 0.7874 --from 8 --to 20 --step 4 --tm",
    .shape = GuideShape::circular};
// Shares the columns and panels of the rectangular section but takes the marker keyed fc, as its
// heading has the cutoff of the chosen mode there. In the example TE01 in a 2 in guide has its
// cutoff near 7.2 GHz, below the 9 GHz the sweep starts at.
constexpr ReportDescription round_section{
    .kind = ReportKind::section,
    .name = "section",
    .title = "Section of guide, round guide",
    .summary =
        "a length of round guide carrying TE11 (or --mode TE01, ...): phase, group delay, loss and S21 "
        "(--touchstone: its .s2p)",
    .inputs = round_section_inputs,
    .heading = round_section_heading,
    .columns = section_columns,
    .text_columns = section_columns_printed,
    .x_column = "f_GHz",
    .x_title = by_frequency,
    .markers = below_cutoff_markers,
    .panels = section_panels,
    .caption = round_section_caption,
    .touchstone = true,
    .example = "--diameter 2 --mode TE01 --conductor copper --length 120 --from 9 --to 12 --step 0.5",
    .shape = GuideShape::circular};
// Carries the same kind and name as the rectangular synthesis, so a search by name finds that one
// and reaches this through its circular member. The x axis is a column of the table here, unlike
// in the rectangular synthesis.
constexpr ReportDescription round_synthesis{
    .kind = ReportKind::synthesis,
    .name = "synthesis",
    .title = "Synthesis of the diameter, round guide",
    .summary =
        "--shape circular: the diameter of a round guide for each TE11 cutoff (or each of five that "
        "hold a band --from, --to with --margins), TE11 at one frequency",
    .inputs = round_synthesis_inputs,
    .heading = round_synthesis_heading,
    .columns = round_synthesis_columns,
    .text_columns = round_synthesis_columns_printed,
    .x_column = "fc11_GHz",
    .x_title = "TE11 cutoff (GHz)",
    .panels = round_synthesis_panels,
    .caption = round_synthesis_caption,
    .example = "--shape circular --cutoffs 6:7.5:0.25 --at 10 --conductor copper",
    .shape = GuideShape::circular};
// A diameter of 0.25 in has its TE11 cutoff near 27.7 GHz, so the example's sweep up to 3 GHz lies
// far below it, where the attenuation hardly changes with frequency.
constexpr ReportDescription round_below_cutoff{
    .kind = ReportKind::below_cutoff,
    .name = "below-cutoff",
    .title = "Below-cutoff attenuation, round guide",
    .summary = "a round vent: TE11's attenuation below its cutoff, and its depth for an attenuation",
    .inputs = round_below_cutoff_inputs,
    .heading = round_below_cutoff_heading,
    .columns = below_cutoff_columns,
    .text_columns = below_cutoff_columns_printed,
    .x_column = "f_GHz",
    .x_title = by_frequency,
    .markers = below_cutoff_markers,
    .panels = below_cutoff_panels,
    .caption = round_below_cutoff_caption,
    .example = "--diameter 0.25 --from 0.5 --to 3 --step 0.5 --attenuation 60",
    .shape = GuideShape::circular};

// ---- The kinds of a ridged guide --------------------------------------------------------

constexpr ReportDescription ridged_impedance{
    .kind = ReportKind::impedance,
    .name = "impedance",
    .title = "Impedance analysis, ridged guide",
    .summary =
        "a ridged guide's TE10 from the mode solver: wavelengths, Z0, loss and peak power against "
        "frequency",
    .inputs = ridged_impedance_inputs,
    .cutoff_note = guide_in_cutoff,
    .cutoff_cells = 2,
    .infinity_label = "Infinity",
    .heading = ridged_impedance_heading,
    .columns = ridged_impedance_columns,
    .text_columns = ridged_impedance_columns_printed,
    .x_column = "f_GHz",
    .x_title = by_frequency,
    .markers = ridged_impedance_markers,
    .panels = ridged_impedance_panels,
    .caption = ridged_impedance_caption,
    .example =
        "--width 0.56 --height 0.26 --ridge double --ridge-width 0.15 --gap 0.067 --conductor copper "
        "--from 7.5 --to 18 --step 1.5",
    .shape = GuideShape::ridged,
    .draws_field = true};

// Takes the section's own columns and panels, and the marker for FC10, which the ridged heading
// has under that key. The round section differs in just this.
constexpr ReportDescription ridged_section{
    .kind = ReportKind::section,
    .name = "section",
    .title = "Section of guide, ridged guide",
    .summary =
        "a length of ridged guide carrying TE10: phase, group delay, loss and S21 (--touchstone: its .s2p)",
    .inputs = ridged_section_inputs,
    .heading = ridged_section_heading,
    .columns = section_columns,
    .text_columns = section_columns_printed,
    .x_column = "f_GHz",
    .x_title = by_frequency,
    .markers = sensitivity_markers,
    .panels = section_panels,
    .caption = ridged_section_caption,
    .touchstone = true,
    .example =
        "--width 0.56 --height 0.26 --ridge double --ridge-width 0.15 --gap 0.067 --conductor copper "
        "--length 12 --from 7.5 --to 18 --step 0.5",
    .shape = GuideShape::ridged,
    .draws_field = true};
// Uses the vents' columns, panels and marker unchanged; only the inputs, heading, caption and
// texts are the ridged guide's.
constexpr ReportDescription ridged_below_cutoff{
    .kind = ReportKind::below_cutoff,
    .name = "below-cutoff",
    .title = "Below-cutoff attenuation, ridged guide",
    .summary = "a ridged vent: TE10's attenuation below its cutoff, and its depth for an attenuation",
    .inputs = ridged_below_cutoff_inputs,
    .heading = ridged_below_cutoff_heading,
    .columns = below_cutoff_columns,
    .text_columns = below_cutoff_columns_printed,
    .x_column = "f_GHz",
    .x_title = by_frequency,
    .markers = below_cutoff_markers,
    .panels = below_cutoff_panels,
    .caption = ridged_below_cutoff_caption,
    .example =
        "--width 0.56 --height 0.26 --ridge double --ridge-width 0.15 --gap 0.067 --from 1 --to 5 "
        "--step 1 --attenuation 60",
    .shape = GuideShape::ridged,
    .draws_field = true};

// Has the rectangular guide's columns, without a Bessel zero, and so is held to the same printed
// layouts. TM modes come with the same flag and the same last column.
constexpr ReportDescription ridged_modes{
    .kind = ReportKind::modes,
    .name = "modes",
    .title = "TE(m,n) mode analysis, ridged guide",
    .tm_title = "TE/TM(m,n) mode analysis, ridged guide",
    .summary = "a ridged guide's TE(m,n) modes that propagate, from the mode solver (--tm: the TM modes too)",
    .inputs = ridged_mode_inputs,
    .cutoff_note = "All modes in cutoff",
    .cutoff_cells = 1,
    .heading = ridged_mode_heading,
    .columns = mode_columns,
    .text_columns = mode_columns_printed,
    .x_column = "f_GHz",
    .x_title = by_frequency,
    .panels = ridged_mode_panels,
    .caption = ridged_mode_caption,
    .example =
        "--width 0.56 --height 0.26 --ridge double --ridge-width 0.15 --gap 0.067 --from 5 --to 30 --step 5 "
        "--tm",
    .shape = GuideShape::ridged,
    .draws_field = true};
// The level is a column here, z0_inf_ohm, so it serves as the x axis. The example asks for 80,
// 100, 120 and 140 ohms. Unlike the other ridged kinds it does not set draws_field: each row has
// another gap, so there is no one cross-section.
constexpr ReportDescription ridged_synthesis{
    .kind = ReportKind::synthesis,
    .name = "synthesis",
    .title = "Synthesis of the gap, ridged guide",
    .summary =
        "--ridge single|double: the gap D of a ridged guide for each Z0 at infinite frequency, TE10 at "
        "one frequency",
    .inputs = ridged_synthesis_inputs,
    .heading = ridged_synthesis_heading,
    .columns = ridged_synthesis_columns,
    .text_columns = ridged_synthesis_columns_printed,
    .x_column = "z0_inf_ohm",
    .x_title = "Z0 at infinite frequency (ohms)",
    .panels = ridged_synthesis_panels,
    .caption = ridged_synthesis_caption,
    .example =
        "--width 0.56 --height 0.26 --ridge double --ridge-width 0.15 --levels 80:140:20 --at 12 "
        "--conductor copper",
    .shape = GuideShape::ridged};

#ifdef MORVANE_WITHOUT_RIDGED_GUIDES
// Takes the description as the other build's version does, so the table of reports reads the same
// in both. The null pointer makes a request for a ridged guide end in an error with the reason
// below.
constexpr const ReportDescription* ridged_where_built(const ReportDescription&) { return nullptr; }
// Shown as the reason after the words that the report has no ridged guide, so it is written to
// follow a colon.
constexpr std::string_view ridged_not_built = "this build has no ridged guides";
#else
// Gives back the address of its argument, which is valid only because the descriptions passed are
// constants at namespace scope. A temporary passed here would leave a dangling pointer in the
// table.
constexpr const ReportDescription* ridged_where_built(const ReportDescription& ridged) { return &ridged; }
// Empty, since the pointer beside it is not null in this build and the reason is read only when it
// is.
constexpr std::string_view ridged_not_built = {};
#endif

// A kind's round guide, where the build has them. The page's engine has none
// yet: Boost's Bessel functions would take its files past 400 kB.
#ifdef MORVANE_WITHOUT_ROUND_GUIDES
constexpr const ReportDescription* where_built(const ReportDescription&) { return nullptr; }
// The round guide's reason, used in the same message and in the same way as ridged_not_built.
constexpr std::string_view round_not_built = "this build has no round guides";
#else
// The same as ridged_where_built: the argument has to be one of the constants above, since its
// address is kept in the table of reports.
constexpr const ReportDescription* where_built(const ReportDescription& round) { return &round; }
// Not read in a build with round guides, for the kinds that have one; the kinds without one give
// their own reason instead.
constexpr std::string_view round_not_built = {};
#endif

// Why a kind has no round guide.
constexpr std::string_view sensitivities_rectangular =
    "its sensitivities are to the width A and height B of a rectangular guide";
// Serves as the reason for both the round and the ridged guide, in the two kinds that synthesize
// one level and then run a table.
constexpr std::string_view synthesis_rectangular =
    "a synthesis seeks the height B or width A of a rectangular guide for an impedance Z(P,I), Z(V,I) or "
    "Z(P,V), which the literature defines for the rectangular guide's TE10 alone";

// The reason for round and ridged guides alike: the first-order columns need derivatives that are
// known here for the rectangular guide's TE10 only.
constexpr std::string_view spread_rectangular =
    "its first-order spread is from the sensitivities of a rectangular guide's TE10";

// ---- The kinds: the dialog's six, then the library's own -----------------------------

constexpr ReportDescription reports[] = {
    {.kind = ReportKind::impedance,
     .name = "impedance",
     .title = "Impedance analysis",
     .summary = "wavelengths, impedances, loss and peak power against frequency",
     .function = 1,
     .function_name = "analysis",
     .option = 1,
     .inputs = impedance_inputs,
     .cutoff_note = guide_in_cutoff,
     .cutoff_cells = 2,
     .infinity_label = "Infinity",
     .heading = impedance_heading,
     .columns = impedance_columns,
     .text_columns = impedance_columns_printed,
     .x_column = "f_GHz",
     .x_title = by_frequency,
     .markers = impedance_markers,
     .panels = impedance_panels,
     .caption = impedance_caption,
     .circular = where_built(round_impedance),
     .no_circular = round_not_built,
     .ridged = ridged_where_built(ridged_impedance),
     .no_ridged = ridged_not_built},
    {.kind = ReportKind::sensitivity,
     .name = "sensitivity",
     .title = "Sensitivity analysis",
     .summary = "sensitivities of impedance, guide wavelength and phase to A and B",
     .function = 1,
     .function_name = "analysis",
     .option = 2,
     .inputs = sensitivity_inputs,
     .cutoff_note = guide_in_cutoff,
     .cutoff_cells = 2,
     .heading = sensitivity_heading,
     .columns = sensitivity_columns,
     .text_columns = sensitivity_columns_printed,
     .x_column = "f_GHz",
     .x_title = by_frequency,
     .markers = sensitivity_markers,
     .panels = sensitivity_panels,
     .caption = sensitivity_caption,
     .no_circular = sensitivities_rectangular,
     .no_ridged = sensitivities_rectangular},
    {.kind = ReportKind::modes,
     .name = "modes",
     .title = "TE(m,n) mode analysis",
     .tm_title = "TE/TM(m,n) mode analysis",
     .summary = "the TE(m,n) modes that propagate (--tm: the TM modes too)",
     .function = 1,
     .function_name = "analysis",
     .option = 3,
     .inputs = mode_inputs,
     .cutoff_note = "All modes in cutoff",
     .cutoff_cells = 1,
     .heading = mode_heading,
     .columns = mode_columns,
     .text_columns = mode_columns_printed,
     .x_column = "f_GHz",
     .x_title = by_frequency,
     .panels = mode_panels,
     .caption = mode_caption,
     .circular = where_built(round_modes),
     .no_circular = round_not_built,
     .ridged = ridged_where_built(ridged_modes),
     .no_ridged = ridged_not_built},
    {.kind = ReportKind::synthesis,
     .name = "synthesis",
     .title = "Synthesis versus impedances",
     .summary = "the height or width for each impedance level, at one frequency",
     .function = 2,
     .function_name = "synthesis",
     .option = 1,
     .inputs = synthesis_inputs,
     .heading = synthesis_heading,
     .columns = synthesis_columns,
     .text_columns = synthesis_columns_printed,
     .x_column = "",  // the impedance level swept
     .x_title = "Required impedance {x} (ohms) at {design} GHz",
     .panels = synthesis_panels,
     .caption = synthesis_caption,
     .circular = where_built(round_synthesis),
     .no_circular = round_not_built,
     .ridged = ridged_where_built(ridged_synthesis),
     .no_ridged = ridged_not_built},
    {.kind = ReportKind::synthesis_frequency,
     .table = ReportKind::impedance,
     .name = "synthesis-frequency",
     .title = "Synthesis with frequency analysis",
     .summary = "a synthesis at one level, then the impedance table of that guide",
     .function = 2,
     .function_name = "synthesis",
     .option = 2,
     .inputs = synthesis_frequency_inputs,
     .cutoff_note = guide_in_cutoff,
     .cutoff_cells = 2,
     .infinity_label = "Infinity",
     .heading = synthesis_frequency_heading,
     .columns = impedance_columns,
     .text_columns = impedance_columns_printed,
     .x_column = "f_GHz",
     .x_title = by_frequency,
     .markers = synthesis_frequency_markers,
     .panels = impedance_panels,
     .caption = synthesis_frequency_caption,
     .no_circular = synthesis_rectangular,
     .no_ridged = synthesis_rectangular},
    {.kind = ReportKind::synthesis_sensitivity,
     .table = ReportKind::sensitivity,
     .name = "synthesis-sensitivity",
     .title = "Synthesis with sensitivity analysis",
     .summary = "a synthesis at one level, then the sensitivity table of that guide",
     .function = 2,
     .function_name = "synthesis",
     .option = 3,
     .inputs = synthesis_sensitivity_inputs,
     .cutoff_note = guide_in_cutoff,
     .cutoff_cells = 2,
     .heading = synthesis_sensitivity_heading,
     .columns = sensitivity_columns,
     .text_columns = sensitivity_columns_printed,
     .x_column = "f_GHz",
     .x_title = by_frequency,
     .markers = synthesis_sensitivity_markers,
     .panels = sensitivity_panels,
     .caption = synthesis_sensitivity_caption,
     .no_circular = synthesis_rectangular,
     .no_ridged = synthesis_rectangular},
    {.kind = ReportKind::below_cutoff,
     .name = "below-cutoff",
     .title = "Below-cutoff attenuation",
     .summary = "the attenuation of the lowest mode below its cutoff, and a vent's depth for an attenuation",
     .inputs = below_cutoff_inputs,
     .heading = below_cutoff_heading,
     .columns = below_cutoff_columns,
     .text_columns = below_cutoff_columns_printed,
     .x_column = "f_GHz",
     .x_title = by_frequency,
     .markers = below_cutoff_markers,
     .panels = below_cutoff_panels,
     .caption = below_cutoff_caption,
     .example = "--size WR-284 --from 0.5 --to 2 --step 0.1 --attenuation 60",
     .circular = where_built(round_below_cutoff),
     .no_circular = round_not_built,
     .ridged = ridged_where_built(ridged_below_cutoff),
     .no_ridged = ridged_not_built},
    {.kind = ReportKind::section,
     .name = "section",
     .title = "Section of guide",
     .summary =
         "a length of guide: phase, group delay, loss and S21 against frequency (--touchstone: its .s2p)",
     .inputs = section_inputs,
     .heading = section_heading,
     .columns = section_columns,
     .text_columns = section_columns_printed,
     .x_column = "f_GHz",
     .x_title = by_frequency,
     .markers = sensitivity_markers,
     .panels = section_panels,
     .caption = section_caption,
     .touchstone = true,
     .example = "--size WR-90 --length 12 --from 8.2 --to 12.4 --step 0.1",
     .circular = where_built(round_section),
     .no_circular = round_not_built,
     .ridged = ridged_where_built(ridged_section),
     .no_ridged = ridged_not_built},
    {.kind = ReportKind::pick,
     .name = "pick",
     .title = "Choice of a standard size",
     .summary = "the standard sizes whose band covers --from to --to, by their worst loss over it",
     .inputs = pick_inputs,
     .heading = pick_heading,
     .columns = pick_columns,
     .text_columns = 8,
     .x_column = "size",
     .caption = pick_caption,
     .links_to = ReportKind::impedance,
     .warnings_in_text = true,
     .example = "--from 8.2 --to 12.4",
     .no_circular = "the standard sizes are rectangular",
     .no_ridged = "the standard sizes are rectangular"},
    {.kind = ReportKind::spread,
     .name = "spread",
     .title = "Section as machined",
     .summary = "a section's spread by its tolerances, to first order and sampled, and its phase's yield",
     .inputs = spread_inputs,
     .heading = spread_heading,
     .columns = spread_columns,
     .text_columns = spread_columns_printed,
     .x_column = "f_GHz",
     .x_title = by_frequency,
     .panels = spread_panels,
     .caption = spread_caption,
     .example = "--size WR-90 --length 12 --from 8.2 --to 12.4 --step 0.2 --tolerance-width 0.001 "
                "--tolerance-height 0.001 --tolerance-length 0.005",
     .no_circular = spread_rectangular,
     .no_ridged = spread_rectangular,
     .draws_samples = true},
};

// A metric report prints a length and an attenuation with a decimal fewer:
// as wide, for values 25.4 and 39.4 times larger.
constexpr std::int32_t decimals_in(const ColumnDescription& column, LengthUnits units) {
    // Lengths and the measures counted per inch are the ones that grow. A guide wavelength of
    // 1.5631 in is 39.703 mm: with three decimals in place of four it takes one character more
    // before the point and one less after it.
    const bool fewer = column.measure == Measure::length || per_inch(column.measure);
    // The condition joins the unit and the measure, so everything else keeps its decimals:
    // frequencies, impedances and losses, and the counts with their -1.
    return units == LengthUnits::millimetres && fewer ? column.decimals - 1 : column.decimals;
}

// Each column's digits are those its report line prints it with: value
// field f of the row layout L is column `columns_of_fields[f]`, and every
// printed column is one of them (a name's column, of no digits, is a text field).
template <const text::Layout& L, std::size_t N, std::size_t F>
consteval bool printed_as(const ColumnDescription (&columns)[N], const std::size_t (&columns_of_fields)[F],
                          LengthUnits units = LengthUnits::inches) {
    // Counts the value fields met so far and so the place in columns_of_fields; it does not count
    // the blanks and literals of the layout.
    std::size_t f = 0;
    // Walks the layout from left to right, so the places in columns_of_fields must be listed in
    // the order of printing.
    for (const text::LineColumn& field : L.line_columns()) {
        // Blanks and fixed texts print no value of a row and use up no column.
        if (field.kind == text::ItemKind::blank_skip || field.kind == text::ItemKind::literal) continue;
        // The layout has more value fields than columns were named for it. This has to be asked
        // before the array is read, or f would run past its end.
        if (f == F) return false;
        // The counter moves on here, before the tests, so a field that leaves the loop by continue
        // is counted too.
        const ColumnDescription& column = columns[columns_of_fields[f++]];
        // A text field has no digits to compare, so the column must be one of width 0, as those
        // for names are.
        if (field.kind == text::ItemKind::text_field) {  // a name, printed as a text
            // A numeric column that the layout prints as a text is a mismatch.
            if (column.width != 0) return false;
            // Done with this field; the tests of digits below would be wrong for a name.
            continue;
        }
        // An integer field has no decimals; the columns say so with -1, which is why it is
        // compared with that and not with 0.
        const bool whole = field.kind == text::ItemKind::int_field;
        // The width must be equal in both units, while the decimals are those of the units asked
        // for: 8.4 in the inch layout has to be 8.3 in the metric one for a length.
        if (column.width != field.width || decimals_in(column, units) != (whole ? -1 : int(field.decimals)))
            return false;
    }
    // All fields matched, but the columns named must also be used up; a layout that prints fewer
    // values than listed fails here.
    return f == F;
}
// Holds every row layout of one set, inches or millimetres, to the columns it prints. The lists of
// places are the link between the two: after a column is inserted or moved, the places after it
// have to be changed here, or the wrong digits are compared.
template <typename Layouts>
consteval bool printed_in() {
    // The set of layouts says itself whether it is metric, so the decimals compared cannot belong
    // to the other set.
    constexpr LengthUnits units = Layouts::metric ? LengthUnits::millimetres : LengthUnits::inches;
    // The synthesis row is checked twice, with place 3 for the height and 4 for the width, as the
    // line prints either. The cutoff rows name place 0 again at their end, since the cutoff in the
    // note has the frequency's digits. Lines for further modes start at place 2: frequency and
    // wavelength stand only on the first mode's line.
    bool ok =
        printed_as<Layouts::impedance_row>(impedance_columns, {0, 1, 2, 3, 4, 5, 6, 7}, units) &&
        printed_as<Layouts::cutoff_row>(impedance_columns, {0, 1, 0}, units) &&
        printed_as<Layouts::sensitivity_row>(sensitivity_columns, {0, 1, 2, 3, 4, 5, 6}, units) &&
        printed_as<Layouts::first_mode>(mode_columns, {0, 1, 2, 3, 4, 5}, units) &&
        printed_as<Layouts::further_mode>(mode_columns, {2, 3, 4, 5}, units) &&
        printed_as<Layouts::tm_mode>(mode_columns, {2, 3, 4, 5}, units) &&
        printed_as<Layouts::synthesis_row>(synthesis_columns, {0, 1, 2, 3, 5, 6, 7, 8, 9}, units) &&
        printed_as<Layouts::synthesis_row>(synthesis_columns, {0, 1, 2, 4, 5, 6, 7, 8, 9}, units) &&
        printed_as<Layouts::below_cutoff_row>(below_cutoff_columns, {0, 1}, units) &&
        printed_as<Layouts::below_cutoff_depth_row>(below_cutoff_columns, {0, 1, 2}, units) &&
        printed_as<Layouts::section_row>(section_columns, {0, 1, 2, 3, 4, 5, 6, 7}, units) &&
        printed_as<Layouts::pick_row>(pick_columns, {0, 1, 2, 3, 4, 5, 6, 7}, units) &&
        printed_as<Layouts::impedance_derated_heated_row>(impedance_columns, {0, 1, 2, 3, 4, 5, 6, 7, 10, 11},
                                                          units) &&
        printed_as<Layouts::synthesis_derated_heated_row>(synthesis_columns,
                                                          {0, 1, 2, 3, 5, 6, 7, 8, 9, 13, 14}, units) &&
        printed_as<Layouts::pick_derated_heated_row>(pick_columns, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, units) &&
        printed_as<Layouts::impedance_heated_row>(impedance_columns, {0, 1, 2, 3, 4, 5, 6, 7, 11}, units) &&
        printed_as<Layouts::synthesis_heated_row>(synthesis_columns, {0, 1, 2, 3, 5, 6, 7, 8, 9, 14},
                                                  units) &&
        printed_as<Layouts::pick_heated_row>(pick_columns, {0, 1, 2, 3, 4, 5, 6, 7, 9}, units) &&
        printed_as<Layouts::spread_row>(spread_columns, {0, 1, 2, 3, 4, 5, 6, 7}, units) &&
        printed_as<Layouts::round_impedance_row>(round_impedance_columns, {0, 1, 2, 3, 4, 5}, units) &&
        printed_as<Layouts::round_impedance_derated_row>(round_impedance_columns, {0, 1, 2, 3, 4, 5, 8},
                                                         units) &&
        printed_as<Layouts::round_cutoff_row>(round_impedance_columns, {0, 1, 0}, units) &&
        printed_as<Layouts::round_first_mode>(round_mode_columns, {0, 1, 2, 3, 4, 5, 6}, units) &&
        printed_as<Layouts::round_further_mode>(round_mode_columns, {2, 3, 4, 5, 6}, units) &&
        printed_as<Layouts::round_tm_mode>(round_mode_columns, {2, 3, 4, 5, 6}, units) &&
        printed_as<Layouts::round_synthesis_row>(round_synthesis_columns, {0, 1, 2, 3, 4, 5, 6, 7}, units) &&
        printed_as<Layouts::round_synthesis_derated_row>(round_synthesis_columns,
                                                         {0, 1, 2, 3, 4, 5, 6, 7, 11}, units);
#ifndef MORVANE_WITHOUT_RIDGED_GUIDES  // nor a ridged guide's layouts
    // The ridged impedance rows are held to the round guide's layouts, as both tables print six
    // columns of the same widths. Only the ridged synthesis has layouts of its own.
    ok = ok &&
         printed_as<Layouts::round_impedance_row>(ridged_impedance_columns, {0, 1, 2, 3, 4, 5}, units) &&
         printed_as<Layouts::round_impedance_derated_row>(ridged_impedance_columns, {0, 1, 2, 3, 4, 5, 8},
                                                          units) &&
         printed_as<Layouts::ridged_synthesis_row>(ridged_synthesis_columns, {0, 1, 2, 3, 4, 5, 6, 7, 8},
                                                   units) &&
         printed_as<Layouts::ridged_synthesis_derated_row>(ridged_synthesis_columns,
                                                           {0, 1, 2, 3, 4, 5, 6, 7, 8, 13}, units);
#endif
    // True only if every layout agreed; the static_assert below is what turns a false into an
    // error.
    return ok;
}

// Both sets are checked in every build, so a digit changed in a column or in a layout alone stops
// the compilation and does not reach a report.
static_assert(printed_in<report::InchLayouts>() && printed_in<report::MetricLayouts>());
// Pins the numbers of printed columns of the dialog's own tables and the place of the mode's type.
// A change to one of them changes the printed text, so it has to be made here as well, knowingly.
static_assert(impedance_columns_printed == 8 && sensitivity_columns_printed == 7 &&
              mode_columns_printed == 7 && mode_columns[6].variant == Variant::with_tm &&
              synthesis_columns_printed == 10);

// Fixes the number of the kinds and the ends of the two groups: the dialog's six at 0 to 5, the
// library's own at 6 to 9. A new kind has to be added to this check and belongs at the end.
static_assert(std::size(reports) == 10 && reports[0].kind == ReportKind::impedance &&
                  reports[5].kind == ReportKind::synthesis_sensitivity &&
                  reports[6].kind == ReportKind::below_cutoff && reports[7].kind == ReportKind::section &&
                  reports[8].kind == ReportKind::pick && reports[9].kind == ReportKind::spread,
              "the kinds in the order of the menus, then the library's own");

}  // namespace

// A view of a constant table: it stays valid for the whole run and nothing is copied. Its order is
// that of the menus, and only the rectangular descriptions are in it; the others are reached
// through them.
std::span<const ReportDescription> report_descriptions() { return reports; }

// Finds a kind by the name a user writes, by exact comparison. An unknown name gives a null
// pointer and not an exception, so the caller must test it.
const ReportDescription* report_description(std::string_view name) {
    // A plain search over ten entries. Names are unique in this table; the round and ridged
    // descriptions repeat them, but are not searched.
    for (const ReportDescription& d : reports)
        if (d.name == name) return &d;
    // No kind has this name.
    return nullptr;
}

// The same by kind, always the rectangular description. A value of the enumeration is expected to
// be known, so here a miss is an exception and the reference returned can be used untested.
const ReportDescription& report_description(ReportKind kind) {
    for (const ReportDescription& d : reports)
        if (d.kind == kind) return d;
    // The message has the number, as a kind that is not in the table has no name to show.
    throw std::invalid_argument("no report kind " + std::to_string(int(kind)));
}

// The description for a kind and a cross-section. Null means that the kind has no such guide, by
// nature or in this build; an unknown kind still throws, through the call on the first line.
const ReportDescription* report_description(ReportKind kind, GuideShape shape) {
    // The rectangular description is the entry point, since it holds the pointers to the two
    // others.
    const ReportDescription& rectangular = report_description(kind);
    // A shape that is neither circular nor ridged gets the rectangular description, so this last
    // case cannot be null.
    return shape == GuideShape::circular ? rectangular.circular
           : shape == GuideShape::ridged ? rectangular.ridged
                                         : &rectangular;
}

// The description that fits a request, for callers that need one: where the pointer version gives
// null this throws and says why. Changing in.shape or in.kind afterwards makes the reference the
// wrong one, so it should be asked for again.
const ReportDescription& report_description(const ReportInputs& in) {
    // May be null for a round or ridged guide; a rectangular one always has its description.
    const ReportDescription* described = report_description(in.kind, in.shape);
    // For the sensitivities of a round guide the message reads: the sensitivity report has no
    // round guide: its sensitivities are to the width A and height B of a rectangular guide.
    if (described == nullptr) {
        // Looked up again as the rectangular description, because that one holds the name and the
        // two reasons while described is null.
        const ReportDescription& kind = report_description(in.kind);
        // The reason is chosen by the shape. Only circular and ridged can come here, so the test
        // for one of them is enough.
        throw std::invalid_argument(
            "the " + std::string(kind.name) + " report has no " + std::string(guide_shape_name(in.shape)) +
            ": " + std::string(in.shape == GuideShape::circular ? kind.no_circular : kind.no_ridged));
    }
    // Not null from here on, and a constant of the program, so the reference does not depend on
    // the request's lifetime.
    return *described;
}

// A name for messages, with the word guide in it, so it can follow has no directly.
std::string_view guide_shape_name(GuideShape shape) {
    // In the order of GuideShape, as the value itself is the index.
    constexpr std::string_view names[] = {"rectangular guide", "round guide", "ridged guide"};
    // Relies on ridged being the last value: a shape added after it would not be noticed by this
    // check and would read past the names.
    static_assert(std::size(names) == std::size_t(GuideShape::ridged) + 1, "a name per cross-section");
    // The index is not tested, so the value must be one of the enumeration's.
    return names[std::size_t(shape)];
}

// The inputs of all the kinds, in the table's order. Which of them a kind takes is told by the
// kind's own list, and a build without round or ridged guides has fewer of them here.
std::span<const InputDescription> report_inputs() { return inputs; }

// The three definitions with their type, choice and label, in the order of the enumeration's
// values.
std::span<const ImpedanceName> impedance_names() { return impedance_table; }

// The row of one impedance type. It throws for a value that is none of the three, so the reference
// can be used at once.
const ImpedanceName& impedance_name(Impedance type) {
    // Compares the types and does not use the value as an index, as the values start at 1.
    for (const ImpedanceName& name : impedance_table)
        if (name.type == type) return name;
    // Reached when a number outside 1 to 3 was cast to Impedance.
    throw std::invalid_argument("the impedance type must be Z(P,I), Z(V,I) or Z(P,V)");
}

// Finds an input by its name as written with hyphens, such as ridge-width; a Python keyword with
// underscores is not found. Null means there is no such input, which includes those left out of
// this build.
const InputDescription* report_input(std::string_view name) {
    for (const InputDescription& input : inputs)
        if (input.name == name) return &input;
    // Unknown here, or not in this build; the caller has to tell the two apart if it matters.
    return nullptr;
}

// Gives a heading's value only if the kind describes that key. The description comes first, so
// that a value which the heading may hold but the kind does not list is never shown.
std::string_view heading_value(const ReportDescription& kind, const ReportHeading& heading,
                               std::string_view key) {
    // The key is compared with the descriptions and then handed to the heading, which holds the
    // values themselves.
    for (const HeadingValueDescription& v : kind.heading)
        if (v.key == key) return heading.value(key);
    // An empty text, not an error: in a title or a caption the place of such a key is simply left
    // empty.
    return {};
}

// Replaces each {key} in a title, note or caption. {x} is the caller's text, {length}, {loss} and
// {per length} are units, and any other key is a value of the heading. Loss over {l} {length} (dB)
// becomes Loss over 12 in (dB) for a length of 12.
std::string filled_in(std::string_view text, const ReportDescription& kind, const ReportHeading& heading,
                      std::string_view x) {
    // What is put in goes only here and is not read again, so a brace within a value is left as it
    // is and cannot start another replacement.
    std::string out;
    // Each turn takes the text up to and including one closing brace, so text gets shorter and the
    // loop ends. An empty text gives an empty result.
    while (!text.empty()) {
        // The closing brace is sought from the opening one, so a lone } before it does no harm.
        // Without an opening brace the second search starts past the end and finds nothing either.
        const std::size_t open = text.find('{'), close = text.find('}', open);
        // Without a complete pair the rest is kept as it stands, an unclosed brace included.
        if (open == std::string_view::npos || close == std::string_view::npos) break;
        // The text before the brace goes out unchanged.
        out += text.substr(0, open);
        // The key without its braces. In Loss over {l} the brace opens at 10 and closes at 12,
        // which leaves one character, l.
        const std::string_view key = text.substr(open + 1, close - open - 1);
        // The fixed words are asked for before the heading, so a heading value keyed x, length,
        // loss or per length would be hidden by them.
        out += key == "x"            ? x
               : key == "length"     ? unit_in("in", heading.units)
               : key == "loss"       ? unit_in("dB/ft", heading.units)
               : key == "per length" ? unit_in("dB/in", heading.units)
                                     : heading_value(kind, heading, key);
        // Goes on after the closing brace; text is a view, so this moves its start and leaves the
        // caller's string as it was.
        text.remove_prefix(close + 1);
    }
    // What is left after the last replacement, or the whole text if it had no braces.
    out += text;
    return out;
}

// The column a report's figure is drawn against. Most kinds name it; the rectangular synthesis
// leaves it empty, as its axis is the impedance that was asked for, so a request for Z(V,I) is
// drawn against zvi_ohm.
std::string_view figure_x_column(const ReportRequest& request) {
    const ReportDescription& kind = report_description(request.inputs);
    // Named by the description, also for the round and ridged synthesis, which have columns for
    // the cutoff and the level they sweep.
    if (!kind.x_column.empty()) return kind.x_column;
    // The place of the type in impedance_table is that of its key in impedance_column_keys; the
    // check further up holds the two tables together.
    for (std::size_t k = 0; k < std::size(impedance_table); ++k)
        if (impedance_table[k].type == request.inputs.type) return impedance_column_keys[k];
    // The type is none of the three: an empty key, where impedance_name would throw.
    return {};
}

// Says which optional parts a request's tables have. part_of compares it with the variant of each
// column, panel and series, so a report's text, table and figure leave out the same things.
ReportForm report_form(const ReportRequest& request) {
    // The form depends on the inputs alone, except for the TM modes, which the request itself
    // holds.
    const ReportInputs& in = request.inputs;
    // Filled by position, so the order must be that of ReportForm's members: width sought, TM
    // modes, depth, filled, derated, heated, plated. Most of them are flags, and two exchanged
    // would still compile. An attenuation of 60 turns the depth on, one of 0 leaves it off.
    return {in.method == Synthesized::width,
            request.tm_modes,
            in.attenuation > 0,
            filled(in.fill),
            derates(in.derating),
            in.heating.has_value(),
            in.conductor.plating.thickness > 0};
}

// Changes the name of a unit only; converting the value is a separate step that has to go with it.
// The result is either a literal or the view passed in, so that view's text must outlive it.
std::string_view unit_in(std::string_view unit, LengthUnits units) {
    // The descriptions are written in inches, so there is nothing to change.
    if (units == LengthUnits::inches) return unit;
    // Per foot and per inch both become per metre, so in a metric report the two can be compared
    // directly. A unit not named here, such as GHz or ohms, is the same in both systems and passes
    // through.
    return unit == "in"                         ? "mm"
           : unit == "dB/ft" || unit == "dB/in" ? "dB/m"
           : unit == "rad/in"                   ? "rad/m"
                                                : unit;
}

// The key that a table or a CSV header has in the units asked for. The key has to tell its unit,
// since the values under it change: wl_in becomes wl_mm and loss_dB_per_ft becomes loss_dB_per_m.
std::string column_key(const ColumnDescription& column, LengthUnits units) {
    std::string key(column.key);
    // The descriptions' keys are the inch ones already.
    if (units == LengthUnits::inches) return key;
    // Both the measure and the ending are tested, so a length whose key does not end in _in is
    // left alone. The three characters are replaced by three.
    if (column.measure == Measure::length && key.ends_with("_in")) key.replace(key.size() - 3, 3, "_mm");
    // For the measures per foot or per inch the ending becomes _m: alpha_dB_per_in gives
    // alpha_dB_per_m. A section's walls_loss_dB is a ratio and not a loss per length, so it keeps
    // its key.
    if ((column.measure == Measure::loss || per_inch(column.measure)) &&
        (key.ends_with("_ft") || key.ends_with("_in")))
        key.replace(key.size() - 3, 3, "_m");
    // Keys without a length in them, such as f_GHz or zpi_ohm, come out unchanged.
    return key;
}

// The public form of decimals_in, which has to be constexpr for the checks above. A count gives -1
// in both units, meaning that it is printed as a whole number.
std::int32_t column_decimals(const ColumnDescription& column, LengthUnits units) {
    return decimals_in(column, units);
}

namespace {

// Each value has its key, its measure and a lambda that reads it. The lambdas capture nothing, and
// this table has no setters, as a Cutoff is only read through it. The keys are those in inches.
constexpr ResultValue<Cutoff> cutoff_table[] = {
    {"fc10_GHz", Measure::frequency, [](const Cutoff& c) { return c.fc10; }},
    {"lc10_in", Measure::length, [](const Cutoff& c) { return c.lc10; }},
    {"fc20_GHz", Measure::frequency, [](const Cutoff& c) { return c.fc20; }},
    {"zpi_inf_ohm", Measure::impedance, [](const Cutoff& c) { return c.zpi_infinity; }},
    {"zvi_inf_ohm", Measure::impedance, [](const Cutoff& c) { return c.zvi_infinity; }},
    {"zpv_inf_ohm", Measure::impedance, [](const Cutoff& c) { return c.zpv_infinity; }},
};

// The impedance type as its place among impedance_labels.
constexpr ResultValue<Synthesis> synthesis_table[] = {
    {"a_in", Measure::length, [](const Synthesis& s) { return s.guide.width; },
     [](Synthesis& s, float v) { s.guide.width = v; }},
    {"b_in", Measure::length, [](const Synthesis& s) { return s.guide.height; },
     [](Synthesis& s, float v) { s.guide.height = v; }},
    {"fc10_GHz", Measure::frequency, [](const Synthesis& s) { return s.fc10; },
     [](Synthesis& s, float v) { s.fc10 = v; }},
    {"impedance", Measure::name, [](const Synthesis& s) { return float(std::int32_t(s.type) - 1); },
     [](Synthesis& s, float v) { s.type = Impedance(std::int32_t(v) + 1); }, impedance_labels, true},
    {"level_ohm",
     Measure::impedance,
     [](const Synthesis& s) { return s.level; },
     [](Synthesis& s, float v) { s.level = v; },
     {},
     true},
    {"f_GHz",
     Measure::frequency,
     [](const Synthesis& s) { return s.frequency; },
     [](Synthesis& s, float v) { s.frequency = v; },
     {},
     true},
};
// The getter and setter above take 1 off the type and add it again: voltage_current is 2, its
// name's place is 1, and impedance_labels[1] is Z(V,I). That works only while the values run from
// 1 to 3 in the order of impedance_table, which is what this holds.
static_assert(std::int32_t(impedance_table[0].type) == 1 && std::int32_t(impedance_table[2].type) == 3,
              "the impedance types in the order of their values");

}  // namespace

// A view of a constant table, so the keys' text stays valid as well; the Python module uses them
// as dictionary keys without copying them first.
std::span<const ResultValue<Cutoff>> cutoff_values() { return cutoff_table; }
// The Synthesis values can be written as well as read. The impedance is a value given by name: its
// number is a place among the names, which a reader has to turn into the text.
std::span<const ResultValue<Synthesis>> synthesis_values() { return synthesis_table; }

// Puts together the help of an input for the command line's options and the Python functions. For
// the units it is the help text, then : in, mm and then (default in).
std::string input_help(const InputDescription& input) {
    // A copy, as the description's text is a constant and the choices are appended to it.
    std::string help(input.help);
    // An input without choices keeps its text as it is; otherwise the choices follow in their own
    // order, with a comma before all but the first.
    if (!input.choices.empty()) {
        help += ": ";
        for (std::size_t k = 0; k < input.choices.size(); ++k)
            help.append(k == 0 ? "" : ", ").append(input.choices[k]);
    }
    // Only a fallback is called the default. A delivered value, such as 2.84 for the width, is not
    // mentioned, since it is not what holds when the input is left out.
    if (!input.fallback.empty()) help.append(" (default ").append(input.fallback).append(")");
    return help;
}

}  // namespace morvane
