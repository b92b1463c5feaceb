// A robot at a workstation. It drives the real widgets with real key and mouse events, and finds things by their
// captions (blanks around a caption do not count).
//
//   Clerk clerk;
//   clerk.launch("tsector").type("5").tab().type("ventas").enter();
//   clerk.type("5").tab().press("Eliminar").expect_question("Realmente desea eliminar estos datos? ").yes();
//
// A box that the test does not expect fails it. Files, waits and Esc in long runs are scripted through `ui`.
#pragma once

#include <source_location>

#include "support/test_station.h"

class QMainWindow;
class QWidget;

namespace qev {

class RobotDesktop;
class StandingClock;

// A base, so that the desktop exists before the station that talks to it.
class RobotDesktopHolder {
protected:
    RobotDesktopHolder();
    ~RobotDesktopHolder();

    std::unique_ptr<RobotDesktop> desktop_;
};

class Clerk : private RobotDesktopHolder, public TestStation {
public:
    using Row = std::vector<Text>;
    using Where = std::source_location;

    // The tables are empty but for the supervisor, who is logged in here at branch 1.
    Clerk();
    explicit Clerk(TestFolder& shared, const Text& name = "PUESTO2");
    ~Clerk();

    // Makes the user if need be.
    Clerk& log_in_as(int user, const Text& name = {});

    // Starting programs. Each returns when the program waits for the user, or has ended.

    Clerk& launch(const Text& program);
    // For a call with arguments. What `call` captures must outlive the screens that it opens.
    Clerk& run(std::function<void()> call);

    // Keys. In `text`, \t is Tab and \n is Enter.

    Clerk& type(const Text& text);
    // "F4", "Alt+C", "Ctrl+End", "Down".
    Clerk& key(const Text& name, int times = 1);
    Clerk& tab(int times = 1) { return key("Tab", times); }
    Clerk& back_tab(int times = 1) { return key("Shift+Backtab", times); }
    Clerk& enter() { return key("Return"); }
    Clerk& esc() { return key("Esc"); }
    Clerk& confirm() { return key("Alt+C"); }

    // The mouse. `nth` tells apart fields of one label, such as the "-" of several ranges; `grid` and `tree` count from
    // 0.

    // A button by its name or its tooltip.
    Clerk& press(const Text& button);
    // What a list's user does, as a table of cases names it: one character is an option code typed and entered, "F2"
    // to "F9" a key, and anything else a button.
    Clerk& act(const Text& what) {
        if (what.size() == 1) return type(what + "\n");
        if (what.size() == 2 && what.startsWith('F')) return key(what);
        return press(what);
    }
    Clerk& menu(const Text& entry);
    Clerk& click(const Text& field, int nth = 0);
    Clerk& fill(const Text& field, const Text& text, int nth = 0) {
        return click(field, nth).key("Ctrl+A").key("Del").type(text);
    }
    Clerk& choose(const Text& field, const Text& caption);
    Clerk& click_tab(const Text& caption);
    Clerk& click_cell(int row, int column, int grid = 0);
    Clerk& double_click_row(int row, int grid = 0);
    Clerk& click_header(const Text& title);
    Clerk& click_node(const Text& caption, int tree = 0);
    Clerk& double_click_node(const Text& caption, int tree = 0);
    Clerk& right_click_node(const Text& caption, int tree = 0);
    Clerk& open_node(const Text& caption, int tree = 0) { return click_node(caption, tree).key("Right"); }
    Clerk& close_main_window();

    // Lets time pass, and the timers tick.
    Clerk& wait(std::chrono::milliseconds span);
    // Leaves the desktop to itself, as on a person's screen, until `done` answers true where the program next waits for
    // the user: the keys of a Typist go in meanwhile, and the program's waits are told and hear Esc as they would
    // there. `done` is asked at every such moment.
    // `first`, if given, is a step that starts it, as `act` takes one.
    Clerk& live_until(
        std::function<bool()> done, std::function<void()> first = [] {});

    // Boxes.

    // An error box, or any other with a single button; dismisses it.
    Clerk& expect_error(const Text& text, Where where = Where::current());
    Clerk& expect_question(const Text& text, Where where = Where::current());
    Clerk& yes() { return answer("Sí"); }
    Clerk& no() { return answer("No"); }
    Clerk& answer(const Text& button);
    // Null when none is open.
    const MessageBox* box() const;

    // Looking at the active screen, also while a box covers it.

    // Blank when no screen is open.
    Text caption() const;
    // A check box reads "S" or "N"; "band Usuario" and "band title" are those of the header band.
    Text value(const Text& field, int nth = 0) const;
    // The label of the field, the title of the column or the name of the button that has the focus; "grid" in a list.
    Text focus() const;
    Text mode() const;
    Text status() const;
    // What the message line showed when it was last painted.
    Text painted_status() const;
    // Whether a field, a button (by name or tooltip), a column or a fixed text is on view; the text of a field that
    // cannot be typed into, such as a name shown beside its code, counts as fixed.
    bool sees(const Text& caption) const;
    bool can_press(const Text& button) const;
    // The visible columns.
    std::vector<Row> rows(int grid = 0) const;
    Row column(int index, int grid = 0) const;
    int current_row(int grid = 0) const;
    // Those on view, indented two blanks a level.
    Row nodes(int tree = 0) const;
    Row menu_entries(const Text& pad) const;
    // No test keeps one: it is there to look at a step while a test is being written.
    void screenshot(const Text& png_file) const;

    // For robots of another kind: the main window, the active window, and a step to take inside the program's event
    // loop.
    QMainWindow& main_window() const;
    QWidget* active_window() const;
    // The window system's clock, by which a Typist's keys are stamped.
    StandingClock& key_clock() const;
    // Modeless screens left open behind the desktop's floor, as after Ctrl+F6 away from the last one.
    bool has_screens_behind() const;
    Clerk& act(std::function<void()> step);

private:
    void sit_down();
    // Like act, after failing the test if a box is in the way.
    Clerk& work(std::function<void()> step);
};

}  // namespace qev
