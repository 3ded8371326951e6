// SPDX-License-Identifier: MIT
#pragma once
// A text value of fixed length, padded with blanks on the right: file names,
// synthesis labels and the entry labels of the defaults file.

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace text {

template <std::size_t N>
struct FixedText {
    char chars[N];  // zero-filled in the shared record until first assigned

    static FixedText of(std::string_view value) {
        FixedText t;
        t.assign(value);
        return t;
    }

    // Takes the first N characters of `value`, blank-padded when shorter.
    void assign(std::string_view value) {
        const std::size_t taken = std::min(value.size(), N);
        std::copy_n(value.data(), taken, chars);
        std::fill(chars + taken, chars + N, ' ');
    }

    std::string_view view() const { return {chars, N}; }

    // The value without its trailing blanks (a file name as the system uses it).
    std::string_view trimmed() const {
        std::string_view v = view();
        const auto last = v.find_last_not_of(' ');
        return last == std::string_view::npos ? std::string_view{} : v.substr(0, last + 1);
    }

    // Blank in every character; trailing blanks never make two texts differ.
    bool is_blank() const { return trimmed().empty(); }
};

}  // namespace text
