/*
 * Plays the person at the program from queues filled beforehand: each box or question for a file
 * takes the front of its queue. With none left, the test fails and the answer is the box's default
 * or a blank, so the program under test runs on. A told wait without a script throws Cancelled
 * instead, unless waits are allowed from the start.
 */
#include "support/scripted_ui.h"

#include <thread>
#include <utility>

namespace qev {

ScriptedUi::~ScriptedUi() {
    for (const ExpectedBox& box : expected_boxes_) ADD_FAILURE() << "Box never shown: " << box.text.toStdString();
}

Answer ScriptedUi::show_message_box(const MessageBox& box) {
    boxes.push_back(box);
    // Runs before the queue is looked at, so on_box may itself add the expectation for this box.
    if (on_box) on_box();
    if (expected_boxes_.empty()) {
        ADD_FAILURE() << "Unexpected box: " << box.text.toStdString();
        return box.default_answer;
    }
    const ExpectedBox expected = expected_boxes_.front();
    expected_boxes_.pop_front();
    EXPECT_EQ(box.text, expected.text);
    return expected.answer;
}

Text ScriptedUi::choose_file(const FileRequest& request) {
    file_requests.push_back(request);
    if (files_.empty()) {
        ADD_FAILURE() << "Unexpected question for a file: " << request.caption.toStdString();
        return {};
    }
    const Text file = files_.front();
    files_.pop_front();
    return file;
}

void ScriptedUi::once_between_tries(std::function<void()> work) {
    on_wait = [this, work = std::move(work), done = false]() mutable {
        // in_statement() is asked first, so that a pause inside a statement does not use up the
        // one run; `done` is set before `work`, which may itself pause.
        if (in_statement() || std::exchange(done, true)) return;
        work();
    };
}

// The silent while of a wait is no wait of the script's.
void ScriptedUi::pause(std::chrono::microseconds pause) {
    if (waiting() && waiting()->is_told()) return pause_told(told_, pause);
    keep_alive();
    std::this_thread::sleep_for(pause);
}

void ScriptedUi::pause_told(const Text& message, std::chrono::microseconds pause) {
    waits.push_back(message);
    paused_for.push_back(pause);
    if (pauses) std::this_thread::sleep_for(pause);
    if (!on_wait && waits_from_the_start) return;
    if (!on_wait) {
        ADD_FAILURE() << "Unexpected wait: " << message.toStdString();
        throw Cancelled{};
    }
    on_wait();
}

}  // namespace qev
