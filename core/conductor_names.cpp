// SPDX-License-Identifier: MIT
// The conductors and finishes of the program's menus, by name.
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/arguments.h"
#include "core/conductor.h"
#include "core/wgcalc.h"
#include "morvane/waveguide.h"

namespace morvane {
namespace {

// Every name of the table, each menu entry among them, and what it stands for;
// the error lists the menu's names. One function for either table.
float look_up(std::string_view name, std::span<const NamedValue> table, const char* what) {
    // Both sides of the comparison go through name_key, so names match by key and not by exact
    // spelling. The first match wins.
    const std::string wanted = detail::name_key(name);
    std::vector<std::string_view> names;
    std::string known;
    for (const NamedValue& entry : table) {
        if (wanted == detail::name_key(entry.name)) return entry.value;
        // Aliases such as "gold-plated" are collected as well, so a near miss can be matched
        // against them, while the list after "known" shows menu entries alone.
        names.push_back(entry.name);
        if (entry.menu) known.append(known.empty() ? "" : ", ").append(entry.name);
    }
    throw std::invalid_argument("no " + std::string(what) + " is called \"" + std::string(name) + "\"" +
                                detail::nearest_names(name, names) + "; known: " + known);
}

}  // namespace

// The spans view constant tables that live as long as the program, so callers may keep them. The
// order is the menu's.
std::span<const std::string_view> conductor_names() { return conductor_menu; }
std::span<const std::string_view> finish_names() { return finish_menu; }

// Returns micro-ohm-cm, so "copper" gives 1.7; roughness_of below returns micro-inches.
float resistivity_of(std::string_view conductor) { return look_up(conductor, conductors, "conductor"); }

float roughness_of(std::string_view finish) { return look_up(finish, finishes, "finish"); }

}  // namespace morvane

namespace morvane {

// The position in roughness_models becomes the enumerator, so the table and RoughnessModel must
// keep the same order.
RoughnessModel roughness_model_named(std::string_view name) {
    const std::string wanted = detail::name_key(name);
    for (std::size_t k = 0; k < std::size(roughness_models); ++k)
        if (wanted == detail::name_key(roughness_models[k])) return static_cast<RoughnessModel>(k);
    std::string known;
    for (std::string_view model : roughness_models) known.append(known.empty() ? "" : ", ").append(model);
    throw std::invalid_argument("no roughness model is called \"" + std::string(name) + "\"" +
                                detail::nearest_names(name, roughness_models) + "; known: " + known);
}

std::string_view roughness_model_name(RoughnessModel model) {
    const auto k = static_cast<std::size_t>(model);
    // The conversion to an unsigned type makes a negative value huge, so this one comparison
    // covers both ends of the table.
    if (k >= std::size(roughness_models)) throw std::invalid_argument("no such roughness model");
    return roughness_models[k];
}

float roughness_factor(RoughnessModel model, float ratio) {
    // The ratio and model are checked as members of a Conductor whose first member is zero. The
    // model then goes to wgcalc as a plain number, so renumbering the enumerators would affect
    // that call too.
    detail::require_conductor({0.0f, ratio, model});
    return wgcalc::roughness_factor(static_cast<std::int32_t>(model), ratio, 1.0f);
}

}  // namespace morvane
