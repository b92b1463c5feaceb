/*
 * Builds a statement's text and its bound cells side by side, so that placeholders and values keep
 * the same order, and writes names in the quotes that SQL needs.
 */
#include "platform/tables/engine/statement.h"

#include <stdexcept>

#include "platform/tables/engine/stored_form.h"

namespace qev::engine {

Text Statement::bind(const Dialect& dialect, const Value& value, FieldType type) {
    cells.push_back(to_cell(dialect, value, type));
    return dialect.placeholder(value, type);
}

Statement hand_written(const Dialect& dialect, const char* sql, const SqlValues& values) {
    Statement statement;
    std::size_t marks = 0;
    bool in_literal = false;
    for (const QChar letter : Text{sql}) {
        // A doubled quote inside a literal flips this twice and leaves it right. In "a = 'x?' AND
        // b = ?" only the second mark takes a value.
        if (letter == u'\'') in_literal = !in_literal;
        if (letter != u'?' || in_literal)
            statement.sql += letter;
        else if (const std::size_t at = marks++; at < values.size())
            statement.sql += statement.bind(dialect, values[at].value, values[at].type);
    }
    // Surplus marks were counted but not bound, so too many and too few values both end here.
    if (marks != values.size()) throw std::logic_error{std::string{"wrong number of values for: "} + sql};
    return statement;
}

// Lowers the case and doubles no quotation mark inside the name, as identifier does: a"b becomes
// "a""b" only there.
Text quoted(const Text& name) {
    return u'"' + name.toLower() + u'"';
}

Text identifier(Text name) {
    return u'"' + name.replace(u'"', "\"\"") + u'"';
}

Text column_list(const TableSchema& table) {
    QStringList names;
    for (const Column& column : table.columns()) names << quoted(column.name);
    return names.join(u',');
}

}  // namespace qev::engine
