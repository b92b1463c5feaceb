// A Ui without a display. The test says beforehand which boxes it expects; any other box fails it, and so does an
// expected one that never comes.
#pragma once

#include <deque>
#include <gmock/gmock.h>

#include "platform/core/ui.h"
#include "support/testing.h"

namespace qev {

// What `waits` holds when a wait told `message` alone: one for each pause told, as many as the machine's speed makes.
inline auto told_only(const Text& message) {
    return testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(message));
}

class ScriptedUi final : public Ui {
public:
    ~ScriptedUi() override;

    // The next box has exactly this text, and gets this answer.
    void expect_box(const Text& text, Answer answer = Answer::ok) { expected_boxes_.push_back({text, answer}); }
    // The answer to the next question for a file; blank cancels.
    void will_choose(const Text& file) { files_.push_back(file); }

    // What happened, in order.
    std::vector<MessageBox> boxes;
    std::vector<Text> status_messages;
    std::vector<Text> waits;
    // The pause that each wait asked for, whether or not it lasted.
    std::vector<std::chrono::microseconds> paused_for;
    std::vector<FileRequest> file_requests;
    std::vector<Text> opened_outside;
    // Whether the desktop has a program for what it is handed.
    bool desktop_opens = true;

    // Runs in place of each pause, and may throw Cancelled as Esc would. Without it, a wait fails the test, unless
    // the process is one of many that wait for each other from their start.
    std::function<void()> on_wait;
    // As on_wait, once, at the first pause between two of the program's tries: another party that acts and lets go
    // there, as a person at another workstation would. On a server a try that takes long is itself a moment of the
    // wait, and what the party did in the middle of it would be seen only at the next try, or would wait for what the
    // try holds for that moment.
    void once_between_tries(std::function<void()> work);
    static inline bool waits_from_the_start = false;
    // Whether a pause lasts as long as asked, as on a person's screen, rather than none.
    bool pauses = false;
    // Asked at each poll for Esc. Without it, Esc is never pressed. The engine polls too while it waits for a
    // statement, as often as the machine is slow: a test that counts the program's own polls counts only those made
    // while not in_statement().
    std::function<bool()> on_escape_poll;
    // Runs each time the window would be painted during a long run or a wait.
    std::function<void()> on_keep_alive;
    // Runs while each box stands, before it is answered, as a person takes his time to read it.
    std::function<void()> on_box;

    Answer show_message_box(const MessageBox& box) override;
    void show_status_message(const Text& message) override { status_messages.push_back(message); }
    Text choose_file(const FileRequest& request) override;
    bool open_outside(const Text& location) override {
        opened_outside.push_back(location);
        return desktop_opens;
    }
    void keep_alive() override {
        if (on_keep_alive) on_keep_alive();
    }
    bool read_and_take_escape(EscapeTyped) override { return on_escape_poll && on_escape_poll(); }
    void pause(std::chrono::microseconds pause) override;
    void tell_under_way(const Text& message) override { told_ = message; }
    void hush_under_way() override { told_.clear(); }
    // A pause of a wait whose message has been told: noted in `waits`, and scripted by `on_wait`.
    void pause_told(const Text& message, std::chrono::microseconds pause);
    void begin_statement(bool) override { ++statements_; }
    void end_statement(bool) override { --statements_; }
    Desktop& desktop() override { refuse("Este programa necesita una pantalla"); }

    // Whether the program waits for a statement of the database.
    bool in_statement() const { return statements_ > 0; }
    // What the status line says of the wait, or of the statement, under way; blank once it has ended.
    const Text& told() const { return told_; }

private:
    struct ExpectedBox {
        Text text;
        Answer answer;
    };

    std::deque<ExpectedBox> expected_boxes_;
    int statements_ = 0;
    std::deque<Text> files_;
    Text told_;
};

}  // namespace qev
