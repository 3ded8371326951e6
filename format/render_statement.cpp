// SPDX-License-Identifier: MIT
// The walk over a layout's items that turns one write statement into text.
#include <cstddef>

#include "format/formatting.h"

namespace text {
namespace {

constexpr std::string_view line_end_bytes = "\r\n";

// Gathers a statement's characters in a fixed block and hands them to the
// output string in large pieces: no per-field growth of the string.
class Sink {
public:
    explicit Sink(std::string& out) : out_(out) {}
    ~Sink() { flush(); }
    Sink(const Sink&) = delete;
    Sink& operator=(const Sink&) = delete;

    // Room for `n` characters at the end of the block.
    char* claim(std::size_t n) {
        if (used_ + n > sizeof block_) flush();
        if (n > sizeof block_) {  // never for the system's fields; kept correct anyway
            const std::size_t at = out_.size();
            out_.resize(at + n);
            return out_.data() + at;
        }
        char* at = block_ + used_;
        used_ += n;
        return at;
    }
    void append(std::string_view text) {
        char* at = claim(text.size());
        for (std::size_t k = 0; k < text.size(); ++k) at[k] = text[k];
    }
    void blanks(std::size_t n) {
        char* at = claim(n);
        for (std::size_t k = 0; k < n; ++k) at[k] = ' ';
    }
    void flush() {
        out_.append(block_, used_);
        used_ = 0;
    }

private:
    std::string& out_;
    char block_[1024];
    std::size_t used_ = 0;
};

class Walk {
public:
    Walk(Sink& out, std::span<const Value> values, bool advancing)
        : out_(out), values_(values), advancing_(advancing) {}

    // Walks items from `start` to the end of the layout, or until a value field
    // finds no value left. Returns false in the second case.
    bool run(const Layout& layout, std::size_t start) {
        return layout.walk(start, [this](const LayoutItem& item) {
            switch (item.kind) {
                case ItemKind::blank_skip:
                    pending_ += item.width;
                    if (!advancing_) flush_pending();
                    return true;
                case ItemKind::literal:
                    flush_pending();
                    out_.append(item.chars);
                    return true;
                case ItemKind::line_end:
                    pending_ = 0;
                    out_.append(line_end_bytes);
                    return true;
                default:  // a value field
                    if (next_ == values_.size()) return false;
                    flush_pending();
                    render_value(item, values_[next_++]);
                    return true;
            }
        });
    }

    bool values_left() const { return next_ < values_.size(); }
    std::size_t values_taken() const { return next_; }

private:
    void flush_pending() {
        if (pending_ == 0) return;
        out_.blanks(pending_);
        pending_ = 0;
    }

    void render_value(const LayoutItem& item, const Value& value) {
        render_field(out_.claim(item.width), item, value);
    }

    Sink& out_;
    std::span<const Value> values_;
    bool advancing_;
    std::size_t next_ = 0;
    std::size_t pending_ = 0;
};

}  // namespace

void render_field(char* out, const LayoutItem& item, const Value& value) {
    const int w = item.width;
    // A value of the wrong kind for its field is a slip in a fixed statement;
    // the field is written as asterisks, like any value it cannot show.
    switch (item.kind) {
        case ItemKind::real_field:
            if (value.kind == Value::Kind::real) return render_real(out, value.real, w, item.decimals);
            break;
        case ItemKind::int_field:
            if (value.kind == Value::Kind::integer) return render_int(out, value.integer, w);
            break;
        default:
            if (value.kind == Value::Kind::text) return render_text(out, value.chars, w);
            break;
    }
    for (int k = 0; k < w; ++k) out[k] = '*';
}

void render_statement(std::string& out, const Layout& layout, std::span<const Value> values, bool advancing) {
    Sink sink(out);
    Walk walk(sink, values, advancing);
    bool completed = walk.run(layout, 0);
    // Values left over at the end of the layout start a new line and the walk
    // again from the last outermost group.
    while (completed && walk.values_left()) {
        const std::size_t taken = walk.values_taken();
        sink.append(line_end_bytes);
        completed = walk.run(layout, layout.reversion_point());
        if (walk.values_taken() == taken) break;  // no field there to take them
    }
    if (advancing) sink.append(line_end_bytes);
}

}  // namespace text
