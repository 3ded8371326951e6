// The dialog of one pass. The first pass connects the defaults file and takes
// the date and time that every report header shows for the rest of the run.
#include "entry/entry.h"
#include "entry/wgstate.h"
#include "text/text.h"

void wginput() {
    auto& s = wgstate;
    s.blk3.iop = 1;
    s.blk3.l = 0;
    if (s.blk3.isel == 0) {
        text::open_unit(text::defaults_unit, "MorvaneDEMO.DEF", text::OpenStatus::old);
        const text::DateAndTime now = text::date_and_time();
        s.blk1.iyr = now.values[0];
        s.blk1.imon = now.values[1];
        s.blk1.iday = now.values[2];
        s.blk1.ihr = now.values[4];
        s.blk1.imin = now.values[5];
        s.blk1.isec = now.values[6];
    }
    s.blk3.istore = 0;
}
