/*
 * Drives the program under test from the test's own code. Most calls find a widget on the active
 * screen, hand the desk a step that clicks it or sends it a key, and return the same Clerk, so
 * that calls chain. Such input goes through work(), which ends the test if a box stands in the
 * way, while answer() uses act(), since the box is what it presses. The lookup helpers end the
 * test through give_up() when a needed widget is missing. The list of desks is shared by give_up()
 * and the listener that watches for fatal failures.
 */
#include "support/clerk.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QThread>
#include <QTreeWidget>

#include "platform/screens/screen.h"
#include "platform/screens/widgets/message_window.h"
#include "platform/screens/widgets/status_bar.h"
#include "schema/users.h"
#include "support/robot_desktop.h"

namespace qev {
namespace {

// The desks of the robots at work.
std::vector<RobotDesktop*> desks;

// What ended the test, and the boxes that stood on the desks, those it does not name already.
std::string under_the_boxes(std::string what) {
    // "unexpected box: X" already ends with the text of box X and stays as it is, while "no such
    // cell" with box X open becomes "no such cell, under the box X".
    for (const RobotDesktop* desk : desks) {
        const std::string text = desk->box() ? desk->box()->box().text.toStdString() : std::string{};
        if (!text.empty() && !what.ends_with(text)) what += ", under the box " + text;
    }
    return what;
}

// A robot that cannot go on closes every desk before it says so, and so ends the test: the programs on them end while
// what the test lent them, such as what its stand-ins capture, is still there, not after the test when it is gone. Not
// from inside a program, which a desk cannot close under itself.
[[noreturn]] void give_up(std::string what) {
    // One desk performing is enough to leave them all open; the exception then carries the message
    // without the boxes.
    if (std::ranges::none_of(desks, &RobotDesktop::is_performing)) {
        // The boxes are read before the desks stop, while the programs that opened them still
        // stand.
        what = under_the_boxes(std::move(what));
        for (RobotDesktop* desk : desks) desk->stop();
    }
    throw std::runtime_error{what};
}

// A fatal failure in the test's own code returns from its body, whose locals go before the desks are closed, and with
// them what the test lent the programs on the desks: closed then, the programs would go on with what is gone. Nor can
// the desks be closed as the failure is told: GoogleTest holds its lock meanwhile, and a program that went on to tell
// it anything would wait for that lock for ever. So a fatal failure while a program stands open on a desk ends the test
// program there, saying so, as a hang does.
class FatalFailureWatch final : public testing::EmptyTestEventListener {
public:
    // Once, from inside the test that first sets up a desk.
    static void start() {
        static bool started = false;
        if (std::exchange(started, true)) return;
        auto* const watch = new FatalFailureWatch;
        // The test has already begun when its first desk is set up, so GoogleTest will not
        // announce it to this listener. Told by hand, the watch has a name to print.
        if (const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info())
            watch->OnTestStart(*test);
        // The list of listeners takes ownership, so nothing here deletes the watch.
        testing::UnitTest::GetInstance()->listeners().Append(watch);
    }

private:
    void OnTestStart(const testing::TestInfo& test) override {
        test_ = std::string{test.test_suite_name()} + '.' + test.name();
    }

    // Inside a program, or on another thread, the failure returns there, and the test's body goes on.
    void OnTestPartResult(const testing::TestPartResult& result) override {
        // An EXPECT_ or ADD_FAILURE is not fatal and passes. The thread is compared before the
        // desks are looked at, so a failure on another thread does not read the list while the
        // test's thread may change it.
        if (!result.fatally_failed() || QThread::currentThread() != QCoreApplication::instance()->thread() ||
            std::ranges::any_of(desks, &RobotDesktop::is_performing) ||
            std::ranges::none_of(desks, &RobotDesktop::has_screens))
            return;
        const std::string words =
            under_the_boxes("[  FAILED  ] " + test_ + " ends the tests here, a program still open on the robot's desk");
        // _Exit() runs no destructors or exit handlers and need not flush the streams, so what the
        // tests have printed is pushed out first, ahead of the line on stderr.
        std::fflush(stdout);
        std::fprintf(stderr, "%s\n", words.c_str());
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
    }

    std::string test_;
};

// Counts `nth` down over the widgets that pass: from 2, the first two take it to 1 and 0, and the
// third is returned. A widget that does not pass leaves the count alone, as && stops before it.
// Null for no window or too few matches. The order is that of findChildren(), which need not be
// the order on the screen.
template <class Widget, class Test>
Widget* find(const QWidget* window, int nth, Test test) {
    if (!window) return nullptr;
    for (Widget* widget : window->findChildren<Widget*>()) {
        if (test(*widget) && nth-- == 0) return widget;
    }
    return nullptr;
}

// Not finding a thing ends the test, which could only go on to fail in stranger ways.
template <class Widget>
Widget& needed(Widget* widget, const Text& what) {
    if (!widget) give_up("not on the screen: " + what.toStdString());
    return *widget;
}

// Numbers the visible widgets of a class, so a grid on a tab page that is not in front takes up no
// number.
template <class Widget>
Widget& nth_of(const QWidget* window, int nth) {
    return needed(find<Widget>(window, nth, [](const Widget& widget) { return widget.isVisible(); }),
                  Widget::staticMetaObject.className());
}

// Apart from the blanks around it, a name must match whole, capitals included.
bool is_named(const QWidget& widget, const Text& name) {
    return widget.accessibleName().trimmed() == name.trimmed();
}

// A widget set on a cell is a child of the grid's viewport, and the viewport a child of the grid,
// hence the two steps up.
bool in_grid(const QWidget& widget) {
    return widget.parentWidget() && qobject_cast<QTableView*>(widget.parentWidget()->parentWidget());
}

QWidget& field_named(const QWidget* window, const Text& name, int nth) {
    const auto is_field = [&](const QWidget& widget) {
        // An editor counts unless it is hidden itself, so one on a tab page not in front is found
        // too, and takes its place in `nth`. isVisible() would leave it out.
        const bool editor = widget.inherits("QLineEdit") || widget.inherits("QComboBox") ||
                            widget.inherits("QCheckBox") || widget.inherits("QPlainTextEdit");
        // Asked for an empty name, the labels without an accessible name would match as well and
        // shift `nth`, so labels answer to a non-empty name.
        const bool shown = editor ? !widget.isHidden() : widget.inherits("QLabel") && !name.isEmpty();
        return shown && is_named(widget, name);
    };
    return needed(find<QWidget>(window, nth, is_field), name);
}

// Null when there is no such button, so that the caller decides: can_press() answers false,
// press() and answer() end the test. A tooltip must match exactly, blanks included.
QAbstractButton* button_named(const QWidget* window, const Text& name) {
    return find<QAbstractButton>(window, 0, [&](const QAbstractButton& button) {
        return button.isVisible() && (is_named(button, name) || button.toolTip() == name);
    });
}

// Looks at all levels of the tree. With no match, value(0) of the empty list is a null pointer,
// which needed() turns into the end of the test.
QTreeWidgetItem& node_named(QTreeWidget& tree, const Text& caption) {
    return needed(tree.findItems(caption, Qt::MatchExactly | Qt::MatchRecursive).value(0), caption);
}

// Scrolls before measuring: visualRect() is relative to the viewport, and scrolling moves the cell
// in it. For the same reason the callers click on the viewport and not on the grid.
QPoint spot_of(QTableView& grid, int row, int column) {
    const QModelIndex cell = grid.model()->index(row, column);
    if (!cell.isValid()) give_up("no such cell");
    grid.scrollTo(cell);
    return grid.visualRect(cell).center();
}

QPoint spot_of(QTreeWidget& tree, const Text& caption) {
    QTreeWidgetItem& node = node_named(tree, caption);
    tree.scrollToItem(&node);
    return tree.visualItemRect(&node).center();
}

// Depth first, each node before its children. A closed node is listed but not entered: an open "A"
// holding "B" gives "A" and "  B". The parent given is not listed itself, which suits the
// invisible root that nodes() starts from.
void list_nodes(const QTreeWidgetItem& parent, const Text& indent, Clerk::Row& lines) {
    for (int at = 0; at < parent.childCount(); ++at) {
        lines.push_back(indent + parent.child(at)->text(0));
        if (parent.child(at)->isExpanded()) list_nodes(*parent.child(at), indent + "  ", lines);
    }
}

// An open popup, such as a menu, gets the key before the main window does. The target is looked up
// anew for each event, since the one before may have moved the focus or closed the popup.
void send_key(QWidget& main_window, QKeyEvent& key) {
    QWidget* const window = QApplication::activePopupWidget() ? QApplication::activePopupWidget() : &main_window;
    QWidget* const target = window->focusWidget() ? window->focusWidget() : window;
    // As from a keyboard, the shortcuts hear a key first: Alt and a letter opens a pad of the menu bar.
    const bool shortcut = key.type() == QEvent::KeyPress &&
                          qt_sendShortcutOverrideEvent(target, key.timestamp(), key.key(), key.modifiers(), key.text());
    // A key that a shortcut has used is spent; sent on, it would be heard twice. Releases are not
    // offered to the shortcuts and go straight to the widget.
    if (!shortcut) QApplication::sendEvent(target, &key);
}

// An entry's text may hold its shortcut after a tab and & before the underlined letter:
// "&Salir\tCtrl+Q" gives "Salir".
Text entry_caption(const QAction& entry) {
    return entry.text().section('\t', 0, 0).remove('&');
}

}  // namespace

RobotDesktopHolder::RobotDesktopHolder() : desktop_{std::make_unique<RobotDesktop>()} {
    FatalFailureWatch::start();
    desks.push_back(desktop_.get());
}

// The desk leaves the list here, before the member desktop_ is destroyed, so the list keeps no
// pointer to a desk that is gone.
RobotDesktopHolder::~RobotDesktopHolder() {
    std::erase(desks, desktop_.get());
}

Clerk::Clerk() : TestStation{desktop_.get()} {
    sit_down();
}

Clerk::Clerk(TestFolder& shared, const Text& name) : TestStation{shared, name, desktop_.get()} {
    sit_down();
}

void Clerk::sit_down() {
    desktop_->start(ui);
    log_in_as(supervisor, "SUPERVISOR");
}

// A destructor must not throw, so a box left open is recorded as a failure, without give_up(), and
// the desk is still stopped. It is stopped here because the holder, as the first base, outlives
// the station, whose `ws` the program on the desk may still be using.
Clerk::~Clerk() {
    if (box()) ADD_FAILURE() << "unexpected box: " << box()->text.toStdString();
    desktop_->stop();
}

// User 0 creates no user, but is still written to the workstation's row. User 7 without a name
// becomes "USUARIO7".
Clerk& Clerk::log_in_as(int user, const Text& name) {
    if (user)
        db.insert_if_missing(usuari,
                             {.usuacod = user, .usuanom = name.isEmpty() ? "USUARIO" + Text::number(user) : name});
    db.insert_if_missing(login, {.logiwkst = ws.name, .sucucod = 1});
    // The insert names no user and does nothing for a workstation that has its row, so the user is
    // set apart. That is how a second call changes who is logged in.
    db.walk(login).matching(ws.name).set_all(&Login::wkstusua, user);
    return *this;
}

Clerk& Clerk::act(std::function<void()> step) {
    desktop_->perform(std::move(step));
    return *this;
}

// The box is looked for before the step is handed over, so a step that itself opens a box passes,
// and the next one ends the test.
Clerk& Clerk::work(std::function<void()> step) {
    if (box()) give_up("unexpected box: " + box()->text.toStdString());
    return act(std::move(step));
}

Clerk& Clerk::launch(const Text& program) {
    return run([this, program] { qev::launch(ws, program); });
}

// The step holds its own copy of `call`, because run() returns while the program may still be
// waiting in its screens. The desk stops counting as working when the call itself is over.
Clerk& Clerk::run(std::function<void()> call) {
    return work([this, call = std::move(call)] {
        desktop_->set_working(true);
        attempt(*desktop_, call);
        desktop_->set_working(false);
    });
}

Clerk& Clerk::type(const Text& text) {
    // Whole code points, so that a character made of two UTF-16 units is not split into two keys.
    // Each is a step of its own: if the "1" of "12" opens a box, the "2" ends the test.
    for (const char32_t code : text.toUcs4()) {
        if (code == '\t' || code == '\n') {
            code == '\t' ? tab() : enter();
            continue;
        }
        const Text character = Text::fromUcs4(&code, 1);
        // Qt numbers its letter keys by the code of the capital, so 'a' goes as 0x41, which is
        // Qt::Key_A. From 0x100 on the key goes as unknown, and the event's text carries the
        // character.
        const int key = code < 0x100 ? character.toUpper().front().unicode() : int{Qt::Key_unknown};
        work([=, this] {
            QKeyEvent press{QEvent::KeyPress, key, {}, character};
            send_key(desktop_->main_window(), press);
        });
    }
    return *this;
}

Clerk& Clerk::key(const Text& name, int times) {
    // The name is read as a shortcut is written; of a sequence of several keys the first is taken.
    const QKeyCombination keys = QKeySequence{name}[0];
    if (keys.key() == Qt::Key_unknown) give_up("no such key: " + name.toStdString());
    while (times-- > 0) {
        work([=, this] {
            // An edit field inserts the event's text and not its key, so Space must bring its
            // blank along.
            QKeyEvent press{QEvent::KeyPress, keys.key(), keys.keyboardModifiers(), name == "Space" ? " " : ""};
            QKeyEvent release{QEvent::KeyRelease, keys.key(), keys.keyboardModifiers()};
            send_key(desktop_->main_window(), press);
            // Sent separately, so it goes to wherever the press moved the focus. If the press
            // opens a screen that waits in a loop of its own, the release follows once that loop
            // has ended.
            send_key(desktop_->main_window(), release);
        });
    }
    return *this;
}

Clerk& Clerk::press(const Text& button) {
    // With a box open, the button is not looked for on the screen beneath: it is reported missing,
    // and give_up() adds the text of the box.
    QAbstractButton& found = needed(box() ? nullptr : button_named(active_window(), button), button);
    // Capturing the reference binds the button itself and not the local name, so the step does not
    // depend on this call's frame. The other steps that capture a widget by & rely on this too.
    return work([&found] { found.click(); });
}

// Triggers the entry without opening its pad, so no popup is left to catch the next key. Of equal
// captions, the first from the left of the bar wins.
Clerk& Clerk::menu(const Text& entry) {
    for (const QAction* pad : desktop_->main_window().menuBar()->actions()) {
        for (QAction* action : pad->menu()->actions()) {
            if (entry_caption(*action) == entry) return work([action] { action->trigger(); });
        }
    }
    // give_up() does not return, so no value is needed after it.
    give_up("not in the menu bar: " + entry.toStdString());
}

Clerk& Clerk::click(const Text& field, int nth) {
    QWidget& found = field_named(active_window(), field, nth);
    auto* memo = qobject_cast<QPlainTextEdit*>(&found);
    // A QPlainTextEdit takes the mouse on its viewport.
    QWidget* const target = memo ? memo->viewport() : &found;
    // Near the left edge, where a check box has its tick; the middle of a wide one can be blank
    // and would not toggle it.
    return work([target] { QTest::mouseClick(target, Qt::LeftButton, {}, QPoint{6, target->height() / 2}); });
}

Clerk& Clerk::choose(const Text& field, const Text& caption) {
    QComboBox& combo = needed(qobject_cast<QComboBox*>(&field_named(active_window(), field, 0)), field);
    int index = 0;
    while (index < combo.count() && combo.itemText(index).trimmed() != caption.trimmed()) ++index;
    if (index == combo.count()) give_up("no such choice: " + caption.toStdString());
    // A real press, so that the focus moves as it would for a user. That alone can bring up a box,
    // and then the choice is dropped and the test is left to deal with the box.
    work([&combo] { QTest::mousePress(&combo, Qt::LeftButton); });
    if (box()) return *this;
    work([&combo] { combo.hidePopup(); });
    return work([&combo, index] {
        combo.setCurrentIndex(index);
        // setCurrentIndex() does not emit activated(), which Qt keeps for a user's choice, so it
        // is emitted by hand for whoever listens to it.
        Q_EMIT combo.activated(index);
    });
}

Clerk& Clerk::click_tab(const Text& caption) {
    QTabBar& tabs = nth_of<QTabBar>(active_window(), 0);
    for (int at = 0; at < tabs.count(); ++at) {
        if (tabs.tabText(at) != caption) continue;
        return work([&tabs, at] { QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.tabRect(at).center()); });
    }
    give_up("no such tab: " + caption.toStdString());
}

// `column` is the model's number, hidden columns included, unlike the positions in rows().
Clerk& Clerk::click_cell(int row, int column, int grid) {
    QTableView& view = nth_of<QTableView>(active_window(), grid);
    const QPoint spot = spot_of(view, row, column);
    return work([&view, spot] { QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, spot); });
}

Clerk& Clerk::double_click_row(int row, int grid) {
    click_cell(row, 0, grid);
    // The first click may have changed or scrolled the list, so the grid and the spot are looked
    // up again.
    QTableView& view = nth_of<QTableView>(active_window(), grid);
    const QPoint spot = spot_of(view, row, 0);
    return work([&view, spot] { QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, spot); });
}

Clerk& Clerk::click_header(const Text& title) {
    QHeaderView& header = *nth_of<QTableView>(active_window(), 0).horizontalHeader();
    for (int at = 0; at < header.count(); ++at) {
        if (header.model()->headerData(at, Qt::Horizontal).toString().trimmed() != title.trimmed()) continue;
        // The position already allows for horizontal scrolling: a section at 120 that is 80 wide
        // is clicked at 160.
        const QPoint spot{header.sectionViewportPosition(at) + header.sectionSize(at) / 2, header.height() / 2};
        return work([&header, spot] { QTest::mouseClick(header.viewport(), Qt::LeftButton, {}, spot); });
    }
    give_up("no such column: " + title.toStdString());
}

Clerk& Clerk::click_node(const Text& caption, int tree) {
    QTreeWidget& view = nth_of<QTreeWidget>(active_window(), tree);
    const QPoint spot = spot_of(view, caption);
    return work([&view, spot] { QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, spot); });
}

Clerk& Clerk::double_click_node(const Text& caption, int tree) {
    click_node(caption, tree);
    QTreeWidget& view = nth_of<QTreeWidget>(active_window(), tree);
    const QPoint spot = spot_of(view, caption);
    return work([&view, spot] { QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, spot); });
}

// Sends the press without a release, so a handler that waits for the release does not hear of it.
Clerk& Clerk::right_click_node(const Text& caption, int tree) {
    QTreeWidget& view = nth_of<QTreeWidget>(active_window(), tree);
    const QPoint spot = spot_of(view, caption);
    return work([&view, spot] { QTest::mousePress(view.viewport(), Qt::RightButton, {}, spot); });
}

Clerk& Clerk::close_main_window() {
    return work([this] { desktop_->main_window().close(); });
}

Clerk& Clerk::wait(std::chrono::milliseconds span) {
    return work([this, span] { clock.advance(span); });
}

Clerk& Clerk::live_until(std::function<bool()> done, std::function<void()> first) {
    desktop_->live_until(std::move(done), std::move(first));
    return *this;
}

// Ask again after each step rather than keep the pointer, since the box may have closed meanwhile.
const MessageBox* Clerk::box() const {
    return desktop_->box() ? &desktop_->box()->box() : nullptr;
}

// A mismatch is reported at the test's own line, which the default argument captured, and the test
// goes on. The text must match in full, blanks at its end included.
Clerk& Clerk::expect_question(const Text& text, Where where) {
    if (!box() || box()->text != text) {
        ADD_FAILURE_AT(where.file_name(), where.line())
            << "expected the box: " << text.toStdString()
            << "\n     but there is: " << (box() ? box()->text.toStdString() : "no box");
    }
    return *this;
}

// `where` is handed on, or the failure would point here. A box with another text is still
// answered, so that it does not block the steps that follow.
Clerk& Clerk::expect_error(const Text& text, Where where) {
    expect_question(text, where);
    return box() ? answer("Aceptar") : *this;
}

Clerk& Clerk::answer(const Text& button) {
    QAbstractButton& found = needed(button_named(desktop_->box(), button), button);
    return act([&found] { found.click(); });
}

QMainWindow& Clerk::main_window() const {
    return desktop_->main_window();
}

StandingClock& Clerk::key_clock() const {
    return desktop_->key_clock();
}

QWidget* Clerk::active_window() const {
    return desktop_->screen();
}

bool Clerk::has_screens_behind() const {
    return !active_window() && desktop_->windows().size() > 1;
}

Text Clerk::caption() const {
    return active_window() ? active_window()->windowTitle() : Text{};
}

Text Clerk::value(const Text& field, int nth) const {
    const QWidget& found = field_named(active_window(), field, nth);
    if (const auto* line = qobject_cast<const QLineEdit*>(&found)) return line->displayText();
    if (const auto* combo = qobject_cast<const QComboBox*>(&found)) return combo->currentText();
    if (const auto* tick = qobject_cast<const QCheckBox*>(&found)) return tick->isChecked() ? "S" : "N";
    if (const auto* memo = qobject_cast<const QPlainTextEdit*>(&found)) return memo->toPlainText();
    // field_named() returns one of five kinds, and the four above are ruled out, so this is a
    // QLabel. A kind added there needs its branch here.
    return static_cast<const QLabel&>(found).text();
}

Text Clerk::focus() const {
    // The window remembers its focus widget even while a box holds the keyboard, when
    // QApplication::focusWidget() would not give it.
    const QWidget* const focused = active_window() ? active_window()->focusWidget() : nullptr;
    if (!focused) return {};
    return focused->inherits("QTableView") ? "grid" : focused->accessibleName().trimmed();
}

// Found by its object name, which the label in the main window must therefore keep.
Text Clerk::mode() const {
    return desktop_->main_window().findChild<QLabel*>("mode")->text();
}

Text Clerk::status() const {
    return desktop_->main_window().findChild<QLabel*>("message")->text();
}

Text Clerk::painted_status() const {
    return desktop_->main_window().findChild<MessageLine*>("message")->painted();
}

bool Clerk::sees(const Text& caption) const {
    const auto shows = [&](const QWidget& widget) {
        // A grid answers for the titles of its columns that are not hidden. If none matches, it
        // goes on to the checks below, where its own name or tooltip may.
        if (const auto* grid = qobject_cast<const QTableView*>(&widget); grid && grid->isVisible()) {
            for (int at = 0; at < grid->model()->columnCount(); ++at) {
                const Text title = grid->model()->headerData(at, Qt::Horizontal).toString();
                if (title.trimmed() == caption.trimmed() && !grid->isColumnHidden(at)) return true;
            }
        }
        const auto* label = qobject_cast<const QLabel*>(&widget);
        const auto* shown = qobject_cast<const QLineEdit*>(&widget);
        // The content of a field that can be edited does not count, or what the test has just
        // typed would pass for a text on the screen.
        const bool says = (label && label->text().trimmed() == caption.trimmed()) ||
                          (shown && shown->isReadOnly() && shown->displayText().trimmed() == caption.trimmed());
        return widget.isVisible() && !in_grid(widget) &&
               (says || is_named(widget, caption) || widget.toolTip() == caption);
    };
    return find<QWidget>(active_window(), 0, shows);
}

// False both for a disabled button and for one that is not there; sees() tells the two apart.
bool Clerk::can_press(const Text& button) const {
    const QAbstractButton* const found = button_named(active_window(), button);
    return found && found->isEnabled();
}

// Reads the model, so rows scrolled out of view are included. Hidden columns are closed up: with
// column 1 hidden, the model's column 2 stands at index 1.
std::vector<Clerk::Row> Clerk::rows(int grid) const {
    const QTableView& view = nth_of<QTableView>(active_window(), grid);
    const QAbstractItemModel& model = *view.model();
    std::vector<Row> all(model.rowCount());
    for (int row = 0; row < model.rowCount(); ++row) {
        for (int at = 0; at < model.columnCount(); ++at) {
            if (!view.isColumnHidden(at)) all[row].push_back(model.index(row, at).data().toString());
        }
    }
    return all;
}

// `index` counts as rows() does, without the hidden columns; at() throws for one past the last.
Clerk::Row Clerk::column(int index, int grid) const {
    Row cells;
    for (const Row& row : rows(grid)) cells.push_back(row.at(index));
    return cells;
}

// -1 when no cell is current, the row of an invalid index.
int Clerk::current_row(int grid) const {
    return nth_of<QTableView>(active_window(), grid).currentIndex().row();
}

Clerk::Row Clerk::nodes(int tree) const {
    Row lines;
    list_nodes(*nth_of<QTreeWidget>(active_window(), tree).invisibleRootItem(), {}, lines);
    return lines;
}

// An unknown pad gives an empty list, where menu() would end the test.
Clerk::Row Clerk::menu_entries(const Text& pad) const {
    Row captions;
    for (const QAction* menu : desktop_->main_window().menuBar()->actions()) {
        if (entry_caption(*menu) != pad) continue;
        for (const QAction* entry : menu->menu()->actions()) captions.push_back(entry_caption(*entry));
    }
    return captions;
}

void Clerk::screenshot(const Text& png_file) const {
    desktop_->main_window().grab().save(png_file);
}

}  // namespace qev
