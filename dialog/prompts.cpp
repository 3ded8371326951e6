// SPDX-License-Identifier: MIT
// The prompts of the dialog: a value with its default, a typed choice, a
// numbered menu.
#include "dialog/entry.h"

// Value prompt: a blank, zero or negative answer silently keeps the value
// from the defaults file.
float ask_value(const text::Layout& prompt, float kept, std::initializer_list<text::Value> values) {
    text::write(text::screen, prompt, values, text::Advance::no);
    float temp = 0;
    text::read(text::keyboard, text::number_layout, temp);
    return temp > 0.0f ? temp : kept;
}

// A numbered choice: the typed real rounded to the nearest integer, halves
// away from zero.
std::int32_t ask_choice(const text::Layout& prompt) {
    text::write(text::screen, prompt, {}, text::Advance::no);
    float temp = 0;
    text::read(text::keyboard, text::number_layout, temp);
    return text::nearest_integer(temp);
}

// Selection menu: nothing is rejected. A non-positive answer gives the menu's
// default and an answer above the last choice gives choice 1.
std::int32_t select_choice(const text::Layout& menu, const text::Layout& prompt,
                           std::int32_t non_positive_choice, std::int32_t last_choice) {
    text::write(text::screen, menu);
    const std::int32_t itemp = ask_choice(prompt);
    std::int32_t field = non_positive_choice;
    if (itemp > 0) field = itemp;
    if (field > last_choice) field = 1;
    return field;
}
