// SPDX-License-Identifier: MIT
#pragma once
// Program control and reports: the run loop of passes and what it writes.
//
//   main.cpp ............... process entry
//   morvane.cpp ............ run loop of passes
//   report_header.cpp ...... the seven header lines of every report
//   connect_output_file.cpp  output file of a pass with storage on
//   next_operation.cpp ..... closing lines, operation menu, isel
//   run_report.cpp ......... dispatch to the report of the function and option

#include <cstdint>

#include "core/fixed_text.h"
#include "core/sweep.h"

// The main program's working values of one pass, set and printed by the reports.
struct pass_workspace {
    float f = 0, fp = 0;
    std::int32_t i = 0;
    float fc10 = 0, fc20 = 0, lc10 = 0;
    float zpioo = 0, zpvoo = 0, zvioo = 0;
    float ptot = 0, pcpc = 0, ac = 0, qu = 0;
    std::int32_t ifa = 0;
    float sipa = 0, swga = 0, szoa = 0, szob = 0;
    float temp = 0, tp = 0;
    text::FixedText<2> synab1{};
    text::FixedText<6> zpvi{};
    float sel = 0;
};

void morvane();
void write_report_header();
void connect_output_file();
void next_operation(pass_workspace& w);
void run_report(pass_workspace& w);

// ---- Reports ---------------------------------------------------------------
//   impedance_analysis.cpp ................ analysis option 1; its table serves synthesis option 2
//   sensitivity_analysis.cpp .............. analysis option 2; its table serves synthesis option 3
//   mode_analysis.cpp ..................... analysis option 3
//   synthesis_versus_impedance.cpp ........ synthesis option 1
//   synthesis_with_frequency_analysis.cpp . synthesis option 2
//   synthesis_with_sensitivity_analysis.cpp synthesis option 3
void impedance_analysis(pass_workspace& w);
void impedance_table(pass_workspace& w);
void sensitivity_analysis(pass_workspace& w);
void sensitivity_table(pass_workspace& w);
void mode_analysis(pass_workspace& w);
void synthesis_versus_impedance(pass_workspace& w);
void synthesis_with_frequency_analysis(pass_workspace& w);
void synthesis_with_sensitivity_analysis(pass_workspace& w);

// zpvi, the label of the impedance type chosen by iz.
void set_impedance_label(pass_workspace& w);

// The impedance of wgfa1 chosen by iz (1 Z(P,I), 2 Z(V,I), 3 Z(P,V)), or
// none for any other iz.
float* chosen_impedance(std::int32_t iz);
