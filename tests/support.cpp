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

Outcome run_program(const std::string& dir, const std::string& keyboard) {
    write_file(dir + "/.keyboard", keyboard);
    const std::string command = "cd '" + dir + "' && '" MORVANE_PROGRAM "' < .keyboard > .out 2> .err";
    const int raw = std::system(command.c_str());
    Outcome run{WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw), read_file(dir + "/.out"),
                read_file(dir + "/.err")};
    std::filesystem::remove(dir + "/.keyboard");
    std::filesystem::remove(dir + "/.out");
    std::filesystem::remove(dir + "/.err");
    return run;
}

const std::string example_defaults =
    "WR-284 defaults for "
    "tests\n2.84\n1.34\n3.0\n3.95\n2.6\n0.05\n1\n4.0\n1.0\n1.0\n500\n300\n400\n20\nout.txt\n";

Outcome Program::run(const std::string& keyboard, const std::string& defaults) {
    write_file(dir + "/MorvaneDEMO.DEF", defaults);
    return run_program(dir, keyboard);
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    for (auto end = text.find("\r\n"); end != std::string::npos; end = text.find("\r\n", at)) {
        lines.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    if (at < text.size()) lines.push_back(text.substr(at));
    return lines;
}

bool has_line(const std::string& text, const std::string& line) {
    for (const std::string& l : lines_of(text))
        if (l == line) return true;
    return false;
}

std::vector<std::string> lines_from(const std::string& text, const std::string& first, std::size_t count) {
    const std::vector<std::string> all = lines_of(text);
    for (std::size_t k = 0; k < all.size(); ++k)
        if (all[k] == first)
            return {all.begin() + std::ptrdiff_t(k),
                    all.begin() + std::ptrdiff_t(std::min(all.size(), k + count))};
    return {};
}

std::size_t count_of(const std::string& text, const std::string& needle) {
    std::size_t n = 0;
    for (auto at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) ++n;
    return n;
}

std::string blanks(std::size_t n) { return std::string(n, ' '); }

}  // namespace support
