#include "platform/screens/desktop.h"

#include <algorithm>
#include <private/qguiapplication_p.h>

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileSystemModel>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QMimeDatabase>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QScreen>
#include <QSortFilterProxyModel>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QWindow>
#include <qpa/qplatforminputcontext.h>
#include <qpa/qplatformintegration.h>
#include <qpa/qplatformnativeinterface.h>
#include <qpa/qwindowsysteminterface.h>
#include <qpa/qwindowsysteminterface_p.h>

#include "platform/core/company_files.h"
#include "platform/core/outside_program.h"
#include "platform/screens/icons.h"
#include "platform/screens/screen.h"
#include "platform/screens/widgets/look.h"
#include "platform/screens/widgets/message_window.h"
#include "platform/screens/widgets/status_bar.h"

namespace qev {
namespace {

constexpr int painting_interval_ms = 50;

// The first moment of a box, in which nobody has read it yet: a key typed then was meant for what came before.
constexpr std::uint32_t first_moment_ms = 250;

// Of the statements waited for that a key on its way may have been typed during, no more are told apart: beyond, the
// two oldest are taken as one, and a key typed between them, on its way since, as typed during a statement.
constexpr std::size_t statements_told_apart = 64;

// The X server stamps each key with its own clock. It tells the time at the end of a round trip, after every event that
// came before; between two, the desktop tells it by its own clock, set by the last.
class ServerClock final : public KeyClock {
public:
    explicit ServerClock(QScreen* screen) : screen_{screen} {
        since_.start();
        catch_up();
    }

    std::uint32_t now() override { return local() + offset_; }
    std::uint32_t catch_up() override {
        const std::uint32_t now = resource("gettimestamp");
        offset_ = now - local();
        return now;
    }
    std::optional<std::uint32_t> typed_at(const QKeyEvent& key) const override {
        if (!key.spontaneous() || key.timestamp() == 0) return std::nullopt;
        return static_cast<std::uint32_t>(key.timestamp());
    }
    // The time of the last event read from the server.
    std::uint32_t now_reading() override { return resource("apptime"); }

private:
    std::uint32_t local() const { return static_cast<std::uint32_t>(since_.elapsed()); }
    std::uint32_t resource(const char* name) const {
        void* const value = QGuiApplication::platformNativeInterface()->nativeResourceForScreen(name, screen_);
        return static_cast<std::uint32_t>(reinterpret_cast<quintptr>(value));
    }

    QScreen* screen_;
    QElapsedTimer since_;
    std::uint32_t offset_ = 0;
};

// Where the window system tells no time, a key is taken as typed when it comes in, and whatever has come before now is
// in the queue already.
class ArrivalClock final : public KeyClock {
public:
    ArrivalClock() { since_.start(); }

    std::uint32_t now() override { return static_cast<std::uint32_t>(since_.elapsed()); }
    std::uint32_t catch_up() override { return now(); }
    std::optional<std::uint32_t> typed_at(const QKeyEvent& key) const override {
        if (!key.spontaneous()) return std::nullopt;
        return static_cast<std::uint32_t>(since_.elapsed());
    }
    std::uint32_t now_reading() override { return now(); }

private:
    QElapsedTimer since_;
};

std::unique_ptr<KeyClock> clock_of_window_system(QScreen* screen) {
    if (QGuiApplication::platformName() == "xcb") return std::make_unique<ServerClock>(screen);
    return std::make_unique<ArrivalClock>();
}

// The key by which the desktop knows that an input method has handed back what it was given before: F35, of no keyboard
// in an office, at a key code that none has.
constexpr std::uint32_t mark_symbol = 0xffe0, mark_code = 8;

// On a clock that wraps, as the X server's does every 49 days.
bool is_before(std::uint32_t moment, std::uint32_t other) {
    return static_cast<std::int32_t>(moment - other) < 0;
}

// Holds a widget that is not a Screen, such as the preview, and leaves the keys to it.
class ContentWindow final : public Window {
public:
    ContentWindow(Desktop& desktop, QWidget& content, const Text& caption)
        : Window{desktop, caption, Kind::modal}, content_{content} {
        set_body(content);
        fills_workspace = true;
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

// Each file's kind and icon by its name alone: looking into a file to tell its kind opens and closes it, and closing
// one of the company's files drops the engine's locks on it.
class KindsByName final : public QFileIconProvider {
public:
    QIcon icon(const QFileInfo& file) const override { return QFileIconProvider::icon(file.isDir() ? Folder : File); }
    Text type(const QFileInfo& file) const override {
        if (!file.isFile()) return QFileIconProvider::type(file);
        return QMimeDatabase{}.mimeTypeForFile(file, QMimeDatabase::MatchExtension).comment();
    }
};

// The company's own files are nobody's to choose: those of the engine on any road, qev.ini to be written over.
class WithoutCompanyFiles final : public QSortFilterProxyModel {
public:
    WithoutCompanyFiles(QObject* parent, const Text& folder, CompanyFiles which)
        : QSortFilterProxyModel{parent}, folder_{folder}, which_{which} {}

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        return !files ||
               company_file_named_by(folder_, files->filePath(files->index(row, 0, parent)), which_).isEmpty();
    }

private:
    Text folder_;
    CompanyFiles which_;
};

// A name typed to be saved that none of the kinds of file offered takes, such as "qev.sqlite" under "Excel (*.xlsx)",
// is completed with the chosen kind's extension before the dialog asks whether to replace the file: Qt completes only
// a name without any extension, and would ask about a file that is not the one written.
class FileDialog final : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    void accept() override {
        const QStringList chosen = selectedFiles();
        if (acceptMode() == AcceptSave && chosen.size() == 1 && !defaultSuffix().isEmpty() &&
            !QFileInfo{chosen.front()}.isDir() && !is_offered(QFileInfo{chosen.front()}.fileName()))
            selectFile(chosen.front() + u'.' + defaultSuffix());
        QFileDialog::accept();
    }

private:
    bool is_offered(const Text& name) const {
        for (const Text& filter : nameFilters())
            if (QDir::match(patterns_of(filter), name)) return true;
        return false;
    }
    // "Excel (*.xlsx *.xls)" offers *.xlsx and *.xls.
    static QStringList patterns_of(const Text& filter) {
        return filter.section(u'(', -1).section(u')', 0, 0).split(u' ', Qt::SkipEmptyParts);
    }
};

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
    key_clock_ = clock_of_window_system(main_->screen());
    qApp->installEventFilter(this);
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
    // What was typed ahead was not meant as an answer to this, which is typed even in the middle of a statement.
    type_ahead_.clear();
    const std::vector<bool> statements = std::exchange(statements_, {});
    Waiting* const wait = exchange_waiting(nullptr);
    const auto resuming = qScopeGuard([&] {
        statements_ = statements;
        exchange_waiting(wait);
    });
    // The box may speak of what the screen under it shows, such as its totals, which the event that asks has changed:
    // they are brought up to date first, unless a statement runs, which the values could not read beside.
    if (active_ && statements.empty()) active_->show_values();
    MessageWindow window{*this, box};
    add(window);
    // Once it stands painted, whatever was typed before, still in the window system's queue or not, goes, and so does
    // what is typed in its first moment.
    window.repaint();
    deaf_until_ = key_clock_->catch_up() + first_moment_ms;
    QApplication::processEvents();
    type_ahead_.clear();
    statements_waited_for_.clear();
    // A dead key typed before it, which the input method holds, composes with nothing typed after.
    QGuiApplication::inputMethod()->reset();
    wait_for(window);
    // Whatever was typed before its answer has come in by then.
    if (deaf_until_ && !is_before(key_clock_->now(), *deaf_until_)) deaf_until_.reset();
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

Text Desktop::choose_file(const FileRequest& request) {
    KindsByName kinds;
    FileDialog dialog{main_.get(), request.caption, QDir::currentPath(), request.filter};
    // The system's own dialog would look into every file that it lists, in this process.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setIconProvider(&kinds);
    const bool saving = request.purpose == FileRequest::Purpose::save;
    dialog.setProxyModel(new WithoutCompanyFiles{&dialog, QDir::currentPath(),
                                                 saving ? CompanyFiles::with_settings : CompanyFiles::engine});
    if (request.purpose == FileRequest::Purpose::save) dialog.setAcceptMode(QFileDialog::AcceptSave);
    if (request.purpose == FileRequest::Purpose::folder) dialog.setFileMode(QFileDialog::Directory);
    if (!request.suggestion.isEmpty()) dialog.selectFile(request.suggestion);

    // A name typed without extension takes that of the kind of file chosen.
    const auto follow_filter = [&dialog](const Text& filter) {
        const Text extension = filter.section("*.", 1, 1).section(')', 0, 0).trimmed();
        dialog.setDefaultSuffix(extension.contains('*') ? Text{} : extension);
    };
    if (request.purpose == FileRequest::Purpose::save) {
        connect(&dialog, &QFileDialog::filterSelected, follow_filter);
        follow_filter(dialog.selectedNameFilter());
    }
    const bool chosen = dialog.exec() == QDialog::Accepted;
    main_->activateWindow();
    return chosen ? dialog.selectedFiles().value(0) : Text{};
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

// Esc takes with it the keys typed before it, which were meant for what it stops; those typed after it are kept.
bool Desktop::take_escape() {
    const auto escape = std::ranges::find(type_ahead_, Qt::Key_Escape, &QKeyEvent::key);
    if (escape == type_ahead_.end()) return false;
    type_ahead_.erase(type_ahead_.begin(), escape + 1);
    return true;
}

bool Desktop::escape_pressed() {
    keep_alive();
    return take_escape() || std::exchange(escape_heard_, false);
}

void Desktop::begin_statement(bool hears_escape) {
    if (statements_.empty()) statement_began_ = key_clock_->now();
    statements_.push_back(hears_escape);
}

void Desktop::end_statement() {
    statements_.pop_back();
    if (!statements_.empty()) return;
    if (std::exchange(statement_waited_, false)) {
        statements_waited_for_.emplace_back(statement_began_, key_clock_->now());
        if (statements_waited_for_.size() > statements_told_apart) {
            statements_waited_for_[1].first = statements_waited_for_[0].first;
            statements_waited_for_.pop_front();
        }
    }
    if (!waiting()) escape_heard_ = false;
}

bool Desktop::read_typed() {
    if (!working_) return false;
    const std::uint32_t caught_up = key_clock_->catch_up();
    QApplication::processEvents();
    take_in_from_input_method();
    forget_statements_before(caught_up);
    return escape_heard_;
}

// An input method that reads the keys in a program of its own hands each back as its answer comes, after the window
// system has handed it over: whatever was typed before now is in once a key let go that it leaves alone, given to it
// now, has come back. The key is one that no keyboard sends, and goes no further; an input method that does not answer
// is waited for a second at most.
void Desktop::take_in_from_input_method() {
    QPlatformInputContext* const method = QGuiApplicationPrivate::platformIntegration()->inputContext();
    if (!method || !method->inputMethodAccepted() || !QGuiApplication::focusWindow()) return;
    QKeyEvent mark{QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, mark_code, mark_symbol, 0};
    mark_is_back_ = false;
    if (!method->filterEvent(&mark)) return;
    QTimer patience;
    patience.setSingleShot(true);
    patience.start(1000);
    while (!mark_is_back_ && patience.isActive()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void Desktop::take_in_queued() {
    statement_waited_ = true;
    if (working_ && !statements_.empty() && statements_.back()) QWindowSystemInterface::flushWindowSystemEvents();
}

void Desktop::pause(std::chrono::microseconds pause) {
    using std::chrono::steady_clock;
    for (const steady_clock::time_point until = steady_clock::now() + pause;;) {
        if (escape_pressed()) throw Cancelled{};
        const auto left = std::chrono::duration_cast<std::chrono::microseconds>(until - steady_clock::now());
        if (left.count() <= 0) return;
        QThread::usleep(std::min(left, std::chrono::microseconds{std::chrono::milliseconds{10}}).count());
    }
}

// The message stands from the moment the wait is told to its end, through every try, painted at the next keep_alive.
void Desktop::show_wait(const Text& message) {
    if (message.isEmpty()) {
        if (before_wait_) status_bar_->show_message(*std::exchange(before_wait_, std::nullopt));
        if (statements_.empty()) escape_heard_ = false;
        return;
    }
    if (!before_wait_) before_wait_ = status_bar_->message();
    status_bar_->show_message(message);
    since_painted_.invalidate();
}

void Desktop::run_modal(QWidget& content, const Text& caption) {
    ContentWindow window{*this, content, caption};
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

void Desktop::keep(std::unique_ptr<Screen> modeless) {
    modeless_.push_back(std::move(modeless));
}

void Desktop::sweep_closed() {
    for (std::size_t at = modeless_.size(); at-- > 0;) {
        if (!modeless_[at]->is_closed() || modeless_[at]->is_busy()) continue;
        const std::unique_ptr<Screen> closed = std::move(modeless_[at]);
        modeless_.erase(modeless_.begin() + static_cast<std::ptrdiff_t>(at));
    }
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
        } else if (!type_ahead_.empty()) {
            replay_key();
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

// A dead key that the input method let by as it came in, for want of a field to write into then, is given to it now,
// and so is the key kept after it, with which it composes its letter, straight to the focus. Any other key it has read
// already.
bool Desktop::composed_on_replay(QKeyEvent& key) {
    // The shift that a capital is typed with comes between the dead key and the letter.
    static constexpr Qt::Key modifiers[]{Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt,
                                         Qt::Key_AltGr, Qt::Key_Meta,    Qt::Key_CapsLock};
    if (std::ranges::find(modifiers, key.key()) != std::end(modifiers)) return false;
    const bool dead = key.key() >= Qt::Key_Dead_Grave && key.key() <= Qt::Key_Dead_Longsolidusoverlay;
    if (!dead && !std::exchange(composing_kept_, false)) return false;
    QPlatformInputContext* const method = QGuiApplicationPrivate::platformIntegration()->inputContext();
    if (!method || !method->inputMethodAccepted()) return false;
    composing_kept_ = dead;
    replaying_composed_ = true;
    const bool taken = method->filterEvent(&key);
    // One that answers from a program of its own is waited for, so that the letter lands before the keys kept after it.
    if (taken && !dead) take_in_from_input_method();
    replaying_composed_ = false;
    return taken;
}

// A key kept is given as the window system gives one: first to the input method, then to the shortcuts, the menus'
// letters among them, and only then, if none takes it, to the focus. The toolkit itself offers a key that it did not
// read from the window system to the shortcuts before the focus; the first to see it, shortcut or focus, knows it for
// the one replayed.
void Desktop::replay_key() {
    const std::unique_ptr<QKeyEvent> key = std::move(type_ahead_.front());
    type_ahead_.pop_front();
    if (composed_on_replay(*key)) return;
    replaying_ = true;
    QApplication::sendEvent(main_->focusWidget() ? main_->focusWidget() : main_.get(), key.get());
    replaying_ = false;
}

// The keys come in the order typed: once one typed after the box's first moment is in, none typed before can follow.
bool Desktop::typed_while_deaf(std::uint32_t typed) {
    if (!deaf_until_) return false;
    if (is_before(typed, *deaf_until_)) return true;
    deaf_until_.reset();
    return false;
}

// Nothing typed during the statements that ended by `moment` can come in after it.
void Desktop::forget_statements_before(std::uint32_t moment) {
    while (!statements_waited_for_.empty() && !is_before(moment, statements_waited_for_.front().second))
        statements_waited_for_.pop_front();
}

// An Esc typed while a statement waited for ran, and read once it is over, came too late to stop it, unless a wait
// under way hears it; one read while a statement runs, typed before it began and during none, is the program's, as if
// read then.
std::optional<Desktop::Fate> Desktop::fate_of_escape_by_its_moment(std::uint32_t typed) const {
    const auto during = [typed](const std::pair<std::uint32_t, std::uint32_t>& statement) {
        return !is_before(typed, statement.first) && is_before(typed, statement.second);
    };
    if (!waiting() && std::ranges::any_of(statements_waited_for_, during)) return Fate::dropped;
    if (!statements_.empty() && is_before(typed, statement_began_)) return Fate::kept;
    return std::nullopt;
}

Desktop::Fate Desktop::fate_of(const QKeyEvent& key, bool replayed) {
    if (const std::optional<std::uint32_t> typed = replayed ? std::nullopt : key_clock_->typed_at(key)) {
        if (typed_while_deaf(*typed)) return Fate::dropped;
        const std::optional<Fate> fate =
            key.key() == Qt::Key_Escape ? fate_of_escape_by_its_moment(*typed) : std::nullopt;
        forget_statements_before(*typed);
        if (fate) return *fate;
    }
    if (!statements_.empty() || waiting()) {
        if (key.key() != Qt::Key_Escape) return Fate::kept;
        return waiting() || statements_.back() ? Fate::stops : Fate::dropped;
    }
    if (!is_listening() || (!type_ahead_.empty() && !replayed && key.spontaneous())) return Fate::kept;
    return Fate::screen;
}

// The shortcuts hear a key before any widget does, unless the focus claims it: whatever is not the screen's now is
// claimed, so that it comes as a key to be kept or dropped.
bool Desktop::filter_shortcut(QKeyEvent& key) {
    const bool replayed = std::exchange(replaying_, false);
    if (fate_of(key, replayed) == Fate::screen) return false;
    key.accept();
    return true;
}

bool Desktop::filter_key(QWidget& target, QKeyEvent& key) {
    const bool replayed = std::exchange(replaying_, false);
    switch (fate_of(key, replayed)) {
    case Fate::dropped: return true;
    case Fate::kept: type_ahead_.emplace_back(key.clone()); return true;
    case Fate::stops:
        type_ahead_.clear();
        escape_heard_ = true;
        return true;
    case Fate::screen: break;
    }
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
    if (!is_listening() || !statements_.empty()) return true;
    since_painted_.start();
    Window* const window = window_of(&target);
    if (window && window != active_ && window->isEnabled()) activate(*window);
    return false;
}

// The input method hands a letter that it composes straight to the focus; it comes back as the key press of a keyboard
// that has the letter, in its place among the keys, and whatever else the input method shows goes on. One that reads
// the keys as the window system hands them over composes as it reads the key that ends the letter, before the keys
// read ahead of it have reached anyone: the letter goes behind them, into the window system's queue, stamped as that
// key. One that reads them in a program of its own, over a bus, hands back each key that it leaves alone, and each
// letter, at once as its answer comes: those typed before the letter are in and none is queued, those typed after
// come as their answers do. The letter goes in now, stamped as the last key in, since the key that ended it never
// comes back: never later than typed, or a letter typed before a box would end its deafness to the keys after it. What
// such a letter's field does may move the focus, and the input method then writes out the dead key that it shows,
// again and again: that comes within the letter, and goes.
bool Desktop::filter_composed(QInputMethodEvent& composed) {
    const Text letters = composed.commitString();
    if (replaying_composed_ || letters.isEmpty() || composed.replacementLength() != 0) return false;
    if (handing_in_composed_) return composed.preeditString().isEmpty() && composed.attributes().isEmpty();
    const int code = letters.size() == 1 ? static_cast<int>(letters.front().toUpper().unicode()) : Qt::Key_unknown;
    using Interface = QWindowSystemInterface;
    const bool behind_keys = QWindowSystemInterfacePrivate::peekWindowSystemEvent(QWindowSystemInterfacePrivate::Key);
    const std::uint32_t typed =
        behind_keys ? key_clock_->now_reading() : last_key_in_.value_or(key_clock_->now_reading());
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        if (behind_keys) {
            Interface::handleKeyEvent<Interface::AsynchronousDelivery>(main_->windowHandle(), typed, type, code,
                                                                       Qt::NoModifier, letters);
        } else {
            const QScopedValueRollback handing_in{handing_in_composed_, true};
            Interface::handleKeyEvent<Interface::SynchronousDelivery>(main_->windowHandle(), typed, type, code,
                                                                      Qt::NoModifier, letters);
        }
    }
    if (composed.preeditString().isEmpty() && composed.attributes().isEmpty()) return true;
    composed.setCommitString({});
    return false;
}

bool Desktop::eventFilter(QObject* target, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyRelease) {
        const auto& key = static_cast<QKeyEvent&>(*event);
        if (key.nativeVirtualKey() == mark_symbol && key.nativeScanCode() == mark_code) return mark_is_back_ = true;
    }
    if (type == QEvent::InputMethod && target->isWidgetType() && static_cast<QWidget*>(target)->window() == main_.get())
        return filter_composed(static_cast<QInputMethodEvent&>(*event));
    if (target == workspace_ && type == QEvent::Resize) {
        for (Window* window : windows_) window->place();
    } else if (target == main_.get() && type == QEvent::Close) {
        // The screens close one by one, each with its own questions, and the program ends after the last. A program
        // at work hears it as Esc, even in the middle of a statement, and asks whether to cancel.
        const Window* const top = top_modal();
        quitting_ = is_listening() && top && top->kind != Window::Kind::box;
        if (working_)
            type_ahead_.push_back(std::make_unique<QKeyEvent>(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
        event->ignore();
        return true;
    }
    const bool press = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
    const bool shortcut = type == QEvent::ShortcutOverride;
    if ((!press && !shortcut && type != QEvent::KeyPress && type != QEvent::KeyRelease) || !target->isWidgetType())
        return false;
    auto& widget = static_cast<QWidget&>(*target);
    if (widget.window() != main_.get()) return false;
    if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
        if (const std::optional<std::uint32_t> typed = key_clock_->typed_at(static_cast<QKeyEvent&>(*event)))
            last_key_in_ = typed;
        if (type == QEvent::KeyRelease) return false;
    }
    if (shortcut) return filter_shortcut(static_cast<QKeyEvent&>(*event));
    return press ? filter_press(widget) : filter_key(widget, static_cast<QKeyEvent&>(*event));
}

}  // namespace qev
