// SPDX-License-Identifier: MIT
// The guide of a pass: its dimensions (analysis, or the dimension a
// synthesis keeps), its conductor, and the central region of the power share.
#include "core/conductor.h"
#include "core/wgstate.h"
#include "dialog/entry.h"

// The reference table of standard sizes, then the width A and the height B.
// The table is for the user's eye only: no answer selects a row.
namespace {

constexpr text::Layout table_heading = text::layout<
    R"L((/,12X,'  Design Parameters for popular Rectangular Waveguide:',/,12X,'               Low    High   W/G     W/G    Common',/,12X,'     W/G       Freq   Freq  Width   Height   Wall',/,12X,'     Size      GHz    GHz    (A)     (B)     (T)',/,17X,45(1H-)))L">;
constexpr text::Layout table_row = text::layout<R"L((17X,A7,2(2X,F5.2),3(2X,F5.3,'"')))L">;
constexpr text::Layout dimensions_heading =
    text::layout<R"L((/,6X,'Please enter the following DIMENSIONAL DATA:'))L">;
constexpr text::Layout width_prompt = text::layout<R"L((11X,'-Waveguide Width       (A), Inches = '))L">;
constexpr text::Layout height_prompt = text::layout<R"L((11X,'-Waveguide Height      (B), Inches = '))L">;

struct StandardSize {
    std::string_view wgname;  // seven characters
    float low, high, a, b, t;
};

// Band edges in GHz; width, height and common wall thickness in inches.
constexpr StandardSize wgsize[] = {
    {"WR-284 ", 2.6f, 3.95f, 2.84f, 1.34f, 0.08f},     {"WR-229 ", 3.3f, 4.9f, 2.29f, 1.145f, 0.64f},
    {"WR-187 ", 3.95f, 5.85f, 1.872f, 0.872f, 0.064f}, {"WR-137 ", 5.85f, 8.2f, 1.372f, 0.622f, 0.064f},
    {"WR-112 ", 7.05f, 10.0f, 1.122f, 0.497f, 0.064f}, {"WR-90  ", 8.2f, 12.4f, 0.9f, 0.4f, 0.05f},
    {"WR-75  ", 10.0f, 15.0f, 0.75f, 0.375f, 0.05f},   {"WR-62  ", 12.4f, 18.0f, 0.622f, 0.311f, 0.04f},
    {"WR-42  ", 18.0f, 26.5f, 0.42f, 0.17f, 0.04f},    {"WR-28  ", 26.5f, 40.0f, 0.28f, 0.14f, 0.04f},
};

}  // namespace

void enter_analysis_dimensions() {
    auto& s = wgstate;
    text::write(text::screen, table_heading);
    for (const StandardSize& row : wgsize)
        text::write(text::screen, table_row, {row.wgname, row.low, row.high, row.a, row.b, row.t});
    text::write(text::screen, dimensions_heading);
    s.blk2.a = ask_value(width_prompt, s.blk5.adef);
    s.blk2.b = ask_value(height_prompt, s.blk5.bdef);
}

// The dimension that a synthesis keeps: the width A when the height is
// synthesised, the height B when the width is. The labels of the reports
// follow the method.
namespace {}  // namespace

void enter_synthesis_dimension() {
    auto& s = wgstate;
    text::write(text::screen, dimensions_heading);
    if (s.blk2.iab == 1) {
        s.blk2.a = ask_value(width_prompt, s.blk5.adef);
        s.blk1.syn.assign("Height");
        s.blk1.synab.assign("B ");
    } else {
        s.blk2.b = ask_value(height_prompt, s.blk5.bdef);
        s.blk1.syn.assign("Width ");
        s.blk1.synab.assign("A ");
    }
}

// Conductor resistivity and surface roughness, each from a fixed table; the
// defaults file's RES and SR are not used here. Gold plating is shown as 2.5
// but computed with 2.44.
namespace {

constexpr text::Layout resistivity_menu = text::layout<
    R"L((11X,'-Conductor Resistivity(RES), Micro-Ohm-cm:',/,15X,'1 = Silver-plated (RES=1.6)',/,15X,'2 = Copper        (RES=1.7)',/,15X,'3 = Gold-plated   (RES=2.5)',/,14X,'*4 = 6061 Aluminum (RES=4.0)',/,15X,'5 = Brass         (RES=7.0)',/,15X,'6 = Steel         (RES=11.8)'))L">;
constexpr text::Layout resistivity_prompt = text::layout<R"L((12X,'Conductor Resistivity selected = '))L">;
constexpr text::Layout roughness_menu = text::layout<
    R"L((11X,'-RMS Surface Roughness (SR),Micro-Inches:',/,15X,'1 = 250 micro-inch (Milling)',/,15X,'2 = 125 micro=inch (Extrusion)',/,15X,'3 =  63 micro-inch (Grinding)',/,15X,'4 =  32 micro-inch (Polished)',/,14X,'*5 =   1 micro-inch'))L">;
constexpr text::Layout roughness_prompt = text::layout<R"L((12X,'RMS Surface Roughness selected = '))L">;

constexpr const auto& ro = conductor_resistivities;
constexpr const auto& rough = surface_roughnesses;

}  // namespace

void choose_conductor() {
    auto& s = wgstate;
    text::write(text::screen, resistivity_menu);
    std::int32_t itemp = ask_choice(resistivity_prompt);
    s.blk4.res1 = ro[3];
    if (itemp >= 1 && itemp <= 6) s.blk4.res1 = ro[itemp - 1];
    s.blk3.res = resistivity_in_ohm_inches(s.blk4.res1);

    text::write(text::screen, roughness_menu);
    itemp = ask_choice(roughness_prompt);
    s.blk4.sr1 = rough[4];
    if (itemp >= 1 && itemp <= 5) s.blk4.sr1 = rough[itemp - 1];
    s.blk4.sr = roughness_in_inches(s.blk4.sr1);
}

// Width S of the central region for the percent-power figure: only a width
// below A is accepted, and the question is asked until one is typed.
namespace {
constexpr text::Layout central_heading =
    text::layout<R"L((/,6X,'Please enter Width for Percentage Power Calculation:'))L">;
constexpr text::Layout central_prompt = text::layout<R"L((11X,'-Width of Central Region (S), Inches = '))L">;
constexpr text::Layout too_wide = text::layout<
    R"L((/,6X,'ERROR DETECTED: Width of Central Region (S) must be',/,22X,'less than Waveguide Width (A =',F7.3,'").',/,6X,'Please re-enter Width of Central Region (S):'))L">;
}  // namespace

void enter_central_region() {
    auto& s = wgstate;
    text::write(text::screen, central_heading);
    for (;;) {
        s.blk4.s = ask_value(central_prompt, s.blk5.sdef);
        if (narrower_than_width(s.blk4.s, s.blk2.a)) return;
        text::write(text::screen, too_wide, {s.blk2.a});
    }
}
