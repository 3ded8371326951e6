// SPDX-License-Identifier: MIT
// A report's request from its named inputs: which inputs each kind takes,
// sizes, conductors and finishes by name or value, millimetres converted
// once to inches. morvane-report's options and the browser page's address
// both come here, so that a command line and a link mean the same.
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <list>
#include <optional>
#include <span>

#include "core/arguments.h"
#include "core/conductor.h"
#include "morvane/reports.h"

namespace morvane {
namespace {

bool digit(char c) { return c >= '0' && c <= '9'; }

// A decimal number as 8.2, -1.5e-6, .5 or 1., or inf, infinity or nan (for
// the checks to name): nothing before or after it.
bool decimal_form(std::string_view text) {
    std::string lower;
    for (char c : text) lower += char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    std::string_view t = lower;
    if (!t.empty() && t[0] == '-') t.remove_prefix(1);
    if (t == "inf" || t == "infinity" || t == "nan") return true;
    std::size_t k = 0, digits = 0;
    while (k < t.size() && digit(t[k])) ++k, ++digits;
    if (k < t.size() && t[k] == '.') {
        ++k;
        while (k < t.size() && digit(t[k])) ++k, ++digits;
    }
    if (digits == 0) return false;
    if (k < t.size() && t[k] == 'e') {
        ++k;
        if (k < t.size() && (t[k] == '+' || t[k] == '-')) ++k;
        const std::size_t first = k;
        while (k < t.size() && digit(t[k])) ++k;
        if (k == first) return false;
    }
    return k == t.size();
}

class Reader {
public:
    Reader(std::string_view kind_name, const std::vector<std::pair<std::string, std::string>>& named,
           std::string_view prefix, InputNames names)
        : kind_name_(kind_name), prefix_(prefix), by_label_(names == InputNames::labels) {
        for (const auto& input : named) {
            auto same = std::find_if(given_.begin(), given_.end(),
                                     [&](const auto& g) { return g.first == input.first; });
            if (same != given_.end())
                same->second = input.second;  // the last of the same name, as on a command line
            else
                given_.push_back(input);
        }
    }

    [[noreturn]] void misuse(const std::string& input, const std::string& why) const {
        throw NamedInputError(input, true, why);
    }
    // An input as its door names it: an option or keyword, or a form's label
    // (its first letter small before a small one: "height B", "RES").
    std::string called(std::string_view name) const {
        const InputDescription* input = by_label_ ? report_input(name) : nullptr;
        if (input == nullptr || input->label.empty()) return std::string(prefix_) + std::string(name);
        std::string label(input->label);
        if (label.size() > 1 && std::islower(static_cast<unsigned char>(label[1])))
            label[0] = char(std::tolower(static_cast<unsigned char>(label[0])));
        return label;
    }
    bool has(std::string_view name) const { return find(name) != nullptr; }
    const std::string& need(std::string_view name) const {
        const std::string* text = find(name);
        if (text == nullptr) misuse(std::string(name), "the " + kind_name_ + " report needs " + called(name));
        return *text;
    }
    const std::string* find(std::string_view name) const {
        for (const auto& [n, value] : given_)
            if (n == name) return &value;
        return nullptr;
    }
    // What was given, else the input's fallback; none when it has none.
    const std::string* find_or_fallback(std::string_view name) const {
        if (const std::string* text = find(name)) return text;
        const InputDescription* input = report_input(name);
        if (input == nullptr || input->fallback.empty()) return nullptr;
        fallbacks_.emplace_back(input->fallback);
        return &fallbacks_.back();
    }
    const std::vector<std::pair<std::string, std::string>>& given() const { return given_; }

    // A number as typed; a length in millimetres becomes inches, converted once.
    float number(std::string_view name, const std::string& text, bool length, LengthUnits units) const {
        if (!decimal_form(text))
            misuse(std::string(name), called(name) + ": \"" + text + "\" is not a number");
        errno = 0;
        float value = 0;
        if (length && units == LengthUnits::millimetres) {
            // Out of range as in inches: a length that a float in millimetres cannot hold.
            const double mm = std::strtod(text.c_str(), nullptr);
            if (std::abs(mm) > double(std::numeric_limits<float>::max())) errno = ERANGE;
            value = inches_from_millimetres(mm);
        } else {
            value = std::strtof(text.c_str(), nullptr);
        }
        if (errno == ERANGE) misuse(std::string(name), called(name) + ": \"" + text + "\" is out of range");
        return value;
    }

    // The place of a choice among the input's choices (given, or its fallback).
    std::size_t choice(std::string_view name) const {
        const InputDescription& input = *report_input(name);
        const std::string& text = *find_or_fallback(name);
        for (std::size_t k = 0; k < input.choices.size(); ++k)
            if (input.choices[k] == text) return k;
        std::string known;
        for (std::size_t k = 0; k < input.choices.size(); ++k) {
            const bool last = k + 1 == input.choices.size();
            known.append(k == 0 ? ""
                         : last ? (input.choices.size() == 2 ? " nor " : ", ")
                                : ", ")
                .append(input.choices[k]);
        }
        misuse(std::string(name), called(name) + ": \"" + text + "\" is " +
                                      (input.choices.size() == 2 ? "neither " : "none of ") + known);
    }
    // A number given, or its fallback; none when neither is there.
    std::optional<float> number_or_fallback(std::string_view name, LengthUnits units) const {
        const std::string* text = find_or_fallback(name);
        if (text == nullptr) return std::nullopt;
        return number(name, *text, report_input(name)->measure == Measure::length, units);
    }

    // A conductor or finish by its menu name or as a value, and its menu
    // entry (0 when none has that value).
    void named_or_value(std::string_view name, std::span<const float> menu,
                        float (*by_name)(std::string_view), float& value, std::int32_t& choice) const {
        const std::string& text = *find_or_fallback(name);
        const char first = text.empty() ? ' ' : text[0];
        if (digit(first) || first == '.' || first == '-' || first == '+') {
            value = number(name, text, false, LengthUnits::inches);
        } else {
            try {
                value = by_name(text);
            } catch (const std::invalid_argument& e) {
                throw NamedInputError(std::string(name), false, called(name) + ": " + e.what());
            }
        }
        choice = 0;
        for (std::size_t k = 0; k < menu.size(); ++k)
            if (menu[k] == value) choice = std::int32_t(k + 1);
    }

    // A whole number given (or its fallback) from `least` to `most`.
    std::int32_t whole(std::string_view name, std::int64_t least, std::int64_t most) const {
        const std::string& text = *find_or_fallback(name);
        const double value = decimal_form(text) ? std::strtod(text.c_str(), nullptr) : std::nan("");
        if (!(value == std::floor(value)) || value < double(least) || value > double(most))
            misuse(std::string(name), called(name) + ": \"" + text + "\" is not a whole number from " +
                                          std::to_string(least) + " to " + std::to_string(most));
        return std::int32_t(value);
    }

    // A value given as FROM:TO:STEP.
    Range range(std::string_view name) const {
        const std::string& text = need(name);
        const std::size_t first = text.find(':'), second = text.find(':', first + 1);
        if (first == std::string::npos || second == std::string::npos ||
            text.find(':', second + 1) != std::string::npos)
            misuse(std::string(name), called(name) + ": \"" + text + "\" is not FROM:TO:STEP");
        return {number(name, text.substr(0, first), false, LengthUnits::inches),
                number(name, text.substr(first + 1, second - first - 1), false, LengthUnits::inches),
                number(name, text.substr(second + 1), false, LengthUnits::inches)};
    }

    // A plating given as METAL:THICKNESS: a conductor's name or resistivity,
    // and micrometres.
    Plating plating(std::string_view name) const {
        const std::string& text = need(name);
        const std::size_t colon = text.find(':');
        if (colon == std::string::npos || text.find(':', colon + 1) != std::string::npos)
            misuse(std::string(name),
                   called(name) + ": \"" + text +
                       "\" is not METAL:THICKNESS (a conductor and micrometres, silver:3)");
        const std::string metal = text.substr(0, colon);
        const char first = metal.empty() ? ' ' : metal[0];
        Plating p;
        if (digit(first) || first == '.' || first == '-' || first == '+') {
            p.resistivity = number(name, metal, false, LengthUnits::inches);
        } else {
            try {
                p.resistivity = resistivity_of(metal);
            } catch (const std::invalid_argument& e) {
                throw NamedInputError(std::string(name), false, called(name) + ": " + e.what());
            }
        }
        p.thickness = number(name, text.substr(colon + 1), false, LengthUnits::inches);
        return p;
    }

    std::string kind_name_;

private:
    std::string_view prefix_;
    bool by_label_ = false;
    std::vector<std::pair<std::string, std::string>> given_;
    mutable std::list<std::string> fallbacks_;  // their addresses stay put
};

const ReportDescription& kind_called(std::string_view name) {
    const ReportDescription* kind = report_description(name);
    if (kind == nullptr) {
        std::string known;
        std::vector<std::string_view> names;
        for (const ReportDescription& d : report_descriptions()) {
            known.append(known.empty() ? "" : ", ").append(d.name);
            names.push_back(d.name);
        }
        std::string message = "unknown report \"";
        message.append(name)
            .append("\"")
            .append(detail::nearest_names(name, names))
            .append("; one of ")
            .append(known);
        throw NamedInputError("kind", true, message);
    }
    return *kind;
}

// The walls at a temperature: the conductor's resistivity (and a plating's)
// and every dimension of the guide, a section's length too, as at 20 C
// given, grown by the conductor's expansion.
void at_temperature(const Reader& r, ReportInputs& in, float celsius) {
    if (celsius == 20.0f) return;
    const auto at = [&](float resistivity) {
        try {
            return walls_at_temperature(resistivity, celsius);
        } catch (const std::invalid_argument& e) {
            throw NamedInputError("temperature", false, r.called("temperature") + ": " + e.what());
        }
    };
    const WallsAtTemperature walls = at(in.conductor.resistivity);
    in.walls_temperature = walls;
    const auto grown = [&](float& length) { length = float(double(length) * walls.length); };
    in.conductor.resistivity = float(double(in.conductor.resistivity) * walls.resistivity);
    if (in.conductor.plating.thickness > 0)
        in.conductor.plating.resistivity = float(double(in.conductor.plating.resistivity) *
                                                 at(in.conductor.plating.resistivity).resistivity);
    // (a synthesis's kept dimension too: it seeks the other at the temperature)
    for (float* length :
         {&in.guide.width, &in.guide.height, &in.round.diameter, &in.ridged.width, &in.ridged.height,
          &in.ridged.ridge_width, &in.ridged.gap, &in.central, &in.length, &in.given})
        grown(*length);
}

}  // namespace

std::vector<std::string_view> report_input_names(std::string_view kind_name) {
    const ReportDescription& kind = kind_called(kind_name);
    std::vector<std::string_view> names(kind.inputs.begin(), kind.inputs.end());
    for (const ReportDescription* shape : {kind.circular, kind.ridged})
        if (shape != nullptr)
            for (const std::string_view name : shape->inputs)
                if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    return names;
}

float size_gives(const StandardSize& size, std::string_view input, Synthesized method) {
    if (input == "width") return size.width;
    if (input == "height") return size.height;
    if (input == "given") return method == Synthesized::height ? size.width : size.height;
    if (input == "from") return size.band_low;
    if (input == "to") return size.band_high;
    if (input == "central") return float(double(size.width) / 2);
    if (input == "at") return float((double(size.band_low) + double(size.band_high)) / 2);
    return std::numeric_limits<float>::quiet_NaN();
}

ReportRequest report_request(std::string_view kind_name,
                             const std::vector<std::pair<std::string, std::string>>& named,
                             std::string_view prefix, InputNames names) {
    const Reader r(kind_name, named, prefix, names);
    ReportRequest request;
    ReportInputs& in = request.inputs;
    const ReportDescription& rectangular = kind_called(kind_name);  // an unknown kind throws
    in.kind = rectangular.kind;
    // A diameter makes the guide a round one, and so does --shape circular
    // (a synthesis, given none): the kind's form for it, if it has one.
    const std::string* shape = nullptr;
#ifndef MORVANE_WITHOUT_ROUND_GUIDES  // else no input names a round guide
    // --shape where a form of the kind takes it (a synthesis), else its usual refusal.
    const ReportDescription* round_form = rectangular.circular;
    shape = round_form != nullptr && takes(*round_form, "shape") ? r.find("shape") : nullptr;
    if (shape != nullptr && *shape != "rectangular" && *shape != "circular")
        r.misuse("shape", r.called("shape") + ": \"" + *shape +
                              "\" is neither rectangular nor circular, the " + r.kind_name_ +
                              " report's cross-sections");
    const bool by_diameter = r.has("diameter") && (round_form == nullptr || takes(*round_form, "diameter"));
    const bool round = by_diameter || (shape != nullptr && *shape == "circular");
    if (by_diameter && shape != nullptr && *shape == "rectangular")
        r.misuse("shape", r.called("shape") + " rectangular with " + r.called("diameter"));
    if (round) {
        const std::string asking = by_diameter ? "diameter" : "shape";
        if (round_form == nullptr)
            r.misuse(asking, r.called(asking) + ": the " + r.kind_name_ + " report has no round guide (" +
                                 std::string(rectangular.no_circular) + ")");
        in.shape = GuideShape::circular;
        for (const std::string_view rectangle : {"size", "width", "height"})
            if (r.has(rectangle))
                r.misuse("diameter", r.called("diameter") + " with " + r.called(rectangle) + ": the " +
                                         r.kind_name_ + " report of a round guide takes its diameter alone");
    }
#endif
#ifndef MORVANE_WITHOUT_RIDGED_GUIDES  // else no input names a ridged guide
    // Ridges make the guide A by B a ridged one: the kind's form for it, if it has one.
    // (none, as left out: no ridge)
    const std::string* ridge = r.find("ridge");
    if (ridge != nullptr && *ridge != "none") {
        if (rectangular.ridged != nullptr && *ridge != "single" && *ridge != "double")
            r.misuse("ridge", r.called("ridge") + ": \"" + *ridge +
                                  "\" is none of none, single and double, the " + r.kind_name_ +
                                  " report's ridges");
        if (in.shape == GuideShape::circular)
            r.misuse("ridge",
                     r.called("ridge") + " with " + r.called("diameter") + ": a round guide has no ridges");
        if (rectangular.ridged == nullptr)
            r.misuse("ridge", r.called("ridge") + ": the " + r.kind_name_ + " report has no ridged guide (" +
                                  std::string(rectangular.no_ridged) + ")");
        in.shape = GuideShape::ridged;
        in.ridged.ridges = *ridge == "single" ? Ridges::single : Ridges::twin;
    }
#endif
    const ReportDescription& kind = report_description(in);
    // What the kind does is what it takes: a guide given (the analyses, below
    // cutoff, a section), a guide sought (the syntheses) or the sizes of a pick.
    const auto taken = [&](std::string_view name) { return takes(kind, name); };
    const bool guide_given = taken("width"), guide_sought = taken("method");
    for (const auto& [name, value] : r.given()) {
        if (taken(name) || (name == "shape" && shape != nullptr && value == "rectangular")) continue;
        if (name == "ridge" && value == "none") continue;  // no ridge, as left out
        r.misuse(name, r.called(name) + " is not an input of the " + r.kind_name_ + " report" +
                           (in.shape == GuideShape::rectangular
                                ? std::string()
                                : " of a " + std::string(guide_shape_name(in.shape))));
    }
    if (const std::string* tm = r.find("tm")) {
        if (!tm->empty() && *tm != "1" && *tm != "true")
            r.misuse("tm", r.called("tm") + ": \"" + *tm + "\" is not a flag's value (\"\", 1 or true)");
        request.tm_modes = true;
    }
    request.units = static_cast<LengthUnits>(r.choice("units"));
    request.inputs.units = request.units;
    if (const std::string* name = r.find("stored-name")) {
        // The report's last line shows it in a field of 20 characters, in a file of CR LF lines.
        if (name->size() > 20)
            r.misuse("stored-name", r.called("stored-name") + ": \"" + *name + "\" has " +
                                        std::to_string(name->size()) +
                                        " characters; the report shows at most 20");
        if (std::any_of(name->begin(), name->end(),
                        [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }))
            r.misuse("stored-name", r.called("stored-name") +
                                        ": a name of the report holds no control characters "
                                        "(line breaks, tabs)");
        request.stored_name = *name;
    }
    const auto length = [&](std::string_view name) {
        return r.number(name, r.need(name), true, request.units);
    };
    const auto value = [&](std::string_view name) {
        return r.number(name, r.need(name), false, request.units);
    };

    if (taken("diameter")) in.round.diameter = r.number("diameter", r.need("diameter"), true, request.units);
    const StandardSize* size = nullptr;
    if (const std::string* name = r.find("size")) {
        try {
            size = &standard_size(*name);
        } catch (const std::invalid_argument& e) {
            throw NamedInputError("size", false, r.called("size") + ": " + e.what());
        }
    }
    const auto impedance_type = [&] { in.type = impedance_names()[r.choice("impedance")].type; };
    if (guide_given) {
        if (size && (r.has("width") || r.has("height")))
            r.misuse("size", r.called("size") + " and " + r.called("width") + " or " + r.called("height") +
                                 " together");
        in.guide = size ? Guide{size_gives(*size, "width", {}), size_gives(*size, "height", {})}
                        : Guide{length("width"), length("height")};
#ifndef MORVANE_WITHOUT_RIDGED_GUIDES  // else no guide is ridged
        if (in.shape == GuideShape::ridged) {
            in.ridged.width = in.guide.width, in.ridged.height = in.guide.height;
            in.ridged.ridge_width = length("ridge-width");
            if (taken("gap")) in.ridged.gap = length("gap");  // a synthesis seeks it
        }
#endif
    } else if (guide_sought) {
        in.method = static_cast<Synthesized>(r.choice("method"));
        if (size && r.has("given"))
            r.misuse("size", r.called("size") + " and " + r.called("given") + " together");
        in.given = size ? size_gives(*size, "given", in.method) : length("given");
        in.at = value("at");
        impedance_type();
    }
    if (taken("conductor")) {
        r.named_or_value("conductor", conductor_resistivities, resistivity_of, in.conductor.resistivity,
                         request.conductor_choice);
        r.named_or_value("roughness", surface_roughnesses, roughness_of, in.conductor.roughness,
                         request.finish_choice);
    }
    // A pick's step may be left to it: 0, a hundredth of the band. The step
    // input is every sweep's, its fallback none; this one is the pick's alone.
    const bool pick = in.kind == ReportKind::pick;
    // A kind that takes TE11 cutoffs and a band (a round guide's diameter
    // synthesis) holds the band where one is given, else sweeps the cutoffs.
    in.band_held = taken("cutoffs") && taken("from") && (r.has("from") || r.has("to"));
    if (in.band_held && r.has("cutoffs"))
        r.misuse("cutoffs",
                 r.called("cutoffs") + " with " + r.called("from") + " and " + r.called("to") +
                     ": a round guide's diameters are synthesized for the TE11 cutoffs or to hold a "
                     "band, not both");
    if (taken("from") && (!taken("cutoffs") || in.band_held))
        in.frequencies = {value("from"), value("to"),
                          taken("step") && (!pick || r.has("step")) ? value("step") : 0.0f};
    if (const std::string* margins = r.find("margins")) {
        const std::size_t colon = margins->find(':');
        if (colon == std::string::npos || margins->find(':', colon + 1) != std::string::npos)
            r.misuse("margins",
                     r.called("margins") + ": \"" + *margins + "\" is not LOW:HIGH (1.25:0.95 for example)");
        in.margin_low = r.number("margins", margins->substr(0, colon), false, request.units);
        in.margin_high = r.number("margins", margins->substr(colon + 1), false, request.units);
    }
    // A loss given per metre, as the metric report shows it, is taken per foot.
    if (r.has("max-loss")) in.max_loss = from_units(value("max-loss"), Measure::loss, request.units);
    if (r.has("min-power")) in.min_power = value("min-power");
    if (taken("central")) in.central = length("central");
    if (taken("levels")) in.levels = r.range("levels");
    if (in.band_held) {
        if (!r.has("margins")) in.margin_low = in.margin_high = 1.0f;
#ifndef MORVANE_WITHOUT_ROUND_GUIDES  // else no round guide is asked
        try {                         // else the checks name what is wrong
            in.levels = circular_band_cutoffs(in.frequencies.start, in.frequencies.stop, in.margin_low,
                                              in.margin_high);
        } catch (const std::invalid_argument&) {
        }
#endif
    } else if (taken("cutoffs")) {
        in.levels = r.range("cutoffs");
    }
    if (taken("at") && !guide_sought) in.at = value("at");  // a round guide's diameter sought
    if (taken("level")) in.level = value("level");
    if (r.has("attenuation")) in.attenuation = value("attenuation");  // the kinds that take it
    // Each of these, left out, is its description's fallback.
    const auto fallen_back = [&](std::string_view name, float& value) {
        if (taken(name)) value = *r.number_or_fallback(name, request.units);
    };
    fallen_back("permittivity", in.fill.permittivity);
    fallen_back("loss-tangent", in.fill.loss_tangent);
    fallen_back("breakdown", in.fill.breakdown);
    if (r.has("altitude") && r.has("pressure"))
        r.misuse("pressure", r.called("altitude") + " and " + r.called("pressure") +
                                 " together: the pressure stands for the altitude");
    if (taken("roughness-model")) {
        try {
            in.conductor.model = roughness_model_named(*r.find_or_fallback("roughness-model"));
        } catch (const std::invalid_argument& e) {
            r.misuse("roughness-model", r.called("roughness-model") + ": " + e.what());
        }
    }
    if (taken("plating") && r.has("plating"))
        request.plating_given = in.conductor.plating = r.plating("plating");
    fallen_back("vswr", in.derating.vswr);
    fallen_back("altitude", in.derating.altitude);
    if (r.has("pressure")) in.derating.pressure = value("pressure");
    if (taken("length")) in.length = length("length");
    if (r.has("reference")) in.reference = value("reference");
#ifndef MORVANE_WITHOUT_ROUND_GUIDES  // a round guide's section
    if (taken("mode")) {
        try {
            in.round_mode = circular_mode_called(*r.find_or_fallback("mode"));
        } catch (const std::invalid_argument& e) {
            r.misuse("mode", r.called("mode") + ": " + e.what());
        }
    }
#endif
    if (guide_given && taken("impedance")) impedance_type();  // a section's ports' line impedance
    if (taken("rise")) {                                      // an average power from the walls' heating
        if (r.has("rise")) {
            Heating h;
            h.rise = value("rise");
            h.ambient = *r.number_or_fallback("ambient", request.units);
            h.emissivity = *r.number_or_fallback("emissivity", request.units);
            h.wall = length("wall");
            in.heating = h;
        } else {
            // (the ambient and emissivity have fallbacks: as given, as left out)
            for (const std::string_view name : {"wall", "min-average-power"})
                if (r.has(name))
                    r.misuse(std::string(name),
                             r.called(name) + " is of an average power: give " + r.called("rise") + " too");
        }
        if (r.has("min-average-power")) in.min_average_power = value("min-average-power");
    }
    if (taken("samples")) {  // a section's spread
        fallen_back("tolerance-width", in.tolerances.width);
        fallen_back("tolerance-height", in.tolerances.height);
        fallen_back("tolerance-length", in.tolerances.length);
        fallen_back("tolerance-permittivity", in.tolerances.permittivity);
        in.tolerances.spread = static_cast<ToleranceSpread>(r.choice("distribution"));
        in.samples = r.whole("samples", 2, 1'000'000);
        in.seed = r.whole("seed", 0, std::numeric_limits<std::int32_t>::max());
        fallen_back("phase-limit", in.phase_limit);
    }
    if (taken("temperature")) at_temperature(r, in, *r.number_or_fallback("temperature", request.units));
    return request;
}

}  // namespace morvane
