// SPDX-License-Identifier: MIT
#pragma once
// Reading back what a write statement rendered, fast: a real field in the
// plain fixed-point form that every finite written value has, inline so that
// a reader of many rows pays no call per field. Other forms go to the general
// number reading.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "format/formatting.h"

namespace text {
namespace detail {

inline constexpr double reciprocal_powers_of_ten[] = {1e0, 1e-1, 1e-2, 1e-3, 1e-4, 1e-5, 1e-6, 1e-7, 1e-8};

// The value of a plain field's digits (at most 2^24) with `decimals` (at
// most 8) of them after the point: the nearest float, as argued below.
inline float fixed_point_value(std::uint32_t digits, std::size_t decimals, bool negative) {
    const float magnitude = float(double(digits) * reciprocal_powers_of_ten[decimals]);
    return negative ? -magnitude : magnitude;
}

// The plain fixed-point form every written real field has: an optional minus
// sign, digits, a point, at least one digit after it, and nothing else; at
// most 8 digits, worth at most 2^24. Such a decimal lies at least
// 2^-25 / 10^decimals (relative) from any point halfway between two floats,
// and the double product below is within 2^-52 of it: rounding the product to
// float gives the nearest float, exactly as std::from_chars would. Anything
// else is left to the general reading.
inline bool interpret_plain_fixed_point(std::string_view field, float& value) {
    const char* p = field.data();
    const char* const end = p + field.size();
    while (p != end && *p == ' ') ++p;
    const bool negative = p != end && *p == '-';
    p += negative;
    const char* const first = p;
    std::uint32_t digits = 0;
    while (p != end && unsigned(*p - '0') < 10) digits = digits * 10 + unsigned(*p++ - '0');
    const char* const point = p;
    if (p == end || *p != '.') return false;
    ++p;
    while (p != end && unsigned(*p - '0') < 10) digits = digits * 10 + unsigned(*p++ - '0');
    const std::ptrdiff_t decimals = p - point - 1;
    // At most 8 digits (so at most 8 decimals): none overflows.
    if (p != end || decimals < 1 || p - first - 1 > 8 || digits > (1u << 24)) return false;
    value = fixed_point_value(digits, std::size_t(decimals), negative);
    return true;
}

}  // namespace detail

inline WrittenField read_written_field(std::string_view field, std::string_view& printed, float& value) {
    const char* p = field.data();
    const char* const end = p + field.size();
    while (p != end && *p == ' ') ++p;
    if (p == end) return WrittenField::bad;
    printed = std::string_view(p, std::size_t(end - p));
    if (detail::interpret_plain_fixed_point(printed, value)) return WrittenField::value;
    bool stars = p == field.data();
    for (const char* q = p; q != end; ++q) {
        if (*q == ' ') return WrittenField::bad;  // a written field has no blank inside
        stars = stars && *q == '*';
    }
    if (stars) return WrittenField::stars;
    return interpret_number(printed, value) ? WrittenField::value : WrittenField::bad;
}

namespace detail {

// The general reading for the rare fields that the inline readings leave to
// it, into results of its own that are then copied: the caller's results,
// whose address is then never taken, stay in registers on the common path.
[[gnu::always_inline]] inline WrittenField read_written_field_aside(std::string_view field,
                                                                    std::string_view& printed, float& value) {
    std::string_view own_printed;
    float own_value = value;
    const WrittenField form = read_written_field(field, own_printed, own_value);
    printed = own_printed;
    value = own_value;
    return form;
}

}  // namespace detail

// A real field written as FWidth.Decimals, read with its point at the place
// that form puts it instead of searching for it. Every other form goes to
// read_written_field, which reads this one the same way.
template <std::size_t Width, std::size_t Decimals>
[[gnu::always_inline]] inline WrittenField read_fixed_field(const char* f, std::string_view& printed,
                                                            float& value) {
    static_assert(Decimals >= 1 && Decimals < Width, "a field with a point and decimals");
    constexpr std::size_t point = Width - Decimals - 1;
    if (Decimals <= 8 && f[point] == '.') {
        // At most 8 digits in all, as interpret_plain_fixed_point takes them.
        constexpr std::size_t lowest = Decimals >= 8          ? point
                                       : point > 8 - Decimals ? point - (8 - Decimals)
                                                              : 0;
        std::size_t start = point;
        while (start > lowest && unsigned(f[start - 1] - '0') < 10) --start;
        std::uint32_t digits = 0;
        for (std::size_t k = start; k < point; ++k) digits = digits * 10 + unsigned(f[k] - '0');
        bool plain = true;
        for (std::size_t k = point + 1; k < Width; ++k) {
            const unsigned digit = unsigned(f[k] - '0');
            plain = plain && digit < 10;
            digits = digits * 10 + digit;
        }
        const bool negative = start > 0 && f[start - 1] == '-';
        const std::size_t first = start - negative;
        for (std::size_t k = 0; k < first; ++k) plain = plain && f[k] == ' ';
        if (plain && digits <= (1u << 24)) {
            value = detail::fixed_point_value(digits, Decimals <= 8 ? Decimals : 0, negative);
            printed = std::string_view(f + first, Width - first);
            return WrittenField::value;
        }
    }
    return detail::read_written_field_aside(std::string_view(f, Width), printed, value);
}

// Whether a field is one that a write statement renders, without converting
// it when it has the plain fixed-point form (what read_written_field would
// accept, for a column whose value nobody uses).
[[gnu::always_inline]] inline WrittenField check_written_field(std::string_view field,
                                                               std::string_view& printed) {
    const char* p = field.data();
    const char* const end = p + field.size();
    while (p != end && *p == ' ') ++p;
    const char* const start = p;
    p += p != end && *p == '-';
    int digits = 0, points = 0;
    for (; p != end; ++p) {
        if (unsigned(*p - '0') < 10)
            ++digits;
        else if (*p == '.')
            ++points;
        else
            break;
    }
    if (p == end && digits > 0 && points == 1) {
        printed = std::string_view(start, std::size_t(end - start));
        return WrittenField::value;
    }
    float ignored = 0;
    return detail::read_written_field_aside(field, printed, ignored);
}

}  // namespace text
