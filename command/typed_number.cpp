// SPDX-License-Identifier: MIT
// A value as typed to the dialog: the shortest decimal that the number
// reading gives back exactly, within the 13 characters a field holds.
#include <charconv>
#include <cmath>
#include <cstring>

#include "command/command.h"

namespace command {

std::string typed_number(float value) {
    if (!std::isfinite(value)) return "";
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    std::string typed(text, written.ptr);
    // "1e-05": the field takes the same without the exponent letter's
    // padding; the reading below decides whether it comes back exactly.
    if (typed.size() > 13) return "";
    float read_back = 0;
    if (!text::interpret_number(text::take_field(typed, 13, true), read_back)) return "";
    if (std::memcmp(&read_back, &value, sizeof value) != 0) return "";
    return typed;
}

}  // namespace command
