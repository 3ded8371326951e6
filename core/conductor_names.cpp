// SPDX-License-Identifier: MIT
// The conductors and finishes of the program's menus, by name.
#include <stdexcept>
#include <string>

#include "core/arguments.h"
#include "core/conductor.h"
#include "core/wgcalc.h"
#include "morvane/waveguide.h"

namespace morvane {
namespace {

struct Named {
    std::string_view name;
    float value;
};

template <std::size_t N>
float look_up(std::string_view name, const Named (&table)[N], const char* what, const char* known) {
    const std::string wanted = detail::name_key(name);
    std::string_view names[N];
    for (std::size_t k = 0; k < N; ++k) {
        if (wanted == detail::name_key(table[k].name)) return table[k].value;
        names[k] = table[k].name;
    }
    throw std::invalid_argument("no " + std::string(what) + " is called \"" + std::string(name) + "\"" +
                                detail::nearest_names(name, names) + "; known: " + known);
}

// Constant tables, so that a look-up from another file's static initialiser finds them filled.
constexpr const float (&r)[6] = conductor_resistivities;
constexpr Named conductors[] = {{"silver", r[0]},        {"silver-plated", r[0]}, {"copper", r[1]},
                                {"gold", r[2]},          {"gold-plated", r[2]},   {"aluminum", r[3]},
                                {"6061 aluminum", r[3]}, {"brass", r[4]},         {"steel", r[5]}};
constexpr const float (&sr)[5] = surface_roughnesses;
constexpr Named finishes[] = {
    {"milling", sr[0]}, {"extrusion", sr[1]}, {"grinding", sr[2]}, {"polished", sr[3]}, {"smooth", sr[4]}};

}  // namespace

std::span<const std::string_view> conductor_names() { return conductor_menu; }
std::span<const std::string_view> finish_names() { return finish_menu; }

float resistivity_of(std::string_view conductor) {
    return look_up(conductor, conductors, "conductor", "silver, copper, gold, aluminum, brass, steel");
}

float roughness_of(std::string_view finish) {
    return look_up(finish, finishes, "finish", "milling, extrusion, grinding, polished, smooth");
}

}  // namespace morvane

namespace morvane {

RoughnessModel roughness_model_named(std::string_view name) {
    const std::string wanted = detail::name_key(name);
    for (std::size_t k = 0; k < std::size(roughness_models); ++k)
        if (wanted == detail::name_key(roughness_models[k])) return static_cast<RoughnessModel>(k);
    throw std::invalid_argument("no roughness model is called \"" + std::string(name) + "\"" +
                                detail::nearest_names(name, roughness_models) +
                                "; known: fit, hammerstad, groiss");
}

std::string_view roughness_model_name(RoughnessModel model) {
    const auto k = static_cast<std::size_t>(model);
    if (k >= std::size(roughness_models)) throw std::invalid_argument("no such roughness model");
    return roughness_models[k];
}

float roughness_factor(RoughnessModel model, float ratio) {
    detail::require_conductor({0.0f, ratio, model});
    return wgcalc::roughness_factor(static_cast<std::int32_t>(model), ratio, 1.0f);
}

}  // namespace morvane
