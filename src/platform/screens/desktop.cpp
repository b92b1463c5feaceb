#include "platform/screens/desktop.h"

#include <algorithm>

#include <QApplication>
#include <QDesktopServices>
#include <QInputMethodQueryEvent>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QMimeDatabase>
#include <QScopeGuard>
#include <QScreen>
#include <QThread>
#include <QUrl>
#include <QWindow>

#include "platform/core/outside_program.h"
#include "platform/screens/file_dialog.h"
#include "platform/screens/icons.h"
#include "platform/screens/screen.h"
#include "platform/screens/widgets/look.h"
#include "platform/screens/widgets/message_window.h"
#include "platform/screens/widgets/status_bar.h"

namespace qev {
namespace {

constexpr int painting_interval_ms = 50;

// Holds a widget that is not a Screen, such as the preview, and leaves the keys to it.
class ContentWindow final : public Window {
public:
    ContentWindow(Desktop& desktop, QWidget& content, const Text& caption, bool keeps_status_line)
        : Window{desktop, caption, Kind::modal}, content_{content} {
        set_body(content);
        fills_workspace = true;
        keeps_status_line_ = keeps_status_line;
        content.show();
    }
    ~ContentWindow() override { content_.setParent(nullptr); }

    bool is_done() const override { return content_.isHidden(); }
    void request_close() override { content_.close(); }
    void activated() override {
        Window::activated();
        (content_.focusWidget() ? content_.focusWidget() : &content_)->setFocus();
    }

private:
    QWidget& content_;
};

// The desktop's opener starts, and says yes, even when no program on the machine takes the kind of file; it is asked
// first, the kind told by the file's name, as the file dialog tells it. When it cannot say, the opener is left to try.
bool has_handler_for(Ui& ui, const Text& path) {
    const OutsideRun query = run_outside(
        ui,
        {.program = "xdg-mime",
         .arguments = {"query", "default", QMimeDatabase{}.mimeTypeForFile(path, QMimeDatabase::MatchExtension).name()},
         .keeps_output = true});
    return !query.succeeded() || !query.output.trimmed().isEmpty();
}

Window* window_of(QWidget* widget) {
    for (; widget; widget = widget->parentWidget()) {
        if (auto* window = dynamic_cast<Window*>(widget)) return window;
    }
    return nullptr;
}

}  // namespace

Desktop::Desktop() {
    apply_look();
    main_ = std::make_unique<QMainWindow>();
    workspace_ = new QWidget{main_.get()};
    workspace_->setObjectName("workspace");
    status_bar_ = new StatusBar{main_.get()};
    main_->setCentralWidget(workspace_);
    main_->setStatusBar(status_bar_);
    main_->setWindowIcon(icon_for("qev5.ico"));
    main_->setContextMenuPolicy(Qt::NoContextMenu);
    // An empty menu bar keeps its height, so that the screens do not jump.
    main_->menuBar()->setFixedHeight(main_->fontMetrics().height() + 11);
    main_->resize(1280, 720);
    since_painted_.start();
    keys_.set_clock(clock_of_window_system(main_->screen()));
    qApp->installEventFilter(this);
    // A letter begun in a window that closes, or that another of the program's windows takes the keyboard from, by key
    // or by mouse, composes with nothing in the next. A popup, a menu or the list of the names that a file's name may
    // complete, takes no letter from its window: the keys typed into it are the composer's as they come.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* now) {
        if (!now || now->type() == Qt::Popup || now == keyboard_window_) return;
        keyboard_window_ = now;
        composer_.reset();
    });
}

Desktop::~Desktop() {
    close_modeless_screens();
}

void Desktop::close_modeless_screens() {
    modeless_.clear();
}

void Desktop::show(const Text& title) {
    main_->setWindowTitle(title);
    // Without a window manager nobody would maximise it.
    main_->resize(main_->screen()->availableSize());
    main_->showMaximized();
    main_->activateWindow();
    // What the program does first may block, and by then the window should be on view.
    for (const QDeadlineTimer patience{300}; !main_->windowHandle()->isExposed() && !patience.hasExpired();) {
        QThread::msleep(2);
        QApplication::processEvents();
    }
    QApplication::processEvents();
}

Answer Desktop::show_message_box(const MessageBox& box) {
    KeyRule::UnderWay under_way = keys_.box_opens();
    Waiting* const wait = exchange_waiting(nullptr);
    const bool in_statement = !under_way.statements.empty();
    const auto resuming = qScopeGuard([&] {
        keys_.box_closed(std::move(under_way));
        exchange_waiting(wait);
    });
    // The box may speak of what the screen under it shows, such as its totals, which the event that asks has changed:
    // they are brought up to date first, unless a statement runs, which the values could not read beside.
    if (active_ && !in_statement) active_->show_values();
    MessageWindow window{*this, box};
    add(window);
    window.repaint();
    keys_.box_stands();
    // A dead key typed before it composes with nothing after.
    composer_.reset();
    wait_for(window);
    return window.answer();
}

void Desktop::show_status_message(const Text& message) {
    status_bar_->show_message(message);
    keep_alive();
}

void Desktop::show_mode(const Text& mode) {
    status_bar_->show_mode(mode);
}

void Desktop::clear_menu_bar() {
    main_->menuBar()->clear();
    qDeleteAll(main_->menuBar()->findChildren<QMenu*>(Qt::FindDirectChildrenOnly));
}

// Its name is composed of the keys typed into it alone.
Text Desktop::choose_file(const FileRequest& request) {
    composer_.reset();
    const Text chosen = ask_for_file(*main_, request);
    main_->activateWindow();
    return chosen;
}

bool Desktop::open_outside(const Text& location) {
    if (!location.startsWith('/')) return QDesktopServices::openUrl(QUrl{location});
    return has_handler_for(*this, location) && QDesktopServices::openUrl(QUrl::fromLocalFile(location));
}

void Desktop::keep_alive() {
    if (!working_ || (since_painted_.isValid() && since_painted_.elapsed() < painting_interval_ms)) return;
    since_painted_.start();
    QApplication::processEvents();
}

bool Desktop::read_and_take_escape(EscapeTyped typed) {
    keep_alive();
    return keys_.take_escape(waiting(), typed == EscapeTyped::ahead_too);
}

void Desktop::begin_statement(bool hears_escape) {
    keys_.begin_statement(hears_escape);
}

void Desktop::end_statement(bool waited_for) {
    keys_.end_statement(waited_for, working_, waiting());
}

bool Desktop::read_typed() {
    return working_ && keys_.read_typed();
}

void Desktop::pause(std::chrono::microseconds pause) {
    using std::chrono::steady_clock;
    for (const steady_clock::time_point until = steady_clock::now() + pause;;) {
        if (read_and_take_escape(EscapeTyped::for_what_is_under_way)) throw Cancelled{};
        const auto left = std::chrono::duration_cast<std::chrono::microseconds>(until - steady_clock::now());
        if (left.count() <= 0) return;
        QThread::usleep(std::min(left, std::chrono::microseconds{std::chrono::milliseconds{10}}).count());
    }
}

void Desktop::end_wait() {
    keys_.end_wait();
}

// The message stands from the moment it is told until it is hushed, through every try, painted at the next keep_alive.
void Desktop::tell_under_way(const Text& message) {
    keys_.message_told();
    if (!before_told_) before_told_ = status_bar_->message();
    status_bar_->show_message(message);
    since_painted_.invalidate();
}

void Desktop::hush_under_way() {
    if (!before_told_) return;
    const std::uint32_t went = keys_.now();
    status_bar_->show_message(*std::exchange(before_told_, std::nullopt));
    // The clerk sees it go once it is painted, not at the next look at events.
    status_bar_->repaint();
    keys_.message_went(went);
}

void Desktop::run_modal(QWidget& content, const Text& caption, StatusLine status_line) {
    ContentWindow window{*this, content, caption, status_line == StatusLine::kept};
    add(window);
    wait_for(window);
}

void Desktop::add(Window& window) {
    // The caller shows what it was doing, such as the row that a question is about.
    if (active_) active_->refresh();
    window.opener = active_;
    windows_.push_back(&window);
    window.place();
    window.show();
    update_enabled();
    activate(window);
    // A screen that starts working as it opens is painted at its first keep_alive.
    since_painted_.invalidate();
}

void Desktop::remove(Window& window) {
    if (!std::erase(windows_, &window)) return;
    for (Window* other : windows_) {
        if (other->opener == &window) other->opener = window.opener;
    }
    window.hide();
    update_enabled();
    if (active_ != &window && window.kind == Window::Kind::modeless) return;

    active_ = nullptr;
    clear_menu_bar();
    if (window.kind != Window::Kind::box && !window.keeps_status_line()) status_bar_->show_message({});
    show_mode({});
    Window* const next = window.opener && window.opener->isEnabled() ? window.opener : top_modal();
    if (next || !windows_.empty()) activate(next ? *next : *windows_.back());
}

void Desktop::activate(Window& window) {
    Window* const before = std::exchange(active_, &window);
    if (before != &window) composer_.reset();
    if (before && before != &window) before->show_active(false);
    window.raise();
    if (window.kind != Window::Kind::box) clear_menu_bar();
    window.activated();
}

Window* Desktop::top_modal() const {
    const auto found = std::find_if(windows_.rbegin(), windows_.rend(),
                                    [](const Window* window) { return window->kind != Window::Kind::modeless; });
    return found == windows_.rend() ? nullptr : *found;
}

void Desktop::update_enabled() {
    const Window* const top = top_modal();
    const bool box_open = top && top->kind == Window::Kind::box;
    for (Window* window : windows_) {
        const auto keeps_it_waiting = [window](const Window* other) {
            return other->kind != Window::Kind::modeless && other->opener == window && window->is_busy();
        };
        const bool free =
            window->kind == Window::Kind::modeless && !box_open && std::ranges::none_of(windows_, keeps_it_waiting);
        window->setEnabled(window == top || free);
    }
    main_->menuBar()->setEnabled(!box_open);
}

void Desktop::cycle_windows() {
    const auto from = std::ranges::find(windows_, active_) - windows_.begin();
    for (std::size_t step = 1; step < windows_.size(); ++step) {
        Window& window = *windows_[(from + step) % windows_.size()];
        if (window.isEnabled()) return activate(window);
    }
}

void Desktop::hand_over(std::unique_ptr<Screen> modeless) {
    modeless_.push_back(std::move(modeless));
}

void Desktop::sweep_closed() {
    for (std::size_t at = modeless_.size(); at-- > 0;) {
        if (!modeless_[at]->is_closed() || modeless_[at]->is_busy()) continue;
        const std::unique_ptr<Screen> closed = std::move(modeless_[at]);
        modeless_.erase(modeless_.begin() + static_cast<std::ptrdiff_t>(at));
    }
}

void Desktop::set_working(bool working) {
    if (working && !working_) keys_.work_began();
    working_ = working;
}

bool Desktop::is_listening() const {
    const Window* const top = top_modal();
    return !working_ && !(top && top->is_done()) && !(active_ && active_->is_done());
}

void Desktop::wait_for(Window& window) {
    const bool was_working = std::exchange(working_, false);
    while (!window.is_done()) {
        working_ = false;
        sweep_closed();
        if (quitting_ && window.kind != Window::Kind::box) {
            window.request_close();
            quitting_ = window.is_done();
        } else if (keys_.has_kept()) {
            keys_.replay_next(main_->focusWidget() ? *main_->focusWidget() : *main_);
        } else {
            idle();
        }
    }
    working_ = was_working;
    since_painted_.start();
    remove(window);
    // Nothing of one user's stays on the desktop for the next.
    if (!top_modal() && window.kind == Window::Kind::modal) close_modeless_screens();
}

void Desktop::idle() {
    QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The shortcuts hear a key before any widget does, unless the focus claims it: whatever is not the screen's now is
// claimed, so that it comes as a key to be kept or dropped.
bool Desktop::filter_shortcut(QKeyEvent& key) {
    if (keys_.fate_of(key, is_listening(), waiting()) == KeyRule::Fate::screen) return false;
    key.accept();
    return true;
}

bool Desktop::filter_key(QWidget& target, QKeyEvent& key) {
    const KeyRule::Fate fate = keys_.fate_of(key, is_listening(), waiting());
    keys_.came_in(key);
    switch (fate) {
    case KeyRule::Fate::dropped: return true;
    case KeyRule::Fate::kept: keys_.keep(key); return true;
    case KeyRule::Fate::stops: keys_.hear_escape(); return true;
    case KeyRule::Fate::screen: break;
    }
    if (composer_.compose(target, key)) return true;
    if (qobject_cast<QMenuBar*>(&target) || !active_) return false;
    if (key.key() == Qt::Key_F6 && key.modifiers() == Qt::ControlModifier) {
        cycle_windows();
        return true;
    }
    since_painted_.start();
    // A key that the widget left unused comes by again on its way up; the window has seen it already.
    const bool first_sight =
        &target == main_->focusWidget() || !main_->focusWidget() || !window_of(main_->focusWidget());
    return first_sight && active_->handle_key(key);
}

bool Desktop::filter_press(QWidget& target) {
    if (!is_listening() || keys_.in_statement()) return true;
    since_painted_.start();
    Window* const window = window_of(&target);
    if (window && window != active_ && window->isEnabled()) activate(*window);
    return false;
}

// No input method is handed a key of the program's windows, its screens or the dialogs and lists that open over them:
// the composer composes their letters itself. Asked of a widget, whether it takes the input method's text is answered
// no, so that the toolkit hands it none. The key rule judges the keys of the screens alone.
bool Desktop::eventFilter(QObject* target, QEvent* event) {
    const QEvent::Type type = event->type();
    // A key that a shortcut takes reaches no widget: it ends a letter being composed, as a key with Control or Alt
    // does.
    if (type == QEvent::Shortcut) composer_.reset();
    if (!target->isWidgetType()) return false;
    if (type == QEvent::InputMethodQuery) {
        auto& query = static_cast<QInputMethodQueryEvent&>(*event);
        if (!(query.queries() & Qt::ImEnabled)) return false;
        query.setValue(Qt::ImEnabled, false);
        query.accept();
        return true;
    }
    auto& widget = static_cast<QWidget&>(*target);
    const bool ours = widget.window() == main_.get();
    if (type == QEvent::KeyPress && !ours) return composer_.compose(widget, static_cast<QKeyEvent&>(*event));
    if (target == workspace_ && type == QEvent::Resize) {
        for (Window* window : windows_) window->place();
    } else if (target == main_.get() && type == QEvent::Close) {
        // The screens close one by one, each with its own questions, and the program ends after the last. A program
        // at work hears it as Esc, even in the middle of a statement, and asks whether to cancel.
        const Window* const top = top_modal();
        quitting_ = is_listening() && top && top->kind != Window::Kind::box;
        if (working_) keys_.keep(QKeyEvent{QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier});
        event->ignore();
        return true;
    }
    const bool press = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
    const bool shortcut = type == QEvent::ShortcutOverride;
    if ((!press && !shortcut && type != QEvent::KeyPress) || !ours) return false;
    if (shortcut) return filter_shortcut(static_cast<QKeyEvent&>(*event));
    return press ? filter_press(widget) : filter_key(widget, static_cast<QKeyEvent&>(*event));
}

}  // namespace qev
