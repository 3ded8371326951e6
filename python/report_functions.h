// SPDX-License-Identifier: MIT
#pragma once
// The module's parts, each in its own file:
//   morvane_module.cpp ..... the computations and sweeps by name (morvane.*)
//   arguments.h ............ the arguments taken: numbers, names, units, derating
//   results.h .............. the results given: values, arrays, tables of columns
//   report_functions.cpp ... a function per kind of report (morvane.reports.*)

#include <pybind11/pybind11.h>

namespace morvane::python {

// Adds morvane.reports to the module.
void add_report_functions(pybind11::module_& m);

}  // namespace morvane::python
