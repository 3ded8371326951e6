// SPDX-License-Identifier: MIT
// Standard output, or a file that appears under its name only when complete.
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "io/write_all.h"
#include "morvane-report/command.h"

namespace command {
namespace {
constexpr std::size_t buffer_size = std::size_t(1) << 20;
}

Destination::Destination(const std::string& path) {
    if (!path.empty()) file_ = std::make_unique<text::OutputFile>(path);
}

Destination::~Destination() = default;  // an unfinished file is abandoned with its temporary name

bool Destination::open(std::string& why) {
    if (file_) return file_->open(why);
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
    if (error_ != 0) why = std::strerror(error_);
    return error_ == 0;
}

}  // namespace command
