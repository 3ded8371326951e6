// SPDX-License-Identifier: MIT
// A round guide: its modes from the zeros of the Bessel functions (Boost's
// zeros of Jm, and those of Jm' found between them), their wavelengths,
// impedances and losses. New physics, so in double with SI constants
// throughout, rounded to float once at the end.
// Boost.Math's errors are not ours to meet (its arguments are checked
// here first), and its throwing policies format their messages with the
// iostreams, some 100 kB of the page's engine: errno in their place. Nor is
// double promoted to long double, a software float of 128 bits in the page
// (another 100 kB, and slow): double carries the zeros to 1e-15.
#define BOOST_MATH_PROMOTE_DOUBLE_POLICY false
#define BOOST_MATH_DOMAIN_ERROR_POLICY errno_on_error
#define BOOST_MATH_POLE_ERROR_POLICY errno_on_error
#define BOOST_MATH_OVERFLOW_ERROR_POLICY errno_on_error
#define BOOST_MATH_EVALUATION_ERROR_POLICY errno_on_error
#define BOOST_MATH_ROUNDING_ERROR_POLICY errno_on_error
#define BOOST_MATH_INDETERMINATE_RESULT_ERROR_POLICY errno_on_error

#include <algorithm>
#include <boost/math/special_functions/bessel.hpp>
#include <boost/math/special_functions/bessel_prime.hpp>
#include <boost/math/tools/roots.hpp>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/arguments.h"
#include "core/row_sweeps.h"
#include "core/sweep.h"
#include "core/walls_in_double.h"
#include "morvane/waveguide.h"

namespace morvane {
namespace {

using si::db_per_neper;
using si::metres_per_foot;
using si::metres_per_inch;
using si::speed_of_light;
using si::vacuum_permeability;
constexpr std::size_t most_modes = 10'000'000;

void require_mode(std::int32_t m, std::int32_t n) {
    if (m < 0 || n < 1)
        throw std::invalid_argument("a mode's indices are m >= 0 and n >= 1, not m = " + std::to_string(m) +
                                    ", n = " + std::to_string(n));
}

void require_circular(CircularGuide guide) {
    detail::require_positive("the diameter D (inches)", guide.diameter);
}

// The radius in metres and the fill's wavenumber at f (GHz) in radians per metre.
double radius(CircularGuide guide) { return double(guide.diameter) * metres_per_inch / 2.0; }
double wavenumber(float frequency, const Fill& fill) {
    return 2.0 * M_PI * double(frequency) * 1e9 * std::sqrt(double(fill.permittivity)) / speed_of_light;
}
// The cutoff (GHz) of a cutoff wavenumber root / a in the fill.
double cutoff_of(double root, CircularGuide guide, const Fill& fill) {
    return root * speed_of_light / (2.0 * M_PI * radius(guide) * std::sqrt(double(fill.permittivity))) / 1e9;
}

}  // namespace

double bessel_zero(std::int32_t m, std::int32_t n) {
    require_mode(m, n);
    return boost::math::cyl_bessel_j_zero(double(m), n);
}

double bessel_derivative_zero(std::int32_t m, std::int32_t n) {
    require_mode(m, n);
    if (m == 0) return boost::math::cyl_bessel_j_zero(1.0, n);  // J0' = -J1
    // One zero of Jm' lies between consecutive zeros of Jm (Rolle), the
    // first between m (where Jm still rises) and j(m,1).
    const double low = n == 1 ? double(m) : boost::math::cyl_bessel_j_zero(double(m), n - 1);
    const double high = boost::math::cyl_bessel_j_zero(double(m), n);
    const auto slope = [m](double x) { return boost::math::cyl_bessel_j_prime(double(m), x); };
    std::uintmax_t iterations = 200;
    const auto [a, b] = boost::math::tools::toms748_solve(
        slope, low, high, boost::math::tools::eps_tolerance<double>(), iterations);
    return (a + b) / 2.0;
}

CircularMode circular_mode(CircularGuide guide, bool transverse_magnetic, std::int32_t m, std::int32_t n,
                           const Fill& fill) {
    require_circular(guide);
    detail::require_fill(fill);
    const double root = transverse_magnetic ? bessel_zero(m, n) : bessel_derivative_zero(m, n);
    return {transverse_magnetic, m, n, root, float(cutoff_of(root, guide, fill))};
}

std::vector<CircularMode> circular_modes(CircularGuide guide, float frequency, const Fill& fill) {
    require_circular(guide);
    detail::require_frequency(frequency);
    detail::require_fill(fill);
    // The roots below ka: for each m, n up while the zero stays below it;
    // j'(m,1) > m, so m stops once m passes ka.
    const double ka = wavenumber(frequency, fill) * radius(guide);
    if (detail::circular_modes_below(guide, frequency, true, fill) > std::int64_t(most_modes))
        throw std::invalid_argument("more than 10 million modes propagate at " + detail::number(frequency) +
                                    " GHz in this guide");
    std::vector<CircularMode> out;
    for (std::int32_t m = 0; double(m) < ka; ++m) {
        for (const bool tm : {false, true}) {
            for (std::int32_t n = 1;; ++n) {
                const double root = tm ? bessel_zero(m, n) : bessel_derivative_zero(m, n);
                if (!(root < ka)) break;
                if (out.size() == most_modes)
                    throw std::invalid_argument("more than 10 million modes propagate at " +
                                                detail::number(frequency) + " GHz in this guide");
                out.push_back({tm, m, n, root, float(cutoff_of(root, guide, fill))});
            }
        }
    }
    std::sort(out.begin(), out.end(), [](const CircularMode& x, const CircularMode& y) {
        if (x.root != y.root) return x.root < y.root;
        if (x.transverse_magnetic != y.transverse_magnetic) return !x.transverse_magnetic;
        return x.m < y.m;
    });
    return out;
}

CircularBand circular_single_mode_band(CircularGuide guide, const Fill& fill) {
    return {circular_mode(guide, false, 1, 1, fill), circular_mode(guide, true, 0, 1, fill)};
}

namespace detail {

// Weyl's law: about (ka)^2 / 4 modes, TE and TM alike, each (m, n) once,
// lie below ka; less the perimeter's term, ka / 2 each, a bound below.
std::int64_t circular_modes_below(CircularGuide guide, float frequency, bool with_tm, const Fill& fill) {
    const double ka = wavenumber(frequency, fill) * radius(guide);
    const double each = ka * ka / 8 - ka / 2;
    return each <= 0 ? 0 : std::int64_t(std::min(each * (with_tm ? 2 : 1), 1e18));
}

CircularLine::CircularLine(CircularGuide guide, const CircularMode& mode, Conductor conductor,
                           const Fill& fill)
    : guide_(guide), mode_(mode), conductor_(conductor), fill_(fill) {
    require_circular(guide);
    require_fill(fill);
    require_conductor(conductor);
    require_mode(mode.m, mode.n);
    mode_ = circular_mode(guide, mode.transverse_magnetic, mode.m, mode.n, fill);
    radius_ = radius(guide);
    root_er_ = std::sqrt(double(fill.permittivity));
    eta_ = vacuum_permeability * speed_of_light / root_er_;
    const double root = mode_.root, m2 = double(mode.m) * double(mode.m);
    share_m_ = mode.transverse_magnetic ? 0.0 : m2 / (root * root - m2);
    // TE11's field is largest at the centre, E = omega mu A / (2 kc); the
    // power over the disc is then pi a^2 (1 - 1/j'^2) J1(j')^2 E^2 / Z_TE.
    if (!mode.transverse_magnetic && mode.m == 1 && mode.n == 1) {
        const double e = double(fill.breakdown) * 1e5;  // kV/cm to V/m
        const double j1 = boost::math::cyl_bessel_j(1.0, root);
        peak_factor_ = M_PI * radius_ * radius_ * (1.0 - 1.0 / (root * root)) * j1 * j1 * e * e;
    }
}

CircularLine::InDouble CircularLine::in_double(float frequency) const {
    require_frequency(frequency);
    InDouble d;
    const double f = double(frequency) * 1e9;
    d.wavelength = speed_of_light / (f * root_er_);  // metres, in the fill
    const double fc = cutoff_of(mode_.root, guide_, fill_) * 1e9;
    const double x = (fc / f) * (fc / f);
    d.propagates = x < 1.0;
    if (!d.propagates) return d;
    d.beta_ratio = std::sqrt(1.0 - x);
    d.impedance = mode_.transverse_magnetic ? eta_ * d.beta_ratio : eta_ / d.beta_ratio;
    if (conductor_.resistivity > 0.0f) {
        const double rs = si::surface_resistance(conductor_, f);
        const double share = mode_.transverse_magnetic ? 1.0 : x + share_m_;
        d.walls = rs / (radius_ * eta_ * d.beta_ratio) * share;
    }
    d.fill = wavenumber(frequency, fill_) * double(fill_.loss_tangent) / (2.0 * d.beta_ratio);
    return d;
}

CircularAt CircularLine::at(float frequency) const {
    const InDouble d = in_double(frequency);
    CircularAt at;
    at.frequency = frequency;
    at.wavelength = float(d.wavelength / metres_per_inch);
    if (!d.propagates) {
        at.guide_wavelength = at.wave_impedance = at.walls_loss = at.fill_loss = at.loss = at.peak_power =
            none;
        return at;
    }
    at.propagates = true;
    at.guide_wavelength = float(d.wavelength / d.beta_ratio / metres_per_inch);
    at.wave_impedance = float(d.impedance);
    const double per_foot = db_per_neper * metres_per_foot;
    at.peak_power = peak_factor_ > 0 ? float(peak_factor_ / d.impedance / 1e3) : none;
    at.walls_loss = float(d.walls * per_foot);
    at.fill_loss = float(d.fill * per_foot);
    at.loss = float((d.walls + d.fill) * per_foot);
    return at;
}

SectionAt CircularLine::section_at(float frequency, float length) const {
    return si::section_of(frequency, in_double(frequency), root_er_, length);
}

float CircularLine::wave_impedance_at_infinity() const {
    return mode_.transverse_magnetic ? none : float(eta_);
}
float CircularLine::peak_power_at_infinity() const {
    return peak_factor_ > 0 ? float(peak_factor_ / eta_ / 1e3) : none;
}

void circular_rows(const CircularLine& line, Range frequencies, Part part, const EachRow<CircularAt>& each) {
    const std::int32_t l = checked_step_count("frequency sweep", frequencies);
    sweep_values(frequencies.start, frequencies.step, l, part, [&](float f) { each(line.at(f)); });
}

void circular_section_rows(const CircularLine& line, float length, Range frequencies, Part part,
                           const EachRow<SectionAt>& each) {
    require_positive("the length of the section (inches)", length);
    const std::int32_t l = checked_step_count("frequency sweep", frequencies);
    sweep_values(frequencies.start, frequencies.step, l, part,
                 [&](float f) { each(line.section_at(f, length)); });
}

void circular_synthesis_rows(Range cutoffs, float frequency, Conductor conductor, Part part,
                             const EachRow<CircularSynthesisRow>& each, const Fill& fill) {
    const std::int32_t l = checked_step_count("cutoff sweep", cutoffs);
    sweep_values(cutoffs.start, cutoffs.step, l, part,
                 [&](float fc) { each(circular_synthesis(fc, frequency, conductor, fill)); });
}

namespace {

// The modes of the sweep's last frequency, the most of any: a frequency's
// are those of them with a root below its ka.
std::vector<CircularMode> modes_up_to(CircularGuide guide, Range frequencies, bool with_tm,
                                      const Fill& fill) {
    const std::int32_t l = checked_step_count("frequency sweep", frequencies);
    std::vector<CircularMode> modes =
        circular_modes(guide, sweep_value(frequencies.start, l, frequencies.step), fill);
    if (!with_tm) std::erase_if(modes, [](const CircularMode& mode) { return mode.transverse_magnetic; });
    return modes;
}
std::size_t propagating(const std::vector<CircularMode>& modes, CircularGuide guide, float f,
                        const Fill& fill) {
    const double ka = wavenumber(f, fill) * radius(guide);
    return std::size_t(std::partition_point(modes.begin(), modes.end(),
                                            [ka](const CircularMode& mode) { return mode.root < ka; }) -
                       modes.begin());
}

}  // namespace

void circular_mode_rows(CircularGuide guide, Range frequencies, Part part, bool with_tm, std::int32_t& rows,
                        const EachRow<CircularModeRow>& each, const Fill& fill) {
    const std::int32_t l = checked_step_count("frequency sweep", frequencies);
    const std::vector<CircularMode> modes = modes_up_to(guide, frequencies, with_tm, fill);
    const CircularMode te11 = circular_mode(guide, false, 1, 1, fill);
    sweep_values(frequencies.start, frequencies.step, l, part, [&](float f) {
        CircularModeRow row;
        row.frequency = f;
        row.wavelength = float(speed_of_light / (double(f) * 1e9 * std::sqrt(double(fill.permittivity))) /
                               metres_per_inch);
        const std::size_t count = propagating(modes, guide, f, fill);
        if (count == 0) {
            row.mode = te11;
            row.guide_wavelength = none;
            ++rows;
            return each(row);
        }
        row.propagates = true;
        for (std::size_t k = 0; k < count; ++k) {
            row.mode = modes[k];
            const double x = double(row.mode.cutoff_frequency) / double(f);
            row.guide_wavelength = float(double(row.wavelength) / std::sqrt(1.0 - x * x));
            ++rows;
            each(row);
        }
    });
}

std::int64_t circular_mode_table_rows(CircularGuide guide, Range frequencies, bool with_tm, std::int64_t most,
                                      const Fill& fill) {
    const std::int32_t l = checked_step_count("frequency sweep", frequencies);
    const std::vector<CircularMode> modes = modes_up_to(guide, frequencies, with_tm, fill);
    std::int64_t rows = 0;
    sweep_values(frequencies.start, frequencies.step, l, all_rows, [&](float f) {
        if (rows <= most) rows += std::int64_t(std::max<std::size_t>(1, propagating(modes, guide, f, fill)));
    });
    return std::min(rows, most + 1);
}

void circular_below_cutoff_rows(CircularGuide guide, Range frequencies, float attenuation, Part part,
                                const EachRow<BelowCutoffRow>& each, const Fill& fill) {
    require_vent_attenuation(attenuation);
    const std::int32_t l = checked_step_count("frequency sweep", frequencies);
    sweep_values(frequencies.start, frequencies.step, l, part, [&](float f) {
        each(vent_row(f, circular_below_cutoff_attenuation(guide, f, fill), attenuation));
    });
}

}  // namespace detail

CircularAt circular_at(CircularGuide guide, const CircularMode& mode, Conductor conductor, float frequency,
                       const Fill& fill) {
    return detail::CircularLine(guide, mode, conductor, fill).at(frequency);
}

CircularSynthesisRow circular_synthesis(float te11_cutoff, float frequency, Conductor conductor,
                                        const Fill& fill) {
    detail::require_positive("the TE11 cutoff (GHz)", te11_cutoff);
    detail::require_fill(fill);
    CircularSynthesisRow row;
    row.cutoff = te11_cutoff;
    const double root_er = std::sqrt(double(fill.permittivity)), j11 = bessel_derivative_zero(1, 1);
    row.diameter =
        float(j11 * speed_of_light / (M_PI * double(te11_cutoff) * 1e9 * root_er) / metres_per_inch);
    detail::require_positive("the diameter D (inches) for that cutoff", row.diameter);
    row.tm01_cutoff = float(double(te11_cutoff) * bessel_zero(0, 1) / j11);
    const CircularGuide guide{row.diameter};
    row.at =
        detail::CircularLine(guide, circular_mode(guide, false, 1, 1, fill), conductor, fill).at(frequency);
    row.single_mode = row.at.propagates && frequency < row.tm01_cutoff;
    return row;
}

Range circular_band_cutoffs(float band_start, float band_stop, float margin_low, float margin_high) {
    detail::require_positive("the band's start F1 (GHz)", band_start);
    detail::require_band_stop(band_start, band_stop);
    detail::require_low_margin(margin_low);
    detail::require_high_margin(margin_high);
    const double ratio = bessel_zero(0, 1) / bessel_derivative_zero(1, 1);
    const double lowest =
        double(band_stop) / double(margin_high) / ratio;             // TM01's cutoff at the stop over HIGH
    const double highest = double(band_start) / double(margin_low);  // TE11's at the start over LOW
    if (!(lowest <= highest))
        throw std::invalid_argument(
            "the band " + detail::number(band_start) + " to " + detail::number(band_stop) +
            " GHz with margins " + detail::number(margin_low) + ":" + detail::number(margin_high) +
            " is wider than a round guide carries TE11 alone: where TE11's cutoff is the start over LOW, " +
            detail::number(float(highest)) + " GHz, TM01's is " + detail::number(float(highest * ratio)) +
            " GHz, below the stop over HIGH, " +
            detail::number(float(double(band_stop) / double(margin_high))) + " GHz");
    Range cutoffs{float(lowest), float(highest), float((highest - lowest) / 4)};
    // One guide where the band leaves no room for steps that single precision separates.
    if (!(cutoffs.step >=
          std::nextafter(cutoffs.stop, std::numeric_limits<float>::infinity()) - cutoffs.stop))
        cutoffs = {cutoffs.stop, cutoffs.stop, 1.0f};
    return cutoffs;
}

float circular_below_cutoff_attenuation(CircularGuide guide, float frequency, const Fill& fill) {
    const CircularMode te11 = circular_mode(guide, false, 1, 1, fill);
    detail::require_frequency(frequency);
    if (!(frequency < te11.cutoff_frequency))
        throw std::invalid_argument(detail::number(frequency) + " GHz is not below the TE11 cutoff " +
                                    detail::number(te11.cutoff_frequency) + " GHz of a round guide " +
                                    detail::number(guide.diameter) + " inches across");
    const double kc = te11.root / radius(guide), k = wavenumber(frequency, fill);
    return float(std::sqrt(kc * kc - k * k) * db_per_neper * metres_per_inch);
}

}  // namespace morvane
