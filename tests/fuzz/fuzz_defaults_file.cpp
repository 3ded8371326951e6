// SPDX-License-Identifier: MIT
// Arbitrary bytes as the defaults file: either all sixteen records are
// accepted, with values that pass their checks and nothing on the screen, or
// the screen holds exactly one of the two messages with a record's label,
// and the end-of-file message only when the file has too few lines.
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <string>

#include "core/wgstate.h"
#include "dialog/entry.h"
#include "fuzz_support.h"
#include "io/io.h"

namespace {

// The order is that of the lines in the file, and the checks below depend on it: labels[k] belongs
// to line k + 1, so "F." at index 3 is the fourth line.
constexpr const char* labels[16] = {"1st line.", "A.", "B.",  "F.",    "Fmax.", "Fmin.", "Fstep.", "IZ.",
                                    "RES.",      "S.", "SR.", "Zmax.", "Zmin.", "Zo.",   "Zstep.", "FN."};

// The label is filled with blanks to 11 characters before the CR LF, because the screen is
// compared byte for byte. The longest label has 9, so resize cuts none.
std::string message(bool end_of_file, const char* label) {
    std::string padded(label);
    padded.resize(11, ' ');
    return end_of_file ? "      End-of-file in RECTANGULAR WAVEGUIDE default value data\r\n"
                         "      file (MorvaneDEMO.DEF). Entry missing for variable " +
                             padded + "\r\n"
                       : "      Error exists in RECTANGULAR WAVEGUIDE default value data\r\n"
                         "      file (MorvaneDEMO.DEF). Fix entry for variable " +
                             padded + "\r\n";
}

// Lines as the reader sees them: a last line without its LF still counts.
std::size_t lines_in(std::string_view content) {
    // "a\nb" counts as 2 lines, "a\n" as 1 and empty content as 0; the empty test must come before
    // back().
    std::size_t n = 0;
    for (const char c : content) n += c == '\n';
    return n + (!content.empty() && content.back() != '\n' ? 1 : 0);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::enter_private_directory();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::enter_private_directory();
    const std::string_view content(reinterpret_cast<const char*>(data), size);
    fuzz::write_whole_file("MorvaneDEMO.DEF", content);
    // Reading /dev/null ends at once, so the run can't wait for a key. Both descriptors are closed
    // again for each input, or a long fuzz run would use them up.
    const int keyboard = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    const int screen = ::open("screen.txt", O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    text::connect_console(keyboard, screen);
    // The state is global: values or an isel left by the previous input could otherwise satisfy
    // the checks below.
    wgstate = {};

    const bool accepted = read_defaults_file();
    // Closing comes before the read, so the checks see the screen as the run left it.
    text::close_all();
    const std::string shown = fuzz::read_whole_file("screen.txt");
    ::close(keyboard);
    ::close(screen);

    const std::size_t lines = lines_in(content);
    if (accepted) {
        const auto& s = wgstate;
        fuzz::require(shown.empty(), "an accepted file shows nothing", shown);
        fuzz::require(lines >= 16, "an accepted file has sixteen lines", content);
        // Each number must make its comparison true, so a NaN fails as well. Only res1, s and sr1
        // may be zero.
        fuzz::require(s.blk2.a > 0 && s.blk2.b > 0 && s.blk2.fdef > 0 && s.blk6.fmaxdef > 0 &&
                          s.blk2.fmin > 0 && s.blk2.fmin <= s.blk6.fmaxdef && s.blk2.fstep > 0 &&
                          s.blk3.iz >= 1 && s.blk3.iz <= 3 && s.blk4.res1 >= 0 && s.blk4.s >= 0 &&
                          s.blk4.sr1 >= 0 && s.blk6.zmaxdef > 0 && s.blk4.zmin > 0 &&
                          s.blk4.zmin <= s.blk6.zmaxdef && s.blk4.zo > 0 && s.blk4.zstep > 0 &&
                          !s.blk1.fn.is_blank(),
                      "accepted values pass their checks", content);
        return 0;
    }
    fuzz::require(wgstate.blk3.isel == -1, "a faulty file ends the run", content);
    // The whole screen must equal one of the 32 possible messages. All labels differ, so at most
    // one can match, and extra text or a second message matches none.
    for (std::size_t k = 0; k < 16; ++k) {
        if (shown == message(true, labels[k])) {
            // Record k is the first one missing when exactly k lines exist: a file of 3 lines must
            // name "F.".
            fuzz::require(lines == k, "the end-of-file message names the first missing line", shown);
            return 0;
        }
        if (shown == message(false, labels[k])) {
            // A faulty record k needs at least k + 1 lines; what follows it doesn't matter.
            fuzz::require(lines > k, "the error message names a line that is there", shown);
            return 0;
        }
    }
    // Reached only when no message matched, an empty screen included.
    fuzz::require(false, "a faulty file shows exactly one message naming a record", shown);
    return 0;
}
