// SPDX-License-Identifier: MIT
#pragma once
// Output files that appear only when complete: written under a temporary
// name in the final file's folder, then renamed.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "io/background_writer.h"

namespace text {

// A file written under a temporary name in the final file's folder and renamed
// when complete; removed when abandoned, and on SIGINT, SIGTERM or SIGHUP.
class OutputFile {
public:
    explicit OutputFile(std::string final_path);
    ~OutputFile();  // abandons an uncommitted file
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    bool open(std::string& why);  // creates the temporary file
    const std::string& temporary_path() const { return temporary_; }
    // Appends to the file. Full buffers are written by a thread of their own
    // while the caller goes on filling the next one.
    void write(std::string_view bytes);
    // Room for at most most_at_once bytes at the end of the file, written in
    // place and then kept by wrote().
    static constexpr std::size_t most_at_once = 512;
    char* room() {
        if (pending_.size() < buffer_size + most_at_once) pending_.resize(buffer_size + most_at_once);
        return pending_.data() + used_;
    }
    void wrote(std::size_t bytes) {
        used_ += bytes;
        if (used_ >= buffer_size) hand_over();
    }
    void close_descriptor();        // for a writer that opens the path itself
    bool commit(std::string& why);  // writes the rest, closes and renames
    void abandon();

private:
    void hand_over();  // the buffer's bytes to the writing thread

    static constexpr std::size_t buffer_size = std::size_t(1) << 20;
    std::string final_, temporary_;
    int fd_ = -1;
    int slot_ = -1;
    std::string pending_;  // its first used_ bytes are the file's next
    std::size_t used_ = 0;
    std::unique_ptr<text::BackgroundWriter> writer_;
    int error_ = 0;
};
void remove_temporary_files_on_signals();

}  // namespace text
