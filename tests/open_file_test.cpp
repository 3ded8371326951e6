// SPDX-License-Identifier: MIT
// Opening files by name on units 1 and 2: the same file twice, another file,
// the defaults file's name, a directory, a missing file, old content.
#include <sys/stat.h>
#include <unistd.h>

#include "io/io.h"
#include "support.h"

namespace {

using support::read_file;
using support::write_file;

// Tests share the unit table behind the text functions, so a file left connected by one would
// still be open in the next.
class OpenFile : public support::Console {
protected:
    void SetUp() override {
        Console::SetUp();
        connect();
    }
    void TearDown() override {
        // Units are closed while the base fixture is still set up, before its own cleanup runs.
        text::close_all();
        Console::TearDown();
    }
    // The A20 field sets shorter text to the right, so expected lines begin with 20 minus the text
    // length in blanks: 15 for "first", 14 for "second".
    static void line(const char* t) {
        // One advancing statement holding one literal of the caller's text.
        static constexpr text::Layout one = text::layout<"(A20)">;
        text::write(text::output_file_unit, one, {std::string_view(t)});
    }
};
using OpenFileDeathTest = OpenFile;

// The second name differs in its ./ prefix and trailing blanks but leads to the same file.
// Treating it as a new file would cut the old content, and "first" would be lost.
TEST_F(OpenFile, TheSameFileUnderAnotherNameStaysConnectedAndAppends) {
    text::open_unit(text::output_file_unit, "out.txt", text::OpenStatus::none);
    line("first");
    text::open_unit(text::output_file_unit, "./out.txt           ", text::OpenStatus::none);
    line("second");
    text::close_all();
    EXPECT_EQ(read_file("out.txt"), std::string(15, ' ') + "first\r\n" + std::string(14, ' ') + "second\r\n");
}

TEST_F(OpenFile, ANewNameClosesTheOldFileWithItsContent) {
    text::open_unit(text::output_file_unit, "a.txt", text::OpenStatus::none);
    line("in a");
    text::open_unit(text::output_file_unit, "b.txt", text::OpenStatus::none);
    // This check comes before close_all, so it shows that connecting b.txt was itself enough to
    // finish a.txt. The later check shows that writing to b.txt left it alone.
    EXPECT_EQ(read_file("a.txt"), std::string(16, ' ') + "in a\r\n");
    line("in b");
    text::close_all();
    EXPECT_EQ(read_file("a.txt"), std::string(16, ' ') + "in a\r\n");
    EXPECT_EQ(read_file("b.txt"), std::string(16, ' ') + "in b\r\n");
}

TEST_F(OpenFile, OldContentBehindTheFirstStatementIsCutAtOnce) {
    write_file("out.txt", std::string(5000, 'x') + "\n");
    text::open_unit(text::output_file_unit, "out.txt", text::OpenStatus::none);
    line("new");
    // There is no close before the read: the old 5001 characters must be gone, and the new line on
    // disk, as soon as the statement is done.
    EXPECT_EQ(read_file("out.txt"), std::string(17, ' ') + "new\r\n");
}

TEST_F(OpenFile, NameKeepsLeadingBlanksAndLosesTrailingOnes) {
    text::open_unit(text::output_file_unit, " lead.txt   ", text::OpenStatus::none);
    line("x");
    text::close_all();
    // The name looked up has the leading blank but not the trailing ones, so keeping or dropping
    // both would fail.
    EXPECT_EQ(access(" lead.txt", F_OK), 0);
}

TEST_F(OpenFileDeathTest, TheDefaultsFileCannotAlsoBeTheOutputFile) {
    write_file("MorvaneDEMO.DEF", "t\n");
    text::open_unit(text::defaults_unit, "MorvaneDEMO.DEF", text::OpenStatus::old);
    // The ./ prefix makes the names differ as text, so the refusal has to rest on both leading to
    // the same file.
    EXPECT_EXIT(text::open_unit(text::output_file_unit, "./MorvaneDEMO.DEF", text::OpenStatus::none),
                testing::ExitedWithCode(2), "unit 1.*\n.*File already opened in another unit");
}

// A status of old demands an existing file, whereas none creates a missing one but not a missing
// folder on its path. A directory is refused under either status.
TEST_F(OpenFileDeathTest, FailedOpensNameTheirCause) {
    ::mkdir("folder", 0755);
    EXPECT_EXIT(text::open_unit(text::output_file_unit, "folder", text::OpenStatus::none),
                testing::ExitedWithCode(2), "'folder' is a directory");
    EXPECT_EXIT(text::open_unit(text::defaults_unit, "MorvaneDEMO.DEF", text::OpenStatus::old),
                testing::ExitedWithCode(2), "File 'MorvaneDEMO.DEF' does not exist");
    EXPECT_EXIT(text::open_unit(text::output_file_unit, "missing/out.txt", text::OpenStatus::none),
                testing::ExitedWithCode(2), "No such file or directory");
    EXPECT_EXIT(text::open_unit(text::defaults_unit, "folder", text::OpenStatus::old),
                testing::ExitedWithCode(2), "'folder' is a directory");
}

TEST_F(OpenFileDeathTest, PermissionsDecideReadOnlyAndDeniedOpens) {
    // The superuser can open and write both files despite their modes, so neither expected exit
    // would happen.
    if (::geteuid() == 0) GTEST_SKIP() << "file permissions do not bind the superuser";
    write_file("readonly.txt", "old\n");
    ::chmod("readonly.txt", 0444);
    // Opening a file that can only be read succeeds, and the error comes with the first write.
    // With mode 0, further down, the open itself fails.
    text::open_unit(text::output_file_unit, "readonly.txt", text::OpenStatus::none);
    EXPECT_EXIT(line("x"), testing::ExitedWithCode(2), "Cannot write to file opened for READ");
    write_file("closed.txt", "old\n");
    ::chmod("closed.txt", 0);
    EXPECT_EXIT(text::open_unit(text::defaults_unit, "closed.txt", text::OpenStatus::old),
                testing::ExitedWithCode(2), "Permission denied trying to open file 'closed.txt'");
}

}  // namespace
