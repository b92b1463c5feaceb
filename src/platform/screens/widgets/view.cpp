/*
 * Opens, finds and looks up windows for callers that know only Desktop, Screen and View. Windows
 * are registered with the desktop by reference, and their owner decides how long they live.
 * Searches pick out the ScreenWindows by a cast, so message boxes and the help window are passed
 * over.
 */
#include "platform/screens/view.h"

#include <QKeyEvent>
#include <QTextBrowser>

#include "platform/screens/desktop.h"
#include "platform/screens/widgets/screen_window.h"

namespace qev {
namespace {

class HelpWindow final : public Window {
public:
    HelpWindow(Desktop& desktop, const Text& markdown)
        : Window{desktop, "Ayuda", Kind::modal}, text_{new QTextBrowser{this}} {
        // A click on a link in the help text does not open it.
        text_->setOpenLinks(false);
        text_->document()->setDocumentMargin(16);
        text_->setMarkdown(markdown);
        set_body(*text_);
    }

    QSize sizeHint() const override { return {720, 560}; }
    bool is_done() const override { return done_; }
    void request_close() override { done_ = true; }
    // Esc ends the window and counts as used; any other key is reported unused, so that it can
    // still scroll the text.
    bool handle_key(QKeyEvent& key) override { return done_ = key.key() == Qt::Key_Escape; }
    void activated() override {
        Window::activated();
        text_->setFocus();
    }

private:
    QTextBrowser* text_;
    bool done_ = false;
};

}  // namespace

std::unique_ptr<View> open_view(Desktop& desktop, Screen& screen, bool modal) {
    auto window = std::make_unique<ScreenWindow>(desktop, screen, modal);
    // The caller owns the window returned; its destructor takes it off the desktop.
    desktop.add(*window);
    return window;
}

void hand_over(Desktop& desktop, std::unique_ptr<Screen> screen) {
    desktop.hand_over(std::move(screen));
}

bool recall_screen(Desktop& desktop, const Text& id) {
    for (Window* window : desktop.windows()) {
        const auto* open = dynamic_cast<ScreenWindow*>(window);
        if (!open || open->is_done() || id != open->shown().options().id) continue;
        // A modal or disabled window is not brought forward, but the answer is still true, since
        // the screen is open.
        if (window->kind == Window::Kind::modeless && window->isEnabled()) desktop.activate(*window);
        return true;
    }
    return false;
}

Screen* active_screen(Desktop& desktop) {
    const auto* window = dynamic_cast<ScreenWindow*>(desktop.active());
    return window ? &window->shown() : nullptr;
}

void show_help(Desktop& desktop, const Text& markdown) {
    HelpWindow window{desktop, markdown};
    desktop.add(window);
    // The window lives on the stack, so the wait has to last until the user is done with it.
    desktop.wait_for(window);
}

}  // namespace qev
