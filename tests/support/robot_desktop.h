// The real desktop, whose event loop runs the robot's steps in place of waiting for a person.
#pragma once

#include "platform/screens/desktop.h"
#include "support/fiber.h"
#include "support/scripted_ui.h"

namespace qev {

class MessageWindow;

class RobotDesktop final : public Desktop {
public:
    RobotDesktop();

    void start(ScriptedUi& script);
    // Closes whatever is open, asking nothing; after it, nothing more is performed.
    void stop();
    // Returns when the program next waits for the user.
    void perform(std::function<void()> step);
    // Whether a step is being taken, and this is the program's stack.
    bool is_performing() const { return performing_; }

    MessageWindow* box() const;
    // The active window or, under a box, the one that opened it. Null when there is none.
    Window* screen() const;

    Text choose_file(const FileRequest& request) override { return script_->choose_file(request); }
    bool open_outside(const Text& location) override { return script_->open_outside(location); }
    void keep_alive() override {}
    bool escape_pressed() override { return script_->escape_pressed(); }
    void wait(const Text& message, std::chrono::milliseconds pause) override { script_->wait(message, pause); }
    void begin_statement(bool hears_escape) override;
    void end_statement() override;

private:
    void resume();
    void idle() override;
    void let_keys_in() override;
    void wait_on_floor();

    ScriptedUi* script_ = nullptr;
    Fiber fiber_;
    std::function<void()> step_;
    Window* floor_ = nullptr;
    bool performing_ = false;
    bool stopped_ = false;
};

}  // namespace qev
