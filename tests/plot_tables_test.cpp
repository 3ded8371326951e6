// SPDX-License-Identifier: MIT
// morvane-plot's tables: every report of a stored file or a transcript as CSV,
// each cell exactly as the report printed it.
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <sstream>

#include "support.h"

namespace {

using support::blanks;
using support::read_file;

std::vector<std::string> csv_lines(const std::string& path) { return support::lines_of(read_file(path)); }

std::vector<std::string> cells(const std::string& row) {
    std::vector<std::string> out(1);
    for (char c : row) {
        if (c == ',')
            out.emplace_back();
        else
            out.back().push_back(c);
    }
    return out;
}

std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

std::string joined(const std::vector<std::string>& cells) {
    std::string out;
    for (std::size_t k = 0; k < cells.size(); ++k) out += (k ? "," : "") + cells[k];
    return out;
}

bool is_rule(const std::string& line, std::size_t indent, std::size_t hyphens) {
    return line == blanks(indent) + std::string(hyphens, '-');
}

// The rows of report k (from 1) of a stored file, each split at its blanks
// into the cells a CSV row should hold: found without the reader under test,
// from the rule under the column heads to the closing rule.
std::vector<std::string> printed_rows(const std::string& stored, std::size_t k, std::size_t columns) {
    const std::vector<std::string> lines = support::lines_of(stored);
    std::size_t line = 0, found = 0;
    for (; line < lines.size() && found < k; ++line)
        if (is_rule(lines[line], 8, 67) || is_rule(lines[line], 10, 64) || is_rule(lines[line], 17, 50) ||
            is_rule(lines[line], 5, 74))
            ++found;
    std::vector<std::string> rows;
    std::string frequency, wavelength;  // of a block of mode lines
    for (; line < lines.size() && !is_rule(lines[line], 6, 72); ++line) {
        const std::string& text = lines[line];
        std::vector<std::string> w = words(text);
        if (w.empty() || text.find("Central Region") != std::string::npos) continue;
        std::vector<std::string> cells(columns);
        if (text.find("Guide in Cutoff") != std::string::npos) {
            cells[0] = w[0], cells[1] = w[1];
        } else if (text.find("All Modes in Cutoff") != std::string::npos) {
            cells[0] = w[0];
        } else if (w[0] == "Infinity") {
            cells = {"inf", "", "", w[1], w[2], w[3], "", w[4]};
        } else if (columns == 6 && w.size() == 6) {
            cells = w, frequency = w[0], wavelength = w[1];
        } else if (columns == 6 && w.size() == 4) {
            cells = {frequency, wavelength, w[0], w[1], w[2], w[3]};
        } else {
            cells = w;
        }
        rows.push_back(joined(cells));
    }
    return rows;
}

// The six reports of one run, stored and shown, read once for all tests here.
class PlotTables : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir = std::filesystem::temp_directory_path() / ("morvane-plot-tables-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        support::write_file(dir + "/MorvaneDEMO.DEF", support::example_defaults);
        const support::Outcome run = support::run_program(dir, support::six_reports);
        ASSERT_EQ(run.status, 0) << run.err;
        support::write_file(dir + "/screen.txt", run.out);
        stored = read_file(dir + "/all.txt");
        const support::Outcome from_file = support::run_plot(dir, "--csv all.txt");
        ASSERT_EQ(from_file.status, 0) << from_file.err;
        EXPECT_EQ(from_file.err, "");
        const support::Outcome from_screen = support::run_plot(dir, "--csv -o shown screen.txt");
        ASSERT_EQ(from_screen.status, 0) << from_screen.err;
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(dir); }
    static std::string dir, stored;
};
std::string PlotTables::dir, PlotTables::stored;

struct TableCase {
    std::size_t report;
    const char* header;
    std::size_t rows;  // data rows the report printed, the Infinity row included
};

const TableCase tables[] = {
    {1, "f_GHz,wl_in,wg_in,zpi_ohm,zvi_ohm,zpv_ohm,loss_dB_per_ft,power_kW", 9},
    {2, "f_GHz,wl_in,wg_in,s_zo_a,s_zo_b,s_wg_a,s_phase_a", 109},
    {3, "f_GHz,wl_in,m,n,fc_GHz,wg_in", 421 + 60},  // TE01 joins TE10 from 11.81 GHz
    {4, "fc10_GHz,wl_in,wg_in,b_in,zpi_ohm,zvi_ohm,zpv_ohm,loss_dB_per_ft,power_inf_kW", 41},
    {5, "f_GHz,wl_in,wg_in,zpi_ohm,zvi_ohm,zpv_ohm,loss_dB_per_ft,power_kW", 44},
    {6, "f_GHz,wl_in,wg_in,s_zo_a,s_zo_b,s_wg_a,s_phase_a", 43},
};

TEST_F(PlotTables, EachReportGivesItsPrintedFieldsRowByRow) {
    for (const TableCase& t : tables) {
        SCOPED_TRACE("report " + std::to_string(t.report));
        const std::vector<std::string> csv = csv_lines(dir + "/all-" + std::to_string(t.report) + ".csv");
        ASSERT_FALSE(csv.empty());
        EXPECT_EQ(csv[0], t.header);
        const std::vector<std::string> expected =
            printed_rows(stored, t.report, std::count(t.header, t.header + std::strlen(t.header), ',') + 1);
        EXPECT_EQ(expected.size(), t.rows);
        EXPECT_EQ(std::vector<std::string>(csv.begin() + 1, csv.end()), expected);
    }
}

TEST_F(PlotTables, KnownRowsReadAsTheReportsPrintThem) {
    const auto impedance = csv_lines(dir + "/all-1.csv");
    EXPECT_EQ(impedance[4], "10.0000,1.1803,1.5633,273.59,348.35,443.53,0.0332,244.66");
    EXPECT_EQ(impedance.back(), "inf,,,206.57,263.01,334.87,,324.05");
    // Synthesis versus impedances: the swept column shows each level as typed.
    const auto synthesis = csv_lines(dir + "/all-4.csv");
    ASSERT_EQ(synthesis.size(), 42u);
    for (std::size_t row = 1; row < synthesis.size(); ++row)
        EXPECT_EQ(cells(synthesis[row])[4], std::to_string(300 + 5 * (row - 1)) + ".00");
    // Synthesis with frequency analysis: the design frequency's row shows the level asked for.
    const auto design = csv_lines(dir + "/all-5.csv");
    const auto at_10 = std::find_if(design.begin(), design.end(),
                                    [](const std::string& row) { return row.rfind("10.0000,", 0) == 0; });
    ASSERT_NE(at_10, design.end());
    EXPECT_EQ(cells(*at_10)[3], "400.00");
}

TEST_F(PlotTables, ATranscriptGivesTheSameTablesAndFiguresAsTheStoredFile) {
    for (int k = 1; k <= 6; ++k) {
        SCOPED_TRACE("report " + std::to_string(k));
        for (const char* kind : {".csv", ".svg"})
            EXPECT_EQ(read_file(dir + "/shown-" + std::to_string(k) + kind),
                      read_file(dir + "/all-" + std::to_string(k) + kind));
    }
}

TEST_F(PlotTables, CellsAreRfc4180RowsEndedByCrLf) {
    const std::string text = read_file(dir + "/all-2.csv");
    EXPECT_EQ(support::count_of(text, "\r\n"), 110u);
    EXPECT_EQ(support::count_of(text, "\n"), 110u);
    EXPECT_EQ(text.find_first_of("\" "), std::string::npos);
}

class PlotLargeTable : public support::Program {};

// A table of some 2.4 MB leaves through the output buffers several times
// over (each buffer is written while the next fills, then filled again):
// every row still holds its printed fields, in order.
TEST_F(PlotLargeTable, EveryRowSurvivesTheBufferHandOvers) {
    ASSERT_EQ(run("1\n1\n0.9\n0.4\n2\n5\n0.5\n8\n12\n0.0001\n1\nbig.txt\n3\n").status, 0);
    const support::Outcome plotted = support::run_plot(dir, "--csv big.txt");
    ASSERT_EQ(plotted.status, 0) << plotted.err;
    const std::vector<std::string> csv = csv_lines(dir + "/big-1.csv");
    const std::vector<std::string> expected = printed_rows(read_file(dir + "/big.txt"), 1, 8);
    ASSERT_EQ(expected.size(), 40002u);  // 8 to 12 GHz in steps of 0.0001 GHz, then Infinity
    EXPECT_EQ(csv.size(), expected.size() + 1);
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), csv.begin() + 1));
    EXPECT_GT(std::filesystem::file_size(dir + "/big-1.csv"), std::size_t(2) << 20);
}

class PlotNumbering : public support::Program {};

// Reports are numbered over all files in the order given; standard input
// defaults the prefix to morvane.
TEST_F(PlotNumbering, ReportsCountOnAcrossFilesAndStandardInput) {
    const std::string two_passes =
        "1\n1\n0.9\n0.4\n2\n5\n0.5\n10\n10\n\n1\nab.txt\n1\n2\n0.9\n0.4\n10\n11\n0.5\n1\nab.txt\n3\n";
    ASSERT_EQ(run(two_passes).status, 0);
    ASSERT_EQ(run("1\n3\n0.9\n0.9\n10\n10\n\n1\nc.txt\n3\n").status, 0);
    const support::Outcome both = support::run_plot(dir, "--csv -o run ab.txt c.txt");
    ASSERT_EQ(both.status, 0) << both.err;
    EXPECT_EQ(csv_lines(dir + "/run-1.csv")[1], "10.0000,1.1803,1.5633,273.59,348.35,443.53,0.0332,244.66");
    EXPECT_EQ(csv_lines(dir + "/run-2.csv")[0], "f_GHz,wl_in,wg_in,s_zo_a,s_zo_b,s_wg_a,s_phase_a");
    // A 0.9 by 0.9 guide at 10 GHz: TE10, TE01 and TE11, in that order.
    const std::vector<std::string> modes = {
        "f_GHz,wl_in,m,n,fc_GHz,wg_in", "10.0000,1.1803,1,0,6.5571,1.5633",
        "10.0000,1.1803,0,1,6.5571,1.5633", "10.0000,1.1803,1,1,9.2732,3.1536"};
    EXPECT_EQ(csv_lines(dir + "/run-3.csv"), modes);
    for (const char* name : {"run-1.svg", "run-2.svg", "run-3.svg"})
        EXPECT_TRUE(std::filesystem::exists(dir + "/" + name)) << name;
    EXPECT_FALSE(std::filesystem::exists(dir + "/run-4.svg"));

    const support::Outcome piped = support::run_plot(dir, "--csv -", read_file(dir + "/c.txt"));
    ASSERT_EQ(piped.status, 0) << piped.err;
    EXPECT_EQ(csv_lines(dir + "/morvane-1.csv"), modes);
    EXPECT_TRUE(std::filesystem::exists(dir + "/morvane-1.svg"));
}

}  // namespace

namespace {

class PlotRoundGuides : public support::InTempDir {};

// A round guide's reports as morvane-report stores them, read back: TE11's
// table with its derated column and Infinity row, and a round vent's.
TEST_F(PlotRoundGuides, TablesAreReadBackAsPrinted) {
    ASSERT_EQ(support::run_report(dir,
                                  "impedance --units mm --diameter 20 --conductor 1.724138 --roughness 0 "
                                  "--from 9 --to 11 --step 1 --vswr 2 -o round.txt")
                  .status,
              0);
    ASSERT_EQ(
        support::run_report(dir, "below-cutoff --diameter 0.25 --from 1 --to 2 --step 1 -o vent.txt").status,
        0);
    ASSERT_EQ(support::run_report(dir, "modes --diameter 0.7874 --from 8 --to 16 --step 4 --tm -o modes.txt")
                  .status,
              0);
    ASSERT_EQ(support::run_report(dir,
                                  "synthesis --shape circular --cutoffs 6:7:1 --at 10 --conductor 1.724138 "
                                  "--roughness 0 -o synthesis.txt")
                  .status,
              0);
    // The guides that hold a band, its line under the heading.
    ASSERT_EQ(
        support::run_report(dir,
                            "synthesis --shape circular --from 8.5 --to 10 --margins 1.05:0.97 --at 9.25 "
                            "--conductor 1.724138 --roughness 0 -o band.txt")
            .status,
        0);
    const support::Outcome plotted =
        support::run_plot(dir, "--csv round.txt vent.txt modes.txt synthesis.txt band.txt");
    ASSERT_EQ(plotted.status, 0) << plotted.err;
    EXPECT_EQ(plotted.err, "");
    const std::vector<std::string> round = {
        "f_GHz,wl_mm,wg_mm,z_te_ohm,loss_dB_per_m,power_kW,power_derated_kW",
        "9.0000,33.310,153.285,1733.61,0.3601,90.94,51.16",
        "10.0000,29.979,62.750,788.54,0.1498,199.94,112.47",
        "11.0000,27.254,45.285,625.98,0.1107,251.86,141.67", "inf,,,376.73,,418.50,235.41"};
    EXPECT_EQ(csv_lines(dir + "/round-1.csv"), round);
    EXPECT_EQ(csv_lines(dir + "/round-2.csv"),
              (std::vector<std::string>{"f_GHz,alpha_dB_per_in", "1.0000,127.855", "2.0000,127.604"}));
    // A mode's lines carry their frequency's cells; the cutoff line has the frequency alone.
    EXPECT_EQ(csv_lines(dir + "/round-3.csv"),
              (std::vector<std::string>{
                  "f_GHz,wl_in,m,n,zero,fc_GHz,wg_in,mode", "8.0000,,,,,,,",
                  "12.0000,0.9836,1,1,1.8412,8.7849,1.4438,TE", "12.0000,0.9836,0,1,2.4048,11.4743,3.3598,TM",
                  "16.0000,0.7377,1,1,1.8412,8.7849,0.8826,TE", "16.0000,0.7377,0,1,2.4048,11.4743,1.0585,TM",
                  "16.0000,0.7377,2,1,3.0542,14.5728,1.7868,TE"}));
    EXPECT_EQ(csv_lines(dir + "/round-4.csv"),
              (std::vector<std::string>{"fc11_GHz,d_in,fc01_GHz,wl_in,wg_in,z_te_ohm,loss_dB_per_ft,power_kW",
                                        "6.0000,1.1529,7.8368,1.1803,1.4754,470.91,0.0122,717.73",
                                        "7.0000,0.9882,9.1429,1.1803,1.6527,527.53,0.0186,470.72"}));
    EXPECT_EQ(csv_lines(dir + "/round-5.csv"),
              (std::vector<std::string>{"fc11_GHz,d_in,fc01_GHz,wl_in,wg_in,z_te_ohm,loss_dB_per_ft,power_kW",
                                        "7.8930,0.8764,10.3093,1.2760,2.4471,722.50,0.0348,270.32",
                                        "7.9436,0.8708,10.3753,1.2760,2.4903,735.27,0.0360,262.26",
                                        "7.9941,0.8653,10.4414,1.2760,2.5362,748.82,0.0372,254.26",
                                        "8.0447,0.8599,10.5074,1.2760,2.5851,763.25,0.0384,246.33",
                                        "8.0952,0.8545,10.5734,1.2760,2.6372,778.64,0.0398,238.46"}));
    EXPECT_TRUE(std::filesystem::exists(dir + "/round-1.svg"));
}

}  // namespace

namespace {

class PlotRidgedGuides : public support::InTempDir {};

// The table lines of a stored report (between the rule under the column
// heads and the closing rule, the header's rule the first, a mode table's
// rule under its title the second),
// each cell as printed: a row's blank-separated fields.
std::vector<std::string> printed_cells(const std::string& text, int rules_before = 2) {
    std::vector<std::string> rows;
    int rules = 0;
    for (const std::string& line : support::lines_of(text)) {
        if (line.find("-----") != std::string::npos && line.find_first_not_of(" -") == std::string::npos) {
            ++rules;
            continue;
        }
        if (rules != rules_before) continue;
        std::istringstream words(line);
        std::vector<std::string> cells;
        for (std::string word; words >> word;) cells.push_back(word);
        // The Infinity row has no wavelengths and no loss.
        if (!cells.empty() && cells[0] == "Infinity") {
            cells.insert(cells.begin() + 2, "");
            cells.insert(cells.begin() + 1, {"", ""});
            cells[0] = "inf";
        }
        std::string row;
        for (const std::string& cell : cells) row += (row.empty() ? "" : ",") + cell;
        rows.push_back(row);
    }
    return rows;
}

// A report morvane-report stores as NAME.txt, read back by morvane-plot --csv:
// its header the columns given, then at least `rows` rows, each the cells
// the stored text prints.
void read_back_as_printed(const std::string& dir, const std::string& command, const std::string& name,
                          const char* columns, std::size_t rows) {
    ASSERT_EQ(support::run_report(dir, command + " -o " + name + ".txt").status, 0);
    const support::Outcome plotted = support::run_plot(dir, "--csv " + name + ".txt");
    ASSERT_EQ(plotted.status, 0) << plotted.err;
    EXPECT_EQ(plotted.err, "");
    std::vector<std::string> expected = printed_cells(read_file(dir + "/" + name + ".txt"));
    ASSERT_GE(expected.size(), rows);
    expected.insert(expected.begin(), columns);
    EXPECT_EQ(csv_lines(dir + "/" + name + "-1.csv"), expected);
}

// A ridged guide's reports as morvane-report stores them, in either units
// and with a derated column, read back to the cells they print.
TEST_F(PlotRidgedGuides, TablesAreReadBackAsPrinted) {
    const struct {
        const char* options;
        const char* columns;
    } cases[] = {
        {"--width 0.9 --height 0.4 --ridge single --ridge-width 0.3 --gap 0.2 --from 5 --to 11 --step 1.5",
         "f_GHz,wl_in,wg_in,z0_ohm,loss_dB_per_ft,power_kW"},
        // Walls as built: their plating and temperature stated under the heading, read past.
        {"--width 0.9 --height 0.4 --ridge single --ridge-width 0.3 --gap 0.2 --conductor aluminum --plating "
         "silver:1 --temperature 70 --from 5 --to 11 --step 1.5",
         "f_GHz,wl_in,wg_in,z0_ohm,loss_dB_per_ft,power_kW"},
        {"--units mm --width 16 --height 7 --ridge double --ridge-width 4 --gap 2 --from 8 --to 20 --step 4 "
         "--vswr 2",
         "f_GHz,wl_mm,wg_mm,z0_ohm,loss_dB_per_m,power_kW,power_derated_kW"},
        {"--kind section --width 0.9 --height 0.4 --ridge single --ridge-width 0.3 --gap 0.2 --length 12 "
         "--from 5 --to 11 --step 3",
         "f_GHz,beta_rad_per_in,length_deg,delay_ns,walls_loss_dB,fill_loss_dB,loss_dB,s21_deg"},
        {"--kind below-cutoff --units mm --width 16 --height 7 --ridge double --ridge-width 4 --gap 2 --from "
         "1 "
         "--to 5 --step 2 --attenuation 60",
         "f_GHz,alpha_dB_per_m,depth_mm"},
        {"--kind synthesis --width 0.56 --height 0.26 --ridge double --ridge-width 0.15 --levels 80:140:30 "
         "--at 12 "
         "--vswr 1.5",
         "z0_inf_ohm,gap_in,fc10_GHz,fc_next_GHz,wl_in,wg_in,z0_ohm,loss_dB_per_ft,power_kW,power_derated_"
         "kW"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options);
        std::string options = c.options, kind = "impedance";
        if (options.starts_with("--kind ")) {
            kind = options.substr(7, options.find(' ', 7) - 7);
            options.erase(0, 8 + kind.size());
        }
        read_back_as_printed(dir, kind + " " + options, "ridged", c.columns, 3);
        EXPECT_TRUE(std::filesystem::exists(dir + "/ridged-1.svg"));
    }
    // A mode table's further lines carry their frequency's cells, the TM lines their type.
    ASSERT_EQ(support::run_report(dir,
                                  "modes --width 0.56 --height 0.26 --ridge double --ridge-width 0.15 --gap "
                                  "0.067 --from 5 --to 25 --step 10 --tm -o modes.txt")
                  .status,
              0);
    const support::Outcome plotted = support::run_plot(dir, "--csv modes.txt");
    ASSERT_EQ(plotted.status, 0) << plotted.err;
    std::vector<std::string> expected = {"f_GHz,wl_in,m,n,fc_GHz,wg_in,mode"};
    std::string frequency_cells;
    for (const std::string& row : printed_cells(read_file(dir + "/modes.txt"), 3)) {
        const std::size_t fields = std::size_t(std::count(row.begin(), row.end(), ',')) + 1;
        if (row.find("--All,Modes") != std::string::npos) {
            expected.push_back(row.substr(0, row.find(',')) + ",,,,,,");
        } else if (fields == 6) {  // a frequency's first line: TE10
            frequency_cells = row.substr(0, row.find(',', row.find(',') + 1));
            expected.push_back(row + ",TE");
        } else if (row.starts_with("TM,")) {
            expected.push_back(frequency_cells + "," + row.substr(3) + ",TM");
        } else {
            expected.push_back(frequency_cells + "," + row + ",TE");
        }
    }
    EXPECT_EQ(csv_lines(dir + "/modes-1.csv"), expected);
}

// Guides as built, stored by morvane-report and read back to the cells they
// print: an average power after the peak power (after a derated one where
// both are asked) and a section's spread, in either units.
class PlotGuidesAsBuilt : public support::InTempDir {};
TEST_F(PlotGuidesAsBuilt, TablesAreReadBackAsPrinted) {
    const struct {
        const char* options;
        const char* columns;
    } cases[] = {
        {"synthesis --method height --given 0.9 --at 10 --levels 300:500:100 --rise 30 --wall 0.05",
         "fc10_GHz,wl_in,wg_in,b_in,zpi_ohm,zvi_ohm,zpv_ohm,loss_dB_per_ft,power_inf_kW,power_average_kW"},
        {"synthesis --units mm --method width --given 10.16 --at 10 --levels 300:500:100 --rise 30 --wall "
         "1.27 "
         "--vswr 2",
         "fc10_GHz,wl_mm,wg_mm,a_mm,zpi_ohm,zvi_ohm,zpv_ohm,loss_dB_per_m,power_inf_kW,power_inf_derated_kW,"
         "power_average_kW"},
        {"pick --from 8.2 --to 12.4 --rise 30 --wall 0.05 --emissivity 0.9",
         "size,band_from_GHz,band_to_GHz,fc_GHz,fc_next_GHz,worst_loss_dB_per_ft,least_power_kW,covered_"
         "percent,"
         "least_average_power_kW"},
        {"pick --from 8.2 --to 12.4 --rise 30 --wall 0.05 --vswr 2",
         "size,band_from_GHz,band_to_GHz,fc_GHz,fc_next_GHz,worst_loss_dB_per_ft,least_power_kW,covered_"
         "percent,"
         "least_power_derated_kW,least_average_power_kW"},
        {"spread --size WR-90 --length 12 --from 8.2 --to 12.4 --step 1.4 --tolerance-width 0.001 --samples "
         "500",
         "f_GHz,length_deg,phase_sigma_first_deg,phase_sigma_deg,phase_least_deg,phase_greatest_deg,within_"
         "pct,"
         "delay_sigma_ps"},
        {"spread --units mm --size WR-28 --length 100 --from 27 --to 40 --step 6.5 --tolerance-width 0.01 "
         "--distribution normal --samples 500",
         "f_GHz,length_deg,phase_sigma_first_deg,phase_sigma_deg,phase_least_deg,phase_greatest_deg,within_"
         "pct,"
         "delay_sigma_ps"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options);
        read_back_as_printed(dir, c.options, "built", c.columns, 1);
    }
}

}  // namespace
