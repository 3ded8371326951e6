// SPDX-License-Identifier: MIT
#pragma once
// Writes full buffers to a file descriptor on a thread of its own, so that
// the caller fills the next buffer while the system copies the last one. One
// buffer is in flight at a time; a failed write is reported at the next
// hand-over or when the caller settles.

#include <pthread.h>

#include <condition_variable>
#include <csignal>
#include <mutex>
#include <string>
#include <thread>

namespace text {

// A thread for a piece of work that takes no signal: they stay with the
// caller's thread, whose handlers decide what an ending signal does.
template <typename Work>
std::thread thread_without_signals(Work work) {
    sigset_t all, previous;
    sigfillset(&all);
    pthread_sigmask(SIG_BLOCK, &all, &previous);
    std::thread thread(std::move(work));
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    return thread;
}

class BackgroundWriter {
public:
    // The thread takes no signal: they stay with the caller's thread.
    explicit BackgroundWriter(int fd);
    ~BackgroundWriter();  // waits for the buffer in flight
    BackgroundWriter(const BackgroundWriter&) = delete;
    BackgroundWriter& operator=(const BackgroundWriter&) = delete;

    // Waits for the buffer in flight; the error of a write so far, or 0.
    int settle();
    // Takes `bytes` (left empty, its room kept) once the buffer in flight is
    // written; the error of a write so far, or 0 (then `bytes` is not taken).
    int hand_over(std::string& bytes);
    // The same, but `bytes` comes back holding the buffer written before, at
    // its size, for a caller that overwrites its buffer in place.
    int exchange(std::string& bytes);

private:
    void run();

    int fd_;
    std::string buffer_;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool busy_ = false, closing_ = false;
    int error_ = 0;
};

}  // namespace text
