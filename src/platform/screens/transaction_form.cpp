#include "platform/screens/transaction_form.h"

#include <algorithm>

namespace qev {

TransactionForm::TransactionForm(Workstation& ws, ScreenOptions options) : Screen{ws, std::move(options)} {
    using enum LevelFrame::Move;
    const auto moving = [this](LevelFrame::Move where) {
        return [this, where] { move([&] { current_->navigate(where); }); };
    };
    on(command::confirm, [this] { confirm(); }).tooltip("Confirma la Información Ingresada");
    on(command::exit, [this] { exit(); });
    on(command::remove, [this] { remove(); }).tooltip("Elimina Información");
    on(command::first, moving(first)).tooltip("Va al Primer Registro");
    on(command::previous, moving(previous)).tooltip("Va al Registro Anterior");
    on(command::next, moving(next)).tooltip("Va al Siguiente Registro");
    on(command::last, moving(last)).tooltip("Va al Ultimo Registro");
    on(command::select, [this] {
        if (selects_in_callers_mode_ && !current_->grid_ && current_->callers_mode_) {
            current_->select();
            return go_to_start_of(*current_);
        }
        move([this] { current_->select(); });
    }).tooltip("Panel de Selección");
    on({.name = "Consultar", .key = "F4", .menu = "", .bar = Bar::none}, [this] { run_prompt(); });
}

void TransactionForm::called_in(const Text& mode) {
    if (is_blank(mode)) return;
    const std::pair<const char*, Mode> modes[] = {
        {"INS", Mode::insert}, {"UPD", Mode::update}, {"DLT", Mode::remove}, {"DSP", Mode::view}};
    const auto known = std::ranges::find_if(modes, [&](const auto& entry) { return mode == entry.first; });
    require(known != std::end(modes), "Modo desconocido: " + mode);
    top().callers_mode_ = known->second;
}

void TransactionForm::without_buttons() {
    for (const auto& action : actions()) action->hidden();
}

void TransactionForm::require_declaring(const LevelFrame& level) const {
    if (&level != levels_.back().get()) throw std::logic_error{"a level's fields must be declared together"};
}

void TransactionForm::declared(Field& field) {
    if (!levels_.empty()) levels_.back()->adopt(field);
}

LevelFrame& TransactionForm::level_of(const Field& field) const {
    for (const auto& level : levels_) {
        if (level->index_of(field) < level->fields_.size()) return *level;
    }
    throw std::logic_error{"a field that takes the focus belongs to no level"};
}

bool TransactionForm::is_read_only() const {
    return top().callers_mode_ == Mode::view;
}

Text TransactionForm::mode_text() const {
    if (is_read_only()) return "Visualizar";
    switch (current_->mode()) {
    case Mode::insert: return "Insertar";
    case Mode::remove: return "Eliminar";
    default: return "Modificar";
    }
}

void TransactionForm::start() {
    // What the screen that opened it said, such as a list's "nothing found", is not of this form. Cleared only here:
    // a form is activated again after every box, whose words may be meant to stay.
    ws_.ui.show_status_message({});
    LevelFrame& level = top();
    if (is_record_editor_ && !level.callers_mode_ && level.has_fixed_key() && !level.has_typed_key()) {
        level.callers_mode_ = Mode::update;
    }
    if (level.callers_mode_ && (is_record_editor_ || level.callers_mode_ != Mode::insert)) {
        closes_after_transaction_ = true;
    }
    if (level.callers_mode_) {
        for (Action* button : buttons(Bar::top)) {
            if (!(selects_in_callers_mode_ && button == &action(command::select))) button->hidden();
        }
        // The caller's mode holds the top level alone: rows below it may still be deleted.
        if (levels_.size() == 1) action(command::remove).hidden();
    }
    current_ = &level;
    level.show_opening();
    // A row that the caller named must be there to be deleted or seen.
    if (level.callers_mode_ == Mode::remove || is_read_only()) level.validate_up_to(level.key_end_);
    go_to_start_of(level);
}

void TransactionForm::opened() {
    if (top().callers_mode_ != Mode::remove) return;
    close();
    top().remove();
}

void TransactionForm::settle() {
    // A move between levels may have failed half way, and what was typed in the level left would never be written.
    if (cursor_field() && &level_of(*cursor_field()) != current_) put_focus_in(*current_);
    if (LevelFrame* level = std::exchange(to_reopen_, nullptr)) {
        // The row that came first is locked and shown now, unless its maker still holds it.
        const bool held = !ws_.db.try_lock(level->table_, level->shown_key_);
        if (level->grid_ || level->callers_mode_ || (held && level->has_typed_key())) return;
        try {
            level->validate_up_to(level->key_end_);
        } catch (...) {
            // A single row that another holds cannot be had by typing another key: the form closes, as at opening.
            if (level->key_end_ == 0) close();
            throw;
        }
        const auto after_key = level->fields_.begin() + static_cast<std::ptrdiff_t>(level->key_end_);
        const auto stop = std::find_if(after_key, level->fields_.end(), [](Field* f) { return f->takes_focus(); });
        if (stop != level->fields_.end()) go_to(**stop);
    }
}

void TransactionForm::finish() {
    for (const auto& level : levels_) level->lock_.release();
    if (std::exchange(transaction_pending_, false) && after_transaction_) after_transaction_();
}

void TransactionForm::refused(LevelFrame& level, const Field& field) {
    current_ = &level;
    // A key that cannot be typed cannot be corrected either.
    if (level.index_of(field) < level.key_end_ && !level.has_typed_key()) return close();
    put_focus_near(field);
    if (!cursor_field() || &level_of(*cursor_field()) != &level) put_focus_in(level);
    if (cursor_field()) level.step_back_to(*cursor_field());
}

void TransactionForm::put_focus_in(LevelFrame& level) {
    current_ = &level;
    if (Field* first = level.first_stop()) put_focus(*first);
}

void TransactionForm::reopen_after_failure(LevelFrame& level) {
    put_focus_in(level);
    to_reopen_ = &level;
}

// Leaves the levels below `level`, and runs its after-write step.
void TransactionForm::climb_to(LevelFrame& level) {
    for (; current_ != &level; current_ = current_->parent_) current_->leave();
    level.resume();
    if (&level == &top()) end_transaction();
}

void TransactionForm::end_transaction() {
    if (!std::exchange(transaction_pending_, false)) return;
    if (closes_after_transaction_) close();
    if (after_transaction_) after_transaction_();
}

// Makes `level` the current one, writing the levels above it on the way down.
void TransactionForm::enter(LevelFrame& level) {
    const auto holds = [](const LevelFrame* above, const LevelFrame* below) {
        while (below && below != above) below = below->parent_;
        return below != nullptr;
    };
    if (current_ == &level) return;
    if (holds(&level, current_)) return climb_to(level);
    for (; !holds(current_, &level); current_ = current_->parent_) current_->leave();
    while (current_ != &level) {
        current_->complete();
        current_ = *std::ranges::find_if(current_->children_, [&](LevelFrame* child) { return holds(child, &level); });
        if (current_ != &level && current_->is_new() && current_->has_typed_key()) {
            // Passing over it would store a row that nobody has typed.
            put_focus_in(*current_);
            throw Cancelled{};
        }
    }
}

void TransactionForm::go_to(Control& control) {
    auto* field = dynamic_cast<Field*>(&control);
    if (!field || !field->takes_focus()) return;
    leave_for(field);
    LevelFrame& level = level_of(*field);
    const bool climbs = &level != current_ && level.written_;
    enter(level);
    if (is_closed()) return;
    // A level just cleared for a new row starts at its key.
    if (climbs && level.is_new()) field = level.first_stop();

    level.step_back_to(*field);
    try {
        level.validate_up_to(level.index_of(*field));
    } catch (...) {
        if (level.key_end_ == 0 && !level.key_accepted_) close();
        throw;
    }
    put_focus_near(*field);
}

void TransactionForm::go_to_start_of(LevelFrame& level) {
    if (Field* first = level.first_stop()) return go_to(*first);
    // Nothing to type here: on to the level below, if any.
    enter(level);
    level.validate_up_to(level.key_end_);
    if (is_closed()) return;
    if (!level.children_.empty()) return go_to_start_of(*level.children_.front());
    // Nor below it: a lower level that only shows its rows is left at once, as by Esc, which ends the transaction.
    if (level.parent_ && level.parent_->first_stop()) exit();
}

void TransactionForm::edit(Field& field, const Handler& change) {
    if (is_read_only()) return;
    LevelFrame& level = level_of(field);
    if (level.grid_) level.touch(field);
    level.step_back_to(field);
    change();
}

void TransactionForm::next() {
    leave_for(nullptr);
    LevelFrame& level = *current_;
    const Field* const from = cursor_field();
    // One field at a time, since its rules may enable or disable the next.
    for (std::size_t at = from ? level.index_of(*from) + 1 : 0; at < level.fields_.size(); ++at) {
        level.validate_up_to(at);
        if (level.fields_[at]->takes_focus()) return go_to(*level.fields_[at]);
    }
    if (!level.grid_) return finish_level();

    const int line = level.line_;
    if (level.first_touched_) level.complete();
    if (level.line_ == line) level.go_to_line(std::min(line + 1, static_cast<int>(level.lines_.size())));
    put_focus_in(level);
}

void TransactionForm::previous() {
    if (Control* target = neighbour(-1, false)) go_to(*target);
}

// Writes the current level, a record, and goes on to the level below or else back to its start.
void TransactionForm::finish_level() {
    LevelFrame& level = *current_;
    level.complete();
    if (!level.children_.empty()) return go_to_start_of(*level.children_.front());
    climb_to(level);
    if (!is_closed()) go_to_start_of(level);
}

void TransactionForm::confirm() {
    if (is_read_only()) return close();
    LevelFrame& level = *current_;
    if (!level.grid_) return finish_level();

    // A key alone is not a row yet, unless the row has nothing else to type. A key typed over that of a stored row is
    // taken as Tab takes it, for a further row, so that what the grid shows is what is stored.
    const auto after_key = level.fields_.begin() + static_cast<std::ptrdiff_t>(level.key_end_);
    const bool only_key = std::none_of(after_key, level.fields_.end(), [](Field* f) { return f->takes_focus(); });
    const bool over_stored_key = level.line_ < std::ssize(level.lines_);
    if (level.first_touched_ && (level.key_accepted_ || only_key || over_stored_key)) level.complete();
    go_to_start_of(level);
}

void TransactionForm::exit() {
    LevelFrame* const parent = current_->parent_;
    if (!parent || is_read_only()) return close_box();
    const auto sibling = std::ranges::find(parent->children_, current_) + 1;
    if (sibling != parent->children_.end()) return go_to_start_of(**sibling);
    parent->first_stop() ? go_to_start_of(*parent) : close_box();
}

void TransactionForm::remove() {
    LevelFrame& level = *current_;
    if (top().callers_mode_ && (&level == &top() || is_read_only())) return;
    // The focus goes back to the start whatever comes of it, a refusal included.
    attempt(ws_.ui, [&] { level.remove(); });
    go_to_start_of(level);
}

// Navigation and the selection prompt: neither acts on a grid, nor under a leading key that the caller fixed.
void TransactionForm::move(const Handler& step) {
    LevelFrame& level = *current_;
    if (level.grid_) return;
    if (level.has_typed_key() && !level.has_fixed_leading_key() && !level.callers_mode_) {
        go_to_start_of(level);
        step();
    } else if (!level.has_typed_key() && !level.callers_mode_) {
        // There is no other row to go to, so this one is read again.
        level.validated_ = 0;
        level.key_accepted_ = false;
    }
    go_to_start_of(level);
}

}  // namespace qev
