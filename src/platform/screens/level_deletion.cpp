// Deleting a level's row, with its guards and whatever goes with it.
#include <algorithm>
#include <cstring>

#include "platform/screens/transaction_form.h"

namespace qev {
namespace {

// `columns` and `key` are paired by position, so `key` needs at least as many values as there are
// columns.
void refuse_if_referred(Database& db, const TableSchema& table, const std::vector<Member>& columns, const Values& key,
                        const Text& name) {
    Selection referring = db.rows(table).selection();
    for (std::size_t i = 0; i < columns.size(); ++i) referring.conditions.push_back({columns[i], Is::equal, key[i]});
    require(!RowSet{db, std::move(referring)}.any(), "Eliminacion invalida, hay informacion en" + name);
}

// The columns of `other` that are named like the key of `table`; none unless it has them all.
std::vector<Member> namesakes_of_key(const TableSchema& table, const TableSchema& other) {
    // Kept in the order of the key, since the caller pairs these columns with its values by
    // position. A partial match counts as none: it would refuse deletion over rows that merely
    // share part of the key.
    std::vector<Member> found;
    for (const Member& member : table.key().members) {
        const auto same = std::ranges::find_if(other.columns(), [&](const Column& column) {
            return !std::strcmp(column.name, table.column(member).name);
        });
        if (same == other.columns().end()) return {};
        found.push_back(same->member);
    }
    return found;
}

}  // namespace

// `shown_key_` is read when the guard runs, not when it is declared, so it is that of the row
// being deleted. `table` is held by reference and must outlive the level.
void LevelFrame::refuse_deletion_while(const TableSchema& table, std::vector<Member> columns, Text name) {
    deletion_guard([this, &table, columns = std::move(columns), name = std::move(name)] {
        refuse_if_referred(ws_.db, table, columns, shown_key_, name);
    });
}

void LevelFrame::refuse_deletion_while_used() {
    deletion_guard([this] {
        // Tables and cascades are looked up at each run, so those declared after this call count
        // too.
        for (const TableSchema* other : declared_tables()) {
            if (other == &table_ || std::ranges::count(cascade_, other)) continue;
            const std::vector<Member> columns = namesakes_of_key(table_, *other);
            if (columns.empty()) continue;
            refuse_if_referred(ws_.db, *other, columns, shown_key_, " " + in_capitals(other->name()) + " ");
        }
    });
}

// Locked and freshly read. A grid deletes its stored row, whatever has been typed over its key.
std::optional<Values> LevelFrame::row_to_delete() {
    Values wanted = grid_ ? shown_key_ : key();
    // With rows 10 and 20, a typed 15 deletes 20. A grid never gets here, as its wanted key is the
    // one shown.
    if (deletes_nearest_ && wanted != shown_key_) {
        const auto nearest = read(rows_from(wanted, true));
        if (!nearest) return std::nullopt;
        wanted = key_in(*nearest);
    }
    // Locked before it is read, so that the values shown for confirmation are those the lock
    // protects.
    RecordLock lock = lock_or_refuse(wanted);
    std::optional<Values> found = read(wanted);
    if (found) {
        // Has to precede the move below, or it would release the lock just obtained.
        start_afresh();
        lock_ = std::move(lock);
    } else if (wanted == shown_key_) {
        // The row on show is gone from the table, so the level is reloaded before the error
        // leaves. A typed key that no row has just ends the deletion quietly.
        show_first();
        throw MissingRow{};
    }
    return found;
}

std::vector<RecordLock> LevelFrame::lock_dependents() const {
    std::vector<RecordLock> locks;
    for (const TableSchema* table : cascade_) {
        const auto row = table->blank_row();
        for (Cursor cursor = ws_.db.rows(*table, shown_key_).cursor(); cursor.next(row.get());) {
            RecordLock lock;
            // Tries again each time the box is closed; the loop ends only once the row is locked.
            while (!(lock = ws_.db.try_lock(*table, table->key_of(row.get())))) {
                ws_.ui.show_error_box(in_capitals(table->name()) + "   reservado por otro");
            }
            locks.push_back(std::move(lock));
        }
    }
    return locks;
}

bool LevelFrame::remove() {
    if (!stored_) return false;
    if (before_deletion_) before_deletion_();
    const std::optional<Values> doomed = row_to_delete();
    if (!doomed) return false;

    // However this ends, the mode is "UPD" again and the row must be locked anew before it is edited.
    struct Deleting {
        LevelFrame& level;
        ~Deleting() {
            level.deleting_ = false;
            level.lock_.release();
        }
    } const deleting{*this};
    // Set before `show`, which then skips the tests of stored choices.
    deleting_ = true;
    // Also sets `shown_key_`, by which the guards, the dependents and the deletion itself find
    // their rows.
    show(doomed);

    for (const Handler& guard : guards_) guard();
    if (!ws_.ui.ask_confirmation(question_)) return false;
    // Taken outside the transaction, so that waiting for another user's lock does not hold it
    // open, and kept until this method returns.
    const std::vector<RecordLock> dependents = lock_dependents();
    ws_.db.transaction([&] {
        // Run again because rows that forbid the deletion may have appeared while the question or
        // a lock was waited for.
        for (const Handler& guard : guards_) guard();
        if (on_delete_) on_delete_();
        for (const TableSchema* table : cascade_) ws_.db.rows(*table, shown_key_).remove_all();
        ws_.db.rows(table_, shown_key_).remove_all();
    });

    // Cleared early, so that the row shown next is loaded as an ordinary one, its stored choices
    // tested.
    deleting_ = false;
    if (grid_) {
        drop_line();
    } else {
        // Moves on to the following row: after deleting 20 from 10, 20 and 30 it shows 30, and
        // after deleting 30 a new row.
        show(has_fixed_leading_key() ? std::nullopt : read(rows_from(shown_key_, false)));
    }
    return true;
}

}  // namespace qev
