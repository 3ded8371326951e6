// SPDX-License-Identifier: MIT
#pragma once
// A one-line layout rendered by code made for it when the program is
// compiled: blanks, text and fields at their fixed places, each real field
// by the code of its own Fw.d. The same characters as render_statement.

#include <cstddef>
#include <cstring>
#include <tuple>
#include <type_traits>
#include <utility>

#include "format/formatting.h"
#include "format/render_fixed.h"

namespace text {
namespace detail {

consteval bool holds_value(const LineColumn& column) {
    return column.kind != ItemKind::blank_skip && column.kind != ItemKind::literal;
}

// The value that column C of L takes: the count of value fields before it.
template <const Layout& L>
consteval std::size_t value_index(std::size_t column) {
    std::size_t index = 0;
    for (std::size_t k = 0; k < column; ++k) index += holds_value(L.line_columns()[k]);
    return index;
}

// The column of L that holds value field `index`.
template <const Layout& L>
consteval std::size_t column_of_value(std::size_t index) {
    for (std::size_t k = 0; k < L.line_columns().size(); ++k)
        if (holds_value(L.line_columns()[k]) && index-- == 0) return k;
    return L.line_columns().size();
}

template <const Layout& L>
consteval std::size_t value_fields() {
    return value_index<L>(L.line_columns().size());
}

template <const Layout& L, std::size_t C, typename Values>
inline void render_column(char* out, const Values& values) {
    constexpr LineColumn column = L.line_columns()[C];
    if constexpr (column.kind == ItemKind::blank_skip) {
        std::memset(out + column.at, ' ', column.width);
    } else if constexpr (column.kind == ItemKind::literal) {
        std::memcpy(out + column.at, column.chars.data(), column.width);
    } else {
        const auto& value = std::get<value_index<L>(C)>(values);
        using V = std::remove_cvref_t<decltype(value)>;
        if constexpr (column.kind == ItemKind::real_field) {
            static_assert(std::is_same_v<V, float>, "a real field takes a float");
            render_fixed_real<column.width, column.decimals>(out + column.at, value);
        } else if constexpr (column.kind == ItemKind::int_field) {
            static_assert(std::is_same_v<V, std::int32_t>, "an integer field takes a 32-bit integer");
            render_int(out + column.at, value, column.width);
        } else {
            render_text(out + column.at, Value(value).chars, column.width);
        }
    }
}

}  // namespace detail

// The line of an advancing statement of L, CR LF included, at `out` (room for
// L.line_length() + 2 characters); its length.
template <const Layout& L, typename... V>
inline std::size_t render_line(char* out, const V&... values) {
    static_assert(L.one_line(), "a layout of one line with fields at fixed places");
    static_assert(sizeof...(V) == detail::value_fields<L>(), "one value per field");
    const std::tuple<const V&...> all(values...);
    [&]<std::size_t... C>(std::index_sequence<C...>) { (detail::render_column<L, C>(out, all), ...); }
    (std::make_index_sequence<L.line_columns().size()>{});
    out[L.line_length()] = '\r';
    out[L.line_length() + 1] = '\n';
    return L.line_length() + 2;
}

// The line of a one-line layout read back by code made for it: true when the
// line is exactly what L writes for some values, with the text of each value
// field in `fields`. What match_statement gives, without walking the layout.
template <const Layout& L>
inline bool read_line(std::string_view line, StatementFields& fields) {
    static_assert(L.one_line(), "a layout of one line with fields at fixed places");
    if (line.size() != L.line_length()) return false;
    fields.count = 0;
    return [&]<std::size_t... C>(std::index_sequence<C...>) {
        return ([&] {
            constexpr LineColumn column = L.line_columns()[C];
            const char* at = line.data() + column.at;
            if constexpr (column.kind == ItemKind::blank_skip) {
                for (std::size_t k = 0; k < column.width; ++k)
                    if (at[k] != ' ') return false;
            } else if constexpr (column.kind == ItemKind::literal) {
                if (std::memcmp(at, column.chars.data(), column.width) != 0) return false;
            } else {
                fields.text[fields.count++] = std::string_view(at, column.width);
            }
            return true;
        }() && ...);
    }
    (std::make_index_sequence<L.line_columns().size()>{});
}

}  // namespace text
