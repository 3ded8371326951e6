// SPDX-License-Identifier: MIT
// The standard rectangular waveguide sizes in use, WR-2300 down to WR-3, by
// name (the table and its sources: standard_size_table.h).
#include <stdexcept>
#include <string>
#include <vector>

#include "core/arguments.h"
#include "core/standard_size_table.h"
#include "morvane/waveguide.h"

namespace morvane {
namespace {

constexpr auto& sizes = detail::standard_size_table;

}  // namespace

std::span<const StandardSize> standard_sizes() { return sizes; }

const StandardSize* find_standard_size(std::string_view name) {
    const std::string wanted = detail::name_key(name);
    if (wanted.empty()) return nullptr;
    for (const StandardSize& size : sizes)
        for (const char* spelling : {size.eia, size.iec, size.british, size.ieee, size.precise})
            if (*spelling != '\0' && wanted == detail::name_key(spelling)) return &size;
    return nullptr;
}

const StandardSize& standard_size(std::string_view name) {
    if (const StandardSize* size = find_standard_size(name)) return *size;
    // WG9 and WG11 were British sizes of their own, not the WG9A and WG11A
    // the table has: their nearest spelling would send the user to another guide.
    const std::string key = detail::name_key(name);
    if (key == "wg9" || key == "wg11")
        throw std::invalid_argument("no standard size is called \"" + std::string(name) +
                                    "\": the table has " +
                                    (key == "wg9" ? "WG9A (WR-340)" : "WG11A (WR-229)") +
                                    ", which is another guide; give its width and height");
    std::vector<std::string_view> names;
    for (const StandardSize& size : sizes) names.insert(names.end(), {size.eia, size.iec, size.british});
    throw std::invalid_argument(
        "no standard size is called \"" + std::string(name) + "\"" + detail::nearest_names(name, names) +
        "; known: WR-2300 to WR-3, R3 to R2600, " + "WG0.0 to WG32, WM-2540 to WM-864");
}

}  // namespace morvane
