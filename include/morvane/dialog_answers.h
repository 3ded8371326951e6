// SPDX-License-Identifier: MIT
#pragma once
// The dialog's answers for a report asked for by name: the lines typed at
// morvane's menus and prompts that make it store that report, and what
// they are made with (a defaults file's width, a number as the dialog reads
// it back).
//
// Contents
//   dialog_answers ........... the answers that make morvane store a report
//   defaults_file_width ...... the width A a defaults file gives the dialog
//   typed_number ............. a number as typed, read back exactly

#include <optional>
#include <string>
#include <string_view>

#include "morvane/reports.h"

namespace morvane {

// The lines typed at morvane's menus and prompts that make it store this
// report, started beside a defaults file whose width is `defaults_width`
// (none: no such file). Empty, with the reason in `why`, when the dialog
// cannot be brought to it (a value no menu has, TM modes, a sweep its own
// tests refuse, a value it cannot read back exactly).
MORVANE_API std::string dialog_answers(const ReportRequest& request, std::optional<float> defaults_width,
                                       std::string& why);
// The width A of a defaults file (its second line, read as the dialog reads
// it); none when the text has no such line or no positive number there.
MORVANE_API std::optional<float> defaults_file_width(std::string_view file_text);
// The shortest decimal of at most 13 characters that the dialog reads back
// as exactly `value`; empty when there is none.
MORVANE_API std::string typed_number(float value);

}  // namespace morvane
