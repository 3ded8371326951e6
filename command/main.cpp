// SPDX-License-Identifier: MIT
// morvane-report KIND [OPTIONS]: one of morvane's six reports from named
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
#include <string>
#include <vector>

#include "command/command.h"
#include "morvane/waveguide.h"
#include "text/text.h"

namespace {

// Turns a command line into one report, its CSV table or the dialog's answers. CLI11 only collects
// the option texts; morvane::report_request gives them meaning and morvane::check_report_inputs
// judges the result, both before the destination is opened, so rejected inputs leave the output
// alone. The chosen form then goes through one Destination, and status 0 for it depends on
// finish() succeeding. Misuse of the command line and refused answers end with status 2, other
// failures with 1.
constexpr const char* usage_line =
    "usage: morvane-report KIND [--size NAME | --width A --height B | --method height|width --given V]\n"
    "                      [--units in|mm] [--conductor NAME|VALUE] [--roughness NAME|VALUE]\n"
    "                      [--from F --to F --step F] [--central S] [--impedance pi|vi|pv]\n"
    "                      [--level OHMS | --levels FROM:TO:STEP] [--at F] [--tm]\n"
    "                      [--csv | --answers] [--stored-name NAME] [-o FILE]\n";

// Shown by --help after the options. This is prose that no code reads, so the defaults, limits and
// statuses it states have to be kept in step by hand.
constexpr const char* examples =
    "KIND is one of the six reports of morvane, in its order:\n"
    "  impedance              wavelengths, impedances, loss and peak power against frequency\n"
    "  sensitivity            sensitivities of impedance, guide wavelength and phase to A and B\n"
    "  modes                  the TE(m,n) modes that propagate (--tm: the TM modes too)\n"
    "  synthesis              the height or width for each impedance level, at one frequency\n"
    "  synthesis-frequency    a synthesis at one level, then the impedance table of that guide\n"
    "  synthesis-sensitivity  a synthesis at one level, then the sensitivity table of that guide\n"
    "\n"
    "Lengths (--width, --height, --given, --central) are inches, or millimetres with --units mm;\n"
    "frequencies GHz; levels ohms. --conductor: silver, copper, gold, aluminum (the default), brass,\n"
    "steel, or a resistivity in micro-ohm-cm; --roughness: milling, extrusion, grinding, polished,\n"
    "smooth (1 micro-inch, the default), or micro-inches. The report text is always inches and\n"
    "dB per foot; --csv with --units mm gives lengths in mm (columns _mm) and loss_dB_per_m.\n"
    "\n"
    "Examples:\n"
    "  morvane-report impedance --size WR-90 --conductor copper --central 0.5 --from 8.2 --to 12.4 --step "
    "0.6\n"
    "  morvane-report sensitivity --width 0.9 --height 0.4 --from 7 --to 12.4 --step 0.05\n"
    "  morvane-report modes --size WR-90 --from 8.2 --to 20 --step 0.5 --tm\n"
    "  morvane-report synthesis --method height --given 0.9 --conductor copper --at 10 --levels 300:500:5\n"
    "  morvane-report synthesis-frequency --given 0.9 --conductor copper --from 8.2 --to 12.4 --step 0.1 \\\n"
    "                 --at 10 --level 400\n"
    "  morvane-report synthesis-sensitivity --method width --given 0.4 --from 8.2 --to 12.4 --step 0.1 \\\n"
    "                 --at 10 --level 400 --impedance pv\n"
    "\n"
    "Output: the report text as morvane stores it (standard output, or -o FILE, which appears only\n"
    "when complete); --csv its table as morvane-plot --csv writes it; --answers the answers that make\n"
    "morvane (beside MorvaneDEMO.DEF) store it. The report's last line names the stored file:\n"
    "--stored-name, else the name of -o FILE when it has at most 20 characters, else report.txt.\n"
    "\n"
    "Exit status: 0 done, 1 inputs the computations cannot take or an output that could not be\n"
    "written, 2 a bad command line or answers the dialog cannot be given. See morvane-report(1).\n";

// Joins what and why with nothing between them, so a caller that wants a separator passes it as
// part of either text. The status comes back unchanged, which lets callers report and return in
// one statement.
int status_with(const char* what, const std::string& why, int status) {
    std::fprintf(stderr, "morvane-report: %s%s\n", what, why.c_str());
    return status;
}

// The defaults file's width A, as the dialog reads it.
std::optional<float> defaults_width() {
    // The name is relative, so the file is looked for in the current directory. A missing file is
    // no error here: the empty optional is passed on to morvane::dialog_answers.
    std::FILE* file = std::fopen("MorvaneDEMO.DEF", "r");
    if (file == nullptr) return std::nullopt;
    std::string head(std::size_t(1) << 16, '\0');  // the first two lines, however long the title
    // Cuts the 65536-byte buffer to the bytes really read, so the parser does not see the zero
    // padding of a short file.
    head.resize(std::fread(head.data(), 1, head.size(), file));
    std::fclose(file);
    return morvane::defaults_file_width(head);
}

}  // namespace

// Runs the whole command and returns its exit status. Exceptions that its own try blocks do not
// catch are left to main.
int report_command(int argc, char** argv) {
    CLI::App app{"One of morvane's six reports from named inputs, in one command.", "morvane-report"};
    app.footer(examples);
    app.set_version_flag("-V,--version", std::string("morvane-report ") + MORVANE_VERSION);
    std::string kind_name;
    app.add_option("KIND", kind_name, "the report")->required();
    // Holds just the options that were present. Being a map, it hands them on sorted by name, not
    // in the order typed.
    std::map<std::string, std::string> given;  // option name -> text
    // Entry k here is described by entry k of help below. The loop takes its bound from this array
    // alone, so an option added or moved in one must be added or moved in the other.
    const char* valued[] = {"--size",      "--width",     "--height", "--method", "--given",      "--units",
                            "--conductor", "--roughness", "--from",   "--to",     "--step",       "--central",
                            "--impedance", "--level",     "--levels", "--at",     "--stored-name"};
    const char* help[] = {"a standard size by name (WR-90, wr90, R100, WG16)",
                          "the width A",
                          "the height B",
                          "the dimension a synthesis seeks: height (default) or width",
                          "the dimension a synthesis keeps",
                          "in (default) or mm, for every length given and the CSV",
                          "silver, copper, gold, aluminum (default), brass, steel, or micro-ohm-cm",
                          "milling, extrusion, grinding, polished, smooth (default), or micro-inches",
                          "the start frequency, GHz",
                          "the stop frequency, GHz",
                          "the frequency step, GHz",
                          "the central region S of the percent power",
                          "the impedance of a synthesis: pi (default), vi or pv",
                          "the impedance level of a synthesis, ohms",
                          "the levels of a synthesis versus impedance, FROM:TO:STEP ohms",
                          "the design frequency of a synthesis, GHz",
                          "the file name the report's last line shows and the answers give"};
    for (std::size_t k = 0; k < std::size(valued); ++k) {
        // The callback runs during app.parse. It refers to the map, which outlives the parse, but
        // owns a copy of the option's name.
        auto* option = app.add_option_function<std::string>(
            valued[k], [&given, name = std::string(valued[k])](const std::string& v) { given[name] = v; },
            help[k]);
        option->type_name("VALUE");
    }
    bool tm = false, csv = false, answers = false;
    std::string output;
    app.add_flag("--tm", tm, "modes: the TM(m,n) modes too");
    auto* csv_flag = app.add_flag("--csv", csv, "the table as CSV");
    // Giving both flags is a parse error, so the order of the branches that test them later
    // decides nothing.
    app.add_flag("--answers", answers, "the dialog's answers that make morvane store this report")
        ->excludes(csv_flag);
    app.add_option("-o,--output", output, "write to FILE (complete, or not at all)")->type_name("FILE");

    // The help and version requests are exceptions derived from CLI::ParseError, so their handlers
    // must precede the general one; otherwise --help would end as an error with status 2.
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        // Our usage line in place of CLI11's, which cannot show which options go together.
        std::string help = app.help();
        const std::size_t usage = help.find("Usage:");
        // The + 1 takes the newline away too: with the heading at 10 and its newline at 40, 31
        // characters go.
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
    // Drops the two leading dashes, so "--width" becomes "width".
    for (const auto& [name, value] : given) named.emplace_back(name.substr(2), value);
    // A flag has no text, so its presence in the list carries the meaning and the value stays
    // empty.
    if (tm) named.emplace_back("tm", "");
    morvane::ReportRequest request;
    try {
        request = morvane::report_request(kind_name, named, "--");
    } catch (const morvane::NamedInputError& e) {
        // A misused command line gets the usage text and status 2; inputs rejected for another
        // reason get the message alone and status 1.
        if (e.misused) {
            std::fprintf(stderr, "morvane-report: %s\n%s", e.what(), usage_line);
            return 2;
        }
        return status_with("", e.what(), 1);
    }
    const morvane::ReportInputs& in = request.inputs;

    // The problems are all printed before the command gives up, so several bad inputs can be
    // corrected in one go.
    const std::vector<morvane::InputProblem> problems = morvane::check_report_inputs(in);
    for (const morvane::InputProblem& p : problems)
        std::fprintf(stderr, "morvane-report: --%s: %s\n", p.input.c_str(), p.message.c_str());
    if (!problems.empty()) return 1;

    // The name the report's last line shows: --stored-name, else -o's.
    if (given.count("--stored-name") == 0) {
        // Keeps what follows the last slash: "out/run.txt" gives "run.txt", a name without a slash
        // stays whole, and "out/" gives an empty base, which falls back to report.txt below.
        const std::string base =
            output.substr(output.find_last_of('/') == std::string::npos ? 0 : output.find_last_of('/') + 1);
        // With --answers the -o file holds the answers and not the report, so its name is not used
        // as the report's.
        request.stored_name = !answers && !base.empty() && base.size() <= 20 ? base : "report.txt";
    }

    // Comes before the destination is opened, because a file destination is written under a
    // temporary name that an interrupted run would leave behind.
    plot::remove_temporary_files_on_signals();
    command::Destination out(output);
    std::string why;
    if (!out.open(why)) return status_with(output.c_str(), ": " + why, 1);
    // Holds a reference to out, so it must not be used after out is gone.
    const morvane::TextOut to_output = [&out](std::string_view text) { out.write(text); };
    try {
        if (answers) {
            const std::string lines = morvane::dialog_answers(request, defaults_width(), why);
            // An empty result is a refusal whose reason is in why. Returning here skips finish(),
            // so no file appears under the requested name.
            if (lines.empty()) return status_with("no answers: ", why, 2);
            out.write(lines);
        } else if (csv) {
            morvane::write_report_table(request, to_output);
        } else {
            // The values follow the order of Fortran's DATE_AND_TIME. The header wants month, day,
            // year, hour, minute and second, so element 3, the offset from UTC, is passed over.
            const auto& d = text::date_and_time().values;
            morvane::write_report(request, {d[1], d[2], d[0], d[4], d[5], d[6]}, to_output);
        }
    } catch (const std::exception& e) {
        return status_with("", e.what(), 1);
    }
    // write() returns nothing, so an output error comes to light here. For a file this is also the
    // step that gives it its final name, so it has to follow the last write.
    if (!out.finish(why))
        return status_with(output.empty() ? "standard output" : output.c_str(), ": " + why, 1);
    return 0;
}

int main(int argc, char** argv) {
    // Last resort for exceptions from option setup, the checks or the destination, which would
    // otherwise terminate the program without a status of its own.
    try {
        return report_command(argc, argv);
    } catch (const std::exception& e) {  // memory running out, say
        return status_with("", e.what(), 1);
    }
}
