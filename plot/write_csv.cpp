// SPDX-License-Identifier: MIT
// A report's table as RFC 4180 text: a header row naming each column with its
// unit, then one row per report row with the cells exactly as printed.
#include "plot/plot.h"

namespace plot {

std::string_view csv_header(const Heading& heading) {
    switch (table_of(heading.kind)) {
        case TableKind::impedance:
            return "f_GHz,wl_in,wg_in,zpi_ohm,zvi_ohm,zpv_ohm,loss_dB_per_ft,power_kW";
        case TableKind::sensitivity:
            // Normalised sensitivities: relative change per relative change.
            return "f_GHz,wl_in,wg_in,s_zo_a,s_zo_b,s_wg_a,s_phase_a";
        case TableKind::modes:
            // With TM lines, the mode's type comes last, so that the other
            // columns keep their places.
            return heading.tm_modes ? "f_GHz,wl_in,m,n,fc_GHz,wg_in,mode" : "f_GHz,wl_in,m,n,fc_GHz,wg_in";
        case TableKind::synthesis:
            break;
    }
    return heading.fixed_letter == "B"
               ? "fc10_GHz,wl_in,wg_in,a_in,zpi_ohm,zvi_ohm,zpv_ohm,loss_dB_per_ft,power_inf_kW"
               : "fc10_GHz,wl_in,wg_in,b_in,zpi_ohm,zvi_ohm,zpv_ohm,loss_dB_per_ft,power_inf_kW";
}

std::size_t csv_row(const Row& row, char* line) {
    // Cells are printed numbers: never a comma, a quote or a line end to escape.
    std::size_t used = 0;
    for (std::size_t k = 0; k < row.columns; ++k) {
        if (k > 0) line[used++] = ',';
        const std::string_view cell = row.cell[k].substr(0, 22);
        cell.copy(line + used, cell.size());
        used += cell.size();
    }
    line[used++] = '\r';
    line[used++] = '\n';
    return used;
}

}  // namespace plot
