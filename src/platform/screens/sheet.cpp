/*
 * Edits rows kept in memory through one working row. show() fetches a row into it and remembers
 * its values, edits mark cells for checking, and complete() validates and keeps the row before
 * another is shown. The columns are fields of the form whose `grid` points here, so the form's own
 * pass skips them and validate_up_to() checks them instead. An untouched row is neither checked
 * nor kept, so moving off a blank insertion row adds nothing.
 */
#include "platform/screens/sheet.h"

#include <algorithm>

#include "platform/screens/document_form.h"

namespace qev {

Field& SheetFrame::add_column(Slot working, Text title, FieldType type, std::function<Value(int)> read) {
    Field& column = form_.field(working, std::move(title), type);
    column.grid = this;
    columns.push_back(&column);
    readers_.push_back(std::move(read));
    return column;
}

// With nothing to type, it is browsed by rows, as a list is.
bool SheetFrame::takes_focus() const {
    return form_.is_read_only();
}

int SheetFrame::row_count() const {
    return size() + (form_.is_read_only() ? 0 : 1);
}

Value SheetFrame::cell(int row, int column) const {
    const bool working = row == current_ && has_focus();
    const Value value = working ? columns[column]->value() : row < size() ? readers_[column](row) : Value{};
    // Zeros would bury the few figures that a row has.
    return value.is_blank() ? Value{} : value;
}

std::size_t SheetFrame::index_of(const Field& column) const {
    return std::ranges::find(columns, &column) - columns.begin();
}

bool SheetFrame::has_focus() const {
    return std::ranges::count(columns, form_.focus()) > 0;
}

bool SheetFrame::is_touched() const {
    for (std::size_t at = 0; at < unedited_.size(); ++at) {
        // Text that cannot be read counts as an edit, even where the field's value is still the
        // old one.
        if (columns[at]->value() != unedited_[at] || columns[at]->unreadable()) return true;
    }
    return false;
}

void SheetFrame::show(int row) {
    current_ = row;
    validated_ = 0;
    typed_over_.clear();
    unedited_.clear();
    fetch();
    // Must come before the values are remembered: what it proposes then counts as untouched, and
    // the user can leave the row without storing it.
    if (on_insertion_row() && on_new_) on_new_();
    for (Field* column : columns) {
        column->forget_typing();
        unedited_.push_back(column->value());
    }
}

void SheetFrame::note_edit(const Field& column) {
    validated_ = std::min(validated_, index_of(column));
    // Keeps the first value only: 5 typed over with 7 and then 9 leaves 5 here, and going back to
    // 5 before the check calls no on_change handler.
    typed_over_.try_emplace(&column, column.value());
}

void SheetFrame::validate_up_to(std::size_t end) {
    if (!is_touched()) return;
    for (; validated_ < end; ++validated_) {
        const Field& column = *columns[validated_];
        try {
            column.require_readable();
            column.check_rules();
            const auto before = typed_over_.find(&column);
            const auto follow = on_change_.find(&column);
            if (before == typed_over_.end() || follow == on_change_.end()) continue;
            if (before->second != column.value()) follow->second();
            // Erased only once the handler has returned, so one that throws is run again at the
            // next check.
            typed_over_.erase(before);
        } catch (...) {
            form_.put_focus_near(column);
            throw;
        }
    }
}

void SheetFrame::complete() {
    if (!is_touched()) return;
    validate_up_to(columns.size());
    keep();
    changed_ = true;
    show(current_);
}

// Puts the focus on the first cell from `column` on that applies. One at a time, since a cell's rules may enable or
// disable the next.
bool SheetFrame::stop_from(std::size_t column) {
    for (; column < columns.size(); ++column) {
        validate_up_to(column);
        if (!columns[column]->takes_focus()) continue;
        form_.put_focus(*columns[column]);
        return true;
    }
    return false;
}

void SheetFrame::go_to_cell(std::size_t column) {
    // A new row is begun at its beginning.
    if ((on_insertion_row() && !is_touched()) || !stop_from(column)) stop_from(0);
}

void SheetFrame::go_to_row(int row, Field* column) {
    if (form_.is_read_only()) {
        form_.go_to(*this);
        return show(std::clamp(row, 0, std::max(0, size() - 1)));
    }
    if (!has_focus()) form_.enter(*this);
    const std::size_t wanted = index_of(column ? *column : *form_.cursor_field());
    if (row != current_) {
        complete();
        // Clamped after complete(), which may have added a row. From a filled insertion row 3,
        // accept_row() asks for 4; keeping the row makes the size 4, so 4 is the new insertion
        // row.
        show(std::clamp(row, 0, size()));
    }
    go_to_cell(wanted);
}

// These two answer false at the sheet's end, where the form takes over.

bool SheetFrame::step_forward() {
    if (on_insertion_row() && !is_touched()) return false;
    if (!stop_from(index_of(*form_.cursor_field()) + 1)) accept_row();
    return true;
}

bool SheetFrame::step_back() {
    const auto stop_before = [this](std::size_t end) {
        while (end > 0 && !columns[end - 1]->takes_focus()) --end;
        if (end > 0) form_.put_focus(*columns[end - 1]);
        return end > 0;
    };
    if (stop_before(index_of(*form_.cursor_field()))) return true;
    if (current_ == 0) return false;
    complete();
    show(current_ - 1);
    return stop_before(columns.size());
}

void SheetFrame::accept_row() {
    go_to_row(current_ + 1, columns.front());
}

void SheetFrame::remove_row() {
    if (!on_insertion_row()) {
        if (before_removal_) before_removal_();
        erase();
        changed_ = true;
    }
    // `current_` now stands for the row that followed, or for the insertion row if the last one
    // was erased.
    show(current_);
    go_to_cell(0);
}

}  // namespace qev
