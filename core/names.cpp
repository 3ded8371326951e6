// SPDX-License-Identifier: MIT
// Names as the look-ups compare them, and the known names nearest to one
// that is not known.
#include <algorithm>
#include <cctype>
#include <vector>

#include "core/arguments.h"

namespace morvane::detail {

std::string name_key(std::string_view name) {
    std::string out;
    for (const char ch : name)
        if (ch != ' ' && ch != '-' && ch != '_') out += char(std::tolower(static_cast<unsigned char>(ch)));
    return out;
}

namespace {

// Insertions, deletions, substitutions and swaps of neighbours that turn a
// into b (optimal string alignment distance).
std::size_t edits(const std::string& a, const std::string& b) {
    std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
    for (std::size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
    for (std::size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i)
        for (std::size_t j = 1; j <= b.size(); ++j) {
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (a[i - 1] != b[j - 1])});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    return d[a.size()][b.size()];
}

}  // namespace

std::string nearest_names(std::string_view name, std::span<const std::string_view> known) {
    const std::string wanted = name_key(name);
    // Near: at most a third of the longer name's letters changed, and at least one kept.
    std::size_t best = std::string::npos;
    std::vector<std::string_view> nearest;
    for (const std::string_view candidate : known) {
        const std::string key = name_key(candidate);
        const std::size_t distance = edits(wanted, key);
        if (distance * 3 > std::max(wanted.size(), key.size()) || distance >= key.size()) continue;
        if (distance < best) best = distance, nearest.clear();
        if (distance == best && std::find(nearest.begin(), nearest.end(), candidate) == nearest.end())
            nearest.push_back(candidate);
    }
    if (nearest.empty()) return "";
    std::string out = " (did you mean ";
    for (std::size_t k = 0; k < nearest.size(); ++k) {
        if (k > 0) out += k + 1 == nearest.size() ? " or " : ", ";
        out += nearest[k];
    }
    return out + "?)";
}

}  // namespace morvane::detail
