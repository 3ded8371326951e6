// SPDX-License-Identifier: MIT
#pragma once
// Parameter entry: the dialog of one pass, which fills wgstate. Everything
// here writes to the screen only and reads the keyboard (or, once, the
// defaults file).
//
//   wginput.cpp ..................... pass entry and the order of the dialog
//   read_defaults_file.cpp .......... the sixteen records of MorvaneDEMO.DEF
//   show_opening_screen.cpp ......... banner, program line, description
//   ask_value.cpp ................... value prompt: blank, zero or negative keeps the default
//   ask_choice.cpp .................. a typed choice rounded to the nearest integer
//   select_choice.cpp ............... numbered selection menu
//   enter_analysis_dimensions.cpp ... standard sizes, width A and height B
//   enter_synthesis_dimension.cpp ... the given dimension of a synthesis
//   choose_conductor.cpp ............ resistivity and roughness menus
//   enter_central_region.cpp ........ width S of the central region
//   enter_frequency_range.cpp ....... start, stop and step of the sweep; its count l
//   enter_operating_level.cpp ....... operating frequency and one impedance level
//   enter_operating_range.cpp ....... operating frequency and an impedance range
//   choose_output_storage.cpp ....... storage question and file name (asked again at a
//                                     terminal when the name cannot be used)

#include <cstdint>
#include <initializer_list>

#include "core/band.h"
#include "core/sweep.h"
#include "io/io.h"

void wginput();

// False after a faulty defaults file: its message is shown and isel is -1.
bool read_defaults_file();
void show_opening_screen();

float ask_value(const text::Layout& prompt, float kept, std::initializer_list<text::Value> values = {});
std::int32_t ask_choice(const text::Layout& prompt);
std::int32_t select_choice(const text::Layout& menu, const text::Layout& prompt,
                           std::int32_t non_positive_choice, std::int32_t last_choice);

void enter_analysis_dimensions();
void enter_synthesis_dimension();
void choose_conductor();
void enter_central_region();

enum class SweepHeading { impedance, sensitivity, modal };
// Sets fmin, fstep and l; the stop frequency comes back in `fmax`.
void enter_frequency_range(SweepHeading heading, float& fmax);
void enter_operating_level(float fmax);
void enter_operating_range();
void choose_output_storage();
// The output file's name prompt; a blank answer keeps fn.
void ask_output_file_name();
