// Synthesis at one impedance level, then the sensitivity table of the
// synthesised guide.
#include "driver/driver.h"
#include "entry/wgstate.h"
#include "text/text.h"
#include "wgcalc/wgcalc.h"

namespace {

constexpr text::Layout heading{
    R"L((15X,'A =',F8.4,'"     W/G ',A6,' Synthesis',6X,'FC10 =',F7.3,' GHz',/,15X,'B =',F8.4,'"    ======================',5X,'LC10 =',F8.4,'"',/,10X,A6,' =',F7.2,' Ohms',7X,'(OPTION ',I1,')',11X,'FC20 =',F7.3,' GHz',/,19X,'at',F7.3,'GHz'))L"};

}  // namespace

void synthesis_with_sensitivity_analysis(pass_workspace& w) {
    auto& s = wgstate;
    // Must come before wgzo, so that the cutoff values and the table belong to the synthesised a
    // and b.
    wgab(s.blk2.a, s.blk2.b, w.f, w.fc10, s.blk2.iab, s.blk3.iz, s.blk4.zo);
    wgzo(s.blk2.a, s.blk2.b, w.fc10, w.lc10, w.zpioo, w.zpvoo, w.zvioo);
    w.temp = float(double(w.fc10) + double(w.fc10));
    // Precedes the write because the heading prints w.zpvi.
    set_impedance_label(w);
    text::write_report(
        s.blk3.istore == 1, heading,
        {s.blk2.a, s.blk1.syn, w.fc10, s.blk2.b, w.lc10, w.zpvi, s.blk4.zo, s.blk3.iop, w.temp, w.f});
    // Runs last because its sweep overwrites w.f, which the heading above prints as the design
    // frequency.
    sensitivity_table(w);
}
