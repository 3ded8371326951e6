// SPDX-License-Identifier: MIT
// The keyboard input ending at every prompt of every function and option:
// an error stop with status 2 and "End of file", and an output file holding
// exactly the passes whose reports were shown before the end.
#include <filesystem>
#include <string>
#include <vector>

#include "support.h"

namespace {

using support::count_of;
using support::read_file;

class EndOfInput : public support::Program {};

// A dialog as its answers, one per prompt.
struct Dialog {
    const char* name;
    std::vector<std::string> answers;
};

std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const std::vector<std::string> stored = {"1", "out.txt"};
const std::vector<std::string> new_option = {"1"};
const std::vector<std::string> recycle = {"2"};

// Every option of both functions, each pass stored in the same file.
const Dialog dialogs[] = {
    {"analysis options 1, 2 and 3",
     std::vector<std::string>{"1", "1", "0.9", "0.4", "2", "5", "0.5", "10", "10", ""} + stored + new_option +
         std::vector<std::string>{"2", "", "", "", "", ""} + stored + new_option +
         std::vector<std::string>{"3", "", "", "", "", ""} + stored + std::vector<std::string>{"3"}},
    {"synthesis options 1 and 2 of the height",
     std::vector<std::string>{"2", "1", "1", "0.9", "2", "5", "10", "300", "340", "20", "1"} + stored +
         recycle +
         std::vector<std::string>{"2", "2", "1", "0.9", "2", "5", "10", "12", "0.5", "10", "300", "1"} +
         stored + std::vector<std::string>{"3"}},
    {"synthesis option 2 of the width and option 3",
     std::vector<std::string>{"2", "2", "2", "", "", "", "1.0", "3.0", "1.0", "3.0", "400", "1"} + stored +
         recycle + std::vector<std::string>{"2", "3", "1", "0.9", "10", "12", "0.5", "10", "300", "1"} +
         stored + std::vector<std::string>{"3"}},
};

std::string keyboard(const std::vector<std::string>& answers, std::size_t count) {
    std::string text;
    for (std::size_t k = 0; k < count; ++k) text += answers[k] + "\n";
    return text;
}

// The header's clock reading differs from run to run: masked for comparison.
std::string without_clock(std::string text) {
    for (auto at = text.find("Date:"); at != std::string::npos; at = text.find("Date:", at + 1)) {
        const auto end = text.find(" Hours", at);
        if (end != std::string::npos) text.replace(at, end - at, "Date:(clock)");
    }
    return text;
}

// The first `passes` passes of a stored file: each ends in its storage line.
std::string first_passes(const std::string& file, std::size_t passes) {
    const std::string end = "      Output data stored in User filename: out.txt             \r\n";
    std::size_t at = 0;
    for (std::size_t k = 0; k < passes; ++k) {
        const auto found = file.find(end, at);
        if (found == std::string::npos) return "(fewer passes in the complete file)";
        at = found + end.size();
    }
    return file.substr(0, at);
}

TEST_F(EndOfInput, AtEveryPromptStopsAndKeepsEveryStoredPass) {
    for (const Dialog& dialog : dialogs) {
        const auto complete = run(keyboard(dialog.answers, dialog.answers.size()));
        ASSERT_EQ(complete.status, 0) << dialog.name << '\n' << complete.err << complete.out;
        const std::string whole_file = without_clock(read_file(dir + "/out.txt"));
        ASSERT_EQ(count_of(whole_file, "Output data stored in User filename"), 3u - (dialog.name[0] == 's'))
            << dialog.name;

        for (std::size_t k = 0; k < dialog.answers.size(); ++k) {
            std::filesystem::remove(dir + "/out.txt");
            const auto cut = run(keyboard(dialog.answers, k));
            EXPECT_EQ(cut.status, 2) << dialog.name << ", " << k << " answers";
            EXPECT_NE(cut.err.find("Morvane run-time error: End of file"), std::string::npos)
                << dialog.name << ", " << k << " answers: " << cut.err;
            const std::size_t shown = count_of(cut.out, "Output data stored in User filename");
            if (shown == 0) {
                EXPECT_FALSE(std::filesystem::exists(dir + "/out.txt")) << dialog.name << ", " << k;
                continue;
            }
            EXPECT_EQ(without_clock(read_file(dir + "/out.txt")), first_passes(whole_file, shown))
                << dialog.name << ", " << k << " answers";
        }
    }
}

}  // namespace
