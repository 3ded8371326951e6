// SPDX-License-Identifier: MIT
#pragma once
// morvane's reports by name: what each kind is (its description: inputs,
// heading, columns, figure panels), a report asked for by named inputs and
// their checks, its text as morvane stores it, its table and CSV, and the
// answers that make the dialog store it. The computations themselves are in
// morvane/waveguide.h, which this header includes.
//
// Contents
//   ReportKind, report_descriptions ........... the kinds and what each is
//   ReportInputs, check_report_inputs ......... a report's inputs and their checks
//   ReportRequest, report_request, report_rows  a report by its named inputs
//   write_report .............................. its text as morvane stores it
//   read_report_table, write_report_table ..... its table, and as CSV
// The dialog's answers that make morvane store a report: morvane/dialog_answers.h.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "morvane/ridged_guide.h"
#include "morvane/tolerances.h"
#include "morvane/waveguide.h"

namespace morvane {

// ---- A report by its named inputs -------------------------------------------

// The six reports of the program, in the order of its menus, then those of the library alone.
enum class ReportKind : std::int32_t {
    impedance = 1,          // analysis option 1
    sensitivity,            // analysis option 2
    modes,                  // analysis option 3
    synthesis,              // synthesis option 1: versus impedance levels
    synthesis_frequency,    // synthesis option 2: one level, then the impedance table
    synthesis_sensitivity,  // synthesis option 3: one level, then the sensitivity table
    // Reports the dialog has not:
    below_cutoff,  // the attenuation of the lowest mode below its cutoff
    section,       // a length of guide: phase, delay, loss and S21 (and its Touchstone file)
    pick,          // the standard sizes that carry a band, by their worst loss (pick_sizes)
    spread,        // a section as machined: its spread by tolerances, and its yield (section_spread)
};

// The cross-section of a report's guide: rectangular (A by B), circular
// (a round guide of diameter D, given by --diameter), or ridged (A by B
// with one ridge or two, S wide, a gap D: --ridge).
enum class GuideShape : std::int32_t { rectangular, circular, ridged };

// The units of a report's lengths: inches (and losses in dB per foot), or
// millimetres (and dB per metre). The conversions are those of the units'
// definitions, applied to the computed floats.
enum class LengthUnits { inches, millimetres };
inline constexpr double millimetres_per_inch = 25.4, metres_per_foot = 0.3048;

// What a report's heading prints, each value as printed (blanks trimmed),
// by its key in the kind's description ("a", "fc10", "design"; see
// HeadingValueDescription); none for a value its kind of heading does not print.
struct ReportHeading {
    LengthUnits units = LengthUnits::inches;                   // of its lengths, losses and columns
    GuideShape shape = GuideShape::rectangular;                // the guide's cross-section
    std::string columns;                                       // the CSV header row, in those units
    std::vector<std::pair<std::string, std::string>> printed;  // key and value, each key once

    // The value printed under `key`; empty when none is.
    std::string_view value(std::string_view key) const {
        for (const auto& [k, v] : printed)
            if (k == key) return v;
        return {};
    }
    void set(std::string_view key, std::string_view value) {
        for (auto& [k, v] : printed)
            if (k == key) return void(v = value);
        printed.emplace_back(key, value);
    }
};

// ---- What each kind of report is --------------------------------------------
// One description per kind, the only statement of its name, title, inputs,
// heading, columns and figure panels: morvane-report's options and help, the
// page's form, table and figures, the Python module's columns and
// morvane-plot's figures and CSV columns are all made from it.

// What a value measures, and so its unit.
enum class Measure : std::int32_t {
    length,          // inches (millimetres in a metric report)
    frequency,       // GHz
    impedance,       // ohms
    resistivity,     // micro-ohm-cm
    roughness,       // micro-inches, in either units
    loss,            // dB per foot (dB per metre in a metric report)
    attenuation,     // dB per inch (dB per metre in a metric report)
    phase_constant,  // radians per inch (per metre in a metric report)
    angle,           // degrees
    delay,           // ns
    power,           // kW
    ratio,           // a relative change per relative change, or a percent
    count,           // a whole number (a mode index)
    choice,          // one of a few named choices
    flag,            // given or not; a column's yes or no
    name,            // a text: a size's or a file's name, a mode's type
};

// Some parts of a report exist only in some of its forms.
enum class Variant : std::int32_t {
    always,
    height_sought,  // a synthesis of the height (the width given)
    width_sought,   // a synthesis of the width (the height given)
    with_tm,        // a mode report with the TM modes
    with_depth,     // a below-cutoff report with an attenuation to give the depth for
    filled,         // a guide filled with other than air
    derated,        // a peak power derated
    heated,         // an average power from the walls' heating
    plated,         // walls plated
};
struct ReportForm {
    bool width_sought = false;
    bool with_tm = false;
    bool with_depth = false;
    bool filled = false;   // a guide filled with other than air
    bool derated = false;  // a peak power derated for a VSWR, an altitude or a pressure
    bool heated = false;   // an average power from the walls' heating asked for
    bool plated = false;   // walls plated
};
constexpr bool part_of(Variant v, ReportForm form) {
    return v == Variant::always || (v == Variant::height_sought && !form.width_sought) ||
           (v == Variant::width_sought && form.width_sought) || (v == Variant::with_tm && form.with_tm) ||
           (v == Variant::with_depth && form.with_depth) || (v == Variant::filled && form.filled) ||
           (v == Variant::derated && form.derated) || (v == Variant::heated && form.heated) ||
           (v == Variant::plated && form.plated);
}

// A named input, as morvane-report's option --NAME and the page's NAME= call it.
struct InputDescription {
    std::string_view name = {};
    Measure measure = {};
    std::string_view label = {};      // a few words, for a form
    std::string_view unit = {};       // of a value given as a number ("": none; a length's is the units')
    std::string_view help = {};       // a line of morvane-report --help
    std::string_view fallback = {};   // what is taken when it is not given ("": nothing; it may be needed)
    std::string_view delivered = {};  // its value in the delivered defaults file ("": none there)
    std::span<const std::string_view> choices = {};        // a choice's values, or a name's menu entries
    std::span<const std::string_view> choice_labels = {};  // what a form shows for each choice ("": the same)
    std::string_view shown_as = {};     // the heading value that shows a length in inches ("": none)
    std::string_view group = {};        // the part of a form that holds it ("": no field of its own)
    bool by_size = false;               // a dimension a standard size gives when one is named
    std::string_view value_label = {};  // a conductor's or finish's value, given as a number ("Resistivity")
    std::span<const std::string_view> parts = {};  // of a value given as PART:PART:... (levels)
};

// A value of the heading, as printed.
struct HeadingValueDescription {
    std::string_view key = {};  // the name of the value; also {key} in the texts of a figure
    std::string_view label = {};
    Measure measure = {};
    std::string_view unit = {};
};

// A column's value in a row of its kind's sweep (ImpedanceRow for the
// impedance kinds, SensitivityRow, PickRow, ModeRow, SynthesisRow,
// BelowCutoffRow, SectionAt, SectionSpreadAt; of a round guide CircularAt and
// CircularModeRow; of a ridged guide RidgedAt and RidgedSynthesisRow), read through the row's own type: see
// row_field and row_value.
template <typename Row>
using RowReader = float (*)(const Row&);
template <template <typename> class Of>
using OfEachRow =
    std::variant<std::monostate, Of<ImpedanceRow>, Of<SensitivityRow>, Of<PickRow>, Of<ModeRow>,
                 Of<SynthesisRow>, Of<BelowCutoffRow>, Of<SectionAt>, Of<CircularAt>, Of<CircularModeRow>,
                 Of<CircularSynthesisRow>, Of<RidgedAt>, Of<RidgedSynthesisRow>, Of<SectionSpreadAt>>;
using RowField = OfEachRow<RowReader>;

namespace detail {
template <typename Member>
struct MemberOf;
template <typename Value, typename Row>
struct MemberOf<Value Row::*> {
    using row = Row;
};
template <auto member>
using RowOf = typename MemberOf<decltype(member)>::row;
template <auto member>
float read_member(const RowOf<member>& row) {
    return float(row.*member);
}
template <auto part, auto member>
float read_part_member(const RowOf<part>& row) {
    return float((row.*part).*member);
}
}  // namespace detail

// The column is a member of the row (a whole number as its float, a flag
// as 0 or 1), or a member of a part of it.
template <auto member>
constexpr RowField row_field() {
    return RowReader<detail::RowOf<member>>(&detail::read_member<member>);
}
template <auto part, auto member>
constexpr RowField row_field() {
    return RowReader<detail::RowOf<part>>(&detail::read_part_member<part, member>);
}

// A column of the report's table; a table has at most most_table_columns.
inline constexpr std::size_t most_table_columns = 26;
struct ColumnDescription {
    std::string_view key = {};    // the CSV and Python name, its unit included ("f_GHz", "wl_in")
    std::string_view label = {};  // the page's column heading, without the unit
    Measure measure = {};
    std::string_view unit = {};  // as shown ("GHz", "in", "ohms", "dB/ft", "kW"; "" none)
    // As the inch report prints it: Fw.d, or Iw (decimals -1), or a text
    // (width 0): one of `names`, by the value. The metric report prints a
    // length with a decimal fewer (column_decimals).
    std::int32_t width = 0, decimals = 0;
    Variant variant = {};
    RowField field = {};  // the value in a row of its kind's sweep: see row_value

    std::span<const std::string_view> names = {};
};

// A curve of a figure panel: a column drawn against the panel's x column.
struct SeriesDescription {
    std::string_view column = {};  // by key
    std::string_view label = {};   // its legend
    std::int32_t colour = {};      // its place in the ten-colour cycle every door draws with
    std::string_view at_infinity =
        {};                // the legend of its value at infinite frequency, drawn dashed ("": none)
    bool right_axis = {};  // against the panel's right-hand axis
    bool per_mode = {};    // one curve per mode (the mode report)
    Variant variant = {};
    // A curve per mode tells the modes apart by these columns and names each
    // with its cutoff.
    struct ModeColumns {
        std::string_view m = {}, n = {}, cutoff = {}, type = {};
        // A TM mode's curve lies on its TE twin's (TM(m,n) and TE(m,n) share
        // a cutoff in a rectangular guide, not in a round one).
        bool tm_twins = true;
    } mode_columns = {};
};
// A vertical line across the panels at a heading value, labelled before + value + after.
struct MarkerDescription {
    std::string_view value = {};  // the heading value's key
    std::string_view before = {}, after = {};
    bool design = {};  // the design frequency, drawn apart from the cutoffs
    // The design level: a point at the heading value `level` on the first
    // panel, at x, labelled `before` with its {key}s filled in (see filled_in).
    std::string_view level = {};
};
struct PanelDescription {
    std::string_view title = {};        // its axis title, unit included ({length}, {loss}: see filled_in)
    std::string_view right_title = {};  // of the right-hand axis ("": none)
    bool log_y = {};
    std::span<const SeriesDescription> series = {};
    Variant variant = {};
};

struct ReportDescription {
    ReportKind kind = {};
    // The kind whose table (its column heads, rows and figure) this kind's
    // report prints: a synthesis at one level prints an analysis' table
    // ({}: its own; see table_kind).
    ReportKind table = {};
    std::string_view name = {};                     // as morvane-report's KIND and the page's kind= call it
    std::string_view title = {};                    // "Impedance analysis"
    std::string_view tm_title = {};                 // the title with the TM modes ("": the same)
    std::string_view summary = {};                  // a line of morvane-report --help
    std::int32_t function = {};                     // the dialog's function (1 analysis, 2 synthesis)
    std::string_view function_name = {};            // and its name: "analysis" or "synthesis"
    std::int32_t option = {};                       // and its option
    std::span<const std::string_view> inputs = {};  // the names of the inputs it takes, in order
    std::string_view cutoff_note = {};              // what a row in cutoff says, with {key}s of the heading
    std::int32_t cutoff_cells = {};                 // the cells a row in cutoff prints before its note
    std::string_view infinity_label = {};  // the name of the row of values at infinite frequency ("": none)
    std::span<const HeadingValueDescription> heading = {};
    std::span<const ColumnDescription> columns = {};
    // How many of the columns, the leading ones, the report's text prints (a
    // stored report has them, and morvane-plot reads them back), a derated
    // peak power apart (see in_text); the others are in its table, CSV and
    // figures only.
    std::size_t text_columns = {};
    // The figure: the x column by key, or "" for the impedance level a
    // synthesis sweeps (the column of the impedance asked for).
    std::string_view x_column = {};
    std::string_view x_title = {};  // with {key}s of the heading
    std::span<const MarkerDescription> markers = {};
    std::span<const PanelDescription> panels = {};
    // The figure's caption, a part to each entry, with {key}s of the heading
    // (a part whose values are not printed is left out; of alternatives
    // "A|B", the first whose values are), {fill} (the fill, where not air)
    // and {air_breakdown} (the reports' own breakdown field): figure_caption.
    std::span<const std::string_view> caption = {};
    bool touchstone = {};        // has a Touchstone file (write_touchstone)
    ReportKind links_to = {};    // each row offers a report of this kind ({}: none; see TableExtras)
    bool warnings_in_text = {};  // its text states its warnings itself (a pick's notes)
    // An example's inputs as options ("--size WR-284 ..."), for a kind the
    // delivered defaults file's values make no example of ("": they do).
    std::string_view example = {};
    // The cross-section this description is of. A kind is described for the
    // rectangular guide; its form for a round guide (the same name, its own
    // inputs, heading, columns and figure) is `circular`, or none, and then
    // `no_circular` says why the kind has no meaning for a round guide.
    GuideShape shape = GuideShape::rectangular;
    const ReportDescription* circular = nullptr;
    std::string_view no_circular = {};
    // The same of a ridged guide.
    const ReportDescription* ridged = nullptr;
    std::string_view no_ridged = {};
    // The lowest mode's field of its cross-section is shown beside it (a
    // ridged guide that the report solves once: see field_picture).
    bool draws_field = {};
    // Its report draws many sections at random (a spread): a door says
    // so while it computes, which may take seconds.
    bool draws_samples = {};
};

// Whether the kind's text prints its column k (in a form that has it): one
// of its leading text_columns, or a derated peak power or an average power after them.
constexpr bool in_text(const ReportDescription& kind, std::size_t k) {
    return k < kind.text_columns || kind.columns[k].variant == Variant::derated ||
           kind.columns[k].variant == Variant::heated;
}

// The kind whose table the kind's report prints: its own, or an analysis'.
constexpr ReportKind table_kind(const ReportDescription& kind) {
    return kind.table == ReportKind{} ? kind.kind : kind.table;
}

// Whether the kind takes the named input.
constexpr bool takes(const ReportDescription& kind, std::string_view input) {
    for (const std::string_view name : kind.inputs)
        if (name == input) return true;
    return false;
}

// The kinds, in the order of ReportKind.
MORVANE_API std::span<const ReportDescription> report_descriptions();
// A kind by name; nullptr when none is called so.
MORVANE_API const ReportDescription* report_description(std::string_view name);
MORVANE_API const ReportDescription& report_description(ReportKind kind);
// The kind's form for the cross-section; nullptr when it has none.
MORVANE_API const ReportDescription* report_description(ReportKind kind, GuideShape shape);
// A guide of the cross-section as the texts name it: "rectangular guide", "round guide", "ridged guide".
MORVANE_API std::string_view guide_shape_name(GuideShape shape);
struct ReportInputs;
// The description of the inputs' kind for their cross-section
// (invalid_argument, with the reason, for a kind that has no round or ridged guide).
MORVANE_API const ReportDescription& report_description(const ReportInputs& inputs);
// Every named input of any kind, each once, in the order of morvane-report's options.
MORVANE_API std::span<const InputDescription> report_inputs();
MORVANE_API const InputDescription* report_input(std::string_view name);
// An input's line of help: what it is, its choices, and what is taken without it.
MORVANE_API std::string input_help(const InputDescription& input);

// A value of a result the library gives as one set (a guide's cutoff, a
// synthesized guide), under the key the Python module names it by; a
// synthesized guide's are read back from those keys too (`set`).
template <typename Result>
struct ResultValue {
    std::string_view key = {};  // its unit included ("fc10_GHz")
    Measure measure = {};
    float (*get)(const Result&) = nullptr;
    void (*set)(Result&, float) = nullptr;
    std::span<const std::string_view> names = {};  // of a value given by name, by the value
    bool asked = false;  // a synthesis's: a value it was asked for, not one it found
};
MORVANE_API std::span<const ResultValue<Cutoff>> cutoff_values();
MORVANE_API std::span<const ResultValue<Synthesis>> synthesis_values();
// A column's value from a row of its kind (a flag as 0 or 1); NaN from a
// row of another kind's sweep.
template <typename Row>
float row_value(const ColumnDescription& column, const Row& row) {
    const RowReader<Row>* read = std::get_if<RowReader<Row>>(&column.field);
    return read ? (*read)(row) : std::numeric_limits<float>::quiet_NaN();
}
// The heading value `key` of the kind as printed; empty when the kind has none so called.
MORVANE_API std::string_view heading_value(const ReportDescription& kind, const ReportHeading& heading,
                                           std::string_view key);
// `text` with each {key} of the kind's heading values replaced by that value
// as printed, {x} by `x` (the label of a figure's x column), and {length}
// and {loss} by the heading's units of length and loss.
MORVANE_API std::string filled_in(std::string_view text, const ReportDescription& kind,
                                  const ReportHeading& heading, std::string_view x = "");

// ---- The descriptions in either units -----------------------------------------
// A unit as shown ("in", "dB/ft", "dB/in", ...) in the given units: "mm" and "dB/m" in millimetres.
MORVANE_API std::string_view unit_in(std::string_view unit, LengthUnits units);
// A column's CSV and Python name in the given units: wl_in becomes wl_mm,
// loss_dB_per_ft loss_dB_per_m, alpha_dB_per_in alpha_dB_per_m.
MORVANE_API std::string column_key(const ColumnDescription& column, LengthUnits units);
// The decimals a report in the given units prints the column with (-1 a whole number).
MORVANE_API std::int32_t column_decimals(const ColumnDescription& column, LengthUnits units);
// A measure per unit length in inches (dB or radians per inch): per metre in millimetres.
constexpr bool per_inch(Measure measure) {
    return measure == Measure::attenuation || measure == Measure::phase_constant;
}
// A value of the measure, computed in inches or dB per foot, in the given
// units: the float nearest the product (or quotient) of the float and the
// units' definition.
inline float in_units(float value, Measure measure, LengthUnits units) {
    if (units == LengthUnits::inches) return value;
    if (measure == Measure::length) return float(double(value) * millimetres_per_inch);
    if (measure == Measure::loss) return float(double(value) / metres_per_foot);
    if (per_inch(measure)) return float(double(value) / (millimetres_per_inch / 1000));
    return value;
}
// A length given in millimetres, in the inches computed with: the float
// nearest its quotient by 25.4 (converted once).
inline float inches_from_millimetres(double mm) { return float(mm / millimetres_per_inch); }
// A length or a loss given in the units, in inches or dB per foot as they
// are computed with (a loss per metre times 0.3048); another measure as given.
inline float from_units(float value, Measure measure, LengthUnits units) {
    if (units == LengthUnits::inches) return value;
    if (measure == Measure::length) return inches_from_millimetres(value);
    if (measure == Measure::loss) return float(double(value) * metres_per_foot);
    return value;
}
// What a report is computed from; each kind reads the fields it needs.
struct ReportInputs {
    ReportKind kind = ReportKind::impedance;
    LengthUnits units = LengthUnits::inches;     // the lengths' as given: the checks speak them
    GuideShape shape = GuideShape::rectangular;  // and so which of `guide` and `round` is given
    Guide guide;                                 // the analysis kinds
    CircularGuide round;                         // the same of a round guide (inches)
    RidgedGuide ridged;                          // and of a ridged one (its A and B those of `guide`)
    CircularMode round_mode = {false, 1, 1};     // a round guide's section: its mode (TE11 unless asked)
    Synthesized method = Synthesized::height;    // the synthesis kinds: the dimension sought,
    float given = 0;                             // and the other one (inches)
    Conductor conductor;                         // impedance, synthesis, synthesis_frequency
    // impedance and section: the walls' temperature, and the factors it has
    // set the conductor's resistivity and the dimensions by (the values
    // above are those at the temperature)
    WallsAtTemperature walls_temperature;
    Range frequencies;                          // all kinds but synthesis (GHz)
    float central = 0;                          // impedance: the central region S (inches)
    Impedance type = Impedance::power_current;  // the synthesis kinds
    float level = 0;                            // synthesis_frequency, synthesis_sensitivity (ohms)
    Range levels;                               // synthesis (ohms; a round guide's: TE11 cutoffs, GHz)
    // a round guide's synthesis: its cutoffs those of the guides that hold the
    // band `frequencies` with the margins (1:1 where none are given)
    bool band_held = false;
    float at = 0;      // the synthesis kinds: the design frequency (GHz)
    Fill fill;         // below_cutoff, section: the guide's fill (air by default)
    float length = 0;  // section: its length (inches)
    // section: the real reference (ohms) its Touchstone file's ports are
    // renormalized to through the line impedance `type`; NaN: none, each
    // port matched to the section's TE10 wave impedance.
    float reference = std::numeric_limits<float>::quiet_NaN();
    // impedance and the synthesis kinds with peak power: what its derated column is derated for
    Derating derating;
    // below_cutoff: the attenuation a vent's depth is given for (dB; NaN: none asked)
    float attenuation = std::numeric_limits<float>::quiet_NaN();
    // pick and a band held: the margins of the single-mode band (0 and 0:
    // the recommended bands; 1:1 for a band held), and the limits (NaN: none): the worst loss (dB per foot)
    // and the least peak power (kW, derated where a derating is asked).
    float margin_low = 0, margin_high = 0;
    float max_loss = std::numeric_limits<float>::quiet_NaN();
    float min_power = std::numeric_limits<float>::quiet_NaN();
    // impedance, the rectangular syntheses and pick: an average power from
    // the walls' heating (none: not asked), and a pick's least (kW; NaN: none)
    std::optional<Heating> heating;
    float min_average_power = std::numeric_limits<float>::quiet_NaN();
    // spread: the tolerances (inches; of er) and how they spread, the
    // samples drawn from the seed, and the phase limit of the yield (degrees)
    Tolerances tolerances;
    std::int32_t samples = 10000;
    std::int32_t seed = 1;
    float phase_limit = 2;
};
// A pick's inputs as pick_sizes takes them (frequencies the band and its step).
MORVANE_API PickAsk pick_ask(const ReportInputs& inputs);
// What a pick says beside its rows, a sentence each, in the units given:
// why no size covers the band (the rows are then the nearest), and what
// each limit drops with how far the best of the dropped misses it.
MORVANE_API std::vector<std::string> pick_notes(const Pick& pick, const PickAsk& ask, LengthUnits units);
// The attenuation of a vent asked for, as the sweep takes it (0: none).
inline float vent_attenuation(const ReportInputs& in) { return in.attenuation > 0 ? in.attenuation : 0.0f; }

// A named input that the report cannot be computed from. `input` is its
// name as morvane-report and the browser page call it: width, height, given,
// conductor, roughness, from, to, step, central, level, levels, at.
struct InputProblem {
    std::string input;
    std::string message;  // what is wrong, in words, with the values concerned
};
// Every problem of the inputs, in the order above; empty when the report can
// be computed. Beside the library's own refusals these are the dialog's
// tests (start and stop of a synthesis strictly between the TE10 and TE20
// cutoffs of the given width, S narrower than A, the design frequency within
// the sweep or, for a height synthesized versus levels, above the width's
// TE10 cutoff) and: an analysis's start and stop within the guide's
// single-mode band (single_mode_band) and a guide no higher than wide, a
// stop below the start, a step not positive, more than 100 million rows, a
// level for which no dimension exists. A modes report is not held to the
// band: it may start in cutoff and sweep above every cutoff.
MORVANE_API std::vector<InputProblem> check_report_inputs(const ReportInputs& inputs);
// The lowest mode's field of the request's cross-section, where its
// description draws one: as the solver gave it for the report (no new
// solve after it); none otherwise.
MORVANE_API std::optional<FieldPicture> field_picture(const ReportInputs& inputs);
// The last of those checks alone, for inputs a caller has checked its own
// way (a sweep in cutoff at its start, say): whether the report of them
// carries its values, its heading's and its first and last rows' (no NaN,
// infinity or field of asterisks), the input refused named as above.
MORVANE_API std::vector<InputProblem> check_report_values(const ReportInputs& inputs);
// What a reader of a synthesis should be told, one sentence each: synthesized
// guides that carry more than TE10 (higher than wide, or the next mode
// propagating) at the design frequency, or within the sweep of a guide
// synthesized at one level. None for the other reports but a pick. The inputs have
// passed check_report_inputs; the sweep's ends decide, as the synthesized
// dimension moves one way with the level. A pick's are its notes (pick_notes).
MORVANE_API std::vector<std::string> report_warnings(const ReportInputs& inputs);

// ---- Reports as the program writes them -------------------------------------

// A report asked for by named inputs, as morvane-report's options and the
// browser page's address name them (without their dashes): size, width,
// height (or diameter, of a round guide; with ridge, ridge-width and gap, of
// a ridged one), method, given, units, conductor, roughness, from, to, step,
// central, impedance, level, levels, at, tm, stored-name.
struct ReportRequest {
    ReportInputs inputs;    // every length in inches
    bool tm_modes = false;  // modes: the TM modes too
    // The menu entry that names the conductor (1 to 6) and the finish (1 to
    // 5), or 0 for a value that no menu entry has.
    std::int32_t conductor_choice = 4, finish_choice = 5;
    // The plating as given, at 20 C (inputs' is at the walls' temperature).
    Plating plating_given;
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
// synthesis-frequency, synthesis-sensitivity, below-cutoff, section, pick, spread. A flag (tm) takes the text
// "", "1" or "true". Numbers are decimal (as 8.2, 1e-6); in millimetres each
// length is converted once to inches. The request's values are not checked
// here: check_report_inputs(request.inputs) says what the computations
// cannot take.
// The inputs a kind takes, by name, in the order above, then those its forms
// for a round and a ridged guide take besides (diameter; ridge, ridge-width,
// gap) (NamedInputError for an unknown kind).
MORVANE_API std::vector<std::string_view> report_input_names(std::string_view kind);
// What the request's messages call an input: its name after `prefix`
// ("--height"), or the label its description gives it ("height B"), as a
// form shows it.
enum class InputNames { options, labels };
MORVANE_API ReportRequest report_request(std::string_view kind,
                                         const std::vector<std::pair<std::string, std::string>>& named,
                                         std::string_view prefix = "",
                                         InputNames names = InputNames::options);

// What a standard size gives an input of a report (inches, GHz): the width
// and height of a guide given, and the dimension a synthesis keeps (the
// width when it seeks the height); for a form, its recommended band, a
// central region of half its width and a design frequency at the band's
// middle; NaN for an input the size gives nothing. report_request takes
// the dimensions from it.
MORVANE_API float size_gives(const StandardSize& size, std::string_view input, Synthesized method);

// The named inputs (as report_request takes them) of the impedance report of
// a size a pick offers: the pick's units, conductor and finish (by name
// when chosen so), fill and derating, the size, the band asked for within
// the size's band, the pick's step (or a hundredth of that band), and the
// central region the size gives (size_gives).
MORVANE_API std::vector<std::pair<std::string, std::string>> pick_impedance_inputs(const ReportRequest& pick,
                                                                                   const PickRow& row);

// The key of the column a figure of the request's report is drawn against:
// its kind's x column, or for a synthesis versus levels the column of the
// impedance the levels are of.
MORVANE_API std::string_view figure_x_column(const ReportRequest& request);

// Which form of its kind the request's report takes.
MORVANE_API ReportForm report_form(const ReportRequest& request);

// The rows of the request's table, the Infinity row apart, counted without
// computing them: one per frequency or level, and in a modes report one per
// mode that propagates (TE, and TM when asked) at each frequency, or one
// where none does (counted up to most + 1 only: a mode report of more rows
// gives most + 1). The request's
// inputs must pass check_report_inputs.
MORVANE_API std::int64_t report_rows(const ReportRequest& request, std::int64_t most);

// The text morvane stores for the request's report, byte for byte (CR LF
// lines; in millimetres the metric report, in the same style: lengths in
// mm with a decimal fewer, losses in dB per metre), its header dated `when`
// (month, day, year, hour, minute, second), handed to `out` a piece of
// whole lines at a time. The request's inputs must pass check_report_inputs.
using TextOut = std::function<void(std::string_view)>;
struct ReportDate {
    std::int32_t month = 1, day = 1, year = 2000, hour = 0, minute = 0, second = 0;
};
MORVANE_API void write_report(const ReportRequest& request, ReportDate when, const TextOut& out);

// The report's table as morvane-plot reads it back from that text: what the
// heading prints (ReportHeading, above) and each row's cells as printed;
// beside them each value in full, also where the report prints asterisks.
struct TableRow {
    enum class Kind { data, cutoff, infinity } kind = Kind::data;
    std::size_t columns = 0;
    std::array<std::string_view, most_table_columns> cell{};  // as printed, empty where the row prints none
    std::array<float, most_table_columns> value{};            // its value in full; NaN where the row has none
};
// The heading goes to `begun` when it is read (central and percent still
// empty), then the rows to `each` (their views live until it returns); the
// whole heading comes back at the end.
MORVANE_API ReportHeading read_report_table(const ReportRequest& request, const EachRow<ReportHeading>& begun,
                                            const EachRow<TableRow>& each);
// What a report's table comes with, from the same computation: the
// warnings report_warnings gives and, of a kind whose rows each offer a
// report of another kind (ReportDescription::links_to: a pick's sizes,
// their impedance reports), each row's named inputs of that report.
struct TableExtras {
    std::vector<std::string> warnings;
    std::vector<std::vector<std::pair<std::string, std::string>>> links;
};
MORVANE_API ReportHeading read_report_table(const ReportRequest& request, const EachRow<ReportHeading>& begun,
                                            const EachRow<TableRow>& each, TableExtras& extras);
// The table as CSV, in the request's units (columns _mm and loss_dB_per_m in
// millimetres): the columns and rows of the report's table, each value to
// the fewest digits that read back as its float (std::to_chars' shortest
// form), so that a script gets the values computed; "inf" for the
// frequency of the Infinity row, empty where a row has no value.
// (morvane-plot --csv copies the printed digits of a stored report instead.)
MORVANE_API void write_report_table(const ReportRequest& request, const TextOut& out);
// A section's report (kind section) as a Touchstone 1.1 two-port file
// (.s2p), CR LF lines: comment lines naming the guide, fill, conductor,
// length and the ports' definition, "# GHZ S MA R r", then per frequency S11,
// S21, S12, S22 in magnitude and angle (degrees), each in full, and the
// port's impedance in a comment. Without a reference each port is matched
// to the section's TE10 wave impedance (S11 = S22 = 0, S21 = S12 =
// exp(-gamma L); R 50 nominal); with one (inputs.reference, ohms) both ports
// are renormalized to it through the line impedance inputs.type.
// invalid_argument for another kind. The inputs must pass check_report_inputs.
MORVANE_API void write_touchstone(const ReportRequest& request, const TextOut& out);
// A value as that CSV writes it, at `out` (room for most_value_characters); its length.
inline constexpr std::size_t most_value_characters = 16;
MORVANE_API std::size_t full_value(char* out, float value);
// A value in fixed form with `decimals` decimals, or more where it needs
// them for `figures` significant figures (0.009884583 to three: 0.00988), at
// `out` (room for most_figures_characters); its length.
inline constexpr std::size_t most_figures_characters = 64;
MORVANE_API std::size_t value_to_figures(char* out, float value, std::int32_t decimals, std::int32_t figures);

}  // namespace morvane
