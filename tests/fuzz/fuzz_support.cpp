// SPDX-License-Identifier: MIT
// The private working directory of a fuzz target.
#include "fuzz_support.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstring>

namespace fuzz {
namespace {

// Gives a fuzz target a scratch directory of its own and whole-file reads and writes. The path
// kept here is shared by the functions below: it is empty until enter_private_directory sets it,
// and that call also arranges the removal at exit.
std::string private_directory;

void remove_private_directory() {
    // rmdir refuses a directory that still has entries, so they go first.
    empty_private_directory();
    ::rmdir(private_directory.c_str());
}

}  // namespace

void enter_private_directory() {
    if (!private_directory.empty()) return;
    // mkdtemp replaces the X's in place, so the name must be a writable array.
    char name[] = "/tmp/morvane-fuzz-XXXXXX";
    require(::mkdtemp(name) != nullptr, "a private directory can be made");
    private_directory = name;
    require(::chdir(name) == 0, "the private directory can be entered");
    std::atexit(remove_private_directory);
}

void empty_private_directory() {
    DIR* dir = ::opendir(private_directory.c_str());
    if (dir == nullptr) return;
    while (const dirent* entry = ::readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) continue;
        const std::string path = private_directory + "/" + entry->d_name;
        // unlink fails on a subdirectory; rmdir then removes it, provided it is empty.
        if (::unlink(path.c_str()) != 0) ::rmdir(path.c_str());
    }
    ::closedir(dir);
}

// A file that cannot be opened gives the same empty string as an empty file.
std::string read_whole_file(const char* name) {
    std::string content;
    const int fd = ::open(name, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return content;
    char block[65536];
    for (ssize_t n; (n = ::read(fd, block, sizeof block)) > 0;) content.append(block, std::size_t(n));
    ::close(fd);
    return content;
}

void write_whole_file(const char* name, std::string_view content) {
    const int fd = ::open(name, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    require(fd >= 0, "a file of the private directory can be written", name);
    for (std::size_t done = 0; done < content.size();) {
        const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
        require(n > 0, "a file of the private directory takes its content", name);
        done += std::size_t(n);
    }
    ::close(fd);
}

}  // namespace fuzz
