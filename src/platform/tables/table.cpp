/*
 * Keeps the table declarations that are alive in one list, sorted by name, and moves values
 * between rows and lists through their columns. A TableSchema enters the list when constructed and
 * leaves it when destroyed; find_column and type_of search it.
 */
#include "platform/tables/table.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>

namespace qev {
namespace {

// Made on first use, so tables declared as globals may enrol in any order of initialization. It
// exists before the first table's constructor ends, and so outlives that table.
std::vector<const TableSchema*>& enrolled() {
    static std::vector<const TableSchema*> tables;
    return tables;
}

const Column* column_in(const TableSchema& table, const Member& member) {
    const auto found = std::ranges::find(table.columns(), member, &Column::member);
    return found == table.columns().end() ? nullptr : &*found;
}

}  // namespace

TableSchema::TableSchema(const char* name, int number, std::vector<Column> columns, std::vector<Index> indexes)
    : name_{name}, number_{number}, columns_{std::move(columns)}, indexes_{std::move(indexes)} {
    const auto name_of = [](const TableSchema* table) { return std::string_view{table->name()}; };
    // The place found keeps the list sorted; a table with a name already there goes after it.
    enrolled().insert(std::ranges::upper_bound(enrolled(), name_of(this), {}, name_of), this);
}

TableSchema::~TableSchema() {
    std::erase(enrolled(), this);
}

const Column& TableSchema::column(const Member& member) const {
    if (const Column* found = column_in(*this, member)) return *found;
    throw std::logic_error{std::string{"the member is not a column of "} + name_};
}

const Index& TableSchema::index(const char* name) const {
    // As a string_view the name is compared by its letters and not by its address.
    const auto found = std::ranges::find(indexes_, std::string_view{name}, &Index::name);
    if (found == indexes_.end()) throw std::logic_error{std::string{name} + " is not an index of " + name_};
    return *found;
}

Values TableSchema::key_of(const void* row) const {
    Values values;
    values.reserve(key().members.size());
    for (const Member& member : key().members) values.push_back(member.of(row));
    return values;
}

Values TableSchema::values_of(const void* row) const {
    Values values;
    values.reserve(columns_.size());
    for (const Column& column : columns_) values.push_back(column.member.of(row));
    return values;
}

void TableSchema::assign(void* row, const Values& values) const {
    for (std::size_t position = 0; position < columns_.size(); ++position) {
        // The values must come in column order, as values_of gives them. at() throws when the list
        // is too short, and by then the earlier fields are already set.
        columns_[position].member.in(row).set(values.at(position));
    }
}

std::vector<const TableSchema*> declared_tables() {
    return enrolled();
}

const Column* find_column(const Member& member) {
    for (const TableSchema* table : enrolled()) {
        // Tables of another struct are passed over by looking at their first column, so a table
        // needs at least one. If two tables share a struct, the first by name that has the member
        // answers.
        if (table->columns().front().member.row_type() != member.row_type()) continue;
        if (const Column* found = column_in(*table, member)) return found;
    }
    return nullptr;
}

FieldType type_of(const Member& member) {
    if (const Column* found = find_column(member)) return found->type;
    throw std::logic_error{std::string{"the member is not a column of any table: "} + member.row_type().name()};
}

}  // namespace qev
