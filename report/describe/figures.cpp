// SPDX-License-Identifier: MIT
// How every door draws a report's figure (morvane/figures.h): its markers,
// a mode report's curves and their names, its title and caption, from the
// kind's description and the heading's values as printed.
#include "morvane/figures.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "core/physical_constants.h"
#include "format/formatting.h"

namespace morvane {
namespace {

// A heading value as printed, read back; NaN where it prints none.
float printed_number(std::string_view printed) {
    float value = std::numeric_limits<float>::quiet_NaN();
    if (printed.empty() || !text::interpret_number(printed, value))
        return std::numeric_limits<float>::quiet_NaN();
    return value;
}

// The text with its {key}s filled in, or nothing when the heading prints
// no value for one of them; {fill} and {air_breakdown} as figure_caption says.
bool filled_part(std::string_view text, const ReportDescription& kind, const ReportHeading& h,
                 std::string& out) {
    out.clear();
    while (!text.empty()) {
        const std::size_t open = text.find('{'), close = text.find('}', open);
        if (open == std::string_view::npos || close == std::string_view::npos) break;
        out += text.substr(0, open);
        const std::string_view key = text.substr(open + 1, close - open - 1);
        std::string value;
        if (key == "fill") {
            // A fill other than air (a section's heading states air too).
            const std::string_view er = heading_value(kind, h, "er"), tand = heading_value(kind, h, "tand");
            const float er_value = printed_number(er), tand_value = printed_number(tand);
            const bool filled = !er.empty() && (er_value != 1.0f || (!tand.empty() && tand_value != 0.0f));
            if (filled)
                value.append("ER = ").append(er).append(tand.empty() ? "" : ", TAN D = ").append(tand);
        } else if (key == "air_breakdown") {
            char field[64];
            std::snprintf(field, sizeof field, "%.0f V/in (%.1f kV/cm)", double(wgconst::ebd),
                          double(wgconst::ebd) / 2.54 / 1000.0);
            if (heading_value(kind, h, "breakdown").empty()) value = field;
        } else {
            std::string braced(1, '{');  // built in steps: g++ 12 warns of "{" + std::string falsely
            value = filled_in(braced.append(key).append(1, '}'), kind, h);
        }
        if (value.empty()) return false;
        out += value;
        text.remove_prefix(close + 1);
    }
    out += text;
    return true;
}

// Of alternatives "A|B", the first whose values the heading prints.
bool caption_part(std::string_view text, const ReportDescription& kind, const ReportHeading& h,
                  std::string& out) {
    for (;;) {
        const std::size_t bar = text.find('|');
        if (filled_part(text.substr(0, bar), kind, h, out)) return true;
        if (bar == std::string_view::npos) return false;
        text.remove_prefix(bar + 1);
    }
}

}  // namespace

std::vector<FigureMarker> figure_markers(const ReportDescription& kind, const ReportHeading& heading) {
    std::vector<FigureMarker> markers;
    for (const MarkerDescription& m : kind.markers) {
        FigureMarker marker;
        marker.printed = heading_value(kind, heading, m.value);
        marker.x = printed_number(marker.printed);
        if (!std::isfinite(marker.x)) continue;
        marker.design = m.design;
        if (!m.level.empty()) {
            marker.point = true;
            marker.level_printed = heading_value(kind, heading, m.level);
            marker.level = printed_number(marker.level_printed);
            if (!std::isfinite(marker.level)) continue;
            marker.label = filled_in(m.before, kind, heading);
        } else {
            marker.label = std::string(m.before).append(marker.printed).append(m.after);
        }
        markers.push_back(std::move(marker));
    }
    return markers;
}

// Out of line: the page calls it per row from code built for speed, where
// inlining it would only add size.
[[gnu::noinline]] int ModeCurves::curve_of(bool tm, std::string_view m, std::string_view n,
                                           std::string_view cutoff) {
    // Few curves, each looked for in turn: a map's code would outweigh the search.
    const auto whole = [](std::string_view digits) {
        std::int32_t value = 0;
        for (const char c : digits) value = value * 10 + (c - '0');
        return value;
    };
    const Mode mode{tm, whole(m), whole(n)};
    for (std::size_t k = 0; k < modes_.size(); ++k)
        if (modes_[k].m == mode.m && modes_[k].n == mode.n && modes_[k].tm == mode.tm) return int(k);
    if (labels_.size() == most_mode_curves) {
        ++left_out_;
        return -1;
    }
    // TE10, or TE(12,1) where an index has two digits.
    const auto name = [&](std::string_view type) {
        std::string named(type);
        if (m.size() > 1 || n.size() > 1)
            named.append("(").append(m).append(",").append(n).append(")");
        else
            named.append(m).append(n);
        return named;
    };
    std::string label = name(tm ? "TM" : "TE");
    if (tm && tm_twins_) label += " (on " + name("TE") + ")";
    label.append(", fc ").append(cutoff).append(" GHz");
    const int curve = int(labels_.size());
    modes_.push_back(mode);
    labels_.push_back(std::move(label));
    tm_.push_back(tm);
    return curve;
}

std::string ModeCurves::left_out_note() const {
    return left_out_ == 0 ? std::string() : std::to_string(left_out_) + " lines of further modes not drawn";
}

FigureCaption figure_caption(const ReportDescription& kind, const ReportHeading& heading, bool tm_modes) {
    FigureCaption c;
    c.title = tm_modes && !kind.tm_title.empty() ? kind.tm_title : kind.title;
    if (kind.function != 0)  // a report of the dialog's menus
        c.title.append(" (")
            .append(kind.function_name)
            .append(" option ")
            .append(std::to_string(kind.option))
            .append(")");
    if (const std::string_view synthesized = heading_value(kind, heading, "synthesized");
        kind.function == 2 && !synthesized.empty())
        c.title.append(", W/G ").append(synthesized).append(" synthesis");
    std::string part;
    for (const std::string_view shown : {"D = {d} {length}", "A = {a} {length}", "B = {b} {length}",
                                         "RES = {res} µΩ·cm", "SR = {sr} µin", "L = {l} {length}"})
        if (filled_part(shown, kind, heading, part))
            c.subtitle.append(c.subtitle.empty() ? "" : "    ").append(part);
    std::vector<std::string> parts;
    for (const std::string_view text : kind.caption)
        if (caption_part(text, kind, heading, part)) parts.push_back(part);
    for (std::size_t k = 0; k < parts.size();) {
        std::string line = parts[k++] + ".";
        if (k < parts.size() && line.size() + parts[k].size() + 5 <= 80) line += "    " + parts[k++] + ".";
        c.lines.push_back(std::move(line));
    }
    return c;
}

}  // namespace morvane
