#include "monkey/rival.h"

#include "monkey/breach.h"
#include "schema/journal.h"
#include "support/books.h"

namespace qev {
namespace {

// Emptying one of these would itself make the books disagree.
const QStringList books{"cabast", "linast", "pieast", "cosame"};
// The audit trail grows without locks, each line at a moment of its own: only what was there must stay.
const QStringList append_only{"audito"};

}  // namespace

Rival::Rival(TestFolder& folder) : station_{folder, "RIVAL"} {
    station_.ui.on_wait = [] { throw Cancelled{}; };
}

RecordLock Rival::try_lock(const TableSchema& table) {
    try {
        return station_.db.lock_all_records(table);
    } catch (const Cancelled&) {
        return {};
    }
}

std::vector<Text> Rival::sorted_rows(const TableSchema& table) {
    std::vector<Text> rows = contents(station_.db, {&table});
    std::ranges::sort(rows);
    return rows;
}

void Rival::take_free_tables() {
    for (const TableSchema* table : declared_tables()) {
        if (RecordLock lock = try_lock(*table)) held_[table] = {std::move(lock), sorted_rows(*table)};
    }
    // The lock on an entry's header covers its lines, its footers and what they add to the monthly balances.
    if (held_.contains(&cabast)) return;
    std::erase_if(held_, [](const auto& held) { return books.contains(held.first->name()); });
}

bool Rival::let_go() {
    if (held_.empty() && removed_.empty()) return false;
    held_.clear();
    // Or the rest of the visit would be spent on refusals.
    station_.db.transaction([&] {
        for (const auto& [table, row] : removed_) station_.db.insert_row_if_missing(*table, row.get());
    });
    removed_.clear();
    return true;
}

Text Rival::empty_table_with(int help_topic, Dice& dice) {
    std::vector<const TableSchema*> tables = declared_tables();
    std::erase_if(tables, [&](const TableSchema* table) {
        return books.contains(table->name()) || !std::ranges::count(table->columns(), help_topic, &Column::help_topic);
    });
    if (help_topic == 0 || tables.empty()) return {};
    const TableSchema& table = *dice.among(tables);
    const RecordLock lock = try_lock(table);
    if (!lock) return {};
    held_.erase(&table);
    Cursor cursor = station_.db.rows(table).cursor();
    for (auto row = table.blank_row(); cursor.next(row.get()); row = table.blank_row())
        removed_.emplace_back(&table, row);
    station_.db.rows(table).remove_all();
    return table.name();
}

void Rival::check_held_rows_are_intact() {
    for (const auto& [table, held] : held_) {
        const std::vector<Text> rows = sorted_rows(*table);
        const bool intact =
            append_only.contains(table->name()) ? std::ranges::includes(rows, held.rows) : rows == held.rows;
        insist(intact, Text{"a row was changed without its lock in "} + table->name());
    }
}

void Rival::check_no_lock_is_held() {
    for (const TableSchema* table : declared_tables())
        insist(static_cast<bool>(try_lock(*table)), Text{"a lock is left on "} + table->name());
}

}  // namespace qev
