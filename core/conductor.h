// SPDX-License-Identifier: MIT
#pragma once
// The conductors of the dialog's menus, and the units the loss computation
// takes them in.

#include <string_view>
#include <type_traits>

#include <array>
#include <cstddef>

// A name the named reports and the library take for a value: a menu's
// entry, or another name for the same value (menu false).
struct NamedValue {
    std::string_view name;
    float value;
    bool menu = true;
};
// The conductors, micro-ohm-cm, their menu entries in the menu's order:
// silver-plated, copper, gold-plated (shown as 2.5), 6061 aluminum, brass, steel.
inline constexpr NamedValue conductors[] = {{"silver", 1.6f},
                                            {"silver-plated", 1.6f, false},
                                            {"copper", 1.7f},
                                            {"gold", 2.44f},
                                            {"gold-plated", 2.44f, false},
                                            {"aluminum", 4.0f},
                                            {"6061 aluminum", 4.0f, false},
                                            {"brass", 7.0f},
                                            {"steel", 11.8f}};
// The finishes, micro-inches: milling, extrusion, grinding, polished, and 1 micro-inch.
inline constexpr NamedValue finishes[] = {
    {"milling", 250.0f}, {"extrusion", 125.0f}, {"grinding", 63.0f}, {"polished", 32.0f}, {"smooth", 1.0f}};

namespace detail {
template <std::size_t N>
consteval std::size_t menu_entries(const NamedValue (&table)[N]) {
    std::size_t entries = 0;
    for (const NamedValue& named : table) entries += named.menu;
    return entries;
}
template <auto Part, std::size_t M, std::size_t N>
consteval auto menu_parts(const NamedValue (&table)[N]) {
    std::array<std::remove_cvref_t<decltype(table[0].*Part)>, M> parts{};
    std::size_t k = 0;
    for (const NamedValue& named : table)
        if (named.menu) parts[k++] = named.*Part;
    return parts;
}
}  // namespace detail

// The menus' entries, by value and by name, in their order.
inline constexpr auto conductor_resistivities =
    detail::menu_parts<&NamedValue::value, detail::menu_entries(conductors)>(conductors);
inline constexpr auto surface_roughnesses =
    detail::menu_parts<&NamedValue::value, detail::menu_entries(finishes)>(finishes);
inline constexpr auto conductor_menu =
    detail::menu_parts<&NamedValue::name, detail::menu_entries(conductors)>(conductors);
inline constexpr auto finish_menu =
    detail::menu_parts<&NamedValue::name, detail::menu_entries(finishes)>(finishes);
static_assert(conductor_resistivities.size() == 6 && surface_roughnesses.size() == 5,
              "the dialog's menus have six conductors and five finishes");
// The roughness models by name, in the order of RoughnessModel.
inline constexpr std::string_view roughness_models[] = {"fit", "hammerstad", "groiss"};

// A resistivity in micro-ohm-cm as ohm-inches.
inline float resistivity_in_ohm_inches(float micro_ohm_cm) {
    return float((double(micro_ohm_cm) * double(1e-6f)) / double(2.54f));
}
// A plating's thickness in micrometres as inches.
inline float thickness_in_inches(float micrometres) { return float(double(micrometres) * 1e-6 / 0.0254); }
// A roughness in micro-inches as inches.
inline float roughness_in_inches(float micro_inches) { return float(double(micro_inches) * double(1e-6f)); }
