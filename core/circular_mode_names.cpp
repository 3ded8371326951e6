// SPDX-License-Identifier: MIT
// A round guide's modes by name, both ways (TE11, TM01, TE(12,3)): text
// alone, apart from the Bessel functions, so that a build without round
// guides still reads a request that names a mode.
#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string>
#include <string_view>

#include "morvane/waveguide.h"

namespace morvane {

// The digits run together only when both indices have one digit; TE123 could mean (1,23) or
// (12,3), so larger ones take brackets. The indices are not checked here.
std::string circular_mode_name(bool transverse_magnetic, std::int32_t m, std::int32_t n) {
    std::string name = transverse_magnetic ? "TM" : "TE";
    if (m < 10 && n < 10) return name + std::to_string(m) + std::to_string(n);
    return name + "(" + std::to_string(m) + "," + std::to_string(n) + ")";
}

// Fills in the type, m and n alone; root and cutoff need a guide and come from circular_mode.
CircularMode circular_mode_called(std::string_view name) {
    const auto refused = [&] {
        std::string message(1, '"');
        message.append(name).append(
            "\" names no mode: TE or TM, then the indices m and n (TE11, TM01, TE(12,3))");
        return std::invalid_argument(message);
    };
    std::string type(name.substr(0, std::min<std::size_t>(2, name.size())));
    // toupper is undefined for negative values, which a plain char can hold, hence the cast.
    for (char& c : type) c = char(std::toupper(static_cast<unsigned char>(c)));
    if (type != "TE" && type != "TM") throw refused();
    std::string_view rest = name.substr(2);
    // Six digits at most keep the value under a million, well inside 32 bits. Signs and blanks are
    // refused like any other non-digit.
    const auto whole = [&](std::string_view digits, std::int32_t& value) {
        if (digits.empty() || digits.size() > 6) return false;
        value = 0;
        for (const char c : digits) {
            if (c < '0' || c > '9') return false;
            value = value * 10 + (c - '0');
        }
        return true;
    };
    CircularMode mode;
    mode.transverse_magnetic = type == "TM";
    bool read = false;
    if (rest.size() == 2)
        read = whole(rest.substr(0, 1), mode.m) && whole(rest.substr(1), mode.n);
    else if (rest.size() > 4 && rest.front() == '(' && rest.back() == ')') {
        // A second comma stays in the part after the first and fails there as a non-digit.
        const std::string_view inside = rest.substr(1, rest.size() - 2);
        const std::size_t comma = inside.find(',');
        read = comma != std::string_view::npos && whole(inside.substr(0, comma), mode.m) &&
               whole(inside.substr(comma + 1), mode.n);
    }
    // TE10 is refused here: it reads well as m = 1, n = 0, but n starts at 1.
    if (!read || mode.n < 1) throw refused();
    return mode;
}

}  // namespace morvane
