// SPDX-License-Identifier: MIT
// Fw.d rendering of arbitrary float bit patterns, for every Fw.d the reports
// use: exactly w characters; asterisks only when the value cannot fit; NaN
// and the infinities spelled out; anything else reads back to within half a
// unit of its last decimal, with a minus sign exactly for negative values.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "fuzz_support.h"
#include "io/io.h"

namespace {

struct Format {
    int w, d;
};
constexpr Format formats[] = {{10, 2}, {10, 4}, {5, 2}, {5, 3}, {6, 2}, {6, 3}, {7, 2},
                              {7, 3},  {8, 2},  {8, 3}, {8, 4}, {9, 3}, {9, 4}};

std::string_view trimmed(std::string_view field) { return field.substr(field.find_first_not_of(' ')); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 5) return -1;
    float value;
    std::memcpy(&value, data, 4);
    const Format f = formats[data[4] % std::size(formats)];

    // Exactly w bytes of heap: a write beyond them is caught by the sanitizer.
    const std::unique_ptr<char[]> out(new char[std::size_t(f.w)]);
    std::memset(out.get(), '?', std::size_t(f.w));
    text::render_real(out.get(), value, f.w, f.d);
    const std::string_view field(out.get(), std::size_t(f.w));

    char detail[120];
    std::snprintf(detail, sizeof detail, "%.9g as F%d.%d: '%.*s'", double(value), f.w, f.d, f.w, out.get());
    fuzz::require(field.find_first_not_of(" 0123456789.-*NaInfity") == std::string_view::npos,
                  "every character is a blank, digit, point, sign, asterisk or a letter of NaN/Infinity",
                  detail);

    if (std::isnan(value)) {
        fuzz::require(trimmed(field) == "NaN", "NaN is spelled NaN", detail);
        return 0;
    }
    if (std::isinf(value)) {
        const std::string_view t = trimmed(field);
        const bool spelled = value > 0 ? (t == "Inf" || t == "Infinity") : (t == "-Inf" || t == "-Infinity");
        fuzz::require(spelled, "an infinity is spelled Inf or Infinity with its sign", detail);
        return 0;
    }
    const long double magnitude = std::fabs(static_cast<long double>(value));
    const long double half_unit = 0.5L * std::pow(10.0L, -f.d);
    if (field.find_first_not_of('*') == std::string_view::npos) {
        // Room for the integer digits once the point, the decimals and a sign are placed.
        const int room = f.w - f.d - 1 - (std::signbit(value) ? 1 : 0);
        fuzz::require(room < 0 || magnitude + half_unit >= std::pow(10.0L, room),
                      "asterisks only for a value whose digits cannot fit", detail);
        return 0;
    }
    fuzz::require(field.find('*') == std::string_view::npos, "no asterisks inside a number", detail);
    fuzz::require((field.find('-') != std::string_view::npos) == std::signbit(value),
                  "a minus sign exactly for negative values, zero included", detail);
    const std::string text(trimmed(field));
    char* end = nullptr;
    const long double read_back = std::strtold(text.c_str(), &end);
    fuzz::require(end == text.c_str() + text.size(), "the field reads back as one number", detail);
    fuzz::require(text.find('.') != std::string::npos && text.size() - text.find('.') - 1 == std::size_t(f.d),
                  "exactly d decimals after the point", detail);
    // The decimal text read in 64-bit precision is off by a few units of
    // 2^-64 of the value: far less than the slack added here, and far less
    // than any half unit of a field that fits.
    const long double slack = magnitude * 1e-17L + 1e-30L;
    fuzz::require(std::fabs(read_back - static_cast<long double>(value)) <= half_unit + slack,
                  "the field is within half a unit of its last decimal", detail);
    return 0;
}
