// SPDX-License-Identifier: MIT
// The dialog's answers for a report: the lines typed at morvane's menus and
// prompts, in their order, that make it store this report. Only inputs the
// dialog takes as they stand have answers: menu conductors and finishes,
// values it reads back exactly, sweeps its own tests accept.
#include "morvane/dialog_answers.h"
#include "core/band.h"
#include "format/formatting.h"
#include "morvane/reports.h"
#include "report/render/kinds.h"
#include "report/render/report_parts.h"
#include "report/request/kind_requests.h"

namespace morvane::detail {

class DialogAnswers {
public:
    explicit DialogAnswers(std::string& why) : why_(why) {}
    void choice(std::int32_t value) { text_ += std::to_string(value) + "\n"; }
    void value(const char* what, float v) {
        const std::string typed = typed_number(v);
        if (typed.empty() || !(v > 0.0f)) {
            fail(std::string(what) + " cannot be typed to the dialog as it stands");
            return;
        }
        text_ += typed + "\n";
    }
    void fail(const std::string& why) {
        if (why_.empty()) why_ = why;
    }
    void line(const std::string& text) { text_ += text + "\n"; }
    std::string take() { return why_.empty() ? std::move(text_) : std::string(); }

private:
    std::string text_;
    std::string& why_;
};

namespace {

bool takes_input(const ReportRequest& r, std::string_view name) {
    return takes(report_description(r.inputs.kind), name);
}

// The conductor and finish menus, of a kind that takes a conductor.
void conductor(DialogAnswers& a, const ReportRequest& r) {
    if (!takes_input(r, "conductor")) return;
    if (r.conductor_choice == 0) a.fail("a conductor given as a resistivity is not on the dialog's menu");
    if (r.finish_choice == 0) a.fail("a finish given as a roughness is not on the dialog's menu");
    a.choice(r.conductor_choice);
    a.choice(r.finish_choice);
}

void sweep(DialogAnswers& a, Range f) {
    a.value("the start frequency", f.start);
    a.value("the stop frequency", f.stop);
    a.value("the frequency step", f.step);
}

// The dialog's own tests of a sweep that the command does not make.
void dialog_band(DialogAnswers& a, Range f, float width, bool start_tested, const char* whose) {
    const float fc10 = te10_cutoff(width), fc20 = te20_cutoff(width);
    if ((start_tested && !inside_te10_band(f.start, fc10, fc20)) || !inside_te10_band(f.stop, fc10, fc20))
        a.fail("the dialog tests the sweep against the TE10 band of " + std::string(whose) + " (" +
               typed_number(fc10) + " to " + typed_number(fc20) + " GHz), which this sweep leaves");
}

// The menus' choices of the kind's function and option.
void chosen(DialogAnswers& a, const ReportRequest& r) {
    a.choice(report_description(r.inputs.kind).function);
    a.choice(report_description(r.inputs.kind).option);
}

}  // namespace

namespace answers {

// An analysis of a guide given: the impedance, sensitivity and mode reports.
void analysis(DialogAnswers& a, const ReportRequest& request, std::optional<float>) {
    const ReportInputs& in = request.inputs;
    chosen(a, request);
    a.value("the width", in.guide.width);
    a.value("the height", in.guide.height);
    conductor(a, request);
    if (takes_input(request, "central")) a.value("the central region", in.central);
    if (takes_input(request, "tm")) {  // the mode analysis tests its start too
        if (request.tm_modes) a.fail("the dialog's mode analysis has no TM modes");
        dialog_band(a, in.frequencies, in.guide.width, true, "the guide's width");
    }
    sweep(a, in.frequencies);
}

// A synthesis over levels, or at one level with its frequency sweep.
void synthesis(DialogAnswers& a, const ReportRequest& request, std::optional<float> defaults_width) {
    const ReportInputs& in = request.inputs;
    const bool height = in.method == Synthesized::height;
    chosen(a, request);
    a.choice(height ? 1 : 2);
    a.value(height ? "the given width" : "the given height", in.given);
    conductor(a, request);
    if (takes_input(request, "levels")) {
        a.value("the design frequency", in.at);
        a.value("the first level", in.levels.start);
        a.value("the last level", in.levels.stop);
        a.value("the level step", in.levels.step);
    } else {
        // A width synthesis holds the defaults file's width while the
        // dialog tests the stop frequency.
        if (!height) {
            if (!defaults_width)
                a.fail(
                    "the dialog tests a width synthesis's stop frequency against the defaults "
                    "file's width, and there is no readable MorvaneDEMO.DEF here");
            else
                dialog_band(a, {in.frequencies.start, in.frequencies.stop, 1.0f}, *defaults_width, false,
                            "the defaults file's width");
        }
        sweep(a, in.frequencies);
        a.value("the design frequency", in.at);
        a.value("the impedance level", in.level);
    }
    a.choice(static_cast<std::int32_t>(in.type));
}

}  // namespace answers
}  // namespace morvane::detail

namespace morvane {

std::string dialog_answers(const ReportRequest& request, std::optional<float> defaults_width,
                           std::string& why) {
    const ReportInputs& in = request.inputs;
    detail::DialogAnswers a(why);
    if (in.shape != GuideShape::rectangular) {
        a.fail(in.shape == GuideShape::ridged ? "the dialog's guides are rectangular, without ridges"
                                              : "the dialog's guides are rectangular");
        return a.take();
    }
    const auto kind_answers = detail::kind_operations(in).answers;
    if (kind_answers == nullptr) {
        a.fail("the dialog has no " + std::string(report_description(in.kind).name) + " report");
        return a.take();
    }
    if (detail::states_fill(in.fill)) {
        a.fail("the dialog's guides are filled with air (er 1, tan d 0, breakdown at 14.5 kV/cm)");
        return a.take();
    }
    if (in.conductor.model != RoughnessModel::fit) {
        a.fail("the dialog knows the reports' own roughness fit only");
        return a.take();
    }
    if (in.walls_temperature.celsius != 20.0f) {
        a.fail("the dialog's walls are at 20 C");
        return a.take();
    }
    if (in.conductor.plating.thickness > 0) {
        a.fail("the dialog's walls are of one conductor, not plated");
        return a.take();
    }
    if (derates(in.derating)) {
        a.fail("the dialog's peak power is for a matched guide at sea level");
        return a.take();
    }
    if (in.heating) {
        a.fail("the dialog gives no average power");
        return a.take();
    }
    kind_answers(a, request, defaults_width);
    a.choice(1);  // storage on
    if (request.stored_name.empty() || request.stored_name.size() > 20 ||
        request.stored_name.find_first_of("\r\n") != std::string::npos ||
        request.stored_name.find_first_not_of(' ') == std::string::npos)
        a.fail("the stored file's name must have 1 to 20 characters, not all blanks");
    a.line(request.stored_name);
    a.choice(3);  // exit
    return a.take();
}

std::optional<float> defaults_file_width(std::string_view file_text) {
    const std::size_t first_end = file_text.find('\n');
    if (first_end == std::string_view::npos) return std::nullopt;
    std::string_view line = file_text.substr(first_end + 1);
    line = line.substr(0, line.find('\n'));
    while (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    float width = 0;
    if (!text::interpret_number(text::take_field(line, 13, true), width) || !(width > 0.0f))
        return std::nullopt;
    return width;
}

}  // namespace morvane
