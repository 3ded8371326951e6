// SPDX-License-Identifier: MIT
// Files that appear under their final name only when complete: written under
// a temporary name beside it, renamed at the end, removed when abandoned or
// when a signal ends the run.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>

#include "io/output_file.h"
#include "io/write_all.h"

namespace text {
namespace {

// The temporary files now open, for the signal handler: fixed storage, since
// the handler may only unlink and re-raise. Threads take slots side by side:
// a slot is claimed, then filled, then shown to the handler.
constexpr int slots = 4;
constexpr std::size_t path_room = 4096;
enum SlotState : int { free_slot_state, claimed, shown };
char pending_path[slots][path_room];
std::atomic<int> pending_state[slots];
static_assert(std::atomic<int>::is_always_lock_free, "read by a signal handler");

extern "C" void remove_pending_and_reraise(int signal) {
    for (int k = 0; k < slots; ++k)
        if (pending_state[k].load() == shown) ::unlink(pending_path[k]);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

int take_slot(const std::string& path) {
    if (path.size() >= path_room) return -1;
    for (int k = 0; k < slots; ++k) {
        int expected = free_slot_state;
        if (!pending_state[k].compare_exchange_strong(expected, claimed)) continue;
        std::memcpy(pending_path[k], path.c_str(), path.size() + 1);
        pending_state[k].store(shown);
        return k;
    }
    return -1;
}

void free_slot(int& slot) {
    if (slot >= 0) pending_state[slot].store(free_slot_state);
    slot = -1;
}

}  // namespace

void remove_temporary_files_on_signals() {
    struct sigaction action {};
    action.sa_handler = remove_pending_and_reraise;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
}

OutputFile::OutputFile(std::string final_path) : final_(std::move(final_path)) {}

OutputFile::~OutputFile() { abandon(); }

bool OutputFile::open(std::string& why) {
    const std::size_t slash = final_.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : final_.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? final_ : final_.substr(slash + 1);
    std::string pattern = folder + "." + name + ".XXXXXX";
    // The signals wait while the name is made and registered, so that no file
    // is left behind between the two.
    sigset_t block, previous;
    sigemptyset(&block);
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&block, signal);
    sigprocmask(SIG_BLOCK, &block, &previous);
    fd_ = ::mkstemp(pattern.data());
    const int error = errno;
    if (fd_ >= 0) {
        temporary_ = pattern;
        slot_ = take_slot(temporary_);
    }
    sigprocmask(SIG_SETMASK, &previous, nullptr);
    if (fd_ < 0) {
        why = std::strerror(error);
        return false;
    }
    // Made with the permissions of any new file, not mkstemp's private ones.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd_, 0666 & ~mask);
    return true;
}

void OutputFile::write(std::string_view bytes) {
    while (!bytes.empty()) {
        const std::size_t part = std::min(bytes.size(), most_at_once);
        std::memcpy(room(), bytes.data(), part);
        wrote(part);
        bytes.remove_prefix(part);
    }
}

void OutputFile::hand_over() {
    if (!writer_) writer_ = std::make_unique<text::BackgroundWriter>(fd_);
    pending_.resize(used_);
    // The buffer written before comes back to be overwritten; after a
    // failure nothing more is kept: commit reports it.
    if (error_ == 0) error_ = writer_->exchange(pending_);
    used_ = 0;
}

void OutputFile::close_descriptor() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

bool OutputFile::commit(std::string& why) {
    pending_.resize(used_);
    used_ = 0;
    int error = error_;
    if (writer_) {
        if (error == 0 && !pending_.empty()) error = writer_->hand_over(pending_);
        if (error == 0) error = writer_->settle();
        writer_.reset();
    }
    std::size_t done = 0;
    if (error == 0) error = text::write_all(fd_, pending_, done);  // a table under one buffer
    pending_.clear();
    if (fd_ >= 0 && ::close(fd_) != 0 && error == 0) error = errno;
    fd_ = -1;
    if (error == 0 && ::rename(temporary_.c_str(), final_.c_str()) != 0) error = errno;
    if (error != 0) {
        why = std::strerror(error);
        abandon();
        return false;
    }
    free_slot(slot_);
    temporary_.clear();
    return true;
}

void OutputFile::abandon() {
    writer_.reset();
    pending_.clear();
    used_ = 0;
    close_descriptor();
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
    temporary_.clear();
    free_slot(slot_);
}

}  // namespace text
