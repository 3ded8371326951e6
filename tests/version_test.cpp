// SPDX-License-Identifier: MIT
// One version, written once in the build: the programs' --version, the
// banner and report header (its major and minor part), the manual pages, the
// package changelog show it (the Python module's __version__ is checked by
// its own tests, the packages' Version by the package test).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "support.h"

namespace {

// The first line of a file that begins with `start`.
std::string line_starting(const std::string& path, const std::string& start) {
    const std::string text = support::read_file(path);
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        if (text.compare(at, start.size(), start) == 0) return text.substr(at, end - at);
        at = end + 1;
    }
    return {};
}

class Version : public support::Program {};

TEST_F(Version, EveryPlaceShowsTheProjectVersion) {
    const std::string version = MORVANE_VERSION, release = MORVANE_RELEASE;
    EXPECT_EQ(version.rfind(release + ".", 0), 0u) << "the release is the version's major and minor part";

    EXPECT_EQ(support::run_program(dir, "", "--version").out, "morvane " + version + "\n");
    EXPECT_EQ(support::run_plot(dir, "--version").out, "morvane-plot " + version + "\n");
    EXPECT_EQ(support::run_report(dir, "--version").out, "morvane-report " + version + "\n");

    // The banner's program line and the report header of a pass.
    const support::Outcome pass = run("1\n3\n0.9\n0.4\n8.2\n8.2\n\n\n3\n");
    EXPECT_NE(pass.out.find("Program: Morvane (v. " + release + ")"), std::string::npos);
    EXPECT_NE(pass.out.find("        Morvane (v. " + release + ")  "), std::string::npos);

    const std::string build = MORVANE_BUILD_DIR;
    EXPECT_EQ(line_starting(build + "/morvane.1", ".TH"),
              ".TH MORVANE 1 \"December 2026\" \"morvane " + version + "\" \"User Commands\"");
    EXPECT_EQ(line_starting(build + "/morvane-plot.1", ".TH"),
              ".TH MORVANE-PLOT 1 \"December 2026\" \"morvane " + version + "\" \"User Commands\"");
    EXPECT_EQ(line_starting(build + "/morvane-report.1", ".TH"),
              ".TH MORVANE-REPORT 1 \"December 2026\" \"morvane " + version + "\" \"User Commands\"");
    EXPECT_EQ(line_starting(build + "/changelog", "morvane ("),
              "morvane (" + version + ") unstable; urgency=medium");
}

}  // namespace
