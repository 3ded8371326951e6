// SPDX-License-Identifier: MIT
// morvane-report KIND [OPTIONS]: one of morvane's six reports from named
// inputs, as the report text morvane stores, as its table in CSV, or as the
// dialog's answers that make morvane store it.
#include <fcntl.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "command/command.h"
#include "entry/conductor.h"

namespace {

using morvane::ReportKind;

constexpr const char* usage_line =
    "usage: morvane-report KIND [--size NAME | --width A --height B | --method height|width --given V]\n"
    "                      [--units in|mm] [--conductor NAME|VALUE] [--roughness NAME|VALUE]\n"
    "                      [--from F --to F --step F] [--central S] [--impedance pi|vi|pv]\n"
    "                      [--level OHMS | --levels FROM:TO:STEP] [--at F] [--tm]\n"
    "                      [--csv | --answers] [--stored-name NAME] [-o FILE]\n";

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

struct Kind {
    const char* name;
    ReportKind kind;
};
constexpr Kind kinds[] = {{"impedance", ReportKind::impedance},
                          {"sensitivity", ReportKind::sensitivity},
                          {"modes", ReportKind::modes},
                          {"synthesis", ReportKind::synthesis},
                          {"synthesis-frequency", ReportKind::synthesis_frequency},
                          {"synthesis-sensitivity", ReportKind::synthesis_sensitivity}};

// A bad command line: status 2 with the reason and the usage line.
struct BadCommandLine {
    std::string why;
};

float number(const std::string& option, const std::string& text, bool length, command::Units units) {
    const char* first = text.data();
    const char* last = first + text.size();
    // In millimetres the typed value is converted once to the inches the computations take.
    if (length && units == command::Units::millimetres) {
        double mm = 0;
        const auto r = std::from_chars(first, last, mm);
        if (r.ec != std::errc{} || r.ptr != last)
            throw BadCommandLine{option + ": \"" + text + "\" is not a number"};
        return float(mm / 25.4);
    }
    float value = 0;
    const auto r = std::from_chars(first, last, value);
    if (r.ec == std::errc::result_out_of_range)
        throw BadCommandLine{option + ": \"" + text + "\" is out of range"};
    if (r.ec != std::errc{} || r.ptr != last)
        throw BadCommandLine{option + ": \"" + text + "\" is not a number"};
    return value;
}

bool looks_numeric(const std::string& text) {
    return !text.empty() && (std::isdigit(static_cast<unsigned char>(text[0])) || text[0] == '.' ||
                             text[0] == '-' || text[0] == '+');
}

// An input's value that the library refused by name ("no conductor is called ...").
struct Refused {
    std::string why;
};

// A conductor or finish by its menu name or as a value, and its menu choice
// (0 when no menu entry has that value).
template <std::size_t N>
void named_or_value(const std::string& option, const std::string& text, const float (&menu)[N],
                    float (*named)(std::string_view), float& value, std::int32_t& choice) {
    if (looks_numeric(text)) {
        value = number(option, text, false, command::Units::inches);
    } else {
        try {
            value = named(text);
        } catch (const std::invalid_argument& e) {
            throw Refused{option + ": " + e.what()};
        }
    }
    choice = 0;
    for (std::size_t k = 0; k < N; ++k)
        if (menu[k] == value) choice = std::int32_t(k + 1);
}

int status_with(const char* what, const std::string& why, int status) {
    std::fprintf(stderr, "morvane-report: %s%s\n", what, why.c_str());
    return status;
}

// The defaults file's width A (its second line), as the dialog reads it.
std::optional<float> defaults_width() {
    std::FILE* file = std::fopen("MorvaneDEMO.DEF", "r");
    if (file == nullptr) return std::nullopt;
    char line[256] = {};
    bool ok = std::fgets(line, sizeof line, file) && std::fgets(line, sizeof line, file);
    std::fclose(file);
    std::string_view text(line);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
    float width = 0;
    if (!ok || !text::interpret_number(text::take_field(text, 13, true), width) || !(width > 0.0f))
        return std::nullopt;
    return width;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"One of morvane's six reports from named inputs, in one command.", "morvane-report"};
    app.footer(examples);
    app.set_version_flag("-V,--version", std::string("morvane-report ") + MORVANE_VERSION);
    std::string kind_name;
    app.add_option("KIND", kind_name, "the report")->required();
    std::map<std::string, std::string> given;  // option name -> text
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
        auto* option = app.add_option_function<std::string>(
            valued[k], [&given, name = std::string(valued[k])](const std::string& v) { given[name] = v; },
            help[k]);
        option->type_name("VALUE");
    }
    bool tm = false, csv = false, answers = false;
    std::string output;
    app.add_flag("--tm", tm, "modes: the TM(m,n) modes too");
    auto* csv_flag = app.add_flag("--csv", csv, "the table as CSV");
    app.add_flag("--answers", answers, "the dialog's answers that make morvane store this report")
        ->excludes(csv_flag);
    app.add_option("-o,--output", output, "write to FILE (complete, or not at all)")->type_name("FILE");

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

    command::Request request;
    morvane::ReportInputs& in = request.inputs;
    try {
        const Kind* kind = nullptr;
        for (const Kind& k : kinds)
            if (kind_name == k.name) kind = &k;
        if (kind == nullptr)
            throw BadCommandLine{"unknown report \"" + kind_name +
                                 "\"; one of impedance, sensitivity, modes, synthesis, synthesis-frequency, "
                                 "synthesis-sensitivity"};
        in.kind = kind->kind;
        const bool analysis = in.kind == ReportKind::impedance || in.kind == ReportKind::sensitivity ||
                              in.kind == ReportKind::modes;
        const bool swept = in.kind != ReportKind::synthesis;
        const bool conducting = in.kind == ReportKind::impedance || in.kind == ReportKind::synthesis ||
                                in.kind == ReportKind::synthesis_frequency;

        // Which options this kind takes.
        std::vector<std::string> takes = {"--units", "--stored-name", "--size"};
        if (analysis)
            takes.insert(takes.end(), {"--width", "--height"});
        else
            takes.insert(takes.end(), {"--method", "--given", "--impedance", "--at"});
        if (conducting) takes.insert(takes.end(), {"--conductor", "--roughness"});
        if (swept) takes.insert(takes.end(), {"--from", "--to", "--step"});
        if (in.kind == ReportKind::impedance) takes.push_back("--central");
        if (in.kind == ReportKind::synthesis) takes.push_back("--levels");
        if (!analysis && in.kind != ReportKind::synthesis) takes.push_back("--level");
        for (const auto& [name, value] : given)
            if (std::find(takes.begin(), takes.end(), name) == takes.end())
                throw BadCommandLine{name + " is not an input of the " + kind_name + " report"};
        if (tm && in.kind != ReportKind::modes)
            throw BadCommandLine{"--tm is an input of the modes report only"};
        request.tm = tm;

        const auto has = [&](const char* name) { return given.count(name) != 0; };
        const auto need = [&](const char* name) -> const std::string& {
            if (!has(name)) throw BadCommandLine{"the " + kind_name + " report needs " + name};
            return given.at(name);
        };
        if (has("--units")) {
            const std::string& u = given.at("--units");
            if (u != "in" && u != "mm") throw BadCommandLine{"--units: \"" + u + "\" is neither in nor mm"};
            request.units = u == "mm" ? command::Units::millimetres : command::Units::inches;
        }
        const auto length = [&](const char* name) { return number(name, need(name), true, request.units); };
        const auto value = [&](const char* name) { return number(name, need(name), false, request.units); };

        const morvane::StandardSize* size = nullptr;
        if (has("--size")) {
            try {
                size = &morvane::standard_size(given.at("--size"));
            } catch (const std::invalid_argument& e) {
                throw Refused{std::string("--size: ") + e.what()};
            }
        }
        if (analysis) {
            if (size && (has("--width") || has("--height")))
                throw BadCommandLine{"--size and --width or --height together"};
            in.guide = size ? morvane::Guide{size->width, size->height}
                            : morvane::Guide{length("--width"), length("--height")};
        } else {
            if (has("--method")) {
                const std::string& m = given.at("--method");
                if (m != "height" && m != "width")
                    throw BadCommandLine{"--method: \"" + m + "\" is neither height nor width"};
                in.method = m == "height" ? morvane::Synthesized::height : morvane::Synthesized::width;
            }
            const bool height = in.method == morvane::Synthesized::height;
            if (size && has("--given")) throw BadCommandLine{"--size and --given together"};
            in.given = size ? (height ? size->width : size->height) : length("--given");
            in.at = value("--at");
            if (has("--impedance")) {
                const std::string& z = given.at("--impedance");
                if (z == "pi")
                    in.type = morvane::Impedance::power_current;
                else if (z == "vi")
                    in.type = morvane::Impedance::voltage_current;
                else if (z == "pv")
                    in.type = morvane::Impedance::power_voltage;
                else
                    throw BadCommandLine{"--impedance: \"" + z + "\" is none of pi, vi, pv"};
            }
        }
        if (conducting) {
            in.conductor = {conductor_resistivities[3], surface_roughnesses[4]};
            if (has("--conductor"))
                named_or_value("--conductor", given.at("--conductor"), conductor_resistivities,
                               morvane::resistivity_of, in.conductor.resistivity, request.conductor_choice);
            if (has("--roughness"))
                named_or_value("--roughness", given.at("--roughness"), surface_roughnesses,
                               morvane::roughness_of, in.conductor.roughness, request.finish_choice);
        }
        if (swept) in.frequencies = {value("--from"), value("--to"), value("--step")};
        if (in.kind == ReportKind::impedance) in.central = length("--central");
        if (in.kind == ReportKind::synthesis) {
            const std::string& text = need("--levels");
            const std::size_t first = text.find(':'), second = text.find(':', first + 1);
            if (first == std::string::npos || second == std::string::npos ||
                text.find(':', second + 1) != std::string::npos)
                throw BadCommandLine{"--levels: \"" + text + "\" is not FROM:TO:STEP"};
            in.levels = {number("--levels", text.substr(0, first), false, request.units),
                         number("--levels", text.substr(first + 1, second - first - 1), false, request.units),
                         number("--levels", text.substr(second + 1), false, request.units)};
        }
        if (!analysis && in.kind != ReportKind::synthesis) in.level = value("--level");
    } catch (const BadCommandLine& bad) {
        std::fprintf(stderr, "morvane-report: %s\n%s", bad.why.c_str(), usage_line);
        return 2;
    } catch (const Refused& refused) {
        return status_with("", refused.why, 1);
    }

    const std::vector<morvane::InputProblem> problems = morvane::check_report_inputs(in);
    for (const morvane::InputProblem& p : problems)
        std::fprintf(stderr, "morvane-report: --%s: %s\n", p.input.c_str(), p.message.c_str());
    if (!problems.empty()) return 1;

    // The name the report's last line shows.
    const auto named = given.find("--stored-name");
    if (named != given.end()) {
        request.stored_name = named->second;
    } else {
        const std::string base =
            output.substr(output.find_last_of('/') == std::string::npos ? 0 : output.find_last_of('/') + 1);
        request.stored_name = !answers && !base.empty() && base.size() <= 20 ? base : "report.txt";
    }

    plot::remove_temporary_files_on_signals();
    command::Destination out(output);
    std::string why;
    if (!out.open(why)) return status_with(output.c_str(), ": " + why, 1);
    try {
        if (answers) {
            const std::string lines = command::dialog_answers(request, defaults_width(), why);
            if (lines.empty()) return status_with("no answers: ", why, 2);
            out.write(lines);
        } else if (csv) {
            std::FILE* scratch = std::tmpfile();
            if (scratch == nullptr) return status_with("a scratch file: ", std::strerror(errno), 1);
            command::Destination report(fileno(scratch));
            report.open(why);
            command::write_report_text(request, text::date_and_time(), report);
            if (!report.finish(why) || ::lseek(fileno(scratch), 0, SEEK_SET) != 0)
                return status_with("a scratch file: ", why.empty() ? std::strerror(errno) : why, 1);
            const bool written = command::write_table(fileno(scratch), request.units, out, why);
            std::fclose(scratch);
            if (!written) return status_with("the table: ", why, 1);
        } else {
            command::write_report_text(request, text::date_and_time(), out);
        }
    } catch (const std::exception& e) {
        return status_with("", e.what(), 1);
    }
    if (!out.finish(why))
        return status_with(output.empty() ? "standard output" : output.c_str(), ": " + why, 1);
    return 0;
}
