// SPDX-License-Identifier: MIT
// The reports of a pass: the routines of each report's heading called with
// the record's values, then its rows and lines through the ones every door
// uses (core/row_sweeps.h, report/render/report_parts.h), to the screen and, with
// storage on, to the output file.
#include "core/row_sweeps.h"
#include "core/wgcalc.h"
#include "core/wgstate.h"
#include "dialog/driver.h"
#include "format/render_line.h"
#include "io/io.h"
#include "morvane/waveguide.h"
#include "report/render/report_parts.h"

namespace {

namespace detail = morvane::detail;

// Every report line to the screen and, with storage on, the same to the file.
struct ReportOut {
    bool to_file;
    template <const text::Layout& L, typename... V>
    void line(const V&... values) const {
        text::write_report_line<L>(to_file, values...);
    }
    void statement(const text::Layout& layout, std::initializer_list<text::Value> values) const {
        text::write_report(to_file, layout, values);
    }
    // Both to the screen first, then both to the file.
    void statements_together(const text::Layout& first, std::initializer_list<text::Value> first_values,
                             const text::Layout& second,
                             std::initializer_list<text::Value> second_values) const {
        text::write(text::screen, first, first_values);
        text::write(text::screen, second, second_values);
        if (!to_file) return;
        text::write(text::output_file_unit, first, first_values);
        text::write(text::output_file_unit, second, second_values);
    }
};

ReportOut report_out() { return {wgstate.blk3.istore == 1}; }

// wgzo on the record's guide, and the TE20 cutoff fc10 + fc10.
void cutoff_of_guide(pass_workspace& w) {
    const auto& s = wgstate;
    wgzo(s.blk2.a, s.blk2.b, w.fc10, w.lc10, w.zpioo, w.zpvoo, w.zvioo);
    w.fc20 = float(double(w.fc10) + double(w.fc10));
}

detail::HeadingGuide heading_guide(const pass_workspace& w) {
    const auto& s = wgstate;
    return {s.blk2.a, s.blk2.b, w.lc10, w.fc10, w.fc20, s.blk3.iop};
}

// zpvi, the label of the impedance type chosen by iz.
text::FixedText<6> impedance_label(std::int32_t iz) {
    return text::FixedText<6>::of(iz == 2 ? "Z(V,I)" : iz == 3 ? "Z(P,V)" : "Z(P,I)");
}

// wgab with the level zo at the design frequency f: the synthesized guide.
void synthesize_guide(pass_workspace& w) {
    auto& s = wgstate;
    wgab(s.blk2.a, s.blk2.b, w.f, w.fc10, s.blk2.iab, s.blk3.iz, s.blk4.zo);
}

// The impedance table under its column heads: wgpwr once, the rows, the
// Infinity row, and the central region's share of the power outside a
// synthesis. In a synthesis the row at fp shows the level asked for.
void impedance_table(pass_workspace& w) {
    const auto& s = wgstate;
    ReportOut out = report_out();
    wgpwr(s.blk2.a, s.blk2.b, w.pcpc, w.ptot, s.blk4.s, s.blk2.ifunc, s.blk3.iop);
    detail::ImpedanceTableInputs in;
    in.a = s.blk2.a, in.b = s.blk2.b;
    in.fmin = s.blk2.fmin, in.fstep = s.blk2.fstep, in.l = s.blk3.l;
    in.res = s.blk3.res, in.sr = s.blk4.sr;
    in.ptot = w.ptot, in.zpioo = w.zpioo, in.zpvoo = w.zpvoo, in.zvioo = w.zvioo;
    in.synthesis = s.blk2.ifunc != 1, in.fp = w.fp, in.zo = s.blk4.zo, in.iz = s.blk3.iz;
    detail::impedance_table_rows(in, detail::all_rows, [&](const morvane::ImpedanceRow& row) {
        detail::impedance_line(out, row, w.fc10);
    });
    detail::infinity_line(out, w.zpioo, w.zvioo, w.zpvoo, w.ptot);
    if (s.blk2.ifunc != 2) detail::central_power_line(out, s.blk4.s, w.pcpc);
}

void sensitivity_table(const pass_workspace& w) {
    const auto& s = wgstate;
    ReportOut out = report_out();
    detail::sensitivity_table_rows(
        {s.blk2.a, s.blk2.b, s.blk2.fmin, s.blk2.fstep, s.blk3.l}, detail::all_rows,
        [&](const morvane::SensitivityRow& row) { detail::sensitivity_line(out, row, w.fc10); });
}

}  // namespace

void impedance_analysis(pass_workspace& w) {
    const auto& s = wgstate;
    ReportOut out = report_out();
    cutoff_of_guide(w);
    detail::impedance_opening(out, heading_guide(w), s.blk4.res1, s.blk4.sr1);
    impedance_table(w);
}

void sensitivity_analysis(pass_workspace& w) {
    ReportOut out = report_out();
    cutoff_of_guide(w);
    detail::sensitivity_opening(out, heading_guide(w));
    sensitivity_table(w);
}

// The heading here, the lines of each frequency from wgmode.
void mode_analysis(pass_workspace& w) {
    auto& s = wgstate;
    ReportOut out = report_out();
    detail::mode_opening(out, s.blk2.a, s.blk2.b, s.blk3.iop);
    detail::sweep_values(s.blk2.fmin, s.blk2.fstep, s.blk3.l, detail::all_rows, [&](float f) {
        w.f = f;
        wgmode(s.blk2.a, s.blk2.b, w.f, s.blk3.istore);
    });
}

// One synthesized guide per level of the sweep, each row at the design
// frequency; the record keeps the last row's guide and level.
void synthesis_versus_impedance(pass_workspace& w) {
    auto& s = wgstate;
    ReportOut out = report_out();
    const bool width_given = s.blk2.iab != 2;
    w.temp = width_given ? s.blk2.a : s.blk2.b;
    w.synab1.assign(width_given ? "A " : "B ");
    detail::synthesis_opening(out, w.synab1, w.temp, s.blk1.syn, s.blk1.synab, w.f, s.blk4.res1, s.blk4.sr1,
                              s.blk3.iop);
    detail::SynthesisTableInputs in{s.blk2.a, s.blk2.b, s.blk4.zo};
    in.f = w.f, in.zmin = s.blk4.zmin, in.zstep = s.blk4.zstep, in.l = s.blk3.l;
    in.iab = s.blk2.iab, in.iz = s.blk3.iz;
    in.res = s.blk3.res, in.sr = s.blk4.sr, in.s = s.blk4.s;
    in.ifunc = s.blk2.ifunc, in.iop = s.blk3.iop;
    detail::synthesis_table_rows(in, detail::all_rows, [&](const morvane::SynthesisRow& row, bool) {
        detail::synthesis_line(out, row);
    });
}

// One synthesis at the level zo, then the impedance table of the guide.
void synthesis_with_frequency_analysis(pass_workspace& w) {
    const auto& s = wgstate;
    ReportOut out = report_out();
    synthesize_guide(w);
    w.fp = w.f;
    cutoff_of_guide(w);
    w.zpvi = impedance_label(s.blk3.iz);
    detail::frequency_synthesis_opening(out, heading_guide(w), s.blk1.syn, s.blk4.res1, s.blk4.sr1, w.zpvi,
                                        s.blk4.zo, w.f);
    impedance_table(w);
}

// One synthesis at the level zo, then the sensitivity table of the guide.
void synthesis_with_sensitivity_analysis(pass_workspace& w) {
    const auto& s = wgstate;
    ReportOut out = report_out();
    synthesize_guide(w);
    cutoff_of_guide(w);
    w.zpvi = impedance_label(s.blk3.iz);
    detail::sensitivity_synthesis_opening(out, heading_guide(w), s.blk1.syn, w.zpvi, s.blk4.zo, w.f);
    sensitivity_table(w);
}

// The TE(m,n) modes that propagate at f, one report line each; a guide in
// cutoff gets one line saying so.
void wgmode(const float& a, const float& b, const float& f, const std::int32_t& istore) {
    const ReportOut out{istore == 1};
    detail::mode_lines_at(a, b, f, [&](const morvane::ModeRow& row) {
        detail::mode_line(out, row);
        return true;
    });
}

// One report per pass: the function is tested first, then the option; any
// unlisted value takes the fallback branch.
void run_report(pass_workspace& w) {
    const auto ifunc = wgstate.blk2.ifunc;
    const auto iop = wgstate.blk3.iop;
    if (ifunc == 2) {
        if (iop == 2)
            synthesis_with_frequency_analysis(w);
        else if (iop == 3)
            synthesis_with_sensitivity_analysis(w);
        else
            synthesis_versus_impedance(w);
    } else {
        if (iop == 3)
            mode_analysis(w);
        else if (iop == 2)
            sensitivity_analysis(w);
        else
            impedance_analysis(w);
    }
}
