// SPDX-License-Identifier: MIT
// Full buffers written on a thread of their own.
#include "io/background_writer.h"

#include "io/write_all.h"

namespace text {

BackgroundWriter::BackgroundWriter(int fd) : fd_(fd) {
    // Started once every member exists.
    thread_ = thread_without_signals([this] { run(); });
}

BackgroundWriter::~BackgroundWriter() {
    {
        std::lock_guard lock(mutex_);
        closing_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

int BackgroundWriter::settle() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !busy_; });
    return error_;
}

int BackgroundWriter::hand_over(std::string& bytes) {
    const int error = exchange(bytes);
    if (error == 0) bytes.clear();
    return error;
}

int BackgroundWriter::exchange(std::string& bytes) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !busy_; });
    if (error_ != 0) return error_;
    buffer_.swap(bytes);
    busy_ = true;
    changed_.notify_all();
    return 0;
}

void BackgroundWriter::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return busy_ || closing_; });
        if (!busy_) return;
        lock.unlock();
        std::size_t done = 0;
        const int error = write_all(fd_, buffer_, done);
        lock.lock();
        if (error != 0) error_ = error;
        busy_ = false;
        changed_.notify_all();
    }
}

}  // namespace text
