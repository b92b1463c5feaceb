/*
 * Drives a dialog from its declared controls to its close and leaves the widgets to the view.
 * Declarations fill the lists of controls, actions, pages and alarms; opening runs the start steps
 * and only then makes the view. From there the user's moves come in as events, one at a time: the
 * work, then settling and recomputing, then a refresh. Fields are checked lazily: what stands
 * before the index `validated_` needs no further check, moves forward raise it, and an edit or a
 * move back lowers it. Closing sets a flag that the event in hand acts on at its end.
 */
#include "platform/screens/screen.h"

#include <algorithm>

#include "platform/core/services.h"
#include "platform/screens/help.h"
#include "platform/screens/view.h"
#include "platform/tables/table.h"

namespace qev {

struct Screen::Alarm {
    std::chrono::milliseconds period;
    Handler tick;
    std::unique_ptr<Timer> timer;
};

namespace {

const char* const internal_error =
    "Error interno del programa: la operación no se realizó. El detalle quedó en la salida de errores del programa, "
    "para el administrador.";

}  // namespace

// Cancelled answers false with no box. A Failure shows its own message and its detail is kept
// apart, while another std::exception shows a fixed text and only the administrator gets what().
// The box opens after the catch blocks, once the exception has been dealt with.
bool attempt(Ui& ui, const Handler& work) {
    Text message;
    try {
        work();
        return true;
    } catch (const Cancelled&) {
        return false;
    } catch (const Failure& failure) {
        message = failure.message();
        if (!failure.detail().isEmpty()) keep_for_the_administrator(failure.detail());
    } catch (const std::exception& fault) {
        keep_for_the_administrator(Text{"Error interno: "} + fault.what());
        message = internal_error;
    }
    ui.show_error_box(message);
    return false;
}

Screen::Screen(Workstation& ws, ScreenOptions options) : ws_{ws}, options_{std::move(options)} {
    LoginContext& who = context_;
    if (options_.header == Header::login) {
        puspusu(ws, who.user, who.user_name, who.workstation, who.branch, who.branch_name, who.title);
    } else if (options_.header == Header::company) {
        pgetnemp(ws, who.title);
    }
    on(command::exit, [this] { close_box(); }).tooltip("Vuelve al Dialogo Anterior");
    on(command::help, [this] {
        show_help(ws_.ui.desktop(), help_text(ws_.settings, {options_.help_topic}));
    }).tooltip("Ayuda sobre este Dialogo");
    on(command::panel_id, [this] { shows_id_ = !shows_id_; });
}

// Defaulted here because the header only declares Alarm and View, and destroying the members needs
// both types complete.
Screen::~Screen() = default;

void Screen::adopt(std::unique_ptr<Control> control) {
    control->look.page = declaring_page_;
    controls_.push_back(std::move(control));
    if (auto* field = dynamic_cast<Field*>(controls_.back().get())) declared(*field);
}

Field& Screen::field(Slot variable, Text label, FieldType type) {
    return add<Field>(*this, variable, std::move(label), type);
}

Field& Screen::field(Slot variable, Text label, const Member& like) {
    return field(variable, std::move(label), type_of(like));
}

Field& Screen::choice(Slot variable, Text label, std::vector<Choice> choices) {
    const FieldType type = variable.kind() == ValueKind::number ? number(9) : long_text();
    return field(variable, std::move(label), type).choices(std::move(choices));
}

Field& Screen::up_to(Slot variable) {
    // Reads the control declared last, so nothing may be declared between the two ends. If that
    // control is not a Field, the cast throws std::bad_cast.
    const Field::Form start = dynamic_cast<const Field&>(*controls_.back()).form();
    Field& end = field(variable, range_end_caption_, start.type).mask(start.mask).same_line();
    return start.capitals ? end.capitals() : end;
}

Field& Screen::display(Text label, FieldType type, std::function<Value()> compute) {
    return add<Field>(*this, std::move(compute), std::move(label), type);
}

void Screen::page(Text caption) {
    declaring_page_ = static_cast<int>(pages_.size());
    pages_.push_back(std::move(caption));
    last_focus_on_page_.push_back(nullptr);
}

Action& Screen::action(const Command& command) {
    for (const auto& known : actions_) {
        // The label serves as the action's identity: changing `look.label` would make a later call
        // add a second action for the same command.
        if (known->look.label == command.name) return *known;
    }
    return *actions_.emplace_back(std::make_unique<Action>(command));
}

Action& Screen::on(const Command& command, Handler handler) {
    Action& found = action(command);
    found.handler = std::move(handler);
    return found;
}

void Screen::add_idle_moves() {
    for (const Command& move : {command::first, command::previous, command::next, command::last}) {
        action(move).hidden();
    }
}

std::vector<Action*> Screen::buttons(Bar bar) const {
    std::vector<Action*> found;
    for (const auto& action : actions_) {
        if (action->command.bar == bar) found.push_back(action.get());
    }
    std::ranges::stable_sort(found, {}, [](const Action* action) { return action->command.rank; });
    return found;
}

std::vector<Action*> Screen::entries(const Text& pad) const {
    std::vector<Action*> found;
    for (const auto& action : actions_) {
        if (pad == action->command.menu) found.push_back(action.get());
    }
    // The screen's standard entry comes before the identification panel's, and the program's own after it.
    const auto standard = std::ranges::find_if(found, [](const Action* action) {
        return action->look.label == command::reload.name || action->look.label == command::remove.name;
    });
    // Moves one entry to the front and keeps the others in order: A, B, reload, C becomes reload,
    // A, B, C.
    if (standard != found.end()) std::rotate(found.begin(), standard, standard + 1);
    return found;
}

void Screen::every(std::chrono::milliseconds period, Handler tick) {
    // Belongs before activated(): each timer's callback holds a reference into `alarms_`, and
    // growing the vector may move its elements.
    alarms_.push_back({period, std::move(tick)});
}

void Screen::activated() {
    for (Alarm& alarm : alarms_) {
        alarm.timer = ws_.clock.every(alarm.period, [this, &alarm] {
            // A tick may open a box, after which this very timer is replaced.
            const Handler tick = alarm.tick;
            if (view_ && view_->is_attended()) event(tick);
        });
    }
}

void Screen::start() {
    if (Control* first = first_stop()) put_focus(*first);
}

bool Screen::open(bool modal) {
    Desktop& desktop = ws_.ui.desktop();
    if (recall_screen(desktop, options_.id)) return false;
    // A plain attempt(), since run_event() uses the view and there is none yet. After a failure
    // here `view_` stays null and run() returns without waiting.
    const bool started = attempt(ws_.ui, [this] {
        start();
        if (on_start_ && !closed_) on_start_();
        if (!closed_) settle();
        recompute();
    });
    if (!started || closed_) return false;
    view_ = open_view(desktop, *this, modal);
    event([this] { opened(); });
    return true;
}

void Screen::run() {
    if (!open(true)) return;
    view_->wait_until_closed();
    for (Alarm& alarm : alarms_) alarm.timer.reset();
    view_.reset();
}

void Screen::show_modeless(std::unique_ptr<Screen> screen) {
    Desktop& desktop = screen->ws_.ui.desktop();
    // A screen that does not open is destroyed here, as `screen` still owns it.
    if (screen->open(false)) hand_over(desktop, std::move(screen));
}

void Screen::event(const Handler& work) {
    run_event(work, true);
}

void Screen::typing_event(Field& field, const Handler& change) {
    run_event([&] { edit(field, change); }, false);
}

void Screen::run_event(const Handler& work, bool look_up) {
    // Work that arrives during another event, or after the close, is dropped, not queued. `busy_`
    // stays set through settle() and finish(), so an event raised there is dropped as well.
    if (busy_ || closed_) return;
    busy_ = true;
    view_->set_working(true);
    const int cancels = ws_.ui.cancels();
    if (!attempt(ws_.ui, work)) ++refusals_;
    // A run that the user left says so beyond the screen that it closed.
    if (closed_ && ws_.ui.cancels() != cancels) view_->keep_status_line();
    // Runs even after `work` was refused, so one event can add two to `refusals_`.
    if (!closed_ && look_up && !attempt(ws_.ui, [this] { settle(); })) ++refusals_;
    if (closed_) {
        attempt(ws_.ui, [this] { finish(); });
    } else if (look_up) {
        try {
            recompute();
        } catch (const std::exception&) {
            // The names stay as they were. With the tables gone, a box here would follow every key.
        }
    }
    busy_ = false;
    view_->set_working(false);
    view_->refresh();
}

void Screen::recompute() {
    bool changed = false;
    const auto follow = [&changed](bool& state, const std::function<bool()>& condition) {
        if (!condition) return;
        const bool now = condition();
        changed = changed || now != state;
        state = now;
    };
    for (const auto& control : controls_) {
        follow(control->look.visible, control->shown_when);
        if (auto* field = dynamic_cast<Field*>(control.get())) field->recompute();
    }
    for (const auto& action : actions_) {
        follow(action->look.visible, action->shown_when);
        follow(action->enabled, action->enabled_when);
    }
    // A condition may have hidden the very control that has the focus.
    if (changed && focus_ && !focus_->takes_focus()) {
        // put_focus() and not go_to(), so that a control that vanishes does not set off
        // validation. With no neighbour the focus stays where it was.
        if (Control* next = neighbour(1, true)) put_focus(*next);
    }
}

void Screen::recompute_values() {
    for (const auto& control : controls_)
        if (auto* field = dynamic_cast<Field*>(control.get())) field->recompute();
}

std::size_t Screen::position_of(const Control* control) const {
    // A button or null is not in the list and gives controls_.size(), past the last control.
    // validate_pending_fields() relies on this: a null `end` means all the fields.
    return std::ranges::find(controls_, control, &std::unique_ptr<Control>::get) - controls_.begin();
}

bool Screen::can_stop_at(const Control& control) const {
    const int page = control.look.page;
    // With page 0 shown, a control on page 1 can be reached if that page has a caption; without
    // one it is passed over until its page is shown.
    return control.takes_focus() && (page < 0 || page == shown_page_ || !pages_[page].isEmpty());
}

Control* Screen::first_stop() const {
    for (const auto& control : controls_) {
        if (can_stop_at(*control)) return control.get();
    }
    for (const Bar bar : {Bar::side, Bar::bottom}) {
        for (Action* button : buttons(bar)) {
            if (button->takes_focus()) return button;
        }
    }
    return nullptr;
}

Control* Screen::neighbour(int step, bool with_buttons) const {
    std::vector<Control*> order;
    for (const auto& control : controls_) order.push_back(control.get());
    if (with_buttons) {
        for (const Bar bar : {Bar::side, Bar::bottom}) std::ranges::copy(buttons(bar), std::back_inserter(order));
    }
    const auto count = std::ssize(order);
    const auto from = std::ranges::find(order, focus_) - order.begin();
    // With the buttons the order is a ring.
    for (std::ptrdiff_t distance = 1; distance <= count; ++distance) {
        const auto at = from + step * distance;
        if (!with_buttons && (at < 0 || at >= count)) break;
        // Adding `count` keeps the remainder from going negative: with 5 in the ring, -1 gives 4
        // and 5 gives 0. The last distance comes back to the focus itself, so a sole stop is its
        // own neighbour.
        Control* candidate = order[(at + count) % count];
        if (can_stop_at(*candidate)) return candidate;
    }
    return nullptr;
}

void Screen::put_focus(Control& control) {
    if (focus_ != &control) ++arrivals_;
    focus_ = &control;
    // A button leaves `cursor_field_`, the page and `validated_` alone, so run_prompt() still
    // finds the field that the user came from.
    if (dynamic_cast<Action*>(&control)) return;
    cursor_field_ = dynamic_cast<Field*>(&control);
    // Going back reopens the checks: with `validated_` at 6, a focus on control 2 sets it to 2,
    // and the fields from there on are checked again on the way forward.
    validated_ = std::min(validated_, position_of(&control));
    if (control.look.page >= 0) {
        shown_page_ = control.look.page;
        last_focus_on_page_[shown_page_] = &control;
    }
}

void Screen::put_focus_near(const Field& field) {
    for (auto at = static_cast<std::ptrdiff_t>(position_of(&field)); at >= 0; --at) {
        if (can_stop_at(*controls_[at])) return put_focus(*controls_[at]);
    }
}

void Screen::show_page(int page) {
    shown_page_ = page;
    for (const auto& control : controls_) {
        if (control->look.page == page && control->takes_focus()) return put_focus(*control);
    }
}

void Screen::turn_page(int page) {
    Control* const remembered = last_focus_on_page_[page];
    // Turning back returns to the control last used there. Turning forward takes the page's first
    // stop, so that go_to() validates what lies before it and nothing after.
    if (page < shown_page_ && remembered && remembered->takes_focus()) return go_to(*remembered);
    for (const auto& control : controls_) {
        if (control->look.page == page && control->takes_focus()) return go_to(*control);
    }
    shown_page_ = page;
}

void Screen::validate_pending_fields(const Control* end) {
    // `validated_` advances only past a field that passed. With it at 2 and `end` at 4, controls 2
    // and 3 are checked; if 3 throws, it gets no further and the next move forward tries that
    // field again.
    for (const std::size_t stop = position_of(end); validated_ < stop; ++validated_) {
        const auto* field = dynamic_cast<Field*>(controls_[validated_].get());
        // A grid's cells are validated with their row.
        if (!field || field->grid) continue;
        try {
            field->require_readable();
            field->check_rules();
        } catch (...) {
            put_focus_near(*field);
            throw;
        }
    }
}

void Screen::leave_for(const Control* target) {
    if (auto* field = dynamic_cast<Field*>(focus_); field && field != target) field->left();
}

void Screen::go_to(Control& control) {
    if (!control.takes_focus()) return;
    leave_for(&control);
    // A button is reached without validating, so an unfinished field does not keep the user from
    // closing or asking for help.
    if (auto* button = dynamic_cast<Action*>(&control)) {
        // A button has no caption, so the status line says what it does.
        ws_.ui.show_status_message(button->look.tooltip);
    } else {
        if (dynamic_cast<Action*>(focus_)) ws_.ui.show_status_message({});
        validate_pending_fields(&control);
    }
    put_focus(control);
}

void Screen::next() {
    leave_for(nullptr);
    // The field's rules may enable the one after it.
    const std::size_t after = position_of(focus_) + 1;
    // With 5 controls and the focus on the last, `after` is 5 and null asks for all the fields.
    // From a button it is 6, and nothing is validated.
    if (after <= controls_.size()) validate_pending_fields(after < controls_.size() ? controls_[after].get() : nullptr);
    if (Control* target = neighbour(1, true)) go_to(*target);
}

void Screen::previous() {
    if (Control* target = neighbour(-1, true)) go_to(*target);
}

void Screen::step_down() {
    if (Control* target = neighbour(1, dynamic_cast<Action*>(focus_) != nullptr)) go_to(*target);
}

void Screen::edit(Field& field, const Handler& change) {
    // Lowered before the change, so that the field is checked again even if `change` throws
    // halfway.
    validated_ = std::min(validated_, position_of(&field));
    change();
}

void Screen::perform(Action& action) {
    if (action.handler) action.handler();
}

void Screen::run_prompt() {
    Field* const field = cursor_field_;
    if (!field || !field->has_prompt() || is_read_only()) return;
    edit(*field, [field] { field->run_prompt(); });
    // What was chosen may have disabled the very field.
    if (focus_ == field && !field->takes_focus()) put_focus_near(*field);
}

void Screen::show_field_help() {
    show_help(ws_.ui.desktop(), help_text(ws_.settings, {focus_ ? focus_->look.help_topic : 0, options_.help_topic}));
}

void Screen::close_box() {
    if (!may_close_ || may_close_()) close();
}

}  // namespace qev
