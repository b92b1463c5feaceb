// A table is declared once. Its DDL, widths, masks, editors and help topics all follow from the declaration.
//
//   struct Sector { int cod_sector{}; Text des_sector; };
//   const Table<Sector> sector{"sector", 133,
//       {field(&Sector::cod_sector, "cod_sector", number(3), 243), field(&Sector::des_sector, "des_sector", text(20))},
//       {key(SECT, {&Sector::cod_sector})}};
#pragma once

#include <memory>

#include "platform/core/value.h"

namespace qev {

struct Column {
    Member member;
    const char* name;
    FieldType type;
    int attribute = 0;  // the field's number in the data model; 0 when it has none

    int help_topic() const { return attribute ? 50000 + attribute : 0; }
};

inline Column field(Member member, const char* name, FieldType type, int attribute = 0) {
    return {member, name, type, attribute};
}

// The name of an order of Row's table, and of the index that serves it.
template <class Row>
struct Tag {
    const char* name;
};

struct Index {
    const char* name;
    std::vector<Member> members;
    bool unique = false;
};

// The table's unique key.
template <class Row>
Index key(Tag<Row> name, std::initializer_list<std::type_identity_t<MemberOf<Row>>> members) {
    return {name.name, {members.begin(), members.end()}, true};
}

// Any other order. Rows that are equal in it come in key order or, in a table without a key, as they were inserted.
template <class Row>
Index tag(Tag<Row> name, std::initializer_list<std::type_identity_t<MemberOf<Row>>> members) {
    return {name.name, {members.begin(), members.end()}, false};
}

// A table, for code that does not know the type of its rows. A `row` is the address of one of them.
class TableSchema {
public:
    // The first index is the key, if there is one, and the default order.
    TableSchema(const char* name, int number, std::vector<Column> columns, std::vector<Index> indexes);
    TableSchema(const TableSchema&) = delete;
    TableSchema& operator=(const TableSchema&) = delete;
    virtual ~TableSchema();

    const char* name() const { return name_; }
    // In the data model; 0 when it has none.
    int number() const { return number_; }
    const std::vector<Column>& columns() const { return columns_; }
    const std::vector<Index>& indexes() const { return indexes_; }
    const Index& key() const { return indexes_.front(); }

    const Column& column(const Member& member) const;
    const Index& index(const char* name) const;

    virtual std::shared_ptr<void> blank_row() const = 0;
    Values key_of(const void* row) const;
    // Every field, in the order of the columns.
    Values values_of(const void* row) const;
    void assign(void* row, const Values& values) const;

private:
    const char* name_;
    int number_;
    std::vector<Column> columns_;
    std::vector<Index> indexes_;
};

template <class Row>
class Table : public TableSchema {
public:
    using TableSchema::TableSchema;

    std::shared_ptr<void> blank_row() const override { return std::make_shared<Row>(); }
};

// Every table alive, by name.
std::vector<const TableSchema*> declared_tables();
// The declaration of a member of some table's row; null for a member of any other struct.
const Column* find_column(const Member& member);
// The same for a member that must be a table's.
FieldType type_of(const Member& member);

}  // namespace qev
