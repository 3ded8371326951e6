// SPDX-License-Identifier: MIT
// A value as typed to the dialog: the shortest decimal that the dialog's
// number reading gives back exactly, within the 13 characters a field holds.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "format/formatting.h"
#include "morvane/dialog_answers.h"
#include "morvane/reports.h"

namespace morvane {
namespace {

std::uint32_t bits(float value) {  // -0 and 0 differ
    std::uint32_t b = 0;
    std::memcpy(&b, &value, sizeof b);
    return b;
}

}  // namespace

std::string typed_number(float value) {
    if (!std::isfinite(value)) return "";
    // Nine significant digits tell every float apart; of the texts that the
    // reading takes back to the same bits, the shortest (300, not 3e+02).
    std::string shortest;
    for (int digits = 1; digits <= 9; ++digits) {
        char text[32];
        const int size = std::snprintf(text, sizeof text, "%.*g", digits, double(value));
        if (size <= 0 || size > 13 || (!shortest.empty() && std::size_t(size) >= shortest.size())) continue;
        float read_back = 0;
        const std::string_view typed(text, std::size_t(size));
        if (text::interpret_number(text::take_field(typed, 13, true), read_back) &&
            bits(read_back) == bits(value))
            shortest = typed;
    }
    return shortest;
}

}  // namespace morvane
