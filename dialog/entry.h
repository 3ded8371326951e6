// SPDX-License-Identifier: MIT
#pragma once
// Parameter entry: the dialog of one pass, which fills wgstate. Everything
// here writes to the screen only and reads the keyboard (or, once, the
// defaults file).
//
//   wginput.cpp ........ pass entry and the order of the dialog; the opening screen
//   read_defaults_file.cpp  the sixteen records of MorvaneDEMO.DEF
//   prompts.cpp ........ value prompt (blank, zero or negative keeps the default), a typed
//                        choice rounded to the nearest integer, a numbered selection menu
//   enter_guide.cpp .... standard sizes, width A and height B, the given dimension of a
//                        synthesis, resistivity and roughness menus, width S of the central region
//   enter_sweeps.cpp ... start, stop and step of the sweep and its count l; operating frequency
//                        with one impedance level or an impedance range
//   output_storage.cpp . storage question and file name, and the output file of a pass (the
//                        name asked again at a terminal when it cannot be used)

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
