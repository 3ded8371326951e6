// SPDX-License-Identifier: MIT
#pragma once
// One value of a write statement: a 32-bit real, a 32-bit integer or a text.

#include <cstdint>
#include <string_view>

#include "core/fixed_text.h"

namespace text {

struct Value {
    enum class Kind : std::uint8_t { real, integer, text };

    Kind kind;
    float real = 0;
    std::int32_t integer = 0;
    std::string_view chars;

    constexpr Value(float v) : kind(Kind::real), real(v) {}
    constexpr Value(std::int32_t v) : kind(Kind::integer), integer(v) {}
    constexpr Value(std::string_view v) : kind(Kind::text), chars(v) {}
    template <std::size_t N>
    constexpr Value(const FixedText<N>& v) : kind(Kind::text), chars(v.view()) {}

    // Every real of the system is single precision: a double here is a slip.
    Value(double) = delete;
    Value(const char*) = delete;
};

}  // namespace text
