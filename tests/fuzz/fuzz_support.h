// SPDX-License-Identifier: MIT
#pragma once
// What the fuzz targets share: a verdict that stops the run with the input's
// story, and a private working directory.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace fuzz {

// A broken promise: say which, with the text involved, and crash so that the
// fuzzer keeps the input.
inline void require(bool ok, const char* promise, std::string_view detail = {}) {
    if (ok) return;
    std::fprintf(stderr, "fuzz check failed: %s\n  [%.*s]\n", promise, int(detail.size()), detail.data());
    std::abort();
}

// Moves the process into a new empty directory under /tmp, once.
void enter_private_directory();
// Removes every file of the private directory.
void empty_private_directory();

std::string read_whole_file(const char* name);
void write_whole_file(const char* name, std::string_view content);

}  // namespace fuzz
