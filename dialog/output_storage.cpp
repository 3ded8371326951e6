// SPDX-License-Identifier: MIT
// Output storage: the question and the file's name, and the output file
// connected for a pass (asked again at a terminal when the name cannot be used).
#include "core/wgstate.h"
#include "dialog/driver.h"
#include "dialog/entry.h"
#include "io/io.h"

// Whether this pass's reports also go to a file, and under which name. A
// blank name keeps the current one (from the defaults file or a former pass).
namespace {
constexpr text::Layout question = text::layout<R"L((/,6X,'Is Output Data STORAGE desired? (1=YES) = '))L">;
constexpr text::Layout advice = text::layout<
    R"L((6X,'Enter a FILENAME (up to 20 characters) for Output Data storage: ',/,10X,'-Enter: Filename.xls for storage in a spreadsheet',/,10X,'-Enter: Filename.doc for storage in a word processor',/,10X,'-Enter: Filename.txt for storage as a text document'))L">;
constexpr text::Layout name_prompt =
    text::layout<R"L((11X,'Enter your FILENAME for Output Data Storage: '))L">;
}  // namespace

void choose_output_storage() {
    auto& s = wgstate;
    s.blk3.istore = 0;
    if (ask_choice(question) != 1) return;
    text::write(text::screen, advice);
    ask_output_file_name();
    s.blk3.istore = 1;
}

void ask_output_file_name() {
    text::write(text::screen, name_prompt, {}, text::Advance::no);
    text::FixedText<20> fname{};
    text::read(text::keyboard, text::name_layout, fname);
    if (!fname.is_blank()) wgstate.blk1.fn = fname;
}

// The output file named by fn. The same file stays connected from pass to
// pass; a new name closes the old file with its content.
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
