// SPDX-License-Identifier: MIT
// A section of guide as a Touchstone 1.1 two-port file: its comment lines
// say what the numbers mean (guide, fill, conductor, length, the ports'
// definition), then a line per frequency in magnitude and angle, each value
// in full (the fewest digits that read back as its float).
#include <cmath>
#include <complex>
#include <string>

#include "core/arguments.h"
#include "core/physical_constants.h"
#include "format/formatting.h"
#include "morvane/reports.h"
#include "report/render/kinds.h"

namespace morvane {
namespace {

// Gathers the file's text and hands it to `out_` in large pieces rather than line by line. It
// keeps only a reference to the sink, so the sink must outlive it. Nothing is flushed on
// destruction: the caller has to call flush() last, or the tail of the file is lost.
class TouchstoneText {
public:
    explicit TouchstoneText(const TextOut& out) : out_(out) {}
    TouchstoneText& operator<<(std::string_view text) {
        text_.append(text);
        return *this;
    }
    TouchstoneText& operator<<(char c) {
        text_.push_back(c);
        return *this;
    }
    // full_value returns how many characters it wrote, and only those are appended, so the buffer
    // needs no terminator.
    TouchstoneText& operator<<(float value) {
        char digits[most_value_characters];
        text_.append(digits, full_value(digits, value));
        return *this;
    }
    // A frequency of the sweep, as its decimal.
    void frequency(float value, const text::SweepDecimals& sweep) {
        char digits[most_value_characters];
        text_.append(digits, sweep.render(digits, value));
    }
    // A length in the file's units, as given.
    void length(float inches, LengthUnits units) {
        char digits[most_value_characters];
        // Lengths are held in inches, so only millimetres need converting. That branch passes the
        // converted value along with the original inches and the function that converts back.
        if (units == LengthUnits::inches)
            text_.append(digits, full_value(digits, inches));
        else
            text_.append(digits, text::render_as_given(digits, in_units(inches, Measure::length, units),
                                                       inches, inches_from_millimetres));
    }
    // The end of a line; the text so far to `out` once there is enough of it.
    void end_line() {
        // The size is tested only here, after a line break, so a piece passed on from here ends
        // with a whole line. The threshold is 65536 characters.
        text_.append("\r\n");
        if (text_.size() >= (std::size_t(1) << 16)) flush();
    }
    void flush() {
        if (!text_.empty()) out_(text_);
        text_.clear();
    }

private:
    const TextOut& out_;
    std::string text_;
};

// S11 and S21 (magnitude, degrees) of the section's line of impedance z
// between ports of the real reference r0; t = exp(-gamma L).
struct TwoPort {
    float s11_magnitude, s11_degrees, s21_magnitude, s21_degrees;
};
// Here gamma is the reflection coefficient where port and line meet, not the propagation constant
// in exp(-gamma L). Example: z = 100, r0 = 50 and a lossless 90 degree line give gamma = 1/3, t *
// t = -1 and denominator 10/9, so |S11| = 0.6 and |S21| = 0.8, whose squares add up to 1.
TwoPort renormalized(const SectionAt& s, float z, float r0) {
    const double degrees = 180.0 / double(wgconst::pi);
    const double nepers = double(s.loss) / double(wgconst::decibels_per_neper);
    // The loss in nepers sets the magnitude of t, and the electrical length, turned from degrees
    // to radians, its angle. The minus sign makes the phase lag: 90 degrees without loss gives t =
    // -j.
    const std::complex<double> t = std::polar(std::exp(-nepers), -double(s.electrical_length) / degrees);
    const double gamma = (double(z) - double(r0)) / (double(z) + double(r0));
    // With z and r0 positive and the loss not negative, |gamma| is below 1 and |t| at most 1, so
    // this can't reach zero.
    const std::complex<double> denominator = 1.0 - gamma * gamma * t * t;
    const std::complex<double> s11 = gamma * (1.0 - t * t) / denominator;
    const std::complex<double> s21 = t * (1.0 - gamma * gamma) / denominator;
    return {float(std::abs(s11)), float(std::arg(s11) * degrees), float(std::abs(s21)),
            float(std::arg(s21) * degrees)};
}

}  // namespace

void write_touchstone(const ReportRequest& request, const TextOut& out) {
    const ReportInputs& in = request.inputs;
    // Tested before anything is computed, so a wrong kind throws with nothing yet sent to `out`.
    if (!report_description(in).touchstone)
        throw std::invalid_argument("only a section has a Touchstone file, not the " +
                                    std::string(report_description(in).name) + " report");
    const detail::ComputedReport report(request);
    const detail::KindOperations& kind = detail::kind_operations(in);
    const detail::SectionGuide guide = kind.section_guide(report);
    // NaN stands for no reference given. This flag picks the ports' wording, the R value, the
    // S-parameters and the trailing impedance, which must all agree.
    const bool renormalizing = !std::isnan(in.reference);
    const std::string_view z_label = impedance_name(in.type).label;
    const std::string_view length_unit = request.units == LengthUnits::millimetres ? " mm" : " in";

    TouchstoneText t(out);
    t << "! A straight section of " << guide.guide << ", " << guide.mode
      << ", as a two-port (Touchstone 1.1), by morvane " << MORVANE_RELEASE;
    t.end_line();
    t << "! Guide: ";
    for (const auto& [name, inches] : guide.dimensions) {
        t << name << " = ";
        t.length(inches, request.units);
        t << length_unit << ", ";
    }
    t << "length L = ";
    t.length(in.length, request.units);
    t << length_unit;
    t.end_line();
    t << "! Fill: relative permittivity er = " << in.fill.permittivity
      << ", loss tangent tan d = " << in.fill.loss_tangent << "; " << guide.mode << " cutoff " << guide.cutoff
      << " GHz";
    t.end_line();
    t << "! Conductor: resistivity " << in.conductor.resistivity << " micro-ohm-cm, RMS roughness "
      << in.conductor.roughness
      << " micro-inches (roughness model: " << roughness_model_name(in.conductor.model) << ")";
    t.end_line();
    if (renormalizing) {
        t << "! Ports: both renormalized to the real reference R = " << in.reference
          << " ohms through the line impedance " << z_label
          << " of the section at each frequency (S11 = S22, S21 = S12); ";
        t << z_label << " in ohms follows each line";
    } else {
        t << "! Ports: each matched to the section's own " << guide.mode
          << " wave impedance at each frequency, "
             "so S11 = S22 = 0 and S21 = S12 = exp(-gamma L); R below is nominal; the wave impedance in "
             "ohms follows each line";
    }
    t.end_line();
    t << "! Frequency GHz, then S11, S21, S12, S22 as magnitude and angle (degrees)";
    t.end_line();
    // The option line tells readers how to take the rows: GHz, S-parameters, magnitude and angle,
    // reference R. It must precede them and match their columns.
    t << "# GHZ S MA R " << (renormalizing ? in.reference : 50.0f);
    t.end_line();
    const text::SweepDecimals frequencies(in.frequencies.start, in.frequencies.step);
    kind.section_rows(report, [&](const SectionAt& s) {
        // The matched case: no reflection, and decibels turned to a magnitude, so -20 dB gives
        // 0.1. Renormalizing replaces all of p below.
        TwoPort p{0, 0, float(std::pow(10.0, double(s.s21_db) / 20.0)), s.s21_degrees};
        const float z = renormalizing ? line_impedance(s, in.type) : s.wave_impedance;
        if (renormalizing) p = renormalized(s, z, in.reference);
        t.frequency(s.frequency, frequencies);
        // Touchstone 1.1 puts S21 before S12 in a two-port row. The section is symmetric and
        // reciprocal, so both pairs are written twice. The impedance follows an exclamation mark,
        // which readers skip as a comment.
        t << ' ' << p.s11_magnitude << ' ' << p.s11_degrees << ' ' << p.s21_magnitude << ' ' << p.s21_degrees
          << ' ' << p.s21_magnitude << ' ' << p.s21_degrees << ' ' << p.s11_magnitude << ' ' << p.s11_degrees
          << " ! " << (renormalizing ? z_label : std::string_view("Z_TE")) << ' ' << z;
        t.end_line();
    });
    // Sends what end_line() left below its threshold.
    t.flush();
}

}  // namespace morvane
