// The real desktop, whose event loop runs the robot's steps in place of waiting for a person.
#pragma once

#include <atomic>

#include "platform/screens/desktop.h"
#include "support/fiber.h"
#include "support/scripted_ui.h"

namespace qev {

class MessageWindow;

// The window system's clock on the robot's desk: it stands still but where the test moves it, as when a typist reads
// before he goes on, and a Typist stamps his keys by it.
class StandingClock final : public KeyClock {
public:
    std::uint32_t now() override { return now_; }
    std::uint32_t catch_up() override;
    std::optional<std::uint32_t> typed_at(const QKeyEvent& key) const override;
    // From any thread.
    void advance(std::chrono::milliseconds span) { now_ += static_cast<std::uint32_t>(span.count()); }
    // What brings in the keys on their way as the window system is asked its time.
    void on_catch_up(std::function<void()> bringing_in) { bringing_in_ = std::move(bringing_in); }

private:
    // Not 0, which stands for a key of no moment.
    std::atomic<std::uint32_t> now_ = 1;
    std::function<void()> bringing_in_;
};

class RobotDesktop final : public Desktop {
public:
    RobotDesktop();

    // For the programs whose tests run on a real display, whose keys come stamped by its own clock: no StandingClock.
    static inline bool on_the_display_clock = false;

    void start(ScriptedUi& script);
    // Closes whatever is open, asking nothing; after it, nothing more is performed.
    void stop();
    // Returns when the program next waits for the user.
    void perform(std::function<void()> step);
    // Whether a step is being taken, and this is the program's stack.
    bool is_performing() const { return performing_; }
    // Whether a program's screen or box stands beside the floor.
    bool has_screens() const { return windows().size() > 1; }

    MessageWindow* box() const;
    // The active window or, under a box, the one that opened it. Null when there is none.
    Window* screen() const;

    Text choose_file(const FileRequest& request) override { return script_->choose_file(request); }
    bool open_outside(const Text& location) override { return script_->open_outside(location); }
    // The script's, but while the desktop is left to itself.
    void keep_alive() override;
    bool read_and_take_escape(EscapeTyped typed) override;
    void pause(std::chrono::microseconds pause) override;
    void tell_under_way(const Text& message) override;
    void hush_under_way() override;

    // Until `done` answers true, where the program next waits for the user, the desktop is left to itself, as on a
    // person's screen: it paints, hears Esc and waits its own way, and takes in the keys that come from the window
    // system (Typist).
    void live_until(
        std::function<bool()> done, std::function<void()> first = [] {});
    void begin_statement(bool hears_escape) override;
    void end_statement(bool waited_for) override;
    // Only while the desktop is left to itself: the robot's own keys come in at once.
    bool read_typed() override;
    StandingClock& key_clock();

private:
    void resume();
    void idle() override;
    void wait_on_floor();

    StandingClock* key_clock_ = nullptr;
    ScriptedUi* script_ = nullptr;
    std::function<bool()> live_;
    Text told_;
    Fiber fiber_;
    std::function<void()> step_;
    Window* floor_ = nullptr;
    bool performing_ = false;
    bool stopped_ = false;
};

}  // namespace qev
