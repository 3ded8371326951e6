// SPDX-License-Identifier: MIT
// Whether a report can carry the values its inputs make: inputs the checks
// of their own kind pass may still be so large that a value overflows (a
// section 3.4e38 inches long has no phase; a pressure of 1e20 kPa an
// infinite derating). The report's text at its sweep's ends shows it: its
// heading and closing lines, and the first and last rows, between which the
// values move one way. An input is refused when its value does that, named
// by trying each input at a tame value in its place.
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/arguments.h"
#include "morvane/reports.h"
#include "report/render/kinds.h"
#include "report/render/report_lines.h"
#include "report/request/kind_requests.h"

namespace morvane::detail {
namespace {

// Enough of a report's text has been seen (the millions of mode lines of one
// frequency need not all be made to be judged).
struct Enough {};
constexpr std::size_t most_text_looked_at = std::size_t(1) << 22;

// What in the text shows a value the report cannot carry: "" when nothing.
// NaN or Infinity anywhere but in a row's first field (the impedance
// table's row at infinite frequency reads Infinity there); a field of
// asterisks in the heading and closing lines, which show the inputs. A
// row's field may be too narrow for a finite value (a mode's guide
// wavelength just above its cutoff): the report's layout, as morvane's, its
// value whole in the CSV.
std::string_view uncarried_text(std::string_view text, bool rows) {
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        const std::size_t first = line.find_first_not_of(' ');
        if (first != std::string_view::npos && line.substr(first).starts_with("Infinity"))
            line.remove_prefix(first + 8);
        for (const std::string_view shown : {"NaN", "Infinity", "**"})
            if ((!rows || shown != "**") && line.find(shown) != std::string_view::npos) return shown;
    }
    return {};
}

// What stands for a report that cannot be made of the inputs at all.
constexpr std::string_view unmade = "(no report)";

// What the report of `in` would print that it cannot carry; "" when nothing.
std::string_view uncarried(const ReportInputs& in) {
    ReportRequest request;
    request.inputs = in;
    request.units = in.units;
    std::string_view found;
    std::size_t seen = 0;
    const auto look = [&](std::string_view piece, bool rows) {
        if (found.empty()) found = uncarried_text(piece, rows);
        seen += piece.size();
        if (!found.empty() || seen > most_text_looked_at) throw Enough{};
    };
    try {
        const ComputedReport report(request);
        ReportLines(report, ReportDate{1, 1, 2000, 0, 0, 0})
            .write_ends([&](std::string_view piece) { look(piece, false); },
                        [&](std::string_view piece) { look(piece, true); });
    } catch (const Enough&) {
    } catch (const std::exception&) {
        return unmade;
    }
    return found;
}

// The inputs that can make values overflow, each with a tame value to try
// in its place (what the report assumes without it, or one inch).
struct Suspect {
    const char* name;
    float (*value)(const ReportInputs& in);
    void (*tame)(ReportInputs& in);
};
constexpr Suspect suspects[] = {
    {"length", [](const ReportInputs& in) { return in.length; }, [](ReportInputs& in) { in.length = 1; }},
    {"pressure", [](const ReportInputs& in) { return in.derating.pressure; },
     [](ReportInputs& in) { in.derating.pressure = Derating{}.pressure; }},
    {"altitude", [](const ReportInputs& in) { return in.derating.altitude; },
     [](ReportInputs& in) { in.derating.altitude = 0; }},
    {"vswr", [](const ReportInputs& in) { return in.derating.vswr; },
     [](ReportInputs& in) { in.derating.vswr = 1; }},
    {"breakdown", [](const ReportInputs& in) { return in.fill.breakdown; },
     [](ReportInputs& in) { in.fill.breakdown = Fill{}.breakdown; }},
    {"loss-tangent", [](const ReportInputs& in) { return in.fill.loss_tangent; },
     [](ReportInputs& in) { in.fill.loss_tangent = 0; }},
    {"permittivity", [](const ReportInputs& in) { return in.fill.permittivity; },
     [](ReportInputs& in) { in.fill.permittivity = 1; }},
    {"attenuation", [](const ReportInputs& in) { return in.attenuation; },
     [](ReportInputs& in) { in.attenuation = 60; }},
    {"conductor", [](const ReportInputs& in) { return in.conductor.resistivity; },
     [](ReportInputs& in) { in.conductor.resistivity = 4; }},
    {"roughness", [](const ReportInputs& in) { return in.conductor.roughness; },
     [](ReportInputs& in) { in.conductor.roughness = 1; }},
    {"central", [](const ReportInputs& in) { return in.central; },
     [](ReportInputs& in) { in.central = in.guide.width / 2; }},
    {"width", [](const ReportInputs& in) { return in.guide.width; },
     [](ReportInputs& in) { in.guide.width = 2 * in.guide.height; }},
    {"height", [](const ReportInputs& in) { return in.guide.height; },
     [](ReportInputs& in) { in.guide.height = in.guide.width / 2; }},
    {"given", [](const ReportInputs& in) { return in.given; }, [](ReportInputs& in) { in.given = 1; }},
    {"diameter", [](const ReportInputs& in) { return in.round.diameter; },
     [](ReportInputs& in) { in.round.diameter = 1; }},
    {"reference", [](const ReportInputs& in) { return in.reference; },
     [](ReportInputs& in) { in.reference = 50; }},
};

}  // namespace

void check_carried(InputChecks& p, const ReportInputs& in) {
    // Inputs of which no report can be made are their own checks' to refuse.
    const std::string_view shown = uncarried(in);
    if (shown.empty() || shown == unmade) return;
    const ReportDescription& kind = report_description(in);
    // Blamed on the first input whose tame value makes a report that carries
    // every value, else on the sweep's stop.
    const Suspect* culprit = nullptr;
    for (const Suspect& s : suspects) {
        if (!takes(kind, s.name)) continue;
        ReportInputs tamed = in;
        s.tame(tamed);
        if (uncarried(tamed).empty()) {
            culprit = &s;
            break;
        }
    }
    const char* name = culprit != nullptr ? culprit->name : takes(kind, "to") ? "to" : "levels";
    const InputDescription& input = *report_input(name);
    std::string what(input.label);
    if (culprit != nullptr) {
        const bool length = input.measure == Measure::length;
        what.append(" ").append(
            number(length ? in_units(culprit->value(in), Measure::length, in.units) : culprit->value(in)));
        const std::string_view unit =
            length ? (in.units == LengthUnits::millimetres ? "mm" : "inches") : input.unit;
        if (!unit.empty()) what.append(" ").append(unit);
    }
    p.add(name, shown == "**"
                    ? what +
                          " is too large for the report: it, or a value made of it, does not fit its "
                          "field (the report would print asterisks)"
                    : what +
                          " is beyond what the computations can take: a value made of it overflows "
                          "(the report would print " +
                          std::string(shown) + ")");
}

}  // namespace morvane::detail
