/*
 * Plays a clerk who acts at random on the real screens and throws as soon as a check fails. Each
 * round of the visit lays in answers for file questions, takes one step on whatever is open, or
 * launches the program again if nothing is, and then runs the checks. Steps reach the application
 * through the clerk, and the diary line written with each also restarts the watchdog. A write sets
 * a flag from inside the database callback, and the next check consumes it. Chance comes from one
 * Dice, so adding, dropping or reordering a roll changes what follows under the same seed.
 */
#include "monkey/monkey.h"

#include <unistd.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QTest>

#include "monkey/breach.h"
#include "platform/screens/desktop.h"
#include "platform/screens/screen.h"
#include "platform/screens/view.h"
#include "platform/screens/widgets/window.h"
#include "support/books.h"

namespace qev {
namespace {

constexpr unsigned seconds_for_a_step = 100;
constexpr int tries_to_close = 60;

// The forms whose very purpose is to write a balance or a line as it is typed.
const QStringList raw_editors{"TSAMECO", "TIASIEN"};

// Searches children at any depth. Empty sizes are left out because click_within() takes a
// remainder by width and height, which must not be zero. The pointers are good only until the next
// action, which may destroy the widgets.
template <class Widget, class Test>
std::vector<Widget*> within_reach(const QWidget& window, Test wanted) {
    std::vector<Widget*> found;
    for (Widget* widget : window.findChildren<Widget*>()) {
        if (widget->isVisible() && widget->isEnabled() && !widget->size().isEmpty() && wanted(*widget))
            found.push_back(widget);
    }
    return found;
}

bool is_way_out(const QWidget& widget) {
    return widget.accessibleName() == "×" || widget.accessibleName() == command::exit.name;
}

// A scroll area receives its clicks on the viewport, so it is the viewport that counts, not the
// area. inherits() accepts subclasses of the named classes too.
bool answers_the_mouse(const QWidget& widget) {
    const auto* area = qobject_cast<const QAbstractScrollArea*>(widget.parentWidget());
    const auto classes = {"QLineEdit", "QComboBox", "QCheckBox", "QTabBar", "QScrollBar"};
    return (area && area->viewport() == &widget) ||
           std::ranges::any_of(classes, [&](const char* name) { return widget.inherits(name); });
}

}  // namespace

// The callbacks below capture `this`, so a Monkey must stay where it was built. The vocabulary and
// the diary are held by reference and must outlive it.
Monkey::Monkey(TestFolder& folder, const Vocabulary& vocabulary, Dice dice, std::string& diary)
    : vocabulary_{vocabulary}, dice_{dice}, diary_{diary}, rival_{folder}, clerk_{folder, "PUESTO1"} {
    clerk_.db.before_write = [this] {
        // Set before the disk may turn out full, so that a refused write is checked as well: what
        // a failure leaves half done matters as much as a success.
        wrote_ = true;
        require(!dice_.one_in(40), "Disco lleno");
    };
    clerk_.ui.on_escape_poll = [this] { return dice_.one_in(2000); };
    // A wait ends in one of two ways: half the time the clerk gives up, otherwise the rival drops
    // its locks so that the wait can succeed.
    clerk_.ui.on_wait = [this] {
        if (dice_.one_in(2)) throw Cancelled{};
        send_rival_away();
    };
}

void Monkey::visit(const Text& program, int steps) {
    while (steps-- > 0) {
        supply_files();
        if (dice_.one_in(12)) send_rival_away();
        if (clerk_.active_window() || clerk_.box()) {
            step();
        } else if (clerk_.has_screens_behind()) {
            // A modeless screen left behind keeps the row it shows; the clerk comes back to it.
            key("Ctrl+F6");
        } else {
            // With no window, box or screen behind, the program has closed, so this is the moment
            // when a lock left over would show.
            rival_.check_no_lock_is_held();
            note("launch " + program);
            clerk_.launch(program);
        }
        check();
    }
    // The rival goes first, so that its locks and emptied tables do not hinder the closing. The
    // last look at the locks has to wait until everything is closed.
    send_rival_away();
    close_everything();
    rival_.check_no_lock_is_held();
}

void Monkey::step() {
    // Boxes and popups come first because they stand in front of the screen. The steps below may
    // therefore count on an active window with neither over it.
    if (clerk_.box()) return answer_box();
    if (QWidget* popup = QApplication::activePopupWidget()) return use_popup(*popup);
    if (!screen() && dice_.one_in(2)) return key("Esc");  // there is little to break in the help
    // The limits are cumulative: 69 still presses a key, 70 presses a button, and only 99 lets
    // time pass.
    const int roll = dice_.below(100);
    if (roll < 40) return fill_field();
    if (roll < 44) return type_nonsense();
    if (roll < 70) return press_key();
    if (roll < 82) return press_button();
    if (roll < 94) return click_somewhere();
    if (roll < 97) return choose_menu_entry();
    if (roll < 99) return let_rival_meddle();
    let_time_pass();
}

void Monkey::close_everything() {
    // Each round does one thing, and answers to boxes are random, so a screen may need several
    // rounds. The visit fails when a 61st would be needed.
    for (int tries = 0; clerk_.active_window() || clerk_.box() || clerk_.has_screens_behind(); ++tries) {
        insist(tries < tries_to_close, "the screen cannot be closed");
        supply_files();
        if (clerk_.box()) {
            answer_box();
        } else if (clerk_.has_screens_behind()) {
            key("Ctrl+F6");
        } else if (QWidget* popup = QApplication::activePopupWidget()) {
            clerk_.act([popup] { popup->close(); });
        } else {
            note("close box");
            clerk_.press("×");
        }
        check();
    }
}

void Monkey::answer_box() {
    const auto buttons = within_reach<QAbstractButton>(*clerk_.ws.ui.desktop().active(), [](auto&) { return true; });
    const Text button = dice_.among(buttons)->accessibleName();
    note("answer " + button + " to: " + clerk_.box()->text);
    clerk_.answer(button);
}

void Monkey::use_popup(QWidget& popup) {
    // Return is listed twice to double its odds, two in six.
    static const char* const keys[] = {"Down", "Up", "PgUp", "Return", "Return", "Esc"};
    static const char* const sums[] = {"7", "*999999999999=", "/0=", "-5.555=", "/3="};
    const auto parts = within_reach<QWidget>(popup, [](const QWidget& part) {
        return answers_the_mouse(part) || (part.inherits("QToolButton") && !part.findChild<QMenu*>());
    });
    if (dice_.one_in(4) && !parts.empty()) return click_within(*dice_.among(parts));
    dice_.one_in(3) ? type(dice_.among(sums)) : key(dice_.among(keys));
}

// Goes on for a few fields, since little is ever written by one who wanders off after each.
void Monkey::fill_field() {
    // Kept to notice when a key has led to another screen: what is left of the run of fields is
    // then dropped.
    const Screen* const shown = screen();
    for (int fields = 1 + dice_.below(6); fields > 0 && screen() == shown && !clerk_.box(); --fields) {
        // Null in the help, and when the focus is on a control that is not a Field. One digit and
        // one key then end the step.
        const auto* field = shown ? dynamic_cast<Field*>(shown->focus()) : nullptr;
        if (!field) {
            type(Text::number(dice_.below(10)));
            return key(dice_.one_in(2) ? "Return" : "Down");
        }
        // Half the fields get a likely value and one in ten a made-up one; rolls 6 to 9 leave the
        // field as it is and just move on.
        const int roll = dice_.below(10);
        if (roll < 5) type(vocabulary_.likely(*field, dice_));
        if (roll == 5) type(Vocabulary::made_up(field->form().type, dice_));
        key(dice_.one_in(2) ? "Tab" : "Return");
    }
    if (dice_.one_in(5)) key("Alt+C");
}

void Monkey::type_nonsense() {
    type(Vocabulary::nasty(dice_));
}

void Monkey::press_key() {
    static const QStringList keys =
        Text{
            "Tab Tab Return Return Shift+Backtab Shift+Backtab Up Up Down Down Down Left Right Home End PgUp PgDown "
            "Del Backspace Space Esc Esc F1 F2 F3 F4 F4 F5 F6 F7 F8 F9 Alt+C Alt+C Alt+C Alt+Down Ctrl+A Ctrl+Z "
            "Ctrl+Del Ctrl+Return Ctrl+Tab Ctrl+F6 Ctrl+Home Ctrl+End Ctrl+PgUp Ctrl+PgDown Menu"}
            .split(' ');
    key(dice_.among(keys));
}

void Monkey::press_button() {
    const bool may_leave = dice_.one_in(4);
    // Three times in four the ways out are passed over, or most visits to a screen would be cut
    // short.
    const auto buttons = within_reach<QAbstractButton>(
        *clerk_.active_window(), [&](const QWidget& button) { return may_leave || !is_way_out(button); });
    if (buttons.empty()) return key("Esc");
    QAbstractButton* const button = dice_.among(buttons);
    note("press " + button->accessibleName());
    clerk_.act([button] { QTest::mouseClick(button, Qt::LeftButton); });
}

void Monkey::click_somewhere() {
    const auto targets = within_reach<QWidget>(*clerk_.active_window(), answers_the_mouse);
    if (!targets.empty()) click_within(*dice_.among(targets));
}

void Monkey::choose_menu_entry() {
    QList<QAction*> entries;
    for (const QAction* pad : clerk_.ws.ui.desktop().main_window().menuBar()->actions())
        entries += pad->menu()->actions();
    if (entries.isEmpty()) return;
    QAction* const entry = dice_.among(entries);
    note("menu " + entry->text());
    clerk_.act([entry] { entry->trigger(); });
}

void Monkey::let_time_pass() {
    note("wait a minute");
    clerk_.wait(std::chrono::minutes{1});
}

void Monkey::let_rival_meddle() {
    const Control* const focus = screen() ? screen()->focus() : nullptr;
    // The table's name is known only once it has been emptied, so this line enters the diary after
    // the deed. The name is blank if no table was emptied.
    if (focus && dice_.one_in(3))
        return note("rival empties " + rival_.empty_table_with(focus->look.help_topic, dice_));
    note("rival takes every lock");
    rival_.take_free_tables();
}

void Monkey::send_rival_away() {
    if (rival_.let_go()) note("rival lets go");
}

// Typing stops at a box.
void Monkey::type(const Text& text) {
    note("type " + text);
    // Goes by code points, not UTF-16 units, so that an emoji is typed as one character and not as
    // two halves.
    for (const char32_t code : text.toUcs4()) {
        if (!clerk_.box()) clerk_.type(Text::fromUcs4(&code, 1));
    }
}

void Monkey::key(const Text& name) {
    // Returns before the note, so a key that a box swallows leaves no line in the diary. Callers
    // can thus send a key without looking for a box first.
    if (clerk_.box()) return;
    note("key " + name);
    clerk_.key(name);
}

void Monkey::click_within(QWidget& widget) {
    // The rows are at the top.
    const int depth = dice_.one_in(2) ? widget.height() : std::min(widget.height(), 80);
    // In a widget 300 high, half the clicks fall anywhere from 0 to 299 and the other half from 0
    // to 79.
    const QPoint spot{dice_.below(widget.width()), dice_.below(depth)};
    const Qt::MouseButton button = dice_.one_in(8) ? Qt::RightButton : Qt::LeftButton;
    const bool twice = dice_.one_in(5);
    note(Text{"%1 %2click at %3,%4 of %5 in %6 %7"}
             .arg(twice ? "double" : "single", button == Qt::RightButton ? "right " : "")
             .arg(spot.x())
             .arg(spot.y())
             .arg(widget.metaObject()->className(), widget.parent()->metaObject()->className(),
                  widget.accessibleName()));

    // The press may close the screen and destroy the widget. The guarded pointer then turns null
    // and the remaining events are dropped.
    const QPointer<QWidget> target{&widget};
    const auto send = [&](QTest::MouseAction action) {
        if (!target || !target->isVisible() || !target->isEnabled()) return;
        clerk_.act([=] { QTest::mouseEvent(action, target.data(), button, {}, spot); });
    };
    send(QTest::MousePress);
    send(QTest::MouseRelease);
    // Qt reports a double click as press, release, double click, release, so the second press is
    // replaced and not added.
    if (!twice) return;
    send(QTest::MouseDClick);
    send(QTest::MouseRelease);
}

// Keeps a few answers ready for the questions for a file.
void Monkey::supply_files() {
    const Text files[] = {{}, clerk_.folder.path_of("salida"), clerk_.folder.path_of("no/hay"), clerk_.folder.path()};
    // Stays ten answers ahead of the requests: with 10 supplied and 3 requests on record, it adds
    // 3 to reach 13. The count is never reset during a visit.
    for (; files_supplied_ < clerk_.ui.file_requests.size() + 10; ++files_supplied_)
        clerk_.ui.will_choose(dice_.among(files));
}

void Monkey::note(const Text& step) {
    // Replaces the alarm still pending, so the limit runs from one note to the next and not over
    // the whole visit.
    alarm(seconds_for_a_step);
    const Screen* const shown = screen();
    const Text place = shown ? Text{"%1, %2 %3"}.arg(shown->options().id, clerk_.focus(), clerk_.mode()) : Text{};
    diary_ += ('[' + place.trimmed() + "] " + step + '\n').toStdString();
}

// Null under a box, and for the help.
Screen* Monkey::screen() const {
    return active_screen(clerk_.ws.ui.desktop());
}

// Esc in the middle of a statement asks its question inside the statement's transaction, which stands for a bounded
// while; nothing else waits for the user inside one.
void Monkey::check() {
    const MessageBox* const box = clerk_.box();
    if (box) insist(!box->text.startsWith("Error interno"), box->text);
    insist(!clerk_.db.in_transaction() || (box && box->text == "Cancela el programa (S/N)?"),
           "a transaction waits for the user");
    if (const Screen* shown = screen()) {
        // Stays set for the rest of the visit, since balances typed by hand may disagree from then
        // on through no fault of the programs.
        if (raw_editors.contains(shown->options().id, Qt::CaseInsensitive)) books_edited_by_hand_ = true;
        if (!QApplication::activePopupWidget()) check_focus(*shown);
    }
    clerk_.printer.printouts.clear();
    // Reads and clears the flag at once. The checks below read whole tables, so they run only
    // after a write.
    if (!std::exchange(wrote_, false)) return;
    note("(something was written)");
    rival_.check_held_rows_are_intact();
    if (!books_edited_by_hand_) check_books();
}

void Monkey::check_focus(const Screen& shown) const {
    // Must come before the next line, which follows the pointer both in its condition and in its
    // message.
    insist(shown.focus(), "nothing has the focus");
    insist(shown.focus()->takes_focus(), "the focus is on what cannot take it: " + shown.focus()->look.label);
    const QWidget* const focused = clerk_.ws.ui.desktop().main_window().focusWidget();
    insist(focused && focused != clerk_.active_window() && clerk_.active_window()->isAncestorOf(focused),
           "the keys go to no control of the screen");
    insist(focused->isVisible(), "the keys go to a hidden control: " + focused->accessibleName());
}

void Monkey::check_books() {
    const std::vector<Text> found = disagreements(clerk_.db);
    // The message is built before insist() looks at its condition, so without this test front()
    // would be called on an empty vector.
    if (!found.empty()) insist(false, "the books disagree: " + found.front());
}

}  // namespace qev
