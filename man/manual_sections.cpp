// SPDX-License-Identifier: MIT
// morvane-report(1) made from the reports' descriptions: in the page's
// template, the line `.\" @synopsis` becomes the named inputs' options, the
// line `.\" @kinds` the kinds (each with the dialog's option, the inputs it
// takes and its table's columns) and the line `.\" @inputs` an entry per
// named input (its help, choices and default), as morvane-report --help
// shows them. Usage: manual_sections TEMPLATE > PAGE
#include <cctype>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

#include "morvane/reports.h"

namespace {

// Text as roff shows it: a backslash escaped, and a hyphen as the minus of
// an option where it starts one.
std::string roff(std::string_view text) {
    std::string out;
    for (std::size_t k = 0; k < text.size(); ++k) {
        const char c = text[k];
        if (c == '\\')
            out += "\\e";
        else if (c == '-' && (k == 0 || text[k - 1] == ' ' || text[k - 1] == '-' || text[k - 1] == '('))
            out += "\\-";
        else
            out += c;
    }
    return out;
}

std::string option(std::string_view name) {
    std::string text = "\\-\\-";
    text.append(roff(name));
    return text;
}

// The bold names of a list, separated by commas.
std::string listed(std::string_view before, const auto& names, const auto& name_of) {
    std::string text(before);
    bool first = true;
    for (const auto& item : names) {
        text.append(first ? " \\fB" : ", \\fB").append(name_of(item)).append("\\fR");
        first = false;
    }
    return text;
}

void write_kinds(std::ostream& out) {
    for (const morvane::ReportDescription& kind : morvane::report_descriptions()) {
        out << ".TP\n.B " << roff(kind.name) << "\n";
        if (kind.function != 0)
            out << roff(kind.summary) << " (" << kind.function_name << " option " << kind.option << ").\n";
        else
            out << roff(kind.summary) << " (not in the dialog).\n";
        out << listed("Takes", kind.inputs, [](std::string_view name) { return option(name); }) << ";\n";
        out << listed("its table's columns:", kind.columns, [](const morvane::ColumnDescription& c) {
            return roff(c.key);
        }) << ".\n";
    }
}

// What an option's value is written as: its choices, a name or a number, or a value.
std::string value_of(const morvane::InputDescription& input) {
    if (input.measure == morvane::Measure::choice) {
        std::string choices;
        for (const std::string_view c : input.choices)
            choices.append(choices.empty() ? "" : "|").append(roff(c));
        return choices;
    }
    if (!input.choices.empty()) return "NAME|VALUE";
    if (input.measure == morvane::Measure::name) return "NAME";
    return "VALUE";
}

void write_synopsis(std::ostream& out) {
    for (const morvane::InputDescription& input : morvane::report_inputs()) {
        if (input.measure == morvane::Measure::flag)
            out << ".RB [ " << option(input.name) << " ]\n";
        else
            out << ".RB [ " << option(input.name) << "\n.IR " << value_of(input) << " ]\n";
    }
}

void write_inputs(std::ostream& out) {
    for (const morvane::InputDescription& input : morvane::report_inputs()) {
        out << ".TP\n";
        if (input.measure == morvane::Measure::flag)
            out << ".B " << option(input.name) << "\n";
        else
            out << ".BI " << option(input.name) << " \" " << value_of(input) << "\"\n";
        std::string help = roff(morvane::input_help(input));
        if (!help.empty()) help[0] = char(std::toupper(static_cast<unsigned char>(help[0])));
        out << help << ".\n";
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: manual_sections TEMPLATE > PAGE\n");
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::fprintf(stderr, "manual_sections: cannot read %s\n", argv[1]);
        return 1;
    }
    for (std::string line; std::getline(in, line);) {
        if (line == ".\\\" @synopsis")
            write_synopsis(std::cout);
        else if (line == ".\\\" @kinds")
            write_kinds(std::cout);
        else if (line == ".\\\" @inputs")
            write_inputs(std::cout);
        else
            std::cout << line << "\n";
    }
    return std::cout.flush() ? 0 : 1;
}
