// A level shown as a grid. Its key cells navigate and never rename: a stored key jumps to its row, and a new one moves
// to the insertion row.
#include <algorithm>

#include "platform/screens/transaction_form.h"

namespace qev {

class LevelFrame::Rows : public Grid {
public:
    explicit Rows(LevelFrame& level) : level_{level} { screenful = 7; }

    int row_count() const override { return static_cast<int>(level_.lines_.size()) + 1; }
    int current_row() const override { return level_.line_; }
    Value cell(int row, int column) const override {
        const bool stored = row < std::ssize(level_.lines_);
        if (row == level_.line_ && (stored || level_.first_touched_)) return columns[column]->value();
        return stored ? level_.lines_[row].cells[column] : Value{};
    }

    void go_to_row(int row, Field* column) override {
        TransactionForm& form = level_.form_;
        Field* const first = level_.first_stop();
        if (!first) return;
        if (form.current_ != &level_) {
            form.go_to(*first);
            if (form.current_ != &level_) return;
        }
        level_.go_to_line(std::clamp(row, 0, row_count() - 1));
        if (column && column->takes_focus()) form.go_to(*column);
    }

private:
    LevelFrame& level_;
};

void LevelFrame::make_grid() {
    grid_ = &form_.add<Rows>(*this);
}

Grid& LevelFrame::grid() const {
    return *grid_;
}

void LevelFrame::load_lines() {
    lines_.clear();
    line_ = 0;
    const auto row = table_.blank_row();
    for (Cursor cursor = rows_from({}, true).cursor(); cursor.next(row.get());) {
        show(table_.values_of(row.get()));
        lines_.push_back({*stored_, unedited_});
    }
}

void LevelFrame::show_line(int line) {
    start_afresh();
    line_ = line;
    show(line < std::ssize(lines_) ? std::optional{lines_[line].stored} : std::nullopt);
}

// The insertion row when no other has the key.
int LevelFrame::line_of(const Values& key) const {
    const auto has_key = [&](const Line& line) { return key_in(line.stored) == key; };
    return static_cast<int>(std::ranges::find_if(lines_, has_key) - lines_.begin());
}

// The first change in a row validates the cells to its left, which locks the row and reads it again.
void LevelFrame::touch(const Field& field) {
    if (first_touched_) return;
    first_touched_ = &field;
    try {
        validate_up_to(index_of(field));
    } catch (...) {
        // A row that could not be had is as unchanged as before, and the arrows may leave it.
        if (!key_accepted_) first_touched_ = nullptr;
        throw;
    }
}

void LevelFrame::accept_line_key() {
    const Values wanted = key();
    const bool listed = line_of(wanted) < std::ssize(lines_);

    RecordLock lock;
    std::optional<Values> found = read(wanted);
    if (found) {
        lock = lock_or_refuse(wanted);
        found = read(wanted);
    }
    if (found.has_value() != listed) {
        // Another workstation has added or deleted it since the grid was loaded.
        load_lines();
        if (listed) {
            show_line(0);
            throw MissingRow{};
        }
    }

    line_ = line_of(wanted);
    show(found, wanted);
    if (found && line_ < std::ssize(lines_)) lines_[line_] = {*found, unedited_};
    lock_ = std::move(lock);
}

void LevelFrame::store_line() {
    for (Field* field : fields_) field->recompute();
    const bool was_new = line_ == std::ssize(lines_);
    if (was_new) lines_.emplace_back();
    lines_[line_] = {*stored_, shown_values()};
    show_line(was_new ? line_ + 1 : line_);
}

void LevelFrame::go_to_line(int line) {
    if (line == line_) return;
    if (first_touched_ && stored_ && index_of(*first_touched_) >= key_end_) {
        // Back in the key cell the row keeps its lock and its edits, and needs no second reading.
        set_key(shown_key_);
        if (lock_) validated_ = std::max(validated_, key_end_);
        complete();
    } else if (first_touched_ && !stored_ && key_accepted_ && writes_new_rows_left_) {
        // Its line goes in above the insertion row, below every row that can be gone to.
        complete();
    }
    show_line(line);
}

void LevelFrame::drop_line() {
    lines_.erase(lines_.begin() + line_);
    show_line(std::max(0, std::min(line_, static_cast<int>(lines_.size()) - 1)));
}

}  // namespace qev
