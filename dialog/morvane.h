// SPDX-License-Identifier: MIT
#pragma once
// The main program: one pass per call of the parameter entry, until the user
// leaves or the defaults file turns out faulty (morvane.cpp). Its own header,
// apart from driver.h, since its name is the library's namespace too.

void morvane();
