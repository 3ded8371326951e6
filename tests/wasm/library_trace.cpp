// SPDX-License-Identifier: MIT
// Every public function of the library over a seeded random set of guides,
// frequencies, conductors, levels and central regions, each result written
// as the bits of its floats (or the error's message), one call per line.
// Built natively and for WebAssembly, the two traces must be equal byte for
// byte. Usage: library_trace [GUIDES [SEED]].
#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "morvane/dialog_answers.h"
#include "morvane/reports.h"

namespace {

using namespace morvane;

// splitmix64: the same numbers from the same seed on every platform.
struct Random {
    // The whole sequence follows from this one number: each draw advances it by one step, so an
    // added, dropped or reordered draw changes every input that comes after it.
    std::uint64_t state;
    std::uint64_t next() {
        std::uint64_t z = (state += 0x9e3779b97f4a7c15u);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
        return z ^ (z >> 31);
    }
    // Uniform in [0, 1), from 24 random bits: exact in a float.
    float unit() { return float(next() >> 40) * 0x1p-24f; }
    // A value from 0 to n - 1, so n must not be zero: below(6) gives 0 to 5, the indices of a
    // table of six.
    std::uint32_t below(std::uint32_t n) { return std::uint32_t(next() % n); }
    // Spread over the octaves from low to about high, by exact steps only
    // (no function of the C library decides an input).
    float decades(float low, float high) {
        // Counts how often low can be doubled without passing high. From 1 to 20 the doublings 2,
        // 4, 8 and 16 fit, so octaves is 4. low must be above zero, or the loop would never end.
        int octaves = 0;
        while (std::ldexp(double(low), octaves + 1) <= double(high)) ++octaves;
        // Picks one octave evenly, then a point inside it. For 1 to 20 the octave starts at 1, 2,
        // 4, 8 or 16; 16 times 1.5 would be 24, which the fmin below cuts to 20.
        const double octave = std::ldexp(double(low), int(below(std::uint32_t(octaves) + 1)));
        return float(std::fmin(octave * (1.0 + double(unit())), double(high)));
    }
};

std::string text;  // the whole trace, written at the end
std::uint64_t calls = 0;

// The bits show what a decimal print could hide: a last-place difference, the sign of a zero, the
// payload of a NaN. 1.0f is written as " 3f800000".
void put(float value) {
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    // Exactly a space, eight hex digits and the terminating zero.
    char field[10];
    std::snprintf(field, sizeof field, " %08" PRIx32, bits);
    text += field;
}
void put(std::int32_t value) { text += " " + std::to_string(value); }
void put(bool value) { text += value ? " T" : " F"; }
void begin(const char* name) {
    ++calls;
    text += name;
}
void end() { text += '\n'; }

// Runs the call at once and closes its line whether it returns or throws. Values written before a
// throw stay in front of the message. An exception other than invalid_argument leaves main, and
// since the text is written only at the end, no trace appears.
template <typename Call>
void traced(const char* name, Call call) {
    begin(name);
    try {
        call();
    } catch (const std::invalid_argument& e) {
        text += " error: ";
        text += e.what();
    }
    end();
}

// The comma operators fix the order of the fields from left to right; arguments of a single call
// would not have that guarantee.
void put(const AtFrequency& a) {
    put(a.propagates), put(a.wavelength), put(a.guide_wavelength), put(a.zpi), put(a.zvi), put(a.zpv),
        put(a.peak_power);
}
void put(const Sensitivities& s) {
    put(s.propagates), put(s.wavelength), put(s.guide_wavelength), put(s.impedance_to_width),
        put(s.impedance_to_height), put(s.guide_wavelength_to_width), put(s.phase_to_width);
}
void put(const Cutoff& c) {
    put(c.fc10), put(c.lc10), put(c.fc20), put(c.zpi_infinity), put(c.zvi_infinity), put(c.zpv_infinity);
}
void put(const Synthesis& s) {
    put(s.guide.width), put(s.guide.height), put(s.fc10), put(std::int32_t(s.type)), put(s.level),
        put(s.frequency);
}
// The count goes first, so an empty list still leaves a visible " 0".
void put(const std::vector<Mode>& modes) {
    put(std::int32_t(modes.size()));
    for (const Mode& m : modes) put(m.m), put(m.n), put(m.cutoff_frequency), put(m.guide_wavelength);
}
void put(const ImpedanceTable& t) {
    put(t.cutoff), put(t.peak_power_infinity), put(std::int32_t(t.rows.size()));
    for (const ImpedanceRow& r : t.rows)
        put(r.frequency), put(r.propagates), put(r.wavelength), put(r.guide_wavelength), put(r.zpi),
            put(r.zvi), put(r.zpv), put(r.loss), put(r.peak_power);
}

// The table sizes are repeated as numbers in the below() calls, so a name added here is not drawn
// until those are raised too. Reordering the names changes the trace for a given seed.
constexpr const char* traced_conductors[] = {"silver-plated", "copper", "gold-plated",
                                             "aluminum",      "brass",  "steel"};
constexpr const char* traced_finishes[] = {"milling", "extrusion", "grinding", "polished"};
constexpr Impedance types[] = {Impedance::power_current, Impedance::voltage_current,
                               Impedance::power_voltage};

// The two draws of a case stand in a braced list, which C++ evaluates from left to right. As
// arguments of an ordinary call their order would be up to the compiler, and two builds could draw
// different conductors.
Conductor random_conductor(Random& r) {
    switch (r.below(4)) {
        case 0:  // the menus' values
            return {resistivity_of(traced_conductors[r.below(6)]), roughness_of(traced_finishes[r.below(4)])};
        case 1:  // extreme roughness, smooth to far rougher than any finish
            // Half of these walls are perfectly smooth. The second decades() draw happens only for
            // the others, so the number of draws depends on the branch taken.
            return {r.decades(1.0f, 20.0f), r.below(2) ? 0.0f : r.decades(1e-3f, 1e7f)};
        case 2:  // a lossless wall
            return {0.0f, r.decades(1.0f, 300.0f)};
        default:
            return {r.decades(0.5f, 100.0f), r.decades(0.1f, 1000.0f)};
    }
}

// Frequencies around the guide's cutoffs: below, at, just above the TE10
// edge, in band and far above.
float random_frequency(Random& r, const Cutoff& c) {
    switch (r.below(6)) {
        case 0:
            return c.fc10;
        case 1:
            // The next float above the cutoff, where the square root in the guide wavelength is
            // closest to zero and rounding matters most.
            return std::nextafter(c.fc10, 2 * c.fc10);
        case 2:
            return std::nextafter(c.fc10, 0.0f);
        case 3:
            return c.fc10 * (0.2f + 0.8f * r.unit());
        case 4:
            return c.fc10 * (1.0f + r.unit());
        default:
            return c.fc10 * r.decades(1.0f, 50.0f);
    }
}

// Takes one random guide through the single-frequency calls, their array forms, the mode lists,
// the synthesis and the sweeps. Frequencies are scaled by the guide's own TE10 cutoff, so guides
// of any size meet the same cases.
void trace_guide(Random& r) {
    const Guide guide{r.decades(0.01f, 30.0f), 0.0f};
    const_cast<Guide&>(guide).height = guide.width * r.decades(0.05f, 1.5f);
    const Cutoff c = cutoff(guide);
    // Computed again inside the traced call, so that this result gets its own line; c above only
    // scales the inputs.
    traced("cutoff", [&] { put(cutoff(guide)); });
    traced("peak_power_at_infinity", [&] { put(peak_power_at_infinity(guide)); });
    for (int k = 0; k < 3; ++k) {
        // The central region: up to the widest below A (an angle next to pi).
        const float s = k == 0 ? std::nextafter(guide.width, 0.0f) : guide.width * r.unit();
        traced("central_power_percent", [&] { put(central_power_percent(guide, s)); });
    }
    // All twelve frequencies are drawn before any conductor, and the array calls further down use
    // the same twelve.
    std::vector<float> frequencies(12);
    for (float& f : frequencies) f = random_frequency(r, c);
    for (const float f : frequencies) {
        const Conductor conductor = random_conductor(r);
        traced("at_frequency", [&] { put(at_frequency(guide, f)); });
        traced("conductor_loss", [&] { put(conductor_loss(guide, f, conductor)); });
        traced("sensitivities", [&] { put(sensitivities(guide, f)); });
    }
    {
        // The results are sized to match the frequencies beforehand, because the array forms fill
        // storage given by the caller.
        std::vector<AtFrequency> at(frequencies.size());
        std::vector<float> loss(frequencies.size());
        std::vector<Sensitivities> sens(frequencies.size());
        // One conductor serves the whole array, unlike the loop above, which draws one per
        // frequency; the two sets of losses therefore need not agree.
        const Conductor conductor = random_conductor(r);
        traced("at_frequency[]", [&] {
            at_frequency(guide, frequencies, at);
            for (const AtFrequency& a : at) put(a);
        });
        traced("conductor_loss[]", [&] {
            conductor_loss(guide, frequencies, conductor, loss);
            for (const float l : loss) put(l);
        });
        traced("sensitivities[]", [&] {
            sensitivities(guide, frequencies, sens);
            for (const Sensitivities& s : sens) put(s);
        });
    }
    // Modes a little above the TE10 cutoff up to a few times it (few modes).
    const float mode_frequency = c.fc10 * (0.9f + 3.0f * r.unit());
    traced("te_modes", [&] { put(te_modes(guide, mode_frequency)); });
    traced("tm_modes", [&] { put(tm_modes(guide, mode_frequency)); });
    // The frequency runs from 0.8 to 3 times the cutoff of the drawn width, so some requests for a
    // height lie below cutoff.
    for (int k = 0; k < 4; ++k) {
        const Impedance type = types[r.below(3)];
        const float level = r.decades(20.0f, 2000.0f);
        const float f = c.fc10 * r.decades(0.8f, 3.0f);
        traced("synthesize_height", [&] { put(synthesize_height(guide.width, type, level, f)); });
        traced("synthesize_width", [&] { put(synthesize_width(guide.height, type, level, f)); });
    }
    // Starts at 0.9 to 1.1 times the cutoff and stops at 1.5 to 2.5 times it. With steps of 0.05
    // that makes about 8 to 32 steps, and many sweeps cross the cutoff.
    const Range band{c.fc10 * (0.9f + 0.2f * r.unit()), c.fc10 * (1.5f + r.unit()), c.fc10 * 0.05f};
    traced("impedance_sweep", [&] { put(impedance_sweep(guide, random_conductor(r), band)); });
    traced("sensitivity_sweep", [&] {
        for (const SensitivityRow& row : sensitivity_sweep(guide, band)) put(row.frequency), put(row.values);
    });
    traced("mode_sweep", [&] {
        for (const ModeRow& row : mode_sweep(guide, band))
            put(row.frequency), put(row.wavelength), put(row.propagates), put(row.mode.m), put(row.mode.n),
                put(row.mode.cutoff_frequency), put(row.mode.guide_wavelength);
    });
    const Impedance type = types[r.below(3)];
    const float design = c.fc10 * r.decades(1.1f, 1.9f);
    // The level and the conductor are drawn inside the call. If the synthesis throws, the
    // conductor is never drawn, so builds that disagree here would also differ in all later
    // inputs; the first differing line is the one to study.
    traced("synthesis_frequency_sweep", [&] {
        const Synthesis s = synthesize_height(guide.width, type, r.decades(50.0f, 800.0f), design);
        put(synthesis_frequency_sweep(s, random_conductor(r), band));
    });
    traced("synthesis_sweep", [&] {
        const float low = r.decades(20.0f, 400.0f);
        // From low to twice low in steps of a tenth of low, about ten steps.
        const Range levels{low, low * 2.0f, low * 0.1f};
        const Synthesized which = r.below(2) ? Synthesized::height : Synthesized::width;
        // The dimension passed in is the one that is not synthesised: the width when the height is
        // sought, and the reverse.
        for (const SynthesisRow& row :
             synthesis_sweep(which, which == Synthesized::height ? guide.width : guide.height, type, levels,
                             design, random_conductor(r)))
            put(row.level), put(row.fc10), put(row.wavelength), put(row.guide_wavelength), put(row.dimension),
                put(row.zpi), put(row.zvi), put(row.zpv), put(row.loss), put(row.peak_power_infinity);
    });
}

// Nine significant digits are enough to read any float back unchanged; 0.1f becomes 0.100000001.
std::string typed(float value) {
    char number[32];
    std::snprintf(number, sizeof number, "%.9g", double(value));
    return number;
}

// A report of each kind by its named inputs, as the browser page asks for
// it: its text, its table in inches and millimetres, and the dialog's answers.
void trace_reports(Random& r) {
    const float width = r.decades(0.1f, 20.0f);
    const float height = width * (0.2f + 0.6f * r.unit());
    const float fc10 = cutoff({width, height}).fc10;
    const float start = fc10 * (0.9f + 0.3f * r.unit());
    const float stop = start * (1.0f + 0.5f * r.unit());
    // Divides the band into 1 to 40 steps, which keeps the reports short.
    const std::string step = typed((stop - start) / float(1 + r.below(40)));
    const char* kinds[] = {"impedance", "sensitivity",         "modes",
                           "synthesis", "synthesis-frequency", "synthesis-sensitivity"};
    for (const char* kind : kinds) {
        // Every value is drawn for every kind, even those erased below, so the number of draws
        // does not depend on which inputs a kind takes.
        std::vector<std::pair<std::string, std::string>> named = {
            {"width", typed(width)},
            {"height", typed(height)},
            {"from", typed(start)},
            {"to", typed(stop)},
            {"step", step},
            {"central", typed(width * r.unit())},
            {"conductor", traced_conductors[r.below(6)]},
            {"roughness", typed(r.decades(1.0f, 300.0f))},
            {"method", r.below(2) ? "height" : "width"},
            {"given", typed(r.below(2) ? width : height)},
            {"at", typed(start + (stop - start) * r.unit())},
            {"level", typed(r.decades(50.0f, 800.0f))},
            {"levels", "300:500:" + typed(r.decades(5.0f, 100.0f))},
            {"impedance", r.below(2) ? "pi" : "pv"}};
        const std::vector<std::string_view> takes = report_input_names(kind);
        std::erase_if(named, [&](const auto& n) {
            return std::find(takes.begin(), takes.end(), n.first) == takes.end();
        });
        // Added after the filter, so it is never erased. The numbers are not rescaled: a width
        // typed as 2 is then passed as 2 with units mm.
        if (r.below(2)) named.emplace_back("units", "mm");
        // All draws are done by now, so an error or an early return in here cannot shift the
        // inputs of the next report.
        traced("report", [&] {
            text += " ";
            text += kind;
            const ReportRequest request = report_request(kind, named);
            const std::vector<InputProblem> problems = check_report_inputs(request.inputs);
            // Rejected inputs are part of the trace as well: the problems are written and the
            // report is skipped.
            for (const InputProblem& p : problems) text += " problem: " + p.input + ": " + p.message;
            if (!problems.empty()) return;
            const auto out = [](std::string_view piece) { text += piece; };
            // A fixed date and time keeps the clock out of the trace.
            write_report(request, {12, 16, 2026, 12, 0, 0}, out);
            write_report_table(request, out);
            std::string why;
            // The addition takes place after dialog_answers has returned, so it includes what the
            // call left in why.
            text += dialog_answers(request, 2.84f, why) + why;
        });
    }
}

}  // namespace

// A single generator runs through all guides and then all reports, so GUIDES as well as SEED
// decides which reports are drawn. An argument that is not a number reads as 0.
int main(int argc, char** argv) {
    const long guides = argc > 1 ? std::atol(argv[1]) : 3000;
    Random r{argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 20261216u};
    for (const char* name : traced_conductors) traced("resistivity_of", [&] { put(resistivity_of(name)); });
    for (const char* name : traced_finishes) traced("roughness_of", [&] { put(roughness_of(name)); });
    // A name outside the table above, to trace how an unknown conductor is answered.
    traced("resistivity_of", [&] { put(resistivity_of("unobtainium")); });
    for (long g = 0; g < guides; ++g) trace_guide(r);
    // One set of reports for every thirty guides: 100 for the default 3000, none below 30.
    for (long g = 0; g < guides / 30; ++g) trace_reports(r);
    text += "calls " + std::to_string(calls) + "\n";
    std::fwrite(text.data(), 1, text.size(), stdout);
    return 0;
}
