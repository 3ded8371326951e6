// The straight-line code of every Fw.d the layouts use against the
// digit-by-digit reference: the same w characters for any float.
#include <cstdint>
#include <cstring>
#include <memory>

#include "fuzz_support.h"
#include "text/text.h"

namespace {
struct Format {
    int w, d;
};
constexpr Format formats[] = {{5, 2}, {5, 3}, {6, 2}, {6, 3}, {7, 2},  {7, 3}, {8, 2},
                              {8, 3}, {8, 4}, {9, 3}, {9, 4}, {10, 2}, {10, 4}};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 5) return -1;
    float value;
    std::memcpy(&value, data, 4);
    const Format f = formats[data[4] % std::size(formats)];
    // Exactly w bytes of heap each: a write beyond them is caught.
    const std::unique_ptr<char[]> fast(new char[std::size_t(f.w)]), reference(new char[std::size_t(f.w)]);
    text::render_real(fast.get(), value, f.w, f.d);
    text::render_real_by_digits(reference.get(), value, f.w, f.d);
    char detail[80];
    std::snprintf(detail, sizeof detail, "%.9g as F%d.%d: '%.*s' against '%.*s'", double(value), f.w, f.d,
                  f.w, fast.get(), f.w, reference.get());
    fuzz::require(std::memcmp(fast.get(), reference.get(), std::size_t(f.w)) == 0,
                  "the field's own code writes what the reference writes", detail);
    return 0;
}
