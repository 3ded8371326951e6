// SPDX-License-Identifier: MIT
#pragma once
// Program control and reports: the run loop of passes and what it writes.
//
//   main.cpp ........... process entry
//   morvane.cpp ........ run loop of passes (morvane.h), the header of every report, closing
//                        lines, operation menu and isel
//   output_storage.cpp . the output file of a pass with storage on (connect_output_file)
//   reports.cpp ........ the report of the function and option, and wgmode's lines

#include <cstdint>

#include "core/fixed_text.h"

// The main program's working values of one pass that its reports share: the
// design frequency f (the mode table's frequency of the moment; fp in a
// synthesis with frequency analysis), the guide's cutoff and its values at
// infinite frequency, and the labels and values of the synthesis headings.
struct pass_workspace {
    float f = 0, fp = 0;
    float fc10 = 0, fc20 = 0, lc10 = 0;
    float zpioo = 0, zpvoo = 0, zvioo = 0;
    float ptot = 0, pcpc = 0;
    float temp = 0;
    text::FixedText<2> synab1{};
    text::FixedText<6> zpvi{};
    float sel = 0;
};

void write_report_header();
void connect_output_file();
void next_operation(pass_workspace& w);

// ---- Reports (reports.cpp) ----------------------------------------------------
// The report of the function and option, its rows and lines through the
// library's (core/row_sweeps.h, report/render/report_parts.h).
void run_report(pass_workspace& w);
void impedance_analysis(pass_workspace& w);                   // analysis option 1
void sensitivity_analysis(pass_workspace& w);                 // analysis option 2
void mode_analysis(pass_workspace& w);                        // analysis option 3
void synthesis_versus_impedance(pass_workspace& w);           // synthesis option 1
void synthesis_with_frequency_analysis(pass_workspace& w);    // synthesis option 2
void synthesis_with_sensitivity_analysis(pass_workspace& w);  // synthesis option 3
