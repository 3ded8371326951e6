// SPDX-License-Identifier: MIT
// SIGINT, SIGTERM and SIGHUP end the run between two statements: the handler
// only notes the signal; the writer and the keyboard read act on it, so every
// unit is written out in whole lines before the process ends by that signal.
#include <csignal>

#include "io/io.h"
#include "io/line_editor.h"
#include "io/unit_table.h"

namespace text {
namespace {

volatile std::sig_atomic_t arrived = 0;

extern "C" void note_ending_signal(int signal) { arrived = signal; }

}  // namespace

namespace detail {
int ending_signal() { return arrived; }
}  // namespace detail

void catch_ending_signals() {
    arrived = 0;
    struct sigaction action {};
    action.sa_handler = note_ending_signal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no restart: a waiting read returns and sees the signal
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
        // A signal ignored by whoever started the program (nohup, say) stays ignored.
        struct sigaction current {};
        if (sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN) continue;
        sigaction(signal, &action, nullptr);
    }
}

void end_by_signal() {
    const int signal = arrived;
    detail::stop_line_editor();
    detail::close_all_quietly();
    // Ended by the signal itself, so that a shell sees 128 plus its number
    // and a script that runs the program stops as well.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
    end_process(128 + signal);
}

}  // namespace text
