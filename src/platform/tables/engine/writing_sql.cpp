/*
 * Turns rows in memory into a single INSERT or UPDATE with bound cells. An insert flattens its
 * rows into one list of cells, picks the columns worth naming, and then writes either one array
 * per column or a VALUES list. An update sets the columns whose values differ and finds its row by
 * the values from before. Text and cells are built in step, because each question mark takes its
 * cell by position.
 */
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
    // has_key is tested first because is_in_key reads the table's first index. With a key, its
    // columns alone go into the test.
    for (std::size_t at = 0; at < values.size(); ++at)
        if (const Column& column = table.columns()[at]; !has_key(table) || is_in_key(table, column))
            terms << equation(statement, dialect, column, values[at]);
    const Text test = terms.join(u" AND ");
    if (has_key(table)) return test;
    // If two equal rows have the orders 4 and 9, the subquery gives 4 and the other row stays as
    // it is. If no row matches, min gives NULL, which equals nothing, so no row is reached.
    return Text{"%1=(SELECT min(%1) FROM %2 WHERE %3)"}.arg(quoted(row_order), quoted(table.name()), test);
}

// Within an array's text: a number as it is, anything else between double quotes.
void append_element(Text& array, const QVariant& cell) {
    // The text starts as "{", so a size above 1 means that an element is already there.
    if (array.size() > 1) array += u',';
    if (cell.typeId() != QMetaType::QString) {
        array += cell.toString();
        return;
    }
    array += u'"';
    for (const QChar letter : cell.toString()) {
        // The text a"b becomes "a\"b" in the array; a bare quote would end the element early.
        if (letter == u'"' || letter == u'\\') array += u'\\';
        array += letter;
    }
    array += u'"';
}

// The cells of the rows, row after row, and the columns that some row does not leave blank.
struct Cells {
    QVariantList cells;
    std::vector<const Column*> set;
};

// A column that every row leaves blank is left to its default, which is the blank value: less to send and to bind.
Cells cells_of(const Dialect& dialect, const TableSchema& table, std::span<const void* const> rows) {
    Cells found;
    found.cells.reserve(std::ssize(rows) * std::ssize(table.columns()));
    // A single row names every column, blank or not. With several rows, a column starts as unset
    // until a row fills it.
    std::vector<bool> is_set(table.columns().size(), rows.size() == 1);
    for (const void* row : rows) {
        std::size_t at = 0;
        for (const Column& column : table.columns()) {
            const Value value = column.member.of(row);
            check_fits(value, column);
            if (!is_set[at] && !value.is_blank()) is_set[at] = true;
            ++at;
            // Cells of unset columns are kept too, so that column c of row r is at r * width + c.
            found.cells.push_back(to_cell(dialect, value, column.type));
        }
    }
    // An INSERT must name a column, so when all are blank the last one is named: with three
    // columns, 0 and 1 are passed over and 2 is taken.
    for (std::size_t at = 0; at < is_set.size(); ++at)
        if (is_set[at] || (at + 1 == is_set.size() && found.set.empty())) found.set.push_back(&table.columns()[at]);
    return found;
}

Text names_of(const std::vector<const Column*>& columns) {
    QStringList names;
    for (const Column* column : columns) names << quoted(column->name);
    return names.join(u',');
}

}  // namespace

// Needs at least one row, as the VALUES list starts with one group of marks whatever the count.
Statement insert_statement(const Dialect& dialect, const TableSchema& table, std::span<const void* const> rows) {
    const auto [cells, set] = cells_of(dialect, table, rows);
    const auto width = std::ssize(table.columns());
    Statement statement{"INSERT INTO " + quoted(table.name()) + " (" + names_of(set) + ") "};
    std::vector<qsizetype> places;
    // The pointers in `set` point into the table's own vector, so the subtraction gives the
    // column's position within a row.
    for (const Column* column : set) places.push_back(column - table.columns().data());
    // Many rows go to a server as an array for each column, which it reads faster than as many values.
    if (rows.size() > 1 && !dialect.array_type(table.columns().front().type).isEmpty()) {
        QStringList arrays;
        for (std::size_t at = 0; at < set.size(); ++at) {
            arrays << "CAST(? AS " + dialect.array_type(set[at]->type) + u')';
            Text array = QStringLiteral("{");
            // With a width of 3 and a place of 1, this takes the cells 1, 4 and 7.
            for (qsizetype cell = places[at]; cell < cells.size(); cell += width) append_element(array, cells[cell]);
            statement.cells.push_back(array += u'}');
        }
        statement.sql += "SELECT * FROM unnest(" + arrays.join(u',') + u')';
        return statement;
    }
    // Two rows of three columns give (?,?,?),(?,?,?).
    const Text marks = "(?" + Text{",?"}.repeated(std::ssize(set) - 1) + u')';
    statement.sql += "VALUES " + marks + Text{u',' + marks}.repeated(std::ssize(rows) - 1);
    statement.cells.reserve(std::ssize(rows) * std::ssize(set));
    for (qsizetype row = 0; row < cells.size(); row += width)
        for (const qsizetype place : places) statement.cells.push_back(cells[row + place]);
    return statement;
}

Statement update_statement(const Dialect& dialect, const TableSchema& table, const Values& before,
                           const Values& after) {
    Statement statement;
    QStringList changes;
    for (std::size_t at = 0; at < table.columns().size(); ++at) {
        // An unchanged value is not checked, so an old one that is too wide does not stop a change
        // to another field.
        if (before.at(at) == after.at(at)) continue;
        check_fits(after[at], table.columns()[at]);
        changes << equation(statement, dialect, table.columns()[at], after[at]);
    }
    if (changes.isEmpty()) changes << Text{"%1=%1"}.arg(quoted(table.columns().back().name));
    statement.sql = "UPDATE " + quoted(table.name()) + " SET " + changes.join(u',') + " WHERE ";
    // The old values find the row, since the key may be among the changes. This follows the SET
    // terms so that the cells are bound in the order of the text.
    statement.sql += identify_row(statement, dialect, table, before);
    return statement;
}

bool changes_key(const TableSchema& table, const Values& before, const Values& after) {
    for (std::size_t at = 0; at < table.columns().size(); ++at)
        if (before.at(at) != after.at(at) && is_in_key(table, table.columns()[at])) return true;
    return false;
}

}  // namespace qev::engine
