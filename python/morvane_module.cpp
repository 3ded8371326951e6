// SPDX-License-Identifier: MIT
// import morvane: the computations of the morvane waveguide calculator for
// Python, through libmorvane. Values are float32, equal to the reports'.
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include "python/arguments.h"
#include "python/report_functions.h"
#include "python/results.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <exception>
#include <memory>
#include <span>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "morvane/reports.h"

namespace py = pybind11;
using namespace pybind11::literals;

using namespace morvane::python;

// Fills the Python module at import: each m.def binds a lambda that reads Python arguments into
// plain library values, calls libmorvane and turns the result into Python numbers, lists, dicts or
// numpy arrays. The one-frequency functions take a number or an array, and some of them split an
// array into pieces. The sweeps follow a fixed order: convert the arguments, release the
// interpreter lock for the computation alone, take it back, and build the table from the report
// kind's column description. Several also check their values between the sweep and the table.
// Keys, units and keyword defaults come largely from the library's descriptions, so a change there
// changes this interface too.
PYBIND11_MODULE(morvane, m) {
    // The sweeps and the array forms give numpy arrays: without numpy the
    // module says so when imported, not at its first call.
    try {
        // The returned module object is dropped at once; the import matters for its failure here,
        // and for leaving numpy loaded for the array calls that follow.
        py::module_::import("numpy");
    } catch (py::error_already_set& e) {
        // ImportError and its subclasses, such as ModuleNotFoundError, get the new wording below.
        // Anything else raised while numpy starts up goes on unchanged, so its own type and
        // message are kept.
        if (!e.matches(PyExc_ImportError)) throw;
        // The original message is appended because a numpy that is installed but fails to load
        // also ends here, and its text tells that case from a missing package.
        throw py::import_error("morvane needs numpy (Debian: python3-numpy; pip: numpy): " +
                               std::string(py::str(e.value())));
    }
    morvane::python::add_report_functions(m);
    m.doc() = R"doc(Rectangular-waveguide computations of the morvane calculator.

Every value equals, as a float32, what the morvane program's reports print for
the same inputs. Units are those of the reports:

  width (A), height (B), central region (S), wavelengths ... inches
  frequencies .............................................. GHz
  impedances ............................................... ohms
  resistivity .............................................. micro-ohm-cm
                                                             (or a name: silver-plated, copper,
                                                             gold-plated, 6061 aluminum, brass, steel)
  surface roughness (RMS) .................................. micro-inches
                                                             (or a finish: milling, extrusion,
                                                             grinding, polished)
  conductor loss ........................................... dB per foot
  peak power ............................................... kW

The guide is air-filled unless a function is given a fill: the sweeps, the
syntheses and section take permittivity= (the fill's relative permittivity
er: every cutoff over sqrt(er), wavelengths and impedances in the fill), and
where loss or power is shown loss_tangent= (the fill's loss beside the
walls') and breakdown= (kV/cm; peak power scales with its square); the
one-frequency functions are the air guide's. The dominant mode is TE10.
Impedance types are
"Z(P,I)", "Z(V,I)" and "Z(P,V)" (or "zpi", "zvi", "zpv").

Frequencies (and impedance levels of a synthesis) may be numbers or numpy
arrays of any shape: an array gives float32 arrays of that shape, equal
element by element to the results for each number (the float arrays of one
call are views of one block of memory, which lives as long as any of them).
Results are dicts of named values whose names carry their units; a sweep
gives a dict of equal-length columns that pandas.DataFrame and matplotlib
take as they are. The sweeps take units="mm": lengths given in millimetres
(converted once to inches, as morvane-report --units mm does) and the
table's lengths in mm and loss in dB per metre, under the keys _mm and
loss_dB_per_m, each the float nearest the computed value times 25.4 (over
0.3048).

Quantities that do not exist in cutoff (a frequency at or below the TE10
cutoff) are NaN there, with "propagates" False. An argument the computations
cannot take (a dimension or frequency that is not positive and finite, a
synthesis without a solution, an unknown name) raises ValueError with the
reason.)doc";
    m.attr("__version__") = MORVANE_VERSION;

    // The keys come from cutoff_values(), while the docstring spells them out by hand, so a value
    // added to or renamed in that list has to be followed in the text.
    m.def(
        "cutoff",
        [](float width, float height) {
            // The braces fill the guide by position, width and then height. Both are floats, so
            // swapping them would compile and give the results of another guide.
            return values_dict(morvane::cutoff_values(), morvane::cutoff({width, height}));
        },
        "width"_a, "height"_a,
        R"doc(TE10 cutoff of a guide A x B (inches): fc10_GHz, lc10_in (2 A), fc20_GHz (2 fc10), and
the three impedances as the frequency grows without bound: zpi_inf_ohm, zvi_inf_ohm, zpv_inf_ohm.)doc");

    m.def(
        "single_mode_band",
        [](float width, float height) {
            // Unlike cutoff(), the keys of this dict are written here. The cutoffs are widened
            // from float to double, which is exact: Python sees the float32 value itself, so a
            // 0.1f would show as 0.10000000149011612.
            const morvane::SingleModeBand band = morvane::single_mode_band({width, height});
            return py::dict("lowest_mode"_a = morvane::te_mode_name(band.lowest),
                            "lowest_fc_GHz"_a = double(band.lowest.cutoff),
                            "next_mode"_a = morvane::te_mode_name(band.next),
                            "next_fc_GHz"_a = double(band.next.cutoff));
        },
        "width"_a, "height"_a,
        R"doc(The band where one mode alone propagates in a guide A x B (inches): from the lowest mode's
cutoff to the next mode's. lowest_mode ("TE10", or "TE01" when B > A) and lowest_fc_GHz; next_mode
("TE20" when A >= 2B, "TE01" when B < A < 2B, "TE02" or "TE10" when B > A) and next_fc_GHz.)doc");

    m.def(
        "at_frequency",
        [](float width, float height, const py::object& frequency) {
            // A number leaves f.scalar true and its value in f itself; an array is converted to
            // float32 in C order. Both forms then go down the same path.
            const Numbers f = numbers(frequency, "frequency");
            // The lambda captures the lengths by reference, so its calls must be over when
            // per_frequency returns. Each call gets one piece of the frequencies and the place for
            // that piece's results, and must write nowhere else.
            return per_frequency(f, morvane::ReportKind::impedance, impedance_row_of,
                                 [&](auto piece, auto got) {
                                     morvane::at_frequency({width, height}, piece, got);
                                 });
        },
        "width"_a, "height"_a, "frequency"_a,
        R"doc(The TE10 quantities of a guide A x B (inches) at frequency (GHz): propagates, wl_in (free
space), wg_in (guide wavelength), zpi_ohm, zvi_ohm, zpv_ohm, and power_kW, the peak power at a
breakdown field of 36830 V/inch.)doc");

    // keyword() takes the Python name first and the report input's name second, and they differ
    // here: resistivity takes its default from the input "conductor". The second name must be one
    // that report_input knows, because its result is dereferenced while the module is being
    // imported.
    m.def(
        "conductor_loss",
        [](float width, float height, const py::object& frequency, const py::object& resistivity_,
           const py::object& roughness_, const std::string& roughness_model) {
            // f has to outlive the parallel work below: its span points into the array it holds
            // or, for a single number, at the value member inside f itself.
            const Numbers f = numbers(frequency, "frequency");
            // The wall is read from its Python objects once, before the work is split, so that the
            // pieces share a plain value and need no Python call.
            const morvane::Conductor wall = conductor(resistivity_, roughness_, roughness_model);
            Results out(f, {"loss"});
            // Input and output are cut with the same bounds, so result k belongs to frequency k: a
            // piece with begin 100 and end 200 reads frequencies 100 to 199 and writes those same
            // places. No lock is needed as long as the ranges do not overlap.
            in_parallel(f.size(), out, [&](std::size_t begin, std::size_t end) {
                morvane::conductor_loss({width, height}, f.span().subspan(begin, end - begin), wall,
                                        {out.floats(0) + begin, end - begin});
            });
            // There is one column, so the caller gets the loss itself and not a dict with one key.
            return out.single();
        },
        "width"_a, "height"_a, "frequency"_a, keyword("resistivity", "conductor"),
        keyword("roughness", "roughness"), keyword("roughness_model", "roughness-model"),
        R"doc(Conductor loss of TE10 in dB per foot at frequency (GHz), with the surface resistance raised
for the RMS roughness. resistivity in micro-ohm-cm or a conductor's name (the program's starred
default: 6061 aluminum), roughness in micro-inches or a finish's name (default 1 micro-inch).
NaN in cutoff.)doc");

    m.def(
        "peak_power_at_infinity",
        [](float width, float height) {
            return double(morvane::peak_power_at_infinity({width, height}));
        },
        "width"_a, "height"_a, "Peak power capacity (kW) as the frequency grows without bound.");

    m.def(
        "central_power_percent",
        [](float width, float height, float s) {
            return double(morvane::central_power_percent({width, height}, s));
        },
        "width"_a, "height"_a, "s"_a,
        "The share (percent) of the power inside a centred strip of width s (inches, 0 < s < width).");

    // Makes the functions behind te_modes and tm_modes from one body. The flag is captured by
    // value, because this outer call has long returned when Python calls the inner lambda.
    auto modes = [](bool tm) {
        return [tm](float width, float height, float frequency) {
            const auto list = tm ? morvane::tm_modes({width, height}, frequency)
                                 : morvane::te_modes({width, height}, frequency);
            // The mode report's rows at one frequency, without the frequency
            // and wavelength that every row of them shares.
            std::vector<morvane::ModeRow> rows;
            rows.reserve(list.size());
            // The 0.0f fills the wavelength's place and is not a computed value. It stays out of
            // the result only because the table below leaves that column out.
            for (const morvane::Mode& mode : list) rows.push_back({frequency, 0.0f, true, mode});
            // The final 2 leaves out the first two columns of the mode table, the frequency and
            // the wavelength. It is a count and not a pair of names, so it must change if columns
            // are put before or between them. No function for a propagates column is passed, as
            // the modes listed here all propagate.
            return described_table<morvane::ModeRow>(morvane::ReportKind::modes, {}, rows, nullptr, nullptr,
                                                     2);
        };
    };
    m.def("te_modes", modes(false), "width"_a, "height"_a, "frequency"_a,
          R"doc(The TE(m,n) modes that propagate at frequency (GHz), in the order of the mode report: TE10,
the TE(m,0) upwards, then for m = 0, 1, ... the modes with n >= 1. Columns m, n, fc_GHz (cutoff)
and wg_in (guide wavelength). Any frequency: the program's limit below the TE20 cutoff does not
apply here.)doc");
    m.def(
        "tm_modes", modes(true), "width"_a, "height"_a, "frequency"_a,
        R"doc(The TM(m,n) modes (m, n >= 1) that propagate at frequency (GHz), in the same order as te_modes;
each has the cutoff and guide wavelength of TE(m,n).)doc");

    // Takes the same path as at_frequency, with another row type and report kind, so a change to
    // how frequencies are split or shaped reaches both functions.
    m.def(
        "sensitivities",
        [](float width, float height, const py::object& frequency) {
            const Numbers f = numbers(frequency, "frequency");
            return per_frequency(f, morvane::ReportKind::sensitivity, sensitivity_row_of,
                                 [&](auto piece, auto got) {
                                     morvane::sensitivities({width, height}, piece, got);
                                 });
        },
        "width"_a, "height"_a, "frequency"_a,
        R"doc(Normalised sensitivities (relative change per relative change of a dimension) at
frequency (GHz): s_zo_a and s_zo_b (impedance to A and B), s_wg_a (guide wavelength to A),
s_phase_a (insertion phase to A), with wl_in, wg_in and propagates.)doc");

    // Makes both synthesis functions from one body. With height true the given length is the width
    // and the height is sought; with false it is the other way round. The flag is captured by
    // value because it is used long after this call has returned.
    auto synthesize = [](bool height) {
        return [height](float given, const std::string& impedance, const py::object& level, float frequency,
                        float permittivity) {
            // The level, and not the frequency, is what may be an array here: one frequency serves
            // the whole call.
            const Numbers z = numbers(level, "level");
            const morvane::Impedance type = impedance_named(impedance);
            const morvane::Fill fill{permittivity};
            // Both returns are wrapped as py::object because a lambda with several return
            // statements must deduce one type from them all.
            if (z.scalar)
                return py::object(synthesis_dict(
                    height ? morvane::synthesize_height(given, type, z.value, frequency, fill)
                           : morvane::synthesize_width(given, type, z.value, frequency, fill)));
            // An array of each value the synthesis finds and of the levels
            // asked for, beside the type and frequency asked for.
            morvane::Synthesis asked;
            // Of the values asked for, the type and the frequency are set here. The other fields
            // keep their defaults as placeholders until the arrays replace them in the dict
            // further down.
            asked.type = type, asked.frequency = frequency;
            // Building the full dict first settles the order of its keys: a Python dict keeps a
            // key's place when its value is replaced, so the arrays stored later still stand in
            // the order of synthesis_values().
            py::dict d = values_dict(morvane::synthesis_values(), asked);
            // These pointers are used after the loop that collects them, so synthesis_values() has
            // to refer to storage that stays in place and not to a container made afresh for each
            // call.
            std::vector<const morvane::ResultValue<morvane::Synthesis>*> found;
            std::vector<const char*> names;
            for (const auto& v : morvane::synthesis_values()) {
                // Values that were asked for are the caller's own inputs and need no column of
                // computed results.
                if (v.asked) continue;
                // found and names grow in step, so one index c means the same value in both:
                // column c of the results is filled by the getter found[c].
                found.push_back(&v);
                // Only the pointer is handed on, without the length, so each key must be a
                // null-terminated string.
                names.push_back(v.key.data());
            }
            Results out(z, names);
            // k is a flat index in C order, for reading the levels and for writing the results
            // alike. With levels of shape (2, 3), k = 4 is row 1, column 1 in both.
            for_each_number(z, [&](std::size_t k) {
                const auto s = height ? morvane::synthesize_height(given, type, z[k], frequency, fill)
                                      : morvane::synthesize_width(given, type, z[k], frequency, fill);
                // The getters take a finished Synthesis, so each level is solved once and its
                // values are then spread over the columns.
                for (std::size_t c = 0; c < found.size(); ++c) out.floats(c)[k] = found[c]->get(s);
            });
            // Replaces the placeholders by the computed arrays. The type and the frequency are not
            // among them and stay single values.
            for (const auto& [key, value] : out.dict()) d[key] = value;
            // The level is recognised as the asked value that is measured as an impedance. The
            // array stored is the one numbers() made, which is the caller's own array when that
            // was already float32 in C order, so the two then share their memory.
            for (const auto& v : morvane::synthesis_values())
                if (v.asked && v.measure == morvane::Measure::impedance)
                    d[v.key.data()] = z.array;  // the levels
            return py::object(d);
        };
    };
    m.def("synthesize_height", synthesize(true), "width"_a, "impedance"_a, "level"_a, "frequency"_a,
          keyword("permittivity", "permittivity"),
          R"doc(The height B (inches) of a guide of the given width whose impedance of the given type is
level ohms at frequency (GHz): a_in, b_in, fc10_GHz, impedance, level_ohm, f_GHz. level may be an
array. ValueError when the frequency is at or below the TE10 cutoff of the width. In a guide filled
with a dielectric of relative permittivity er the impedance is the fill's, fc10 the fill's cutoff.)doc");
    m.def("synthesize_width", synthesize(false), "height"_a, "impedance"_a, "level"_a, "frequency"_a,
          keyword("permittivity", "permittivity"),
          R"doc(The width A (inches) of a guide of the given height whose impedance of the given type is
level ohms at frequency (GHz); the same results as synthesize_height.)doc");

    // Each sweep below gives the table of the kind it names (ReportKind::...):
    // its columns, keys and docstring's list of keys are that kind's description's.
    using morvane::ReportKind;
    // Computed once for the docstrings of two sweeps. The first also uses its length to cut the
    // additional keys out of the filled table's list, skipping two more characters for the comma
    // and blank. That works only while the filled list begins with exactly these keys.
    const std::string impedance_columns = keys_of(ReportKind::impedance, {}, "propagates");
    // The lengths are doubles, unlike those of the one-frequency functions, so that a length in
    // millimetres reaches inches() before it is rounded to float. The docstring is a temporary
    // string that lives until the end of this statement, which is enough because pybind11 keeps
    // its own copy.
    m.def(
        "impedance_sweep",
        [](double width, double height, float start, float stop, float step, const py::object& res,
           const py::object& sr, const std::string& units_, float permittivity, float loss_tangent,
           float breakdown, float vswr, float altitude, const py::object& pressure,
           const std::string& roughness_model) {
            // The units come first because the lengths below cannot be read without them.
            const auto units = units_named(units_);
            const auto wall = conductor(res, sr, roughness_model);
            // derating_of has the library check the numbers as well, so a bad VSWR or pressure is
            // refused before the sweep is run.
            const morvane::Derating derating = derating_of(vswr, altitude, pressure);
            morvane::ImpedanceTable t;
            // Members in braces are evaluated from left to right, so if both lengths are bad the
            // error names the width.
            const morvane::Guide guide{inches(width, units, "the width A"),
                                       inches(height, units, "the height B")};
            // Filled by position with three floats: permittivity, loss tangent, breakdown. The
            // compiler would not notice two of them exchanged.
            const morvane::Fill fill{permittivity, loss_tangent, breakdown};
            {
                // Other Python threads may run during the sweep, so nothing in this block may
                // touch a Python object; the arguments have been converted by now. The lock is
                // taken back when the block is left, by an exception too, which is needed before
                // any Python error or table is made. The table is declared outside the block so
                // that it survives it.
                py::gil_scoped_release free;
                t = morvane::impedance_sweep(guide, wall, range(start, stop, step),
                                             {.fill = fill, .derating = derating});
            }
            // The check works on a whole report's inputs, so fields for which this sweep has no
            // argument need usable values too. A central strip must be wider than 0 and narrower
            // than the guide, and half the width meets that for every positive width.
            morvane::ReportInputs asked;  // as its report's inputs, its central region half its width
            asked.kind = ReportKind::impedance, asked.units = units, asked.guide = guide;
            asked.conductor = wall, asked.frequencies = range(start, stop, step),
            asked.central = guide.width / 2;
            asked.fill = fill, asked.derating = derating;
            // Has to follow the sweep, since its rows tell where propagation begins. For a guide
            // 0.9 inch wide, with its cutoff near 6.56 GHz, a sweep from 5 to 10 in steps of 1 is
            // checked from 7 to 10. If no row propagates, nothing is checked. The inputs are
            // passed by value, so the narrowed range does not come back into asked.
            refuse_uncarried(
                asked, t.rows, [](const morvane::ImpedanceRow& r) { return r.propagates; },
                &morvane::ImpedanceRow::frequency);
            // The two flags add the columns of a filled guide and of derated power, so the set of
            // keys depends on the arguments: air without derating gives the plain impedance
            // columns.
            return described_table<morvane::ImpedanceRow>(
                ReportKind::impedance,
                {.filled = morvane::filled(fill), .derated = morvane::derates(derating)}, t.rows,
                [](const morvane::ImpedanceRow& r) { return r.propagates; }, nullptr, 0, units);
        },
        "width"_a, "height"_a, "start"_a, "stop"_a, "step"_a, keyword("resistivity", "conductor"),
        keyword("roughness", "roughness"), keyword("units", "units"), keyword("permittivity", "permittivity"),
        keyword("loss_tangent", "loss-tangent"), keyword("breakdown", "breakdown"), keyword("vswr", "vswr"),
        keyword("altitude", "altitude"), "pressure"_a = py::none(),
        keyword("roughness_model", "roughness-model"),
        (R"doc(The rows of the impedance analysis from start to stop in steps of step (GHz), as the program
sweeps (each frequency start + i * step formed afresh): )doc" +
         impedance_columns + R"doc(. The Infinity row is cutoff() and
peak_power_at_infinity(). With a fill of relative permittivity and loss tangent (air by default) the
cutoffs fall by sqrt(er), the impedances are the fill's, and )doc" +
         keys_of(ReportKind::impedance, {.filled = true}, "propagates").substr(impedance_columns.size() + 2) +
         R"doc( follow (the walls' and the fill's loss); breakdown (kV/cm, 14.5 by default) scales the peak
power with its square. With vswr, altitude (m) or pressure (kPa, absolute) the peak power derated
for them follows as power_derated_kW (see peak_power_derating).)doc")
            .c_str());

    m.def(
        "synthesis_frequency_sweep",
        [](const py::dict& synthesis, float start, float stop, float step, const py::object& res,
           const py::object& sr, const std::string& units, float permittivity, float loss_tangent,
           float breakdown, float vswr, float altitude, const py::object& pressure,
           const std::string& roughness_model) {
            // Reads every key of synthesis_values(). A missing one ends in ValueError, while keys
            // beyond those are ignored, so a caller may keep notes of their own in the dict.
            const auto design = synthesis_from(synthesis);
            const morvane::Derating derating = derating_of(vswr, altitude, pressure);
            const auto wall = conductor(res, sr, roughness_model);
            const morvane::Fill fill{permittivity, loss_tangent, breakdown};
            morvane::ImpedanceTable t;
            {
                py::gil_scoped_release free;
                // The fill is passed separately because the design does not bring it along: the
                // caller must give the permittivity used for the synthesis, or the table describes
                // the same guide with another filling.
                t = morvane::synthesis_frequency_sweep(design, wall, range(start, stop, step),
                                                       {.fill = fill, .derating = derating});
            }
            morvane::ReportInputs asked;  // the synthesized guide's impedance table
            // Here the units affect the table alone. The lengths of the design are already in
            // inches, so they do not go through inches() as the arguments of impedance_sweep do.
            asked.kind = ReportKind::impedance, asked.units = units_named(units), asked.guide = design.guide;
            asked.conductor = wall, asked.frequencies = range(start, stop, step);
            asked.central = design.guide.width / 2, asked.fill = fill, asked.derating = derating;
            refuse_uncarried(
                asked, t.rows, [](const morvane::ImpedanceRow& r) { return r.propagates; },
                &morvane::ImpedanceRow::frequency);
            return described_table<morvane::ImpedanceRow>(
                ReportKind::impedance,
                {.filled = morvane::filled(fill), .derated = morvane::derates(derating)}, t.rows,
                [](const morvane::ImpedanceRow& r) { return r.propagates; }, nullptr, 0, units_named(units));
        },
        "synthesis"_a, "start"_a, "stop"_a, "step"_a, keyword("resistivity", "conductor"),
        keyword("roughness", "roughness"), keyword("units", "units"), keyword("permittivity", "permittivity"),
        keyword("loss_tangent", "loss-tangent"), keyword("breakdown", "breakdown"), keyword("vswr", "vswr"),
        keyword("altitude", "altitude"), "pressure"_a = py::none(),
        keyword("roughness_model", "roughness-model"),
        (R"doc(The impedance table of a synthesized guide (the dict of synthesize_height or
synthesize_width, for one level, with the fill it was synthesized in): )doc" +
         impedance_columns + R"doc(, as impedance_sweep gives them; the row at the design
frequency shows the level asked for, as the report does.)doc")
            .c_str());

    m.def(
        "sensitivity_sweep",
        [](double width, double height, float start, float stop, float step, const std::string& units_,
           float permittivity) {
            const auto units = units_named(units_);
            std::vector<morvane::SensitivityRow> rows;
            const morvane::Guide guide{inches(width, units, "the width A"),
                                       inches(height, units, "the height B")};
            {
                py::gil_scoped_release free;
                // Only the permittivity is put into the fill. The other members keep their
                // defaults, as the sensitivity table has no column for loss or power that would
                // use them.
                rows = morvane::sensitivity_sweep(guide, range(start, stop, step), {.fill = {permittivity}});
            }
            // The flag sits one level deeper than in the other rows, inside the values that the
            // row wraps.
            return described_table<morvane::SensitivityRow>(
                ReportKind::sensitivity, {}, rows,
                [](const morvane::SensitivityRow& r) { return r.values.propagates; }, nullptr, 0, units);
        },
        "width"_a, "height"_a, "start"_a, "stop"_a, "step"_a, keyword("units", "units"),
        keyword("permittivity", "permittivity"),
        (R"doc(The rows of the sensitivity analysis from start to stop in steps of step (GHz): )doc" +
         keys_of(ReportKind::sensitivity, {}, "propagates") +
         R"doc(. Filled with a dielectric of relative permittivity er, the rows are the air guide's at
f sqrt(er): wavelengths in the fill, cutoffs over sqrt(er).)doc")
            .c_str());

    m.def(
        "mode_sweep",
        [](double width, double height, float start, float stop, float step, const std::string& units_,
           float permittivity) {
            const auto units = units_named(units_);
            std::vector<morvane::ModeRow> rows;
            const morvane::Guide guide{inches(width, units, "the width A"),
                                       inches(height, units, "the height B")};
            {
                py::gil_scoped_release free;
                // One frequency may give several rows, one for each propagating mode, so the
                // number of rows is not the number of steps and a row's frequency must be read
                // from its column.
                rows = morvane::mode_sweep(guide, range(start, stop, step), {.fill = {permittivity}});
            }
            // The propagates column is needed here to tell the filler row of a frequency without
            // modes from a real one. The 0 keeps the frequency and wavelength columns that
            // te_modes leaves out, since here they vary from row to row.
            return described_table<morvane::ModeRow>(
                ReportKind::modes, {}, rows, [](const morvane::ModeRow& r) { return r.propagates; }, nullptr,
                0, units);
        },
        "width"_a, "height"_a, "start"_a, "stop"_a, "step"_a, keyword("units", "units"),
        keyword("permittivity", "permittivity"),
        (R"doc(The rows of the mode analysis from start to stop in steps of step (GHz), in a guide filled
with a dielectric of relative permittivity er (air by default; every cutoff over sqrt(er)): one row per
propagating TE(m,n) mode ()doc" +
         keys_of(ReportKind::modes, {}, "propagates") + R"doc(), and for a frequency where
none propagates one row with propagates False, m = n = 0 and the TE10 cutoff as fc_GHz.)doc")
            .c_str());

    m.def(
        "synthesis_sweep",
        [](double given_length, const std::string& dimension, const std::string& impedance, float start,
           float stop, float step, float frequency, const py::object& res, const py::object& sr,
           const std::string& units_, float permittivity, float loss_tangent, float breakdown, float vswr,
           float altitude, const py::object& pressure, const std::string& roughness_model) {
            const auto units = units_named(units_);
            // Whether this is a width or a height depends on the dimension argument, which has not
            // been checked yet, so the error text speaks of the given dimension.
            const float given = inches(given_length, units, "the given dimension");
            const morvane::Fill fill{permittivity, loss_tangent, breakdown};
            const morvane::Derating derating = derating_of(vswr, altitude, pressure);
            // The match is exact, capitals included. The next line relies on this check: once it
            // has passed, whatever is not "height" is "width".
            if (dimension != "height" && dimension != "width")
                throw py::value_error("dimension must be \"height\" or \"width\", not \"" + dimension + "\"");
            const bool height = dimension == "height";
            const auto type = impedance_named(impedance);
            const auto wall = conductor(res, sr, roughness_model);
            std::vector<morvane::SynthesisRow> rows;
            {
                py::gil_scoped_release free;
                // Start, stop and step are impedance levels in ohms here, and the frequency is
                // fixed, the reverse of the other sweeps.
                rows = morvane::synthesis_sweep(
                    height ? morvane::Synthesized::height : morvane::Synthesized::width, given, type,
                    range(start, stop, step), frequency, wall, {.fill = fill, .derating = derating});
            }
            morvane::ReportInputs asked;
            asked.kind = ReportKind::synthesis, asked.units = units;
            asked.method = height ? morvane::Synthesized::height : morvane::Synthesized::width;
            // The range goes into levels and the one frequency into at. Put into frequencies, as
            // in the other sweeps, it would have ohms checked as GHz.
            asked.given = given, asked.type = type, asked.levels = range(start, stop, step);
            asked.at = frequency, asked.conductor = wall, asked.fill = fill, asked.derating = derating;
            // Calls the overload that checks the inputs as they stand. There is no range of
            // frequencies to narrow to the propagating rows.
            refuse_uncarried(asked);
            // The level asked for first, then the synthesis table's columns.
            Table out(rows.size());
            // This column must be made before described_table is called with the same table,
            // because the description's columns are added behind whatever the table already holds.
            float* level = out.floats("level_ohm");
            for (std::size_t k = 0; k < rows.size(); ++k) level[k] = rows[k].level;
            // width_sought names the sought side, the opposite of the side given, and so decides
            // whether the dimension's column is a_in or b_in. Passing the address of out makes the
            // columns join level_ohm in one table.
            return described_table<morvane::SynthesisRow>(ReportKind::synthesis,
                                                          {.width_sought = !height,
                                                           .filled = morvane::filled(fill),
                                                           .derated = morvane::derates(derating)},
                                                          rows, nullptr, &out, 0, units);
        },
        "given"_a, "dimension"_a, "impedance"_a, "start"_a, "stop"_a, "step"_a, "frequency"_a,
        keyword("resistivity", "conductor"), keyword("roughness", "roughness"), keyword("units", "units"),
        keyword("permittivity", "permittivity"), keyword("loss_tangent", "loss-tangent"),
        keyword("breakdown", "breakdown"), keyword("vswr", "vswr"), keyword("altitude", "altitude"),
        "pressure"_a = py::none(), keyword("roughness_model", "roughness-model"),
        (R"doc(The rows of the synthesis versus impedances: dimension "height" (given is the width) or
"width" (given is the height), one guide per level from start to stop in steps of step (ohms) at
frequency (GHz): level_ohm, then )doc" +
         keys_of(ReportKind::synthesis) + R"doc( (the synthesized dimension is b_in for a height,
a_in for a width). As the program does, a stop below the start is taken as the start.)doc")
            .c_str());
    m.def(
        "peak_power_derating",
        [](float vswr, float altitude, const py::object& pressure) {
            // derating_of refuses a pressure together with an altitude other than 0, so giving a
            // pressure alone works only while the default altitude is 0. As an example of the
            // result, a VSWR of 2 means |Gamma| = (2 - 1) / (2 + 1) = 1/3, and 1 / (4/3)^2 =
            // 0.5625.
            return double(morvane::peak_power_derating(derating_of(vswr, altitude, pressure)));
        },
        "vswr"_a, keyword("altitude", "altitude"), "pressure"_a = py::none(),
        R"doc(The share of the matched sea-level peak power carried with a standing wave of vswr and at
altitude metres: 1 / (1 + |Gamma|)^2 times the square of the standard atmosphere's pressure ratio
(VSWR 2: 0.5625); or at an absolute pressure (kPa) instead, the square of its ratio to 101.325 kPa.
ValueError for a VSWR below 1, an altitude outside -500 to 11,000 m, or a pressure not positive.)doc");

    m.def(
        "section",
        [](double width, double height, double length, float frequency, const py::object& res,
           const py::object& sr, float permittivity, float loss_tangent, const std::string& units_,
           const std::string& roughness_model) {
            const auto units = units_named(units_);
            // C++ leaves the order in which these arguments are evaluated open, so when, say, both
            // the guide and the conductor are bad, it is not settled which of them the error
            // names.
            const morvane::SectionAt s = morvane::section_at(
                {inches(width, units, "the width A"), inches(height, units, "the height B")},
                conductor(res, sr, roughness_model), inches(length, units, "the length L"), frequency,
                {permittivity, loss_tangent});
            py::dict out;
            // Stands before the columns here, whereas in section_sweep it follows the first one.
            // Code that reads by position instead of by key would notice the difference.
            out["propagates"] = s.propagates;
            // The key and the value are both taken in the same units, so that a key ending in _mm
            // never holds inches. Each result is a plain Python float, as there is one frequency.
            for (const morvane::ColumnDescription& column :
                 morvane::report_description(ReportKind::section).columns)
                out[py::str(morvane::column_key(column, units))] =
                    double(morvane::in_units(morvane::row_value(column, s), column.measure, units));
            return out;
        },
        "width"_a, "height"_a, "length"_a, "frequency"_a, keyword("resistivity", "conductor"),
        keyword("roughness", "roughness"), keyword("permittivity", "permittivity"),
        keyword("loss_tangent", "loss-tangent"), keyword("units", "units"),
        keyword("roughness_model", "roughness-model"),
        (R"doc(A straight section of the guide A x B, length long, at frequency (GHz), TE10, filled with a
dielectric of relative permittivity and loss tangent (air by default): propagates, then )doc" +
         keys_of(ReportKind::section) + R"doc( (phase constant, electrical length, group delay, the
walls' and the fill's loss over the length and their sum, S21 between ports matched to its TE10 wave
impedance, phase and group velocity over c, the wave impedance). NaN but f_GHz in cutoff.)doc")
            .c_str());
    m.def(
        "section_sweep",
        [](double width, double height, double length, float start, float stop, float step,
           const py::object& res, const py::object& sr, float permittivity, float loss_tangent,
           const std::string& units_, const std::string& roughness_model) {
            const auto units = units_named(units_);
            const morvane::Guide guide{inches(width, units, "the width A"),
                                       inches(height, units, "the height B")};
            // Converted once, so that the sweep and the check after it work with the identical
            // length.
            const float l = inches(length, units, "the length L");
            const morvane::Conductor walls = conductor(res, sr, roughness_model);
            std::vector<morvane::SectionAt> rows;
            {
                py::gil_scoped_release free;
                rows = morvane::section_sweep(guide, walls, l, range(start, stop, step),
                                              {.fill = {permittivity, loss_tangent}});
            }
            morvane::ReportInputs asked;
            asked.kind = ReportKind::section, asked.units = units, asked.guide = guide,
            asked.conductor = walls;
            // The fill is given without a breakdown field, since a section shows no peak power.
            // The length has to be included because the section's losses are totals over it.
            asked.frequencies = range(start, stop, step), asked.fill = {permittivity, loss_tangent},
            asked.length = l;
            // As in impedance_sweep, the check covers the first propagating row to the last, and
            // rows in cutoff at the start are left out of it.
            refuse_uncarried(
                asked, rows, [](const morvane::SectionAt& r) { return r.propagates; },
                &morvane::SectionAt::frequency);
            return described_table<morvane::SectionAt>(
                ReportKind::section, {}, rows, [](const morvane::SectionAt& r) { return r.propagates; },
                nullptr, 0, units);
        },
        "width"_a, "height"_a, "length"_a, "start"_a, "stop"_a, "step"_a, keyword("resistivity", "conductor"),
        keyword("roughness", "roughness"), keyword("permittivity", "permittivity"),
        keyword("loss_tangent", "loss-tangent"), keyword("units", "units"),
        keyword("roughness_model", "roughness-model"),
        (R"doc(The section of section() from start to stop in steps of step (GHz), as arrays: )doc" +
         keys_of(ReportKind::section) + R"doc(, and propagates after the first.)doc")
            .c_str());

    m.def(
        "below_cutoff_sweep",
        [](double width, double height, float start, float stop, float step, const py::object& attenuation,
           const std::string& units_, float permittivity) {
            const auto units = units_named(units_);
            const morvane::Guide guide{inches(width, units, "the width A"),
                                       inches(height, units, "the height B")};
            // Zero means that no vent depth is wanted. The value is passed to the library in that
            // sense, so a real attenuation of 0 must not get through, which the next check sees
            // to.
            const float vent =
                attenuation.is_none() ? 0.0f : number_argument(attenuation, "attenuation", " or None");
            // Written as a negation so that NaN is refused too: NaN > 0 is false, which makes the
            // whole condition true. None is excepted first because it has already become 0.
            if (!attenuation.is_none() && !(vent > 0 && std::isfinite(vent)))
                throw py::value_error("the attenuation (dB) must be positive and finite, not " +
                                      std::string(py::str(attenuation)));
            std::vector<morvane::BelowCutoffRow> rows;
            {
                py::gil_scoped_release free;
                rows = morvane::below_cutoff_sweep(guide, range(start, stop, step), vent,
                                                   {.fill = {permittivity}});
            }
            morvane::ReportInputs asked;
            asked.kind = ReportKind::below_cutoff, asked.units = units, asked.guide = guide;
            asked.frequencies = range(start, stop, step), asked.fill = {permittivity};
            // Set only when the caller gave one. Otherwise the field keeps its default and does
            // not count as an attenuation of 0 to be checked.
            if (!attenuation.is_none()) asked.attenuation = vent;
            // The predicate accepts each row because this table lies wholly below cutoff: nothing
            // in it propagates, yet every row has values to check. The range therefore runs from
            // the first row to the last.
            refuse_uncarried(
                asked, rows, [](const morvane::BelowCutoffRow&) { return true; },
                &morvane::BelowCutoffRow::frequency);
            // After the check above, vent > 0 is true exactly when an attenuation was given, so
            // the depth column appears just in that case.
            return described_table<morvane::BelowCutoffRow>(
                ReportKind::below_cutoff, {.with_depth = vent > 0}, rows, nullptr, nullptr, 0, units);
        },
        "width"_a, "height"_a, "start"_a, "stop"_a, "step"_a, "attenuation"_a = py::none(),
        keyword("units", "units"), keyword("permittivity", "permittivity"),
        (R"doc(Below the cutoff of the guide's lowest mode (TE10, or TE01 when the height exceeds the width):
the attenuation of its evanescent field, (2 pi / lambda_c) sqrt(1 - (f/fc)^2) in dB per inch (with a
fill of relative permittivity er the cutoff fc is the air guide's over sqrt(er)), from
start to stop in steps of step (GHz), all below the cutoff; with attenuation (dB) the depth of a
vent that attenuates by it: )doc" +
         keys_of(ReportKind::below_cutoff, {.with_depth = true}) + R"doc(. ValueError at or above the
cutoff, naming it.)doc")
            .c_str());
    m.def(
        "pick",
        [](float start, float stop, const py::object& step, const py::object& margins,
           const py::object& max_loss, const py::object& min_power, const py::object& res,
           const py::object& sr, const std::string& roughness_model, float permittivity, float loss_tangent,
           float breakdown, float vswr, float altitude, const py::object& pressure,
           const std::string& units_) {
            const auto units = units_named(units_);
            morvane::PickAsk ask;
            // A step of 0 asks the library to choose one, which the docstring gives as a hundredth
            // of the band.
            ask.band = {start, stop, step.is_none() ? 0.0f : number_argument(step, "step", " or None")};
            if (!margins.is_none()) {
                // The cast needs a sequence of exactly two numbers, low before high. Without
                // margins both fields keep their defaults and the sizes are judged by their
                // recommended bands.
                const auto pair = margins.cast<std::pair<float, float>>();
                ask.margin_low = pair.first, ask.margin_high = pair.second;
            }
            // The limit is brought to dB per foot, the unit the library compares in. With
            // units="mm", a limit of 0.1 dB per metre becomes 0.1 x 0.3048 = 0.03048 dB per foot.
            // None leaves the limit unset.
            if (!max_loss.is_none()) {
                // Per metre in millimetres, as the table's loss.
                ask.max_loss = morvane::from_units(number_argument(max_loss, "max_loss", " or None"),
                                                   morvane::Measure::loss, units);
            }
            // Kilowatts are the same in both systems of units, so this limit needs no conversion
            // as the loss does.
            if (!min_power.is_none()) ask.min_power = number_argument(min_power, "min_power", " or None");
            ask.conductor = conductor(res, sr, roughness_model);
            ask.fill = {permittivity, loss_tangent, breakdown};
            ask.derating = derating_of(vswr, altitude, pressure);
            morvane::Pick picked;
            {
                py::gil_scoped_release free;
                picked = morvane::pick_sizes(ask);
            }
            py::dict out;
            // The size's column, a name: a list of the description's names, then the numbers as arrays.
            for (const morvane::ColumnDescription& column :
                 morvane::report_description(ReportKind::pick).columns) {
                // Numeric columns are left to described_table below, because names cannot go into
                // a float array.
                if (column.measure != morvane::Measure::name) continue;
                py::list names;
                // row_value gives a name as a number, the index into the column's list of names.
                // It is turned back into an index here, so it must be a whole number within that
                // list.
                for (const morvane::PickRow& row : picked.rows)
                    names.append(column.names[std::size_t(morvane::row_value(column, row))]);
                out[py::str(std::string(column.key))] = names;
            }
            // The derated flag is fixed to true, so that the power columns and their keys are the
            // same whether or not a derating was asked for. The arrays are added to the dict by
            // reference and not copied.
            for (const auto& [key, values] : described_table<morvane::PickRow>(
                     ReportKind::pick, {.derated = true}, picked.rows, nullptr, nullptr, 0, units))
                out[key] = values;
            out["covering"] = picked.covering;
            // The notes need the request as well as the result, since they tell what each limit
            // dropped and by how much, in the caller's units.
            out["notes"] = morvane::pick_notes(picked, ask, units);
            return out;
        },
        "start"_a, "stop"_a, "step"_a = py::none(), "margins"_a = py::none(), "max_loss"_a = py::none(),
        "min_power"_a = py::none(), keyword("resistivity", "conductor"), keyword("roughness", "roughness"),
        keyword("roughness_model", "roughness-model"), keyword("permittivity", "permittivity"),
        keyword("loss_tangent", "loss-tangent"), keyword("breakdown", "breakdown"), keyword("vswr", "vswr"),
        keyword("altitude", "altitude"), "pressure"_a = py::none(), keyword("units", "units"),
        (R"doc(The standard sizes that carry the band start to stop (GHz) in TE10 alone, as morvane-report
pick gives them: those whose recommended band covers it or, with margins=(low, high) (1.25, 0.95 for
example), whose single-mode band does with the band's start at least low times the lowest cutoff and
its stop at most high times the next mode's; each with its worst loss and least peak power over the
band (swept at step, by default a hundredth of the band, and at stop), ranked by the loss. max_loss
(dB/ft; dB/m with units="mm") and min_power (kW, derated with vswr, altitude or pressure) drop the
sizes that miss them. A dict: size (names), )doc" +
         keys_of(ReportKind::pick, {.derated = true}) + R"doc( as arrays, covering (False when no size covers
the band: the rows are then the nearest) and notes (why none covers, what each limit dropped and by
how much the best of the dropped missed).)doc")
            .c_str());
    // Used by both functions below, so that one size looks the same in the list and when looked up
    // by name. Each of them captures it by value, because this local is gone once the module has
    // been set up. The lengths are in inches throughout, as there is no units argument.
    auto size_dict = [](const morvane::StandardSize& size) {
        py::dict d;
        d["eia"] = size.eia, d["iec"] = size.iec, d["british"] = size.british;
        d["ieee"] = size.ieee, d["precise"] = size.precise;
        d["width"] = double(size.width), d["height"] = double(size.height);
        d["band_low"] = double(size.band_low), d["band_high"] = double(size.band_high);
        return d;
    };
    m.def(
        "standard_sizes",
        [size_dict] {
            py::list out;
            // The list and its dicts are made afresh at each call, so a caller may change them
            // without affecting later calls.
            for (const morvane::StandardSize& size : morvane::standard_sizes()) out.append(size_dict(size));
            return out;
        },
        R"doc(The standard rectangular sizes WR-2300 down to WR-3, widest first: dicts of eia ("WR-90"),
iec ("R100"), british ("WG16"), ieee (IEEE 1785.1's "WM-2540" for WR-10 to WR-3, else "") and
precise ("WR-6.5" for WR-6 to WR-3, else ""), width and height (inches) and band_low, band_high
(EIA's recommended TE10 band, GHz).)doc");
    // Nothing is caught here: the library's exception for an unknown name goes through to
    // pybind11, which turns it into the Python error with its message.
    m.def(
        "standard_size",
        [size_dict](const std::string& name) { return size_dict(morvane::standard_size(name)); }, "name"_a,
        R"doc(A standard size by any of its names, without regard to case, hyphens or blanks ("WR-90",
"wr90", "R100", "WG16", "WM-2540", "WR-6.5"), as the dict of standard_sizes; ValueError naming the nearest names when
none is called so.)doc");
}
