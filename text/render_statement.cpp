// The walk over a layout's items that turns one write statement into text.
#include <array>
#include <cstddef>

#include "text/text.h"

namespace text {
namespace {

constexpr std::string_view line_end_bytes = "\r\n";

class Walk {
public:
    Walk(std::string& out, std::span<const Value> values, bool advancing)
        : out_(out), values_(values), advancing_(advancing) {}

    // Walks items from `start` to the end of the layout, or until a value field
    // finds no value left. Returns false in the second case.
    bool run(const Layout& layout, std::size_t start) {
        struct Repeat {
            std::size_t open;
            unsigned left;
        };
        std::array<Repeat, 8> repeats{};
        std::size_t depth = 0;
        for (std::size_t i = start; i < layout.size(); ++i) {
            const LayoutItem& item = layout[i];
            switch (item.kind) {
                case ItemKind::group_open:
                    repeats[depth++] = {i, item.count};
                    break;
                case ItemKind::group_close:
                    if (--repeats[depth - 1].left > 0)
                        i = repeats[depth - 1].open;
                    else
                        --depth;
                    break;
                case ItemKind::blank_skip:
                    pending_ += item.width;
                    if (!advancing_) flush_pending();
                    break;
                case ItemKind::literal:
                    flush_pending();
                    out_.append(item.chars);
                    break;
                case ItemKind::line_end:
                    pending_ = 0;
                    out_.append(line_end_bytes);
                    break;
                case ItemKind::real_field:
                case ItemKind::int_field:
                case ItemKind::text_field:
                    if (next_ == values_.size()) return false;
                    flush_pending();
                    render_value(item, values_[next_++]);
                    break;
            }
        }
        return true;
    }

    bool values_left() const { return next_ < values_.size(); }
    std::size_t values_taken() const { return next_; }

private:
    void flush_pending() {
        out_.append(pending_, ' ');
        pending_ = 0;
    }

    void render_value(const LayoutItem& item, const Value& value) {
        const std::size_t at = out_.size();
        out_.resize(at + item.width);
        char* field = out_.data() + at;
        const int w = item.width;
        // A value of the wrong kind for its field is a slip in a fixed statement;
        // the field is written as asterisks, like any value it cannot show.
        switch (item.kind) {
            case ItemKind::real_field:
                if (value.kind == Value::Kind::real) return render_real(field, value.real, w, item.decimals);
                break;
            case ItemKind::int_field:
                if (value.kind == Value::Kind::integer) return render_int(field, value.integer, w);
                break;
            default:
                if (value.kind == Value::Kind::text) return render_text(field, value.chars, w);
                break;
        }
        out_.replace(at, item.width, item.width, '*');
    }

    std::string& out_;
    std::span<const Value> values_;
    bool advancing_;
    std::size_t next_ = 0;
    std::size_t pending_ = 0;
};

}  // namespace

void render_statement(std::string& out, const Layout& layout, std::span<const Value> values,
                      bool advancing) {
    Walk walk(out, values, advancing);
    bool completed = walk.run(layout, 0);
    // Values left over at the end of the layout start a new line and the walk
    // again from the last outermost group.
    while (completed && walk.values_left()) {
        const std::size_t taken = walk.values_taken();
        out.append(line_end_bytes);
        completed = walk.run(layout, layout.reversion_point());
        if (walk.values_taken() == taken) break;  // no field there to take them
    }
    if (advancing) out.append(line_end_bytes);
}

}  // namespace text
