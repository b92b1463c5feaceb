// The window of a Screen: header band, controls, button bars, footer, and the menu bar while it is the active one.
#pragma once

#include <map>

#include "platform/screens/screen.h"
#include "platform/screens/view.h"
#include "platform/screens/widgets/window.h"

class QBoxLayout;
class QToolButton;

namespace qev {

class FormLayout;

// One object with two faces: the desktop handles it as a Window, and open_view() returns it as a
// View.
class ScreenWindow final : public Window, public View {
public:
    ScreenWindow(Desktop& desktop, Screen& screen, bool modal);

    Screen& shown() const { return screen_; }

    void refresh() override;
    void show_values() override;
    void set_working(bool working) override;
    bool is_attended() const override;
    void wait_until_closed() override;
    void keep_status_line() override { keeps_status_line_ = true; }

    // Closed is not enough: while the screen is still busy the window does not count as done, and
    // refresh() goes on drawing it.
    bool is_done() const override { return screen_.is_closed() && !screen_.is_busy(); }
    bool is_busy() const override { return screen_.is_busy(); }
    void request_close() override;
    bool handle_key(QKeyEvent& key) override;
    void activated() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QBoxLayout* make_bar(Bar bar);
    QBoxLayout* make_footer();
    void fill_menu_bar();
    void show_focus();
    void perform(Action& action);
    bool handle_action_key(const QKeyEvent& key);
    bool handle_moving_key(const QKeyEvent& key);

    // Held by reference, so the screen must outlive its window.
    Screen& screen_;
    // Stays null for a screen without a header band.
    QWidget* band_ = nullptr;
    FormLayout* form_;
    QLabel* id_ = nullptr;
    // Found by the action's address, which the click handlers keep as well, so actions must not
    // move while the window exists.
    std::map<const Action*, QToolButton*> buttons_;
    // The desktop's state when set_working(true) was last called, for set_working(false) to go
    // back to.
    bool was_working_ = false;
};

}  // namespace qev
