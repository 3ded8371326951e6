// Sensitivity analysis versus frequency: how the impedance, the guide
// wavelength and the insertion phase respond to the dimensions.
#include "driver/driver.h"
#include "entry/wgstate.h"
#include "text/text.h"
#include "wgcalc/wgcalc.h"

namespace {

constexpr text::Layout heading{
    R"L((15X,'A =',F8.4,'"     Sensitivity Analysis',6X,'FC10 =',F7.3,' GHz',/,15X,'B =',F8.4,'"    ======================',5X,'LC10 =',F8.4,'"',/,37X,'(OPTION ',I1,')',11X,'FC20 =',F7.3,' GHz'))L"};
constexpr text::Layout column_heads{
    R"L((/,36X,'Sensitivity of',/,36X,'Impedance to:  Sensitivity Sensitivity',/,22X,'Wavelength    --------------  of Guide    of Inser-',/,10X,'Analysis  ---------------   W/G    W/G   Wavelength',3X,'tion Phase',/,10X,'Frequency Free-Sp   Guide  Width  Height   to W/G',6X,'to W/G',/,12X,'(GHz)    (In.)    (In.)    A      B     Width, A',4X,'Width, A',/,10X,64(1H-)))L"};
constexpr text::Layout cutoff_row{
    R"L((8X,F8.4,F8.4,1X,5(1H-),'Guide in Cutoff (FC10 = ',F8.4,' GHz)',5(1H-)))L"};
constexpr text::Layout data_row{R"L((9X,F9.4,F8.4,F9.4,F8.3,F7.3,F9.3,3X,F9.3))L"};

}  // namespace

void sensitivity_analysis(pass_workspace& w) {
    auto& s = wgstate;
    // Only fc10 and lc10 of these results reach this report; the three impedances are not printed.
    // The call must precede the heading and the table, whose cutoff row shows fc10.
    wgzo(s.blk2.a, s.blk2.b, w.fc10, w.lc10, w.zpioo, w.zpvoo, w.zvioo);
    w.fc20 = float(double(w.fc10) + double(w.fc10));
    text::write_report(s.blk3.istore == 1, heading, {s.blk2.a, w.fc10, s.blk2.b, w.lc10, s.blk3.iop, w.fc20});
    sensitivity_table(w);
}

// Needs w.fc10 from an earlier wgzo call. Unlike impedance_table it does not read w.fp, so a
// synthesis need not save the design frequency there, but the sweep still overwrites w.f.
void sensitivity_table(pass_workspace& w) {
    auto& s = wgstate;
    auto& g = s.wgfa1;
    const bool to_file = s.blk3.istore == 1;
    text::write_report(to_file, column_heads);
    sweep(s.blk3.l, w.i, [&] {
        w.f = sweep_value(s.blk2.fmin, w.i, s.blk2.fstep);
        // Passing g.wg and g.wl puts the wavelengths in the shared wgfa1 fields, where the rows
        // below read them. The arguments run sipa, swga, szoa, szob, while the row prints szoa,
        // szob, swga, sipa to match the column heads.
        wgsen(s.blk2.a, s.blk2.b, w.f, w.ifa, w.sipa, w.swga, w.szoa, w.szob, g.wg, g.wl);
        if (w.ifa == 1)
            text::write_report(to_file, cutoff_row, {w.f, g.wl, w.fc10});
        else
            text::write_report(to_file, data_row, {w.f, g.wl, g.wg, w.szoa, w.szob, w.swga, w.sipa});
    });
}
