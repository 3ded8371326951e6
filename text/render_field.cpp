// Rendering of one value field into exactly w characters.
#include <cmath>
#include <cstdint>
#include <cstring>

#include "text/text.h"

namespace text {
namespace {

constexpr double power_of_ten[] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};

void fill_asterisks(char* out, int w) { std::memset(out, '*', std::size_t(w)); }

void right_justify(char* out, int w, const char* word, int len) {
    if (len > w) return fill_asterisks(out, w);
    std::memset(out, ' ', std::size_t(w - len));
    std::memcpy(out + (w - len), word, std::size_t(len));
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

}  // namespace

void render_real(char* out, float value, int w, int d) {
    if (std::isnan(value)) return right_justify(out, w, "NaN", 3);
    if (std::isinf(value)) {
        if (value > 0) return w >= 8 ? right_justify(out, w, "Infinity", 8) : right_justify(out, w, "Inf", 3);
        return w >= 9 ? right_justify(out, w, "-Infinity", 9) : right_justify(out, w, "-Inf", 4);
    }
    const bool negative = std::signbit(value);
    // The float times 10^d is exact in double (24 + 14 significant bits), so the
    // half-away-from-zero decision below is taken on the exact stored value.
    const double scaled = std::fabs(double(value)) * power_of_ten[d];
    if (scaled >= 1e18) return fill_asterisks(out, w);
    const double whole = std::floor(scaled);
    const std::uint64_t rounded = std::uint64_t(whole) + (scaled - whole >= 0.5 ? 1 : 0);

    const std::uint64_t scale = std::uint64_t(power_of_ten[d]);
    const std::uint64_t int_part = rounded / scale;
    std::uint64_t frac_part = rounded % scale;

    char int_digits[20];
    const int i = int_part == 0 ? 0 : digits_of(int_part, int_digits);
    const int needed = i + 1 + d + (negative ? 1 : 0);
    if (needed > w) return fill_asterisks(out, w);
    int blanks = w - needed;
    const bool leading_zero = i == 0 && blanks >= 1;
    if (leading_zero) --blanks;

    char* p = out;
    std::memset(p, ' ', std::size_t(blanks));
    p += blanks;
    if (negative) *p++ = '-';
    if (leading_zero) *p++ = '0';
    std::memcpy(p, int_digits, std::size_t(i));
    p += i;
    *p++ = '.';
    for (int k = d - 1; k >= 0; --k) {
        p[k] = char('0' + frac_part % 10);
        frac_part /= 10;
    }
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
    if (value.size() >= width) {
        std::memcpy(out, value.data(), width);
        return;
    }
    const std::size_t pad = width - value.size();
    std::memset(out, ' ', pad);
    std::memcpy(out + pad, value.data(), value.size());
}

}  // namespace text
