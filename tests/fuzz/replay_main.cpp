// SPDX-License-Identifier: MIT
// Replays a fuzz target's corpus as an ordinary test: every file of every
// directory given is one input. The same sources that libFuzzer drives.
#include <dirent.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) __attribute__((weak));

int main(int argc, char** argv) {
    std::vector<std::string> inputs;
    for (int k = 1; k < argc; ++k) {
        DIR* dir = ::opendir(argv[k]);
        fuzz::require(dir != nullptr, "the corpus directory can be read", argv[k]);
        while (const dirent* entry = ::readdir(dir))
            if (entry->d_name[0] != '.') inputs.push_back(std::string(argv[k]) + "/" + entry->d_name);
        ::closedir(dir);
    }
    std::sort(inputs.begin(), inputs.end());
    fuzz::require(!inputs.empty(), "the corpus holds inputs");
    // Read every input before the target may change the working directory.
    std::vector<std::string> contents;
    for (const std::string& path : inputs) contents.push_back(fuzz::read_whole_file(path.c_str()));
    if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);
    for (std::size_t k = 0; k < inputs.size(); ++k) {
        std::fprintf(stderr, "%s\n", inputs[k].c_str());
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(contents[k].data()), contents[k].size());
    }
    std::printf("%zu inputs replayed\n", inputs.size());
    return 0;
}
