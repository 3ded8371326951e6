// The whole program as a process: passes, exit statuses, the missing
// defaults file.
#include "support.h"

namespace {

const std::string defaults =
    "Morvane test defaults\n2.84\n1.34\n3.0\n3.95\n2.6\n0.05\n1\n4.0\n1.0\n1.0\n500\n300\n400\n20\nout.txt\n";

class RunLoop : public support::InTempDir {};

std::size_t count(const std::string& haystack, const std::string& needle) {
    std::size_t n = 0;
    for (auto at = haystack.find(needle); at != std::string::npos; at = haystack.find(needle, at + 1)) ++n;
    return n;
}

TEST_F(RunLoop, WithoutTheDefaultsFileNothingIsShownAndTheStopNamesIt) {
    const support::Run run = support::run_program(dir, "");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("File 'MorvaneDEMO.DEF' does not exist"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("unit 2"), std::string::npos) << run.err;
}

TEST_F(RunLoop, ARecycleRunsAnotherPassWithTheSameDateAndExitEndsWithStatusZero) {
    support::write_file(dir + "/MorvaneDEMO.DEF", defaults);
    const support::Run run = support::run_program(dir, "2\n3\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(count(run.out, "Morvane (v. 1.0)"), 2u);
    EXPECT_EQ(count(run.out, "OPERATION selected = "), 2u);
    const auto first = run.out.find("Date:");
    const auto second = run.out.find("Date:", first + 1);
    EXPECT_EQ(run.out.substr(first, 34), run.out.substr(second, 34));
    EXPECT_TRUE(run.out.ends_with("      OPERATION selected = "));  // the screen line stays open
    EXPECT_EQ(run.err, "");
}

TEST_F(RunLoop, TheEndOfInputAtThePromptIsAnErrorStop) {
    support::write_file(dir + "/MorvaneDEMO.DEF", defaults);
    const support::Run run = support::run_program(dir, "");
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("End of file"), std::string::npos) << run.err;
}

}  // namespace
