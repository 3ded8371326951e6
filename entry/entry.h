#pragma once
// Parameter entry: the dialog of one pass, which fills wgstate.
//
//   wginput.cpp ............ pass entry and the order of the dialog

void wginput();
