// SPDX-License-Identifier: MIT
#pragma once
// Layout strings: the notation of every written and read line, parsed into a
// flat list of items when the program is compiled, never while it runs.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace text {

enum class ItemKind : std::uint8_t {
    blank_skip,   // nX
    real_field,   // Fw.d
    int_field,    // Iw
    text_field,   // Aw
    literal,      // 'quoted' or nH counted text
    line_end,     // /
    group_open,   // k( ... the repeat count is in `count`, the matching close in `partner`
    group_close,  // ... )  `partner` is the matching open
};

struct LayoutItem {
    ItemKind kind = ItemKind::line_end;
    std::uint16_t width = 0;     // w of Fw.d, Iw, Aw; n of nX
    std::uint16_t decimals = 0;  // d of Fw.d
    std::uint16_t count = 0;     // repeat count of a group
    std::uint16_t partner = 0;   // index of the matching parenthesis
    std::string_view chars;      // characters of a literal

    static constexpr LayoutItem make(ItemKind kind, unsigned width = 0, unsigned decimals = 0,
                                     unsigned count = 0, std::string_view chars = {}) {
        LayoutItem item;
        item.kind = kind;
        item.width = std::uint16_t(width);
        item.decimals = std::uint16_t(decimals);
        item.count = std::uint16_t(count);
        item.chars = chars;
        return item;
    }

    constexpr bool is_value_field() const {
        return kind == ItemKind::real_field || kind == ItemKind::int_field || kind == ItemKind::text_field;
    }
};

// A piece of a line at a fixed place: blanks, literal text or a value field.
struct LineColumn {
    ItemKind kind = ItemKind::blank_skip;  // blank_skip, literal or a value field
    std::uint16_t at = 0, width = 0;
    std::uint16_t decimals = 0;  // of a real field
    std::string_view chars;      // of a literal
};

// Visits the items from `start` to the end in the order a statement takes
// them, each repeated group as often as its count. `visit(item)` returns
// false to stop; the walk then returns false.
template <typename Visit>
constexpr bool walk_items(std::span<const LayoutItem> items, std::size_t start, Visit&& visit) {
    std::array<std::size_t, 8> open{}, left{};
    std::size_t depth = 0;
    for (std::size_t i = start; i < items.size(); ++i) {
        const LayoutItem& item = items[i];
        if (item.kind == ItemKind::group_open) {
            open[depth] = i;
            left[depth++] = item.count;
        } else if (item.kind == ItemKind::group_close) {
            if (--left[depth - 1] > 0)
                i = open[depth - 1];
            else
                --depth;
        } else if (!visit(item)) {
            return false;
        }
    }
    return true;
}

// A layout parsed at full capacity: the compiler's working copy, which no
// program keeps (a Layout stores the items and pieces at their own size).
class LayoutParse {
public:
    static constexpr std::size_t max_items = 64;
    static constexpr std::size_t max_columns = 32;

    // A malformed literal fails to compile: every layout is a fixed string.
    consteval explicit LayoutParse(std::string_view source) : source_(source) { parse(); }

    std::string_view source_;
    std::array<LayoutItem, max_items> items_{};
    std::size_t size_ = 0;
    std::size_t reversion_ = 0;
    std::array<LineColumn, max_columns> columns_{};
    std::size_t column_count_ = 0;
    std::size_t line_length_ = 0;
    bool one_line_ = false;

private:
    // Reached only for a malformed literal; the compiler then reports the call
    // of this non-constant function together with the reason.
    static void malformed_layout(const char* why);
    consteval void require(bool ok, const char* why) {
        if (!ok) malformed_layout(why);
    }
    consteval void fail(const char* why) { require(false, why); }

    consteval void add(LayoutItem item) {
        if (size_ == max_items) fail("too many items");
        items_[size_++] = item;
    }

    consteval unsigned number(std::size_t& p) {
        if (p >= source_.size() || source_[p] < '0' || source_[p] > '9') fail("number expected");
        unsigned n = 0;
        while (p < source_.size() && source_[p] >= '0' && source_[p] <= '9')
            n = n * 10 + unsigned(source_[p++] - '0');
        return n;
    }
    consteval void parse() {
        std::size_t p = 0;
        while (p < source_.size() && source_[p] == ' ') ++p;
        if (p == source_.size() || source_[p] != '(') fail("layout must open with (");
        ++p;
        std::array<std::uint16_t, 8> open_groups{};
        std::size_t depth = 0;
        for (;;) {
            if (p >= source_.size()) fail("unclosed layout");
            const char ch = source_[p];
            if (ch == ' ' || ch == ',') {
                ++p;
            } else if (ch == '/') {
                add(LayoutItem::make(ItemKind::line_end));
                ++p;
            } else if (ch == '\'') {
                // A loop, not find: g++ 12 cannot evaluate find on a template argument's characters.
                std::size_t end = p + 1;
                while (end < source_.size() && source_[end] != '\'') ++end;
                if (end == source_.size()) fail("unclosed quote");
                add(LayoutItem::make(ItemKind::literal, 0, 0, 0, source_.substr(p + 1, end - p - 1)));
                p = end + 1;
            } else if (ch == ')') {
                ++p;
                if (depth == 0) break;
                const std::uint16_t open = open_groups[--depth];
                items_[open].partner = std::uint16_t(size_);
                LayoutItem close = LayoutItem::make(ItemKind::group_close);
                close.partner = open;
                add(close);
            } else {
                unsigned repeat = 1;
                const bool counted = ch >= '0' && ch <= '9';
                if (counted) repeat = number(p);
                if (p >= source_.size()) fail("descriptor expected");
                const char letter = source_[p++];
                if (letter == '(') {
                    if (depth == open_groups.size()) fail("groups nested too deep");
                    if (depth == 0) reversion_ = size_;
                    open_groups[depth++] = std::uint16_t(size_);
                    add(LayoutItem::make(ItemKind::group_open, 0, 0, repeat));
                } else if (letter == 'X') {
                    if (!counted) fail("X needs a count");
                    add(LayoutItem::make(ItemKind::blank_skip, repeat));
                } else if (letter == 'H') {
                    if (!counted || p + repeat > source_.size()) fail("bad counted text");
                    add(LayoutItem::make(ItemKind::literal, 0, 0, 0, source_.substr(p, repeat)));
                    p += repeat;
                } else if (letter == 'F' || letter == 'I' || letter == 'A') {
                    const unsigned width = number(p);
                    LayoutItem field = LayoutItem::make(ItemKind::text_field, width);
                    if (letter == 'F') {
                        if (p >= source_.size() || source_[p] != '.') fail("F needs .d");
                        ++p;
                        field.kind = ItemKind::real_field;
                        field.decimals = std::uint16_t(number(p));
                        if (field.decimals > 9) fail("at most 9 decimals");
                    } else {
                        field.kind = letter == 'I' ? ItemKind::int_field : ItemKind::text_field;
                    }
                    if (field.width == 0) fail("zero field width");
                    for (unsigned k = 0; k < repeat; ++k) add(field);
                } else {
                    fail("unknown descriptor");
                }
            }
        }
        if (depth != 0) fail("unbalanced parentheses");
        place_columns();
    }

    // The places of an advancing statement with every value supplied: pending
    // blanks stand before the next text or field, and are dropped at the end.
    consteval void place_columns() {
        std::size_t at = 0, pending = 0;
        auto add_column = [&](LineColumn column) {
            if (column_count_ == max_columns) return false;
            columns_[column_count_++] = column;
            return true;
        };
        auto flush = [&] {
            if (pending == 0) return true;
            const bool added =
                add_column({ItemKind::blank_skip, std::uint16_t(at), std::uint16_t(pending), 0, {}});
            at += pending;
            pending = 0;
            return added;
        };
        const bool one_line = walk_items({items_.data(), size_}, 0, [&](const LayoutItem& item) {
            switch (item.kind) {
                case ItemKind::blank_skip:
                    pending += item.width;
                    return true;
                case ItemKind::line_end:
                    return false;  // more than one line
                case ItemKind::literal:
                    if (!flush() || !add_column({ItemKind::literal, std::uint16_t(at),
                                                 std::uint16_t(item.chars.size()), 0, item.chars}))
                        return false;
                    at += item.chars.size();
                    return true;
                default:
                    if (!flush() ||
                        !add_column({item.kind, std::uint16_t(at), item.width, item.decimals, {}}))
                        return false;
                    at += item.width;
                    return true;
            }
        });
        if (!one_line) return;
        line_length_ = at;
        one_line_ = true;
    }
};

// A layout's items and pieces, stored at their own size.
template <std::size_t Items, std::size_t Columns>
struct LayoutTables {
    std::array<LayoutItem, Items> items{};
    std::array<LineColumn, Columns> columns{};
};

// A layout string as a template argument: text::layout<"(8X,F8.4)">.
template <std::size_t N>
struct LayoutSource {
    char chars[N]{};
    consteval LayoutSource(const char (&source)[N]) {
        for (std::size_t k = 0; k < N; ++k) chars[k] = source[k];
    }
    constexpr std::string_view view() const { return {chars, N - 1}; }
};

// A parsed layout: its items, and for a one-line layout its pieces at their
// places. Made by text::layout<"...">, never while the program runs.
class Layout {
public:
    static constexpr std::size_t max_items = LayoutParse::max_items;
    static constexpr std::size_t max_columns = LayoutParse::max_columns;

    template <std::size_t Items, std::size_t Columns>
    consteval Layout(const LayoutTables<Items, Columns>& tables, const LayoutParse& parsed)
        : items_(tables.items.data()),
          columns_(tables.columns.data()),
          source_(parsed.source_),
          size_(std::uint16_t(Items)),
          reversion_(std::uint16_t(parsed.reversion_)),
          column_count_(std::uint16_t(Columns)),
          line_length_(std::uint16_t(parsed.line_length_)),
          one_line_(parsed.one_line_) {}

    constexpr std::size_t size() const { return size_; }
    constexpr const LayoutItem& operator[](std::size_t i) const { return items_[i]; }
    // Where the walk starts over when values are left at the end of the layout:
    // the last repeated group of the outermost level, or the start.
    constexpr std::size_t reversion_point() const { return reversion_; }
    constexpr std::string_view source() const { return source_; }

    // Visits the items from `start` on, as walk_items does.
    template <typename Visit>
    constexpr bool walk(std::size_t start, Visit&& visit) const {
        return walk_items({items_, size_}, start, visit);
    }

    // A layout that writes one line of at most max_columns pieces, each at a
    // fixed place: its pieces in order and the line's length (for reading the
    // line back without walking the items).
    constexpr bool one_line() const { return one_line_; }
    constexpr std::size_t line_length() const { return line_length_; }
    constexpr std::span<const LineColumn> line_columns() const { return {columns_, column_count_}; }

private:
    const LayoutItem* items_;
    const LineColumn* columns_;
    std::string_view source_;
    std::uint16_t size_, reversion_, column_count_, line_length_;
    bool one_line_;
};

namespace detail {
template <LayoutSource S>
inline constexpr LayoutParse parsed_layout{S.view()};

template <LayoutSource S>
consteval auto layout_tables() {
    constexpr const LayoutParse& parsed = parsed_layout<S>;
    LayoutTables<parsed.size_, parsed.column_count_> tables;
    for (std::size_t k = 0; k < tables.items.size(); ++k) tables.items[k] = parsed.items_[k];
    for (std::size_t k = 0; k < tables.columns.size(); ++k) tables.columns[k] = parsed.columns_[k];
    return tables;
}
template <LayoutSource S>
inline constexpr auto layout_storage = layout_tables<S>();
}  // namespace detail

// The layout of a layout string, parsed when the program is compiled.
template <LayoutSource S>
inline constexpr Layout layout{detail::layout_storage<S>, detail::parsed_layout<S>};

}  // namespace text
