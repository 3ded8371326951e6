// SPDX-License-Identifier: MIT
// Parameter entry of one pass (wginput) and the opening screen.
#include "core/wgstate.h"
#include "dialog/entry.h"

// The dialog of one pass. The first pass reads the defaults file and takes the
// date and time that every report header shows for the rest of the run; a new
// option (isel 1) starts at the option menu, a recycle (isel 2) at the opening
// screen.
namespace {

// The star marks choice 1, the default that wginput passes to select_choice; the two have to
// change together.
constexpr text::Layout function_menu = text::layout<
    R"L((/,6X,'Please select a Program FUNCTION:',/,10X,'*','1 : ANALYSIS  of Impedances from known Dimensions.',/,11X,'2 : SYNTHESIS of Dimensions from known Impedances.'))L">;
constexpr text::Layout function_prompt = text::layout<R"L((6X,'Program FUNCTION selected = '))L">;
constexpr text::Layout analysis_menu = text::layout<
    R"L((/,6X,'Please select an Analysis OPTION:',/,10X,'*Option 1: Impedance    Analysis versus Frequency.',/,11X,'Option 2: Sensitivity  Analysis versus Frequency.',/,11X,'Option 3: TE(m,n) Mode Analysis versus Frequency.'))L">;
constexpr text::Layout analysis_prompt = text::layout<R"L((6X,'Analysis OPTION selected = '))L">;
constexpr text::Layout synthesis_menu = text::layout<
    R"L((/,6X,'Please select a SYNTHESIS OPTION:',/,10X,'*Option 1: Dimensional Synthesis versus Impedances.',/,11X,'Option 2: Dimensional Synthesis with Frequency Analysis.',/,11X,'Option 3: Dimensional Synthesis with Sensitivity Analysis.'))L">;
constexpr text::Layout synthesis_prompt = text::layout<R"L((6X,'Synthesis OPTION selected = '))L">;
constexpr text::Layout method_menu = text::layout<
    R"L((/,6X,'Select METHOD for Dimensional SYNTHESIS versus Impedance:',/,10X,'*1 = Synthesis of Waveguide Height, B.',/,11X,'2 = Synthesis of Waveguide Width , A.'))L">;
constexpr text::Layout method_prompt = text::layout<R"L((6X,'Synthesis METHOD selected = '))L">;
constexpr text::Layout impedance_heading =
    text::layout<R"L((/,6X,'Select Guide Impedance for SYNTHESIS:'))L">;
constexpr text::Layout impedance_menu = text::layout<
    R"L((10X,'*1 =   Power-Current Impedance: Z(P,I).',/,11X,'2 = Voltage-Current Impedance: Z(V,I).',/,11X,'3 =   Power-Voltage Impedance: Z(P,V).'))L">;
constexpr text::Layout impedance_prompt = text::layout<R"L((6X,'Guide IMPEDANCE selected = '))L">;

// The option is asked first because it decides the later questions: only the impedance table needs
// the conductor and the central region. An answer of 0 or 7 gives option 1, and 2.6 rounds to
// option 3.
void analysis_sequence() {
    auto& s = wgstate;
    s.blk3.iop = select_choice(analysis_menu, analysis_prompt, 1, 3);
    enter_analysis_dimensions();
    // Needed only as an argument here; the synthesis sequence is the one that uses the value
    // afterwards.
    float fmax = 0;
    if (s.blk3.iop == 1) {
        choose_conductor();
        enter_central_region();
        enter_frequency_range(SweepHeading::impedance, fmax);
    } else if (s.blk3.iop == 2) {
        enter_frequency_range(SweepHeading::sensitivity, fmax);
    } else {
        enter_frequency_range(SweepHeading::modal, fmax);
    }
}

void synthesis_sequence() {
    auto& s = wgstate;
    s.blk3.iop = select_choice(synthesis_menu, synthesis_prompt, 1, 3);
    // With 1 the width A is given and the height B is solved for, with 2 the reverse. An answer of
    // 3 is above the last choice and gives 1.
    s.blk2.iab = select_choice(method_menu, method_prompt, 1, 2);
    enter_synthesis_dimension();
    // The sensitivity table is computed from the dimensions and the frequency alone, so option 3
    // asks for no conductor.
    if (s.blk3.iop != 3) choose_conductor();
    // Option 1 sweeps the impedance level at one design frequency; the other two sweep the
    // frequency for a guide synthesized at one level.
    if (s.blk3.iop == 1) {
        enter_operating_range();
    } else {
        float fmax = 0;
        enter_frequency_range(s.blk3.iop == 2 ? SweepHeading::impedance : SweepHeading::sensitivity, fmax);
        // Takes the fmax of the range just entered, so the range has to be asked first.
        enter_operating_level(fmax);
    }
    text::write(text::screen, impedance_heading);
    // A non-positive answer takes izdef, which the defaults file check holds to 1 through 3. With
    // izdef at 2, an answer of 0 gives 2, but an answer of 5 gives 1.
    s.blk3.iz = select_choice(impedance_menu, impedance_prompt, s.blk6.izdef, 3);
}

}  // namespace

// Relies on isel as the previous pass left it: 0 on the first pass, 1 for a new option, 2 for a
// recycle. With 1 the whole block below is skipped, so ifunc keeps the function chosen earlier.
void wginput() {
    auto& s = wgstate;
    s.blk3.l = 0;
    if (s.blk3.isel != 1) {
        s.blk2.ifunc = 1;
        if (s.blk3.isel != 2) {
            // On failure isel is already -1, which the run loop tests right after this call to end
            // the run before any report.
            if (!read_defaults_file()) return;
            const text::DateAndTime now = text::date_and_time();
            s.blk1.iyr = now.values[0];
            s.blk1.imon = now.values[1];
            s.blk1.iday = now.values[2];
            // Index 3 is passed over: the hour, minute and second are at 4, 5 and 6.
            s.blk1.ihr = now.values[4];
            s.blk1.imin = now.values[5];
            s.blk1.isec = now.values[6];
        }
        // Comes after the date is stored, since the program line prints it.
        show_opening_screen();
        s.blk2.ifunc = select_choice(function_menu, function_prompt, 1, 2);
    }
    if (s.blk2.ifunc == 2)
        synthesis_sequence();
    else
        analysis_sequence();
    // Sets istore, which the report header reads next to decide whether to connect the output
    // file.
    choose_output_storage();
}

// The banner, the program line with the first pass's date, the description.
namespace {
constexpr text::Layout banner = text::layout<
    R"L((///,14X,'Morvane Project contributors, free software for RF use',/,16X,'RF/Microwave Computer-Aided Engineering Software.'))L">;
// MORVANE_RELEASE, the major and minor version of the project ("1.0"), comes
// from the build.
constexpr text::Layout program_line =
    text::layout<"(16X,'  Program: Morvane (v. " MORVANE_RELEASE ")   Date: ',I2,'/',I2,'/',I4)">;
constexpr text::Layout description = text::layout<
    R"L((/,6X,'This program performs Impedance ANALYSIS versus Frequency and',/,6X,'Dimensional SYNTHESIS for Rectangular Waveguide transmission lines.'))L">;
}  // namespace

void show_opening_screen() {
    const auto& t = wgstate.blk1;
    text::write(text::screen, banner);
    // The order month, day, year has to match the I2, I2, I4 fields; 5 March 2024 prints as " 3/
    // 5/2024".
    text::write(text::screen, program_line, {t.imon, t.iday, t.iyr});
    text::write(text::screen, description);
}
