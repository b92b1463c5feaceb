// A screen without its widgets: controls in tab order, actions, and the focus. The widgets report the user's
// intentions and then show whatever the screen says, so no rule ever runs because a widget gained or lost the focus.
//
// By itself it is a plain dialog or a console. ParameterPanel, ListPanel and TransactionForm build on it.
#pragma once

#include <memory>

#include "platform/screens/action.h"
#include "platform/screens/field.h"

namespace qev {

class View;

// The band across the top: the caption alone, the company's name, or who works where.
enum class Header { plain, company, login };

struct ScreenOptions {
    const char* id;  // what the identification panel shows; only one screen of an id is ever open
    Text caption;
    int help_topic = 0;
    Header header = Header::plain;
    Text banner;  // a line under the title
    // The tooltip of the band's user name writes the program's name as a word, "Qev", where most screens say "QEV".
    bool qev_as_a_word = false;
};

struct LoginContext {
    int user = 0;
    Text user_name;
    Text workstation;
    int branch = 0;
    Text branch_name;
    Text title;
};

// The one way in which a program's failure reaches the user. Answers whether `work` ran to its end.
bool attempt(Ui& ui, const Handler& work);

class Screen {
public:
    Screen(Workstation& ws, ScreenOptions options);
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;
    virtual ~Screen();

    // Declaring. Controls stand, one to a line, and take the focus in the order declared.

    Field& field(Slot variable, Text label, FieldType type);
    // As wide as a table's field.
    Field& field(Slot variable, Text label, const Member& like);
    Field& field(Date& variable, Text label) { return field(variable, std::move(label), date()); }
    Field& choice(Slot variable, Text label, std::vector<Choice> choices);
    // Holds "S" or "N".
    Field& check_box(Text& variable, Text label) { return field(variable, std::move(label), text(1)).check_box(); }
    // The end of a range whose start was declared last, captioned "-" unless the screen says otherwise.
    Field& up_to(Slot variable);
    void range_ends_captioned(Text caption) { range_end_caption_ = std::move(caption); }
    Field& display(Text label, FieldType type, std::function<Value()> compute);
    Note& note(Text text) { return add<Note>(std::move(text)); }
    Note& keys(const QStringList& keys) { return note(key_line(keys)).unbroken(); }
    Tree& tree(Text heading = {}) { return add<Tree>(std::move(heading)); }
    // What follows stands on a new tab page. Pages without captions have no tabs: show_page alone turns them.
    void page(Text caption = {});

    // Adds the action, or replaces the handler of the one of that name.
    Action& on(const Command& command, Handler handler);
    // Adds it, doing nothing, if the screen lacks it.
    Action& action(const Command& command);
    // Once the screen is declared and before it shows. A Failure, or close(), keeps it from showing.
    void on_start(Handler handler) { on_start_ = std::move(handler); }
    // Asked before the user closes the screen.
    void may_close_if(std::function<bool()> condition) { may_close_ = std::move(condition); }
    // Counts only while the user is at this screen, from the moment he came back to it.
    void every(std::chrono::milliseconds period, Handler tick);
    void without_menu() { has_menu_ = false; }
    void with_menu() { has_menu_ = true; }
    // A variable that lives as long as the screen, for a modeless one.
    template <class T>
    T& variable(T initial = {}) {
        auto kept = std::make_shared<T>(std::move(initial));
        variables_.push_back(kept);
        return *kept;
    }

    // Running.

    // Returns when the screen has closed; at once when one of the same id is open already.
    void run();
    static void show_modeless(std::unique_ptr<Screen> screen);
    // Takes effect when the event in hand ends.
    void close() { closed_ = true; }
    // Without validating anything.
    void put_focus(Control& control);
    void show_page(int page);

    Workstation& workstation() const { return ws_; }
    // Whole under Header::login; only the title under Header::company.
    const LoginContext& context() const { return context_; }
    // The field that has the focus, or had it before a button took it.
    Field* cursor_field() const { return cursor_field_; }

    // The user's intentions. The widgets send each one through event().

    // Runs `work` unless another event is running, reports its failure, and brings the widgets up to date.
    void event(const Handler& work);
    virtual void next();
    virtual void previous();
    // To the next field, if there is one.
    void step_down();
    virtual void go_to(Control& control);
    // `change` puts what the user typed or chose into `field`.
    virtual void edit(Field& field, const Handler& change);
    virtual void perform(Action& action);
    void turn_page(int page);
    void run_prompt();
    void show_field_help();
    void close_box();
    void activated();

    // For the widgets.

    const ScreenOptions& options() const { return options_; }
    const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }
    const std::vector<std::unique_ptr<Action>>& actions() const { return actions_; }
    // The buttons of a bar, in their order.
    std::vector<Action*> buttons(Bar bar) const;
    // The entries of a pad of the menu bar, in their order.
    std::vector<Action*> entries(const Text& pad) const;
    const std::vector<Text>& pages() const { return pages_; }
    int shown_page() const { return shown_page_; }
    Control* focus() const { return focus_; }
    bool has_menu() const { return has_menu_; }
    bool shows_id() const { return shows_id_; }
    bool is_busy() const { return busy_; }
    // Count the events that failed, and the moves of the focus from one control to another, so that a field can
    // select its text again when the focus stays on it through a refusal, or leaves it and comes back in one event.
    int refusals() const { return refusals_; }
    int arrivals() const { return arrivals_; }
    bool is_closed() const { return closed_; }
    // The fields that show a computed value work it out again, in the middle of an event too; nothing else moves.
    void recompute_values();
    virtual bool is_read_only() const { return false; }
    // For the status bar's mode panel; blank turns the panel off.
    virtual Text mode_text() const { return {}; }
    // An event that is one keystroke in a field, after which nothing is looked up.
    void typing_event(Field& field, const Handler& change);

protected:
    template <class T, class... Arguments>
    T& add(Arguments&&... arguments) {
        auto control = std::make_unique<T>(std::forward<Arguments>(arguments)...);
        T& added = *control;
        adopt(std::move(control));
        return added;
    }
    // Told of every field as it is declared.
    virtual void declared(Field& /*field*/) {}

    // Before the screen shows, once it shows, at the end of every event, and when it has closed.
    virtual void start();
    virtual void opened() {}
    virtual void settle() {}
    virtual void finish() {}

    // The nearest control on either side of the focus that can take it; null at the end.
    Control* neighbour(int step, bool with_buttons) const;
    Control* first_stop() const;
    // The fields declared before `end`, or all of them, that have not been validated yet.
    void validate_pending_fields(const Control* end = nullptr);
    // Puts the focus on `field` or, when it cannot take it, on the nearest control before it that can.
    void put_focus_near(const Field& field);
    // A move of the user's takes the focus from the field that has it, before anything is validated.
    void leave_for(const Control* target);
    // The four record moves of the "Ver" menu, with no buttons and doing nothing.
    void add_idle_moves();

    Workstation& ws_;

private:
    Text range_end_caption_ = "-";
    struct Alarm;

    void adopt(std::unique_ptr<Control> control);
    bool open(bool modal);
    void run_event(const Handler& work, bool look_up);
    void recompute();
    bool can_stop_at(const Control& control) const;
    std::size_t position_of(const Control* control) const;

    ScreenOptions options_;
    LoginContext context_;
    std::vector<std::shared_ptr<void>> variables_;
    std::vector<std::unique_ptr<Control>> controls_;
    std::vector<std::unique_ptr<Action>> actions_;
    std::vector<Text> pages_;
    std::vector<Control*> last_focus_on_page_;
    int declaring_page_ = -1;
    int shown_page_ = 0;
    Control* focus_ = nullptr;
    Field* cursor_field_ = nullptr;
    std::size_t validated_ = 0;
    int refusals_ = 0;
    int arrivals_ = 0;
    Handler on_start_;
    std::function<bool()> may_close_;
    std::vector<Alarm> alarms_;
    bool has_menu_ = true;
    bool shows_id_ = false;
    bool busy_ = false;
    bool closed_ = false;
    std::unique_ptr<View> view_;
};

}  // namespace qev
