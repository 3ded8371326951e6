// SPDX-License-Identifier: MIT
// Selection menu: nothing is rejected. A non-positive answer gives the menu's
// default and an answer above the last choice gives choice 1.
#include "dialog/entry.h"

std::int32_t select_choice(const text::Layout& menu, const text::Layout& prompt,
                           std::int32_t non_positive_choice, std::int32_t last_choice) {
    text::write(text::screen, menu);
    const std::int32_t itemp = ask_choice(prompt);
    std::int32_t field = non_positive_choice;
    if (itemp > 0) field = itemp;
    if (field > last_choice) field = 1;
    return field;
}
