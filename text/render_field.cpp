// Rendering of one value field into exactly w characters.
#include <cmath>
#include <cstdint>
#include <cstring>

#include "text/text.h"

namespace text {
namespace {

constexpr double power_of_ten[] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};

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
    const std::uint64_t whole = std::uint64_t(scaled);  // truncation is the floor here
    const std::uint64_t rounded = whole + (scaled - double(whole) >= 0.5 ? 1 : 0);

    // Built from the right in a scratch block: d decimals, the point, the
    // integer digits, then the sign and the blanks; copied out in one piece.
    char text[32];
    int at = sizeof text;
    std::uint64_t rest = rounded;
    for (int k = 0; k < d; ++k) {
        text[--at] = char('0' + rest % 10);
        rest /= 10;
    }
    text[--at] = '.';
    const int point_at = at;
    if (rest < 4294967296u) {  // 32-bit division is much cheaper and covers every sane value
        for (std::uint32_t r = std::uint32_t(rest); r != 0; r /= 10) text[--at] = char('0' + r % 10);
    } else {
        for (; rest != 0; rest /= 10) text[--at] = char('0' + rest % 10);
    }
    const int i = point_at - at;  // digits before the decimal point
    const int needed = i + 1 + d + (negative ? 1 : 0);
    if (needed > w) return fill_asterisks(out, w);
    if (i == 0 && needed < w) text[--at] = '0';  // the optional leading zero
    if (negative) text[--at] = '-';
    const int start = int(sizeof text) - w;
    while (at > start) text[--at] = ' ';
    copy(out, text + start, w);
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
