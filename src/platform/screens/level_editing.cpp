// Validating a level's fields, locking its row, and writing it.
#include <algorithm>

#include "platform/screens/transaction_form.h"

namespace qev {
namespace {

constexpr auto held_by_another = "Registro  reservado por otro";

}  // namespace

std::size_t LevelFrame::index_of(const Field& field) const {
    return std::ranges::find(fields_, &field) - fields_.begin();
}

Field* LevelFrame::first_stop() const {
    const auto found = std::ranges::find_if(fields_, &Field::takes_focus);
    return found == fields_.end() ? nullptr : *found;
}

void LevelFrame::validate_up_to(std::size_t end) {
    if (grid_ && !first_touched_) return;
    if (key_end_ == 0 && !key_accepted_) accept_key();
    for (; validated_ < end; ++validated_) {
        const Field& field = *fields_[validated_];
        try {
            field.require_readable();
            if (validated_ + 1 == key_end_) accept_key();
            if (!form_.is_read_only()) field.check_rules();
        } catch (...) {
            form_.refused(*this, field);
            throw;
        }
    }
}

// Going back validates nothing, and makes the fields passed due again.
void LevelFrame::step_back_to(const Field& field) {
    validated_ = std::min(validated_, index_of(field));
    if (validated_ >= key_end_) return;
    key_accepted_ = false;
    if (!has_edits()) lock_.release();
}

RecordLock LevelFrame::lock_or_refuse(const Values& key) const {
    RecordLock lock = ws_.db.try_lock(table_, key);
    require(static_cast<bool>(lock), held_by_another);
    return lock;
}

void LevelFrame::accept_key() {
    grid_ ? accept_line_key() : accept_record_key();
    key_accepted_ = true;
}

void LevelFrame::accept_record_key() {
    const Values wanted = key();
    std::optional<Values> found = read(wanted);
    if (found && callers_mode_ == Mode::insert) throw DuplicateKey{};

    RecordLock lock;
    if (found && !form_.is_read_only()) {
        lock = lock_or_refuse(wanted);
        found = read(wanted);  // it may have changed, or gone, before the lock was had
    }
    if (found) {
        if (!can_leave_record()) return set_key(shown_key_);
        lock_ = std::move(lock);
        return show(found);
    }

    if (callers_mode_ && callers_mode_ != Mode::insert) throw MissingRow{};
    const bool vanished = stored_ && wanted == shown_key_;
    lock_.release();
    show(std::nullopt, wanted);
    if (vanished) throw MissingRow{};
}

void LevelFrame::complete() {
    if (written_ && !grid_) return;
    validate_up_to(fields_.size());
    if (!form_.is_read_only()) write();
}

void LevelFrame::write() {
    if (before_write_) before_write_();
    if (picks_only_) {
        written_ = true;
        form_.note_write();
        return;
    }
    const Values values = table_.values_of(row_.get());
    if (key() != shown_key_) throw std::logic_error{"a rule changed a key that had been accepted"};

    if (!lock_) {
        // Only a new row comes here unlocked. Whoever holds its key has most likely stored it.
        lock_ = ws_.db.try_lock(table_, shown_key_);
        if (!lock_ && !stored_ && read(shown_key_)) show_duplicate();
        require(static_cast<bool>(lock_), held_by_another);
    }
    const Field* unfound = nullptr;
    try {
        ws_.db.transaction([&] {
            if (parent_ && !parent_->read(parent_->shown_key_)) throw MissingRow{};
            // A row that a field's rule found may have been deleted since; in the transaction none can go unseen.
            for (const Field* field : fields_) {
                if (const std::optional<Text> missing = field->missing_reference()) {
                    unfound = field;
                    refuse(*missing);
                }
            }
            std::shared_ptr<void> before;
            if (stored_) {
                before = table_.blank_row();
                if (!ws_.db.read(table_, shown_key_, before.get())) throw MissingRow{};
                ws_.db.update_row(table_, *stored_, values);
            } else {
                ws_.db.insert_rows(table_, {row_.get()});
            }
            if (on_write_) on_write_(before.get());
        });
    } catch (const DuplicateKey&) {
        if (stored_ || !read(shown_key_)) throw;
        show_duplicate();
    } catch (const MissingRow&) {
        show_first();
        form_.put_focus_in(*this);
        throw;
    } catch (const Failure&) {
        if (unfound) form_.refused(*this, *unfound);
        throw;
    }

    inserted_ = !stored_;
    written_ = true;
    stored_ = values;
    unedited_ = shown_values();
    form_.note_write();
    if (grid_) store_line();
    // Rows that were written under a new one, by on_write, show in the levels below it.
    if (inserted_) {
        for (LevelFrame* child : children_) child->show_first();
    }
}

// Another workstation stored the key first: shows its row, which is edited only after its key is accepted anew.
void LevelFrame::show_duplicate() {
    const Values taken = shown_key_;
    start_afresh();
    if (grid_) {
        load_lines();
        show_line(line_of(taken));
    } else if (callers_mode_ != Mode::insert) {
        show(read(taken), taken);
    }
    form_.reopen_after_failure(*this);
    throw DuplicateKey{};
}

// The focus goes elsewhere: what was not written is not going to be.
void LevelFrame::leave() {
    if (grid_) return show_line(line_);
    const bool clears = inserted_ && has_typed_key();
    start_afresh();
    if (clears) {
        show(std::nullopt, start_key());
    } else if (has_edits() || key() != shown_key_) {
        show(stored_, shown_key_);
    }
}

// The after-write step, when the focus comes back to a level that was written.
void LevelFrame::resume() {
    if (written_) leave();
}

}  // namespace qev
