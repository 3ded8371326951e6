// SPDX-License-Identifier: MIT
// The output file named by fn. The same file stays connected from pass to
// pass; a new name closes the old file with its content.
#include "core/wgstate.h"
#include "dialog/driver.h"
#include "dialog/entry.h"
#include "io/io.h"

// At a terminal a name that cannot be used is named with its reason and asked
// again, so the pass is not lost; from a file or a pipe it is the error stop.
void connect_output_file() {
    auto& fn = wgstate.blk1.fn;
    if (!text::keyboard_is_terminal()) {
        text::open_unit(text::output_file_unit, fn.view(), text::OpenStatus::none);
        return;
    }
    for (;;) {
        const std::string failure =
            text::try_open_unit(text::output_file_unit, fn.view(), text::OpenStatus::none);
        if (failure.empty()) return;
        const std::string_view name = fn.view().substr(0, fn.view().find_last_not_of(' ') + 1);
        std::string notice = "cannot store the output in \"";
        notice.append(name);
        notice.append("\": ");
        notice.append(failure);
        text::write_notice(notice);
        ask_output_file_name();
    }
}
