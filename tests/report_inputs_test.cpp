// SPDX-License-Identifier: MIT
// Every kind's inputs as its description lists them: an input left out is
// its description's fallback, moving it off the fallback changes what the
// report shows, and an input the kind does not list is refused, naming the
// kind. The base of each kind is the example its description gives, else
// the delivered values of the inputs it takes.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "morvane/reports.h"

namespace {

using Named = std::vector<std::pair<std::string, std::string>>;

Named base_inputs(const morvane::ReportDescription& kind) {
    Named named;
    if (!kind.example.empty()) {
        std::istringstream words{std::string(kind.example)};
        std::string option, value;
        while (words >> option >> value) named.emplace_back(option.substr(2), value);
        return named;
    }
    for (std::string_view name : kind.inputs) {
        const morvane::InputDescription& input = *morvane::report_input(name);
        if (!input.delivered.empty()) named.emplace_back(name, input.delivered);
    }
    return named;
}

Named without(Named named, std::string_view name) {
    std::erase_if(named, [&](const auto& n) { return n.first == name; });
    return named;
}

Named with(Named named, const Named& more) {
    for (const auto& [name, value] : more) {
        named = without(named, name);
        named.emplace_back(name, value);
    }
    return named;
}

// What the report shows: its text, its CSV and, for a section, its Touchstone file.
std::string shown(const morvane::ReportDescription& kind, const Named& named) {
    const morvane::ReportRequest request = morvane::report_request(kind.name, named);
    const auto problems = morvane::check_report_inputs(request.inputs);
    if (!problems.empty()) return "refused: " + problems.front().input + ": " + problems.front().message;
    std::string out;
    const morvane::TextOut append = [&](std::string_view piece) { out.append(piece); };
    morvane::write_report(request, {12, 17, 2026, 9, 30, 0}, append);
    morvane::write_report_table(request, append);
    if (kind.touchstone) morvane::write_touchstone(request, append);
    return out;
}

// The same inputs with every length in millimetres.
Named in_millimetres(Named named) {
    for (auto& [name, value] : named)
        if (morvane::report_input(name)->measure == morvane::Measure::length)
            value = std::to_string(std::stod(value) * 25.4);
    named.emplace_back("units", "mm");
    return named;
}

// Each kind's descriptions: its rectangular guide's, then its round and
// ridged guides' where it has them.
std::vector<const morvane::ReportDescription*> every_form() {
    std::vector<const morvane::ReportDescription*> forms;
    for (const morvane::ReportDescription& kind : morvane::report_descriptions()) {
        forms.push_back(&kind);
        for (const morvane::ReportDescription* shaped : {kind.circular, kind.ridged})
            if (shaped != nullptr) forms.push_back(shaped);
    }
    return forms;
}

bool takes_input(const morvane::ReportDescription& kind, std::string_view name) {
    return std::find(kind.inputs.begin(), kind.inputs.end(), name) != kind.inputs.end();
}

// A value off each fallback, with what the kind needs beside it (the units apart).
const std::pair<std::string_view, Named> off_fallback[] = {
    {"method", {{"method", "width"}, {"given", "1.34"}}},
    {"conductor", {{"conductor", "copper"}}},
    {"roughness", {{"roughness", "milling"}}},
    {"roughness-model", {{"roughness-model", "hammerstad"}, {"roughness", "milling"}}},
    {"impedance", {{"impedance", "vi"}}},
    {"permittivity", {{"permittivity", "1.01"}}},
    {"loss-tangent", {{"loss-tangent", "0.001"}}},
    {"breakdown", {{"breakdown", "20"}}},
    {"vswr", {{"vswr", "2"}}},
    {"altitude", {{"altitude", "3000"}}},
    {"temperature", {{"temperature", "70"}}},
    {"mode", {{"mode", "TE21"}}},
    {"ambient", {{"rise", "30"}, {"wall", "0.05"}, {"ambient", "40"}}},
    {"emissivity", {{"rise", "30"}, {"wall", "0.05"}, {"emissivity", "0.9"}}},
    {"tolerance-width", {{"tolerance-width", "0.002"}}},
    {"tolerance-height", {{"tolerance-height", "0.002"}}},
    {"tolerance-length", {{"tolerance-length", "0.01"}}},
    {"tolerance-permittivity", {{"permittivity", "2.1"}, {"tolerance-permittivity", "0.02"}}},
    {"distribution", {{"distribution", "normal"}}},
    {"samples", {{"samples", "500"}}},
    {"seed", {{"seed", "7"}}},
    {"phase-limit", {{"phase-limit", "1"}}},
};

TEST(ReportInputs, LeftOutIsTheFallbackAndAnotherValueShows) {
    for (const morvane::ReportDescription* form : every_form()) {
        const morvane::ReportDescription& kind = *form;
        // A section's line impedance shows in its ports renormalized to a reference.
        const Named base = takes_input(kind, "reference") ? with(base_inputs(kind), {{"reference", "50"}})
                                                          : base_inputs(kind);
        const std::string as_given = shown(kind, base);
        ASSERT_FALSE(as_given.starts_with("refused")) << kind.name << ": " << as_given;
        for (std::string_view name : kind.inputs) {
            const morvane::InputDescription& input = *morvane::report_input(name);
            // The shape and the ridges choose the form itself.
            if (input.fallback.empty() || name == "shape" || name == "ridge") continue;
            SCOPED_TRACE(std::string(kind.name) + " --" + std::string(name));
            const Named left_out = without(base, name);
            EXPECT_EQ(shown(kind, left_out),
                      shown(kind, with(left_out, {{std::string(name), std::string(input.fallback)}})));
            bool listed = name == "units";
            if (listed) {
                const std::string metric = shown(kind, in_millimetres(left_out));
                EXPECT_FALSE(metric.starts_with("refused")) << metric;
                EXPECT_NE(metric, shown(kind, left_out));
            }
            for (const auto& [input_name, off] : off_fallback) {
                if (input_name != name) continue;
                listed = true;
                const std::string moved = shown(kind, with(left_out, off));
                EXPECT_FALSE(moved.starts_with("refused")) << moved;
                EXPECT_NE(moved, shown(kind, left_out));
            }
            EXPECT_TRUE(listed) << "no value off the fallback in this test";
        }
    }
}

// Extreme values each input allows, one at a time on each kind's example:
// a report either refuses them or carries every value: no NaN or infinity
// (but the Infinity row's own), and no asterisks in its heading and closing
// lines, which show the inputs.
TEST(ReportInputs, ExtremeInputsAreRefusedOrCarried) {
    const Named extremes[] = {
        {{"length", "1e6"}},
        {{"length", "1e12"}},
        {{"length", "1e-30"}},
        {{"permittivity", "1e6"}},
        {{"permittivity", "1e30"}},
        {{"loss-tangent", "10"}},
        {{"loss-tangent", "1e30"}},
        {{"breakdown", "1e6"}},
        {{"breakdown", "1e30"}},
        {{"breakdown", "1e-30"}},
        {{"pressure", "1e6"}},
        {{"pressure", "1e30"}},
        {{"pressure", "1e-30"}},
        {{"altitude", "1e6"}},
        {{"vswr", "1e30"}},
        {{"attenuation", "1e6"}},
        {{"attenuation", "1e30"}},
        {{"conductor", "1e30"}},
        {{"roughness", "1e30"}},
        {{"reference", "1e30"}},
        {{"reference", "1e-30"}},
        {{"width", "1e6"}, {"height", "1"}},
        {{"width", "1e30"}, {"height", "1"}},
        {{"diameter", "1e6"}},
        {{"diameter", "1e30"}},
        {{"diameter", "1e-30"}},
        {{"tolerance-width", "1e30"}},
        {{"tolerance-length", "1e-30"}},
        {{"phase-limit", "1e30"}},
        {{"phase-limit", "1e-30"}},
    };
    for (const morvane::ReportDescription* form : every_form()) {
        const morvane::ReportDescription& kind = *form;
        for (const Named& extreme : extremes) {
            if (std::find(kind.inputs.begin(), kind.inputs.end(), extreme.front().first) == kind.inputs.end())
                continue;
            const Named named = extreme.front().first == "width"
                                    ? with(without(base_inputs(kind), "size"), extreme)
                                    : with(base_inputs(kind), extreme);
            SCOPED_TRACE(std::string(kind.name) + " --" + extreme.front().first + " " +
                         extreme.front().second);
            std::string out;
            try {
                out = shown(kind, named);
            } catch (const std::exception& e) {
                out = std::string("refused: ") + e.what();
            }
            if (out.starts_with("refused")) continue;
            for (const char* bad : {"nan", "NaN", "-inf", ",inf", " inf"})
                EXPECT_EQ(out.find(bad), std::string::npos) << bad << " in\n" << out.substr(0, 3000);
            // The heading's and closing lines' values stand after an "=". A
            // row's field may be too narrow, as the program's own: a mode
            // table's line in cutoff prints its cutoff so ("FC10=*******").
            std::istringstream lines(out);
            for (std::string line; std::getline(lines, line);) {
                if (line.find('=') != std::string::npos &&
                    line.find("All Modes in Cutoff") == std::string::npos) {
                    EXPECT_EQ(line.find("**"), std::string::npos) << line;
                }
            }
        }
    }
}

TEST(ReportInputs, AnInputTheKindDoesNotListIsRefusedNamingIt) {
    for (const morvane::ReportDescription& kind : morvane::report_descriptions()) {
        for (const morvane::InputDescription& input : morvane::report_inputs()) {
            if (std::find(kind.inputs.begin(), kind.inputs.end(), input.name) != kind.inputs.end()) continue;
            SCOPED_TRACE(std::string(kind.name) + " --" + std::string(input.name));
            try {
                morvane::report_request(kind.name, with(base_inputs(kind), {{std::string(input.name), "1"}}),
                                        "--");
                ADD_FAILURE() << "taken";
            } catch (const morvane::NamedInputError& e) {
                EXPECT_TRUE(e.misused);
                EXPECT_EQ(e.input, input.name);
                EXPECT_NE(std::string(e.what()).find("--" + std::string(input.name)), std::string::npos)
                    << e.what();
                EXPECT_NE(std::string(e.what()).find("the " + std::string(kind.name) + " report"),
                          std::string::npos)
                    << e.what();
            }
        }
    }
}

TEST(ReportInputs, ChoicesAreCheckedAgainstTheirDescriptions) {
    const struct {
        const char* kind;
        Named named;
        const char* message;
    } cases[] = {
        {"impedance", {{"units", "cm"}}, "--units: \"cm\" is neither in nor mm"},
        {"synthesis", {{"method", "depth"}}, "--method: \"depth\" is neither height nor width"},
        {"synthesis", {{"impedance", "zz"}}, "--impedance: \"zz\" is none of pi, vi, pv"},
        // The report's last line, in a file of CR LF lines, shows the name in 20 characters.
        {"impedance",
         {{"stored-name", "a\nb"}},
         "--stored-name: a name of the report holds no control characters (line breaks, tabs)"},
        {"impedance",
         {{"stored-name", "report-of-the-wr90-guide.txt"}},
         "--stored-name: \"report-of-the-wr90-guide.txt\" has 28 characters; the report shows at most 20"},
    };
    for (const auto& c : cases) {
        const morvane::ReportDescription& kind = *morvane::report_description(c.kind);
        try {
            morvane::report_request(c.kind, with(base_inputs(kind), c.named), "--");
            ADD_FAILURE() << c.message;
        } catch (const morvane::NamedInputError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

}  // namespace
