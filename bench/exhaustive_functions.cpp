// SPDX-License-Identifier: MIT
// The computations' arctangent and sine against MPFR's correctly rounded
// value for every float of their domains: the arctangent for every
// non-negative float (zero, subnormals, infinity and NaN included) and, for
// every negative one, atan(-x) = -atan(x) bit for bit; the sine for every
// float of [0, pi] and, likewise, its odd symmetry on [-pi, 0).
// Also lists the inputs whose exact value lies closest to a halfway point
// between two floats: the hardest cases, which the tests replay.
// Usage: exhaustive_functions [THREADS]; status 0 when nothing differs.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

#include "core/elementary_functions.h"
#include "tests/correctly_rounded_reference.h"

namespace {

using reference::computed;
using reference::from_bits;
using reference::Function;
using reference::to_bits;

bool same(float a, float b) { return std::isnan(a) ? std::isnan(b) : to_bits(a) == to_bits(b); }

struct Hard {
    std::uint32_t bits;
    double margin;
};
constexpr std::size_t hardest_kept = 12;

struct Run {
    Function function;
    std::uint32_t last;  // the last non-negative bit pattern of the domain
    std::atomic<std::uint64_t> inputs{0}, differences{0};
    std::mutex hardest_lock;
    std::vector<Hard> hardest;
};

void keep_hardest(std::vector<Hard>& hardest, Hard h) {
    hardest.push_back(h);
    std::sort(hardest.begin(), hardest.end(), [](Hard a, Hard b) { return a.margin < b.margin; });
    if (hardest.size() > hardest_kept) hardest.pop_back();
}

void report_difference(Run& run, float x, float got, float expected) {
    if (run.differences++ < 20)
        std::printf("  %s(%a) [%08x]: %a, correctly rounded %a\n",
                    run.function == Function::arctangent ? "atan" : "sin", double(x), to_bits(x), double(got),
                    double(expected));
}

// Blocks of 2^16 patterns, taken in turn by the threads.
constexpr std::uint64_t block = 1 << 16;

void check(Run& run, std::atomic<std::uint64_t>& next_block) {
    std::vector<Hard> hardest;
    std::uint64_t inputs = 0;
    for (;;) {
        const std::uint64_t first = next_block++ * block;
        if (first > run.last) break;
        const std::uint64_t end = std::min<std::uint64_t>(first + block, std::uint64_t(run.last) + 1);
        for (std::uint64_t pattern = first; pattern < end; ++pattern) {
            const float x = from_bits(std::uint32_t(pattern));
            const reference::Rounded r = reference::correctly_rounded(run.function, x);
            const float got = computed(run.function, x);
            if (!same(got, r.value)) report_difference(run, x, got, r.value);
            const float negated = computed(run.function, -x);
            if (!same(negated, -got)) report_difference(run, -x, negated, -r.value);
            inputs += 2;
            if (hardest.size() < hardest_kept || r.margin < hardest.back().margin)
                keep_hardest(hardest, {std::uint32_t(pattern), r.margin});
        }
    }
    run.inputs += inputs;
    const std::lock_guard<std::mutex> lock(run.hardest_lock);
    for (const Hard h : hardest) keep_hardest(run.hardest, h);
}

}  // namespace

int main(int argc, char** argv) {
    const unsigned threads = argc > 1 ? unsigned(std::atoi(argv[1])) : std::thread::hardware_concurrency();
    Run runs[2];
    runs[0].function = Function::arctangent;
    runs[0].last = 0x7fffffff;  // every non-negative pattern: NaNs and infinity included
    runs[1].function = Function::sine;
    runs[1].last = to_bits(3.14159274f);  // the float nearest to pi, just above it
    std::uint64_t all_differences = 0;
    for (Run& run : runs) {
        const char* name = run.function == Function::arctangent ? "arctangent" : "sine";
        const auto start = std::chrono::steady_clock::now();
        std::atomic<std::uint64_t> next_block{0};
        std::vector<std::thread> workers;
        for (unsigned t = 0; t < threads; ++t)
            workers.emplace_back(check, std::ref(run), std::ref(next_block));
        for (std::thread& w : workers) w.join();
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf("%s: %llu inputs, %u threads, %.0f s: %llu differences\n", name,
                    static_cast<unsigned long long>(run.inputs.load()), threads, seconds,
                    static_cast<unsigned long long>(run.differences.load()));
        std::printf(
            "  hardest cases (input, correctly rounded result, distance from a halfway point in gaps):\n");
        for (const Hard h : run.hardest) {
            // Decided again with 256 bits, so that the distance itself is exact enough to rank.
            const reference::Rounded r = reference::correctly_rounded(run.function, from_bits(h.bits), 256);
            std::printf("  {0x%08x, 0x%08xu},  // %s(%a) = %a, %.3g\n", h.bits, to_bits(r.value), name,
                        double(from_bits(h.bits)), double(r.value), r.margin);
        }
        all_differences += run.differences.load();
    }
    return all_differences == 0 ? 0 : 1;
}
