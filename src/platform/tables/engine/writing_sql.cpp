#include "platform/tables/engine/writing_sql.h"

#include <algorithm>

#include "platform/tables/engine/stored_form.h"

namespace qev::engine {
namespace {

bool is_in_key(const TableSchema& table, const Column& column) {
    return std::ranges::find(table.key().members, column.member) != table.key().members.end();
}

Text equation(Statement& statement, const Dialect& dialect, const Column& column, const Value& value) {
    return quoted(column.name) + u'=' + statement.bind(dialect, value, column.type);
}

// Without a key, the row is the first one that has all these values.
Text identify_row(Statement& statement, const Dialect& dialect, const TableSchema& table, const Values& values) {
    QStringList terms;
    for (std::size_t at = 0; at < values.size(); ++at)
        if (const Column& column = table.columns()[at]; !has_key(table) || is_in_key(table, column))
            terms << equation(statement, dialect, column, values[at]);
    const Text test = terms.join(u" AND ");
    if (has_key(table)) return test;
    return Text{"%1=(SELECT min(%1) FROM %2 WHERE %3)"}.arg(quoted(row_order), quoted(table.name()), test);
}

// Within an array's text: a number as it is, anything else between double quotes.
void append_element(Text& array, const QVariant& cell) {
    if (array.size() > 1) array += u',';
    if (cell.typeId() != QMetaType::QString) {
        array += cell.toString();
        return;
    }
    array += u'"';
    for (const QChar letter : cell.toString()) {
        if (letter == u'"' || letter == u'\\') array += u'\\';
        array += letter;
    }
    array += u'"';
}

// Each column's values as one array, the rows made of them in order.
Statement insert_by_columns(const Dialect& dialect, const TableSchema& table, std::span<const void* const> rows) {
    std::vector<Text> arrays(table.columns().size(), QStringLiteral("{"));
    for (const void* row : rows) {
        auto array = arrays.begin();
        for (const Column& column : table.columns()) {
            const Value value = column.member.of(row);
            check_fits(value, column);
            append_element(*array++, to_cell(dialect, value, column.type));
        }
    }
    QStringList columns;
    for (const Column& column : table.columns()) columns << "CAST(? AS " + dialect.array_type(column.type) + u')';
    Statement statement{"INSERT INTO " + quoted(table.name()) + " (" + column_list(table) + ") SELECT * FROM unnest(" +
                        columns.join(u',') + u')'};
    for (Text& array : arrays) statement.cells.push_back(std::move(array += u'}'));
    return statement;
}

}  // namespace

Statement insert_statement(const Dialect& dialect, const TableSchema& table, std::span<const void* const> rows) {
    if (rows.size() > 1 && !dialect.array_type(table.columns().front().type).isEmpty())
        return insert_by_columns(dialect, table, rows);
    const Text marks = "(?" + Text{",?"}.repeated(std::ssize(table.columns()) - 1) + u')';
    Statement statement{"INSERT INTO " + quoted(table.name()) + " (" + column_list(table) + ") VALUES " + marks +
                        Text{u',' + marks}.repeated(std::ssize(rows) - 1)};
    statement.cells.reserve(std::ssize(rows) * std::ssize(table.columns()));
    for (const void* row : rows) {
        for (const Column& column : table.columns()) {
            const Value value = column.member.of(row);
            check_fits(value, column);
            statement.cells.push_back(to_cell(dialect, value, column.type));
        }
    }
    return statement;
}

Statement update_statement(const Dialect& dialect, const TableSchema& table, const Values& before,
                           const Values& after) {
    Statement statement;
    QStringList changes;
    for (std::size_t at = 0; at < table.columns().size(); ++at) {
        if (before.at(at) == after.at(at)) continue;
        check_fits(after[at], table.columns()[at]);
        changes << equation(statement, dialect, table.columns()[at], after[at]);
    }
    if (changes.isEmpty()) changes << Text{"%1=%1"}.arg(quoted(table.columns().back().name));
    statement.sql = "UPDATE " + quoted(table.name()) + " SET " + changes.join(u',') + " WHERE ";
    statement.sql += identify_row(statement, dialect, table, before);
    return statement;
}

bool changes_key(const TableSchema& table, const Values& before, const Values& after) {
    for (std::size_t at = 0; at < table.columns().size(); ++at)
        if (before.at(at) != after.at(at) && is_in_key(table, table.columns()[at])) return true;
    return false;
}

}  // namespace qev::engine
