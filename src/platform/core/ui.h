// What a program can say to, and ask of, the person at the workstation.
#pragma once

#include <chrono>
#include <functional>
#include <utility>
#include <vector>

#include "platform/core/text.h"

namespace qev {

class Desktop;
class Waiting;

enum class Answer { yes, no, ok, cancel, retry, abort };

// Which Esc a poll takes: one typed for what is under way, as the key rule judges (a long run's, once it began, behind
// no key still to be read); or, for a program that asks once as it opens whether to go on, the first typed ahead of it
// too.
enum class EscapeTyped { for_what_is_under_way, ahead_too };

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
    // Reads what was typed, as keep_alive does, and takes an Esc among it that was for what is under way: whether
    // there was one.
    virtual bool read_and_take_escape(EscapeTyped typed) = 0;
    // A moment of the wait under way (Waiting), the window painted meanwhile. Esc throws Cancelled.
    virtual void pause(std::chrono::microseconds pause) = 0;
    // The outermost wait for another party (Waiting) ends, told or not: an Esc heard during it was its own. Its
    // message, if told, was hushed first.
    virtual void end_wait() {}
    // Tells on the status line what is under way, the wait once its message is to be told, or a statement that runs
    // long; an Esc typed once the message stands is for what it tells of. Hushed as the wait or the statement ends: the
    // line says again what it said before, and an Esc typed as the message went was meant for what it told of.
    virtual void tell_under_way(const Text& message) = 0;
    virtual void hush_under_way() = 0;
    // Around each statement of the database that the program waits for, however short. Keys typed meanwhile wait for
    // the screen that reads them next, as at any other moment; Esc typed once it began is the statement's where
    // `hears_escape`, unless typed behind keys still to be read, and the wait's during a wait whose message stands; it
    // waits with the other keys where neither hears it, as one typed before does. Where nobody types there is nothing
    // to hear.
    // One that the program waited for the end of, however it ended, and that hears Esc, counts by its moments: an Esc
    // typed while it ran is its own, whenever it is read. What the window system has handed over already is read as it
    // ends, as the statement's, without asking the window system anything and without letting anything else run.
    virtual void begin_statement(bool /*hears_escape*/) {}
    virtual void end_statement(bool /*waited_for*/) {}
    // Reads whatever was typed until now, each key as what was under way when it was typed: at the end of a statement
    // or a wait, before the program goes on, so that no key of it is taken for the program's next step's. Answers
    // whether an Esc among them was for the wait or the statement under way.
    virtual bool read_typed() { return false; }

    // Where screens open. A Failure when there is no display.
    virtual Desktop& desktop() = 0;

    void show_error_box(const Text& message);
    bool ask_confirmation(const Text& question, Answer default_answer = Answer::no);
    // For long loops, once per row: after Esc asks whether to cancel, and a yes sets `cancelled`, which it returns.
    bool check_user_cancel(bool& cancelled, EscapeTyped typed = EscapeTyped::for_what_is_under_way);
    // What the status line says after a yes to the question of check_user_cancel.
    static constexpr auto cancelled_by_user = "Programa cancelado por el usuario";
    // The question of check_user_cancel, once Esc has been pressed. A yes says so on the status line.
    bool confirm_cancel(bool& cancelled);
    // How many times that question has had a yes.
    int cancels() const { return cancels_; }

    // The wait for another party under way, if any.
    Waiting* waiting() const { return waiting_; }

protected:
    // For a box that stands in the middle of a wait, and whose keys are its own.
    Waiting* exchange_waiting(Waiting* waiting) { return std::exchange(waiting_, waiting); }

private:
    friend class Waiting;

    Waiting* waiting_ = nullptr;
    int cancels_ = 0;
};

// A wait for another party (a workstation in its turn, another program's lock on the file, a record, a reading), one
// wait from its first moment to its end. Once it has lasted `silent`, its message stands on the status line until it
// ends; Esc typed once it stands ends it at any moment, from a pause or from a try of the engine's in which it blocks,
// and throws Cancelled: before, the clerk saw nothing to stop.
// A wait begun inside another is part of it.
class Waiting {
public:
    Waiting(Ui& ui, std::chrono::milliseconds silent);
    Waiting(const Waiting&) = delete;
    Waiting& operator=(const Waiting&) = delete;
    ~Waiting();

    // What the person is told; it may change as the wait goes on, as whom it waits for does.
    void tell(const Text& message);
    // What the person is told, worked out anew once the wait has lasted its silent while and about once a second
    // after, for as long as it lasts: whom it waits for may change meanwhile, and nothing else tells it.
    void follow(std::function<Text()> message);
    // Once the wait has lasted its silent while, shows its message, a followed one worked out anew about once a second.
    // Whoever keeps the window painted during a try calls it.
    void refresh_message();
    // A moment of the wait, in which the window is painted and Esc heard.
    void pause(std::chrono::microseconds pause);
    // For a wait that ends as the other party lets go, before the program goes on: what was typed during it is read,
    // and an Esc typed before this moment ends it as at any other. Nothing to read for a wait that never paused.
    void end();
    bool is_told() const { return outer_ ? outer_->is_told() : told_; }
    // Whether it has lasted its silent while.
    bool is_past_silence() const {
        return outer_ ? outer_->is_past_silence() : std::chrono::steady_clock::now() - began_ >= silent_;
    }

private:
    Ui& ui_;
    Waiting* const outer_;
    const std::chrono::steady_clock::time_point began_ = std::chrono::steady_clock::now();
    const std::chrono::milliseconds silent_;
    Text message_;
    std::function<Text()> following_;
    std::chrono::steady_clock::time_point followed_at_;
    bool follows_ = false;
    bool told_ = false;
    bool paused_ = false;
};

}  // namespace qev
