// One report per pass, chosen by the program function and then the option.
#include "driver/driver.h"
#include "entry/wgstate.h"

void run_report(pass_workspace& /*w*/) {
    // The reports themselves join the dispatch as they are built.
}
