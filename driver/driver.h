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

#include "text/fixed_text.h"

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
