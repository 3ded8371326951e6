// One version, written once in the build: the programs' --version, the
// banner and report header (its major and minor part), the manual pages, the
// package changelog show it (the Python module's __version__ is checked by
// its own tests, the packages' Version by the package test).
#include <gtest/gtest.h>

#include <string>

#include "support.h"

namespace {

std::string first_line(const std::string& path) {
    const std::string text = support::read_file(path);
    return text.substr(0, text.find('\n'));
}

class Version : public support::Program {};

TEST_F(Version, EveryPlaceShowsTheProjectVersion) {
    const std::string version = MORVANE_VERSION, release = MORVANE_RELEASE;
    EXPECT_EQ(version.rfind(release + ".", 0), 0u) << "the release is the version's major and minor part";

    EXPECT_EQ(support::run_program(dir, "", "--version").out, "morvane " + version + "\n");
    EXPECT_EQ(support::run_plot(dir, "--version").out, "morvane-plot " + version + "\n");

    // The banner's program line and the report header of a pass.
    const support::Outcome pass = run("1\n3\n0.9\n0.4\n8.2\n8.2\n\n\n3\n");
    EXPECT_NE(pass.out.find("Program: Morvane (v. " + release + ")"), std::string::npos);
    EXPECT_NE(pass.out.find("        Morvane (v. " + release + ")  "), std::string::npos);

    const std::string build = MORVANE_BUILD_DIR;
    EXPECT_EQ(first_line(build + "/morvane.1"),
              ".TH MORVANE 1 \"December 2026\" \"morvane " + version + "\" \"User Commands\"");
    EXPECT_EQ(first_line(build + "/morvane-plot.1"),
              ".TH MORVANE-PLOT 1 \"December 2026\" \"morvane " + version + "\" \"User Commands\"");
    EXPECT_EQ(first_line(build + "/changelog"), "morvane (" + version + ") unstable; urgency=medium");
}

}  // namespace
