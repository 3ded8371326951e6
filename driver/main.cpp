// Process entry: the console is connected, floating point set so that invalid
// arithmetic never traps, and the run loop started. Arguments are ignored.
#include "driver/driver.h"
#include "text/text.h"

int main() {
    text::mask_floating_point_exceptions();
    text::connect_console(0, 1);
    morvane();
    text::close_all();
    return 0;
}
