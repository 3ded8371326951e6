// SPDX-License-Identifier: MIT
#pragma once
// The conductors of the dialog's menus, and the units the loss computation
// takes them in.

#include <string_view>

// Silver-plated, copper, gold-plated (shown as 2.5), 6061 aluminum, brass,
// steel; micro-ohm-cm.
inline constexpr float conductor_resistivities[] = {1.6f, 1.7f, 2.44f, 4.0f, 7.0f, 11.8f};
// Milling, extrusion, grinding, polished, and 1 micro-inch; micro-inches.
inline constexpr float surface_roughnesses[] = {250.0f, 125.0f, 63.0f, 32.0f, 1.0f};
// The menus' entries by name, in their order: the names the named reports
// and the library take.
inline constexpr std::string_view conductor_menu[] = {"silver",   "copper", "gold",
                                                      "aluminum", "brass",  "steel"};
inline constexpr std::string_view finish_menu[] = {"milling", "extrusion", "grinding", "polished", "smooth"};
// The roughness models by name, in the order of RoughnessModel.
inline constexpr std::string_view roughness_models[] = {"fit", "hammerstad", "groiss"};

// A resistivity in micro-ohm-cm as ohm-inches.
inline float resistivity_in_ohm_inches(float micro_ohm_cm) {
    return float((double(micro_ohm_cm) * double(1e-6f)) / double(2.54f));
}
// A roughness in micro-inches as inches.
inline float roughness_in_inches(float micro_inches) { return float(double(micro_inches) * double(1e-6f)); }
