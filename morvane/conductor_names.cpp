// SPDX-License-Identifier: MIT
// The conductors and finishes of the program's menus, by name.
#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string>

#include "entry/conductor.h"
#include "morvane/waveguide.h"

namespace morvane {
namespace {

// Lower case, without blanks, hyphens or underscores: "Gold-plated" and
// "gold plated" are one name.
std::string key(std::string_view name) {
    std::string out;
    for (const char ch : name)
        if (ch != ' ' && ch != '-' && ch != '_') out += char(std::tolower(static_cast<unsigned char>(ch)));
    return out;
}

struct Named {
    const char* key;
    float value;
};

float look_up(std::string_view name, std::initializer_list<Named> table, const char* what,
              const char* known) {
    const std::string wanted = key(name);
    for (const Named& entry : table)
        if (wanted == entry.key) return entry.value;
    throw std::invalid_argument("no " + std::string(what) + " is called \"" + std::string(name) +
                                "\"; known: " + known);
}

}  // namespace

float resistivity_of(std::string_view conductor) {
    const auto& r = conductor_resistivities;
    return look_up(conductor,
                   {{"silverplated", r[0]},
                    {"copper", r[1]},
                    {"goldplated", r[2]},
                    {"6061aluminum", r[3]},
                    {"aluminum", r[3]},
                    {"brass", r[4]},
                    {"steel", r[5]}},
                   "conductor", "silver-plated, copper, gold-plated, 6061 aluminum, brass, steel");
}

float roughness_of(std::string_view finish) {
    const auto& r = surface_roughnesses;
    return look_up(finish, {{"milling", r[0]}, {"extrusion", r[1]}, {"grinding", r[2]}, {"polished", r[3]}},
                   "finish", "milling, extrusion, grinding, polished");
}

}  // namespace morvane
