// SPDX-License-Identifier: MIT
// The straight-line code of every Fw.d the layouts use against the
// digit-by-digit reference: the same w characters for any float.
#include <cstdint>
#include <cstring>
#include <memory>

#include "format/render_fixed.h"
#include "fuzz_support.h"
#include "io/io.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 5) return -1;
    float value;
    std::memcpy(&value, data, 4);
    const text::RealFormat f = text::fixed_real_formats[data[4] % std::size(text::fixed_real_formats)];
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
