// Synthesis at one impedance level, then the impedance table of the
// synthesised guide; the row at the design frequency shows the level asked for.
#include "driver/driver.h"
#include "entry/wgstate.h"
#include "text/text.h"
#include "wgcalc/wgcalc.h"

namespace {

constexpr text::Layout heading{
    R"L((15X,'A =',F8.4,'"     W/G ',A6,' Synthesis',7X,'RES =',F8.4,/,15X,'B =',F8.4,'"    ======================',7X,'SR =',F7.3,' u"',/,12X,'LC10 =',F8.4,'"',10X,'(OPTION ',I1,')',11X,'FC10 =',F7.3,' GHz',/,58X,'FC20 =',F7.3,' GHz'))L"};
constexpr text::Layout level{R"L((10X,A6,' =',F7.2,' Ohms',/,19X,'at',F7.3,' GHz.'))L"};

}  // namespace

void synthesis_with_frequency_analysis(pass_workspace& w) {
    auto& s = wgstate;
    const bool to_file = s.blk3.istore == 1;
    wgab(s.blk2.a, s.blk2.b, w.f, w.fc10, s.blk2.iab, s.blk3.iz, s.blk4.zo);
    w.fp = w.f;
    wgzo(s.blk2.a, s.blk2.b, w.fc10, w.lc10, w.zpioo, w.zpvoo, w.zvioo);
    w.temp = float(double(w.fc10) + double(w.fc10));
    text::write_report(
        to_file, heading,
        {s.blk2.a, s.blk1.syn, s.blk4.res1, s.blk2.b, s.blk4.sr1, w.lc10, s.blk3.iop, w.fc10, w.temp});
    set_impedance_label(w);
    text::write_report(to_file, level, {w.zpvi, s.blk4.zo, w.f});
    impedance_table(w);
}
