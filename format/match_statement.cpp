// SPDX-License-Identifier: MIT
// A written statement read back through its layout: the literal text and the
// blanks must be exactly what the layout writes, and each value field gives
// the characters it occupies.
#include "format/formatting.h"

namespace text {
namespace {

bool all_blank(std::string_view text) {
    for (char c : text)
        if (c != ' ') return false;
    return true;
}

}  // namespace

std::size_t match_statement(const Layout& layout, std::span<const std::string_view> lines,
                            StatementFields& fields) {
    fields.count = 0;
    if (lines.empty()) return 0;
    std::size_t line = 0, at = 0, pending = 0;
    // The blanks of pending skips stand before the next text or field.
    auto take = [&](std::size_t n) -> bool {
        const std::string_view text = lines[line];
        if (at + pending + n > text.size()) return false;
        if (!all_blank(text.substr(at, pending))) return false;
        at += pending;
        pending = 0;
        return true;
    };
    const bool written = layout.walk(0, [&](const LayoutItem& item) {
        switch (item.kind) {
            case ItemKind::blank_skip:
                pending += item.width;
                return true;
            case ItemKind::literal:
                if (!take(item.chars.size()) || lines[line].substr(at, item.chars.size()) != item.chars)
                    return false;
                at += item.chars.size();
                return true;
            case ItemKind::line_end:
                if (at != lines[line].size() || ++line == lines.size()) return false;
                at = pending = 0;
                return true;
            default:  // a value field
                if (!take(item.width) || fields.count == fields.text.size()) return false;
                fields.text[fields.count++] = lines[line].substr(at, item.width);
                at += item.width;
                return true;
        }
    });
    return written && at == lines[line].size() ? line + 1 : 0;
}

}  // namespace text
