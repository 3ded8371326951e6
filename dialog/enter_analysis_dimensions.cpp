// SPDX-License-Identifier: MIT
// The reference table of standard sizes, then the width A and the height B.
// The table is for the user's eye only: no answer selects a row.
#include "core/wgstate.h"
#include "dialog/entry.h"

namespace {

constexpr text::Layout table_heading{
    R"L((/,12X,'  Design Parameters for popular Rectangular Waveguide:',/,12X,'               Low    High   W/G     W/G    Common',/,12X,'     W/G       Freq   Freq  Width   Height   Wall',/,12X,'     Size      GHz    GHz    (A)     (B)     (T)',/,17X,45(1H-)))L"};
constexpr text::Layout table_row{R"L((17X,A7,2(2X,F5.2),3(2X,F5.3,'"')))L"};
constexpr text::Layout dimensions_heading{R"L((/,6X,'Please enter the following DIMENSIONAL DATA:'))L"};
constexpr text::Layout width_prompt{R"L((11X,'-Waveguide Width       (A), Inches = '))L"};
constexpr text::Layout height_prompt{R"L((11X,'-Waveguide Height      (B), Inches = '))L"};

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
