// SPDX-License-Identifier: MIT
// Line editing at a terminal with libedit: arrows, Home and End, Ctrl-A and
// Ctrl-E, word deletion, Ctrl-L, and the answers of this run as history, the
// answers to the same prompt first. The prompt is the screen's open line, so
// the editor redraws it as it stands.
#include "io/line_editor.h"

#include <histedit.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <utility>
#include <vector>

#include "io/io.h"  // ending_signal

namespace text::detail {
namespace {

struct Editor {
    EditLine* line = nullptr;
    History* history = nullptr;
    HistEvent event{};
    int input_fd = -1;
    std::FILE* in = nullptr;  // the editor's own streams, on copies of the descriptors
    std::FILE* out = nullptr;
    std::string prompt;
    std::vector<std::pair<std::string, std::string>> answers;  // prompt and answer, oldest first
};

Editor editor;
constexpr std::size_t answers_kept = 200;

// The history for `prompt`: every other answer, then the answers to this
// prompt, so that Up recalls these first (the last pass's width, not the
// answer just given to another question). Each answer once, where it comes last.
void recall_for(const std::string& prompt) {
    history(editor.history, &editor.event, H_CLEAR);
    std::vector<const std::string*> order;
    for (const bool same : {false, true})
        for (const auto& [asked, answer] : editor.answers)
            if ((asked == prompt) == same) order.push_back(&answer);
    for (std::size_t k = 0; k < order.size(); ++k) {
        const auto later = std::find_if(order.begin() + std::ptrdiff_t(k) + 1, order.end(),
                                        [&](const std::string* a) { return *a == *order[k]; });
        if (later == order.end()) history(editor.history, &editor.event, H_ENTER, order[k]->c_str());
    }
}

char* current_prompt(EditLine*) { return editor.prompt.data(); }

// One character for the editor. A signal that ends the run makes the read
// fail, so the editor returns and the caller acts on the signal.
int read_character(EditLine*, wchar_t* c) {
    for (;;) {
        unsigned char byte = 0;
        const ssize_t n = ::read(editor.input_fd, &byte, 1);
        if (n == 1) {
            *c = wchar_t(byte);
            return 1;
        }
        if (n == 0) return 0;
        if (errno != EINTR || ending_signal() != 0) return -1;
    }
}

}  // namespace

bool start_line_editor(int input_fd, int output_fd) {
    if (editor.line != nullptr) return true;
    if (::isatty(input_fd) != 1 || ::isatty(output_fd) != 1) return false;
    editor.in = ::fdopen(::dup(input_fd), "r");
    editor.out = ::fdopen(::dup(output_fd), "w");
    editor.input_fd = input_fd;
    if (editor.in != nullptr && editor.out != nullptr)
        editor.line = el_init("morvane", editor.in, editor.out, stderr);
    if (editor.line == nullptr) {
        stop_line_editor();
        return false;
    }
    editor.history = history_init();
    history(editor.history, &editor.event, H_SETSIZE, int(answers_kept));
    el_set(editor.line, EL_EDITOR, "emacs");
    el_set(editor.line, EL_PROMPT, current_prompt);
    el_set(editor.line, EL_HIST, history, editor.history);
    el_set(editor.line, EL_GETCFN, read_character);
    // Home, End and Delete as the common terminals send them; word deletion.
    const char* const bindings[][2] = {
        {"\\e[H", "ed-move-to-beg"},   {"\\eOH", "ed-move-to-beg"},  {"\\e[1~", "ed-move-to-beg"},
        {"\\e[7~", "ed-move-to-beg"},  {"\\e[F", "ed-move-to-end"},  {"\\eOF", "ed-move-to-end"},
        {"\\e[4~", "ed-move-to-end"},  {"\\e[8~", "ed-move-to-end"}, {"\\e[3~", "ed-delete-next-char"},
        {"^W", "ed-delete-prev-word"}, {"\\e[1;5D", "ed-prev-word"}, {"\\e[1;5C", "em-next-word"},
    };
    for (const auto& binding : bindings) el_set(editor.line, EL_BIND, binding[0], binding[1], nullptr);
    el_source(editor.line, nullptr);  // the user's own ~/.editrc, as in every libedit program
    return true;
}

EditedLine edit_line(std::string_view prompt, std::string& line) {
    editor.prompt.assign(prompt);
    recall_for(editor.prompt);
    int count = 0;
    const char* typed = el_gets(editor.line, &count);
    if (typed == nullptr || count <= 0) {
        if (ending_signal() != 0) return EditedLine::interrupted;
        return EditedLine::end_of_input;
    }
    line.assign(typed, std::size_t(count));
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    if (line.find_first_not_of(' ') != std::string::npos) {
        if (editor.answers.size() == answers_kept) editor.answers.erase(editor.answers.begin());
        editor.answers.emplace_back(editor.prompt, line);
    }
    return EditedLine::line;
}

void stop_line_editor() {
    if (editor.line != nullptr) el_end(editor.line);  // restores the terminal's modes
    if (editor.history != nullptr) history_end(editor.history);
    for (std::FILE* stream : {editor.in, editor.out})
        if (stream != nullptr) std::fclose(stream);
    editor = Editor{};
}

}  // namespace text::detail
