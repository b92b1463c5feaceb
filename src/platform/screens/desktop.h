// The main window, with its menu bar and status bar, and the screens and boxes that open inside it.
//
// A modal window disables those under it and waits in a nested loop, so that program code reads straight down.
// Modeless screens stay usable meanwhile. A key belongs to the moment it was typed, not to the one in which the program
// reads it. Every key typed while a program is working, in a statement of the database or in a wait for another party
// too, waits in order for the next window that listens, as a fast clerk types ahead; the menus' letters and shortcuts
// with them, which act only then. Esc alone belongs to what is under way: a wait, or a statement that may be stopped,
// which it stops, taking with it the keys typed before it; where nothing under way hears it, it is dropped. A box is
// answered only by keys typed once it stands on the screen, after its first moment: whatever was typed before, read
// or not, is dropped, as a terminal flushes its input before a question. A letter that the input method composes, as
// from a dead key and the letter after it, is a key like the others, in its place among them.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include <QElapsedTimer>
#include <QObject>

#include "platform/core/ui.h"

class QInputMethodEvent;
class QKeyEvent;
class QMainWindow;
class QWidget;

namespace qev {

class Screen;
class StatusBar;
class Window;

// The clock by which the desktop tells keys apart by when they were typed, in milliseconds, which may wrap.
class KeyClock {
public:
    virtual ~KeyClock() = default;
    // Now, as near as the desktop can tell without asking the window system.
    virtual std::uint32_t now() = 0;
    // Now, asked of the window system, which first brings in whatever was typed before this moment, to be read at the
    // next look at events.
    virtual std::uint32_t catch_up() = 0;
    // When `key` was typed; none for a key of no moment, as a program's own.
    virtual std::optional<std::uint32_t> typed_at(const QKeyEvent& key) const = 0;
    // When the key that the window system is handing over now was typed: the input method hands over the letter that
    // it composes as it reads the key that ends it.
    virtual std::uint32_t now_reading() = 0;
};

class Desktop : public Ui, private QObject {
public:
    Desktop();
    ~Desktop() override;

    QMainWindow& main_window() const { return *main_; }
    void show(const Text& title);

    Answer show_message_box(const MessageBox& box) override;
    void show_status_message(const Text& message) override;
    Text choose_file(const FileRequest& request) override;
    bool open_outside(const Text& location) override;
    void keep_alive() override;
    bool escape_pressed() override;
    void pause(std::chrono::microseconds pause) override;
    void show_wait(const Text& message) override;
    void begin_statement(bool hears_escape) override;
    void end_statement() override;
    bool read_typed() override;
    void take_in_queued() override;
    Desktop& desktop() override { return *this; }

    // Shows `content` over the whole window until it is closed with QWidget::close().
    void run_modal(QWidget& content, const Text& caption);

    // For the windows.

    void add(Window& window);
    void remove(Window& window);
    void activate(Window& window);
    void wait_for(Window& window);
    void keep(std::unique_ptr<Screen> modeless);
    void set_working(bool working) { working_ = working; }
    bool is_working() const { return working_; }
    bool is_listening() const;
    Window* active() const { return active_; }
    const std::vector<Window*>& windows() const { return windows_; }
    QWidget& workspace() const { return *workspace_; }
    void show_mode(const Text& mode);
    void clear_menu_bar();

protected:
    // Waits for something to happen, and lets it. The robot of the tests takes over here.
    virtual void idle();
    // In place of the window system's, which the desktop otherwise reads.
    void set_key_clock(std::unique_ptr<KeyClock> clock) { key_clock_ = std::move(clock); }

private:
    // What becomes of a key as it is read.
    enum class Fate { screen, kept, stops, dropped };

    bool eventFilter(QObject* target, QEvent* event) override;
    Fate fate_of(const QKeyEvent& key, bool replayed);
    bool typed_while_deaf(std::uint32_t typed);
    void forget_statements_before(std::uint32_t moment);
    std::optional<Fate> fate_of_escape_by_its_moment(std::uint32_t typed) const;
    bool filter_composed(QInputMethodEvent& composed);
    bool filter_shortcut(QKeyEvent& key);
    bool filter_key(QWidget& target, QKeyEvent& key);
    bool filter_press(QWidget& target);
    void replay_key();
    bool composed_on_replay(QKeyEvent& key);
    void take_in_from_input_method();
    void sweep_closed();
    void close_modeless_screens();
    void update_enabled();
    void cycle_windows();
    Window* top_modal() const;
    bool take_escape();

    std::unique_ptr<QMainWindow> main_;
    QWidget* workspace_;
    StatusBar* status_bar_;
    std::vector<Window*> windows_;  // in the order opened
    std::vector<std::unique_ptr<Screen>> modeless_;
    Window* active_ = nullptr;
    std::deque<std::unique_ptr<QKeyEvent>> type_ahead_;
    std::unique_ptr<KeyClock> key_clock_;
    // Keys typed before this moment are dropped: the end of the first moment of the box shown last, until a key typed
    // after it comes in or the box closes past it.
    std::optional<std::uint32_t> deaf_until_;
    // When the last key that came in from the window system, pressed or let go, was typed.
    std::optional<std::uint32_t> last_key_in_;
    // When the outermost statement under way began, and whether it was waited for; when each one waited for began and
    // ended, of those that a key still on its way may have been typed during: none typed after it has come in since.
    std::uint32_t statement_began_ = 0;
    bool statement_waited_ = false;
    std::deque<std::pair<std::uint32_t, std::uint32_t>> statements_waited_for_;
    QElapsedTimer since_painted_;
    bool working_ = true;
    bool replaying_ = false;
    // A kept dead key has been given to the input method, which composes with the key kept next; it is composing.
    bool composing_kept_ = false;
    bool replaying_composed_ = false;
    // A composed letter is being handed in, at once.
    bool handing_in_composed_ = false;
    bool mark_is_back_ = false;
    bool quitting_ = false;
    // Of the statements being waited for, the outermost first; whether each hears Esc.
    std::vector<bool> statements_;
    // Typed during a statement or a wait that hears it, until it is heard.
    bool escape_heard_ = false;
    // What the status line said before the wait's message.
    std::optional<Text> before_wait_;
};

}  // namespace qev
