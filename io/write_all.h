// SPDX-License-Identifier: MIT
#pragma once
// Bytes to a file descriptor, whole: write(2) takes part of them at a time
// and is interrupted by signals, so it is called again for the rest.

#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <string_view>

namespace text {

// Writes `bytes` to `fd`, again after each partial write and each EINTR;
// 0 when all are written, else the errno of the failure. `written` says how
// many went out either way.
inline int write_all(int fd, std::string_view bytes, std::size_t& written) {
    written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        written += std::size_t(n);
    }
    return 0;
}

}  // namespace text
