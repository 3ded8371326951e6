// SPDX-License-Identifier: MIT
#pragma once
// The report lines: one definition of every layout that the program writes a
// report with and that morvane-plot reads a stored report back with.
//
//   Impedance analysis ........... impedance_heading, impedance_column_heads,
//                                  impedance_row, cutoff_row, infinity_row, percent_power,
//                                  and with a derated peak power impedance_derated_column_heads,
//                                  impedance_derated_row, infinity_derated_row; with an average
//                                  power impedance_heated_column_heads and _row, and
//                                  with both impedance_derated_heated_column_heads and _row
//                                  and under the heading of a filled guide fill_line,
//                                  of an average power heating_line
//                                  (permittivity_line in the reports without loss or power)
//   Sensitivity analysis ......... sensitivity_heading, sensitivity_column_heads,
//                                  sensitivity_row, cutoff_row
//   Mode analysis ................ mode_heading, mode_column_heads,
//                                  first_mode, further_mode, all_modes_cut_off
//     with TM modes .............. te_tm_mode_heading, te_tm_mode_column_heads, tm_mode
//   Synthesis versus impedances .. synthesis_heading, synthesis_column_heads, synthesis_row,
//                                  derated synthesis_derated_column_heads, synthesis_derated_row,
//                                  heated and both as the impedance table's
//   Synthesis with frequency ..... frequency_synthesis_heading, synthesis_level,
//                                  then the impedance table
//   Synthesis with sensitivity ... sensitivity_synthesis_heading, then the sensitivity table
//   Below-cutoff attenuation ..... below_cutoff_heading, below_cutoff_column_heads,
//                                  below_cutoff_row, and with a vent's depth
//                                  below_cutoff_depth_column_heads, below_cutoff_depth_row
//   A length of guide ............ section_heading, section_column_heads, section_row
//   A section as machined ........ spread_heading, spread_tolerances, spread_column_heads, spread_row
//   Choice of a standard size .... pick_heading, pick_recommended or pick_margins,
//                                  pick_max_loss, pick_min_power, pick_min_average_power,
//                                  pick_column_heads, pick_row,
//                                  derated pick_derated_column_heads, pick_derated_row,
//                                  heated and both as the impedance table's,
//                                  pick_uncovered_row
//   A round guide's reports ...... round_impedance_heading, round_impedance_column_heads,
//                                  round_impedance_row, round_cutoff_row, round_infinity_row,
//                                  derated round_impedance_derated_column_heads,
//                                  round_impedance_derated_row, round_infinity_derated_row;
//                                  round_below_cutoff_heading (then the rectangular table);
//                                  round_mode_heading, round_mode_column_heads, round_first_mode,
//                                  round_further_mode, round_all_modes_cut_off, with TM modes
//                                  round_te_tm_mode_heading, round_te_tm_mode_column_heads,
//                                  round_tm_mode; round_section_heading (then the
//                                  rectangular section's table); round_synthesis_heading,
//                                  round_synthesis_band, round_synthesis_column_heads, round_synthesis_row,
//                                  derated round_synthesis_derated_column_heads, round_synthesis_derated_row
//   A ridged guide's reports ..... ridged_impedance_heading, ridged_impedance_column_heads,
//                                  derated ridged_impedance_derated_column_heads (the rows
//                                  the round guide's); ridged_section_heading and
//                                  ridged_below_cutoff_heading (then the rectangular tables);
//                                  ridged_synthesis_heading, ridged_synthesis_column_heads,
//                                  ridged_synthesis_row, derated ridged_synthesis_derated_column_heads,
//                                  ridged_synthesis_derated_row; ridged_mode_heading,
//                                  ridged_te_tm_mode_heading (then the rectangular mode table)
//   Header of every report ....... header (its date and time from the first pass),
//                                  round_header of a round guide's, ridged_header of a ridged one's
//   Closing lines ................ closing_rule, output_stored
//   Metric reports ............... metric::, the same names where a line
//                                  shows lengths (mm, a decimal fewer) or losses (dB/m)
//   Layouts of either units ...... layout_sets.h: InchLayouts, MetricLayouts

#include "format/layout.h"

namespace report {

// ---- Header of every report
// MORVANE_RELEASE, the major and minor version of the project ("1.0"), comes
// from the build. imon, iday, iyr, ihr, imin, isec
inline constexpr text::Layout header =
    text::layout<"(/,6X,72(1H-),/,8X,'Morvane (v. " MORVANE_RELEASE
                 ")',21X,'Date:',I2,'/',I2,'/',I4,' at ',I2,':',I2,':',I2,"
                 "' Hours',/,15X,'  Morvane Project contributors, free software for RF use',/,15X,"
                 "' RF/Microwave Computer-Aided Engineering Design Data For',/,15X,"
                 "'        Rectangular Waveguide Transmission Lines:',/)">;

// The same of a report on a ridged guide (morvane-report and the page only)
inline constexpr text::Layout ridged_header =
    text::layout<"(/,6X,72(1H-),/,8X,'Morvane (v. " MORVANE_RELEASE
                 ")',21X,'Date:',I2,'/',I2,'/',I4,' at ',I2,':',I2,':',I2,"
                 "' Hours',/,15X,'  Morvane Project contributors, free software for RF use',/,15X,"
                 "' RF/Microwave Computer-Aided Engineering Design Data For',/,15X,"
                 "'          Ridged Waveguide Transmission Lines:',/)">;

// The same of a report on a round guide (morvane-report and the page only)
inline constexpr text::Layout round_header =
    text::layout<"(/,6X,72(1H-),/,8X,'Morvane (v. " MORVANE_RELEASE
                 ")',21X,'Date:',I2,'/',I2,'/',I4,' at ',I2,':',I2,':',I2,"
                 "' Hours',/,15X,'  Morvane Project contributors, free software for RF use',/,15X,"
                 "' RF/Microwave Computer-Aided Engineering Design Data For',/,15X,"
                 "'         Circular Waveguide Transmission Lines:',/)">;

// ---- Impedance analysis (analysis option 1; its table serves synthesis option 2)
inline constexpr text::Layout impedance_heading = text::layout<
    R"L((15X,'A =',F8.4,'"      Impedance Analysis',8X,'RES =',F8.4,/,15X,'B =',F8.4,'"     ====================',8X,'SR =',F7.3,' u"',/,12X,'LC10 =',F8.4,'"',10X,'(OPTION ',I1,')',11X,'FC10 =',F7.3,' GHz',/,58X,'FC20 =',F7.3,' GHz'))L">;
inline constexpr text::Layout impedance_column_heads = text::layout<
    R"L((/,19X,' Wavelength        Guide Impedances',/,10X,'Fre-   ----------------  ----------------------   Total',5X,'Peak',/,9X,'quency  Free-Sp    Guide  Z(P,I)  Z(V,I)  Z(P,V)   Loss',6X,'Power',/,10X,'(GHz)   (In.)     (In.)  (Ohms)  (Ohms)  (Ohms)  (dB/Ft)',4X,'(kW)',/,8X,67(1H-)))L">;
// f, wl, wg, zpi, zvi, zpv, ac, pf
inline constexpr text::Layout impedance_row = text::layout<R"L((8X,F8.4,F8.4,F9.4,3F8.2,F8.4,F10.2))L">;
// The same with the peak power derated after it (the library's reports that derate it)
inline constexpr text::Layout impedance_derated_column_heads = text::layout<
    R"L((/,19X,' Wavelength        Guide Impedances',/,10X,'Fre-   ----------------  ----------------------   Total',5X,'Peak',4X,'Derated',/,9X,'quency  Free-Sp    Guide  Z(P,I)  Z(V,I)  Z(P,V)   Loss',6X,'Power',5X,'Power',/,10X,'(GHz)   (In.)     (In.)  (Ohms)  (Ohms)  (Ohms)  (dB/Ft)',4X,'(kW)',7X,'(kW)',/,8X,77(1H-)))L">;
inline constexpr text::Layout impedance_heated_column_heads = text::layout<
    R"L((/,19X,' Wavelength        Guide Impedances',/,10X,'Fre-   ----------------  ----------------------   Total',5X,'Peak',4X,'Average',/,9X,'quency  Free-Sp    Guide  Z(P,I)  Z(V,I)  Z(P,V)   Loss',6X,'Power',5X,'Power',/,10X,'(GHz)   (In.)     (In.)  (Ohms)  (Ohms)  (Ohms)  (dB/Ft)',4X,'(kW)',7X,'(kW)',/,8X,77(1H-)))L">;
inline constexpr text::Layout impedance_derated_heated_column_heads = text::layout<
    R"L((/,19X,' Wavelength        Guide Impedances',/,10X,'Fre-   ----------------  ----------------------   Total',5X,'Peak',4X,'Derated',3X,'Average',/,9X,'quency  Free-Sp    Guide  Z(P,I)  Z(V,I)  Z(P,V)   Loss',6X,'Power',5X,'Power',5X,'Power',/,10X,'(GHz)   (In.)     (In.)  (Ohms)  (Ohms)  (Ohms)  (dB/Ft)',4X,'(kW)',7X,'(kW)',6X,'(kW)',/,8X,87(1H-)))L">;
inline constexpr text::Layout impedance_derated_row =
    text::layout<R"L((8X,F8.4,F8.4,F9.4,3F8.2,F8.4,F10.2,F10.2))L">;
inline constexpr text::Layout impedance_heated_row =
    text::layout<R"L((8X,F8.4,F8.4,F9.4,3F8.2,F8.4,F10.2,F10.3))L">;
inline constexpr text::Layout impedance_derated_heated_row =
    text::layout<R"L((8X,F8.4,F8.4,F9.4,3F8.2,F8.4,F10.2,F10.2,F10.3))L">;
// f, wl, fc10: a row of the impedance or the sensitivity table in cutoff
inline constexpr text::Layout cutoff_row =
    text::layout<R"L((8X,F8.4,F8.4,1X,5(1H-),'Guide in Cutoff (FC10 = ',F8.4,' GHz)',5(1H-)))L">;
// zpioo, zvioo, zpvoo, ptot
inline constexpr text::Layout infinity_row = text::layout<R"L((8X,'Infinity',17X,3F8.2,8X,F10.2))L">;
// the same and ptot derated
inline constexpr text::Layout infinity_derated_row =
    text::layout<R"L((8X,'Infinity',17X,3F8.2,8X,F10.2,F10.2))L">;
// s, pcpc
inline constexpr text::Layout percent_power =
    text::layout<R"L((/,11X,'In Central Region of S =',F7.3,'", Percent Power =',F7.2,'%'))L">;

// er, tand, the breakdown field (kV/cm): a fill other than the reports' air,
// under the heading of a report of the library's (never the dialog's)
inline constexpr text::Layout fill_line =
    text::layout<"(15X,'Fill: ER =',F8.4,3X,'TAN D =',F9.6,3X,'Breakdown',F7.2,' kV/cm')">;
// vswr, the pressure ratio and the peak power's derating: under the heading
// of a report whose table has a derated peak power (the library's only)
inline constexpr text::Layout derating_line =
    text::layout<"(15X,'Derated: VSWR =',F7.3,3X,'P/P0 =',F7.4,3X,'Peak power x',F7.4)">;
// the walls' roughness model, where it is not the reports' own fit
inline constexpr text::Layout roughness_model_line = text::layout<"(15X,'Roughness model: ',A10)">;
// the walls' temperature (C) and the factors it sets the resistivity and the dimensions by, where not 20 C
inline constexpr text::Layout temperature_line =
    text::layout<"(15X,'Walls at',F7.1,' C: resistivity x',F7.4,', dimensions x',F9.6)">;
// the rise (K) over the ambient (C) of an average power from the walls'
// heating, the walls' thickness and their emissivity, where one is asked for
inline constexpr text::Layout heating_line = text::layout<
    R"L((15X,'Average power: outer wall',F6.1,' K over still air at',F6.1,' C',/,15X,'Walls',F7.4,'" thick, emissivity',F5.2))L">;
// a plating's thickness (micrometres) and resistivity, where the walls are plated
inline constexpr text::Layout plating_line =
    text::layout<"(15X,'Plated:',F9.3,' um of',F8.4,' micro-ohm-cm over the conductor')">;
// er: the same under a heading whose report has no loss and no power
inline constexpr text::Layout permittivity_line = text::layout<"(15X,'Fill: ER =',F8.4)">;

// ---- Sensitivity analysis (analysis option 2; its table serves synthesis option 3)
inline constexpr text::Layout sensitivity_heading = text::layout<
    R"L((15X,'A =',F8.4,'"     Sensitivity Analysis',6X,'FC10 =',F7.3,' GHz',/,15X,'B =',F8.4,'"    ======================',5X,'LC10 =',F8.4,'"',/,37X,'(OPTION ',I1,')',11X,'FC20 =',F7.3,' GHz'))L">;
inline constexpr text::Layout sensitivity_column_heads = text::layout<
    R"L((/,36X,'Sensitivity of',/,36X,'Impedance to:  Sensitivity Sensitivity',/,22X,'Wavelength    --------------  of Guide    of Inser-',/,10X,'Analysis  ---------------   W/G    W/G   Wavelength',3X,'tion Phase',/,10X,'Frequency Free-Sp   Guide  Width  Height   to W/G',6X,'to W/G',/,12X,'(GHz)    (In.)    (In.)    A      B     Width, A',4X,'Width, A',/,10X,64(1H-)))L">;
// f, wl, wg, szoa, szob, swga, sipa
inline constexpr text::Layout sensitivity_row =
    text::layout<R"L((9X,F9.4,F8.4,F9.4,F8.3,F7.3,F9.3,3X,F9.3))L">;

// ---- Mode analysis (analysis option 3); the lines of each frequency come from wgmode
inline constexpr text::Layout mode_heading = text::layout<
    R"L((15X,'A =',F8.4,'"     TE(m,n) Mode Analysis',/,15X,'B =',F8.4,'"    =======================',/,33X,'    (OPTION ',I1,')'))L">;
inline constexpr text::Layout mode_column_heads = text::layout<
    R"L((/,39X,'Properties of TE(m,n) Mode:',/,38X,29(1H-),/,17X,'Analysis  Free-Space  Mode    Cutoff      Guide',/,17X,'Frequency Wavelength  Index  Frequency  Wavelength',/,19X,'(GHz)      (In.)    m   n    (GHz)      (In.)',/,17X,50(1H-)))L">;
// f, wl, m, n, fc10, wg
inline constexpr text::Layout first_mode = text::layout<"(16X,F9.4,1X,F9.4,2X,I3,1X,I3,1X,F9.4,1X,F10.4)">;
// m, n, fc, wg
inline constexpr text::Layout further_mode = text::layout<"(37X,I3,1X,I3,1X,F9.4,1X,F10.4)">;
// f, fc10
inline constexpr text::Layout all_modes_cut_off =
    text::layout<"(16X,F9.4,1X,'--All Modes in Cutoff(FC10=',F7.3,' GHz)--')">;

// A mode analysis with the TM modes too, written by morvane-report --tm only:
// its own heading and column heads, so that a reader knows the table before
// its rows; each frequency's TE lines as above, then its TM lines.
inline constexpr text::Layout te_tm_mode_heading = text::layout<
    R"L((15X,'A =',F8.4,'"     TE/TM(m,n) Mode Analysis',/,15X,'B =',F8.4,'"    ==========================',/,33X,'    (OPTION ',I1,')'))L">;
inline constexpr text::Layout te_tm_mode_column_heads = text::layout<
    R"L((/,37X,'Properties of TE/TM(m,n) Mode:',/,36X,32(1H-),/,17X,'Analysis  Free-Space  Mode    Cutoff      Guide',/,17X,'Frequency Wavelength  Index  Frequency  Wavelength',/,19X,'(GHz)      (In.)    m   n    (GHz)      (In.)',/,17X,50(1H-)))L">;
// m, n, fc, wg of a TM mode
inline constexpr text::Layout tm_mode = text::layout<"(35X,'TM',I3,1X,I3,1X,F9.4,1X,F10.4)">;

// ---- Synthesis versus impedances (synthesis option 1)
// synab1, temp, syn, res1, f, sr1, iop
inline constexpr text::Layout synthesis_heading = text::layout<
    R"L((15X,A1,' =',F8.4,'"     W/G ',A6,' Synthesis ',7X,'RES =',F8.4,/,15X,'F =',F8.4,'GHz  ====================== ',7X,'SR =',F7.3,' u"',/,37X,'(OPTION ',I1,')'))L">;
// syn, synab
inline constexpr text::Layout synthesis_column_heads = text::layout<
    R"L((/,6X,'Cutoff   Wavelength       W/G      Guide Impedances',/,6X,'Fre-   ---------------   ',A6,' -----------------------   ','Total',5X,'Peak',/,6X,'quency Free-Sp   Guide     ',A1,'     Z(P,I)  Z(V,I)  Z(P,V)',3X,'Loss ',5X,'Power',/,6X,'(GHz)   (In.)    (In.)   (In.)   (Ohms)  (Ohms)  (Ohms)',2X,'(dB/Ft)    (kW)',/,5X,74(1H-)))L">;
// fc10, wl, wg, tp, zpi, zvi, zpv, ac, ptot
inline constexpr text::Layout synthesis_row = text::layout<R"L((4X,F8.4,F8.4,F9.4,F8.4,3F8.2,F8.4,F10.2))L">;
// The same with ptot derated after it
inline constexpr text::Layout synthesis_derated_column_heads = text::layout<
    R"L((/,6X,'Cutoff   Wavelength       W/G      Guide Impedances',/,6X,'Fre-   ---------------   ',A6,' -----------------------   ','Total',5X,'Peak',4X,'Derated',/,6X,'quency Free-Sp   Guide     ',A1,'     Z(P,I)  Z(V,I)  Z(P,V)',3X,'Loss ',5X,'Power',5X,'Power',/,6X,'(GHz)   (In.)    (In.)   (In.)   (Ohms)  (Ohms)  (Ohms)',2X,'(dB/Ft)    (kW)',7X,'(kW)',/,5X,84(1H-)))L">;
inline constexpr text::Layout synthesis_heated_column_heads = text::layout<
    R"L((/,6X,'Cutoff   Wavelength       W/G      Guide Impedances',/,6X,'Fre-   ---------------   ',A6,' -----------------------   ','Total',5X,'Peak',4X,'Average',/,6X,'quency Free-Sp   Guide     ',A1,'     Z(P,I)  Z(V,I)  Z(P,V)',3X,'Loss ',5X,'Power',5X,'Power',/,6X,'(GHz)   (In.)    (In.)   (In.)   (Ohms)  (Ohms)  (Ohms)',2X,'(dB/Ft)    (kW)',7X,'(kW)',/,5X,84(1H-)))L">;
inline constexpr text::Layout synthesis_derated_heated_column_heads = text::layout<
    R"L((/,6X,'Cutoff   Wavelength       W/G      Guide Impedances',/,6X,'Fre-   ---------------   ',A6,' -----------------------   ','Total',5X,'Peak',4X,'Derated',3X,'Average',/,6X,'quency Free-Sp   Guide     ',A1,'     Z(P,I)  Z(V,I)  Z(P,V)',3X,'Loss ',5X,'Power',5X,'Power',5X,'Power',/,6X,'(GHz)   (In.)    (In.)   (In.)   (Ohms)  (Ohms)  (Ohms)',2X,'(dB/Ft)    (kW)',7X,'(kW)',6X,'(kW)',/,5X,94(1H-)))L">;
inline constexpr text::Layout synthesis_derated_row =
    text::layout<R"L((4X,F8.4,F8.4,F9.4,F8.4,3F8.2,F8.4,F10.2,F10.2))L">;
inline constexpr text::Layout synthesis_heated_row =
    text::layout<R"L((4X,F8.4,F8.4,F9.4,F8.4,3F8.2,F8.4,F10.2,F10.3))L">;
inline constexpr text::Layout synthesis_derated_heated_row =
    text::layout<R"L((4X,F8.4,F8.4,F9.4,F8.4,3F8.2,F8.4,F10.2,F10.2,F10.3))L">;

// ---- Synthesis with frequency analysis (synthesis option 2)
// a, syn, res1, b, sr1, lc10, iop, fc10, fc20
inline constexpr text::Layout frequency_synthesis_heading = text::layout<
    R"L((15X,'A =',F8.4,'"     W/G ',A6,' Synthesis',7X,'RES =',F8.4,/,15X,'B =',F8.4,'"    ======================',7X,'SR =',F7.3,' u"',/,12X,'LC10 =',F8.4,'"',10X,'(OPTION ',I1,')',11X,'FC10 =',F7.3,' GHz',/,58X,'FC20 =',F7.3,' GHz'))L">;
// zpvi, zo, f
inline constexpr text::Layout synthesis_level =
    text::layout<R"L((10X,A6,' =',F7.2,' Ohms',/,19X,'at',F7.3,' GHz.'))L">;

// ---- Synthesis with sensitivity analysis (synthesis option 3)
// a, syn, fc10, b, lc10, zpvi, zo, iop, fc20, f
inline constexpr text::Layout sensitivity_synthesis_heading = text::layout<
    R"L((15X,'A =',F8.4,'"     W/G ',A6,' Synthesis',6X,'FC10 =',F7.3,' GHz',/,15X,'B =',F8.4,'"    ======================',5X,'LC10 =',F8.4,'"',/,10X,A6,' =',F7.2,' Ohms',7X,'(OPTION ',I1,')',11X,'FC20 =',F7.3,' GHz',/,19X,'at',F7.3,'GHz'))L">;

// ---- Below-cutoff attenuation (morvane-report and the page only)
// a, fc, b, lc, er: the guide, its lowest mode's cutoff and cutoff
// wavelength, its fill's relative permittivity
inline constexpr text::Layout below_cutoff_heading = text::layout<
    R"L((15X,'A =',F8.4,'"     Below-Cutoff Attenuation',4X,'FC =',F8.3,' GHz',/,15X,'B =',F8.4,'"    ==========================',4X,'LC =',F8.4,'"',/,62X,'ER =',F8.3))L">;
inline constexpr text::Layout below_cutoff_column_heads =
    text::layout<R"L((/,16X,' Frequency  Attenuation',/,16X,'     (GHz)     (dB/In.)',/,16X,23(1H-)))L">;
// attenuation: the vent's, in dB
inline constexpr text::Layout below_cutoff_depth_column_heads = text::layout<
    R"L((/,16X,' Frequency  Attenuation   Vent Depth',/,16X,'     (GHz)     (dB/In.)   for',F7.2,' dB',/,16X,31X,'(In.)',/,16X,36(1H-)))L">;
// f, alpha
inline constexpr text::Layout below_cutoff_row = text::layout<"(16X,F10.4,3X,F10.3)">;
// f, alpha, depth
inline constexpr text::Layout below_cutoff_depth_row = text::layout<"(16X,F10.4,3X,F10.3,3X,F10.4)">;

// ---- A length of guide (morvane-report and the page only)
// a, res, b, sr, l, fc10, er, tand: the guide, its conductor, its length,
// its fill's TE10 cutoff, relative permittivity and loss tangent
inline constexpr text::Layout section_heading = text::layout<
    R"L((15X,'A =',F8.4,'"      Section of Guide',10X,'RES =',F8.4,/,15X,'B =',F8.4,'"     ================',12X,'SR =',F7.3,' u"',/,15X,'L =',F10.4,'"',29X,'FC10 =',F7.3,' GHz',/,14X,'ER =',F8.4,4X,'TAN D =',F9.6))L">;
inline constexpr text::Layout section_column_heads = text::layout<
    R"L((/,19X,'Phase     Elec.    Group     Loss over L (dB)        S21',/,5X,'Frequency  Constant    Length    Delay -----------------------   Angle',/,9X,'(GHz) (Rad/In.)     (Deg)     (ns)   Walls    Fill   Total   (Deg)',/,4X,71(1H-)))L">;
// f, beta, electrical length, group delay, the walls', the fill's and the total loss, S21's angle
inline constexpr text::Layout section_row = text::layout<"(4X,F10.4,F10.4,F10.2,F9.4,3F8.4,F8.2)">;

// ---- Choice of a standard size (morvane-report and the page only)
// f1, res, f2, sr: the band asked for, the conductor
inline constexpr text::Layout pick_heading = text::layout<
    R"L((15X,'F1 =',F8.3,' GHz    Choice of a Standard Size',5X,'RES =',F8.4,/,15X,'F2 =',F8.3,' GHz    =========================',6X,'SR =',F7.3,' u"'))L">;
// what each size is held to: its recommended band, or its single-mode band with margins low, high
inline constexpr text::Layout pick_recommended = text::layout<"(15X,'Held to the recommended (EIA) bands')">;
inline constexpr text::Layout pick_margins =
    text::layout<"(15X,'Held to',F6.3,' x the lowest cutoff to',F6.3,' x the next cutoff')">;
// the limits asked for, each where asked
inline constexpr text::Layout pick_max_loss = text::layout<"(15X,'Worst loss at most',F10.4,' dB/Ft')">;
inline constexpr text::Layout pick_min_power = text::layout<"(15X,'Least peak power at least',F10.2,' kW')">;
inline constexpr text::Layout pick_min_average_power =
    text::layout<"(15X,'Least average power at least',F10.2,' kW')">;
inline constexpr text::Layout pick_column_heads = text::layout<
    R"L((/,16X,'Band Held To',6X,'Cutoffs',10X,'Worst',2X,'Least',5X,'Band',/,6X,'Size',8X,'From',6X,'To',2X,'Lowest',4X,'Next',6X,'Loss',1X,'Peak Power',1X,'Covered',/,17X,'(GHz)',3X,'(GHz)',3X,'(GHz)',3X,'(GHz)',3X,'(dB/Ft)',6X,'(kW)',4X,'(%)',/,6X,67(1H-)))L">;
// the size's name, its band's ends, its lowest and next cutoffs, its worst
// loss and least peak power over the band asked for, the share covered
inline constexpr text::Layout pick_row = text::layout<"(6X,A8,F8.3,F8.3,F8.3,F8.3,F10.4,F10.2,F7.1)">;
// The same with the least peak power derated after it
inline constexpr text::Layout pick_derated_column_heads = text::layout<
    R"L((/,16X,'Band Held To',6X,'Cutoffs',10X,'Worst',2X,'Least',5X,'Band',4X,'Derated',/,6X,'Size',8X,'From',6X,'To',2X,'Lowest',4X,'Next',6X,'Loss',1X,'Peak Power',1X,'Covered',3X,'Power',/,17X,'(GHz)',3X,'(GHz)',3X,'(GHz)',3X,'(GHz)',3X,'(dB/Ft)',6X,'(kW)',4X,'(%)',6X,'(kW)',/,6X,77(1H-)))L">;
inline constexpr text::Layout pick_heated_column_heads = text::layout<
    R"L((/,16X,'Band Held To',6X,'Cutoffs',10X,'Worst',2X,'Least',5X,'Band',4X,'Average',/,6X,'Size',8X,'From',6X,'To',2X,'Lowest',4X,'Next',6X,'Loss',1X,'Peak Power',1X,'Covered',3X,'Power',/,17X,'(GHz)',3X,'(GHz)',3X,'(GHz)',3X,'(GHz)',3X,'(dB/Ft)',6X,'(kW)',4X,'(%)',6X,'(kW)',/,6X,77(1H-)))L">;
inline constexpr text::Layout pick_derated_heated_column_heads = text::layout<
    R"L((/,16X,'Band Held To',6X,'Cutoffs',10X,'Worst',2X,'Least',5X,'Band',4X,'Derated',3X,'Average',/,6X,'Size',8X,'From',6X,'To',2X,'Lowest',4X,'Next',6X,'Loss',1X,'Peak Power',1X,'Covered',3X,'Power',5X,'Power',/,17X,'(GHz)',3X,'(GHz)',3X,'(GHz)',3X,'(GHz)',3X,'(dB/Ft)',6X,'(kW)',4X,'(%)',6X,'(kW)',6X,'(kW)',/,6X,87(1H-)))L">;
inline constexpr text::Layout pick_derated_row =
    text::layout<"(6X,A8,F8.3,F8.3,F8.3,F8.3,F10.4,F10.2,F7.1,F10.2)">;
inline constexpr text::Layout pick_heated_row =
    text::layout<"(6X,A8,F8.3,F8.3,F8.3,F8.3,F10.4,F10.2,F7.1,F10.3)">;
inline constexpr text::Layout pick_derated_heated_row =
    text::layout<"(6X,A8,F8.3,F8.3,F8.3,F8.3,F10.4,F10.2,F7.1,F10.2,F10.3)">;
// A size whose band covers none of the band asked for: no loss or power over it, blank.
inline constexpr text::Layout pick_uncovered_row = text::layout<"(6X,A8,F8.3,F8.3,F8.3,F8.3,20X,F7.1)">;

// ---- A section as machined (morvane-report and the page only)
// a, res, b, sr, l, fc10, er, tand: the nominal section, as a section's heading
inline constexpr text::Layout spread_heading = text::layout<
    R"L((15X,'A =',F8.4,'"      Section as Machined',7X,'RES =',F8.4,/,15X,'B =',F8.4,'"     ===================',9X,'SR =',F7.3,' u"',/,15X,'L =',F10.4,'"',29X,'FC10 =',F7.3,' GHz',/,14X,'ER =',F8.4,4X,'TAN D =',F9.6))L">;
// the tolerances on A, B, L and er; how they spread, the samples and their
// seed; TE10's cutoff: its standard deviation sampled and to first order,
// the samples' mean and extremes; the phase limit and the yield within it
inline constexpr text::Layout spread_tolerances = text::layout<
    R"L((15X,'Tolerances +- A',F8.5,'" B',F8.5,'" L',F8.4,'" ER',F7.4,/,15X,'Spread ',A7,' within each,',I8,' samples from seed',I11,/,15X,'FC10 sigma',F8.4,' GHz (first order',F8.4,' GHz)',/,15X,'FC10 mean',F8.3,' GHz, from',F8.3,' to',F8.3,' GHz',/,15X,'Phase within +-',F6.2,' deg at every frequency:',F6.1,'% of samples'))L">;
inline constexpr text::Layout spread_column_heads = text::layout<
    "(/,'     Frequency     Phase    First  Sampled     Least  Greatest Within    Delay',/,"
    "'                 Nominal    Sigma    Sigma  -Nominal  -Nominal  Limit    Sigma',/,"
    "'         (GHz)     (Deg)    (Deg)    (Deg)     (Deg)     (Deg)    (%)     (ps)',/,4X,74(1H-))">;
// f, the electrical length, its standard deviation to first order and
// sampled, its least and greatest off the nominal, the share within the
// limit, the group delay's standard deviation
inline constexpr text::Layout spread_row = text::layout<"(4X,F10.4,F10.2,F9.3,F9.3,F10.3,F10.3,F7.1,F9.3)">;

// ---- A round guide's reports (morvane-report and the page only): its TE11
// mode's impedance analysis and the attenuation below TE11's cutoff.
// d, res, sr, lc11, fc11, fc01: the diameter, the conductor, TE11's cutoff
// wavelength, the TE11 and TM01 cutoffs
inline constexpr text::Layout round_impedance_heading = text::layout<
    R"L((15X,'D =',F8.4,'"      Impedance Analysis',8X,'RES =',F8.4,/,15X,'Round, TE11',6X,'====================',8X,'SR =',F7.3,' u"',/,9X,'LC TE11 =',F8.4,'"',28X,'FC TE11 =',F7.3,' GHz',/,55X,'FC TM01 =',F7.3,' GHz'))L">;
inline constexpr text::Layout round_impedance_column_heads = text::layout<
    R"L((/,20X,'Wavelength',8X,'Wave',5X,'Total',6X,'Peak',/,10X,'Fre-',3X,16(1H-),1X,'Impedance',4X,'Loss',6X,'Power',/,9X,'quency  Free-Sp    Guide',6X,'TE11',/,10X,'(GHz)   (In.)     (In.)    (Ohms)   (dB/Ft)',6X,'(kW)',/,8X,55(1H-)))L">;
// f, wl, wg, the wave impedance, the loss, the peak power
inline constexpr text::Layout round_impedance_row = text::layout<"(8X,F8.4,F8.4,F9.4,F10.2,F10.4,F10.2)">;
// The same with the peak power derated after it
inline constexpr text::Layout round_impedance_derated_column_heads = text::layout<
    R"L((/,20X,'Wavelength',8X,'Wave',5X,'Total',6X,'Peak',4X,'Derated',/,10X,'Fre-',3X,16(1H-),1X,'Impedance',4X,'Loss',6X,'Power',5X,'Power',/,9X,'quency  Free-Sp    Guide',6X,'TE11',/,10X,'(GHz)   (In.)     (In.)    (Ohms)   (dB/Ft)',6X,'(kW)',6X,'(kW)',/,8X,65(1H-)))L">;
inline constexpr text::Layout round_impedance_derated_row =
    text::layout<"(8X,F8.4,F8.4,F9.4,F10.2,F10.4,F10.2,F10.2)">;
// f, wl, fc11
inline constexpr text::Layout round_cutoff_row =
    text::layout<R"L((8X,F8.4,F8.4,1X,5(1H-),'Guide in Cutoff (FC TE11 =',F8.4,' GHz)',5(1H-)))L">;
// the wave impedance and the peak power at infinite frequency, and that derated
inline constexpr text::Layout round_infinity_row = text::layout<"(8X,'Infinity',17X,F10.2,10X,F10.2)">;
inline constexpr text::Layout round_infinity_derated_row =
    text::layout<"(8X,'Infinity',17X,F10.2,10X,F10.2,F10.2)">;
// d: a round guide's modes, TE (and TM) by rising cutoff, each with its Bessel zero
inline constexpr text::Layout round_mode_heading = text::layout<
    R"L((15X,'D =',F8.4,'"     TE(m,n) Mode Analysis',/,15X,'Round Guide',5X,'======================='))L">;
inline constexpr text::Layout round_te_tm_mode_heading = text::layout<
    R"L((15X,'D =',F8.4,'"     TE/TM(m,n) Mode Analysis',/,15X,'Round Guide',5X,'=========================='))L">;
inline constexpr text::Layout round_mode_column_heads = text::layout<
    R"L((/,39X,'Properties of TE(m,n) Mode:',/,38X,29(1H-),/,17X,'Analysis  Free-Space  Mode',6X,'Bessel',4X,'Cutoff',3X,'Guide',/,17X,'Frequency Wavelength  Index',7X,'Zero',1X,'Frequency',1X,'Wavelength',/,19X,'(GHz)      (In.)    m   n',15X,'(GHz)',6X,'(In.)',/,17X,59(1H-)))L">;
inline constexpr text::Layout round_te_tm_mode_column_heads = text::layout<
    R"L((/,37X,'Properties of TE/TM(m,n) Mode:',/,36X,32(1H-),/,17X,'Analysis  Free-Space  Mode',6X,'Bessel',4X,'Cutoff',3X,'Guide',/,17X,'Frequency Wavelength  Index',7X,'Zero',1X,'Frequency',1X,'Wavelength',/,19X,'(GHz)      (In.)    m   n',15X,'(GHz)',6X,'(In.)',/,17X,59(1H-)))L">;
// f, wl, m, n, the zero, fc, wg: TE11, the first mode of each frequency
inline constexpr text::Layout round_first_mode =
    text::layout<"(16X,F9.4,1X,F9.4,2X,I3,1X,I3,1X,F10.4,1X,F9.4,1X,F10.4)">;
// m, n, the zero, fc, wg of a further TE mode, and of a TM mode
inline constexpr text::Layout round_further_mode = text::layout<"(37X,I3,1X,I3,1X,F10.4,1X,F9.4,1X,F10.4)">;
inline constexpr text::Layout round_tm_mode = text::layout<"(35X,'TM',I3,1X,I3,1X,F10.4,1X,F9.4,1X,F10.4)">;
// f, fc11
inline constexpr text::Layout round_all_modes_cut_off =
    text::layout<"(16X,F9.4,1X,'--All Modes in Cutoff(FC TE11=',F7.3,' GHz)--')">;
// d, res, the mode, sr, l, "FC " and the mode (right-aligned), its cutoff, er, tand: a round section
inline constexpr text::Layout round_section_heading = text::layout<
    R"L((15X,'D =',F8.4,'"      Section of Guide',10X,'RES =',F8.4,/,15X,'Round, ',A8,2X,'================',12X,'SR =',F7.3,' u"',/,15X,'L =',F10.4,'"',22X,A11,' =',F7.3,' GHz',/,14X,'ER =',F8.4,4X,'TAN D =',F9.6))L">;
// f, res, sr: a synthesis of a round guide's diameter for each TE11 cutoff, at the design frequency f
inline constexpr text::Layout round_synthesis_heading = text::layout<
    R"L((15X,'F =',F8.4,' GHz   Diameter Synthesis',8X,'RES =',F8.4,/,15X,'Round, TE11',7X,'==================',9X,'SR =',F7.3,' u"'))L">;
// from, to, low, high: the band each guide holds, with its margins (under the heading of a band held)
inline constexpr text::Layout round_synthesis_band =
    text::layout<"(15X,'Band',F8.3,' to',F8.3,' GHz held to',F6.3,' x TE11 to',F6.3,' x TM01')">;
inline constexpr text::Layout round_synthesis_column_heads = text::layout<
    R"L((/,'        TE11 Diameter     TM01   Wavelength          Wave     Total      Peak',/,'      Cutoff        D   Cutoff ---------------- Impedance      Loss     Power',/,'       (GHz)    (In.)    (GHz) Free-Sp    Guide    (Ohms)   (dB/Ft)      (kW)',/,4X,73(1H-)))L">;
// fc11, d, fc01, wl, wg, the wave impedance, the loss, the peak power at f
inline constexpr text::Layout round_synthesis_row =
    text::layout<"(4X,F8.4,F9.4,F9.4,F8.4,F9.4,F10.2,F10.4,F10.2)">;
// The same with the peak power derated after it
inline constexpr text::Layout round_synthesis_derated_column_heads = text::layout<
    R"L((/,'        TE11 Diameter     TM01   Wavelength          Wave     Total      Peak   Derated',/,'      Cutoff        D   Cutoff ---------------- Impedance      Loss     Power     Power',/,'       (GHz)    (In.)    (GHz) Free-Sp    Guide    (Ohms)   (dB/Ft)      (kW)      (kW)',/,4X,83(1H-)))L">;
inline constexpr text::Layout round_synthesis_derated_row =
    text::layout<"(4X,F8.4,F9.4,F9.4,F8.4,F9.4,F10.2,F10.4,F10.2,F10.2)">;
// d, fc, lc, er: TE11's cutoff and cutoff wavelength in the fill; the column
// heads and rows are the rectangular guide's
inline constexpr text::Layout round_below_cutoff_heading = text::layout<
    R"L((15X,'D =',F8.4,'"     Below-Cutoff Attenuation',4X,'FC =',F8.3,' GHz',/,15X,'Round, TE11',5X,'==========================',4X,'LC =',F8.4,'"',/,62X,'ER =',F8.3))L">;

// ---- A ridged guide's reports (morvane-report and the page only): its
// lowest TE mode from the mode solver. a, res, b, sr, s, the ridges
// ("Single" or "Double"), fc10, d, the next mode's name (TE20, TM11) and
// its cutoff, lc10, the solver's largest relative error of
// those cutoffs and Z0 (parts per million)
inline constexpr text::Layout ridged_impedance_heading = text::layout<
    R"L((15X,'A =',F8.4,'"      Impedance Analysis',8X,'RES =',F8.4,/,15X,'B =',F8.4,'"     ====================',8X,'SR =',F7.3,' u"',/,15X,'S =',F8.4,'"',5X,A6,' Ridge, TE10',8X,'FC10 =',F7.3,' GHz',/,15X,'D =',F8.4,'"',28X,'FC ',A4,' =',F7.3,' GHz',/,12X,'LC10 =',F8.4,'"',5X,'Solved within',F7.3,' ppm'))L">;
// The columns of the round guide's rows, Z0 by power and voltage in place
// of the wave impedance; the rows are the round guide's, a row in cutoff
// and the Infinity row the rectangular and the round guide's.
inline constexpr text::Layout ridged_impedance_column_heads = text::layout<
    R"L((/,20X,'Wavelength',10X,'Z0',5X,'Total',6X,'Peak',/,10X,'Fre-',3X,16(1H-),1X,'Impedance',4X,'Loss',6X,'Power',/,9X,'quency  Free-Sp    Guide',5X,'(P,V)',/,10X,'(GHz)   (In.)     (In.)    (Ohms)   (dB/Ft)',6X,'(kW)',/,8X,55(1H-)))L">;
inline constexpr text::Layout ridged_impedance_derated_column_heads = text::layout<
    R"L((/,20X,'Wavelength',10X,'Z0',5X,'Total',6X,'Peak',4X,'Derated',/,10X,'Fre-',3X,16(1H-),1X,'Impedance',4X,'Loss',6X,'Power',5X,'Power',/,9X,'quency  Free-Sp    Guide',5X,'(P,V)',/,10X,'(GHz)   (In.)     (In.)    (Ohms)   (dB/Ft)',6X,'(kW)',6X,'(kW)',/,8X,65(1H-)))L">;

// a, res, b, sr, s, the ridges, fc10, d, the solver's error, l, er, tand:
// a ridged guide's section (then the rectangular section's table)
inline constexpr text::Layout ridged_section_heading = text::layout<
    R"L((15X,'A =',F8.4,'"      Section of Guide',10X,'RES =',F8.4,/,15X,'B =',F8.4,'"     ================',12X,'SR =',F7.3,' u"',/,15X,'S =',F8.4,'"',5X,A6,' Ridge, TE10',8X,'FC10 =',F7.3,' GHz',/,15X,'D =',F8.4,'"',5X,'Solved within',F7.3,' ppm',/,15X,'L =',F10.4,'"',/,14X,'ER =',F8.4,4X,'TAN D =',F9.6))L">;
// a, fc, b, lc, s, the ridges, er, d, the solver's error: a ridged vent
// (then the rectangular table)
inline constexpr text::Layout ridged_below_cutoff_heading = text::layout<
    R"L((15X,'A =',F8.4,'"     Below-Cutoff Attenuation',4X,'FC =',F8.3,' GHz',/,15X,'B =',F8.4,'"    ==========================',4X,'LC =',F8.4,'"',/,15X,'S =',F8.4,'"',5X,A6,' Ridge, TE10',12X,'ER =',F8.3,/,15X,'D =',F8.4,'"',5X,'Solved within',F7.3,' ppm'))L">;

// a, res, b, sr, s, the ridges, f: a ridged guide's gap synthesized for
// each Z0 at infinite frequency, TE10 at the design frequency f
inline constexpr text::Layout ridged_synthesis_heading = text::layout<
    R"L((15X,'A =',F8.4,'"      Gap Synthesis',13X,'RES =',F8.4,/,15X,'B =',F8.4,'"     =============',14X,'SR =',F7.3,' u"',/,15X,'S =',F8.4,'"',5X,A6,' Ridge, TE10',11X,'F =',F8.4,' GHz'))L">;
inline constexpr text::Layout ridged_synthesis_column_heads = text::layout<
    R"L((/,'          Z0      Gap     TE10     Next    Wavelength           Z0     Total      Peak',/,'     at Inf.        D   Cutoff   Cutoff ----------------     (P,V)      Loss     Power',/,'      (Ohms)    (In.)    (GHz)    (GHz) Free-Sp    Guide    (Ohms)   (dB/Ft)      (kW)',/,4X,82(1H-)))L">;
// the level, d, fc10, the next cutoff, wl, wg, Z0, the loss, the peak power (and that derated)
inline constexpr text::Layout ridged_synthesis_row =
    text::layout<"(4X,F8.2,F9.4,F9.4,F9.4,F8.4,F9.4,F10.2,F10.4,F10.2)">;
inline constexpr text::Layout ridged_synthesis_derated_column_heads = text::layout<
    R"L((/,'          Z0      Gap     TE10     Next    Wavelength           Z0     Total      Peak   Derated',/,'     at Inf.        D   Cutoff   Cutoff ----------------     (P,V)      Loss     Power     Power',/,'      (Ohms)    (In.)    (GHz)    (GHz) Free-Sp    Guide    (Ohms)   (dB/Ft)      (kW)      (kW)',/,4X,92(1H-)))L">;
inline constexpr text::Layout ridged_synthesis_derated_row =
    text::layout<"(4X,F8.2,F9.4,F9.4,F9.4,F8.4,F9.4,F10.2,F10.4,F10.2,F10.2)">;

// a, b, s, the ridges, d, the solver's largest error of the modes listed: a
// ridged guide's modes (then the rectangular mode table)
inline constexpr text::Layout ridged_mode_heading = text::layout<
    R"L((15X,'A =',F8.4,'"     TE(m,n) Mode Analysis',/,15X,'B =',F8.4,'"    =======================',/,15X,'S =',F8.4,'"',5X,A6,' Ridge',/,15X,'D =',F8.4,'"',5X,'Solved within',F7.3,' ppm'))L">;
inline constexpr text::Layout ridged_te_tm_mode_heading = text::layout<
    R"L((15X,'A =',F8.4,'"     TE/TM(m,n) Mode Analysis',/,15X,'B =',F8.4,'"    ==========================',/,15X,'S =',F8.4,'"',5X,A6,' Ridge',/,15X,'D =',F8.4,'"',5X,'Solved within',F7.3,' ppm'))L">;

// ---- Closing lines of every report
inline constexpr text::Layout closing_rule = text::layout<"(6X,72(1H-))">;
// fn
inline constexpr text::Layout output_stored =
    text::layout<"(6X,'Output data stored in User filename: ',A20)">;

// ---- Metric reports, written by morvane-report --units mm and the page in
// millimetres: the same lines with lengths in mm (a decimal fewer, for the
// same width), losses in dB per metre. The roughness stays in micro-inches,
// as it is given.
namespace metric {

inline constexpr text::Layout impedance_heading = text::layout<
    R"L((15X,'A =',F8.3,' mm    Impedance Analysis',8X,'RES =',F8.4,/,15X,'B =',F8.3,' mm   ====================',8X,'SR =',F7.3,' uin',/,12X,'LC10 =',F8.3,' mm',8X,'(OPTION ',I1,')',11X,'FC10 =',F7.3,' GHz',/,58X,'FC20 =',F7.3,' GHz'))L">;
inline constexpr text::Layout impedance_column_heads = text::layout<
    R"L((/,19X,' Wavelength        Guide Impedances',/,10X,'Fre-   ----------------  ----------------------   Total',5X,'Peak',/,9X,'quency  Free-Sp    Guide  Z(P,I)  Z(V,I)  Z(P,V)   Loss',6X,'Power',/,10X,'(GHz)   (mm)      (mm)   (Ohms)  (Ohms)  (Ohms)  (dB/m)',5X,'(kW)',/,8X,67(1H-)))L">;
inline constexpr text::Layout impedance_row = text::layout<R"L((8X,F8.4,F8.3,F9.3,3F8.2,F8.4,F10.2))L">;
inline constexpr text::Layout impedance_derated_column_heads = text::layout<
    R"L((/,19X,' Wavelength        Guide Impedances',/,10X,'Fre-   ----------------  ----------------------   Total',5X,'Peak',4X,'Derated',/,9X,'quency  Free-Sp    Guide  Z(P,I)  Z(V,I)  Z(P,V)   Loss',6X,'Power',5X,'Power',/,10X,'(GHz)   (mm)      (mm)   (Ohms)  (Ohms)  (Ohms)  (dB/m)',5X,'(kW)',7X,'(kW)',/,8X,77(1H-)))L">;
inline constexpr text::Layout impedance_heated_column_heads = text::layout<
    R"L((/,19X,' Wavelength        Guide Impedances',/,10X,'Fre-   ----------------  ----------------------   Total',5X,'Peak',4X,'Average',/,9X,'quency  Free-Sp    Guide  Z(P,I)  Z(V,I)  Z(P,V)   Loss',6X,'Power',5X,'Power',/,10X,'(GHz)   (mm)      (mm)   (Ohms)  (Ohms)  (Ohms)  (dB/m)',5X,'(kW)',7X,'(kW)',/,8X,77(1H-)))L">;
inline constexpr text::Layout impedance_derated_heated_column_heads = text::layout<
    R"L((/,19X,' Wavelength        Guide Impedances',/,10X,'Fre-   ----------------  ----------------------   Total',5X,'Peak',4X,'Derated',3X,'Average',/,9X,'quency  Free-Sp    Guide  Z(P,I)  Z(V,I)  Z(P,V)   Loss',6X,'Power',5X,'Power',5X,'Power',/,10X,'(GHz)   (mm)      (mm)   (Ohms)  (Ohms)  (Ohms)  (dB/m)',5X,'(kW)',7X,'(kW)',6X,'(kW)',/,8X,87(1H-)))L">;
inline constexpr text::Layout impedance_derated_row =
    text::layout<R"L((8X,F8.4,F8.3,F9.3,3F8.2,F8.4,F10.2,F10.2))L">;
inline constexpr text::Layout impedance_heated_row =
    text::layout<R"L((8X,F8.4,F8.3,F9.3,3F8.2,F8.4,F10.2,F10.3))L">;
inline constexpr text::Layout impedance_derated_heated_row =
    text::layout<R"L((8X,F8.4,F8.3,F9.3,3F8.2,F8.4,F10.2,F10.2,F10.3))L">;
inline constexpr text::Layout cutoff_row =
    text::layout<R"L((8X,F8.4,F8.3,1X,5(1H-),'Guide in Cutoff (FC10 = ',F8.4,' GHz)',5(1H-)))L">;
inline constexpr text::Layout percent_power =
    text::layout<R"L((/,11X,'In Central Region of S =',F7.2,' mm, Percent Power =',F7.2,'%'))L">;

inline constexpr text::Layout sensitivity_heading = text::layout<
    R"L((15X,'A =',F8.3,' mm   Sensitivity Analysis',6X,'FC10 =',F7.3,' GHz',/,15X,'B =',F8.3,' mm  ======================',5X,'LC10 =',F8.3,' mm',/,37X,'(OPTION ',I1,')',11X,'FC20 =',F7.3,' GHz'))L">;
inline constexpr text::Layout sensitivity_column_heads = text::layout<
    R"L((/,36X,'Sensitivity of',/,36X,'Impedance to:  Sensitivity Sensitivity',/,22X,'Wavelength    --------------  of Guide    of Inser-',/,10X,'Analysis  ---------------   W/G    W/G   Wavelength',3X,'tion Phase',/,10X,'Frequency Free-Sp   Guide  Width  Height   to W/G',6X,'to W/G',/,12X,'(GHz)    (mm)     (mm)     A      B     Width, A',4X,'Width, A',/,10X,64(1H-)))L">;
inline constexpr text::Layout sensitivity_row =
    text::layout<R"L((9X,F9.4,F8.3,F9.3,F8.3,F7.3,F9.3,3X,F9.3))L">;

inline constexpr text::Layout mode_heading = text::layout<
    R"L((15X,'A =',F8.3,' mm   TE(m,n) Mode Analysis',/,15X,'B =',F8.3,' mm  =======================',/,33X,'    (OPTION ',I1,')'))L">;
inline constexpr text::Layout mode_column_heads = text::layout<
    R"L((/,39X,'Properties of TE(m,n) Mode:',/,38X,29(1H-),/,17X,'Analysis  Free-Space  Mode    Cutoff      Guide',/,17X,'Frequency Wavelength  Index  Frequency  Wavelength',/,19X,'(GHz)      (mm)     m   n    (GHz)      (mm)',/,17X,50(1H-)))L">;
inline constexpr text::Layout first_mode = text::layout<"(16X,F9.4,1X,F9.3,2X,I3,1X,I3,1X,F9.4,1X,F10.3)">;
inline constexpr text::Layout further_mode = text::layout<"(37X,I3,1X,I3,1X,F9.4,1X,F10.3)">;
inline constexpr text::Layout te_tm_mode_heading = text::layout<
    R"L((15X,'A =',F8.3,' mm   TE/TM(m,n) Mode Analysis',/,15X,'B =',F8.3,' mm  ==========================',/,33X,'    (OPTION ',I1,')'))L">;
inline constexpr text::Layout te_tm_mode_column_heads = text::layout<
    R"L((/,37X,'Properties of TE/TM(m,n) Mode:',/,36X,32(1H-),/,17X,'Analysis  Free-Space  Mode    Cutoff      Guide',/,17X,'Frequency Wavelength  Index  Frequency  Wavelength',/,19X,'(GHz)      (mm)     m   n    (GHz)      (mm)',/,17X,50(1H-)))L">;
inline constexpr text::Layout tm_mode = text::layout<"(35X,'TM',I3,1X,I3,1X,F9.4,1X,F10.3)">;

inline constexpr text::Layout synthesis_heading = text::layout<
    R"L((15X,A1,' =',F8.3,' mm   W/G ',A6,' Synthesis ',7X,'RES =',F8.4,/,15X,'F =',F8.4,'GHz  ====================== ',7X,'SR =',F7.3,' uin',/,37X,'(OPTION ',I1,')'))L">;
inline constexpr text::Layout synthesis_column_heads = text::layout<
    R"L((/,6X,'Cutoff   Wavelength       W/G      Guide Impedances',/,6X,'Fre-   ---------------   ',A6,' -----------------------   ','Total',5X,'Peak',/,6X,'quency Free-Sp   Guide     ',A1,'     Z(P,I)  Z(V,I)  Z(P,V)',3X,'Loss ',5X,'Power',/,6X,'(GHz)   (mm)     (mm)    (mm)    (Ohms)  (Ohms)  (Ohms)',2X,'(dB/m)     (kW)',/,5X,74(1H-)))L">;
inline constexpr text::Layout synthesis_row = text::layout<R"L((4X,F8.4,F8.3,F9.3,F8.3,3F8.2,F8.4,F10.2))L">;
inline constexpr text::Layout synthesis_derated_column_heads = text::layout<
    R"L((/,6X,'Cutoff   Wavelength       W/G      Guide Impedances',/,6X,'Fre-   ---------------   ',A6,' -----------------------   ','Total',5X,'Peak',4X,'Derated',/,6X,'quency Free-Sp   Guide     ',A1,'     Z(P,I)  Z(V,I)  Z(P,V)',3X,'Loss ',5X,'Power',5X,'Power',/,6X,'(GHz)   (mm)     (mm)    (mm)    (Ohms)  (Ohms)  (Ohms)',2X,'(dB/m)     (kW)',7X,'(kW)',/,5X,84(1H-)))L">;
inline constexpr text::Layout synthesis_heated_column_heads = text::layout<
    R"L((/,6X,'Cutoff   Wavelength       W/G      Guide Impedances',/,6X,'Fre-   ---------------   ',A6,' -----------------------   ','Total',5X,'Peak',4X,'Average',/,6X,'quency Free-Sp   Guide     ',A1,'     Z(P,I)  Z(V,I)  Z(P,V)',3X,'Loss ',5X,'Power',5X,'Power',/,6X,'(GHz)   (mm)     (mm)    (mm)    (Ohms)  (Ohms)  (Ohms)',2X,'(dB/m)     (kW)',7X,'(kW)',/,5X,84(1H-)))L">;
inline constexpr text::Layout synthesis_derated_heated_column_heads = text::layout<
    R"L((/,6X,'Cutoff   Wavelength       W/G      Guide Impedances',/,6X,'Fre-   ---------------   ',A6,' -----------------------   ','Total',5X,'Peak',4X,'Derated',3X,'Average',/,6X,'quency Free-Sp   Guide     ',A1,'     Z(P,I)  Z(V,I)  Z(P,V)',3X,'Loss ',5X,'Power',5X,'Power',5X,'Power',/,6X,'(GHz)   (mm)     (mm)    (mm)    (Ohms)  (Ohms)  (Ohms)',2X,'(dB/m)     (kW)',7X,'(kW)',6X,'(kW)',/,5X,94(1H-)))L">;
inline constexpr text::Layout synthesis_derated_row =
    text::layout<R"L((4X,F8.4,F8.3,F9.3,F8.3,3F8.2,F8.4,F10.2,F10.2))L">;
inline constexpr text::Layout synthesis_heated_row =
    text::layout<R"L((4X,F8.4,F8.3,F9.3,F8.3,3F8.2,F8.4,F10.2,F10.3))L">;
inline constexpr text::Layout synthesis_derated_heated_row =
    text::layout<R"L((4X,F8.4,F8.3,F9.3,F8.3,3F8.2,F8.4,F10.2,F10.2,F10.3))L">;

inline constexpr text::Layout frequency_synthesis_heading = text::layout<
    R"L((15X,'A =',F8.3,' mm   W/G ',A6,' Synthesis',7X,'RES =',F8.4,/,15X,'B =',F8.3,' mm  ======================',7X,'SR =',F7.3,' uin',/,12X,'LC10 =',F8.3,' mm',8X,'(OPTION ',I1,')',11X,'FC10 =',F7.3,' GHz',/,58X,'FC20 =',F7.3,' GHz'))L">;
inline constexpr text::Layout sensitivity_synthesis_heading = text::layout<
    R"L((15X,'A =',F8.3,' mm   W/G ',A6,' Synthesis',6X,'FC10 =',F7.3,' GHz',/,15X,'B =',F8.3,' mm  ======================',5X,'LC10 =',F8.3,' mm',/,10X,A6,' =',F7.2,' Ohms',7X,'(OPTION ',I1,')',11X,'FC20 =',F7.3,' GHz',/,19X,'at',F7.3,'GHz'))L">;

inline constexpr text::Layout below_cutoff_heading = text::layout<
    R"L((15X,'A =',F8.3,' mm   Below-Cutoff Attenuation',4X,'FC =',F8.3,' GHz',/,15X,'B =',F8.3,' mm  ==========================',4X,'LC =',F8.3,' mm',/,62X,'ER =',F8.3))L">;
inline constexpr text::Layout below_cutoff_column_heads =
    text::layout<R"L((/,16X,' Frequency  Attenuation',/,16X,'     (GHz)       (dB/m)',/,16X,23(1H-)))L">;
inline constexpr text::Layout below_cutoff_depth_column_heads = text::layout<
    R"L((/,16X,' Frequency  Attenuation   Vent Depth',/,16X,'     (GHz)       (dB/m)   for',F7.2,' dB',/,16X,32X,'(mm)',/,16X,36(1H-)))L">;
inline constexpr text::Layout below_cutoff_row = text::layout<"(16X,F10.4,3X,F10.2)">;
inline constexpr text::Layout below_cutoff_depth_row = text::layout<"(16X,F10.4,3X,F10.2,3X,F10.3)">;

inline constexpr text::Layout section_heading = text::layout<
    R"L((15X,'A =',F8.3,' mm    Section of Guide',10X,'RES =',F8.4,/,15X,'B =',F8.3,' mm   ================',12X,'SR =',F7.3,' uin',/,15X,'L =',F10.3,' mm',27X,'FC10 =',F7.3,' GHz',/,14X,'ER =',F8.4,4X,'TAN D =',F9.6))L">;
inline constexpr text::Layout section_column_heads = text::layout<
    R"L((/,19X,'Phase     Elec.    Group     Loss over L (dB)        S21',/,5X,'Frequency  Constant    Length    Delay -----------------------   Angle',/,9X,'(GHz)   (Rad/m)     (Deg)     (ns)   Walls    Fill   Total   (Deg)',/,4X,71(1H-)))L">;
inline constexpr text::Layout section_row = text::layout<"(4X,F10.4,F10.3,F10.2,F9.4,3F8.4,F8.2)">;

inline constexpr text::Layout pick_heading = text::layout<
    R"L((15X,'F1 =',F8.3,' GHz    Choice of a Standard Size',5X,'RES =',F8.4,/,15X,'F2 =',F8.3,' GHz    =========================',6X,'SR =',F7.3,' uin'))L">;
inline constexpr text::Layout pick_max_loss = text::layout<"(15X,'Worst loss at most',F10.4,' dB/m')">;
inline constexpr text::Layout heating_line = text::layout<
    "(15X,'Average power: outer wall',F6.1,' K over still air at',F6.1,' C',/,15X,'Walls',F7.3,' mm thick, "
    "emissivity',F5.2)">;
inline constexpr text::Layout spread_heading = text::layout<
    R"L((15X,'A =',F8.3,' mm    Section as Machined',7X,'RES =',F8.4,/,15X,'B =',F8.3,' mm   ===================',9X,'SR =',F7.3,' uin',/,15X,'L =',F10.3,' mm',27X,'FC10 =',F7.3,' GHz',/,14X,'ER =',F8.4,4X,'TAN D =',F9.6))L">;
inline constexpr text::Layout spread_tolerances = text::layout<
    R"L((15X,'Tolerances +- A',F8.4,' mm B',F8.4,' mm L',F8.3,' mm ER',F7.4,/,15X,'Spread ',A7,' within each,',I8,' samples from seed',I11,/,15X,'FC10 sigma',F8.4,' GHz (first order',F8.4,' GHz)',/,15X,'FC10 mean',F8.3,' GHz, from',F8.3,' to',F8.3,' GHz',/,15X,'Phase within +-',F6.2,' deg at every frequency:',F6.1,'% of samples'))L">;
inline constexpr text::Layout pick_column_heads = text::layout<
    R"L((/,16X,'Band Held To',6X,'Cutoffs',10X,'Worst',2X,'Least',5X,'Band',/,6X,'Size',8X,'From',6X,'To',2X,'Lowest',4X,'Next',6X,'Loss',1X,'Peak Power',1X,'Covered',/,17X,'(GHz)',3X,'(GHz)',3X,'(GHz)',3X,'(GHz)',4X,'(dB/m)',6X,'(kW)',4X,'(%)',/,6X,67(1H-)))L">;
inline constexpr text::Layout pick_derated_column_heads = text::layout<
    R"L((/,16X,'Band Held To',6X,'Cutoffs',10X,'Worst',2X,'Least',5X,'Band',4X,'Derated',/,6X,'Size',8X,'From',6X,'To',2X,'Lowest',4X,'Next',6X,'Loss',1X,'Peak Power',1X,'Covered',3X,'Power',/,17X,'(GHz)',3X,'(GHz)',3X,'(GHz)',3X,'(GHz)',4X,'(dB/m)',6X,'(kW)',4X,'(%)',6X,'(kW)',/,6X,77(1H-)))L">;
inline constexpr text::Layout pick_heated_column_heads = text::layout<
    R"L((/,16X,'Band Held To',6X,'Cutoffs',10X,'Worst',2X,'Least',5X,'Band',4X,'Average',/,6X,'Size',8X,'From',6X,'To',2X,'Lowest',4X,'Next',6X,'Loss',1X,'Peak Power',1X,'Covered',3X,'Power',/,17X,'(GHz)',3X,'(GHz)',3X,'(GHz)',3X,'(GHz)',4X,'(dB/m)',6X,'(kW)',4X,'(%)',6X,'(kW)',/,6X,77(1H-)))L">;
inline constexpr text::Layout pick_derated_heated_column_heads = text::layout<
    R"L((/,16X,'Band Held To',6X,'Cutoffs',10X,'Worst',2X,'Least',5X,'Band',4X,'Derated',3X,'Average',/,6X,'Size',8X,'From',6X,'To',2X,'Lowest',4X,'Next',6X,'Loss',1X,'Peak Power',1X,'Covered',3X,'Power',5X,'Power',/,17X,'(GHz)',3X,'(GHz)',3X,'(GHz)',3X,'(GHz)',4X,'(dB/m)',6X,'(kW)',4X,'(%)',6X,'(kW)',6X,'(kW)',/,6X,87(1H-)))L">;

inline constexpr text::Layout round_impedance_heading = text::layout<
    R"L((15X,'D =',F8.3,' mm    Impedance Analysis',8X,'RES =',F8.4,/,15X,'Round, TE11',6X,'====================',8X,'SR =',F7.3,' uin',/,9X,'LC TE11 =',F8.3,' mm',26X,'FC TE11 =',F7.3,' GHz',/,55X,'FC TM01 =',F7.3,' GHz'))L">;
inline constexpr text::Layout round_impedance_column_heads = text::layout<
    R"L((/,20X,'Wavelength',8X,'Wave',5X,'Total',6X,'Peak',/,10X,'Fre-',3X,16(1H-),1X,'Impedance',4X,'Loss',6X,'Power',/,9X,'quency  Free-Sp    Guide',6X,'TE11',/,10X,'(GHz)   (mm)      (mm)     (Ohms)    (dB/m)',6X,'(kW)',/,8X,55(1H-)))L">;
inline constexpr text::Layout round_impedance_row = text::layout<"(8X,F8.4,F8.3,F9.3,F10.2,F10.4,F10.2)">;
inline constexpr text::Layout round_impedance_derated_column_heads = text::layout<
    R"L((/,20X,'Wavelength',8X,'Wave',5X,'Total',6X,'Peak',4X,'Derated',/,10X,'Fre-',3X,16(1H-),1X,'Impedance',4X,'Loss',6X,'Power',5X,'Power',/,9X,'quency  Free-Sp    Guide',6X,'TE11',/,10X,'(GHz)   (mm)      (mm)     (Ohms)    (dB/m)',6X,'(kW)',6X,'(kW)',/,8X,65(1H-)))L">;
inline constexpr text::Layout round_impedance_derated_row =
    text::layout<"(8X,F8.4,F8.3,F9.3,F10.2,F10.4,F10.2,F10.2)">;
inline constexpr text::Layout round_cutoff_row =
    text::layout<R"L((8X,F8.4,F8.3,1X,5(1H-),'Guide in Cutoff (FC TE11 =',F8.4,' GHz)',5(1H-)))L">;
inline constexpr text::Layout round_mode_heading = text::layout<
    R"L((15X,'D =',F8.3,' mm   TE(m,n) Mode Analysis',/,15X,'Round Guide',5X,'======================='))L">;
inline constexpr text::Layout round_te_tm_mode_heading = text::layout<
    R"L((15X,'D =',F8.3,' mm   TE/TM(m,n) Mode Analysis',/,15X,'Round Guide',5X,'=========================='))L">;
inline constexpr text::Layout round_mode_column_heads = text::layout<
    R"L((/,39X,'Properties of TE(m,n) Mode:',/,38X,29(1H-),/,17X,'Analysis  Free-Space  Mode',6X,'Bessel',4X,'Cutoff',3X,'Guide',/,17X,'Frequency Wavelength  Index',7X,'Zero',1X,'Frequency',1X,'Wavelength',/,19X,'(GHz)      (mm)     m   n',15X,'(GHz)',6X,'(mm)',/,17X,59(1H-)))L">;
inline constexpr text::Layout round_te_tm_mode_column_heads = text::layout<
    R"L((/,37X,'Properties of TE/TM(m,n) Mode:',/,36X,32(1H-),/,17X,'Analysis  Free-Space  Mode',6X,'Bessel',4X,'Cutoff',3X,'Guide',/,17X,'Frequency Wavelength  Index',7X,'Zero',1X,'Frequency',1X,'Wavelength',/,19X,'(GHz)      (mm)     m   n',15X,'(GHz)',6X,'(mm)',/,17X,59(1H-)))L">;
inline constexpr text::Layout round_first_mode =
    text::layout<"(16X,F9.4,1X,F9.3,2X,I3,1X,I3,1X,F10.4,1X,F9.4,1X,F10.3)">;
inline constexpr text::Layout round_further_mode = text::layout<"(37X,I3,1X,I3,1X,F10.4,1X,F9.4,1X,F10.3)">;
inline constexpr text::Layout round_tm_mode = text::layout<"(35X,'TM',I3,1X,I3,1X,F10.4,1X,F9.4,1X,F10.3)">;
inline constexpr text::Layout round_section_heading = text::layout<
    R"L((15X,'D =',F8.3,' mm    Section of Guide',10X,'RES =',F8.4,/,15X,'Round, ',A8,2X,'================',12X,'SR =',F7.3,' uin',/,15X,'L =',F10.3,' mm',20X,A11,' =',F7.3,' GHz',/,14X,'ER =',F8.4,4X,'TAN D =',F9.6))L">;
inline constexpr text::Layout round_synthesis_heading = text::layout<
    R"L((15X,'F =',F8.4,' GHz   Diameter Synthesis',8X,'RES =',F8.4,/,15X,'Round, TE11',7X,'==================',9X,'SR =',F7.3,' uin'))L">;
inline constexpr text::Layout round_synthesis_column_heads = text::layout<
    R"L((/,'        TE11 Diameter     TM01   Wavelength          Wave     Total      Peak',/,'      Cutoff        D   Cutoff ---------------- Impedance      Loss     Power',/,'       (GHz)     (mm)    (GHz) Free-Sp    Guide    (Ohms)    (dB/m)      (kW)',/,4X,73(1H-)))L">;
inline constexpr text::Layout round_synthesis_row =
    text::layout<"(4X,F8.4,F9.3,F9.4,F8.3,F9.3,F10.2,F10.4,F10.2)">;
inline constexpr text::Layout round_synthesis_derated_column_heads = text::layout<
    R"L((/,'        TE11 Diameter     TM01   Wavelength          Wave     Total      Peak   Derated',/,'      Cutoff        D   Cutoff ---------------- Impedance      Loss     Power     Power',/,'       (GHz)     (mm)    (GHz) Free-Sp    Guide    (Ohms)    (dB/m)      (kW)      (kW)',/,4X,83(1H-)))L">;
inline constexpr text::Layout round_synthesis_derated_row =
    text::layout<"(4X,F8.4,F9.3,F9.4,F8.3,F9.3,F10.2,F10.4,F10.2,F10.2)">;
inline constexpr text::Layout round_below_cutoff_heading = text::layout<
    R"L((15X,'D =',F8.3,' mm   Below-Cutoff Attenuation',4X,'FC =',F8.3,' GHz',/,15X,'Round, TE11',5X,'==========================',4X,'LC =',F8.3,' mm',/,62X,'ER =',F8.3))L">;

inline constexpr text::Layout ridged_impedance_heading = text::layout<
    R"L((15X,'A =',F8.3,' mm    Impedance Analysis',8X,'RES =',F8.4,/,15X,'B =',F8.3,' mm   ====================',8X,'SR =',F7.3,' uin',/,15X,'S =',F8.3,' mm',3X,A6,' Ridge, TE10',8X,'FC10 =',F7.3,' GHz',/,15X,'D =',F8.3,' mm',26X,'FC ',A4,' =',F7.3,' GHz',/,12X,'LC10 =',F8.3,' mm',3X,'Solved within',F7.3,' ppm'))L">;
inline constexpr text::Layout ridged_impedance_column_heads = text::layout<
    R"L((/,20X,'Wavelength',10X,'Z0',5X,'Total',6X,'Peak',/,10X,'Fre-',3X,16(1H-),1X,'Impedance',4X,'Loss',6X,'Power',/,9X,'quency  Free-Sp    Guide',5X,'(P,V)',/,10X,'(GHz)   (mm)      (mm)     (Ohms)    (dB/m)',6X,'(kW)',/,8X,55(1H-)))L">;
inline constexpr text::Layout ridged_impedance_derated_column_heads = text::layout<
    R"L((/,20X,'Wavelength',10X,'Z0',5X,'Total',6X,'Peak',4X,'Derated',/,10X,'Fre-',3X,16(1H-),1X,'Impedance',4X,'Loss',6X,'Power',5X,'Power',/,9X,'quency  Free-Sp    Guide',5X,'(P,V)',/,10X,'(GHz)   (mm)      (mm)     (Ohms)    (dB/m)',6X,'(kW)',6X,'(kW)',/,8X,65(1H-)))L">;

inline constexpr text::Layout ridged_section_heading = text::layout<
    R"L((15X,'A =',F8.3,' mm    Section of Guide',10X,'RES =',F8.4,/,15X,'B =',F8.3,' mm   ================',12X,'SR =',F7.3,' uin',/,15X,'S =',F8.3,' mm',3X,A6,' Ridge, TE10',8X,'FC10 =',F7.3,' GHz',/,15X,'D =',F8.3,' mm',3X,'Solved within',F7.3,' ppm',/,15X,'L =',F10.3,' mm',/,14X,'ER =',F8.4,4X,'TAN D =',F9.6))L">;
inline constexpr text::Layout ridged_below_cutoff_heading = text::layout<
    R"L((15X,'A =',F8.3,' mm   Below-Cutoff Attenuation',4X,'FC =',F8.3,' GHz',/,15X,'B =',F8.3,' mm  ==========================',4X,'LC =',F8.3,' mm',/,15X,'S =',F8.3,' mm',3X,A6,' Ridge, TE10',12X,'ER =',F8.3,/,15X,'D =',F8.3,' mm',3X,'Solved within',F7.3,' ppm'))L">;

inline constexpr text::Layout ridged_synthesis_heading = text::layout<
    R"L((15X,'A =',F8.3,' mm    Gap Synthesis',13X,'RES =',F8.4,/,15X,'B =',F8.3,' mm   =============',14X,'SR =',F7.3,' uin',/,15X,'S =',F8.3,' mm',3X,A6,' Ridge, TE10',11X,'F =',F8.4,' GHz'))L">;
inline constexpr text::Layout ridged_synthesis_column_heads = text::layout<
    R"L((/,'          Z0      Gap     TE10     Next    Wavelength           Z0     Total      Peak',/,'     at Inf.        D   Cutoff   Cutoff ----------------     (P,V)      Loss     Power',/,'      (Ohms)     (mm)    (GHz)    (GHz) Free-Sp    Guide    (Ohms)    (dB/m)      (kW)',/,4X,82(1H-)))L">;
inline constexpr text::Layout ridged_synthesis_row =
    text::layout<"(4X,F8.2,F9.3,F9.4,F9.4,F8.3,F9.3,F10.2,F10.4,F10.2)">;
inline constexpr text::Layout ridged_synthesis_derated_column_heads = text::layout<
    R"L((/,'          Z0      Gap     TE10     Next    Wavelength           Z0     Total      Peak   Derated',/,'     at Inf.        D   Cutoff   Cutoff ----------------     (P,V)      Loss     Power     Power',/,'      (Ohms)     (mm)    (GHz)    (GHz) Free-Sp    Guide    (Ohms)    (dB/m)      (kW)      (kW)',/,4X,92(1H-)))L">;
inline constexpr text::Layout ridged_synthesis_derated_row =
    text::layout<"(4X,F8.2,F9.3,F9.4,F9.4,F8.3,F9.3,F10.2,F10.4,F10.2,F10.2)">;

inline constexpr text::Layout ridged_mode_heading = text::layout<
    R"L((15X,'A =',F8.3,' mm   TE(m,n) Mode Analysis',/,15X,'B =',F8.3,' mm  =======================',/,15X,'S =',F8.3,' mm',3X,A6,' Ridge',/,15X,'D =',F8.3,' mm',3X,'Solved within',F7.3,' ppm'))L">;
inline constexpr text::Layout ridged_te_tm_mode_heading = text::layout<
    R"L((15X,'A =',F8.3,' mm   TE/TM(m,n) Mode Analysis',/,15X,'B =',F8.3,' mm  ==========================',/,15X,'S =',F8.3,' mm',3X,A6,' Ridge',/,15X,'D =',F8.3,' mm',3X,'Solved within',F7.3,' ppm'))L">;

}  // namespace metric

}  // namespace report
