// SPDX-License-Identifier: MIT
#pragma once
// The report lines of either units by the names of layouts.h, and how each
// puts a computed length or loss in its units: the report's writer and
// reader take one of these as a template argument.

#include "morvane/reports.h"
#include "report/describe/layouts.h"

namespace report {

struct InchLayouts {
    static constexpr bool metric = false;
    // A length (inches) or a loss (dB/ft) as these layouts print it.
    static constexpr float length(float inches) { return inches; }
    static constexpr float loss(float db_per_foot) { return db_per_foot; }
    static constexpr float attenuation(float db_per_inch) { return db_per_inch; }
    static constexpr float phase_constant(float radians_per_inch) { return radians_per_inch; }
#define MORVANE_REPORT_LAYOUT(name) static constexpr const text::Layout& name = report::name;
#define MORVANE_METRIC_LAYOUT(name) static constexpr const text::Layout& name = report::name;
#include "report/describe/layout_names.h"
#undef MORVANE_REPORT_LAYOUT
#undef MORVANE_METRIC_LAYOUT
};
struct MetricLayouts {
    static constexpr bool metric = true;
    static float length(float inches) {
        return morvane::in_units(inches, morvane::Measure::length, morvane::LengthUnits::millimetres);
    }
    static float loss(float db_per_foot) {
        return morvane::in_units(db_per_foot, morvane::Measure::loss, morvane::LengthUnits::millimetres);
    }
    static float attenuation(float db_per_inch) {
        return morvane::in_units(db_per_inch, morvane::Measure::attenuation,
                                 morvane::LengthUnits::millimetres);
    }
    static float phase_constant(float radians_per_inch) {
        return morvane::in_units(radians_per_inch, morvane::Measure::phase_constant,
                                 morvane::LengthUnits::millimetres);
    }
#define MORVANE_REPORT_LAYOUT(name) static constexpr const text::Layout& name = report::name;
#define MORVANE_METRIC_LAYOUT(name) static constexpr const text::Layout& name = report::metric::name;
#include "report/describe/layout_names.h"
#undef MORVANE_REPORT_LAYOUT
#undef MORVANE_METRIC_LAYOUT
};

}  // namespace report
