// SPDX-License-Identifier: MIT
// A numbered choice: the typed real rounded to the nearest integer, halves
// away from zero.
#include "dialog/entry.h"

std::int32_t ask_choice(const text::Layout& prompt) {
    text::write(text::screen, prompt, {}, text::Advance::no);
    float temp = 0;
    text::read(text::keyboard, text::number_layout, temp);
    return text::nearest_integer(temp);
}
