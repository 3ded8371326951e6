// SPDX-License-Identifier: MIT
// Invalid arithmetic must give NaN or infinity, never a trap.
#include <fenv.h>

#include "io/io.h"

namespace text {

void mask_floating_point_exceptions() {
    ::fedisableexcept(FE_ALL_EXCEPT);
    ::feclearexcept(FE_ALL_EXCEPT);
}

}  // namespace text
