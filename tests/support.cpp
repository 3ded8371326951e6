#include "support.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "text/text.h"

namespace support {

std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void write_file(const std::string& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
}

void InTempDir::SetUp() {
    char pattern[] = "/tmp/morvane-test-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    dir = pattern;
    previous = std::filesystem::current_path();
    std::filesystem::current_path(dir);
}

void InTempDir::TearDown() {
    std::filesystem::current_path(previous);
    std::filesystem::remove_all(dir);
}

void Console::connect(const std::string& keyboard_text) {
    write_file("keyboard.txt", keyboard_text);
    in_fd = ::open("keyboard.txt", O_RDONLY);
    out_fd = ::open("screen.txt", O_RDWR | O_CREAT | O_TRUNC, 0644);
    text::connect_console(in_fd, out_fd);
}

std::string Console::screen_text() {
    text::close_all();
    return read_file(dir + "/screen.txt");
}

Run run_program(const std::string& dir, const std::string& keyboard) {
    write_file(dir + "/.keyboard", keyboard);
    const std::string command = "cd '" + dir + "' && '" MORVANE_PROGRAM "' < .keyboard > .out 2> .err";
    const int raw = std::system(command.c_str());
    Run run{WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw), read_file(dir + "/.out"),
            read_file(dir + "/.err")};
    std::filesystem::remove(dir + "/.keyboard");
    std::filesystem::remove(dir + "/.out");
    std::filesystem::remove(dir + "/.err");
    return run;
}

}  // namespace support
