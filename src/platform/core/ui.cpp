#include "platform/core/ui.h"

#include "platform/core/failure.h"

namespace qev {
namespace {

// How often the message of a wait that follows its holder is worked out again.
constexpr std::chrono::seconds following_period{1};

}  // namespace

void Ui::show_error_box(const Text& message) {
    show_message_box({.text = message, .icon = MessageBox::Icon::exclamation});
}

bool Ui::ask_confirmation(const Text& question, Answer default_answer) {
    return show_message_box({.text = question,
                             .icon = MessageBox::Icon::question,
                             .buttons = {Answer::yes, Answer::no},
                             .default_answer = default_answer}) == Answer::yes;
}

bool Ui::check_user_cancel(bool& cancelled, EscapeTyped typed) {
    if (cancelled || !read_and_take_escape(typed)) return cancelled;
    return confirm_cancel(cancelled);
}

bool Ui::confirm_cancel(bool& cancelled) {
    cancelled = ask_confirmation("Cancela el programa (S/N)?");
    if (!cancelled) return false;
    ++cancels_;
    show_status_message(cancelled_by_user);
    return true;
}

Waiting::Waiting(Ui& ui, std::chrono::milliseconds silent)
    : ui_{ui}, outer_{std::exchange(ui.waiting_, this)}, silent_{silent} {}

// Whatever was typed during the wait is read as the wait's before it ends: an Esc that came too late to stop it is
// dropped with it, not taken by the next screen.
Waiting::~Waiting() {
    if (!outer_ && paused_) {
        try {
            ui_.read_typed();
        } catch (...) {
            // A painting that fails says so again at the next.
        }
    }
    if (follows_) {
        Waiting* outermost = outer_;
        while (outermost->outer_) outermost = outermost->outer_;
        outermost->following_ = nullptr;
    }
    ui_.waiting_ = outer_;
    if (outer_) return;
    if (told_) ui_.hush_under_way();
    ui_.end_wait();
}

void Waiting::tell(const Text& message) {
    if (outer_) return outer_->tell(message);
    message_ = message;
    if (told_) return ui_.tell_under_way(message_);
    refresh_message();
}

void Waiting::follow(std::function<Text()> message) {
    if (outer_) {
        follows_ = true;
        return outer_->follow(std::move(message));
    }
    following_ = std::move(message);
    followed_at_ = {};
    refresh_message();
}

void Waiting::refresh_message() {
    if (outer_) return outer_->refresh_message();
    if (!is_past_silence()) return;
    if (const auto now = std::chrono::steady_clock::now(); following_ && now - followed_at_ >= following_period) {
        followed_at_ = now;
        if (Text message = following_(); message != message_) {
            message_ = std::move(message);
            if (told_) ui_.tell_under_way(message_);
        }
    }
    if (told_ || message_.isEmpty()) return;
    told_ = true;
    ui_.tell_under_way(message_);
}

void Waiting::pause(std::chrono::microseconds pause) {
    for (Waiting* wait = this; wait; wait = wait->outer_) wait->paused_ = true;
    refresh_message();
    ui_.pause(pause);
}

void Waiting::end() {
    const Waiting* outermost = this;
    while (outermost->outer_) outermost = outermost->outer_;
    if (outermost->paused_ && ui_.read_typed()) throw Cancelled{};
}

}  // namespace qev
