// A written statement read back through its layout: the literal text and the
// blanks must be exactly what the layout writes, and each value field gives
// the characters it occupies.
#include <algorithm>
#include <array>

#include "text/text.h"

namespace text {
namespace {

// Empty text counts as blank, so a piece with no skip before it passes.
bool all_blank(std::string_view text) {
    for (char c : text)
        if (c != ' ') return false;
    return true;
}

// A one-line layout: every piece at its fixed place.
std::size_t match_line(const Layout& layout, std::string_view line, StatementFields& fields) {
    // The length must match exactly, so even extra trailing blanks make the line fail.
    if (line.size() != layout.line_length()) return 0;
    for (const LineColumn& column : layout.line_columns()) {
        const std::string_view piece = line.substr(column.at, column.width);
        switch (column.kind) {
            case ItemKind::blank_skip:
                if (!all_blank(piece)) return 0;
                break;
            case ItemKind::literal:
                if (piece != column.chars) return 0;
                break;
            default:
                fields.text[fields.count++] = piece;
                break;
        }
    }
    return 1;
}

}  // namespace

// Returns how many lines the statement took, or 0 when they do not match; further lines are left
// unread. On 0 the fields may be partly filled. They are views into the caller's lines, not
// copies.
std::size_t match_statement(const Layout& layout, std::span<const std::string_view> lines,
                            StatementFields& fields) {
    fields.count = 0;
    if (lines.empty()) return 0;
    if (layout.one_line()) return match_line(layout, lines.front(), fields);
    struct Repeat {
        std::size_t open;
        unsigned left;
    };
    std::array<Repeat, 8> repeats{};
    std::size_t depth = 0;
    std::size_t line = 0, at = 0, pending = 0;
    // The blanks of pending skips stand before the next text or field.
    auto take = [&](std::size_t n) -> bool {
        const std::string_view text = lines[line];
        // With at 4, pending 2 and n 5, the line needs at least 11 characters. Passing this also
        // keeps the substr below in range.
        if (at + pending + n > text.size()) return false;
        if (!all_blank(text.substr(at, pending))) return false;
        at += pending;
        pending = 0;
        return true;
    };
    for (std::size_t i = 0; i < layout.size(); ++i) {
        const LayoutItem& item = layout[i];
        switch (item.kind) {
            case ItemKind::group_open:
                repeats[depth++] = {i, item.count};
                break;
            case ItemKind::group_close:
                // The loop's ++i then steps past the group_open, so the count is not pushed again.
                // A count of 3 goes 2, 1, 0: three passes.
                if (--repeats[depth - 1].left > 0)
                    i = repeats[depth - 1].open;
                else
                    --depth;
                break;
            case ItemKind::blank_skip:
                // Only noted here: skips with no text or field after them on the line are never
                // required as blanks.
                pending += item.width;
                break;
            case ItemKind::literal:
                // take must run first, since it moves at past the blanks to where the literal
                // starts.
                if (!take(item.chars.size()) || lines[line].substr(at, item.chars.size()) != item.chars)
                    return 0;
                at += item.chars.size();
                break;
            case ItemKind::line_end:
                // Nothing may follow the last piece, and another line must exist before
                // lines[line] is read again.
                if (at != lines[line].size() || ++line == lines.size()) return 0;
                at = pending = 0;
                break;
            case ItemKind::real_field:
            case ItemKind::int_field:
            case ItemKind::text_field:
                if (!take(item.width) || fields.count == fields.text.size()) return 0;
                fields.text[fields.count++] = lines[line].substr(at, item.width);
                at += item.width;
                break;
        }
    }
    // The last line has no line_end of its own, so after two line_end items line is 2 and 3 is
    // returned.
    return at == lines[line].size() ? line + 1 : 0;
}

}  // namespace text
