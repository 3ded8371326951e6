// SPDX-License-Identifier: MIT
// Conductor resistivity and surface roughness, each from a fixed table; the
// defaults file's RES and SR are not used here. Gold plating is shown as 2.5
// but computed with 2.44.
#include "core/conductor.h"
#include "core/wgstate.h"
#include "dialog/entry.h"

namespace {

constexpr text::Layout resistivity_menu{
    R"L((11X,'-Conductor Resistivity(RES), Micro-Ohm-cm:',/,15X,'1 = Silver-plated (RES=1.6)',/,15X,'2 = Copper        (RES=1.7)',/,15X,'3 = Gold-plated   (RES=2.5)',/,14X,'*4 = 6061 Aluminum (RES=4.0)',/,15X,'5 = Brass         (RES=7.0)',/,15X,'6 = Steel         (RES=11.8)'))L"};
constexpr text::Layout resistivity_prompt{R"L((12X,'Conductor Resistivity selected = '))L"};
constexpr text::Layout roughness_menu{
    R"L((11X,'-RMS Surface Roughness (SR),Micro-Inches:',/,15X,'1 = 250 micro-inch (Milling)',/,15X,'2 = 125 micro=inch (Extrusion)',/,15X,'3 =  63 micro-inch (Grinding)',/,15X,'4 =  32 micro-inch (Polished)',/,14X,'*5 =   1 micro-inch'))L"};
constexpr text::Layout roughness_prompt{R"L((12X,'RMS Surface Roughness selected = '))L"};

constexpr const float (&ro)[6] = conductor_resistivities;
constexpr const float (&rough)[5] = surface_roughnesses;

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
