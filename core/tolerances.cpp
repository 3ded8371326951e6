// SPDX-License-Identifier: MIT
// A section's spread as machined (morvane/tolerances.h): first order from
// the sensitivities, and Monte Carlo over sections drawn from a seed.
#include "morvane/tolerances.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "core/arguments.h"
#include "core/row_sweeps.h"

namespace morvane {
namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// One sample's offsets of A, B, the length and er, each in units of its
// tolerance: uniform on [-1, 1), or normal with a third of it as its
// standard deviation (Box-Muller), from the engine's 53-bit uniforms.
struct Offsets {
    double width, height, length, permittivity;
};
std::vector<Offsets> drawn(std::int32_t samples, std::uint64_t seed, ToleranceSpread spread) {
    std::mt19937_64 engine(seed);
    const auto uniform = [&] { return double(engine() >> 11) * 0x1p-53; };  // [0, 1)
    double spare = 0;
    bool have_spare = false;
    const auto offset = [&] {
        if (spread == ToleranceSpread::uniform) return 2 * uniform() - 1;
        if (have_spare) {
            have_spare = false;
            return spare;
        }
        const double u = 1 - uniform(), v = uniform();  // u in (0, 1]
        const double r = std::sqrt(-2 * std::log(u)) / 3;
        spare = r * std::sin(2 * M_PI * v);
        have_spare = true;
        return r * std::cos(2 * M_PI * v);
    };
    std::vector<Offsets> out(static_cast<std::size_t>(samples));
    for (Offsets& o : out) o = {offset(), offset(), offset(), offset()};
    return out;
}

// The running mean, sum of squared deviations (Welford) and extremes of one
// quantity, merged chunk by chunk in order (Chan et al.).
struct Moments {
    double count = 0, mean = 0, m2 = 0;
    double least = std::numeric_limits<double>::infinity(),
           greatest = -std::numeric_limits<double>::infinity();
    void add(double x) {
        count += 1;
        const double d = x - mean;
        mean += d / count;
        m2 += d * (x - mean);
        least = std::min(least, x), greatest = std::max(greatest, x);
    }
    void merge(const Moments& o) {
        if (o.count == 0) return;
        const double n = count + o.count, d = o.mean - mean;
        mean += d * o.count / n;
        m2 += o.m2 + d * d * count * o.count / n;
        count = n;
        least = std::min(least, o.least), greatest = std::max(greatest, o.greatest);
    }
    Spread spread(double nominal, double first_order) const {
        if (count == 0) return {nominal, first_order, nan, nan, nan, nan};
        return {nominal, first_order, mean, count > 1 ? std::sqrt(m2 / (count - 1)) : 0.0, least, greatest};
    }
};
struct AtMoments {
    Moments guide_wavelength, zpi, phase, delay;
    double within = 0;
};
struct ChunkMoments {
    Moments cutoff;
    std::vector<AtMoments> at;
    double within_everywhere = 0;
};

double guide_wavelength_of(const SectionAt& s) { return 2 * M_PI / double(s.phase_constant); }

}  // namespace

SectionSpread section_spread(Guide guide, Conductor conductor, float length, Fill fill, Range frequencies,
                             Tolerances t, std::int32_t samples, std::uint64_t seed, float phase_limit) {
    for (const auto& [name, value] : {std::pair{"the width's tolerance (inches)", t.width},
                                      std::pair{"the height's tolerance (inches)", t.height},
                                      std::pair{"the length's tolerance (inches)", t.length},
                                      std::pair{"the permittivity's tolerance", t.permittivity}})
        if (!(value >= 0.0f) || std::isinf(value))
            throw std::invalid_argument(std::string(name) + " must be zero or positive and finite, not " +
                                        detail::number(value));
    if (samples < 2 || samples > 1000000)
        throw std::invalid_argument("the samples must number 2 to 1,000,000, not " + std::to_string(samples));
    if (!(phase_limit > 0.0f) || std::isinf(phase_limit))
        throw std::invalid_argument("the phase limit (degrees) must be positive and finite, not " +
                                    detail::number(phase_limit));
    const std::int32_t l = detail::checked_step_count("frequency sweep", frequencies);
    std::vector<float> fs;
    detail::sweep_values(frequencies.start, frequencies.step, l, detail::all_rows,
                         [&](float f) { fs.push_back(f); });

    const detail::SectionLine nominal_line(guide, conductor, length, fill);
    const double fc = nominal_line.cutoff(), er = fill.permittivity;
    const double sigma = t.spread == ToleranceSpread::uniform ? 1 / std::sqrt(3.0) : 1.0 / 3;
    const double rel_a = sigma * t.width / guide.width, rel_b = sigma * t.height / guide.height,
                 rel_l = sigma * t.length / length, rel_er = sigma * t.permittivity / er;

    SectionSpread out;
    out.samples = samples;
    // fc = c / (2 A sqrt(er)): S(fc, A) = -1, S(fc, er) = -1/2.
    const double fc_first = fc * std::hypot(rel_a, rel_er / 2);
    std::vector<SectionAt> nominal;
    // The sensitivity report's, in the fill.
    const std::vector<SensitivityRow> sensitivity = sensitivity_sweep(guide, frequencies, {}, fill);
    for (const float f : fs) {
        nominal.push_back(nominal_line.at(f));
        if (!nominal.back().propagates)
            throw std::invalid_argument("the nominal section does not propagate at " + detail::number(f) +
                                        " GHz (its TE10 cutoff " + detail::number(float(fc)) + " GHz)");
    }

    // The samples in chunks of a fixed size, merged in order: the same sums
    // on one core as on many.
    constexpr std::int32_t chunk = 256;
    const std::vector<Offsets> offsets = drawn(samples, seed, t.spread);
    const std::int32_t chunks = (samples + chunk - 1) / chunk;
    std::vector<ChunkMoments> moments(static_cast<std::size_t>(chunks));
    const auto run_chunk = [&](std::int32_t c) {
        ChunkMoments& m = moments[std::size_t(c)];
        m.at.assign(fs.size(), {});
        for (std::int32_t s = c * chunk; s < std::min(samples, (c + 1) * chunk); ++s) {
            const Offsets& o = offsets[std::size_t(s)];
            const Guide g{float(double(guide.width) + double(t.width) * o.width),
                          float(double(guide.height) + double(t.height) * o.height)};
            Fill sample_fill = fill;
            sample_fill.permittivity =
                float(double(fill.permittivity) + double(t.permittivity) * o.permittivity);
            const float sample_length = float(double(length) + double(t.length) * o.length);
            const detail::SectionLine line(g, conductor, sample_length, sample_fill);
            m.cutoff.add(line.cutoff());
            bool everywhere = true;
            for (std::size_t k = 0; k < fs.size(); ++k) {
                const SectionAt a = line.at(fs[k]);
                AtMoments& at = m.at[k];
                if (!a.propagates) {
                    everywhere = false;
                    continue;
                }
                at.guide_wavelength.add(guide_wavelength_of(a));
                at.zpi.add(a.zpi);
                at.phase.add(a.electrical_length);
                at.delay.add(a.group_delay);
                const bool within = std::abs(double(a.electrical_length) -
                                             double(nominal[k].electrical_length)) <= phase_limit;
                at.within += within;
                everywhere = everywhere && within;
            }
            m.within_everywhere += everywhere;
        }
    };
#ifdef __EMSCRIPTEN__
    for (std::int32_t c = 0; c < chunks; ++c) run_chunk(c);
#else
    const std::int32_t cores =
        std::max(1, std::min<std::int32_t>(chunks, std::int32_t(std::thread::hardware_concurrency())));
    std::vector<std::thread> workers;
    for (std::int32_t w = 0; w < cores; ++w)
        workers.emplace_back([&, w] {
            for (std::int32_t c = w; c < chunks; c += cores) run_chunk(c);
        });
    for (std::thread& w : workers) w.join();
#endif
    ChunkMoments all;
    all.at.assign(fs.size(), {});
    for (const ChunkMoments& m : moments) {
        all.cutoff.merge(m.cutoff);
        for (std::size_t k = 0; k < fs.size(); ++k) {
            all.at[k].guide_wavelength.merge(m.at[k].guide_wavelength);
            all.at[k].zpi.merge(m.at[k].zpi);
            all.at[k].phase.merge(m.at[k].phase);
            all.at[k].delay.merge(m.at[k].delay);
            all.at[k].within += m.at[k].within;
        }
        all.within_everywhere += m.within_everywhere;
    }

    out.cutoff = all.cutoff.spread(fc, fc_first);
    for (std::size_t k = 0; k < fs.size(); ++k) {
        const SectionAt& n = nominal[k];
        const Sensitivities& s = sensitivity[k].values;
        const double x = (fc / fs[k]) * (fc / fs[k]);  // (fc / f)^2 in the fill
        // The phase ~ L sqrt(er f^2 - fc_air^2): S(phase, er) = 1 / (2 (1 - x));
        // the delay ~ L er / sqrt(er f^2 - fc_air^2): S(delay, A) = -x / (1 - x), S(delay, er) = (1 - 2x) /
        // (2 (1 - x)).
        const double phase_er = 1 / (2 * (1 - x)), delay_a = -x / (1 - x),
                     delay_er = (1 - 2 * x) / (2 * (1 - x));
        // The guide wavelength ~ 1 / sqrt(er f^2 - fc_air^2), and Z(P,I) ~ 1 / sqrt(er - fc_air^2 / f^2) in
        // the fill.
        const double relative[4][4] = {
            {s.guide_wavelength_to_width, 0, 0, -phase_er},  // guide wavelength: A, B, L, er
            {s.impedance_to_width, s.impedance_to_height, 0, -phase_er},
            {s.phase_to_width, 0, 1, phase_er},
            {delay_a, 0, 1, delay_er},
        };
        const double sigmas[4] = {rel_a, rel_b, rel_l, rel_er};
        const auto first_order = [&](int q, double value) {
            double sum = 0;
            for (int i = 0; i < 4; ++i) sum += relative[q][i] * sigmas[i] * relative[q][i] * sigmas[i];
            return std::abs(value) * std::sqrt(sum);
        };
        const AtMoments& m = all.at[k];
        const double gw = guide_wavelength_of(n);
        out.at.push_back({fs[k], m.guide_wavelength.spread(gw, first_order(0, gw)),
                          m.zpi.spread(n.zpi, first_order(1, n.zpi)),
                          m.phase.spread(n.electrical_length, first_order(2, n.electrical_length)),
                          m.delay.spread(n.group_delay, first_order(3, n.group_delay)), m.within / samples});
    }
    out.yield = all.within_everywhere / samples;
    return out;
}

}  // namespace morvane
