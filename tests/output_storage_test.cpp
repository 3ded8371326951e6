// SPDX-License-Identifier: MIT
// Output storage over passes: the file gets exactly the report lines of every
// pass with storage on, in screen order; names switch files; failures stop.
#include <filesystem>

#include "support.h"

namespace {

using support::count_of;
using support::read_file;

class OutputStorage : public support::Program {};

// Analysis option 2 of the delivered guide with every default, as a first
// pass (function and option) or a new-option pass (option only), up to the
// storage question.
support::Answers first_pass() { return support::Answers().analysis(2).guide("", "").sweep("", "", ""); }
support::Answers option_pass() { return support::Answers().option(2).guide("", "").sweep("", "", ""); }

std::string stored_line(const std::string& name) {
    return "      Output data stored in User filename: " + name + std::string(20 - name.size(), ' ') + "\r\n";
}

// One pass's text in the file: from its header's empty first line to its
// "Output data stored" line.
std::string first_segment(const std::string& file, const std::string& name) {
    const auto end = file.find(stored_line(name));
    return end == std::string::npos ? "" : file.substr(0, end + stored_line(name).size());
}

TEST_F(OutputStorage, TheSameNameCollectsPassesAndAPassWithoutStorageAddsNothing) {
    const auto run = this->run(first_pass()
                                   .storage("out.txt")
                                   .recycle()
                                   .then(first_pass())
                                   .storage("")  // the same name kept
                                   .new_option()
                                   .then(option_pass())
                                   .no_storage()
                                   .end());
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string file = read_file(dir + "/out.txt");
    const std::string pass = first_segment(file, "out.txt");
    ASSERT_FALSE(pass.empty());
    EXPECT_TRUE(pass.starts_with("\r\n      ----"));
    EXPECT_EQ(file, pass + pass);                      // same date, same guide: two identical passes
    EXPECT_NE(run.out.find(pass), std::string::npos);  // byte for byte what the screen showed
    EXPECT_EQ(count_of(run.out, "Sensitivity Analysis"), 3u);
    EXPECT_EQ(count_of(run.out, "Output data stored in User filename"), 2u);
}

TEST_F(OutputStorage, ANewNameLeavesTheFirstFileComplete) {
    const auto run =
        this->run(first_pass().storage("a.txt").recycle().then(first_pass()).storage("b.txt").end());
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string a = read_file(dir + "/a.txt");
    const std::string b = read_file(dir + "/b.txt");
    EXPECT_EQ(a, first_segment(a, "a.txt"));
    EXPECT_EQ(b, first_segment(b, "b.txt"));
    EXPECT_EQ(count_of(a, "Sensitivity Analysis"), 1u);
    EXPECT_EQ(count_of(b, "Sensitivity Analysis"), 1u);
}

TEST_F(OutputStorage, AnOlderLongerFileKeepsOnlyThisRunsLines) {
    support::write_file(dir + "/out.txt", std::string(100000, '#'));
    const auto run = this->run(first_pass().storage("").end());  // blank name: the defaults file's out.txt
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string file = read_file(dir + "/out.txt");
    EXPECT_EQ(file, first_segment(file, "out.txt"));
    EXPECT_EQ(file.find('#'), std::string::npos);
}

TEST_F(OutputStorage, TheEndOfInputKeepsEveryLineAlreadyStored) {
    const auto run = this->run(first_pass().storage("out.txt").recycle().typed("1"));  // then the input ends
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("End of file"), std::string::npos) << run.err;
    const std::string file = read_file(dir + "/out.txt");
    EXPECT_EQ(file, first_segment(file, "out.txt"));
    EXPECT_FALSE(file.empty());
}

TEST_F(OutputStorage, NamesThatCannotTakeTheReportStopAfterTheHeader) {
    support::write_file(dir + "/MorvaneDEMO.DEF", support::example_defaults);
    std::filesystem::create_directory(dir + "/folder");
    struct {
        const char* name;
        const char* message;
    } const cases[] = {
        {"MorvaneDEMO.DEF", "File already opened in another unit"},
        {"./MorvaneDEMO.DEF", "File already opened in another unit"},
        {".keyboard", "File already opened in another unit"},  // the answers being read
        {".out", "File already opened in another unit"},       // where the screen goes
        {"folder", "'folder' is a directory"},
        {"missing/out.txt", "No such file or directory"},
        {"/dev/full", "/dev/full: No space left on device"},
    };
    for (const auto& c : cases) {
        const auto run = this->run(first_pass().storage(c.name).end());
        EXPECT_EQ(run.status, 2) << c.name;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.name << ": " << run.err;
        EXPECT_NE(run.out.find("Rectangular Waveguide Transmission Lines:"), std::string::npos) << c.name;
        EXPECT_EQ(run.out.find("OPERATION selected"), std::string::npos) << c.name;
    }
}

TEST_F(OutputStorage, TheAnswerIsRoundedAndTheNameCutToTwentyCharacters) {
    struct {
        const char* answer;
        bool stored;
    } const cases[] = {{"1", true},  {"1.4", true}, {"0.5", true}, {"1.5", false},
                       {"2", false}, {"0", false},  {"-1", false}, {"", false}};
    for (const auto& c : cases) {
        std::filesystem::remove(dir + "/abcdefghijklmnopqrst");
        const auto run = this->run(first_pass().typed(c.answer).typed("abcdefghijklmnopqrstuvwxy").end());
        EXPECT_EQ(std::filesystem::exists(dir + "/abcdefghijklmnopqrst"), c.stored) << c.answer;
        if (!c.stored) {
            // The name line is then read as the OPERATION answer, a bad value.
            EXPECT_EQ(run.status, 2) << c.answer;
        } else {
            EXPECT_EQ(run.status, 0) << c.answer;
        }
    }
}

}  // namespace
