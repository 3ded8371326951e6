// SPDX-License-Identifier: MIT
// Interpretation of the characters of one input field: "(F13.0)" and "(A20)".
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

#include "format/formatting.h"
#include "format/read_fixed.h"

namespace text {
namespace {

constexpr bool is_digit(char c) { return c >= '0' && c <= '9'; }
constexpr bool is_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
constexpr char upper(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }

bool equals_upper(std::string_view word, std::string_view capitals) {
    if (word.size() != capitals.size()) return false;
    for (std::size_t k = 0; k < word.size(); ++k)
        if (upper(word[k]) != capitals[k]) return false;
    return true;
}

// INF, INFINITY or NAN, possibly NAN(...): anything else spelled with a
// leading I or N is a bad value.
bool interpret_special(std::string_view rest, bool negative, float& value) {
    const std::size_t word_end = rest.find_first_of(" (");
    const std::string_view word = rest.substr(0, word_end);
    const bool infinity = equals_upper(word, "INF") || equals_upper(word, "INFINITY");
    if (!infinity && !equals_upper(word, "NAN")) return false;

    std::size_t left = std::string_view::npos, right = std::string_view::npos;
    int parentheses = 0;
    for (std::size_t k = 0; k < rest.size(); ++k) {
        const char c = rest[k];
        if (c == '(' || c == ')') {
            ++parentheses;
            (c == '(' ? left : right) = k;
        } else if (!is_letter(c) && !is_digit(c) && c != ' ') {
            return false;
        }
    }
    if (parentheses != 0) {
        if (infinity || parentheses != 2 || left == std::string_view::npos ||
            right == std::string_view::npos || left > right)
            return false;
        if (rest.substr(left, right - left).find(' ') != std::string_view::npos) return false;
    }
    if (infinity)
        value = negative ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
    else
        value = std::numeric_limits<float>::quiet_NaN();
    return true;
}

}  // namespace

std::string_view take_field(std::string_view line, std::size_t width, bool numeric) {
    std::string_view field = line.substr(0, width);
    if (numeric) field = field.substr(0, field.find(','));
    return field;
}

bool interpret_number(std::string_view field, float& value) {
    if (detail::interpret_plain_fixed_point(field, value)) return true;
    std::size_t p = 0;
    const std::size_t n = field.size();
    auto skip_blanks = [&] {
        while (p < n && field[p] == ' ') ++p;
    };
    skip_blanks();
    bool negative = false;
    if (p < n && (field[p] == '+' || field[p] == '-')) {
        negative = field[p] == '-';
        ++p;
        skip_blanks();
    }
    if (p == n) {
        value = 0;
        return true;
    }
    if (n - p >= 3 && (upper(field[p]) == 'I' || upper(field[p]) == 'N'))
        return interpret_special(field.substr(p), negative, value);

    // The decimal number is gathered into a compact form for strtof, which
    // rounds it to the nearest float, ties to even. It needs at most the
    // field's characters, "0." before a leading point, and the exponent:
    // a dialog field fits the buffer here, a longer one gets room of its own.
    char small[64];
    std::string large;
    const std::size_t room = field.size() + 16;
    if (room > sizeof small) large.resize(room);
    char* const number = room > sizeof small ? large.data() : small;
    std::size_t len = 0;
    if (negative) number[len++] = '-';
    const std::size_t mantissa_start = len;
    bool point = false;
    int digits = 0;
    bool nonzero_seen = false;
    bool has_exponent = false;
    bool exponent_negative = false;
    bool exponent_signed = false;
    for (; p < n; ++p) {
        const char c = field[p];
        if (is_digit(c)) {
            ++digits;
            if (c != '0') nonzero_seen = true;
            number[len++] = c;
        } else if (c == '.') {
            if (point) return false;
            point = true;
            if (len == mantissa_start) number[len++] = '0';
            number[len++] = '.';
        } else if (c == ' ') {
            continue;
        } else if (upper(c) == 'E' || upper(c) == 'D') {
            has_exponent = true;
            ++p;
            break;
        } else if (c == '+' || c == '-') {
            has_exponent = true;
            exponent_signed = true;
            exponent_negative = c == '-';
            ++p;
            break;
        } else {
            return false;
        }
    }
    long exponent = 0;
    if (has_exponent) {
        if (!exponent_signed) {
            skip_blanks();
            if (p < n && (field[p] == '+' || field[p] == '-')) {
                exponent_negative = field[p] == '-';
                exponent_signed = true;
                ++p;
            }
        }
        // Something typed must follow the exponent's sign or mark. After a
        // sign a typed blank is enough ("461+ " is 461); a mark alone with
        // blanks ("1.5E ") is not, since its blanks were skipped above.
        if (p == n) return false;
        for (; p < n; ++p) {
            const char c = field[p];
            if (c == ' ') continue;
            if (!is_digit(c)) return false;
            // Capped far beyond the float range: "1E99999" is simply infinite.
            exponent = std::min(exponent * 10 + (c - '0'), 99999L);
        }
    }
    if (digits == 0) {  // no mantissa at all: "-E5", "."
        value = 0;
        return true;
    }
    if (!nonzero_seen) {  // the nearest real of "-0" is negative zero
        value = negative ? -0.0f : 0.0f;
        return true;
    }
    if (number[len - 1] == '.') --len;
    number[len++] = 'e';
    if (exponent_negative) exponent = -exponent;
    const auto written = std::to_chars(number + len, number + room - 1, exponent);
    len = std::size_t(written.ptr - number);

    // Correctly rounded by the C library (glibc natively, musl in
    // WebAssembly); beyond the float range it gives the infinity or the zero
    // of the number's sign, and below the normal range the nearest subnormal.
    number[len] = '\0';
    char* end = nullptr;
    const float parsed = std::strtof(number, &end);
    if (end != number + len) return false;
    value = parsed;
    return true;
}

}  // namespace text
