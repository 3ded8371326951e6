// TE(m,n) mode analysis versus frequency: the heading and column heads here,
// the lines of each frequency from wgmode.
#include "driver/driver.h"
#include "entry/wgstate.h"
#include "text/text.h"
#include "wgcalc/wgcalc.h"

namespace {

constexpr text::Layout heading{
    R"L((15X,'A =',F8.4,'"     TE(m,n) Mode Analysis',/,15X,'B =',F8.4,'"    =======================',/,33X,'    (OPTION ',I1,')'))L"};
constexpr text::Layout column_heads{
    R"L((/,39X,'Properties of TE(m,n) Mode:',/,38X,29(1H-),/,17X,'Analysis  Free-Space  Mode    Cutoff      Guide',/,17X,'Frequency Wavelength  Index  Frequency  Wavelength',/,19X,'(GHz)      (In.)    m   n    (GHz)      (In.)',/,17X,50(1H-)))L"};

}  // namespace

// Both headings go out once, before the sweep, because wgmode writes rows only.
void mode_analysis(pass_workspace& w) {
    auto& s = wgstate;
    const bool to_file = s.blk3.istore == 1;
    text::write_report(to_file, heading, {s.blk2.a, s.blk2.b, s.blk3.iop});
    text::write_report(to_file, column_heads);
    sweep(s.blk3.l, w.i, [&] {
        w.f = sweep_value(s.blk2.fmin, w.i, s.blk2.fstep);
        // wgmode tests istore itself and handles cutoff, so there is no w.ifa branch here. A
        // frequency with three propagating modes gives three lines, and only the TE(1,0) line
        // carries the frequency and free-space wavelength.
        wgmode(s.blk2.a, s.blk2.b, w.f, s.blk3.istore);
    });
}
