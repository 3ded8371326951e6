// SPDX-License-Identifier: MIT
#pragma once
// What each kind of report does, one entry per kind: the checks of its
// inputs, its warnings, its rows and its dialog answers; what it computes
// before its lines, its report's opening lines, rows and closing lines in
// either units, and its table's rows. Every door reaches a kind's behaviour
// through kind_operations alone.
//
//   ComputedReport ..... a request's report computed once, before its lines or its table
//   TableRows .......... where a table's rows go
//   KindOperations ..... a kind's operations, and kind_operations(inputs) of a kind and cross-section

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/arguments.h"
#include "format/layout.h"
#include "morvane/reports.h"
#include "report/request/kind_requests.h"

namespace morvane::detail {

class ReportLines;

// What a request's lines and table are made from, computed once: the guide
// whose table is swept (a synthesis's at one level), its cutoffs, a pick's
// sizes, the sweep's last step and a peak power's derating.
struct ComputedReport {
    // The request's inputs have passed check_report_inputs.
    explicit ComputedReport(const ReportRequest& request);
    const ReportRequest& request;
    const ReportInputs& in;
    Guide guide;
    Synthesis synthesis;  // of a synthesis at one level
    Cutoff cutoff;
    PickAsk pick_ask;  // of a pick, and its sizes
    Pick pick;
    std::int32_t steps = 0;  // the sweep's last step
    float derating = 1;      // the peak power's, of a derated table
    // A round guide's TE11 and TM01, and the mode its table sweeps.
    CircularBand round_band;
    std::optional<CircularLine> round_line;
#ifndef MORVANE_WITHOUT_RIDGED_GUIDES  // the page's engine has none yet
    // A ridged guide's cross-section as solved.
    std::shared_ptr<const RidgedCutoffs> ridged;
#endif
    // A section's spread as machined, computed once for its lines or its table.
    std::optional<SectionSpread> spread;
    // A peak power derated as the request asks.
    float derated(float peak_power) const { return float(double(peak_power) * double(derating)); }
};

// Where a table's rows go: each row of its kind's sweep (as computed, in
// inches; its cells put in the request's units there), a row in cutoff and the
// Infinity row marked.
class TableRows {
public:
    template <typename Row>
    using Of = const Row*;
    using AnyRow = OfEachRow<Of>;
    virtual void row(AnyRow row, TableRow::Kind kind) = 0;

protected:
    ~TableRows() = default;
};

// What a section's Touchstone file says of its guide: the cross-section and
// mode ("rectangular waveguide, TE10"), its dimensions by name (inches),
// and the mode's cutoff in the fill (GHz).
struct SectionGuide {
    std::string guide;
    std::vector<std::pair<std::string, float>> dimensions;
    std::string mode;
    float cutoff = 0;
};

struct KindOperations {
    const text::Layout* header;  // the report's first lines: the guide's cross-section named
    using Lines = void (*)(ReportLines& out, const ComputedReport& report);
    using Rows = void (*)(ReportLines& out, const ComputedReport& report, Part part, std::int32_t& mode_rows);
    void (*compute)(ComputedReport& report);  // what the kind needs before its lines
    // Each in inches [0] and in millimetres [1]: the lines between the header
    // and the rows, the rows of a part of the sweep, and the lines after them
    // (before the closing rule every report ends with).
    Lines opening[2];
    Rows rows[2];
    Lines closing[2];
    void (*table)(const ComputedReport& report, TableRows& rows);
    // Before the report is computed (report/request/kind_requests.h): the checks of its
    // inputs, the warnings and rows of a report that passed them, and the
    // dialog's answers that store it (nullptr: the dialog has no such report).
    // Of a kind whose rows offer reports of another kind: each row's named
    // inputs of its report (nullptr: none).
    void (*links)(const ComputedReport& report,
                  std::vector<std::vector<std::pair<std::string, std::string>>>& out);
    // A section's rows and its guide (nullptr: not a section).
    void (*section_rows)(const ComputedReport& report, const EachRow<SectionAt>& each);
    SectionGuide (*section_guide)(const ComputedReport& report);
    checks::Check* check;
    warnings::Warnings* warnings;
    row_count::RowCount* row_count;
    answers::Answering* answers;
};
// The operations of the kind for the inputs' cross-section (invalid_argument
// for a kind that has none: see ReportDescription::circular).
const KindOperations& kind_operations(const ReportInputs& in);

}  // namespace morvane::detail
