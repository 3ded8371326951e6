// SPDX-License-Identifier: MIT
// Standard output, or a file that appears under its name only when complete,
// or a device or pipe named by its path, written as it is.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "io/write_all.h"
#include "morvane-report/command.h"

namespace command {
namespace {
constexpr std::size_t buffer_size = std::size_t(1) << 20;
}

Destination::Destination(const std::string& path) {
    // A device or a pipe (/dev/null, a FIFO) is written as it is: a file
    // renamed over its name would take its place.
    struct stat status {};
    if (!path.empty() && ::stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode) &&
        !S_ISDIR(status.st_mode))
        device_ = path;
    else if (!path.empty())
        file_ = std::make_unique<text::OutputFile>(path);
}

// An unfinished file is abandoned with its temporary name.
Destination::~Destination() {
    if (!device_.empty() && fd_ >= 0) ::close(fd_);
}

bool Destination::open(std::string& why) {
    if (file_) return file_->open(why);
    if (!device_.empty()) {
        fd_ = ::open(device_.c_str(), O_WRONLY | O_CLOEXEC);
        if (fd_ < 0) {
            why = std::strerror(errno);
            return false;
        }
    }
    buffer_.resize(buffer_size + most_at_once);
    return true;
}

char* Destination::room() { return file_ ? file_->room() : buffer_.data() + used_; }

void Destination::wrote(std::size_t bytes) {
    if (file_) return file_->wrote(bytes);
    used_ += bytes;
    if (used_ >= buffer_size) flush();
}

void Destination::write(std::string_view bytes) {
    while (!bytes.empty()) {
        const std::size_t part = std::min(bytes.size(), most_at_once);
        std::memcpy(room(), bytes.data(), part);
        wrote(part);
        bytes.remove_prefix(part);
    }
}

void Destination::flush() {
    std::size_t done = 0;
    if (error_ == 0) error_ = text::write_all(fd_, std::string_view(buffer_.data(), used_), done);
    used_ = 0;
}

bool Destination::finish(std::string& why) {
    if (file_) return file_->commit(why);
    flush();
    if (!device_.empty() && ::close(std::exchange(fd_, -1)) != 0 && error_ == 0) error_ = errno;
    if (error_ != 0) why = std::strerror(error_);
    return error_ == 0;
}

}  // namespace command
