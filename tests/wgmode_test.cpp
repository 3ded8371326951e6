// SPDX-License-Identifier: MIT
// The TE(m,n) mode lines, in their order (grouped by m, not by cutoff), on
// the screen and, with storage on, identically in the output file.
#include <limits>

#include "core/wgcalc.h"
#include "io/io.h"
#include "support.h"

namespace {

// The fixture supplies connect() and screen_text(), through which the tests read what wgmode
// prints.
class Wgmode : public support::Console {};

// The (m,0) modes come first, then the others grouped by m. In the case of B = 1.0, TE(0,1) at
// 5.9014 GHz follows TE(1,0) at 6.5571 although its cutoff is lower. Frequency and free-space
// wavelength stand only on the first line of a group.
TEST_F(Wgmode, ListsThePropagatingModesInTheirOrder) {
    struct {
        float b, f;
        const char* lines;
    } const cases[] = {
        {0.4f, 10.0f, "                  10.0000    1.1803    1   0    6.5571     1.5633\r\n"},
        {0.9f, 10.0f,
         "                  10.0000    1.1803    1   0    6.5571     1.5633\r\n"
         "                                       0   1    6.5571     1.5633\r\n"
         "                                       1   1    9.2732     3.1536\r\n"},
        {1.0f, 13.0f,
         "                  13.0000    0.9079    1   0    6.5571     1.0515\r\n"
         "                                       0   1    5.9014     1.0190\r\n"
         "                                       0   2   11.8029     2.1660\r\n"
         "                                       1   1    8.8217     1.2361\r\n"},
        {0.4f, 20.0f,
         "                  20.0000    0.5901    1   0    6.5571     0.6247\r\n"
         "                                       2   0   13.1143     0.7816\r\n"
         "                                       3   0   19.6714     3.2691\r\n"
         "                                       0   1   14.7536     0.8741\r\n"
         "                                       1   1   16.1451     0.9999\r\n"
         "                                       2   1   19.7396     3.6691\r\n"},
        {0.4f, 6.5f, "                   6.5000 --All Modes in Cutoff(FC10=  6.557 GHz)--\r\n"},
        {0.4f, 6.557142f,  // the guide's own cutoff counts as cut off
         "                   6.5571 --All Modes in Cutoff(FC10=  6.557 GHz)--\r\n"},
    };
    for (const auto& c : cases) {
        // The screen is compared with the lines of one case only, so each case connects anew.
        connect();
        wgmode(0.9f, c.b, c.f, 0);
        EXPECT_EQ(screen_text(), c.lines) << "B = " << c.b << ", f = " << c.f;
    }
}

// The output unit has to be open before wgmode runs with its last argument, the storage switch,
// set to 1.
TEST_F(Wgmode, WithStorageTheFileReceivesTheSameLines) {
    connect();
    text::open_unit(text::output_file_unit, "modes.txt", text::OpenStatus::none);
    wgmode(0.9f, 0.9f, 10.0f, 1);
    const std::string screen = screen_text();
    EXPECT_EQ(support::read_file("modes.txt"), screen);
    // Two empty texts would also be equal; the size, 201 characters for three modes, rules that
    // out.
    EXPECT_EQ(screen.size(), 3u * 67u);  // 65 characters and CR LF
}

// Only the end of the line is compared, because the frequency printed before it differs from case
// to case. The cutoff is that of the guide and does not depend on f.
TEST_F(Wgmode, AFrequencyThatIsNotPositiveAndFiniteShowsTheCutoffLine) {
    for (float f :
         {0.0f, -5.0f, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
        connect();
        wgmode(0.9f, 0.4f, f, 0);
        EXPECT_NE(screen_text().find("--All Modes in Cutoff(FC10=  6.557 GHz)--\r\n"), std::string::npos)
            << f;
    }
}

}  // namespace
