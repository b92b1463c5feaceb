// The main window, with its menu bar and status bar, and the screens and boxes that open inside it.
//
// A modal window disables those under it and waits in a nested loop, so that program code reads straight down.
// Modeless screens stay usable meanwhile. What becomes of each key typed, the program working or not, is the key rule's
// (key_rule.h); the letters of dead keys are the composer's (composer.h).
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>

#include "platform/core/ui.h"
#include "platform/screens/composer.h"
#include "platform/screens/key_rule.h"

class QKeyEvent;
class QMainWindow;
class QWidget;
class QWindow;

namespace qev {

class Screen;
class StatusBar;
class Window;

class Desktop : public Ui, private QObject {
public:
    Desktop();
    ~Desktop() override;

    QMainWindow& main_window() const { return *main_; }
    const Composer& composer() const { return composer_; }
    void show(const Text& title);

    Answer show_message_box(const MessageBox& box) override;
    void show_status_message(const Text& message) override;
    Text choose_file(const FileRequest& request) override;
    bool open_outside(const Text& location) override;
    void keep_alive() override;
    bool read_and_take_escape(EscapeTyped typed) override;
    void pause(std::chrono::microseconds pause) override;
    void end_wait() override;
    void tell_under_way(const Text& message) override;
    void hush_under_way() override;
    void begin_statement(bool hears_escape) override;
    void end_statement(bool waited_for) override;
    bool read_typed() override;
    Desktop& desktop() override { return *this; }

    // Shows `content` over the whole window until it is closed with QWidget::close(); the status line is cleared then,
    // or kept where what it says is of what `content` showed.
    enum class StatusLine { cleared, kept };
    void run_modal(QWidget& content, const Text& caption, StatusLine status_line = StatusLine::cleared);

    // For the windows.

    void add(Window& window);
    void remove(Window& window);
    void activate(Window& window);
    void wait_for(Window& window);
    // Holds a modeless screen until the user closes it.
    void hand_over(std::unique_ptr<Screen> modeless);
    // Whether the program works, and the desktop does not listen; where it begins to, its work hears an Esc typed from
    // then.
    void set_working(bool working);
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
    void set_key_clock(std::unique_ptr<KeyClock> clock) { keys_.set_clock(std::move(clock)); }

private:
    bool eventFilter(QObject* target, QEvent* event) override;
    bool filter_shortcut(QKeyEvent& key);
    bool filter_key(QWidget& target, QKeyEvent& key);
    bool filter_press(QWidget& target);
    void sweep_closed();
    void close_modeless_screens();
    void update_enabled();
    void cycle_windows();
    Window* top_modal() const;

    std::unique_ptr<QMainWindow> main_;
    QWidget* workspace_;
    StatusBar* status_bar_;
    std::vector<Window*> windows_;  // in the order opened
    std::vector<std::unique_ptr<Screen>> modeless_;
    Window* active_ = nullptr;
    KeyRule keys_;
    Composer composer_;
    // The window that last had the keyboard, a popup's aside.
    QPointer<QWindow> keyboard_window_;
    QElapsedTimer since_painted_;
    bool working_ = true;
    bool quitting_ = false;
    // What the status line said before what is under way was told.
    std::optional<Text> before_told_;
};

}  // namespace qev
