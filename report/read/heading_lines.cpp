// SPDX-License-Identifier: MIT
// Which heading value each field of a heading line shows: the one statement
// of it, taken by the report's table from the values the report writes, and
// by morvane-plot from a stored report's lines.
#include <algorithm>
#include <array>
#include <span>

#include "report/describe/layout_sets.h"
#include "report/read/reader.h"

namespace report {
namespace {

using H = Heading;

// A field of a heading line: a heading value by its description's key, or
// one the reader keeps for itself.
struct Field {
    constexpr Field() = default;
    constexpr Field(const char* key) : key(key) {}
    constexpr Field(std::string Heading::*own) : own(own) {}
    std::string_view key = {};
    std::string Heading::*own = nullptr;
    constexpr bool none() const { return key.empty() && own == nullptr; }
};

struct HeadingLine {
    const text::Layout* layout;
    std::array<Field, 14> fields;  // the heading value of each value field in order; none: not one
    // A value the line states by being there: what a pick's sizes are held to.
    std::string_view stated = {};
    std::string_view statement = {};
};

template <typename L>
constexpr HeadingLine heading_lines[] = {
    // The first line of each kind's heading
    {&L::impedance_heading, {"a", "res", "b", "sr", "lc10", &H::option, "fc10", "fc20"}},
    {&L::sensitivity_heading, {"a", "fc10", "b", "lc10", &H::option, "fc20"}},
    {&L::mode_heading, {"a", "b", &H::option}},
    {&L::te_tm_mode_heading, {"a", "b", &H::option}},
    {&L::synthesis_heading, {&H::fixed_letter, &H::fixed, "synthesized", "res", "design", "sr", &H::option}},
    {&L::frequency_synthesis_heading,
     {"a", "synthesized", "res", "b", "sr", "lc10", &H::option, "fc10", "fc20"}},
    {&L::sensitivity_synthesis_heading,
     {"a", "synthesized", "fc10", "b", "lc10", "impedance", "level", &H::option, "fc20", "design"}},
    {&L::below_cutoff_heading, {"a", "fc", "b", "lc", "er"}},
    {&L::section_heading, {"a", "res", "b", "sr", "l", "fc10", "er", "tand"}},
    {&L::pick_heading, {"from", "res", "to", "sr"}},
    {&L::spread_heading, {"a", "res", "b", "sr", "l", "fc10", "er", "tand"}},
#ifndef MORVANE_WITHOUT_ROUND_GUIDES  // the page's engine has none yet
    {&L::round_impedance_heading, {"d", "res", "sr", "lc11", "fc11", "fc01"}},
    {&L::round_below_cutoff_heading, {"d", "fc", "lc", "er"}},
    {&L::round_mode_heading, {"d"}},
    {&L::round_synthesis_heading, {"design", "res", "sr"}},
    {&L::round_te_tm_mode_heading, {"d"}},
    {&L::round_synthesis_band, {"band_from", "band_to", "margin_low", "margin_high"}},
#endif
#ifndef MORVANE_WITHOUT_RIDGED_GUIDES  // nor ridged guides
    {&L::ridged_impedance_heading,
     {"a", "res", "b", "sr", "s", "ridges", "fc10", "gap", "next_mode", "fc_next", "lc10", "error_ppm"}},
    {&L::ridged_section_heading,
     {"a", "res", "b", "sr", "s", "ridges", "fc10", "gap", "error_ppm", "l", "er", "tand"}},
    {&L::ridged_below_cutoff_heading, {"a", "fc", "b", "lc", "s", "ridges", "er", "gap", "error_ppm"}},
    {&L::ridged_synthesis_heading, {"a", "res", "b", "sr", "s", "ridges", "design"}},
    {&L::ridged_mode_heading, {"a", "b", "s", "ridges", "gap", "error_ppm"}},
    {&L::ridged_te_tm_mode_heading, {"a", "b", "s", "ridges", "gap", "error_ppm"}},
#endif
    // The lines under a heading
    {&L::pick_recommended, {}, "held_to", "the recommended (EIA) bands"},
    {&L::pick_margins, {"margin_low", "margin_high"}, "held_to", "the single-mode bands with margins"},
    {&L::pick_max_loss, {"max_loss"}},
    {&L::pick_min_power, {"min_power"}},
    {&L::pick_min_average_power, {"min_average_power"}},
    {&L::fill_line, {"er", "tand", "breakdown"}},
    {&L::permittivity_line, {"er"}},
    {&L::derating_line, {"vswr", "pressure_ratio", "derating"}},
    {&L::roughness_model_line, {"roughness_model"}},
    {&L::plating_line, {"plating_thickness", "plating_res"}},
    {&L::temperature_line, {"walls_temperature", "resistivity_factor", "length_factor"}},
    {&L::heating_line, {"heat_rise", "heat_ambient", "wall", "emissivity"}},
    {&L::synthesis_level, {"impedance", "level", "design"}},
    {&L::spread_tolerances,
     {"tolerance_a", "tolerance_b", "tolerance_l", "tolerance_er", "distribution", "samples", "seed",
      "fc10_sigma", "fc10_sigma_first", "fc10_mean", "fc10_least", "fc10_greatest", "phase_limit", "yield"}},
    // Column heads that show the vent's attenuation, and the impedance
    // analysis' last line: its central region and percent power
    {&L::below_cutoff_depth_column_heads, {"attenuation"}},
    {&L::percent_power, {"central", "percent"}},
};

const HeadingLine* heading_line(const text::Layout& layout) {
    for (const auto& lines : {std::span<const HeadingLine>(heading_lines<InchLayouts>),
                              std::span<const HeadingLine>(heading_lines<MetricLayouts>)})
        for (const HeadingLine& line : lines)
            if (line.layout == &layout) return &line;
    return nullptr;
}

std::string_view trimmed(std::string_view field) {
    const std::size_t first = field.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return field.substr(first, field.find_last_not_of(' ') - first + 1);
}

// The value of field k as printed; the given dimension of a synthesis
// versus impedances is its A or its B.
void take(const HeadingLine& line, std::size_t k, std::string_view printed, Heading& h) {
    if (k >= line.fields.size() || line.fields[k].none()) return;
    const Field& field = line.fields[k];
    if (field.own == nullptr) return h.set(field.key, trimmed(printed));
    h.*field.own = trimmed(printed);
    if (field.own == &H::fixed) h.set(h.fixed_letter == "B" ? "b" : "a", h.fixed);
}

void stated(const HeadingLine& line, Heading& h) {
    if (!line.stated.empty()) h.set(line.stated, line.statement);
}

}  // namespace

bool take_heading_fields(const text::Layout& layout, const text::StatementFields& fields, Heading& h) {
    const HeadingLine* line = heading_line(layout);
    if (line == nullptr) return false;
    stated(*line, h);
    for (std::size_t k = 0; k < fields.count; ++k) take(*line, k, fields.text[k], h);
    return true;
}

bool take_heading_values(const text::Layout& layout, std::span<const text::Value> values, Heading& h) {
    const HeadingLine* line = heading_line(layout);
    if (line == nullptr) return false;
    stated(*line, h);
    std::size_t k = 0;
    layout.walk(0, [&](const text::LayoutItem& item) {
        if (!item.is_value_field()) return true;
        if (k == values.size()) return false;
        std::string field(item.width, ' ');
        text::render_field(field.data(), item, values[k]);
        take(*line, k++, field, h);
        return true;
    });
    return true;
}

std::vector<std::string_view> heading_line_keys() {
    std::vector<std::string_view> keys;
    const auto add = [&](std::string_view key) {
        if (!key.empty() && std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
    };
    for (const HeadingLine& line : heading_lines<InchLayouts>) {
        for (const Field& field : line.fields) add(field.key);
        add(line.stated);
    }
    return keys;
}

}  // namespace report
