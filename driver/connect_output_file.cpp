// The output file named by fn. The same file stays connected from pass to
// pass; a new name closes the old file with its content.
#include "driver/driver.h"
#include "entry/wgstate.h"
#include "text/text.h"

void connect_output_file() {
    text::open_unit(text::output_file_unit, wgstate.blk1.fn.view(), text::OpenStatus::none);
}
