// SPDX-License-Identifier: MIT
// morvane-plot on input that is not a clean stored report: what it says, its
// exit status, and that it writes nothing half-done.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <filesystem>

#include "support.h"

namespace {

using support::blanks;
using support::read_file;

// The end is added after the last line as well, so pieces built here can be joined with + and
// still start on a fresh line.
std::string lines(std::initializer_list<std::string> text, const char* end = "\r\n") {
    std::string out;
    for (const std::string& line : text) out += line + end;
    return out;
}

const std::string heading = lines({
    blanks(15) + "A =  0.9000\"      Impedance Analysis        RES =  1.7000",
    blanks(15) + "B =  0.4000\"     ====================        SR =  1.000 u\"",
    blanks(12) + "LC10 =  1.8000\"          (OPTION 1)           FC10 =  6.557 GHz",
    blanks(58) + "FC20 = 13.114 GHz",
    "",
    blanks(19) + " Wavelength        Guide Impedances",
    blanks(10) + "Fre-   ----------------  ----------------------   Total     Peak",
    blanks(9) + "quency  Free-Sp    Guide  Z(P,I)  Z(V,I)  Z(P,V)   Loss      Power",
    blanks(10) + "(GHz)   (In.)     (In.)  (Ohms)  (Ohms)  (Ohms)  (dB/Ft)    (kW)",
    blanks(8) + std::string(67, '-'),
});
// The rows have fixed columns, and the cases below cut them by position. Field 1 ends at character
// 16, and field 7, the loss, fills the eight characters from offset 57 to 64, which is why a
// replacement for it must be exactly eight characters wide.
const std::string row_9 = "          9.0000  1.3114   1.9146  301.57  383.97  488.89  0.0369    221.97";
const std::string row_10 = "         10.0000  1.1803   1.5633  273.59  348.35  443.53  0.0332    244.66";
const std::string row_11 = "         11.0000  1.0730   1.3130  258.00  328.50  418.25  0.0315    262.00";
// The Infinity row has blanks where the wavelengths and the loss would stand. The two cut-short
// cases leave this whole block off.
const std::string ending = lines({
    "        Infinity                   206.57  263.01  334.87            324.05",
    "",
    blanks(11) + "In Central Region of S =  0.500\", Percent Power =  86.90%",
    blanks(6) + std::string(72, '-'),
});
const std::string report = heading + lines({row_9, row_10, row_11}) + ending;

const std::string csv_header = "f_GHz,wl_in,wg_in,zpi_ohm,zvi_ohm,zpv_ohm,loss_dB_per_ft,power_kW\r\n";
// The cells carry the digits as the report prints them, with only the padding gone, so trailing
// zeros such as those in 9.0000 count in the comparison.
const std::string csv_9 = "9.0000,1.3114,1.9146,301.57,383.97,488.89,0.0369,221.97\r\n";
const std::string csv_10 = "10.0000,1.1803,1.5633,273.59,348.35,443.53,0.0332,244.66\r\n";
const std::string csv_11 = "11.0000,1.0730,1.3130,258.00,328.50,418.25,0.0315,262.00\r\n";
// Cells without a value stay empty but keep their commas: two after "inf" for the wavelengths and
// one before the power for the loss.
const std::string csv_infinity = "inf,,,206.57,263.01,334.87,,324.05\r\n";

// The bytes come from arithmetic, not from a random source, so a failure can be repeated. The tail
// is a tempting one: a real title, but it follows zero bytes on the same line and breaks off in
// the third heading line, so it must not count as a report.
std::string binary_junk() {
    std::string junk;
    for (int k = 0; k < 5000; ++k) junk += char((k * 7919 + k / 13) & 0xFF);
    return junk + std::string(3, '\0') + heading.substr(0, 200);
}

// Damage inside a report gives a warning, status 0 and whatever rows could be read; status 1 is
// expected here just for content in which no report is found.
struct Case {
    const char* name;
    std::string content;  // of in.txt
    int status;
    std::string message;  // on standard error; empty: nothing at all
    std::string csv;      // of in-1.csv; empty: no table or figure written
};

// These strings are built at start-up in the order they are defined, so the heading, rows and CSV
// pieces must stay above this table. The CSV text follows the order of the file even when a
// warning is due: rows out of order are not sorted and a doubled row is kept twice.
const Case cases[] = {
    {"a whole report", "old header lines\r\n" + report, 0, "",
     csv_header + csv_9 + csv_10 + csv_11 + csv_infinity},
    {"lines ended by LF alone",
     lines({"x"}, "\n") +
         [] {
             std::string lf = report;
             for (std::size_t at; (at = lf.find("\r\n")) != std::string::npos;) lf.erase(at, 1);
             return lf;
         }(),
     0, "", csv_header + csv_9 + csv_10 + csv_11 + csv_infinity},
    {"an empty file", "", 1, "in.txt: no morvane report found", ""},
    {"a file with no report", "Just some notes\r\nabout a guide\r\n", 1, "in.txt: no morvane report found",
     ""},
    {"binary junk", binary_junk(), 1, "in.txt: no morvane report found", ""},
    {"a report cut in the middle of a row", heading + lines({row_9, row_10}) + row_11.substr(0, 30), 0,
     "in.txt:13: warning: report 1 is cut short", csv_header + csv_9 + csv_10},
    {"a report cut between rows", heading + lines({row_9, row_10}), 0,
     "in.txt:12: warning: report 1 is cut short at the end of the input; 2 rows read",
     csv_header + csv_9 + csv_10},
    {"a field printed as asterisks",
     heading + lines({row_9, row_10.substr(0, 57) + "********" + row_10.substr(65), row_11}) + ending, 0,
     "in.txt:12: warning: field 7 is printed as asterisks",
     csv_header + csv_9 + "10.0000,1.1803,1.5633,273.59,348.35,443.53,,244.66\r\n" + csv_11 + csv_infinity},
    {"a table with no rows", heading + ending, 0, "in.txt:1: warning: report 1 has a table with no rows",
     csv_header + csv_infinity},
    // Rows edited by hand: swapped, doubled, deleted; a number no report prints.
    {"rows out of order", heading + lines({row_9, row_11, row_10}) + ending, 0,
     "in.txt:13: warning: the row's 10.0000 comes after 11.0000 (out of order)",
     csv_header + csv_9 + csv_11 + csv_10 + csv_infinity},
    {"a row doubled", heading + lines({row_9, row_10, row_10, row_11}) + ending, 0,
     "in.txt:13: warning: the row is the row above it again (doubled)",
     csv_header + csv_9 + csv_10 + csv_10 + csv_11 + csv_infinity},
    {"a row missing", heading + lines({row_9, row_10, "         12" + row_11.substr(11)}) + ending, 0,
     "in.txt:13: warning: a row is missing between 10.0000 and 12.0000 (the sweep steps by 1)",
     csv_header + csv_9 + csv_10 + "12.0000" + csv_11.substr(7) + csv_infinity},
    {"a number no report prints",
     heading + lines({row_9, row_10.substr(0, 57) + "    1e39" + row_10.substr(65), row_11}) + ending, 0,
     "in.txt:12: warning: field 7 (\"1e39\") is no number a report prints; its cell is left empty",
     csv_header + csv_9 + "10.0000,1.1803,1.5633,273.59,348.35,443.53,,244.66\r\n" + csv_11 + csv_infinity},
};

class PlotDamagedInput : public support::InTempDir {
protected:
    // Files whose names begin with a dot: temporary files left behind.
    std::vector<std::string> hidden_files() const {
        std::vector<std::string> found;
        // The iterator leaves out "." and "..", so a leading dot here does mean a file or folder
        // somebody made. Its order is unspecified, which is harmless because callers look only at
        // whether the list is empty or at its size.
        for (const auto& entry : std::filesystem::directory_iterator(dir))
            if (entry.path().filename().string()[0] == '.') found.push_back(entry.path().filename());
        return found;
    }
};

TEST_F(PlotDamagedInput, StatusMessageAndOutputsFollowWhatTheFileHolds) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Outputs of the case before must go first: the empty file comes after cases that draw,
        // and an old in-1.svg would make its check for no figure fail.
        std::filesystem::remove("in-1.csv");
        std::filesystem::remove("in-1.svg");
        support::write_file(dir + "/in.txt", c.content);
        // Without -o the outputs take the input's name less its extension, so report 1 of in.txt
        // gives in-1.csv and in-1.svg.
        const support::Outcome run = support::run_plot(dir, "--csv in.txt");
        EXPECT_EQ(run.status, c.status);
        if (c.message.empty()) {
            EXPECT_EQ(run.err, "");
        } else {
            // This is a search for a part of the text, so an expected message may stop early, as
            // "report 1 is cut short" does, and other output may surround it.
            EXPECT_NE(run.err.find("morvane-plot: " + c.message), std::string::npos) << run.err;
        }
        // The table and the figure stand or fall together, so an empty expected CSV also means no
        // figure.
        EXPECT_EQ(std::filesystem::exists(dir + "/in-1.svg"), !c.csv.empty());
        if (!c.csv.empty()) {
            EXPECT_EQ(read_file(dir + "/in-1.csv"), c.csv);
        }
        EXPECT_EQ(hidden_files(), std::vector<std::string>{});
    }
}

// A file of more reports than are drawn from one: the first are drawn,
// the rest counted and left out.
TEST_F(PlotDamagedInput, AFileOfMoreThanAThousandReportsDrawsTheFirstThousand) {
    std::string many;
    // One row per report keeps the input small: 1002 reports leave 2 beyond the limit of 1000, the
    // count named in the message.
    for (int k = 0; k < 1002; ++k) many += heading + lines({row_9}) + ending;
    support::write_file(dir + "/many.txt", many);
    const support::Outcome run = support::run_plot(dir, "-o out many.txt");
    // Leaving reports out gives status 1 even though the first thousand figures are written.
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "morvane-plot: many.txt: 2 reports beyond the 1000 drawn from one file, left out\n");
    EXPECT_TRUE(std::filesystem::exists(dir + "/out-1000.svg"));
    EXPECT_FALSE(std::filesystem::exists(dir + "/out-1001.svg"));
}

TEST_F(PlotDamagedInput, AnEmptyTableStillGivesItsFigureWithANote) {
    support::write_file(dir + "/in.txt", heading + ending);
    ASSERT_EQ(support::run_plot(dir, "in.txt").status, 0);
    const std::string svg = read_file(dir + "/in-1.svg");
    // "empty" as PLplot writes it, one character reference per letter.
    EXPECT_NE(svg.find("&#x65;&#x6d;&#x70;&#x74;&#x79;"), std::string::npos);
}

TEST_F(PlotDamagedInput, FilesThatCannotBeReadAreNamedAndTheOthersStillDrawn) {
    std::filesystem::create_directory(dir + "/folder");
    support::write_file(dir + "/good.txt", report);
    const support::Outcome run = support::run_plot(dir, "--csv -o out folder missing.txt good.txt");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("morvane-plot: folder: Is a directory"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("morvane-plot: missing.txt: No such file or directory"), std::string::npos)
        << run.err;
    // Numbers are given to reports found, not to arguments: good.txt comes third on the command
    // line, yet its report is number 1 because the two names before it gave none.
    EXPECT_EQ(read_file(dir + "/out-1.csv"), csv_header + csv_9 + csv_10 + csv_11 + csv_infinity);
    EXPECT_FALSE(std::filesystem::exists(dir + "/out-2.svg"));
    EXPECT_EQ(hidden_files(), std::vector<std::string>{});
}

TEST_F(PlotDamagedInput, AnOutputThatCannotBeWrittenFailsWithoutAHalfFile) {
    support::write_file(dir + "/in.txt", report);
    const support::Outcome run = support::run_plot(dir, "--csv -o no/such/folder/x in.txt");
    EXPECT_EQ(run.status, 1);
    // The table's failure, then the figure's, though the two are written side by side.
    EXPECT_EQ(run.err,
              "morvane-plot: no/such/folder/x-1.csv: No such file or directory\n"
              "morvane-plot: no/such/folder/x-1.svg: No such file or directory\n");
    EXPECT_EQ(hidden_files(), std::vector<std::string>{});
}

// A run ended by a signal in the middle of a report leaves neither its
// temporary files nor anything under a final name.
TEST_F(PlotDamagedInput, AnInterruptedRunLeavesNoFileBehind) {
    for (const int signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(signal);
        const std::string fifo = dir + "/in.txt";
        // The second pass needs this, since mkfifo fails when the name already exists.
        std::filesystem::remove(fifo);
        ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
        const pid_t child = ::fork();
        // Only the child enters here. If execl succeeds it never returns; otherwise _exit ends the
        // copy at once with 127, without running the test program's own exit handlers.
        if (child == 0) {
            ::setenv("LSAN_OPTIONS", "detect_leaks=0", 1);
            ::execl(MORVANE_PLOT_PROGRAM, "morvane-plot", "--csv", "in.txt", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        // The report begins, then the input waits: its table is being written.
        // (The reader looks some lines ahead, so more rows than that are sent.)
        const int writer = ::open(fifo.c_str(), O_WRONLY);
        // Opening a FIFO for writing waits until a reader has it open, so by now the child is at
        // its input.
        ASSERT_GE(writer, 0);
        // The text has no ending block, and the writer stays open until the child is gone, so the
        // child sees neither the end of the report nor the end of the file and has to wait for
        // more.
        std::string begun = heading;
        for (int k = 0; k < 20; ++k) begun += row_9 + "\r\n";
        ASSERT_EQ(::write(writer, begun.data(), begun.size()), ssize_t(begun.size()));
        // Polls for the temporary file 200 times at 10 ms, about two seconds at most, because
        // nothing else tells when the child has started writing.
        for (int k = 0; k < 200 && hidden_files().empty(); ++k) ::usleep(10'000);
        // The signal has to arrive while a temporary file exists; otherwise the checks for
        // leftovers below would pass without proving anything.
        EXPECT_EQ(hidden_files().size(), 1u);
        ::kill(child, signal);
        int status = 0;
        // The wait must come before the looks at the folder, so that the child has finished its
        // cleaning up.
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ::close(writer);
        // WIFSIGNALED is false for a process that exits with a status of its own, so the child
        // must tidy up and still die of the signal it was sent.
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal);
        EXPECT_EQ(hidden_files(), std::vector<std::string>{});
        EXPECT_FALSE(std::filesystem::exists(dir + "/in-1.csv"));
        EXPECT_FALSE(std::filesystem::exists(dir + "/in-1.svg"));
    }
}

TEST_F(PlotDamagedInput, ABadCommandLineGivesTheUsageAndStatus2) {
    support::write_file(dir + "/in.txt", report);
    // In turn: no file at all, an unsupported format, an unknown long option, an unknown short
    // one, and -o without its value.
    const char* command_lines[] = {"", "--format gif in.txt", "--colour in.txt", "-x in.txt", "in.txt -o"};
    for (const char* arguments : command_lines) {
        SCOPED_TRACE(arguments);
        const support::Outcome run = support::run_plot(dir, arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find("usage: morvane-plot [-o PREFIX] [--format svg|png|pdf] [--csv] FILE...\n"),
                  std::string::npos)
            << run.err;
        // Most of these lines do name a readable in.txt, so the whole command line has to be
        // accepted before anything is drawn.
        EXPECT_FALSE(std::filesystem::exists(dir + "/in-1.svg"));
    }
}

TEST_F(PlotDamagedInput, HelpAndVersionAnswerAndEndWithStatus0) {
    const support::Outcome help = support::run_plot(dir, "--help");
    EXPECT_EQ(help.status, 0);
    // rfind with position 0 can match only at the very start, which makes it a test for a prefix.
    // Here the usage is on standard output, whereas a bad command line puts it on standard error.
    EXPECT_EQ(help.out.rfind("usage: morvane-plot", 0), 0u);
    const support::Outcome version = support::run_plot(dir, "--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "morvane-plot " MORVANE_VERSION "\n");
}

}  // namespace
