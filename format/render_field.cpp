// SPDX-License-Identifier: MIT
// Rendering of one value field into exactly w characters.
#include <array>
#include <cmath>
#include <cstdint>
#include <utility>

#include "format/formatting.h"
#include "format/render_fixed.h"

namespace text {
namespace {

constexpr std::uint64_t power_of_ten[] = {1,      10,      100,      1000,      10000,
                                          100000, 1000000, 10000000, 100000000, 1000000000};

// Fields are a few characters wide: plain loops beat library calls here.
void fill(char* out, int n, char c) {
    for (int k = 0; k < n; ++k) out[k] = c;
}

void copy(char* out, const char* from, int n) {
    for (int k = 0; k < n; ++k) out[k] = from[k];
}

void fill_asterisks(char* out, int w) { fill(out, w, '*'); }

void right_justify(char* out, int w, const char* word, int len) {
    if (len > w) return fill_asterisks(out, w);
    fill(out, w - len, ' ');
    copy(out + (w - len), word, len);
}

// Decimal digits of n, most significant first; returns their count.
int digits_of(std::uint64_t n, char* buf) {
    char rev[20];
    int len = 0;
    do {
        rev[len++] = char('0' + n % 10);
        n /= 10;
    } while (n != 0);
    for (int k = 0; k < len; ++k) buf[k] = rev[len - 1 - k];
    return len;
}

// Number of decimal digits before the point of n/10^d: none when n < 10^d.
int integer_digits(std::uint64_t n, int d) {
    int count = 0;
    for (std::uint64_t limit = power_of_ten[d]; n >= limit && count < 19; limit *= 10) ++count;
    return count;
}

// Writes n/10^d as "digits.decimals" leftwards, ending just before `end`.
template <typename Unsigned>
char* digits_from_right(char* end, Unsigned n, int d) {
    for (int k = 0; k < d; ++k) {
        *--end = char('0' + n % 10);
        n /= 10;
    }
    *--end = '.';
    for (; n != 0; n /= 10) *--end = char('0' + n % 10);
    return end;
}

}  // namespace

// Digit by digit, for any width and decimals: the reference that the
// straight-line fields below are checked against, and the path of NaN and
// the infinities.
void render_real_by_digits(char* out, float value, int w, int d) {
    if (std::isnan(value)) return right_justify(out, w, "NaN", 3);
    if (std::isinf(value)) {
        if (value > 0) return w >= 8 ? right_justify(out, w, "Infinity", 8) : right_justify(out, w, "Inf", 3);
        return w >= 9 ? right_justify(out, w, "-Infinity", 9) : right_justify(out, w, "-Inf", 4);
    }
    const bool negative = std::signbit(value);
    // The float times 10^d is exact in double (at most 24 + 21 significant bits), so the
    // half-away-from-zero decision below is taken on the exact stored value.
    const double scaled = std::fabs(double(value)) * double(power_of_ten[d]);
    if (scaled >= 1e18) return fill_asterisks(out, w);
    const std::uint64_t whole = std::uint64_t(scaled);  // truncation is the floor here
    const std::uint64_t rounded = whole + (scaled - double(whole) >= 0.5 ? 1 : 0);

    const int i = integer_digits(rounded, d);
    const int needed = i + 1 + d + (negative ? 1 : 0);
    if (needed > w) return fill_asterisks(out, w);

    // Written straight into the field from the right: decimals, the point,
    // the integer digits, the optional leading zero, the sign, the blanks.
    // 32-bit arithmetic is much cheaper and covers every value a table shows.
    char* at = rounded < 4294967296u ? digits_from_right(out + w, std::uint32_t(rounded), d)
                                     : digits_from_right(out + w, rounded, d);
    if (i == 0 && needed < w) *--at = '0';
    if (negative) *--at = '-';
    fill(out, int(at - out), ' ');
}

namespace {

using FieldCode = void (*)(char*, float);
constexpr int max_w = 10, max_d = 9;
constexpr std::size_t field_codes = std::size_t(max_w + 1) * std::size_t(max_d + 1);

template <std::size_t... K>
constexpr std::array<FieldCode, field_codes> field_code_table(std::index_sequence<K...>) {
    std::array<FieldCode, field_codes> table{};
    ((table[std::size_t(fixed_real_formats[K].w) * (max_d + 1) + std::size_t(fixed_real_formats[K].d)] =
          &render_fixed_real<fixed_real_formats[K].w, fixed_real_formats[K].d>),
     ...);
    return table;
}
constexpr auto field_code = field_code_table(std::make_index_sequence<std::size(fixed_real_formats)>{});

}  // namespace

void render_real(char* out, float value, int w, int d) {
    if (w >= 0 && w <= max_w && d >= 0 && d <= max_d)
        if (const FieldCode code = field_code[std::size_t(w) * (max_d + 1) + std::size_t(d)])
            return code(out, value);
    render_real_by_digits(out, value, w, d);
}

void render_int(char* out, std::int32_t value, int w) {
    const bool negative = value < 0;
    const std::uint64_t magnitude = negative ? std::uint64_t(-std::int64_t(value)) : std::uint64_t(value);
    char buf[21];
    int len = 0;
    if (negative) buf[len++] = '-';
    len += digits_of(magnitude, buf + len);
    right_justify(out, w, buf, len);
}

void render_text(char* out, std::string_view value, int w) {
    const std::size_t width = std::size_t(w);
    if (value.size() >= width) return copy(out, value.data(), w);
    const int pad = int(width - value.size());
    fill(out, pad, ' ');
    copy(out + pad, value.data(), int(value.size()));
}

}  // namespace text
