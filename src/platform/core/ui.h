// What a program can say to, and ask of, the person at the workstation.
#pragma once

#include <chrono>
#include <vector>

#include "platform/core/text.h"

namespace qev {

class Desktop;

enum class Answer { yes, no, ok, cancel, retry, abort };

struct MessageBox {
    enum class Icon { information, question, exclamation, stop };

    Text text;
    Text title;  // blank: the application's
    Icon icon = Icon::information;
    std::vector<Answer> buttons{Answer::ok};
    Answer default_answer = Answer::ok;
};

struct FileRequest {
    enum class Purpose { open, save, folder };

    Purpose purpose = Purpose::open;
    Text caption;
    Text suggestion;
    Text filter;  // "PDF (*.pdf)"
};

class Ui {
public:
    virtual ~Ui() = default;

    virtual Answer show_message_box(const MessageBox& box) = 0;
    virtual void show_status_message(const Text& message) = 0;
    // Blank when the user cancels.
    virtual Text choose_file(const FileRequest& request) = 0;
    // Hands a file or a web address to the desktop's own handler; false when the desktop has none for it.
    [[nodiscard]] virtual bool open_outside(const Text& location) = 0;

    // Keeps the window painted during a long run. Cheap enough to call once per row.
    virtual void keep_alive() = 0;
    // Like keep_alive, and tells whether Esc was pressed since the last call.
    virtual bool escape_pressed() = 0;
    // Pauses with `message` on the status line. Esc throws Cancelled.
    virtual void wait(const Text& message, std::chrono::milliseconds pause) = 0;
    // Around each statement of the database that the program waits for, however short: what is typed meanwhile is
    // the statement's, Esc to stop it where `hears_escape` and nothing else, so that no key typed while it runs reaches
    // the screen that comes next. Where nobody types there is nothing to hear or drop.
    virtual void begin_statement(bool /*hears_escape*/) {}
    virtual void end_statement() {}

    // Where screens open. A Failure when there is no display.
    virtual Desktop& desktop() = 0;

    void show_error_box(const Text& message);
    bool ask_confirmation(const Text& question, Answer default_answer = Answer::no);
    // For long loops, once per row: after Esc asks whether to cancel, and a yes sets `cancelled`, which it returns.
    bool check_user_cancel(bool& cancelled);
    // The question of check_user_cancel, once Esc has been pressed.
    bool confirm_cancel(bool& cancelled);
};

}  // namespace qev
