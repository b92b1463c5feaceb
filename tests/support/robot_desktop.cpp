#include "support/robot_desktop.h"

#include <thread>

#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QTimer>

#include "platform/screens/widgets/message_window.h"
#include "platform/screens/widgets/screen_window.h"

namespace qev {
namespace {

// Stands where the console would, so that there is a loop to wait in before anything is launched.
class Floor final : public Window {
public:
    explicit Floor(Desktop& desktop) : Window{desktop, {}, Kind::modal} { setFixedSize(0, 0); }

    bool is_done() const override { return done; }
    void request_close() override {}
    void activated() override { setFocus(); }

    bool done = false;
};

}  // namespace

std::uint32_t StandingClock::catch_up() {
    if (bringing_in_) bringing_in_();
    return now_;
}

std::optional<std::uint32_t> StandingClock::typed_at(const QKeyEvent& key) const {
    if (!key.spontaneous() || key.timestamp() == 0) return std::nullopt;
    return static_cast<std::uint32_t>(key.timestamp());
}

RobotDesktop::RobotDesktop() : fiber_{[this] { wait_on_floor(); }} {
    if (on_the_display_clock) return;
    auto clock = std::make_unique<StandingClock>();
    key_clock_ = clock.get();
    set_key_clock(std::move(clock));
}

StandingClock& RobotDesktop::key_clock() {
    if (!key_clock_) throw std::logic_error{"the keys of this desk come stamped by the display's own clock"};
    return *key_clock_;
}

void RobotDesktop::wait_on_floor() {
    Floor floor{*this};
    floor_ = &floor;
    add(floor);
    wait_for(floor);
}

void RobotDesktop::start(ScriptedUi& script) {
    script_ = &script;
    main_window().show();
    // As on a real display, where the shortcuts of the menu bar and the focus are those of the active window.
    QApplication::setActiveWindow(&main_window());
    resume();
}

void RobotDesktop::stop() {
    if (stopped_) return;
    for (int tries = 0; windows().size() > 1 && tries < 100; ++tries) {
        perform([this] {
            Window* const last = windows().back();
            auto* window = dynamic_cast<ScreenWindow*>(last);
            if (!window) return last->request_close();
            window->shown().event([window] { window->shown().close(); });
        });
    }
    if (windows().size() > 1) {
        ADD_FAILURE() << "the screens cannot be closed";
        std::abort();
    }
    perform([this] { static_cast<Floor*>(floor_)->done = true; });
    stopped_ = true;
}

void RobotDesktop::perform(std::function<void()> step) {
    if (stopped_) throw std::logic_error{"the robot's desk is closed"};
    step_ = std::move(step);
    resume();
}

void RobotDesktop::resume() {
    performing_ = true;
    fiber_.resume();
    performing_ = false;
}

void RobotDesktop::idle() {
    // Whatever the last step posted (layouts, menu choices) happens before the test looks.
    const std::size_t open = windows().size();
    QApplication::sendPostedEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (windows().size() != open || !is_listening()) return;
    if (live_) {
        if (!live_()) return Desktop::idle();
        live_ = nullptr;
    }
    if (!step_) fiber_.yield();
    std::exchange(step_, nullptr)();
}

void RobotDesktop::live_until(std::function<bool()> done, std::function<void()> first) {
    // The loop is woken now and then to look, as nothing else may come.
    QTimer looking;
    looking.start(10);
    live_ = std::move(done);
    // As a program's work, which a key of the clerk's starts.
    perform([this, &first] {
        set_working(true);
        first();
    });
    while (live_) perform([] {});
}

void RobotDesktop::keep_alive() {
    if (live_) Desktop::keep_alive();
}

bool RobotDesktop::read_typed() {
    return live_ && Desktop::read_typed();
}

bool RobotDesktop::read_and_take_escape(EscapeTyped typed) {
    return live_ ? Desktop::read_and_take_escape(typed) : script_->read_and_take_escape(typed);
}

void RobotDesktop::pause(std::chrono::microseconds pause) {
    if (live_) return Desktop::pause(pause);
    if (waiting() && waiting()->is_told()) return script_->pause_told(told_, pause);
    std::this_thread::sleep_for(pause);
}

void RobotDesktop::tell_under_way(const Text& message) {
    told_ = message;
    Desktop::tell_under_way(message);
}

void RobotDesktop::hush_under_way() {
    told_.clear();
    Desktop::hush_under_way();
}

// The script hears of them too, for the tests that tell its polls for Esc apart.
void RobotDesktop::begin_statement(bool hears_escape) {
    Desktop::begin_statement(hears_escape);
    if (script_) script_->begin_statement(hears_escape);
}

// Only while the desktop is left to itself do keys come from the window system during a statement.
void RobotDesktop::end_statement(bool waited_for) {
    if (script_) script_->end_statement(waited_for);
    Desktop::end_statement(live_ && waited_for);
}

MessageWindow* RobotDesktop::box() const {
    return dynamic_cast<MessageWindow*>(active());
}

Window* RobotDesktop::screen() const {
    Window* const window = box() ? box()->opener : active();
    return window == floor_ ? nullptr : window;
}

}  // namespace qev
