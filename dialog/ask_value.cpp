// SPDX-License-Identifier: MIT
// Value prompt: a blank, zero or negative answer silently keeps the value
// from the defaults file.
#include "dialog/entry.h"

float ask_value(const text::Layout& prompt, float kept, std::initializer_list<text::Value> values) {
    text::write(text::screen, prompt, values, text::Advance::no);
    float temp = 0;
    text::read(text::keyboard, text::number_layout, temp);
    return temp > 0.0f ? temp : kept;
}
