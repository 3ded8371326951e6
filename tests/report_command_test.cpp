// SPDX-License-Identifier: MIT
// morvane-report: the report from named inputs is the report morvane stores
// from the answers morvane-report gives for them, and its CSV is what
// morvane-plot makes of that file; sizes by name, millimetres, and the
// command lines it refuses.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "support.h"

namespace {

using support::read_file;
using support::run_report;

// The header's date and time differ between two runs: its line is masked.
std::string without_date(const std::string& report) {
    std::string out = report;
    const std::size_t date = out.find("Date:");
    if (date != std::string::npos) out.replace(date, out.find("Hours", date) - date, "Date: (masked)");
    return out;
}

// A WR-90 defaults file, so that a width synthesis's sweep lies in the band of
// the width the dialog holds while it tests the stop frequency.
const std::string wr90_defaults =
    "WR-90 defaults for tests\n0.9\n0.4\n10\n12.4\n8.2\n0.1\n1\n1.7\n0.5\n1.0\n500\n300\n400\n20\nout.txt\n";

class ReportCommand : public support::InTempDir {};

// The cells of a CSV line.
std::vector<std::string> cells_of(const std::string& line) {
    std::vector<std::string> cells;
    for (std::size_t begin = 0;;) {
        const std::size_t comma = line.find(',', begin);
        cells.push_back(line.substr(begin, comma - begin));
        if (comma == std::string::npos) return cells;
        begin = comma + 1;
    }
}

// The command's CSV holds each value in full where morvane-plot's CSV of
// the stored report has it as printed: the same header and names, and each
// full value within half a unit of the printed value's last digit.
void expect_printed_as(const std::string& full_csv, const std::string& printed_csv) {
    const std::vector<std::string> full = support::lines_of(full_csv),
                                   printed = support::lines_of(printed_csv);
    ASSERT_EQ(full.size(), printed.size());
    // The printed columns are the full CSV's, in its order; the full one may
    // have more (among them, or after them).
    const std::vector<std::string> full_keys = cells_of(full[0]), printed_keys = cells_of(printed[0]);
    std::vector<std::size_t> at;
    for (std::size_t f = 0; const std::string& key : printed_keys) {
        while (f < full_keys.size() && full_keys[f] != key) ++f;
        ASSERT_LT(f, full_keys.size()) << full[0] << " / " << printed[0];
        at.push_back(f++);
    }
    for (std::size_t row = 1; row < full.size(); ++row) {
        const std::vector<std::string> all = cells_of(full[row]), p = cells_of(printed[row]);
        ASSERT_EQ(all.size(), full_keys.size());
        ASSERT_EQ(p.size(), printed_keys.size());
        std::vector<std::string> f;
        for (const std::size_t k : at) f.push_back(all[k]);
        for (std::size_t k = 0; k < p.size(); ++k) {
            SCOPED_TRACE(full[row] + " / " + printed[row]);
            const std::size_t point = p[k].find('.');
            if (p[k].empty() || p[k] == "inf" || p[k].find_first_of("0123456789") == std::string::npos) {
                EXPECT_EQ(f[k], p[k]);
                continue;
            }
            const double unit =
                point == std::string::npos ? 1 : std::pow(10.0, -double(p[k].size() - point - 1));
            EXPECT_NEAR(std::strtod(f[k].c_str(), nullptr), std::strtod(p[k].c_str(), nullptr),
                        unit / 2 * 1.0001);
        }
    }
}

TEST_F(ReportCommand, EachKindEqualsWhatMorvaneStoresFromItsAnswersAndItsCsvWhatMorvanePlotMakesOfIt) {
    const char* cases[] = {
        "impedance --size WR-90 --conductor copper --central 0.5 --from 8.2 --to 12.4 --step 0.6",
        "impedance --width 2.84 --height 1.34 --conductor gold --roughness milling --central 1 --from 2.6 "
        "--to 3.95 "
        "--step 0.05",
        "impedance --size WR-90 --conductor 1.7 --roughness 1 --central 0.3 --from 7 --to 13 --step 0.5",
        "sensitivity --width 0.9 --height 0.4 --from 7 --to 12.4 --step 0.05",
        "modes --width 0.9 --height 0.5 --from 8.2 --to 12.4 --step 0.01",
        "synthesis --method height --given 0.9 --conductor copper --at 10 --levels 300:500:5",
        "synthesis --method width --given 0.4 --conductor brass --roughness grinding --impedance vi --at 10 "
        "--levels 500:300:20",
        "synthesis-frequency --given 0.9 --conductor copper --from 8.2 --to 12.4 --step 0.1 --at 10 --level "
        "400",
        "synthesis-sensitivity --method width --given 0.4 --from 8.2 --to 12.4 --step 0.1 --at 10 --level "
        "400 "
        "--impedance pv",
    };
    support::write_file(dir + "/MorvaneDEMO.DEF", wr90_defaults);
    for (const std::string arguments : cases) {
        SCOPED_TRACE(arguments);
        const support::Outcome report = run_report(dir, arguments + " --stored-name all.txt");
        ASSERT_EQ(report.status, 0) << report.err;
        const support::Outcome answers = run_report(dir, arguments + " --stored-name all.txt --answers");
        ASSERT_EQ(answers.status, 0) << answers.err;
        std::filesystem::remove(dir + "/all.txt");
        const support::Outcome stored = support::run_program(dir, answers.out);
        ASSERT_EQ(stored.status, 0) << stored.err;
        const std::string file = read_file(dir + "/all.txt");
        EXPECT_EQ(without_date(report.out), without_date(file));

        const support::Outcome csv = run_report(dir, arguments + " --csv");
        ASSERT_EQ(csv.status, 0) << csv.err;
        ASSERT_EQ(support::run_plot(dir, "--csv -o plotted all.txt").status, 0);
        // morvane-plot has the columns the stored text prints; the command's may add more after them.
        expect_printed_as(csv.out, read_file(dir + "/plotted-1.csv"));
    }
}

// A report that derates its peak power prints the derated power as its
// last column, in either units; morvane-plot reads it back as the CSV has
// it, within its printed digits, and draws it as a curve of its own. VSWR
// 2 and 3000 m derate by (1 + 1/3)^-2 x 0.6919 = 0.2693 (the heading's
// factor): WR-90's 194.58 kW at 8.2 GHz is 52.40 kW.
TEST_F(ReportCommand, ADeratedReportPrintsItsDeratedPowerAndReadsItBack) {
    const char* cases[] = {
        "impedance --size WR-90 --conductor copper --central 0.45 --from 8.2 --to 12.4 --step 1",
        "synthesis --size WR-90 --at 10 --levels 300:500:100",
        "synthesis-frequency --size WR-90 --at 10 --level 400 --from 8.2 --to 12.4 --step 2",
        "pick --from 8.2 --to 12.4 --conductor copper",
    };
    for (const char* kind : cases)
        for (const char* units : {"", " --units mm"}) {
            const std::string arguments = std::string(kind) + " --vswr 2 --altitude 3000" + units;
            SCOPED_TRACE(arguments);
            ASSERT_EQ(run_report(dir, arguments + " -o derated.txt").status, 0);
            const std::string text = read_file(dir + "/derated.txt");
            EXPECT_NE(text.find("    Derated"), std::string::npos) << text;  // the last column's head
            const support::Outcome csv = run_report(dir, arguments + " --csv");
            ASSERT_EQ(csv.status, 0) << csv.err;
            ASSERT_EQ(support::run_plot(dir, "--csv -o plotted derated.txt").status, 0);
            const std::string plotted = read_file(dir + "/plotted-1.csv");
            EXPECT_NE(support::lines_of(plotted)[0].find("derated_kW"), std::string::npos) << plotted;
            expect_printed_as(csv.out, plotted);
        }
    const support::Outcome pick = run_report(dir, std::string(cases[3]) + " --vswr 2 --altitude 3000");
    EXPECT_NE(pick.out.find("    194.58  100.0     52.40"), std::string::npos) << pick.out;
}

// The metric report of every kind reads back through morvane-plot as the
// command's metric CSV prints: the lines' conversions and the table's agree.
TEST_F(ReportCommand, EachMetricReportReadsBackAsItsCsvPrints) {
    const char* cases[] = {
        "impedance --size WR-90 --conductor copper --central 12.7 --from 8.2 --to 12.4 --step 0.6",
        "sensitivity --width 22.86 --height 10.16 --from 7 --to 12.4 --step 0.05",
        "modes --width 22.86 --height 12.7 --from 8.2 --to 20 --step 0.5 --tm",
        "synthesis --method width --given 10.16 --conductor brass --impedance vi --at 10 --levels 500:300:20",
        "synthesis-frequency --given 22.86 --conductor copper --from 8.2 --to 12.4 --step 0.1 --at 10 "
        "--level 400",
        "synthesis-sensitivity --method width --given 10.16 --from 8.2 --to 12.4 --step 0.1 --at 10 --level "
        "400 "
        "--impedance pv",
    };
    for (const std::string arguments : cases) {
        SCOPED_TRACE(arguments);
        const support::Outcome report = run_report(dir, arguments + " --units mm -o metric.txt");
        ASSERT_EQ(report.status, 0) << report.err;
        const support::Outcome csv = run_report(dir, arguments + " --units mm --csv");
        ASSERT_EQ(csv.status, 0) << csv.err;
        ASSERT_EQ(support::run_plot(dir, "--csv -o plotted metric.txt").status, 0);
        const std::string plotted = read_file(dir + "/plotted-1.csv");
        EXPECT_NE(plotted.find("_mm"), std::string::npos);
        expect_printed_as(csv.out, plotted);
    }
}

// Below cutoff: alpha = (2 pi / 2A) sqrt(1 - (f/fc)^2) nepers per unit
// length, fc = c/2A. WR-90 at 1 GHz: 1179.72 dB/m = 29.965 dB/in; 60 dB in
// 50.860 mm = 2.0023 in. Read back by morvane-plot as the CSV prints.
TEST_F(ReportCommand, BelowCutoffGivesTheAttenuationAndTheVentDepth) {
    const struct {
        const char* arguments;
        std::vector<std::string> lines;
        const char* header;
    } cases[] = {
        {"below-cutoff --size WR-90 --from 1 --to 3 --step 1 --attenuation 60",
         {"               A =  0.9000\"     Below-Cutoff Attenuation    FC =   6.557 GHz\r\n"
          "               B =  0.4000\"    ==========================    LC =  1.8000\"\r\n",
          "                 Frequency  Attenuation   Vent Depth\r\n"
          "                     (GHz)     (dB/In.)   for  60.00 dB\r\n"
          "                                               (In.)\r\n",
          "                    1.0000       29.965       2.0023\r\n"},
         "f_GHz,alpha_dB_per_in,depth_in"},
        {"below-cutoff --units mm --width 22.86 --height 10.16 --from 1 --to 3 --step 1 --attenuation 60",
         {"               A =  22.860 mm   Below-Cutoff Attenuation    FC =   6.557 GHz\r\n",
          "                    1.0000      1179.72       50.860\r\n"},
         "f_GHz,alpha_dB_per_m,depth_mm"},
        // Filled with er 2.1: fc = 6.557 / sqrt(2.1) = 4.525 GHz; at 3 GHz 893.6 dB/m = 22.698 dB/in.
        {"below-cutoff --size WR-90 --permittivity 2.1 --from 1 --to 3 --step 1",
         {"    LC =  1.8000\"\r\n                                                              ER =   "
          "2.100\r\n",
          "                    3.0000       22.698\r\n"},
         "f_GHz,alpha_dB_per_in"},
        {"below-cutoff --size WR-90 --from 1 --to 3 --step 1",
         {"                 Frequency  Attenuation\r\n"
          "                     (GHz)     (dB/In.)\r\n"
          "                -----------------------\r\n"
          "                    1.0000       29.965\r\n"},
         "f_GHz,alpha_dB_per_in"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        const support::Outcome report = run_report(dir, std::string(c.arguments) + " -o vent.txt");
        ASSERT_EQ(report.status, 0) << report.err;
        const std::string text = read_file(dir + "/vent.txt");
        for (const std::string& line : c.lines) EXPECT_NE(text.find(line), std::string::npos) << line << text;
        const support::Outcome csv = run_report(dir, std::string(c.arguments) + " --csv");
        ASSERT_EQ(csv.status, 0) << csv.err;
        EXPECT_EQ(support::lines_of(csv.out)[0], c.header);
        ASSERT_EQ(support::run_plot(dir, "--csv -o plotted vent.txt").status, 0);
        expect_printed_as(csv.out, read_file(dir + "/plotted-1.csv"));
    }
}

// A section of length L in a guide of width A filled with er, tan d, from
// c = 299 792 458 m/s: fc = c / (2 A sqrt(er)), k = 2 pi f sqrt(er) / c,
// beta = k sqrt(1 - (fc/f)^2), the group delay L sqrt(er) / (c sqrt(1 -
// (fc/f)^2)), the fill's loss k^2 tan d / (2 beta) nepers per metre, the
// wave impedance (eta0 / sqrt(er)) / sqrt(1 - (fc/f)^2).
struct SectionClosedForm {
    double beta, degrees, delay_ns, fill_db, z_te;
};
SectionClosedForm section_closed_form(double a_m, double l_m, double er, double tand, double f_ghz) {
    const double c = 299792458.0, pi = 3.14159265358979323846, f = f_ghz * 1e9;
    const double fc = c / (2 * a_m * std::sqrt(er)), root = std::sqrt(1 - (fc / f) * (fc / f));
    const double k = 2 * pi * f * std::sqrt(er) / c, beta = k * root;
    const double eta0 = 4e-7 * pi * c;
    return {beta, beta * l_m * 180 / pi, l_m * std::sqrt(er) / (c * root) * 1e9,
            k * k * tand / (2 * beta) * l_m * 20 / std::log(10.0), eta0 / std::sqrt(er) / root};
}

TEST_F(ReportCommand, SectionGivesThePhaseDelayAndLossOfItsLength) {
    const struct {
        const char* fill;
        double er, tand;
    } cases[] = {{"", 1, 0}, {" --permittivity 2.1 --loss-tangent 2e-4", 2.1, 2e-4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fill);
        const std::string wr90 = std::string(
                                     "section --units mm --size WR-90 --length 1000 --conductor copper "
                                     "--from 10 --to 11 --step 1") +
                                 c.fill;
        const std::vector<std::string> csv = support::lines_of(run_report(dir, wr90 + " --csv").out);
        ASSERT_EQ(csv.size(), 3u);
        EXPECT_EQ(csv[0],
                  "f_GHz,beta_rad_per_m,length_deg,delay_ns,walls_loss_dB,fill_loss_dB,loss_dB,s21_deg,"
                  "s21_dB,vp_c,vg_c,z_te_ohm");
        const std::vector<std::string> row = cells_of(csv[1]);
        const SectionClosedForm expected = section_closed_form(0.02286, 1, c.er, c.tand, 10);
        EXPECT_NEAR(std::stod(row[1]) / expected.beta, 1, 1e-6) << row[1];
        EXPECT_NEAR(std::stod(row[2]) / expected.degrees, 1, 1e-6) << row[2];
        EXPECT_NEAR(std::stod(row[3]) / expected.delay_ns, 1, 1e-6) << row[3];
        EXPECT_NEAR(std::stod(row[11]) / expected.z_te, 1, 1e-6) << row[11];
        if (c.tand > 0) {
            EXPECT_NEAR(std::stod(row[5]) / expected.fill_db, 1, 1e-6) << row[5];
        } else {
            EXPECT_EQ(row[5], "0");
        }
        EXPECT_NEAR(std::stod(row[6]), std::stod(row[4]) + std::stod(row[5]), 1e-6);
        EXPECT_EQ(std::stod(row[8]), -std::stod(row[6]));
        // 1 m of air-filled WR-90 at 10 GHz: 4.418 ns.
        if (c.er == 1) {
            EXPECT_EQ(row[3].substr(0, 5), "4.418");
        }

        const support::Outcome report = run_report(dir, wr90 + " -o section.txt");
        ASSERT_EQ(report.status, 0) << report.err;
        ASSERT_EQ(support::run_plot(dir, "--csv -o plotted section.txt").status, 0);
        expect_printed_as(run_report(dir, wr90 + " --csv").out, read_file(dir + "/plotted-1.csv"));
    }

    const support::Outcome inches =
        run_report(dir, "section --size WR-90 --length 12 --conductor copper --from 10 --to 10 --step 1");
    ASSERT_EQ(inches.status, 0) << inches.err;
    for (const char* line : {
             "               A =  0.9000\"      Section of Guide          RES =  1.7000\r\n"
             "               B =  0.4000\"     ================            SR =  1.000 u\"\r\n"
             "               L =   12.0000\"                             FC10 =  6.557 GHz\r\n"
             "              ER =  1.0000    TAN D = 0.000000\r\n",
             "                   Phase     Elec.    Group     Loss over L (dB)        S21\r\n"
             "     Frequency  Constant    Length    Delay -----------------------   Angle\r\n"
             "         (GHz) (Rad/In.)     (Deg)     (ns)   Walls    Fill   Total   (Deg)\r\n"
             "    -----------------------------------------------------------------------\r\n"
             "       10.0000    4.0193   2763.43   1.3466",
         })
        EXPECT_NE(inches.out.find(line), std::string::npos) << line << inches.out;
}

// A filled guide's impedance report against the closed forms in double
// with SI constants: fc = c / (2 A sqrt(er)); the wavelength in the fill
// c / (f sqrt(er)) and the guide's over sqrt(1 - (fc/f)^2); the impedances
// the air guide's forms with eta0 / sqrt(er) (Z(P,V) = 2 (B/A) eta / root,
// Z(V,I) = (pi B / 2A) eta / root, Z(P,I) = Z(V,I)^2 / Z(P,V)); the fill's
// loss k^2 tan d / (2 beta); the peak power E^2 A B sqrt(er) / (4 eta0) root
// for E = 14.5 kV/cm, or the field given. WR-90, er 2.1, tan d 2e-4, 8 GHz
// (its single-mode band in the fill: 4.525 to 9.050 GHz).
TEST_F(ReportCommand, FilledImpedanceReportIsTheClosedForms) {
    const double c = 299792458.0, pi = 3.14159265358979323846, eta0 = 4e-7 * pi * c;
    const double a = 0.02286, b = 0.01016, er = 2.1, tand = 2e-4, f = 8e9;
    const double fc = c / (2 * a * std::sqrt(er)), root = std::sqrt(1 - (fc / f) * (fc / f));
    const double eta = eta0 / std::sqrt(er), wl = c / (f * std::sqrt(er)), k = 2 * pi / wl, beta = k * root;
    const double zpv = 2 * b / a * eta / root, zvi = pi * b / (2 * a) * eta / root, zpi = zvi * zvi / zpv;
    const double fill_db_per_ft = k * k * tand / (2 * beta) * 20 / std::log(10.0) * 0.3048;
    const struct {
        const char* breakdown;
        double field;
    } fields[] = {{"", 1.45e6}, {" --breakdown 30", 3e6}};
    for (const auto& field : fields) {
        SCOPED_TRACE(field.breakdown);
        const double power_kw = field.field * field.field * a * b * std::sqrt(er) / (4 * eta0) * root / 1000;
        const std::string filled = std::string(
                                       "impedance --size WR-90 --conductor copper --central 0.5 --from 8 "
                                       "--to 8 --step 1 --permittivity 2.1 --loss-tangent 2e-4") +
                                   field.breakdown;
        const support::Outcome csv = run_report(dir, filled + " --csv");
        ASSERT_EQ(csv.status, 0) << csv.err;
        const std::vector<std::string> lines = support::lines_of(csv.out);
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(lines[0],
                  "f_GHz,wl_in,wg_in,zpi_ohm,zvi_ohm,zpv_ohm,loss_dB_per_ft,power_kW,walls_loss_dB_per_ft,"
                  "fill_loss_dB_per_ft");
        const std::vector<std::string> row = cells_of(lines[1]);
        const double expected[] = {8, wl / 0.0254, wl / root / 0.0254, zpi, zvi, zpv};
        for (std::size_t k = 1; k < 6; ++k) EXPECT_NEAR(std::stod(row[k]) / expected[k], 1, 1e-6) << k;
        EXPECT_NEAR(std::stod(row[7]) / power_kw, 1, 2e-6);
        EXPECT_NEAR(std::stod(row[9]) / fill_db_per_ft, 1, 1e-6);
        EXPECT_NEAR(std::stod(row[6]), std::stod(row[8]) + std::stod(row[9]), 1e-7);

        const support::Outcome report = run_report(dir, filled + " -o filled.txt");
        ASSERT_EQ(report.status, 0) << report.err;
        const std::string text = read_file(dir + "/filled.txt");
        EXPECT_NE(text.find("FC10 =  4.525 GHz\r\n"), std::string::npos) << text;  // 4.52486 GHz
        EXPECT_NE(text.find("               Fill: ER =  2.1000   TAN D = 0.000200   Breakdown"),
                  std::string::npos)
            << text;
        ASSERT_EQ(support::run_plot(dir, "--csv -o plotted filled.txt").status, 0);
        expect_printed_as(csv.out, read_file(dir + "/plotted-1.csv"));
    }
    // Air: the air report, byte for byte, and no columns of a fill.
    const std::string air =
        "impedance --size WR-90 --conductor copper --central 0.5 --from 8.2 --to 12.4 --step 0.6 -o air.txt";
    ASSERT_EQ(run_report(dir, air).status, 0);
    ASSERT_EQ(run_report(dir, air + " --permittivity 1 --loss-tangent 0 --breakdown 14.5").status, 0);
    const support::Outcome plain = run_report(dir,
                                              "impedance --size WR-90 --conductor copper --central 0.5 "
                                              "--from 8.2 --to 12.4 --step 0.6 --stored-name air.txt");
    EXPECT_EQ(support::lines_of(plain.out).size(), support::lines_of(read_file(dir + "/air.txt")).size());
    EXPECT_EQ(plain.out.find("Fill:"), std::string::npos);
}

// Sensitivity and modes of WR-90 filled with er 2.1 against the closed
// forms: every mode's cutoff (c / 2) sqrt((m/A)^2 + (n/B)^2) / sqrt(er), its
// guide wavelength lambda / sqrt(1 - (fc/f)^2) with lambda = c / (f sqrt(er)),
// and the guide wavelength's sensitivity to A, -(fc/f)^2 / (1 - (fc/f)^2).
TEST_F(ReportCommand, FilledSensitivityAndModesAreTheClosedForms) {
    const double c = 299792458.0, a = 0.02286, b = 0.01016, er = 2.1, f = 12e9;
    const auto cutoff = [&](int m, int n) { return c / 2 * std::hypot(m / a, n / b) / std::sqrt(er); };
    const auto guide_wavelength_in = [&](double fc) {
        return c / (f * std::sqrt(er)) / std::sqrt(1 - (fc / f) * (fc / f)) / 0.0254;
    };
    const support::Outcome modes =
        run_report(dir, "modes --size WR-90 --from 12 --to 12 --step 1 --permittivity 2.1 --tm --csv");
    ASSERT_EQ(modes.status, 0) << modes.err;
    const std::vector<std::string> lines = support::lines_of(modes.out);
    const struct {
        const char* mode;
        int m, n;
    } expected[] = {{"TE", 1, 0}, {"TE", 2, 0}, {"TE", 0, 1}, {"TE", 1, 1}, {"TM", 1, 1}};
    ASSERT_EQ(lines.size(), 1 + std::size(expected)) << modes.out;
    for (std::size_t k = 0; k < std::size(expected); ++k) {
        const std::vector<std::string> row = cells_of(lines[k + 1]);
        SCOPED_TRACE(lines[k + 1]);
        EXPECT_EQ(row[2] + row[3] + row[6],
                  std::to_string(expected[k].m) + std::to_string(expected[k].n) + expected[k].mode);
        const double fc = cutoff(expected[k].m, expected[k].n);
        EXPECT_NEAR(std::stod(row[4]) * 1e9 / fc, 1, 1e-6);
        EXPECT_NEAR(std::stod(row[5]) / guide_wavelength_in(fc), 1, 2e-6);
    }
    const support::Outcome sensitivity =
        run_report(dir, "sensitivity --size WR-90 --from 6 --to 6 --step 1 --permittivity 2.1 --csv");
    ASSERT_EQ(sensitivity.status, 0) << sensitivity.err;
    const double ratio = cutoff(1, 0) / 6e9;
    const std::vector<std::string> row = cells_of(support::lines_of(sensitivity.out)[1]);
    EXPECT_NEAR(std::stod(row[5]) / (-ratio * ratio / (1 - ratio * ratio)), 1, 2e-6) << row[5];
    const support::Outcome report =
        run_report(dir, "modes --size WR-90 --from 12 --to 12 --step 1 --permittivity 2.1 -o modes.txt");
    EXPECT_NE(read_file(dir + "/modes.txt").find("(OPTION 3)\r\n               Fill: ER =  2.1000\r\n"),
              std::string::npos);
    ASSERT_EQ(support::run_plot(dir, "--csv -o plotted modes.txt").status, 0);
    EXPECT_EQ(support::lines_of(read_file(dir + "/plotted-1.csv")).size(), 5u);
}

// A filled guide synthesized for a level: Z(P,I) = (pi^2 B eta0 / (8 A
// sqrt(er))) / sqrt(1 - (fc/f)^2) with fc = c / (2 A sqrt(er)), solved for B;
// WR-90's width filled with er 2.1 at 8 GHz. Its impedance table shows the
// level at the design frequency, and its fill under the heading.
TEST_F(ReportCommand, FilledSynthesisIsTheClosedForm) {
    const double c = 299792458.0, pi = 3.14159265358979323846, eta0 = 4e-7 * pi * c;
    const double a = 0.02286, er = 2.1, f = 8e9, fc = c / (2 * a * std::sqrt(er));
    const double root = std::sqrt(1 - (fc / f) * (fc / f));
    const auto height_in = [&](double zpi) {
        return zpi * 8 * a * std::sqrt(er) * root / (pi * pi * eta0) / 0.0254;
    };
    const support::Outcome levels = run_report(
        dir, "synthesis --given 0.9 --conductor copper --at 8 --levels 200:300:50 --permittivity 2.1 --csv");
    ASSERT_EQ(levels.status, 0) << levels.err;
    const std::vector<std::string> lines = support::lines_of(levels.out);
    ASSERT_EQ(lines.size(), 4u);
    for (std::size_t k = 1; k < 4; ++k) {
        const std::vector<std::string> row = cells_of(lines[k]);
        EXPECT_NEAR(std::stod(row[0]) * 1e9 / fc, 1, 1e-6) << lines[k];
        EXPECT_NEAR(std::stod(row[3]) / height_in(std::stod(row[4])), 1, 2e-6) << lines[k];
    }
    const std::string one_level =
        "synthesis-frequency --given 0.9 --conductor copper --at 8 --level 250 --from 6 "
        "--to 8 --step 1 --permittivity 2.1 --loss-tangent 2e-4";
    const support::Outcome table = run_report(dir, one_level + " --csv");
    ASSERT_EQ(table.status, 0) << table.err;
    EXPECT_EQ(cells_of(support::lines_of(table.out)[3])[3], "250");
    ASSERT_EQ(run_report(dir, one_level + " -o level.txt").status, 0);
    EXPECT_NE(read_file(dir + "/level.txt").find("Fill: ER =  2.1000   TAN D = 0.000200"), std::string::npos);
    ASSERT_EQ(support::run_plot(dir, "--csv -o plotted level.txt").status, 0);
    expect_printed_as(table.out, read_file(dir + "/plotted-1.csv"));
}

// A derated peak power, its own column: the matched sea-level value times
// 1 / (1 + |Gamma|)^2, |Gamma| = (V - 1) / (V + 1), and the square of the
// pressure ratio, (1 - 2.25577e-5 h)^5.2559 or p / 101.325 kPa. The text
// report states the derating under its heading and keeps its columns.
TEST_F(ReportCommand, DeratedPeakPowerIsItsOwnColumn) {
    const auto standing = [](double v) { return 1 / std::pow(1 + (v - 1) / (v + 1), 2); };
    const struct {
        const char *kind, *derating;
        double factor;
        std::size_t matched, derated;  // the columns of the matched and the derated power
    } cases[] = {
        {"impedance --size WR-90 --central 0.5 --from 8.2 --to 12.4 --step 2.1", " --vswr 2 --altitude 3000",
         standing(2) * std::pow(1 - 2.25577e-5 * 3000, 2 * 5.2559), 7, 8},
        {"synthesis-frequency --given 0.9 --from 8.2 --to 12.4 --step 2.1 --at 10.3 --level 300", " --vswr 3",
         standing(3), 7, 8},
        {"synthesis --given 0.9 --at 10 --levels 300:400:100", " --vswr 1.5 --pressure 50",
         standing(1.5) * std::pow(50 / 101.325, 2), 8, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.derating);
        const support::Outcome csv = run_report(dir, std::string(c.kind) + c.derating + " --csv");
        ASSERT_EQ(csv.status, 0) << csv.err;
        const std::vector<std::string> lines = support::lines_of(csv.out);
        EXPECT_NE(lines[0].find("derated_kW"), std::string::npos) << lines[0];
        for (std::size_t k = 1; k < lines.size(); ++k) {
            const std::vector<std::string> row = cells_of(lines[k]);
            EXPECT_NEAR(std::stod(row[c.derated]) / std::stod(row[c.matched]), c.factor, 2e-7) << lines[k];
        }
        const support::Outcome text = run_report(dir, std::string(c.kind) + c.derating + " -o derated.txt");
        ASSERT_EQ(text.status, 0) << text.err;
        const std::string report = read_file(dir + "/derated.txt");
        char factor[16];
        std::snprintf(factor, sizeof factor, "x%7.4f\r\n", c.factor);
        EXPECT_NE(report.find("Derated: VSWR ="), std::string::npos) << report;
        EXPECT_NE(report.find(factor), std::string::npos) << factor << report;
        // Beside the matched report, only the derating's line is new.
        const support::Outcome matched = run_report(dir, std::string(c.kind) + " --stored-name derated.txt");
        EXPECT_EQ(support::lines_of(report).size(), support::lines_of(matched.out).size() + 1);
        ASSERT_EQ(support::run_plot(dir, "--csv -o plotted derated.txt").status, 0);
    }
}

// The Touchstone file of a section: comment lines, the option line, then
// per frequency S11 S21 S12 S22 in magnitude and angle, the port's impedance
// in a comment. Matched ports: S11 = 0 and |S21| = 10^(-loss/20).
// A pick: the sizes whose band covers the one asked for, by worst loss;
// the reason and the nearest when none does; what a limit drops. WR-284's
// TE20 cutoff is c / A = 4.1559 GHz, 0.95 of which (3.948 GHz) lies just
// below 3.95 GHz; with those margins no guide carries a band wider than
// 0.95 x 2 / 1.25 = 1.52.
TEST_F(ReportCommand, PickOffersTheSizesWhoseBandCoversTheBandAskedFor) {
    const struct {
        const char* arguments;
        const char* sizes;  // the size column, top to bottom
        const char* note;   // a part of the text's notes ("": none)
    } cases[] = {
        {"pick --from 8.2 --to 12.4", "WR-90", ""},
        {"pick --from 2.6 --to 3.95", "WR-284", ""},
        {"pick --from 10.5 --to 12", "WR-90 WR-75", ""},
        {"pick --from 2.6 --to 3.95 --margins 1.25:0.95", "WR-284 WR-229 WR-340",
         "No standard size's single-mode band with these margins covers 2.6 to 3.95 GHz: none reaches"},
        {"pick --from 8 --to 12.8 --margins 1.25:0.95", "WR-90 WR-75 WR-112",
         "its ratio F2/F1 = 1.600 is above 0.95 x 2 / 1.25 = 1.520, the"},
        {"pick --from 8 --to 13", "WR-90 WR-75 WR-112",
         "No standard size's recommended band covers 8 to 13 GHz: its ratio F2/F1 = 1.625 is wider than any "
         "size's band (the widest, WR-5's, 1.571)."},
        // A start a hair below WR-90's 8.2 GHz is said with the figures that show it.
        {"pick --from 8.199999179999999 --to 12.4", "WR-90 WR-75 WR-112",
         "No standard size's recommended band covers 8.199999 to 12.4 GHz: none reaches"},
        {"pick --from 400 --to 500", "WR-3 WR-4 WR-5",
         "500 GHz lies above the smallest size's, WR-3 to 325 GHz"},
        {"pick --from 10.5 --to 12 --max-loss 0.07", "WR-90",
         "The worst loss allowed, 0.07 dB/ft, drops 1 size covering the band; the best, WR-75, exceeds it "
         "by"},
        {"pick --from 10.5 --to 12 --units mm --max-loss 0.23", "WR-90",
         "The worst loss allowed, 0.23 dB/m, drops 1 size covering the band; the best, WR-75, exceeds it by"},
        {"pick --from 10.5 --to 12 --min-power 500 --vswr 2", "",
         "The least peak power allowed, 500 kW derated, drops 2 sizes covering the band; the best, WR-90, "
         "falls "
         "short by"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        const support::Outcome csv = run_report(dir, std::string(c.arguments) + " --csv");
        ASSERT_EQ(csv.status, 0) << csv.err;
        std::string sizes;
        for (const std::string& line : support::lines_of(csv.out))
            if (!line.starts_with("size,")) sizes += (sizes.empty() ? "" : " ") + cells_of(line)[0];
        EXPECT_EQ(sizes, c.sizes);
        const support::Outcome text = run_report(dir, std::string(c.arguments) + " -o pick.txt");
        ASSERT_EQ(text.status, 0) << text.err;
        std::string words;  // the notes' lines joined again
        for (const std::string& line : support::lines_of(read_file(dir + "/pick.txt")))
            if (line.starts_with("      ") && line.find("---") == std::string::npos) words += line.substr(5);
        for (std::size_t blanks; (blanks = words.find("  ")) != std::string::npos;) words.erase(blanks, 1);
        EXPECT_NE(words.find(c.note), std::string::npos) << words;
        ASSERT_EQ(support::run_plot(dir, "--csv -o plotted pick.txt").status, 0);
        expect_printed_as(csv.out, read_file(dir + "/plotted-1.csv"));
    }
}

// Its worst loss and least power are the closed forms at the band's ends:
// smooth copper walls (roughness 0) lose most at the start, Rs / (eta0 b
// sqrt(1 - (fc/f)^2)) (1 + 2b/a (fc/f)^2) nepers per metre; the peak power
// E^2 a b sqrt(1 - (fc/f)^2) / (4 eta0), E = 14.5 kV/cm, is least there.
TEST_F(ReportCommand, PickWorstLossAndLeastPowerAreTheClosedFormsAtTheBandsStart) {
    const double c0 = 299792458.0, pi = 3.14159265358979323846, eta0 = 4e-7 * pi * c0, mu0 = 4e-7 * pi;
    const double a = 0.02286, b = 0.01016, f = 8.2e9, rho = 1.7e-8;
    const double fc = c0 / (2 * a), ratio = fc / f, root = std::sqrt(1 - ratio * ratio);
    const double rs = std::sqrt(2 * pi * f * mu0 * rho / 2);
    const double loss =
        rs / (eta0 * b * root) * (1 + 2 * b / a * ratio * ratio) * 20 / std::log(10.0) * 0.3048;
    const double power = 1.45e6 * 1.45e6 * a * b * root / (4 * eta0) / 1000;
    for (const char* units : {"", " --units mm"}) {
        SCOPED_TRACE(units);
        const support::Outcome csv = run_report(
            dir,
            std::string("pick --from 8.2 --to 12.4 --conductor copper --roughness 0 --vswr 3 --csv") + units);
        ASSERT_EQ(csv.status, 0) << csv.err;
        const std::vector<std::string> lines = support::lines_of(csv.out);
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0], std::string("size,band_from_GHz,band_to_GHz,fc_GHz,fc_next_GHz,") +
                                (*units ? "worst_loss_dB_per_m" : "worst_loss_dB_per_ft") +
                                ",least_power_kW,covered_percent,least_power_derated_kW");
        const std::vector<std::string> row = cells_of(lines[1]);
        EXPECT_EQ(row[0], "WR-90");
        EXPECT_NEAR(std::stod(row[3]) / (fc / 1e9), 1, 1e-6);
        EXPECT_NEAR(std::stod(row[4]) / (2 * fc / 1e9), 1, 1e-6);
        EXPECT_NEAR(std::stod(row[5]) / (*units ? loss / 0.3048 : loss), 1, 2e-5);
        EXPECT_NEAR(std::stod(row[6]) / power, 1, 2e-6);
        EXPECT_NEAR(std::stod(row[8]) / (power * 4 / 9), 1, 2e-6);  // VSWR 3: (1 + 1/2)^-2
    }
}

// The README's section: its 421 frequencies are the sweep's decimals, 8.20
// to 12.40 by 0.01 (not the floats 8.2699995 and the like), in the
// Touchstone file and the CSV alike, and its lengths in millimetres as given.
TEST_F(ReportCommand, SectionFrequenciesAreTheSweepsDecimals) {
    const std::string readme =
        "section --size WR-90 --conductor copper --length 12 --from 8.2 --to 12.4 --step 0.01";
    const std::vector<std::string> file = support::lines_of(run_report(dir, readme + " --touchstone").out);
    const std::vector<std::string> csv = support::lines_of(run_report(dir, readme + " --csv").out);
    std::vector<std::string> expected;
    for (int hundredths = 820; hundredths <= 1240; ++hundredths) {
        char decimal[16];
        std::snprintf(decimal, sizeof decimal, "%d.%02d", hundredths / 100, hundredths % 100);
        expected.push_back(decimal);
    }
    std::vector<std::string> written, tabled;
    for (const std::string& line : file)
        if (!line.empty() && line[0] != '!' && line[0] != '#')
            written.push_back(line.substr(0, line.find(' ')));
    for (std::size_t k = 1; k < csv.size(); ++k) tabled.push_back(cells_of(csv[k])[0]);
    EXPECT_EQ(written, expected);
    EXPECT_EQ(tabled, expected);

    const std::vector<std::string> metric = support::lines_of(
        run_report(dir,
                   "section --size WR-90 --length 300 --units mm --from 8.2 --to 12.4 --step 1 --touchstone")
            .out);
    ASSERT_GT(metric.size(), 1u);
    EXPECT_EQ(metric[1], "! Guide: A = 22.86 mm, B = 10.16 mm, length L = 300 mm");
}

TEST_F(ReportCommand, SectionTouchstoneFileStatesItsDefinition) {
    const std::string wr90 = "section --size WR-90 --length 12 --conductor copper --from 10 --to 12 --step 1";
    const support::Outcome matched = run_report(dir, wr90 + " --touchstone -o wr90.s2p");
    ASSERT_EQ(matched.status, 0) << matched.err;
    const std::vector<std::string> lines = support::lines_of(read_file(dir + "/wr90.s2p"));
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[1], "! Guide: A = 0.9 in, B = 0.4 in, length L = 12 in");
    EXPECT_NE(lines[4].find("each matched to the section's own TE10 wave impedance"), std::string::npos);
    EXPECT_EQ(lines[6], "# GHZ S MA R 50");
    std::vector<std::string> row;
    for (std::size_t at = 0, end; at < lines[7].size(); at = end + 1) {
        end = std::min(lines[7].find(' ', at), lines[7].size());
        row.push_back(lines[7].substr(at, end - at));
    }
    ASSERT_EQ(row.size(), 12u) << lines[7];
    EXPECT_EQ(row[0], "10");
    EXPECT_EQ(row[1] + row[2] + row[7] + row[8], "0000");
    EXPECT_EQ(row[3], row[5]);
    EXPECT_EQ(row[10], "Z_TE");
    const std::vector<std::string> csv = support::lines_of(run_report(dir, wr90 + " --csv").out);
    const std::vector<std::string> table = cells_of(csv[1]);
    EXPECT_NEAR(std::stod(row[3]), std::pow(10.0, std::stod(table[8]) / 20), 1e-7);
    EXPECT_EQ(row[4], table[7]);
    EXPECT_EQ(row[11], table[11]);

    EXPECT_NE(read_file(dir + "/wr90.s2p").find("(roughness model: fit)"), std::string::npos);
    const support::Outcome renormalized =
        run_report(dir, wr90 + " --touchstone --reference 50 --impedance vi");
    ASSERT_EQ(renormalized.status, 0) << renormalized.err;
    EXPECT_NE(renormalized.out.find("renormalized to the real reference R = 50 ohms through the line "
                                    "impedance Z(V,I)"),
              std::string::npos);
    EXPECT_NE(renormalized.out.find("\r\n# GHZ S MA R 50\r\n10 0."), std::string::npos) << renormalized.out;
}

// Free-space and guide wavelengths in mm from c = 299 792 458 m/s and the
// guide's width (mm): c/f and (c/f) / sqrt(1 - (c/f / 2A)^2).
double wavelength_mm(double f_ghz) { return 299792458.0 / (f_ghz * 1e9) * 1000; }
double guide_wavelength_mm(double width_mm, double f_ghz) {
    const double wl = wavelength_mm(f_ghz);
    return wl / std::sqrt(1 - (wl / (2 * width_mm)) * (wl / (2 * width_mm)));
}

TEST_F(ReportCommand, MillimetresGiveAMetricReportAndCsvFromTheComputedValues) {
    // Each value in mm within a few float steps of the closed form (a CSV
    // made from printed inches was 115.30584 and 3.99796); the loss per
    // metre is the loss per foot's float over 0.3048.
    const struct {
        const char *guide, *in_inches;
        double width_mm, f_ghz;
    } cases[] = {
        {"--size WR-284", "--size WR-284", 72.136, 2.6},  // 115.3048 mm
        {"--size WR-10", "--size WR-10", 2.54, 75},       // 3.99723 mm
        {"--width 22.86 --height 10.16", "--width 0.9 --height 0.4", 22.86, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.guide);
        char sweep[96];
        std::snprintf(sweep, sizeof sweep, " --conductor copper --from %g --to %g --step 1", c.f_ghz,
                      c.f_ghz);
        const std::string inches = std::string("impedance --central 0.05 --csv ") + c.in_inches + sweep;
        const std::string millimetres =
            std::string("impedance --units mm --central 1 --csv ") + c.guide + sweep;
        const std::vector<std::string> mm = support::lines_of(run_report(dir, millimetres).out);
        const std::vector<std::string> in = support::lines_of(run_report(dir, inches).out);
        ASSERT_EQ(mm.size(), 3u);
        ASSERT_EQ(in.size(), 3u);
        EXPECT_EQ(mm[0], "f_GHz,wl_mm,wg_mm,zpi_ohm,zvi_ohm,zpv_ohm,loss_dB_per_m,power_kW");
        const std::vector<std::string> row = cells_of(mm[1]), inch_row = cells_of(in[1]);
        EXPECT_NEAR(std::stod(row[1]) / wavelength_mm(c.f_ghz), 1, 6e-7) << row[1];
        EXPECT_NEAR(std::stod(row[2]) / guide_wavelength_mm(c.width_mm, c.f_ghz), 1, 1e-6) << row[2];
        EXPECT_NEAR(std::stod(row[6]) * 0.3048 / std::stod(inch_row[6]), 1, 1.2e-7);
        for (const std::size_t k : {3, 4, 5, 7}) EXPECT_EQ(row[k], inch_row[k]);  // ohms and kW as they are
    }

    // The metric report: the inch report's layout with its lengths in mm (a
    // decimal fewer) and its loss in dB/m. At 10 GHz: 29.9792 and 39.7071 mm
    // from the closed forms above, 0.033195 dB/ft = 0.1089 dB/m.
    const std::string wr90 =
        "impedance --units mm --width 22.86 --height 10.16 --conductor copper --central 12.7 "
        "--from 8.2 --to 12.4 --step 0.6";
    const support::Outcome report = run_report(dir, wr90 + " --stored-name wr90.txt");
    ASSERT_EQ(report.status, 0) << report.err;
    for (const char* line : {
             "               A =  22.860 mm    Impedance Analysis        RES =  1.7000\r\n"
             "               B =  10.160 mm   ====================        SR =  1.000 uin\r\n"
             "            LC10 =  45.720 mm        (OPTION 1)           FC10 =  6.557 GHz\r\n",
             "          (GHz)   (mm)      (mm)   (Ohms)  (Ohms)  (Ohms)  (dB/m)     (kW)\r\n",
             "         10.0000  29.979   39.707  273.59  348.35  443.53  0.1089    244.66\r\n",
             "           In Central Region of S =  12.70 mm, Percent Power =",
         })
        EXPECT_NE(report.out.find(line), std::string::npos) << line << report.out;

    // morvane-plot reads it back: its CSV keeps the printed mm (its figures: plot_figures_test).
    support::write_file(dir + "/wr90.txt", report.out);
    ASSERT_EQ(support::run_plot(dir, "--csv -o plotted wr90.txt").status, 0);
    const std::vector<std::string> plotted = support::lines_of(read_file(dir + "/plotted-1.csv"));
    ASSERT_EQ(plotted.size(), 10u);
    EXPECT_EQ(plotted[0], "f_GHz,wl_mm,wg_mm,zpi_ohm,zvi_ohm,zpv_ohm,loss_dB_per_m,power_kW");
    EXPECT_EQ(plotted[4], "10.0000,29.979,39.707,273.59,348.35,443.53,0.1089,244.66");
}

// A level whose guide carries more than TE10 is marked in the table and
// said on standard error; the report's text stays the dialog's.
TEST_F(ReportCommand, SynthesizedGuidesBeyondTheSingleModeBandAreMarkedAndSaid) {
    // B = 0.7310" for 500 ohms: TE01 from c/2B = 8.07 GHz. B = 3.6" for 4000 ohms Z(P,V): higher than wide.
    const struct {
        const char* arguments;
        const char* marks;  // the single_mode column
        const char* warning;
    } cases[] = {
        {"synthesis --given 0.9 --at 10 --levels 300:500:100", "yes yes no",
         "the guide 0.9 by 0.731012 inches of the level 500 ohms carries TE01 too (its cutoff 8.07"},
        {"synthesis --given 0.9 --impedance pv --at 10 --levels 4000:4000:1", "no",
         "of the level 4000 ohms is higher than wide (TE01 is its lowest mode)"},
        {"synthesis --given 0.9 --at 10 --levels 300:400:100", "yes yes", nullptr},
    };
    // One level swept over frequency: the synthesized guide's TE01 from 8.07 GHz lies within 8.2 to 12.4 GHz.
    const support::Outcome swept = run_report(
        dir, "synthesis-frequency --given 0.9 --from 8.2 --to 12.4 --step 0.1 --at 10 --level 500");
    ASSERT_EQ(swept.status, 0);
    EXPECT_NE(
        swept.err.find("morvane-report: warning: at 8.2 GHz, in the sweep, the guide 0.9 by 0.731012 inches "
                       "synthesized for 500 ohms carries TE01 too"),
        std::string::npos)
        << swept.err;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        const support::Outcome csv = run_report(dir, std::string(c.arguments) + " --csv");
        ASSERT_EQ(csv.status, 0) << csv.err;
        std::string marks;
        const std::vector<std::string> lines = support::lines_of(csv.out);
        EXPECT_TRUE(lines[0].ends_with(",single_mode"));
        for (std::size_t k = 1; k < lines.size(); ++k)
            marks += (k > 1 ? " " : "") + lines[k].substr(lines[k].rfind(',') + 1);
        EXPECT_EQ(marks, c.marks);
        const support::Outcome text = run_report(dir, c.arguments);
        ASSERT_EQ(text.status, 0);
        EXPECT_EQ(text.out.find("single"), std::string::npos);
        if (c.warning) {
            EXPECT_NE(csv.err.find("morvane-report: warning: at 10 GHz "), std::string::npos);
            EXPECT_NE(text.err.find(c.warning), std::string::npos) << text.err;
        } else {
            EXPECT_EQ(text.err, "");
        }
    }
}

TEST_F(ReportCommand, ModesAboveTheTe20CutoffWithTmModesInTextAndTable) {
    // WR-90 at 20 GHz, c = 11.80285 in/ns: fc(m,n) = c/2 * sqrt((m/A)^2 + (n/B)^2),
    // TM11 16.1451 and TM21 19.7396 GHz; guide wavelength (c/f) / sqrt(1 - (fc/f)^2),
    // TM11 0.59014 / 0.59021 = 0.9999 in.
    const std::string arguments = "modes --size WR-90 --from 16 --to 20 --step 2 --tm";
    const support::Outcome report = run_report(dir, arguments);
    ASSERT_EQ(report.status, 0) << report.err;
    EXPECT_NE(report.out.find("A =  0.9000\"     TE/TM(m,n) Mode Analysis\r\n"), std::string::npos);
    EXPECT_NE(report.out.find("                  20.0000    0.5901    1   0    6.5571     0.6247\r\n"),
              std::string::npos);
    EXPECT_NE(report.out.find("                                   TM  1   1   16.1451     0.9999\r\n"
                              "                                   TM  2   1   19.7396     3.6691\r\n"
                              "      -----"),
              std::string::npos);

    // The TM lines' report reads back through morvane-plot as the command's table, printed.
    const std::string csv = run_report(dir, arguments + " --csv").out;
    support::write_file(dir + "/tm.txt", report.out);
    ASSERT_EQ(support::run_plot(dir, "--csv -o plotted tm.txt").status, 0);
    const std::vector<std::string> rows = support::lines_of(read_file(dir + "/plotted-1.csv"));
    ASSERT_EQ(rows.size(), 17u);
    EXPECT_EQ(rows[0], "f_GHz,wl_in,m,n,fc_GHz,wg_in,mode");
    EXPECT_EQ(rows[1], "16.0000,0.7377,1,0,6.5571,0.8087,TE");
    EXPECT_EQ(rows[8], "18.0000,0.6557,1,1,16.1451,1.4831,TM");
    EXPECT_EQ(rows[16], "20.0000,0.5901,2,1,19.7396,3.6691,TM");
    expect_printed_as(csv, read_file(dir + "/plotted-1.csv"));
}

struct Refusal {
    const char* arguments;
    int status;
    const char* message;  // a part of standard error
};

TEST_F(ReportCommand, BadInputsAreRefusedWithTheirReasonAndNothingIsLeftBehind) {
    const Refusal cases[] = {
        {"", 2, "KIND is required"},
        {"plot --size WR-90", 2, "unknown report \"plot\""},
        {"impedance --size WR-90 --central 0.5 --from 8.2 --to 12.4", 2, "the impedance report needs --step"},
        {"sensitivity --size WR-90 --central 0.5 --from 8.2 --to 12.4 --step 1", 2,
         "--central is not an input of the sensitivity report"},
        {"impedance --size WR-90 --width 1 --central 0.5 --from 8.2 --to 12.4 --step 1", 2,
         "--size and --width or --height together"},
        {"impedance --size WR-90 --central 0.5 --from 8.2x --to 12.4 --step 1", 2,
         "--from: \"8.2x\" is not a number"},
        {"impedance --size WR-90 --units cm --central 0.5 --from 8.2 --to 12.4 --step 1", 2,
         "--units: \"cm\" is neither in nor mm"},
        {"modes --size WR-90 --from 8.2 --to 12.4 --step 1 --csv --answers", 2, "excludes"},
        {"modes --size WR-90 --from 8.2 --to 20 --step 1 --tm --answers", 2,
         "no answers: the dialog's mode analysis has no TM modes"},
        {"impedance --size WR-90 --conductor 2.5 --central 0.5 --from 8.2 --to 12.4 --step 1 --answers", 2,
         "no answers: a conductor given as a resistivity is not on the dialog's menu"},
        {"below-cutoff --size WR-90 --from 1 --to 7 --step 1", 1,
         "--to: the sweep must lie below the cutoff of the guide's lowest mode, TE10 at 6.55714 GHz in a "
         "guide "
         "0.9 by 0.4 inches; it reaches 7 GHz"},
        {"below-cutoff --units mm --width 10.16 --height 22.86 --from 7 --to 8 --step 1", 1,
         "--from: the sweep must lie below the cutoff of the guide's lowest mode, TE01 at 6.55714 GHz in a "
         "guide "
         "10.16 by 22.86 mm"},
        {"below-cutoff --size WR-90 --permittivity 2.1 --from 1 --to 5 --step 1", 1,
         "--to: the sweep must lie below the cutoff of the guide's lowest mode, TE10 at 4.52486 GHz in a "
         "guide 0.9 "
         "by 0.4 inches filled with er 2.1"},
        {"below-cutoff --size WR-90 --permittivity 0.5 --from 1 --to 2 --step 1", 1,
         "--permittivity: the relative permittivity must be at least 1 and finite, not 0.5"},
        {"below-cutoff --size WR-90 --from 1 --to 3 --step 1 --attenuation 0", 1,
         "--attenuation: the attenuation must be a positive number of dB, not 0"},
        {"below-cutoff --size WR-90 --from 1 --to 3 --step 1 --answers", 2,
         "no answers: the dialog has no below-cutoff report"},
        {"pick --from 8 --to 4", 1, "--to: the band's stop F2 must lie above its start F1, 8 GHz, not 4 GHz"},
        {"pick --from 8 --to 12 --margins 1.25", 2, "--margins: \"1.25\" is not LOW:HIGH"},
        {"pick --from 8 --to 12 --margins 0.9:0.95", 1, "--margins: the low margin must be at least 1"},
        {"pick --from 8 --to 12 --max-loss -1", 1,
         "--max-loss: the worst loss allowed (dB/ft) must be positive"},
        {"pick --from 8.2 --to 12.4 --answers", 2, "no answers: the dialog has no pick report"},
        {"pick --from 8.2 --to 12.4 --step 1e-6", 1,
         "--step: a pick sweeps a band in at most a million steps; a step of 1e-06 GHz from 8.2 to 12.4 GHz "
         "gives more"},
        {"section --size WR-90 --length 0 --from 8.2 --to 12.4 --step 1", 1,
         "--length: the length L (inches) must be positive and finite, not 0"},
        {"section --size WR-90 --length 12 --loss-tangent -1e-4 --from 8.2 --to 12.4 --step 1", 1,
         "--loss-tangent: the loss tangent must be zero or positive and finite, not -0.0001"},
        {"section --units mm --size WR-90 --length 100 --permittivity 2.1 --from 4 --to 12.4 --step 1", 1,
         "--from: a section's sweep must lie above its TE10 cutoff, 4.52486 GHz in a guide 22.86 mm wide "
         "filled with er 2.1; it starts at 4 GHz"},
        {"section --size WR-90 --length 12 --from 8.2 --to 12.4 --step 1 --reference 0", 1,
         "--reference: the Touchstone reference must be a positive number of ohms, not 0"},
        {"section --width 0.4 --height 0.9 --length 12 --from 18 --to 20 --step 1", 1,
         "--height: the height B of 0.9 inches exceeds the width A of 0.4 inches"},
        {"section --size WR-90 --length 12 --from 8.2 --to 12.4 --step 1 --answers", 2,
         "no answers: the dialog has no section report"},
        {"impedance --size WR-90 --central 0.5 --from 8.2 --to 12.4 --step 1 --touchstone", 2,
         "--touchstone: only a section has a Touchstone file, not the impedance report"},
        {"impedance --size WR-90 --central 0.5 --from 8.2 --to 12.4 --step 1 --breakdown 0", 1,
         "--breakdown: the breakdown field (kV/cm) must be positive and finite, not 0"},
        {"impedance --size WR-90 --central 0.5 --from 6 --to 12.4 --step 1 --permittivity 2.1", 1,
         "--to: the stop frequency 12.4 GHz must lie above the TE10 cutoff 4.52486 GHz and below the TE20 "
         "cutoff 9.04972 GHz of a guide 0.9 inches wide filled with er 2.1"},
        {"impedance --size WR-90 --central 0.5 --from 8.2 --to 8.2 --step 1 --permittivity 2.1 --answers", 2,
         "no answers: the dialog's guides are filled with air"},
        {"synthesis --given 0.9 --at 4 --levels 300:500:20 --permittivity 2.1", 1,
         "--at: the design frequency 4 GHz must lie above the TE10 cutoff 4.52486 GHz of a guide 0.9 inches "
         "wide filled with er 2.1"},
        {"synthesis-sensitivity --given 0.9 --from 8 --to 10 --step 1 --at 9 --level 250 --permittivity 2.1",
         1,
         "--to: the stop frequency 10 GHz must lie above the TE10 cutoff 4.52486 GHz and below the TE20 "
         "cutoff "
         "9.04972 GHz of a guide 0.9 inches wide filled with er 2.1"},
        {"impedance --size WR-90 --central 0.5 --from 8.2 --to 12.4 --step 1 --vswr 0.9", 1,
         "--vswr: the VSWR must be at least 1 and finite, not 0.9"},
        {"synthesis --given 0.9 --at 10 --levels 300:500:20 --altitude -600", 1,
         "--altitude: the altitude must lie from -500 to 11,000 m"},
        {"impedance --size WR-90 --central 0.5 --from 8.2 --to 12.4 --step 1 --altitude 12000", 1,
         "--altitude: the altitude must lie from -500 to 11,000 m (the troposphere, where breakdown follows "
         "the "
         "pressure), not 12000 m"},
        {"impedance --size WR-90 --central 0.5 --from 8.2 --to 12.4 --step 1 --pressure 0", 1,
         "--pressure: the pressure must be a positive number of kPa (absolute), not 0"},
        {"impedance --size WR-90 --central 0.5 --from 8.2 --to 12.4 --step 1 --pressure 80 --altitude 100", 2,
         "--altitude and --pressure together"},
        {"impedance --size WR-90 --central 0.5 --from 8.2 --to 12.4 --step 1 --vswr 2 --answers", 2,
         "no answers: the dialog's peak power is for a matched guide at sea level"},
        {"sensitivity --size WR-90 --from 8.2 --to 12.4 --step 1 --vswr 2", 2,
         "--vswr is not an input of the sensitivity report"},
        {"impedance --size WR-90 --central 0.5 --from 8.2 --to 12.4 --step 1 --roughness-model hammerstd", 2,
         "--roughness-model: no roughness model is called \"hammerstd\" (did you mean hammerstad?)"},
        {"impedance --size WR-90 --central 0.5 --from 8.2 --to 12.4 --step 1 --roughness-model groiss "
         "--answers",
         2, "no answers: the dialog knows the reports' own roughness fit only"},
        {"impedance --size WG9 --central 0.5 --from 2.2 --to 3.3 --step 1", 1,
         "--size: no standard size is called \"WG9\": the table has WG9A (WR-340), which is another guide"},
        {"impedance --size wg11 --central 0.5 --from 3.4 --to 4.9 --step 1", 1,
         "the table has WG11A (WR-229), which is another guide"},
        {"impedance --size WR-91 --central 0.5 --from 8.2 --to 12.4 --step 1", 1,
         "no standard size is called \"WR-91\" (did you mean"},
        {"impedance --size WR-90 --conductor coper --central 0.5 --from 8.2 --to 12.4 --step 1", 1,
         "--conductor: no conductor is called \"coper\" (did you mean copper?)"},
        {"impedance --size WR-90 --roughness rough --central 0.5 --from 8.2 --to 12.4 --step 1", 1,
         "--roughness: no finish is called \"rough\""},
        {"impedance --size WR-90 --central 0.5 --from 6 --to 12.4 --step 1", 1,
         "--from: the start frequency 6 GHz must lie above the TE10 cutoff 6.55714 GHz and below the TE20 "
         "cutoff 13.1143 GHz of a guide 0.9 inches wide"},
        {"impedance --size WR-90 --central 0.5 --from 8.2 --to 14 --step 1", 1,
         "--to: the stop frequency 14 GHz must lie above the TE10 cutoff"},
        // Lengths given in millimetres are spoken of in millimetres.
        {"impedance --units mm --width 22.86 --height 10.16 --central 25 --from 8.2 --to 12.4 --step 1", 1,
         "--central: the central region S of 25 mm must be narrower than the width A of 22.86 mm"},
        {"impedance --units mm --width -3 --height 10.16 --central 5 --from 8.2 --to 12.4 --step 1", 1,
         "--width: the width A (mm) must be positive and finite, not -3"},
        // TE01 (c/2B = 9.8357 GHz) comes before TE20 when B > A/2; B > A has no TE10 report.
        {"impedance --width 0.9 --height 0.6 --central 0.5 --from 8.2 --to 12.4 --step 1", 1,
         "--to: the stop frequency 12.4 GHz must lie above the TE10 cutoff 6.55714 GHz and below the TE01 "
         "cutoff 9.8357"},
        {"sensitivity --width 0.4 --height 0.9 --from 15 --to 20 --step 1", 1,
         "--height: the height B of 0.9 inches exceeds the width A of 0.4 inches: TE01 is then the guide's "
         "lowest mode"},
        {"impedance --size WR-90 --central 0.9 --from 8.2 --to 12.4 --step 1", 1,
         "--central: the central region S of 0.9 inches must be narrower than the width A of 0.9 inches"},
        {"impedance --size WR-90 --central 0.5 --from 12.4 --to 8.2 --step 1", 1,
         "--to: the stop frequency 8.2 GHz is below the start frequency 12.4 GHz"},
        {"impedance --size WR-90 --central 0.5 --from 8.2 --to 12.4 --step 0", 1,
         "--step: the frequency step (GHz) must be positive and finite, not 0"},
        {"sensitivity --size WR-90 --from 8.2 --to 12.4 --step 1e-8", 1,
         "--step: the step of the frequency sweep (1e-08) is finer than single precision separates at 12.4: "
         "its "
         "rows would repeat; the smallest step there is 9.53674e-07"},
        // An option twice, a name the report's last line cannot show.
        {"impedance --size WR-90 --size WR-90 --central 0.45 --from 8.2 --to 12.4 --step 1", 2,
         "morvane-report: --size: given more than once"},
        {"impedance --csv --csv --size WR-90 --central 0.45 --from 8.2 --to 12.4 --step 1", 2,
         "morvane-report: --csv: given more than once"},
        {"impedance --size WR-90 --central 0.45 --from 8.2 --to 12.4 --step 1 --stored-name "
         "abcdefghijklmnopqrstuvwxyz",
         2, "--stored-name: \"abcdefghijklmnopqrstuvwxyz\" has 26 characters; the report shows at most 20"},
        // Inputs whose values overflow what the report prints.
        {"section --size WR-90 --conductor copper --length 3.4e38 --from 8.2 --to 12.4 --step 0.1 "
         "--touchstone",
         1, "--length: Length L 3.4e+38 inches is too large for the report"},
        {"section --width 3.4e38 --height 0.4 --length 1 --from 8.2 --to 12.4 --step 0.1 --csv", 1,
         "--width: Width A 3.4e+38 inches is too large for the report"},
        {"impedance --size WR-90 --central 0.45 --pressure 1e20 --from 8.2 --to 12.4 --step 1 --csv", 1,
         "--pressure: Pressure (absolute) 1e+20 kPa is too large for the report"},
        {"pick --from 8.2 --to 12.4 --breakdown 1e20", 1,
         "--breakdown: Breakdown field 1e+20 kV/cm is too large"},
        {"pick --from 8.2 --to 12.4 --loss-tangent 3.4e38", 1,
         "--loss-tangent: Fill's loss tangent 3.4e+38 is"},
        {"section --size WR-90 --permittivity 3.4e38 --length 1 --from 8.2 --to 12.4 --step 1 --csv", 1,
         "--permittivity: Fill's relative permittivity 3.4e+38 is"},
        {"below-cutoff --size WR-284 --from 0.5 --to 2 --step 0.5 --attenuation 3.4e38 --csv", 1,
         "--attenuation: Vent attenuation 3.4e+38 dB is too large for the report"},
        {"impedance --units mm --width 10 --height 1e39 --central 1 --from 8.2 --to 12.4 --step 1", 2,
         "--height: \"1e39\" is out of range"},
        {"synthesis-frequency --given 0.9 --from 8.2 --to 12.4 --step 0.1 --at 13 --level 400", 1,
         "--at: the design frequency 13 GHz must lie within the sweep, 8.2 to 12.4 GHz"},
        {"synthesis --given 0.9 --at 6 --levels 300:500:20", 1,
         "--at: the design frequency 6 GHz must lie above the TE10 cutoff 6.55714 GHz of a guide 0.9 inches "
         "wide"},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.arguments);
        const support::Outcome run = run_report(dir, std::string(c.arguments) + " -o out.txt");
        EXPECT_EQ(run.status, c.status);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        if (c.status == 2 && run.err.find("no answers") == std::string::npos) {
            EXPECT_NE(run.err.find("usage: morvane-report"), std::string::npos) << run.err;
        }
        EXPECT_TRUE(run.out.empty());
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 0) << "nothing left behind";
    }
}

TEST_F(ReportCommand, OutputFileAppearsWhole) {
    const support::Outcome run =
        run_report(dir, "sensitivity --size WR-90 --from 8.2 --to 12.4 --step 0.01 -o wr90.txt");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(run.out.empty());
    const std::string file = read_file(dir + "/wr90.txt");
    EXPECT_NE(file.find("Output data stored in User filename: wr90.txt"), std::string::npos);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1);
    EXPECT_EQ(run_report(dir, "sensitivity --size WR-90 --from 8.2 --to 12.4 --step 1 -o /nonexistent/x.txt")
                  .status,
              1);
}

// A pipe (or a device such as /dev/null) named by -o is written in place:
// a finished file renamed over its name would replace it.
TEST_F(ReportCommand, OutputToAPipeWritesIntoItAndLeavesItAPipe) {
    const std::string pipe = dir + "/pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // Its reading end open first, so that the command's write neither waits nor, were the pipe
    // replaced, leaves the test waiting: the small CSV fits in the pipe's buffer.
    const int reading = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reading, 0);
    const support::Outcome run = run_report(dir, "pick --from 8.2 --to 12.4 --csv -o pipe");
    std::string received;
    char chunk[4096];
    for (ssize_t got; (got = ::read(reading, chunk, sizeof chunk)) > 0;)
        received.append(chunk, std::size_t(got));
    ::close(reading);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(received, run_report(dir, "pick --from 8.2 --to 12.4 --csv").out);
    EXPECT_TRUE(std::filesystem::is_fifo(pipe));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1) << "nothing else left behind";
}

TEST_F(ReportCommand, HelpAndManualPageNameEveryOptionAndKind) {
    const support::Outcome help = run_report(dir, "--help");
    ASSERT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("usage: morvane-report KIND", 0), 0u);
    // The page as made, its synopsis, kinds and inputs from the descriptions.
    const std::string manual = read_file(MORVANE_BUILD_DIR "/morvane-report.1");
    for (const char* kind :
         {"impedance", "sensitivity", "modes", "synthesis", "synthesis-frequency", "synthesis-sensitivity"}) {
        SCOPED_TRACE(kind);
        EXPECT_NE(help.out.find(std::string("  morvane-report ") + kind + " --"), std::string::npos)
            << "an example";
        std::string escaped;
        for (const char* c = kind; *c; ++c) escaped += *c == '-' ? std::string("\\-") : std::string(1, *c);
        EXPECT_NE(manual.find("morvane-report " + escaped + " \\-\\-"), std::string::npos) << "an example";
    }
    for (const char* option :
         {"size",      "width", "height", "method", "given",   "units",       "conductor",
          "roughness", "from",  "to",     "step",   "central", "impedance",   "level",
          "levels",    "at",    "tm",     "csv",    "answers", "stored-name", "output"}) {
        SCOPED_TRACE(option);
        EXPECT_NE(help.out.find(std::string("--") + option), std::string::npos);
        std::string escaped = std::string("\\-\\-") + option;
        if (escaped.find("stored-name") != std::string::npos) escaped = "\\-\\-stored\\-name";
        EXPECT_NE(manual.find(escaped), std::string::npos);
    }
}

}  // namespace
