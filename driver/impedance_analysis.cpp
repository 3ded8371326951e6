// Impedance analysis versus frequency: wavelengths, the three impedances,
// loss and peak power per row, then the values at infinite frequency and the
// share of the power in the central region.
#include "driver/driver.h"
#include "entry/wgstate.h"
#include "text/text.h"
#include "wgcalc/wgcalc.h"

namespace {

constexpr text::Layout heading{
    R"L((15X,'A =',F8.4,'"      Impedance Analysis',8X,'RES =',F8.4,/,15X,'B =',F8.4,'"     ====================',8X,'SR =',F7.3,' u"',/,12X,'LC10 =',F8.4,'"',10X,'(OPTION ',I1,')',11X,'FC10 =',F7.3,' GHz',/,58X,'FC20 =',F7.3,' GHz'))L"};
constexpr text::Layout column_heads{
    R"L((/,19X,' Wavelength        Guide Impedances',/,10X,'Fre-   ----------------  ----------------------   Total',5X,'Peak',/,9X,'quency  Free-Sp    Guide  Z(P,I)  Z(V,I)  Z(P,V)   Loss',6X,'Power',/,10X,'(GHz)   (In.)     (In.)  (Ohms)  (Ohms)  (Ohms)  (dB/Ft)',4X,'(kW)',/,8X,67(1H-)))L"};
constexpr text::Layout cutoff_row{
    R"L((8X,F8.4,F8.4,1X,5(1H-),'Guide in Cutoff (FC10 = ',F8.4,' GHz)',5(1H-)))L"};
constexpr text::Layout data_row{R"L((8X,F8.4,F8.4,F9.4,3F8.2,F8.4,F10.2))L"};
// The 17 blanks cover the two wavelength columns (8 + 9) and the later 8 blanks the loss column,
// so impedances and power line up with data_row.
constexpr text::Layout infinity_row{R"L((8X,'Infinity',17X,3F8.2,8X,F10.2))L"};
constexpr text::Layout percent_power{
    R"L((/,11X,'In Central Region of S =',F7.3,'", Percent Power =',F7.2,'%'))L"};

}  // namespace

void impedance_analysis(pass_workspace& w) {
    auto& s = wgstate;
    wgzo(s.blk2.a, s.blk2.b, w.fc10, w.lc10, w.zpioo, w.zpvoo, w.zvioo);
    w.fc20 = float(double(w.fc10) + double(w.fc10));
    text::write_report(s.blk3.istore == 1, heading,
                       {s.blk2.a, s.blk4.res1, s.blk2.b, s.blk4.sr1, w.lc10, s.blk3.iop, w.fc10, w.fc20});
    impedance_table(w);
}

// Expects w.fc10 and the three infinite-frequency impedances from an earlier wgzo call, and after
// a synthesis w.fp as well. The sweep overwrites w.f, so a caller must print or save the design
// frequency first.
void impedance_table(pass_workspace& w) {
    auto& s = wgstate;
    auto& g = s.wgfa1;
    const bool to_file = s.blk3.istore == 1;
    text::write_report(to_file, column_heads);
    // Comes before the sweep because wgfa takes w.ptot for each row.
    wgpwr(s.blk2.a, s.blk2.b, w.pcpc, w.ptot, s.blk4.s, s.blk2.ifunc, s.blk3.iop);
    sweep(s.blk3.l, w.i, [&] {
        // The test against w.fp below is exact float equality: with a design frequency of 10, a
        // sweep stepping from 9.9 to 10.1 has no row showing the requested impedance.
        w.f = sweep_value(s.blk2.fmin, w.i, s.blk2.fstep);
        wgfa(s.blk2.a, w.f, w.ifa, w.ptot, w.zpioo, w.zpvoo, w.zvioo);
        // The return leaves only this row's lambda; a row in cutoff gets no loss calculation.
        if (w.ifa == 1) {
            text::write_report(to_file, cutoff_row, {w.f, g.wl, w.fc10});
            return;
        }
        wglos(s.blk2.a, w.ac, s.blk2.b, w.f, w.qu, s.blk3.res, s.blk4.sr);
        // In a synthesis, the row at the design frequency shows the impedance asked for.
        if (s.blk2.ifunc != 1 && w.f == w.fp)
            if (float* z = chosen_impedance(s.blk3.iz)) *z = s.blk4.zo;
        text::write_report(to_file, data_row, {w.f, g.wl, g.wg, g.zpi, g.zvi, g.zpv, w.ac, g.pf});
    });
    // The order follows the column heads, Z(P,I), Z(V,I), Z(P,V), not the argument order of wgzo;
    // all are floats, so a swap would still compile.
    text::write_report(to_file, infinity_row, {w.zpioo, w.zvioo, w.zpvoo, w.ptot});
    if (s.blk2.ifunc != 2) text::write_report(to_file, percent_power, {s.blk4.s, w.pcpc});
}
