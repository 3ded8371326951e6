// SPDX-License-Identifier: MIT
// morvane-report KIND [OPTIONS]: one of morvane's reports from named
// inputs, as the report text morvane stores, as its table in CSV, or as the
// dialog's answers that make morvane store it.
#include <fcntl.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "io/io.h"
#include "morvane-report/command.h"
#include "morvane/dialog_answers.h"
#include "morvane/reports.h"

namespace {

constexpr const char* usage_line =
    "usage: morvane-report KIND [--NAME VALUE]... [--csv | --answers | --touchstone] [-o FILE]\n"
    "       (morvane-report --help names the kinds and the inputs each takes)\n";

// The kinds, the inputs each takes, its columns, and an example of each (the report of the
// delivered defaults file), from the reports' descriptions.
std::string kinds_and_examples() {
    std::string text =
        "KIND is one of the six reports of morvane, in its order, or one that only the library makes,\n"
        "with the inputs it takes and the columns of its table (as --csv names them):\n";
    const auto listed = [&text](const std::string& what, const std::vector<std::string>& names) {
        const std::string indent(25, ' ');
        std::string line = indent + what;
        for (const std::string& name : names) {
            if (line.size() + name.size() + 1 > 100) text += line + "\n", line = indent + "     ";
            line += " " + name;
        }
        text += line + "\n";
    };
    for (const morvane::ReportDescription& kind : morvane::report_descriptions()) {
        char line[160];
        std::snprintf(line, sizeof line, "  %-22s %.*s\n", std::string(kind.name).c_str(),
                      int(kind.summary.size()), kind.summary.data());
        text += line;
        std::vector<std::string> options, columns;
        for (const std::string_view name : kind.inputs) options.push_back("--" + std::string(name));
        for (const morvane::ColumnDescription& c : kind.columns) columns.emplace_back(c.key);
        listed("takes", options);
        listed("table", columns);
        for (const morvane::ReportDescription* shape : {kind.circular, kind.ridged}) {
            if (shape == nullptr) continue;
            const std::string_view named = morvane::guide_shape_name(shape->shape);
            options.clear(), columns.clear();
            for (const std::string_view name : shape->inputs) options.push_back("--" + std::string(name));
            for (const morvane::ColumnDescription& c : shape->columns) columns.emplace_back(c.key);
            listed(std::string(named) + " takes", options);
            listed(std::string(named) + " table", columns);
        }
    }
    text +=
        "\nLengths are inches, or millimetres with --units mm (a metric report: lengths in mm, loss in\n"
        "dB/m; CSV columns _mm and loss_dB_per_m); frequencies GHz; levels ohms. --csv gives each value\n"
        "to the digits that read back as the value computed. --size stands for the width and height\n"
        "(or the given dimension).\n"
        "\nExamples, each the report of the delivered defaults file (MorvaneDEMO.DEF) where it has\n"
        "the inputs:\n";
    for (const morvane::ReportDescription& kind : morvane::report_descriptions()) {
        std::string example = "  morvane-report " + std::string(kind.name);
        for (const morvane::ReportDescription* shape : {kind.circular, kind.ridged})
            if (shape != nullptr) text += example + " " + std::string(shape->example) + "\n";
        if (!kind.example.empty()) {
            text += example + " " + std::string(kind.example) + "\n";
            continue;
        }
        std::size_t line_start = 0;
        for (const std::string_view name : kind.inputs) {
            const morvane::InputDescription* input = morvane::report_input(name);
            if (input == nullptr || input->delivered.empty()) continue;
            const std::string option = " --" + std::string(name) + " " + std::string(input->delivered);
            if (example.size() - line_start + option.size() > 98) {
                example += " \\\n";
                line_start = example.size();
                example += "                ";
            }
            example += option;
        }
        text += example + "\n";
    }
    text +=
        "\n"
        "Output: the report text as morvane stores it (standard output, or -o FILE, which appears only\n"
        "when complete); --csv its table as CSV, each value in full; --answers the answers that make\n"
        "morvane (beside MorvaneDEMO.DEF) store it; --touchstone a section as a Touchstone 1.1 two-port\n"
        "(.s2p: S-parameters between ports matched to its TE10 wave impedance, or with --reference OHMS\n"
        "renormalized to that resistance through the line impedance --impedance pi|vi|pv).\n"
        "The report's last line names the stored file:\n"
        "--stored-name, else the name of -o FILE when it has at most 20 characters, else report.txt.\n"
        "\n"
        "Exit status: 0 done, 1 inputs the computations cannot take or an output that could not be\n"
        "written, 2 a bad command line or answers the dialog cannot be given. See morvane-report(1).\n";
    return text;
}

int status_with(const char* what, const std::string& why, int status) {
    std::fprintf(stderr, "morvane-report: %s%s\n", what, why.c_str());
    return status;
}

// The defaults file's width A, as the dialog reads it.
std::optional<float> defaults_width() {
    std::FILE* file = std::fopen("MorvaneDEMO.DEF", "r");
    if (file == nullptr) return std::nullopt;
    std::string head(std::size_t(1) << 16, '\0');  // the first two lines, however long the title
    head.resize(std::fread(head.data(), 1, head.size(), file));
    std::fclose(file);
    return morvane::defaults_file_width(head);
}

}  // namespace

int report_command(int argc, char** argv) {
    CLI::App app{"One of morvane's reports from named inputs, in one command.", "morvane-report"};
    app.footer(kinds_and_examples());
    app.set_version_flag("-V,--version", std::string("morvane-report ") + MORVANE_VERSION);
    std::string kind_name;
    app.add_option("KIND", kind_name, "the report")->required();
    std::map<std::string, std::string> given;  // option name -> text
    std::vector<std::string> flags;            // the inputs given as flags
    for (const morvane::InputDescription& input : morvane::report_inputs()) {
        const std::string option = "--" + std::string(input.name);
        if (input.measure == morvane::Measure::flag) {
            app.add_flag_callback(
                option, [&flags, name = std::string(input.name)] { flags.push_back(name); },
                morvane::input_help(input));
            continue;
        }
        auto* added = app.add_option_function<std::string>(
            option, [&given, option](const std::string& v) { given[option] = v; },
            morvane::input_help(input));
        added->type_name("VALUE");
    }
    bool csv = false, answers = false, touchstone = false;
    std::string output;
    auto* csv_flag = app.add_flag("--csv", csv, "the table as CSV");
    auto* answers_flag =
        app.add_flag("--answers", answers, "the dialog's answers that make morvane store this report")
            ->excludes(csv_flag);
    app.add_flag("--touchstone", touchstone, "a section as a Touchstone 1.1 two-port file (.s2p)")
        ->excludes(csv_flag)
        ->excludes(answers_flag);
    app.add_option("-o,--output", output, "write to FILE (complete, or not at all)")->type_name("FILE");

    // An option given twice is refused, naming it (CLI11 would say "At Most 1
    // required but received 2", or take a flag twice without a word).
    std::set<std::string> seen;
    for (int k = 1; k < argc; ++k) {
        std::string option = argv[k];
        if (option == "--") break;
        if (!option.starts_with("--") && option != "-o") continue;
        option = option == "-o" ? "--output" : option.substr(0, option.find('='));
        if (!seen.insert(option).second) {
            std::fprintf(stderr, "morvane-report: %s: given more than once\n%s", option.c_str(), usage_line);
            return 2;
        }
    }
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        // Our usage line in place of CLI11's, which cannot show which options go together.
        std::string help = app.help();
        const std::size_t usage = help.find("Usage:");
        if (usage != std::string::npos) help.erase(usage, help.find('\n', usage) + 1 - usage);
        std::printf("%s\n%s", usage_line, help.c_str());
        return 0;
    } catch (const CLI::CallForVersion&) {
        std::printf("morvane-report %s\n", MORVANE_VERSION);
        return 0;
    } catch (const CLI::ParseError& e) {
        std::fprintf(stderr, "morvane-report: %s\n%s", e.what(), usage_line);
        return 2;
    }

    std::vector<std::pair<std::string, std::string>> named;  // without the dashes
    named.reserve(given.size() + 1);
    for (const auto& [name, value] : given) named.emplace_back(name.substr(2), value);
    for (const std::string& flag : flags) named.emplace_back(flag, "");
    morvane::ReportRequest request;
    try {
        request = morvane::report_request(kind_name, named, "--");
    } catch (const morvane::NamedInputError& e) {
        if (e.misused) {
            std::fprintf(stderr, "morvane-report: %s\n%s", e.what(), usage_line);
            return 2;
        }
        return status_with("", e.what(), 1);
    }
    const morvane::ReportInputs& in = request.inputs;
    if (touchstone && !morvane::report_description(in.kind).touchstone) {
        std::fprintf(
            stderr,
            "morvane-report: --touchstone: only a section has a Touchstone file, not the %s report\n%s",
            kind_name.c_str(), usage_line);
        return 2;
    }

    const std::vector<morvane::InputProblem> problems = morvane::check_report_inputs(in);
    for (const morvane::InputProblem& p : problems)
        std::fprintf(stderr, "morvane-report: --%s: %s\n", p.input.c_str(), p.message.c_str());
    if (!problems.empty()) return 1;

    // The name the report's last line shows: --stored-name, else -o's.
    if (given.count("--stored-name") == 0) {
        const std::string base =
            output.substr(output.find_last_of('/') == std::string::npos ? 0 : output.find_last_of('/') + 1);
        request.stored_name = !answers && !base.empty() && base.size() <= 20 ? base : "report.txt";
    }

    text::remove_temporary_files_on_signals();
    command::Destination out(output);
    std::string why;
    if (!out.open(why)) return status_with(output.c_str(), ": " + why, 1);
    const morvane::TextOut to_output = [&out](std::string_view text) { out.write(text); };
    try {
        if (answers) {
            const std::string lines = morvane::dialog_answers(request, defaults_width(), why);
            if (lines.empty()) return status_with("no answers: ", why, 2);
            out.write(lines);
        } else if (csv) {
            morvane::write_report_table(request, to_output);
        } else if (touchstone) {
            morvane::write_touchstone(request, to_output);
        } else {
            const auto& d = text::date_and_time().values;
            morvane::write_report(request, {d[1], d[2], d[0], d[4], d[5], d[6]}, to_output);
        }
    } catch (const std::exception& e) {
        return status_with("", e.what(), 1);
    }
    if (!out.finish(why))
        return status_with(output.empty() ? "standard output" : output.c_str(), ": " + why, 1);
    // A text that states its warnings itself (a pick's notes) has them there; its CSV has them here.
    if (!answers && (csv || !morvane::report_description(in.kind).warnings_in_text))
        for (const std::string& warning : morvane::report_warnings(in))
            std::fprintf(stderr, "morvane-report: warning: %s\n", warning.c_str());
    return 0;
}

int main(int argc, char** argv) {
    try {
        return report_command(argc, argv);
    } catch (const std::exception& e) {  // memory running out, say
        return status_with("", e.what(), 1);
    }
}
