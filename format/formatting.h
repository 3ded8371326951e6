// SPDX-License-Identifier: MIT
#pragma once
// Report and dialog lines as text alone, with no unit, file or terminal: a
// statement rendered into a string, a typed field read, a written line
// matched against its layout. io/ builds on these; the library and its
// browser build use them without it.
//
//   Layout strings ............ layout.h (parsed when the program is compiled)
//   Values of a statement ..... value.h (core/fixed_text.h for fixed-length text)
//   Field rendering ........... render_field.cpp, render_fixed.h (fields known when compiled)
//   Shortest digits ........... shortest_real.cpp (a value to the digits that read back as it)
//   Write statements .......... render_statement.cpp, render_line.h (one-line layouts)
//   Input fields .............. read_field.cpp, read_fixed.h (written fields read back)
//   Written lines read back ... match_statement.cpp

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "format/layout.h"
#include "format/value.h"

namespace text {

// ---- Write statements ----------------------------------------------------
// The text of one statement appended to `out`; no device is involved.
void render_statement(std::string& out, const Layout& layout, std::span<const Value> values, bool advancing);

// A value in a value field of a layout, as the statement writes it: the
// field's width of characters at `out`.
void render_field(char* out, const LayoutItem& item, const Value& value);

// Exactly w characters at `out`.
void render_real(char* out, float value, int w, int d);
// The same digit by digit, for any w and d: the reference for the code of
// each field the layouts use (render_fixed.h).
void render_real_by_digits(char* out, float value, int w, int d);
void render_int(char* out, std::int32_t value, int w);

// The fewest characters that read back as exactly `value` (strtof), in
// std::to_chars' plain form ("0.1", "115.30479", "1e-07", "-0", "inf",
// "nan"): at most shortest_real_room characters at `out`; their number.
inline constexpr std::size_t shortest_real_room = 16;
std::size_t render_shortest(char* out, float value);
// The same through snprintf and strtof, for a C++ library without a
// floating-point std::to_chars (the page's): render_shortest there, and
// held equal to it by a test here.
std::size_t render_shortest_by_printf(char* out, float value);
void render_text(char* out, std::string_view value, int w);
// The power of ten of a value's first significant digit (0.0123: -2; 0
// for zero, infinity or NaN).
inline int decimal_exponent(double value) {
    value = value < 0 ? -value : value;
    if (!(value > 0 && value < 1e308)) return 0;
    int exponent = 0;
    for (; value >= 10; value /= 10) ++exponent;
    for (; value < 1; value *= 10) --exponent;
    return exponent;
}
// The values of a sweep from `start` by `step`, each as the decimal of its
// point start + i step, with the decimals of the start's and the step's
// shortest texts (8.2 by 0.01: 8.27, not the float's 8.2699995). A value
// more than a quarter step from every point, or of a sweep whose points
// need more than nine decimals, is rendered by render_shortest.
class SweepDecimals {
public:
    SweepDecimals(float start, float step);
    // At most shortest_real_room characters at `out`; their number.
    std::size_t render(char* out, float value) const;

private:
    int decimals_ = -1;                // -1: render_shortest
    std::int64_t first_ = 0, by_ = 0;  // the start and step in units of the last decimal
    double scale_ = 1;                 // 10^decimals
};
// The fewest significant digits of `value` whose decimal, taken back through
// `back`, gives `given` (a length converted for the reader, as it was
// given: 22.86 mm for 0.9 inches, not 22.859999); render_shortest when none
// of nine digits does.
std::size_t render_as_given(char* out, float value, float given, float (*back)(double));

// ---- Read statements -----------------------------------------------------
inline constexpr Layout number_layout = layout<"(F13.0)">;
inline constexpr Layout name_layout = layout<"(A20)">;

// The characters of a line that a field of `width` reads.
std::string_view take_field(std::string_view line, std::size_t width, bool numeric);
// A numeric field's value; false for a bad value (value untouched).
bool interpret_number(std::string_view field, float& value);

// ---- Written statements read back ----------------------------------------
// A value field as a write statement rendered it: right-justified, no blank
// after its first character, read by the number reading above; `printed` is
// its text without the leading blanks. A field of asterisks held a value too
// wide for it.
// (read_fixed.h, inline.)
enum class WrittenField { value, stars, bad };

// The characters of each value field of an advancing statement, in order.
struct StatementFields {
    std::array<std::string_view, Layout::max_items> text;
    std::size_t count = 0;
};
// When `lines` begin with exactly the literal text and blanks that `layout`
// writes, with every line of the statement complete, `fields` receives the
// text of the value fields and the number of lines the statement wrote comes
// back; otherwise 0. Fields are not interpreted here.
std::size_t match_statement(const Layout& layout, std::span<const std::string_view> lines,
                            StatementFields& fields);

}  // namespace text
