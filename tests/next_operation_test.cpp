// SPDX-License-Identifier: MIT
// The closing lines of a pass and the OPERATION answer that decides the next.
#include "core/wgstate.h"
#include "dialog/driver.h"
#include "io/io.h"
#include "support.h"

namespace {

// This line goes to the screen and, with storage on, to the output file as well. The menu below
// goes to the screen alone.
const std::string rule = "      " + std::string(72, '-') + "\r\n";
const std::string menu =
    "\r\n"
    "      Rectangular Waveguide calculations completed. Select next OPERATION:\r\n"
    "               1. Select new OPTION.\r\n"
    "               2. RECYCLE and CONTINUE.\r\n"
    "              *3. EXIT to operating system.\r\n"
    "      OPERATION selected = ";
// The file name is followed by blanks up to the end of its field, and they count in the exact
// comparison.
const std::string stored = "      Output data stored in User filename: out.txt             \r\n";

class NextOperation : public support::Console {
protected:
    // The state is global and outlives a test, so it is cleared before the file name is set.
    // Without this, an istore or isel from one test would leak into the next.
    void SetUp() override {
        Console::SetUp();
        wgstate = {};
        wgstate.blk1.fn.assign("out.txt");
    }
};

TEST_F(NextOperation, AnswersMapToTheNextPassOrTheEnd) {
    // Rounding comes first: 0.4 becomes 0 and falls back to 3, while 0.5 becomes 1. Too large a
    // number is not replaced by the default: 99 is stored as it is, and 3e9 is held at the largest
    // 32-bit integer.
    struct {
        const char* answer;
        std::int32_t isel;
    } const cases[] = {
        {"", 3},    {"0", 3},    {"0.4", 3}, {"-1", 3},   {"3", 3}, {"2.5", 3}, {"99", 99},
        {"0.5", 1}, {"1.49", 1}, {"1.5", 2}, {"2.49", 2}, {"1", 1}, {"2", 2},   {"3e9", 2147483647},
    };
    for (const auto& c : cases) {
        connect(std::string(c.answer) + "\n");
        pass_workspace w;
        next_operation(w);
        EXPECT_EQ(wgstate.blk3.isel, c.isel) << '"' << c.answer << '"';
        EXPECT_EQ(screen_text(), rule + menu) << '"' << c.answer << '"';
    }
}

TEST_F(NextOperation, WithStorageTheFileGetsTheRuleAndTheStoredLineOnly) {
    connect("3\n");
    wgstate.blk3.istore = 1;
    // The unit has to be connected beforehand, since with istore set next_operation writes to it.
    text::open_unit(text::output_file_unit, "out.txt", text::OpenStatus::none);
    pass_workspace w;
    next_operation(w);
    EXPECT_EQ(screen_text(), rule + stored + menu);
    // The file is read without a close in the test, so both lines must have reached it by the time
    // next_operation returns.
    EXPECT_EQ(support::read_file("out.txt"), rule + stored);
}

using NextOperationDeathTest = NextOperation;

// Each call ends the process, so EXPECT_EXIT runs it in a child and matches the status and the
// error text. The input is connected anew for the second case.
TEST_F(NextOperationDeathTest, ALetterOrTheEndOfInputIsAnErrorStop) {
    pass_workspace w;
    connect("x\n");
    EXPECT_EXIT(next_operation(w), testing::ExitedWithCode(2), "Bad value during floating point read");
    connect("");
    EXPECT_EXIT(next_operation(w), testing::ExitedWithCode(2), "End of file");
}

}  // namespace
