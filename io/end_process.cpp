// SPDX-License-Identifier: MIT
// The end of the process after an error stop.
#include <cstdlib>

#include "io/io.h"

namespace text {

void end_process(int status) { std::_Exit(status); }

}  // namespace text
