// SPDX-License-Identifier: MIT
// Every one of the 2^32 float bit patterns through the fields of the impedance
// data row, (8X,F8.4,F8.4,F9.4,3F8.2,F8.4,F10.2): the straight-line code of
// each Fw.d gives exactly the characters of the digit-by-digit reference.
// Usage: exhaustive_fields [THREADS]; prints the first difference, if any.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "format/render_fixed.h"
#include "io/io.h"

namespace {

// Renders float bit patterns with the compiled routine of a field and with the digit-by-digit
// reference, then compares the characters. Each table entry pairs a width and a decimal count with
// the routine instantiated for the same two numbers, so the three must be changed together. The
// threads work on separate ranges and share one atomic count of differences, which also selects
// the single mismatch to print. main joins them before it reads that count for the summary and the
// exit status.
struct Field {
    int w, d;
    void (*fast)(char*, float);
};
constexpr Field fields[] = {{8, 4, text::render_fixed_real<8, 4>},
                            {9, 4, text::render_fixed_real<9, 4>},
                            {8, 2, text::render_fixed_real<8, 2>},
                            {10, 2, text::render_fixed_real<10, 2>}};

std::atomic<std::uint64_t> differences{0};

void check(std::uint64_t first, std::uint64_t last) {
    char fast[16], reference[16];
    // The counter has 64 bits because last can be 2^32, a bound that a 32-bit counter would wrap
    // before reaching.
    for (std::uint64_t pattern = first; pattern < last; ++pattern) {
        const auto bits = std::uint32_t(pattern);
        float value;
        std::memcpy(&value, &bits, sizeof value);
        for (const Field& f : fields) {
            f.fast(fast, value);
            text::render_real_by_digits(reference, value, f.w, f.d);
            // The post-increment returns 0 to one thread only, so one mismatch is printed while
            // the others are just counted.
            if (std::memcmp(fast, reference, std::size_t(f.w)) != 0 && differences++ == 0)
                std::printf("F%d.%d of bits %08x (%.9g): '%.*s', reference '%.*s'\n", f.w, f.d, bits,
                            double(value), f.w, fast, f.w, reference);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    const unsigned threads = argc > 1 ? unsigned(std::atoi(argv[1])) : std::thread::hardware_concurrency();
    const auto start = std::chrono::steady_clock::now();
    const std::uint64_t all = std::uint64_t(1) << 32;
    std::vector<std::thread> workers;
    // Multiplying before dividing makes the half-open ranges meet without gaps: 3 threads get the
    // bounds 0, 1431655765, 2863311530 and 4294967296.
    for (unsigned t = 0; t < threads; ++t)
        workers.emplace_back(check, all * t / threads, all * (t + 1) / threads);
    for (std::thread& w : workers) w.join();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf(
        "%llu bit patterns x 4 fields (F8.4, F9.4, F8.2, F10.2), %u threads, %.0f s: %llu differences\n",
        static_cast<unsigned long long>(all), threads, seconds,
        static_cast<unsigned long long>(differences.load()));
    return differences.load() == 0 ? 0 : 1;
}
