// SPDX-License-Identifier: MIT
// Units 5, 6, 2 and 1: connection, opening by name, delivery of written text
// and reading of input lines.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "io/background_writer.h"
#include "io/io.h"
#include "io/line_editor.h"
#include "io/unit_table.h"
#include "io/write_all.h"

namespace text {
namespace {

constexpr std::size_t file_buffer_size = std::size_t{256} * 1024;
constexpr std::size_t kept_line_size = 64;  // more than any field reads

enum class Access { read_write, read_only, write_only };

struct Unit {
    bool connected = false;
    bool named = false;  // opened by name (units 1 and 2)
    int fd = -1;
    std::string name;
    Access access = Access::read_write;
    dev_t device = 0;
    ino_t inode = 0;
    bool regular = false;                      // output to a regular file gathers until the buffer fills
    bool cut_pending = false;                  // the old content behind the first statement goes
    bool line_open = false;                    // the last statement was non-advancing
    std::uint64_t position = 0;                // bytes this run has written
    std::string pending;                       // written but not yet delivered
    std::shared_ptr<BackgroundWriter> writer;  // of a regular file, once its first buffer is full
    std::array<char, 4096> input{};
    std::size_t input_at = 0, input_end = 0;
    bool input_ended = false;
    // The keyboard at a terminal: a bad answer is asked again, and with a
    // terminal screen too the line editor reads it.
    bool terminal = false;
    bool editing = false;
    std::string edited;  // the line the editor gave
    std::string prompt;  // the prompt that the answer being read follows
    // The screen's open line (when the keyboard is a terminal): the prompt
    // that the next keyboard read follows.
    std::string open_line;
};

std::array<Unit, 7> units;
bool stopping = false;  // inside an error stop: failures are not reported twice

Unit& unit_at(int number) { return units.at(std::size_t(number)); }

[[noreturn]] void failed_transfer(int number, const char* verb, int error, const Where& where) {
    char message[512];
    const Unit& u = unit_at(number);
    std::snprintf(message, sizeof message, "Cannot %s %s: %s", verb,
                  u.named ? u.name.c_str() : (number == keyboard ? "standard input" : "standard output"),
                  std::strerror(error));
    error_stop(number, message, where);
}

// Hands every pending byte to the operating system.
bool deliver(Unit& u, int& error) {
    if (u.writer) {
        error = u.writer->settle();
        if (error != 0) return false;
    }
    std::size_t done = 0;
    error = write_all(u.fd, u.pending, done);
    if (error != 0) {
        u.pending.erase(0, done);
        return false;
    }
    u.pending.clear();
    return true;
}

void deliver_or_stop(int number, const Where& where) {
    int error = 0;
    if (!deliver(unit_at(number), error)) failed_transfer(number, "write to", error, where);
}

// Closes a named unit with its content; a file never ends in an open line.
// The console stays connected and only has its text delivered. A unit whose
// close failed keeps its name for the error stop that follows.
bool close_unit(Unit& u, int& error) {
    if (!u.connected || u.fd < 0) return true;
    if (u.line_open && u.named) {
        u.pending.append("\r\n");
        u.line_open = false;
    }
    bool ok = deliver(u, error);
    if (u.named) {
        u.writer.reset();
        if (::close(u.fd) != 0 && ok) {
            error = errno;
            ok = false;
        }
        u.fd = -1;
        u.pending.clear();
        if (ok) u = Unit{};
    }
    return ok;
}

// Returns what the descriptor's file is, for the caller's own tests.
struct stat connect_fd(int number, int fd) {
    Unit& u = unit_at(number);
    u = Unit{};
    u.connected = true;
    u.fd = fd;
    struct stat st {};
    u.regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    u.device = st.st_dev;
    u.inode = st.st_ino;
    if (u.regular) u.pending.reserve(file_buffer_size + 4096);
    return st;
}

// Fills `line` with at most kept_line_size characters of the next input line
// and consumes the whole line with its end. False when no character is left.
bool next_line(int number, std::string_view& line, char* kept, const Where& where) {
    Unit& u = unit_at(number);
    std::size_t kept_len = 0, total = 0;
    bool any = false;
    for (;;) {
        if (u.input_at == u.input_end) {
            if (u.input_ended) break;
            ssize_t n;
            do n = ::read(u.fd, u.input.data(), u.input.size());
            while (n < 0 && errno == EINTR && detail::ending_signal() == 0);
            if (n < 0 && errno == EINTR) end_by_signal();
            if (n < 0) failed_transfer(number, "read from", errno, where);
            if (n == 0) {
                u.input_ended = true;
                break;
            }
            u.input_at = 0;
            u.input_end = std::size_t(n);
        }
        any = true;
        const char c = u.input[u.input_at++];
        if (c == '\n') {
            if (total == kept_len && kept_len > 0 && kept[kept_len - 1] == '\r') --kept_len;
            line = {kept, kept_len};
            return true;
        }
        if (kept_len < kept_line_size) kept[kept_len++] = c;
        ++total;
    }
    line = {kept, kept_len};
    return any;
}

// A keyboard or screen redirected from or to a regular file counts as
// connected to it: naming it for the output file would cut the answers being
// read, or interleave two copies of the report in one file.
bool same_file(const Unit& u, const struct stat& st) {
    return u.connected && (u.named || u.regular) && u.device == st.st_dev && u.inode == st.st_ino;
}

}  // namespace

namespace detail {

std::string_view describe_unit(int number, char* buffer, std::size_t size) {
    if (number < 0 || std::size_t(number) >= units.size()) return {};
    const Unit& u = units[std::size_t(number)];
    if (number == keyboard) return "standard input";
    if (number == screen) return "standard output";
    if (!u.connected) return {};
    const int n = std::snprintf(buffer, size, "file '%s'", u.name.c_str());
    return {buffer, std::min(std::size_t(n < 0 ? 0 : n), size - 1)};
}

void close_all_quietly() {
    stopping = true;
    int ignored = 0;
    for (int number : {output_file_unit, defaults_unit, screen}) close_unit(unit_at(number), ignored);
}

}  // namespace detail

void connect_console(int input_fd, int output_fd) {
    // A screen pipe closed by its reader becomes a failed write and an error
    // stop that still writes out the output file, not a silent death.
    ::signal(SIGPIPE, SIG_IGN);
    catch_ending_signals();
    stopping = false;
    connect_fd(keyboard, input_fd);
    connect_fd(screen, output_fd);
    Unit& k = unit_at(keyboard);
    k.terminal = ::isatty(input_fd) == 1;
    k.editing = k.terminal && detail::start_line_editor(input_fd, output_fd);
}

bool keyboard_is_terminal() { return unit_at(keyboard).terminal; }

namespace {

// Opens a named file on a unit; a failure comes back as its message, or as
// an error stop where the old connection cannot be closed.
std::string open_named(int number, std::string_view given, OpenStatus status, const Where& where) {
    const std::string_view trimmed = given.substr(0, given.find_last_not_of(' ') + 1);
    const std::string name(given.find_last_not_of(' ') == std::string_view::npos ? std::string_view{}
                                                                                 : trimmed);
    Unit& u = unit_at(number);
    struct stat st {};
    const bool exists = ::stat(name.c_str(), &st) == 0;
    if (u.connected) {
        if (exists && same_file(u, st)) return {};
        int error = 0;
        if (!close_unit(u, error)) failed_transfer(number, "close", error, where);
    }
    for (const Unit& other : units)
        if (exists && same_file(other, st)) return "File already opened in another unit";

    const int create = status == OpenStatus::none ? O_CREAT : 0;
    const int common = O_CLOEXEC | O_NOCTTY | create;
    Access access = Access::read_write;
    int fd = ::open(name.c_str(), O_RDWR | common, 0666);
    auto denied = [] { return errno == EACCES || errno == EPERM || errno == EROFS; };
    if (fd < 0 && denied()) {
        access = Access::read_only;
        fd = ::open(name.c_str(), O_RDONLY | common, 0666);
    }
    if (fd < 0 && denied()) {
        access = Access::write_only;
        fd = ::open(name.c_str(), O_WRONLY | common, 0666);
    }
    if (fd < 0) {
        const int error = errno;
        char message[512];
        if (error == ENOENT && status == OpenStatus::old)
            std::snprintf(message, sizeof message, "File '%s' does not exist", name.c_str());
        else if (error == EACCES || error == EPERM)
            std::snprintf(message, sizeof message, "Permission denied trying to open file '%s'",
                          name.c_str());
        else if (error == EISDIR)
            std::snprintf(message, sizeof message, "'%s' is a directory", name.c_str());
        else
            std::snprintf(message, sizeof message, "%s", std::strerror(error));
        return message;
    }
    const struct stat opened = connect_fd(number, fd);
    u.named = true;
    u.name = name;
    u.access = access;
    u.cut_pending = u.regular && opened.st_size > 0;
    return {};
}

}  // namespace

void open_unit(int number, std::string_view given, OpenStatus status, Where where) {
    const std::string failure = open_named(number, given, status, where);
    if (!failure.empty()) error_stop(number, failure, where);
}

std::string try_open_unit(int number, std::string_view given, OpenStatus status) {
    return open_named(number, given, status, Where::current());
}

namespace {

// The text of the statement being written: rendered once, then handed to the
// screen and, for a report line, to the output file as the same bytes.
std::string& statement_text() {
    static std::string text = [] {
        std::string t;
        t.reserve(4096);
        return t;
    }();
    return text;
}

void put(int number, std::string_view bytes, Advance advance, const Where& where) {
    Unit& u = unit_at(number);
    if (u.named && u.access == Access::read_only)
        error_stop(number, "Cannot write to file opened for READ", where);
    u.pending.append(bytes);
    u.position += bytes.size();
    u.line_open = advance == Advance::no;
    const Unit& k = unit_at(keyboard);
    if (number == screen && k.terminal) {
        const std::size_t end = bytes.rfind("\r\n");
        if (end == std::string_view::npos)
            u.open_line.append(bytes);
        else
            u.open_line.assign(bytes.substr(end + 2));
    }
    if (number == screen && k.editing && !u.open_line.empty()) {
        // The editor shows the prompt itself, so the open line is held back.
        int error = 0;
        u.pending.resize(u.pending.size() - u.open_line.size());
        if (!deliver(u, error)) failed_transfer(number, "write to", error, where);
        u.pending.assign(u.open_line);
    } else if (u.cut_pending) {
        // The first statement after the open removes whatever an older file
        // held behind it.
        deliver_or_stop(number, where);
        if (::ftruncate(u.fd, off_t(u.position)) != 0) failed_transfer(number, "shorten", errno, where);
        u.cut_pending = false;
    } else if (!u.regular) {
        deliver_or_stop(number, where);
    } else if (u.pending.size() >= file_buffer_size) {
        if (!u.writer) u.writer = std::make_shared<BackgroundWriter>(u.fd);
        const int error = u.writer->hand_over(u.pending);
        if (error != 0) failed_transfer(number, "write to", error, where);
        u.pending.reserve(file_buffer_size + 4096);
    }
}

std::string_view render(const Layout& layout, std::initializer_list<Value> values, Advance advance) {
    std::string& text = statement_text();
    text.clear();
    render_statement(text, layout, std::span<const Value>(values.begin(), values.size()),
                     advance == Advance::yes);
    return text;
}

}  // namespace

// A signal that ends the run is acted on between statements, so a report line
// has reached the screen and the output file alike.
void write(int number, const Layout& layout, std::initializer_list<Value> values, Advance advance,
           Where where) {
    put(number, render(layout, values, advance), advance, where);
    if (detail::ending_signal() != 0) end_by_signal();
}

void write_report(bool to_output_file, const Layout& layout, std::initializer_list<Value> values,
                  Where where) {
    write_report_text(to_output_file, render(layout, values, Advance::yes), where);
}

void write_report_text(bool to_output_file, std::string_view line, Where where) {
    put(screen, line, Advance::yes, where);
    if (to_output_file) put(output_file_unit, line, Advance::yes, where);
    if (detail::ending_signal() != 0) end_by_signal();
}

namespace {

// Reads the line of a read statement and takes its field. At the end of the
// keyboard input: the error stop, unless `may_end` and the keyboard is a
// terminal.
ReadResult read_line_field(int number, std::size_t width, bool numeric, std::string_view& field, char* kept,
                           const Where& where, bool may_end = false) {
    std::string_view line;
    bool got = false;
    if (number == keyboard) {
        Unit& k = unit_at(keyboard);
        Unit& s = unit_at(screen);
        k.prompt = s.open_line;
        s.open_line.clear();
        // Everything written so far reaches its device before the program
        // waits, but the prompt that the editor shows.
        if (unit_at(output_file_unit).connected) deliver_or_stop(output_file_unit, where);
        if (k.editing) {
            s.pending.clear();
            switch (detail::edit_line(k.prompt, k.edited)) {
                case detail::EditedLine::line:
                    line = k.edited;
                    got = true;
                    break;
                case detail::EditedLine::interrupted:
                    end_by_signal();
                case detail::EditedLine::end_of_input:
                    break;
            }
        } else {
            if (s.connected) deliver_or_stop(screen, where);
            got = next_line(number, line, kept, where);
        }
        if (!got) {
            if (!(may_end && k.terminal)) error_stop(number, "End of file", where);
            put(screen, "\r\n", Advance::yes, where);  // the shell's prompt on a line of its own
            return ReadResult::end_of_input;
        }
    } else if (!next_line(number, line, kept, where)) {
        return ReadResult::end_of_input;
    }
    field = take_field(line, width, numeric);
    return ReadResult::ok;
}

// What was typed, for a notice: printable characters, at most 40 of them.
std::string shown_answer(std::string_view field) {
    std::string shown;
    for (char c : field.substr(0, 40)) shown += c >= ' ' && c <= '~' ? c : '?';
    return shown;
}

ReadResult read_number(int number, const Layout& layout, float& target, const Where& where, bool may_end) {
    for (;;) {
        char kept[kept_line_size];
        std::string_view field;
        if (read_line_field(number, layout[0].width, true, field, kept, where, may_end) != ReadResult::ok)
            return ReadResult::end_of_input;
        if (interpret_number(field, target)) return ReadResult::ok;
        if (number != keyboard) return ReadResult::bad_value;
        const Unit& k = unit_at(keyboard);
        if (!k.terminal) error_stop(number, "Bad value during floating point read", where);
        // At a terminal a mistyped answer is asked again.
        std::string notice(1, '"');
        notice.append(shown_answer(field));
        notice.append("\" is not a number; please type a number.");
        write_notice(notice);
        const std::string prompt = k.prompt;
        put(screen, prompt, Advance::no, where);
    }
}

}  // namespace

ReadResult read(int number, const Layout& layout, float& target, Where where) {
    return read_number(number, layout, target, where, false);
}

ReadResult read_or_end(int number, const Layout& layout, float& target, Where where) {
    return read_number(number, layout, target, where, true);
}

void write_notice(std::string_view text) {
    std::string line = "      ERROR DETECTED: ";
    line.append(text);
    line.append("\r\n");
    put(screen, line, Advance::yes, Where::current());
}

ReadResult read(int number, const Layout& layout, FixedText<20>& target, Where where) {
    char kept[kept_line_size];
    std::string_view field;
    if (read_line_field(number, layout[0].width, false, field, kept, where) != ReadResult::ok)
        return ReadResult::end_of_input;
    target.assign(field);
    return ReadResult::ok;
}

ReadResult read(int number, const Layout& layout, Where where) {
    char kept[kept_line_size];
    std::string_view field;
    return read_line_field(number, layout[0].width, false, field, kept, where);
}

void close_all() {
    for (int number : {output_file_unit, defaults_unit, screen}) {
        int error = 0;
        if (!close_unit(unit_at(number), error) && !stopping)
            failed_transfer(number, number == screen ? "write to" : "close", error, Where::current());
    }
}

}  // namespace text
