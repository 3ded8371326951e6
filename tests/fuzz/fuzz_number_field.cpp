// SPDX-License-Identifier: MIT
// The "(F13.0)" field reader never crashes, and every field it accepts has
// the value of an independent reading of the same characters: blanks
// stripped, D taken as E, a bare exponent sign given its E, then strtof.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "fuzz_support.h"
#include "io/io.h"

namespace {

float independent_reading(std::string_view field) {
    std::string compact;
    for (const char c : field) {
        if (c == ' ') continue;
        const char mapped = c == 'D' ? 'E' : c == 'd' ? 'e' : c;
        const bool bare_sign = (c == '+' || c == '-') && !compact.empty() && compact.back() != 'E' &&
                               compact.back() != 'e' && compact != "+" && compact != "-";
        if (bare_sign) compact.push_back('E');
        compact.push_back(mapped);
    }
    // Nothing that strtof can convert (a sign alone, "E5", ".") reads as 0.
    return std::strtof(compact.c_str(), nullptr);
}

bool same_value(float a, float b) {
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
    std::uint32_t bits_a, bits_b;
    std::memcpy(&bits_a, &a, 4);
    std::memcpy(&bits_b, &b, 4);
    return bits_a == bits_b;  // the sign of zero counts too
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view line(reinterpret_cast<const char*>(data), size);
    line = line.substr(0, line.find('\n'));
    const std::string_view field = text::take_field(line, 13, true);
    fuzz::require(field.size() <= 13 && field.find(',') == std::string_view::npos,
                  "the field is at most 13 characters and ends before a comma", line);

    float value = 12345.0f;
    if (!text::interpret_number(field, value)) {
        fuzz::require(value == 12345.0f, "a bad value leaves the target untouched", field);
        return 0;
    }
    const float expected = independent_reading(field);
    char detail[160];
    std::snprintf(detail, sizeof detail, "%.*s -> %.9g, independently %.9g", int(field.size()), field.data(),
                  double(value), double(expected));
    fuzz::require(same_value(value, expected), "an accepted field has the value of the independent reading",
                  detail);
    return 0;
}
