// SPDX-License-Identifier: MIT
// A report's request from its named inputs: which inputs each kind takes,
// sizes, conductors and finishes by name or value, millimetres converted
// once to inches. morvane-report's options and the browser page's address
// both come here, so that a command line and a link mean the same.
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <list>

#include "core/arguments.h"
#include "core/conductor.h"
#include "morvane/reports.h"

namespace morvane {
namespace {

// Compares with the ASCII digits directly, so the locale has no say.
bool digit(char c) { return c >= '0' && c <= '9'; }

// A decimal number as 8.2, -1.5e-6, .5 or 1., or inf, infinity or nan (for
// the checks to name): nothing before or after it.
bool decimal_form(std::string_view text) {
    // Only ASCII capitals are lowered, which lets 1E3 and INF pass as 1e3 and inf do.
    std::string lower;
    for (char c : text) lower += char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    std::string_view t = lower;
    // A minus is the only sign taken in front; +5 is refused, though an exponent may carry either
    // sign.
    if (!t.empty() && t[0] == '-') t.remove_prefix(1);
    if (t == "inf" || t == "infinity" || t == "nan") return true;
    // `digits` counts both sides of the point together, so .5 and 1. pass while a lone point
    // fails.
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
        // Remembers where the exponent's digits should begin, so that 1e and 1e+ are refused for
        // having none.
        const std::size_t first = k;
        while (k < t.size() && digit(t[k])) ++k;
        if (k == first) return false;
    }
    // Anything left over fails the text: 8.2in stops at the i, and 0x10 at the x, though strtod
    // would read the latter as hexadecimal.
    return k == t.size();
}

// Holds the named inputs, one value to a name, and turns their text into values or into errors
// that name the input. The prefix is kept as a view, so its text must outlive the reader.
// `fallbacks_` is mutable because the lookups are const yet must store the fallbacks they return.
class Reader {
public:
    Reader(std::string_view kind_name, const std::vector<std::pair<std::string, std::string>>& named,
           std::string_view prefix)
        : kind_name_(kind_name), prefix_(prefix) {
        for (const auto& input : named) {
            // A repeated name keeps its first place and takes the new value: size=a, from=8,
            // size=b leaves size=b, from=8.
            auto same = std::find_if(given_.begin(), given_.end(),
                                     [&](const auto& g) { return g.first == input.first; });
            if (same != given_.end())
                same->second = input.second;  // the last of the same name, as on a command line
            else
                given_.push_back(input);
        }
    }

    // The true marks a misuse of the inputs. Failed lookups of a size, conductor or finish name
    // throw the same error themselves, with false.
    [[noreturn]] void misuse(const std::string& input, const std::string& why) const {
        throw NamedInputError(input, true, why);
    }
    // The name as the user typed it, for messages: with the prefix "--", width is called --width.
    // The error's own input name stays without the prefix.
    std::string called(std::string_view name) const { return std::string(prefix_) + std::string(name); }
    bool has(std::string_view name) const { return find(name) != nullptr; }
    // Looks only at what was given: an input with a fallback in its description still throws here
    // when left out.
    const std::string& need(std::string_view name) const {
        const std::string* text = find(name);
        if (text == nullptr) misuse(std::string(name), "the " + kind_name_ + " report needs " + called(name));
        return *text;
    }
    // The pointer leads into `given_`, which does not change after construction, so it holds for
    // the reader's life. An input given with empty text is found too, and has() is then true.
    const std::string* find(std::string_view name) const {
        for (const auto& [n, value] : given_)
            if (n == name) return &value;
        return nullptr;
    }
    // What was given, else the input's fallback; none when it has none.
    const std::string* find_or_fallback(std::string_view name) const {
        // A given value wins even when it is empty. A fallback is copied into the list so that the
        // returned pointer outlives this call.
        if (const std::string* text = find(name)) return text;
        const InputDescription* input = report_input(name);
        if (input == nullptr || input->fallback.empty()) return nullptr;
        fallbacks_.emplace_back(input->fallback);
        return &fallbacks_.back();
    }
    const std::vector<std::pair<std::string, std::string>>& given() const { return given_; }

    // A number as typed; a length in millimetres becomes inches, converted once.
    float number(std::string_view name, const std::string& text, bool length, LengthUnits units) const {
        // The form is checked first because strtod and strtof would accept leading spaces,
        // hexadecimal, and a number followed by other text.
        if (!decimal_form(text))
            misuse(std::string(name), called(name) + ": \"" + text + "\" is not a number");
        // The parsers set errno on failure but do not clear it on success, so an ERANGE left from
        // earlier would refuse a good number.
        errno = 0;
        float value = 0;
        if (length && units == LengthUnits::millimetres) {
            // Parsed as a double and then converted, so that the typed decimal isn't rounded to
            // float before the conversion: 25.4 becomes 1 inch.
            value = inches_from_millimetres(std::strtod(text.c_str(), nullptr));
        } else {
            value = std::strtof(text.c_str(), nullptr);
        }
        // For a plain number, 1e50 overflows float and is refused here. The words inf and nan
        // parse without an error and pass through.
        if (errno == ERANGE) misuse(std::string(name), called(name) + ": \"" + text + "\" is out of range");
        return value;
    }

    // A conductor or finish by its menu name or as a value, and its menu
    // entry (0 when none has that value).
    template <std::size_t N>
    void named_or_value(std::string_view name, const std::array<float, N>& menu,
                        float (*by_name)(std::string_view), float& value, std::int32_t& choice) const {
        // The pointer is used unchecked, so `name` must be an input that was given or that has a
        // fallback.
        const std::string& text = *find_or_fallback(name);
        const char first = text.empty() ? ' ' : text[0];
        // The first character decides between number and name. A leading plus also goes to
        // number(), which refuses it as not a number; empty text counts as a name.
        if (digit(first) || first == '.' || first == '-' || first == '+') {
            value = number(name, text, false, LengthUnits::inches);
        } else {
            try {
                value = by_name(text);
            } catch (const std::invalid_argument& e) {
                // Rethrown with the input's name, so the caller can tell which input the unknown
                // name belongs to.
                throw NamedInputError(std::string(name), false, called(name) + ": " + e.what());
            }
        }
        // Entries count from 1 and are matched by exact float equality, so a typed value equal to
        // the third menu value gives 3, just as its name does. If two entries share a value, the
        // later one is kept.
        choice = 0;
        for (std::size_t k = 0; k < N; ++k)
            if (menu[k] == value) choice = std::int32_t(k + 1);
    }

    std::string kind_name_;

private:
    std::string_view prefix_;
    std::vector<std::pair<std::string, std::string>> given_;
    mutable std::list<std::string> fallbacks_;  // their addresses stay put
};

// An unknown kind throws under the input name "kind", with a message that adds what nearest_names
// returns and lists the known kinds.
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

}  // namespace

// Throws NamedInputError for an unknown kind, which report_request relies on before it reads any
// input.
std::vector<std::string_view> report_input_names(std::string_view kind_name) {
    const ReportDescription& kind = kind_called(kind_name);
    return {kind.inputs.begin(), kind.inputs.end()};
}

// The order matters: names are checked against the kind first, then the units are settled, and
// only then are lengths read. Numbers are checked for form and range of their type, not for
// whether they make a sensible guide or sweep. The first problem found throws, so no half-filled
// request is returned.
ReportRequest report_request(std::string_view kind_name,
                             const std::vector<std::pair<std::string, std::string>>& named,
                             std::string_view prefix) {
    const Reader r(kind_name, named, prefix);
    ReportRequest request;
    ReportInputs& in = request.inputs;
    const std::vector<std::string_view> takes = report_input_names(kind_name);  // an unknown kind throws
    in.kind = kind_called(kind_name).kind;
    // The kinds of a guide given (analysis, below cutoff, a section) and of a guide sought (synthesis).
    const bool section = in.kind == ReportKind::section;
    const bool analysis = in.kind == ReportKind::impedance || in.kind == ReportKind::sensitivity ||
                          in.kind == ReportKind::modes || in.kind == ReportKind::below_cutoff || section;
    const bool pick = in.kind == ReportKind::pick;
    // Synthesis steps through levels instead of frequencies, so it takes no from, to and step.
    const bool swept = in.kind != ReportKind::synthesis;
    const bool conducting = in.kind == ReportKind::impedance || in.kind == ReportKind::synthesis ||
                            in.kind == ReportKind::synthesis_frequency || section || pick;
    // Inputs foreign to the kind are refused before any is used. This is why later steps can test
    // has() alone, as for breakdown or vswr, without asking about the kind again.
    for (const auto& [name, value] : r.given()) {
        if (std::find(takes.begin(), takes.end(), name) != takes.end()) continue;
        if (name == "tm") r.misuse(name, r.called("tm") + " is an input of the modes report only");
        r.misuse(name, r.called(name) + " is not an input of the " + r.kind_name_ + " report");
    }
    if (const std::string* tm = r.find("tm")) {
        // The flag is turned off by leaving it out; 0 or false is refused rather than read as off.
        if (!tm->empty() && *tm != "1" && *tm != "true")
            r.misuse("tm", r.called("tm") + ": \"" + *tm + "\" is not a flag's value (\"\", 1 or true)");
        request.tm_modes = true;
    }
    // Has to come before the first length is read: the `length` lambda below looks at
    // request.units when it is called. The units are stored both in the request and in its inputs,
    // and the two must agree.
    if (const std::string* units = r.find_or_fallback("units")) {
        if (*units != "in" && *units != "mm")
            r.misuse("units", r.called("units") + ": \"" + *units + "\" is neither in nor mm");
        request.units = *units == "mm" ? LengthUnits::millimetres : LengthUnits::inches;
        request.inputs.units = request.units;
    }
    if (const std::string* name = r.find("stored-name")) request.stored_name = *name;
    const auto length = [&](std::string_view name) {
        return r.number(name, r.need(name), true, request.units);
    };
    const auto value = [&](std::string_view name) {
        return r.number(name, r.need(name), false, request.units);
    };

    // Stays null when no size was named; the branches below use that to choose between the
    // standard size and typed dimensions.
    const StandardSize* size = nullptr;
    if (const std::string* name = r.find("size")) {
        try {
            size = &standard_size(*name);
        } catch (const std::invalid_argument& e) {
            throw NamedInputError("size", false, r.called("size") + ": " + e.what());
        }
    }
    // With neither a given value nor a fallback, in.type keeps its initial value. It is run for
    // the synthesis kinds and for a section.
    const auto impedance_type = [&] {
        const std::string* z = r.find_or_fallback("impedance");
        if (z == nullptr) return;
        const auto names = impedance_names();
        const auto named =
            std::find_if(names.begin(), names.end(), [&](const ImpedanceName& n) { return n.choice == *z; });
        if (named == names.end()) {
            std::string known;
            for (const ImpedanceName& n : names) known += (known.empty() ? "" : ", ") + std::string(n.choice);
            r.misuse("impedance", r.called("impedance") + ": \"" + *z + "\" is none of " + known);
        }
        in.type = named->type;
    };
    if (analysis) {
        // A guide comes from a size or from both dimensions, never a mix: even one of width and
        // height beside a size is refused. Without a size, both are needed.
        if (size && (r.has("width") || r.has("height")))
            r.misuse("size", r.called("size") + " and " + r.called("width") + " or " + r.called("height") +
                                 " together");
        in.guide = size ? Guide{size->width, size->height} : Guide{length("width"), length("height")};
    } else if (!pick) {
        if (const std::string* method = r.find_or_fallback("method")) {
            if (*method != "height" && *method != "width")
                r.misuse("method", r.called("method") + ": \"" + *method + "\" is neither height nor width");
            in.method = *method == "height" ? Synthesized::height : Synthesized::width;
        }
        const bool height = in.method == Synthesized::height;
        if (size && r.has("given"))
            r.misuse("size", r.called("size") + " and " + r.called("given") + " together");
        // A size supplies the dimension that isn't sought. For a size of 0.9 by 0.4, method height
        // takes 0.9 as given and method width takes 0.4.
        in.given = size ? (height ? size->width : size->height) : length("given");
        in.at = value("at");
        impedance_type();
    }
    if (conducting) {
        // Each call fills the value and its menu entry together, so the two can't disagree.
        r.named_or_value("conductor", conductor_resistivities, resistivity_of, in.conductor.resistivity,
                         request.conductor_choice);
        r.named_or_value("roughness", surface_roughnesses, roughness_of, in.conductor.roughness,
                         request.finish_choice);
    }
    // A pick's step may be left to it: 0, a hundredth of the band.
    if (swept) in.frequencies = {value("from"), value("to"), pick && !r.has("step") ? 0.0f : value("step")};
    if (pick) {
        if (const std::string* margins = r.find("margins")) {
            // Exactly one colon is required. In 1.25:0.95 it is at index 4, so the halves are 1.25
            // and 0.95; an empty half is refused by number().
            const std::size_t colon = margins->find(':');
            if (colon == std::string::npos || margins->find(':', colon + 1) != std::string::npos)
                r.misuse("margins", r.called("margins") + ": \"" + *margins +
                                        "\" is not LOW:HIGH (1.25:0.95 for example)");
            in.margin_low = r.number("margins", margins->substr(0, colon), false, request.units);
            in.margin_high = r.number("margins", margins->substr(colon + 1), false, request.units);
        }
        // A loss given per metre, as the metric report shows it, is taken per foot.
        if (r.has("max-loss")) {
            const float given = value("max-loss");
            // A foot is 0.3048 m, so 0.1 per metre becomes 0.03048 per foot. The product is taken
            // in double and rounded to float once.
            in.max_loss =
                request.units == LengthUnits::millimetres ? float(double(given) * metres_per_foot) : given;
        }
        if (r.has("min-power")) in.min_power = value("min-power");
    }
    if (in.kind == ReportKind::impedance) in.central = length("central");
    if (in.kind == ReportKind::synthesis) {
        const std::string& text = r.need("levels");
        // Without a colon, `first` is npos and first + 1 wraps round to 0; that second search
        // finds nothing either, and the test below stops at `first`. For 50:100:10 the colons are
        // at 2 and 6, which gives 50, 100 and 10.
        const std::size_t first = text.find(':'), second = text.find(':', first + 1);
        if (first == std::string::npos || second == std::string::npos ||
            text.find(':', second + 1) != std::string::npos)
            r.misuse("levels", r.called("levels") + ": \"" + text + "\" is not FROM:TO:STEP");
        in.levels = {r.number("levels", text.substr(0, first), false, request.units),
                     r.number("levels", text.substr(first + 1, second - first - 1), false, request.units),
                     r.number("levels", text.substr(second + 1), false, request.units)};
    }
    // What remains is synthesis_frequency and synthesis_sensitivity, which design for a single
    // level and so require one.
    if (!analysis && !pick && in.kind != ReportKind::synthesis) in.level = value("level");
    if (in.kind == ReportKind::below_cutoff && r.has("attenuation")) in.attenuation = value("attenuation");
    // From here on, an optional input that is left out keeps the initial value its field has in
    // ReportInputs.
    if (r.has("permittivity"))  // the kinds that take it
        in.fill.permittivity = value("permittivity");
    if (r.has("loss-tangent")) in.fill.loss_tangent = value("loss-tangent");
    if (r.has("breakdown")) in.fill.breakdown = value("breakdown");
    // Refused as a pair before either is stored, so the derating never gets both from the user.
    if (r.has("altitude") && r.has("pressure"))
        r.misuse("pressure", r.called("altitude") + " and " + r.called("pressure") +
                                 " together: the pressure stands for the altitude");
    if (const std::string* model = r.find("roughness-model")) {
        try {
            in.conductor.model = roughness_model_named(*model);
        } catch (const std::invalid_argument& e) {
            r.misuse("roughness-model", r.called("roughness-model") + ": " + e.what());
        }
    }
    if (r.has("vswr")) in.derating.vswr = value("vswr");
    if (r.has("altitude")) in.derating.altitude = value("altitude");
    if (r.has("pressure")) in.derating.pressure = value("pressure");
    if (section) {
        in.length = length("length");
        // write_touchstone tells by NaN that no reference was given and then describes matched
        // ports, so the field is set only when the input is present.
        if (r.has("reference")) in.reference = value("reference");
        impedance_type();
    }
    return request;
}

}  // namespace morvane
