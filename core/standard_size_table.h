// SPDX-License-Identifier: MIT
#pragma once
// The table of the standard rectangular waveguide sizes in use, WR-2300
// down to WR-3, and their EIA names as a list (a report's column of sizes).
//
// Sources. Names and inner dimensions: EIA RS-261-B "Rectangular Waveguides
// (WR3 to WR2300)", IEC 60153-2:2016 (R numbers) and MOD UK DEF-5351 (WG
// numbers), as cross-referenced in Spinner technical information TD-00036.
// The published dimensions have the digits given here; a float holds the
// nearest value. The bands are the EIA series' recommended TE10 bands, each
// group's source beside it (every door that shows a band calls it EIA's).
#include <array>
#include <cstddef>
#include <string_view>

#include "morvane/waveguide.h"

namespace morvane::detail {

inline constexpr StandardSize standard_size_table[] = {
    // EIA       IEC      British   A (in)   B (in)   band (GHz)
    // WR-2300 to WR-1150: not in the RF Cafe chart below, which starts at
    // WR-975. The EIA series as waveguide makers' tables carry it, each band
    // starting at 1.245 to 1.251 times its TE10 cutoff; WR-1800 from 0.41 GHz
    // (1.2505 times), one of the starts published for it (others: 0.39, and
    // 0.45 in the tables that carry the IEC series' 0.32-0.45 ... 0.63-0.97 GHz).
    {"WR-2300", "R3", "WG0.0", 23.000f, 11.500f, 0.32f, 0.49f},
    {"WR-2100", "R4", "WG0", 21.000f, 10.500f, 0.35f, 0.53f},
    {"WR-1800", "R5", "WG1", 18.000f, 9.000f, 0.41f, 0.62f},
    {"WR-1500", "R6", "WG2", 15.000f, 7.500f, 0.49f, 0.75f},
    {"WR-1150", "R8", "WG3", 11.500f, 5.750f, 0.64f, 0.96f},
    // WR-975 to WR-51: the RF Cafe "Waveguide & Flange Selection Guide" chart.
    {"WR-975", "R9", "WG4", 9.750f, 4.875f, 0.75f, 1.12f},
    {"WR-770", "R12", "WG5", 7.700f, 3.850f, 0.96f, 1.45f},
    {"WR-650", "R14", "WG6", 6.500f, 3.250f, 1.12f, 1.70f},
    {"WR-510", "R18", "WG7", 5.100f, 2.550f, 1.45f, 2.20f},
    {"WR-430", "R22", "WG8", 4.300f, 2.150f, 1.70f, 2.60f},
    {"WR-340", "R26", "WG9A", 3.400f, 1.700f, 2.20f, 3.30f},
    {"WR-284", "R32", "WG10", 2.840f, 1.340f, 2.60f, 3.95f},
    {"WR-229", "R40", "WG11A", 2.290f, 1.145f, 3.30f, 4.90f},
    {"WR-187", "R48", "WG12", 1.872f, 0.872f, 3.95f, 5.85f},
    {"WR-159", "R58", "WG13", 1.590f, 0.795f, 4.90f, 7.05f},
    {"WR-137", "R70", "WG14", 1.372f, 0.622f, 5.85f, 8.20f},
    {"WR-112", "R84", "WG15", 1.122f, 0.497f, 7.05f, 10.00f},
    {"WR-90", "R100", "WG16", 0.900f, 0.400f, 8.20f, 12.40f},
    {"WR-75", "R120", "WG17", 0.750f, 0.375f, 10.00f, 15.00f},
    {"WR-62", "R140", "WG18", 0.622f, 0.311f, 12.40f, 18.00f},
    {"WR-51", "R180", "WG19", 0.510f, 0.255f, 15.00f, 22.00f},
    // WR-42 to WR-3: the bands of the millimetre-wave sizes as the tables of
    // rfessentials.com's knowledge base and microwave-link.com list them
    // (18-26.5 GHz to 220-325 GHz), which agree row for row.
    {"WR-42", "R220", "WG20", 0.420f, 0.170f, 18.00f, 26.50f},
    {"WR-34", "R260", "WG21", 0.340f, 0.170f, 22.00f, 33.00f},
    {"WR-28", "R320", "WG22", 0.280f, 0.140f, 26.50f, 40.00f},
    {"WR-22", "R400", "WG23", 0.224f, 0.112f, 33.00f, 50.00f},
    {"WR-19", "R500", "WG24", 0.188f, 0.094f, 40.00f, 60.00f},
    {"WR-15", "R620", "WG25", 0.148f, 0.074f, 50.00f, 75.00f},
    {"WR-12", "R740", "WG26", 0.122f, 0.061f, 60.00f, 90.00f},
    // IEEE 1785.1 names these by the width in micrometres, and WR-6 to WR-3
    // by the width in hundredths of an inch to one decimal.
    {"WR-10", "R900", "WG27", 0.100f, 0.050f, 75.00f, 110.00f, "WM-2540"},
    {"WR-8", "R1200", "WG28", 0.080f, 0.040f, 90.00f, 140.00f, "WM-2032"},
    {"WR-6", "R1400", "WG29", 0.065f, 0.0325f, 110.00f, 170.00f, "WM-1651", "WR-6.5"},
    {"WR-5", "R1800", "WG30", 0.051f, 0.0255f, 140.00f, 220.00f, "WM-1295", "WR-5.1"},
    {"WR-4", "R2200", "WG31", 0.043f, 0.0215f, 170.00f, 260.00f, "WM-1092", "WR-4.3"},
    {"WR-3", "R2600", "WG32", 0.034f, 0.017f, 220.00f, 325.00f, "WM-864", "WR-3.4"},
};

// The EIA names, in the table's order.
inline constexpr auto standard_size_eia_names = [] {
    std::array<std::string_view, std::size(standard_size_table)> names{};
    for (std::size_t k = 0; k < names.size(); ++k) names[k] = standard_size_table[k].eia;
    return names;
}();

}  // namespace morvane::detail
