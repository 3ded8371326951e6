// SPDX-License-Identifier: MIT
// Lines of a file descriptor or another source in a bounded buffer: a window of the next lines
// for statements that span several, and over-long lines cut short.
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "report/read/reader.h"

namespace report {
namespace {
constexpr std::size_t buffer_size = std::size_t(1) << 20;
// The window's lines and one partial line always leave room to read into.
static_assert(buffer_size >= 2 * (LineReader::max_window + 1) * (LineReader::max_line + 2));
}  // namespace

LineReader::LineReader(Source source) : source_(std::move(source)), buffer_(new char[buffer_size]) {}

LineReader::LineReader(int fd)
    : LineReader([fd](char* into, std::size_t room) -> std::ptrdiff_t {
          for (;;) {
              const ssize_t got = ::read(fd, into, room);
              if (got >= 0) return got;
              if (errno != EINTR) return -errno;
          }
      }) {}

void LineReader::add_line(std::size_t offset, std::size_t length) {
    if (first_ + count_ == room) {
        std::copy(lines_.begin() + std::ptrdiff_t(first_), lines_.end(), lines_.begin());
        first_ = 0;
    }
    lines_[first_ + count_++] = std::string_view(buffer_.get() + offset, std::min(length, max_line));
}

bool LineReader::fill() {
    if (at_end_) return false;
    // Move the window's lines and the unread bytes to the front, in order.
    std::size_t to = 0;
    for (std::size_t k = first_; k < first_ + count_; ++k) {
        std::string_view& line = lines_[k];
        std::memmove(buffer_.get() + to, line.data(), line.size());
        line = std::string_view(buffer_.get() + to, line.size());
        to += line.size();
    }
    std::memmove(buffer_.get() + to, buffer_.get() + begin_, end_ - begin_);
    end_ = to + (end_ - begin_);
    begin_ = to;
    const std::ptrdiff_t got = source_(buffer_.get() + end_, buffer_size - end_);
    if (got > 0) {
        end_ += std::size_t(got);
        return true;
    }
    if (got < 0) error_ = int(-got);
    at_end_ = true;
    return false;
}

bool LineReader::scan_line() {
    std::size_t searched = begin_;
    for (;;) {
        const std::size_t limit = std::min(end_, begin_ + max_line + 2);  // a line, CR and LF
        const void* lf = std::memchr(buffer_.get() + searched, '\n', limit - searched);
        if (lf != nullptr) {
            const std::size_t stop = std::size_t(static_cast<const char*>(lf) - buffer_.get());
            std::size_t length = stop - begin_;
            if (length > 0 && buffer_[stop - 1] == '\r') --length;
            add_line(begin_, length);
            begin_ = stop + 1;
            return true;
        }
        if (limit - begin_ == max_line + 2) {
            // Over-long: its first max_line bytes stand for it; the rest is skipped.
            add_line(begin_, max_line);
            begin_ += max_line;
            for (;;) {
                const void* next = std::memchr(buffer_.get() + begin_, '\n', end_ - begin_);
                if (next != nullptr) {
                    begin_ = std::size_t(static_cast<const char*>(next) - buffer_.get()) + 1;
                    return true;
                }
                begin_ = end_;
                if (!fill()) return true;
            }
        }
        const std::size_t scanned = limit - begin_;
        if (!fill()) {
            if (end_ == begin_) return false;
            // A last line without its end.
            std::size_t length = end_ - begin_;
            if (buffer_[end_ - 1] == '\r') --length;
            add_line(begin_, length);
            begin_ = end_;
            return true;
        }
        searched = begin_ + scanned;
    }
}

std::span<const std::string_view> LineReader::window() {
    while (count_ < max_window && scan_line()) {
    }
    return {lines_.data() + first_, count_};
}

void LineReader::advance(std::size_t lines) {
    lines = std::min(lines, count_);
    first_ += lines;
    count_ -= lines;
    line_number_ += lines;
}

}  // namespace report
