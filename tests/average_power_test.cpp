// SPDX-License-Identifier: MIT
// The average power from the walls' heating: P = (h_c + h_r) p dT / (2 alpha)
// against its own terms worked here (air's properties from Incropera and
// DeWitt's table A.4 interpolated at the film temperature, Churchill and
// Chu's Nusselt number of a horizontal cylinder of the guide's perimeter,
// radiation's eps sigma (Ts^2 + Ta^2)(Ts + Ta)); the convection against
// the simplified laminar form for air, h = 1.32 (dT / D)^(1/4) W/(m^2 K)
// (Holman, Heat Transfer, the table of simplified free-convection equations
// for air; a fit of its own, which lies 19 % above here), within 20 %; and
// the refusals. In the reports: each row's average power sheds its guide's
// heat at its loss (impedance, synthesis, pick), a pick's limit, the refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "morvane/dialog_answers.h"
#include "morvane/reports.h"
#include "morvane/waveguide.h"
#include "named_report_text.h"

namespace {

// WR-90 in 0.05 in walls (1.0 by 0.5 in outside), 20 C still air, the wall 30 K warmer.
constexpr morvane::Guide wr90{0.9f, 0.4f};
constexpr morvane::Heating warm{20, 30, 0.5f, 0.05f};

TEST(AveragePower, TheHeatBalanceFromItsTerms) {
    const double p = 2 * ((double(0.9f) + 2 * double(0.05f)) + (double(0.4f) + 2 * double(0.05f))) * 0.0254;
    const double d = p / M_PI, ta = 293.15, ts = 323.15, film = 308.15;
    const double t = (film - 300) / 50;  // between the table's 300 and 350 K rows
    const double nu = 15.89e-6 + (20.92e-6 - 15.89e-6) * t, k = 26.3e-3 + (30.0e-3 - 26.3e-3) * t,
                 pr = 0.707 + (0.700 - 0.707) * t;
    const double ra = 9.80665 / film * 30 * d * d * d * pr / (nu * nu);
    const double nusselt = std::pow(
        0.60 + 0.387 * std::pow(ra, 1.0 / 6) / std::pow(1 + std::pow(0.559 / pr, 9.0 / 16), 8.0 / 27), 2);
    const double hc = nusselt * k / d, hr = 0.5 * 5.670374419e-8 * (ts * ts + ta * ta) * (ts + ta);
    const morvane::HeatTransfer h = morvane::outer_heat_transfer(wr90, warm);
    EXPECT_NEAR(h.convection, hc, 1e-12 * hc);
    EXPECT_NEAR(h.radiation, hr, 1e-12 * hr);
    EXPECT_NEAR(h.convection, 1.32 * std::pow(30 / d, 0.25), 0.20 * h.convection);

    const float loss = 0.033f;  // dB per foot, about copper WR-90's at 10 GHz
    const double alpha = double(loss) / 8.685889638065036 / 0.3048;
    EXPECT_NEAR(morvane::average_power(wr90, loss, warm), (hc + hr) * p * 30 / (2 * alpha) / 1e3, 1e-5);
    // Half the loss carries twice the power.
    EXPECT_NEAR(morvane::average_power(wr90, loss / 2, warm), 2 * morvane::average_power(wr90, loss, warm),
                1e-4);
}

TEST(AveragePower, RefusedOutsideTheModel) {
    const struct {
        morvane::Heating heating;
        float loss;
        const char* refused;
    } cases[] = {
        {{20, 0, 0.5f, 0.05f}, 0.03f, "the allowed rise (K) must be positive and finite, not 0"},
        {{20, 30, 1.5f, 0.05f}, 0.03f, "the emissivity must lie between 0 and 1, not 1.5"},
        {{20, 30, 0.5f, 0}, 0.03f, "the walls' thickness (inches) must be positive and finite, not 0"},
        {{20, 30, 0.5f, 0.05f}, 0, "the loss (dB per foot) must be positive and finite, not 0"},
        {{200, 100, 0.5f, 0.05f},
         0.03f,
         "the film temperature (ambient plus half the rise) 250 C lies outside -23.15 to 226.85 C, the air "
         "table's 250 to 500 K"},
    };
    for (const auto& c : cases) {
        try {
            morvane::average_power(wr90, c.loss, c.heating);
            ADD_FAILURE() << c.refused;
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()), c.refused);
        }
    }
}

// ---- In the reports --------------------------------------------------------------

using Named = named_report::Named;

// The heat a unit length sheds, 2 alpha P, is the same at every frequency of
// a guide (the outer wall's temperature fixed): each row's average power
// times its loss is (h_c + h_r) p dT / 2 of the guide it is computed for,
// WR-90 analysed, a guide synthesized for each level, and each size a pick
// offers at its worst loss.
TEST(AveragePower, EachReportsColumnShedsTheSameHeat) {
    const morvane::Heating heating{20, 30, 0.1f, 0.05f};
    const Named walls = {{"rise", "30"}, {"emissivity", "0.1"}, {"wall", "0.05"}};
    const auto shed = [&](morvane::Guide g) {  // W per metre over (dB per foot) in nepers per metre
        const morvane::HeatTransfer h = morvane::outer_heat_transfer(g, heating);
        const double p = 2 * (double(g.width) + double(g.height) + 4 * 0.05) * 0.0254;
        return (h.convection + h.radiation) * p * 30 / 2 / 1000;  // kW times nepers per metre
    };
    const double neper_per_m = 1 / (20 * std::log10(std::exp(1.0))) / 0.3048;  // of a dB per foot
    Named impedance = {{"size", "WR-90"}, {"conductor", "copper"}, {"from", "8.2"},
                       {"to", "12.4"},    {"step", "0.7"},         {"central", "0.45"}};
    impedance.insert(impedance.end(), walls.begin(), walls.end());
    const named_report::Table analysed = named_report::table("impedance", impedance);
    const std::size_t power = analysed.column("power_average_kW"), loss = analysed.column("loss_dB_per_ft");
    ASSERT_EQ(analysed.rows.size(), 8u);  // 7 frequencies, and the Infinity row without one
    EXPECT_TRUE(std::isnan(analysed.rows.back().value[power]));
    for (std::size_t r = 0; r + 1 < analysed.rows.size(); ++r)
        EXPECT_NEAR(analysed.rows[r].value[power] * analysed.rows[r].value[loss] * neper_per_m,
                    shed({0.9f, 0.4f}), 2e-6)
            << analysed.rows[r].cell[0];
    Named synthesis = {{"method", "height"},
                       {"given", "0.9"},
                       {"at", "10"},
                       {"levels", "300:500:100"},
                       {"conductor", "copper"}};
    synthesis.insert(synthesis.end(), walls.begin(), walls.end());
    const named_report::Table synthesized = named_report::table("synthesis", synthesis);
    ASSERT_EQ(synthesized.rows.size(), 3u);
    for (const named_report::TableRow& r : synthesized.rows)
        EXPECT_NEAR(r.value[synthesized.column("power_average_kW")] *
                        r.value[synthesized.column("loss_dB_per_ft")] * neper_per_m,
                    shed({0.9f, r.value[synthesized.column("b_in")]}), 2e-6)
            << r.cell[0];
    Named pick = {{"from", "10"}, {"to", "12"}, {"conductor", "copper"}};
    pick.insert(pick.end(), walls.begin(), walls.end());
    const named_report::Table picked = named_report::table("pick", pick);
    const std::size_t least_power = picked.column("least_average_power_kW");
    ASSERT_FALSE(picked.rows.empty());
    for (const named_report::TableRow& r : picked.rows) {
        const morvane::StandardSize& size = morvane::standard_size(r.cell[0]);
        EXPECT_NEAR(r.value[least_power] * r.value[picked.column("worst_loss_dB_per_ft")] * neper_per_m,
                    shed({size.width, size.height}), 2e-6)
            << r.cell[0];
    }
    // Each size's impedance report, as the pick links it, has the same walls and the same least average
    // power.
    ASSERT_EQ(picked.extras.links.size(), picked.rows.size());
    const named_report::Table linked = named_report::table("impedance", picked.extras.links.front());
    float least = INFINITY;
    for (const named_report::TableRow& r : linked.rows)
        if (!std::isnan(r.value[linked.column("power_average_kW")]))
            least = std::min(least, r.value[linked.column("power_average_kW")]);
    EXPECT_NEAR(least, picked.rows.front().value[least_power], 1e-6 * least);
    EXPECT_EQ(picked.heading.value("heat_rise"), "30.0");
    EXPECT_EQ(picked.heading.value("wall"), "0.0500");
    EXPECT_EQ(picked.heading.value("emissivity"), "0.10");
}

TEST(AveragePower, AReportRefusesWhatItCannotHeat) {
    const Named wr90 = {
        {"size", "WR-90"}, {"from", "8.2"}, {"to", "12.4"}, {"step", "1"}, {"central", "0.45"}};
    const struct {
        Named more;
        const char* refused;
    } cases[] = {
        {{{"rise", "0"}, {"wall", "0.05"}},
         "rise: the outer wall's rise must be a positive number of kelvin, not 0"},
        {{{"rise", "30"}, {"wall", "0.05"}, {"emissivity", "2"}},
         "emissivity: the emissivity must lie between 0 and 1, not 2"},
        {{{"rise", "30"}, {"wall", "0"}},
         "wall: the walls' thickness (inches) must be positive and finite, not 0"},
        {{{"rise", "30"}, {"wall", "0.05"}, {"ambient", "300"}},
         "ambient: the film temperature (ambient plus half the rise) 315 C lies outside -23.15 to 226.85 C, "
         "the "
         "air table's 250 to 500 K"},
    };
    for (const auto& c : cases) {
        Named named = wr90;
        named.insert(named.end(), c.more.begin(), c.more.end());
        const auto problems =
            morvane::check_report_inputs(morvane::report_request("impedance", named, "--").inputs);
        ASSERT_FALSE(problems.empty()) << c.refused;
        EXPECT_EQ(problems.front().input + ": " + problems.front().message, c.refused);
    }
    const struct {
        std::string kind;
        Named more;
        const char* misused;
    } misuses[] = {
        {"impedance", {{"rise", "30"}}, "the impedance report needs --wall"},
        {"impedance", {{"wall", "0.05"}}, "--wall is of an average power: give --rise too"},
        {"pick", {{"min-average-power", "1"}}, "--min-average-power is of an average power: give --rise too"},
        {"section", {{"rise", "30"}}, "--rise is not an input of the section report"},
    };
    for (const auto& c : misuses) {
        Named named = c.kind == "pick" ? Named{{"from", "8.2"}, {"to", "12.4"}} : wr90;
        if (c.kind == "section")
            named = {{"size", "WR-90"}, {"length", "1"}, {"from", "8.2"}, {"to", "12.4"}, {"step", "1"}};
        named.insert(named.end(), c.more.begin(), c.more.end());
        try {
            morvane::report_request(c.kind, named, "--");
            ADD_FAILURE() << c.misused;
        } catch (const morvane::NamedInputError& e) {
            EXPECT_EQ(std::string(e.what()), c.misused);
        }
    }
}

// The dialog has no average power: no answers for a report that asks one.
TEST(AveragePower, TheDialogHasNoAnswersForIt) {
    const morvane::ReportRequest request = morvane::report_request("impedance",
                                                                   {{"size", "WR-90"},
                                                                    {"from", "8.2"},
                                                                    {"to", "12.4"},
                                                                    {"step", "1"},
                                                                    {"central", "0.45"},
                                                                    {"rise", "30"},
                                                                    {"wall", "0.05"}},
                                                                   "--");
    std::string why;
    EXPECT_EQ(morvane::dialog_answers(request, std::nullopt, why), "");
    EXPECT_EQ(why, "the dialog gives no average power");
}

// A pick's least average power drops the sizes below it, and says which came nearest.
TEST(AveragePower, APickDropsTheSizesThatRunTooWarm) {
    const morvane::ReportRequest request = morvane::report_request(
        "pick",
        {{"from", "8.2"}, {"to", "12.4"}, {"rise", "30"}, {"wall", "0.05"}, {"min-average-power", "5"}},
        "--");
    const morvane::Pick pick = morvane::pick_sizes(morvane::pick_ask(request.inputs));
    EXPECT_TRUE(pick.rows.empty());
    EXPECT_EQ(pick.reason, morvane::PickReason::limits);
    EXPECT_EQ(pick.average_power_miss.dropped, 1);
    const auto notes =
        morvane::pick_notes(pick, morvane::pick_ask(request.inputs), morvane::LengthUnits::inches);
    ASSERT_FALSE(notes.empty());
    EXPECT_TRUE(
        notes.back().starts_with("The least average power allowed, 5 kW, drops 1 size covering the band; "
                                 "the best, WR-90, falls short by "))
        << notes.back();
}

}  // namespace
