// SPDX-License-Identifier: MIT
#pragma once
// What each kind does with its request before its report is computed: the
// checks of its inputs, the warnings and the number of rows of a report that
// passed them, and the dialog's answers that store it; reached through
// kind_operations (report/render/kinds.h).
//
//   InputChecks ......... the problems found so far, each named by its input
//   checks::<kind> ...... a kind's checks (check_report_inputs.cpp)
//   warnings::<kind> .... a kind's warnings, once computed (check_report_inputs.cpp)
//   row_count::<kind> ... a kind's rows (check_report_inputs.cpp)
//   answers::<kinds> .... the dialog's answers of a kind it has (dialog_answers.cpp)

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "morvane/reports.h"

namespace morvane::detail {

class InputChecks {
public:
    void add(const char* input, std::string message) { list_.push_back({input, std::move(message)}); }
    // Runs a check that throws the library's std::invalid_argument; true when it passed.
    template <typename Check>
    bool passes(const char* input, Check check) {
        try {
            check();
            return true;
        } catch (const std::invalid_argument& e) {
            add(input, e.what());
            return false;
        }
    }
    std::size_t count() const { return list_.size(); }
    std::vector<InputProblem> take() { return std::move(list_); }

private:
    std::vector<InputProblem> list_;
};

// Whether the report can carry the values its inputs make, after its own checks passed.
void check_carried(InputChecks& p, const ReportInputs& in);
// Whether an average power's heating, where one is asked, can be computed.
void check_heating(InputChecks& p, const ReportInputs& in);

namespace checks {
using Check = void(InputChecks& p, const ReportInputs& in);
Check impedance, sensitivity, modes, synthesis, synthesis_frequency, synthesis_sensitivity, below_cutoff,
    section, pick, spread;
// A round guide's.
Check round_impedance, round_modes, round_below_cutoff, round_section, round_synthesis;
// A ridged guide's.
Check ridged_impedance, ridged_section, ridged_below_cutoff, ridged_synthesis, ridged_modes;
}  // namespace checks

struct ComputedReport;
namespace warnings {
using Warnings = std::vector<std::string>(const ComputedReport& report);
Warnings none, synthesis, synthesized, pick, round_synthesis, ridged_synthesis;
}  // namespace warnings

namespace row_count {
using RowCount = std::int64_t(const ReportRequest& request, std::int64_t most);
RowCount frequencies, levels, modes, pick, round_modes, ridged_modes;
}  // namespace row_count

class DialogAnswers;
namespace answers {
using Answering = void(DialogAnswers& a, const ReportRequest& request, std::optional<float> defaults_width);
Answering analysis, synthesis;
}  // namespace answers

}  // namespace morvane::detail
