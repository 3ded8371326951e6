// SPDX-License-Identifier: MIT
// Whether this pass's reports also go to a file, and under which name. A
// blank name keeps the current one (from the defaults file or a former pass).
#include "core/wgstate.h"
#include "dialog/entry.h"

namespace {
constexpr text::Layout question{R"L((/,6X,'Is Output Data STORAGE desired? (1=YES) = '))L"};
constexpr text::Layout advice{
    R"L((6X,'Enter a FILENAME (up to 20 characters) for Output Data storage: ',/,10X,'-Enter: Filename.xls for storage in a spreadsheet',/,10X,'-Enter: Filename.doc for storage in a word processor',/,10X,'-Enter: Filename.txt for storage as a text document'))L"};
constexpr text::Layout name_prompt{R"L((11X,'Enter your FILENAME for Output Data Storage: '))L"};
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
