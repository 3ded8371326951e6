// SPDX-License-Identifier: MIT
// Which heading value each field of a heading line shows: the one statement
// of it, taken by the report's table from the values the report writes, and
// by morvane-plot from a stored report's lines.
#include <array>
#include <span>

#include "report/describe/layout_sets.h"
#include "report/read/reader.h"

namespace report {
namespace {

using H = Heading;
using Field = std::string Heading::*;

struct HeadingLine {
    const text::Layout* layout;
    std::array<Field, 10> fields;  // the heading value of each value field in order; nullptr: none
    // A value the line states by being there: what a pick's sizes are held to.
    Field stated = nullptr;
    std::string_view statement = {};
};

template <typename L>
constexpr HeadingLine heading_lines[] = {
    // The first line of each kind's heading
    {&L::impedance_heading, {&H::a, &H::res, &H::b, &H::sr, &H::lc10, &H::option, &H::fc10, &H::fc20}},
    {&L::sensitivity_heading, {&H::a, &H::fc10, &H::b, &H::lc10, &H::option, &H::fc20}},
    {&L::mode_heading, {&H::a, &H::b, &H::option}},
    {&L::te_tm_mode_heading, {&H::a, &H::b, &H::option}},
    {&L::synthesis_heading,
     {&H::fixed_letter, &H::fixed, &H::synthesized, &H::res, &H::design_frequency, &H::sr, &H::option}},
    {&L::frequency_synthesis_heading,
     {&H::a, &H::synthesized, &H::res, &H::b, &H::sr, &H::lc10, &H::option, &H::fc10, &H::fc20}},
    {&L::sensitivity_synthesis_heading,
     {&H::a, &H::synthesized, &H::fc10, &H::b, &H::lc10, &H::impedance_label, &H::level, &H::option, &H::fc20,
      &H::design_frequency}},
    {&L::below_cutoff_heading, {&H::a, &H::fc10, &H::b, &H::lc10, &H::permittivity}},
    {&L::section_heading,
     {&H::a, &H::res, &H::b, &H::sr, &H::length, &H::fc10, &H::permittivity, &H::loss_tangent}},
    {&L::pick_heading, {&H::start, &H::res, &H::stop, &H::sr}},
    // The lines under a heading
    {&L::pick_recommended, {}, &H::held_to, "the recommended (EIA) bands"},
    {&L::pick_margins, {&H::margin_low, &H::margin_high}, &H::held_to, "the single-mode bands with margins"},
    {&L::pick_max_loss, {&H::max_loss}},
    {&L::pick_min_power, {&H::min_power}},
    {&L::fill_line, {&H::permittivity, &H::loss_tangent, &H::breakdown}},
    {&L::permittivity_line, {&H::permittivity}},
    {&L::derating_line, {&H::vswr, &H::pressure_ratio, &H::derating}},
    {&L::roughness_model_line, {&H::roughness_model}},
    {&L::synthesis_level, {&H::impedance_label, &H::level, &H::design_frequency}},
    // Column heads that show the vent's attenuation, and the impedance
    // analysis' last line: its central region and percent power
    {&L::below_cutoff_depth_column_heads, {&H::attenuation}},
    {&L::percent_power, {&H::central, &H::percent}},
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
    if (k >= line.fields.size() || line.fields[k] == nullptr) return;
    h.*(line.fields[k]) = trimmed(printed);
    if (line.fields[k] == &H::fixed) (h.fixed_letter == "B" ? h.b : h.a) = h.fixed;
}

void stated(const HeadingLine& line, Heading& h) {
    if (line.stated != nullptr) h.*(line.stated) = line.statement;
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

}  // namespace report
