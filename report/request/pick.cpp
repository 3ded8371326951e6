// SPDX-License-Identifier: MIT
// A pick report's request and words: the inputs pick_sizes takes
// (core/pick_sizes.cpp), what it says of the sizes it offers, and the
// named inputs of each size's impedance report.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/arguments.h"
#include "morvane/reports.h"

namespace morvane {

// Gathers what a size search is asked, words its outcome as sentences and turns each size offered
// into inputs for another report. pick_ask passes its values by position, so their order must
// follow PickAsk's. pick_notes needs the Pick together with the ask it answers, since the limits
// and the band it quotes come from the ask alone. pick_impedance_inputs writes name and value
// pairs that report_request can read. Sentences mostly use rounded figures, while inputs to be
// parsed again keep every figure the float needs.
PickAsk pick_ask(const ReportInputs& in) {
    return {in.frequencies, in.margin_low,        in.margin_high,      in.conductor,
            in.fill,        in.derating,          in.max_loss,         in.min_power,
            in.heating,     in.min_average_power, in.walls_temperature};
}

namespace {

// A figure of a note, to four significant digits.
std::string figure(float value) {
    // Four significant digits of a float take ten characters at most, as in -1.234e-38, so 32 is
    // ample.
    char text[32];
    std::snprintf(text, sizeof text, "%.4g", double(value));
    return text;
}

// A band's end as asked: six figures where they give it back, else every
// figure it needs (8.199999, not the 8.2 it falls short of).
std::string band_end(float value) {
    std::string text = detail::number(value);
    if (std::strtof(text.c_str(), nullptr) == value) return text;
    char whole[most_value_characters];
    return {whole, full_value(whole, value)};
}

}  // namespace

// Notes come in a fixed order: coverage, loss, peak power, average power, fill. The list is empty
// when a size covers the band, no limit dropped one and the fill needs no remark.
std::vector<std::string> pick_notes(const Pick& pick, const PickAsk& ask, LengthUnits units) {
    using detail::number;
    // The place indexes standard_sizes() unchecked, so it is looked up only in branches whose
    // reason or dropped count says that a size was recorded.
    const auto name = [](std::int32_t place) {
        return std::string(standard_sizes()[std::size_t(place)].eia);
    };
    const std::string band = band_end(ask.band.start) + " to " + band_end(ask.band.stop) + " GHz";
    // A low margin of exactly 0 selects the recommended bands; any other value selects the
    // single-mode bands cut by the margins.
    const bool recommended = ask.margin_low == 0.0f;
    std::vector<std::string> notes;
    if (!pick.covering) {
        std::string why =
            "No standard size's " +
            std::string(recommended ? "recommended band" : "single-mode band with these margins") +
            " covers " + band;
        const double ratio = double(ask.band.stop) / double(ask.band.start);
        // snprintf cuts a longer text silently. The margins' message already takes nearly 150
        // characters with its figures, so rewording it may call for a larger buffer.
        char text[160];
        switch (pick.reason) {
            case PickReason::too_wide:
                // With margins, a band runs from the low margin times the first cutoff to the high
                // margin times the next, which is at most twice the first. Margins 1.25:0.95 thus
                // allow 0.95 x 2 / 1.25 = 1.52, and 8.2 to 12.4 GHz, a ratio of 1.512, still fits.
                if (recommended)
                    std::snprintf(
                        text, sizeof text,
                        ": its ratio F2/F1 = %.3f is wider than any size's band (the widest, %s's, %.3f)",
                        ratio, name(pick.edge_size).c_str(), double(pick.widest_ratio));
                else
                    std::snprintf(
                        text, sizeof text,
                        ": its ratio F2/F1 = %.3f is above %.3g x 2 / %.3g = %.3f, the widest single-mode "
                        "band with these margins (a guide at least twice as wide as high)",
                        ratio, double(ask.margin_high), double(ask.margin_low), double(pick.widest_ratio));
                why += text;
                break;
            // band_end matters here: a start barely under the edge, rounded to six figures, could
            // read as the edge itself and make the sentence contradict itself.
            case PickReason::below:
                why += ": " + band_end(ask.band.start) + " GHz lies below the largest size's, " +
                       name(pick.edge_size) + " from " + number(pick.edge_frequency) + " GHz";
                break;
            case PickReason::above:
                why += ": " + band_end(ask.band.stop) + " GHz lies above the smallest size's, " +
                       name(pick.edge_size) + " to " + number(pick.edge_frequency) + " GHz";
                break;
            default:
                why += ": none reaches from one end to the other";
                break;
        }
        notes.push_back(why + ".");
        notes.push_back("The nearest sizes are shown, with the share of the band each covers.");
    }
    // Limit and excess are held in dB/ft and converted only for the sentence, both the same way,
    // so that they agree with the unit printed.
    if (pick.loss_miss.dropped > 0) {
        const std::string_view unit = unit_in("dB/ft", units);
        notes.push_back("The worst loss allowed, " + number(in_units(ask.max_loss, Measure::loss, units)) +
                        " " + std::string(unit) + ", drops " + std::to_string(pick.loss_miss.dropped) +
                        (pick.loss_miss.dropped == 1 ? " size" : " sizes") +
                        " covering the band; the best, " + name(pick.loss_miss.best) + ", exceeds it by " +
                        figure(in_units(pick.loss_miss.by, Measure::loss, units)) + " " + std::string(unit) +
                        ".");
    }
    if (pick.power_miss.dropped > 0)
        notes.push_back(
            "The least peak power allowed, " + number(ask.min_power) + " kW" +
            (derates(ask.derating) ? " derated" : "") + ", drops " + std::to_string(pick.power_miss.dropped) +
            (pick.power_miss.dropped == 1 ? " size" : " sizes") + " covering the band; the best, " +
            name(pick.power_miss.best) + ", falls short by " + figure(pick.power_miss.by) + " kW.");
    if (pick.average_power_miss.dropped > 0)
        notes.push_back("The least average power allowed, " + number(ask.min_average_power) + " kW, drops " +
                        std::to_string(pick.average_power_miss.dropped) +
                        (pick.average_power_miss.dropped == 1 ? " size" : " sizes") +
                        " covering the band; the best, " + name(pick.average_power_miss.best) +
                        ", falls short by " + figure(pick.average_power_miss.by) + " kW.");
    // With ER 4 the divisor is 2: a band of 8.2 to 12.4 GHz in air becomes 4.1 to 6.2 GHz.
    if (recommended && filled(ask.fill))
        notes.push_back(
            "In the fill each recommended band is the air guide's over sqrt(ER), as its cutoffs are.");
    return notes;
}

// The pick's own margins and limits are not passed on, as they judge sizes rather than describe a
// guide. Lengths are written in the request's units, which is why "units" must go along for
// millimetres.
std::vector<std::pair<std::string, std::string>> pick_impedance_inputs(const ReportRequest& request,
                                                                       const PickRow& row) {
    const ReportInputs& in = request.inputs;
    const LengthUnits units = request.units;
    const auto shortest = [](float value) {
        char text[most_value_characters];
        return std::string(text, full_value(text, value));
    };
    std::vector<std::pair<std::string, std::string>> named;
    if (units == LengthUnits::millimetres) named.emplace_back("units", "mm");
    const StandardSize& size = standard_sizes()[std::size_t(row.size)];
    named.emplace_back("size", size.eia);
    // A conductor or finish chosen from its menu, by its name.
    const auto named_or_value = [&](std::int32_t choice, std::span<const std::string_view> names,
                                    float value) {
        // Menu choices count from 1, so choice 1 is names[0]; 0 means that the value matched no
        // menu entry and is written as a number.
        return choice > 0 && std::size_t(choice) <= names.size() ? std::string(names[std::size_t(choice) - 1])
                                                                 : shortest(value);
    };
    named.emplace_back("conductor",
                       named_or_value(request.conductor_choice, conductor_names(), in.conductor.resistivity));
    named.emplace_back("roughness",
                       named_or_value(request.finish_choice, finish_names(), in.conductor.roughness));
    if (in.conductor.model != RoughnessModel::fit)
        named.emplace_back("roughness-model", std::string(roughness_model_name(in.conductor.model)));
    if (in.conductor.plating.thickness > 0)  // as given: the report puts it at the temperature
        named.emplace_back("plating", shortest(request.plating_given.resistivity) + ":" +
                                          shortest(request.plating_given.thickness));
    // at_temperature changes nothing at exactly 20 C, so that value needs no input.
    if (in.walls_temperature.celsius != 20.0f)
        named.emplace_back("temperature", shortest(in.walls_temperature.celsius));
    // The sweep is the overlap of the band asked and the size's own: 8 to 12 GHz against 8.2 to
    // 12.4 gives 8.2 to 12. Without an overlap the outer max keeps the end from falling below the
    // start: 8 to 9 against 10 to 15 gives 10 to 10.
    const float from = std::max(in.frequencies.start, row.band_low);
    const float to = std::max(from, std::min(in.frequencies.stop, row.band_high));
    named.emplace_back("from", shortest(from));
    named.emplace_back("to", shortest(to));
    // A step of 0 means that none was given. The hundredth is then of the overlap, not of the band
    // asked: 8.2 to 12 gives 0.038.
    named.emplace_back("step",
                       shortest(in.frequencies.step != 0.0f ? in.frequencies.step
                                                            : float((double(to) - double(from)) / 100.0)));
    // Half the size's width, taken in inches before conversion: 0.9 gives 0.45, or 11.43 mm. The
    // empty method is ignored for this input.
    named.emplace_back("central",
                       shortest(in_units(size_gives(size, "central", {}), Measure::length, units)));
    const Fill air;
    if (in.fill.permittivity != air.permittivity)
        named.emplace_back("permittivity", shortest(in.fill.permittivity));
    if (in.fill.loss_tangent != air.loss_tangent)
        named.emplace_back("loss-tangent", shortest(in.fill.loss_tangent));
    if (in.fill.breakdown != air.breakdown) named.emplace_back("breakdown", shortest(in.fill.breakdown));
    const Derating d = in.derating;
    if (d.vswr != 1.0f) named.emplace_back("vswr", shortest(d.vswr));
    if (d.altitude != 0.0f) named.emplace_back("altitude", shortest(d.altitude));
    // NaN marks a pressure not given. It differs from every value, itself included, so a != test
    // like those above would always pass.
    if (!std::isnan(d.pressure)) named.emplace_back("pressure", shortest(d.pressure));
    // All four are written out, so that no fallback for the ambient or emissivity can replace the
    // value used here; report_request also demands a wall wherever it finds a rise.
    if (in.heating) {  // the same average power, the same walls
        named.emplace_back("rise", shortest(in.heating->rise));
        named.emplace_back("ambient", shortest(in.heating->ambient));
        named.emplace_back("emissivity", shortest(in.heating->emissivity));
        named.emplace_back("wall", shortest(in_units(in.heating->wall, Measure::length, units)));
    }
    return named;
}

}  // namespace morvane
