// The tables, columns and indexes that a database has, and the statements that add those that it lacks. A column or
// an index that no declaration has is left alone.
#pragma once

#include <map>
#include <optional>
#include <set>

#include "platform/tables/engine/transactions.h"

namespace qev::engine {

// What a stored table needs beyond added columns and indexes.
struct Reshaping {
    bool rebuild = false;               // a column's width or check differs
    std::vector<Text> refusals;         // why it cannot be done without losing data
    std::vector<Text> dropped_columns;  // stored, and declared no longer; with their blank values
    std::vector<Text> dropped_blanks;
};

class Catalogue {
public:
    explicit Catalogue(Transactions& transactions);

    bool has(const TableSchema& table) const;
    // None when the table itself is missing.
    std::vector<const Column*> missing_columns(const TableSchema& table) const;
    // None when the table itself is missing.
    std::vector<const Index*> missing_indexes(const TableSchema& table) const;
    Reshaping reshaping(const TableSchema& table) const;
    // Of any stored table, in lower case; none when there is no such table.
    std::set<Text> stored_columns(const Text& table) const;
    // Makes an empty table with the layout of `table` under another name.
    Text definition(const TableSchema& table, const Text& name) const;
    // From here on the catalogue counts on these statements being run.
    QStringList complete(const std::vector<const TableSchema*>& tables);

private:
    void add_index(const TableSchema& table, const Index& index, QStringList& statements);
    bool has_index(const TableSchema& table, const Index& index) const;
    // The name under which the table has the index, declared or not as it is now.
    std::optional<Text> stored_index(const TableSchema& table, const Index& index) const;
    bool is_as_declared(const TableSchema& table, const Index& index, const Text& stored) const;
    bool belongs(const Text& name, const TableSchema& table) const;

    const Dialect& dialect_;
    std::map<Text, Text> table_of_;  // by the name of a table or an index; all in lower case
    std::map<Text, std::set<Text>> columns_of_;
    std::map<Text, std::map<Text, Text>> forms_of_;
    std::map<Text, Text> index_forms_;  // the statement that made each index, when the database gives it  // by table
                                        // and column: the stored type, and its width check
};

}  // namespace qev::engine
