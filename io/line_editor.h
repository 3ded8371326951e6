// SPDX-License-Identifier: MIT
#pragma once
// Inside the text layer only: line editing of the keyboard when it and the
// screen are a terminal.

#include <string>
#include <string_view>

namespace text::detail {

// Starts the editor on the two terminal descriptors; false when they are not
// both terminals, and then nothing changes.
bool start_line_editor(int input_fd, int output_fd);

enum class EditedLine { line, end_of_input, interrupted };
// Shows `prompt` (the screen's open line) and reads one edited line, without
// its line end. A non-blank line joins the history of this run; Up recalls
// the earlier answers to the same prompt first, then the others.
EditedLine edit_line(std::string_view prompt, std::string& line);

// Leaves the terminal as the editor found it.
void stop_line_editor();

}  // namespace text::detail
