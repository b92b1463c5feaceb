/*
 * Reads one listing of a database's tables, columns and indexes, compares it with the declared
 * schemas, and writes the SQL that closes the gap. The constructor loads the listing into maps
 * keyed by lower-case names, and later questions are answered from those maps. The free functions
 * both write definitions and take stored ones apart, so a width check can be recognised when it is
 * read back. complete() returns its statements for the caller to run and marks what they add as
 * present, while reshaping() judges column forms as the constructor found them.
 */
#include "platform/tables/engine/catalogue.h"

#include <algorithm>
#include <optional>

#include <QRegularExpression>

#include "platform/tables/engine/selection_sql.h"
#include "platform/tables/engine/stored_form.h"

namespace qev::engine {
namespace {

// Eighteen nines fit a signed 64-bit integer; nineteen do not, and toLongLong would answer 0 for
// them, which would make a useless bound.
constexpr int most_digits = 18;

Text folded(const char* name) {
    return Text{name}.toLower();
}

// The largest number of that many digits, the last `decimals` of them after the point, in the
// dialect's stored form: 7 digits with 2 decimals are 9999999 units, that is 99999.99.
Text stored_nines(const Dialect& dialect, int digits, int decimals) {
    const Decimal nines = Decimal::from_units(Text(digits, u'9').toLongLong(), decimals);
    return dialect.stored_number(nines, decimals).toString();
}

// Holds set-based statements to the width of the field. Blank when any value will do.
Text width_test(const Dialect& dialect, const Column& column) {
    const auto [kind, width, decimals] = column.type;
    if (kind == ValueKind::text && width > 0) return Text{"length(%1) <= %2"}.arg(quoted(column.name)).arg(width);
    // The decimal point takes one place of the width, and a minus sign takes another. A number of
    // width 8 with 2 decimals therefore runs from -9999.99 to 99999.99.
    const int digits = decimals > 0 ? width - 1 : width;
    // Dates, text without a width and numbers too long for the bounds get no check at all.
    if (kind != ValueKind::number || digits > most_digits) return {};
    return Text{"%1 BETWEEN -%2 AND %3"}.arg(quoted(column.name), stored_nines(dialect, digits - 1, decimals),
                                             stored_nines(dialect, digits, decimals));
}

Text blank_literal(const Dialect& dialect, ValueKind kind) {
    if (kind == ValueKind::number) return "0";
    return u'\'' + (kind == ValueKind::date ? dialect.empty_date() : Text{}) + u'\'';
}

Text column_definition(const Dialect& dialect, const Column& column) {
    Text definition = quoted(column.name) + u' ' + dialect.column_type(column.type) + " NOT NULL DEFAULT " +
                      blank_literal(dialect, column.type.kind);
    // The constraint's name carries the column's, which is how width_checks_in finds the check
    // again in the statement of a stored table.
    if (const Text test = width_test(dialect, column); !test.isEmpty())
        definition += " CONSTRAINT " + quoted(Text{width_check_prefix} + column.name) + " CHECK (" + test + u')';
    return definition;
}

Text table_definition(const Dialect& dialect, const TableSchema& table, const Text& name) {
    QStringList columns;
    for (const Column& column : table.columns()) columns << column_definition(dialect, column);
    // A table without a key gets one more column, which no declaration lists; reshaping() has to
    // spare it for that reason.
    if (!has_key(table)) columns << quoted(row_order) + u' ' + dialect.row_order_type();
    return "CREATE TABLE " + quoted(name) + " (\n  " + columns.join(u",\n  ") + u')';
}

Text table_definition(const Dialect& dialect, const TableSchema& table) {
    return table_definition(dialect, table, table.name());
}

// The width checks that a table's statement holds, by column; for a database that keeps them only there.
std::map<Text, Text> width_checks_in(const Text& statement) {
    std::map<Text, Text> checks;
    static const QRegularExpression start{Text{"CONSTRAINT \"%1(\\w+)\" CHECK \\("}.arg(width_check_prefix)};
    for (auto found = start.globalMatch(statement); found.hasNext();) {
        const QRegularExpressionMatch match = found.next();
        // The match has already consumed the opening parenthesis, so the count starts at one and
        // the scan ends just past the one that closes it. The check's own parentheses, as in
        // length("name") <= 30, do not end it early.
        int depth = 1;
        qsizetype at = match.capturedEnd();
        for (; at < statement.size() && depth > 0; ++at)
            depth += statement[at] == u'(' ? 1 : statement[at] == u')' ? -1 : 0;
        checks[match.captured(1).toLower()] = statement.mid(match.capturedEnd(), at - match.capturedEnd() - 1);
    }
    return checks;
}

// The figures of a width check, in their order, which is all that two engines' spellings of it share.
Text figures_of(Text check, const Text& column) {
    // The name goes first, or the digits in one such as "price2" would count as figures of the
    // check.
    check.replace(column, Text{}, Qt::CaseInsensitive);
    static const QRegularExpression figure{"\\d+(\\.\\d+)?"};
    QStringList figures;
    for (auto found = figure.globalMatch(check); found.hasNext();) figures << found.next().captured();
    return figures.join(u',');
}

// The limit in a check such as length("name") <= 30, here 30; none when the check is blank or
// spelt otherwise.
std::optional<int> text_width_in(const Text& check) {
    static const QRegularExpression width{"length\\([^)]*\\)\\s*<=\\s*(\\d+)"};
    const QRegularExpressionMatch match = width.match(check);
    return match.hasMatch() ? std::optional{match.captured(1).toInt()} : std::nullopt;
}

Text type_word(const Text& form) {
    return form.section(u' ', 0, 0).toLower();
}

// Stored rows get the blank value, which the width check accepts.
Text column_addition(const Dialect& dialect, const TableSchema& table, const Column& column) {
    return "ALTER TABLE " + quoted(table.name()) + " ADD COLUMN " + column_definition(dialect, column);
}

Text index_definition(const Text& name, const TableSchema& table, const Index& index) {
    QStringList columns;
    for (const OrderColumn& column : total_order(table, index)) columns << quoted(column.name);
    return Text{"CREATE %1 %2 ON %3 (%4)"}.arg(index.unique ? "UNIQUE INDEX" : "INDEX", quoted(name),
                                               quoted(table.name()), columns.join(u", "));
}

QStringList ordered_columns(const TableSchema& table, const Index& index) {
    QStringList columns;
    for (const OrderColumn& column : total_order(table, index)) columns << column.name;
    return columns;
}

// Whether an index that comes before this one in the table already orders the rows alike, as a tag of one field does
// when the key completes it to another tag. One index serves both.
bool is_served_before(const TableSchema& table, const Index& index) {
    const QStringList columns = ordered_columns(table, index);
    for (const Index& earlier : table.indexes()) {
        // The comparison is by address, so `index` has to be the table's own element and not a
        // copy.
        if (&earlier == &index) return false;
        // A plain index cannot stand in for a unique one, since it would let duplicates in; a
        // unique one serves for both.
        if ((earlier.unique || !index.unique) && ordered_columns(table, earlier) == columns) return true;
    }
    return false;
}

bool names_a_table(const Text& name) {
    return std::ranges::any_of(declared_tables(), [&](const auto* table) { return folded(table->name()) == name; });
}

}  // namespace

Catalogue::Catalogue(Transactions& transactions) : dialect_{transactions.dialect()} {
    // Each row holds a name, its owning table, a column and a form. With a column, the form is its
    // type and any check; without one, the row is a table (name equals owner) or an index, and the
    // form is the statement that made it.
    constexpr int per_row = 4;
    const QVariantList cells = transactions.fetch({dialect_.catalogue_query()});
    std::map<Text, std::map<Text, Text>> kept_apart;
    for (qsizetype at = 0; at < cells.size(); at += per_row) {
        const Text owner = cells[at + 1].toString().toLower();
        const Text form = cells[at + 3].toString();
        if (const Text column = cells[at + 2].toString().toLower(); !column.isEmpty()) {
            columns_of_[owner].insert(column);
            forms_of_[owner][column] = form;
        } else {
            const Text name = cells[at].toString().toLower();
            table_of_[name] = owner;
            if (name == owner && !form.isEmpty()) kept_apart[owner] = width_checks_in(form);
            if (name != owner) index_forms_[name] = form;
        }
    }
    // Checks found in a table's statement are joined to its columns only now, so the order of the
    // rows does not matter. Each form becomes the type word, a space and the check, the shape that
    // reshaping() splits at the first space.
    for (auto& [table, columns] : forms_of_)
        for (auto& [column, form] : columns)
            if (const auto check = kept_apart[table].find(column); check != kept_apart[table].end())
                form = type_word(form) + u' ' + check->second;
}

Reshaping Catalogue::reshaping(const TableSchema& table) const {
    Reshaping reshaping;
    if (!has(table)) return reshaping;
    const Text name = folded(table.name());
    // complete() does not add to these forms, so a table that it creates must not be asked about
    // here afterwards: at() throws for a table without any.
    const std::map<Text, Text>& stored = forms_of_.at(name);
    std::set<Text> declared;
    for (const Column& column : table.columns()) {
        const Text field = folded(column.name);
        declared.insert(field);
        const auto found = stored.find(field);
        // A column not stored yet is the business of missing_columns.
        if (found == stored.end()) continue;
        const Text stored_check = found->second.section(u' ', 1);
        const Text wanted_check = width_test(dialect_, column);
        const auto naming = [&](const char* what) { return Text{what}.arg(column.name, table.name()); };
        if (type_word(found->second) != type_word(dialect_.column_type(column.type))) {
            reshaping.refusals.push_back(naming("La columna %1 de la tabla %2 cambiaría de tipo."));
        } else if (figures_of(stored_check, field) != figures_of(wanted_check, field)) {
            // Text that narrows from 40 to 30 is refused, as is text with no stored limit that
            // gains one; from 30 to 40 it only needs the rebuild. A declared width of 0 sets no
            // limit and is never refused.
            const auto stored_width = text_width_in(stored_check);
            if (column.type.kind == ValueKind::text && (!stored_width || *stored_width > column.type.width) &&
                column.type.width > 0)
                reshaping.refusals.push_back(
                    naming("La columna %1 de la tabla %2 sería más angosta, y no se corta ningún dato."));
            reshaping.rebuild = true;
        }
    }
    for (const auto& [field, form] : stored) {
        if (declared.contains(field)) continue;
        // The row order column stays while the table has no key; once a key is declared it is
        // dropped like any other.
        if (field == row_order && !has_key(table)) continue;
        const Text type = type_word(form);
        reshaping.dropped_columns.push_back(field);
        reshaping.dropped_blanks.push_back(type == "text"   ? "''"
                                           : type == "date" ? u'\'' + dialect_.empty_date() + u'\''
                                                            : Text{"0"});
    }
    return reshaping;
}

std::set<Text> Catalogue::stored_columns(const Text& table) const {
    const auto found = columns_of_.find(table.toLower());
    return found == columns_of_.end() ? std::set<Text>{} : found->second;
}

Text Catalogue::definition(const TableSchema& table, const Text& name) const {
    return table_definition(dialect_, table, name);
}

// A table is listed as its own owner, so an index of another table under the same name is not
// taken for it.
bool Catalogue::has(const TableSchema& table) const {
    return belongs(folded(table.name()), table);
}

std::vector<const Column*> Catalogue::missing_columns(const TableSchema& table) const {
    std::vector<const Column*> missing;
    if (!has(table)) return missing;
    const auto found = columns_of_.find(folded(table.name()));
    for (const Column& column : table.columns())
        if (found == columns_of_.end() || !found->second.contains(folded(column.name))) missing.push_back(&column);
    return missing;
}

// An index stored with other columns or another uniqueness counts as missing too.
std::vector<const Index*> Catalogue::missing_indexes(const TableSchema& table) const {
    std::vector<const Index*> missing;
    if (!has(table)) return missing;
    for (const Index& index : table.indexes())
        if (!is_served_before(table, index) && !has_index(table, index)) missing.push_back(&index);
    return missing;
}

QStringList Catalogue::complete(const std::vector<const TableSchema*>& tables) {
    QStringList statements;
    for (const TableSchema* table : tables) {
        const Text name = folded(table->name());
        if (!has(*table)) statements << table_definition(dialect_, *table);
        for (const Column* column : missing_columns(*table)) statements << column_addition(dialect_, *table, *column);
        // Marked only after missing_columns was asked: earlier, a table just created would seem to
        // lack every column, and each would be added a second time.
        table_of_[name] = name;
        for (const Column& column : table->columns()) columns_of_[name].insert(folded(column.name));
        for (const Index& index : table->indexes())
            if (!is_served_before(*table, index)) add_index(*table, index, statements);
    }
    // The dialect's preparation comes first, and only when there is something to run.
    return statements.isEmpty() ? statements : dialect_.prepare_for_tables() + statements;
}

// Tables and indexes share one space of names, so a tag whose name is taken goes by "table_tag".
std::optional<Text> Catalogue::stored_index(const TableSchema& table, const Index& index) const {
    const Text plain = folded(index.name);
    const Text qualified = folded(table.name()) + u'_' + plain;
    if (belongs(qualified, table)) return qualified;
    // A table is its own owner in the map, so without the first test an index named like its table
    // would be found as the table itself, and add_index would drop it as an index.
    if (!names_a_table(plain) && belongs(plain, table)) return plain;
    return std::nullopt;
}

// By its columns and whether it is unique; an index whose statement the database does not give is taken as it is.
bool Catalogue::is_as_declared(const TableSchema& table, const Index& index, const Text& stored) const {
    const auto found = index_forms_.find(stored);
    if (found == index_forms_.end() || found->second.isEmpty()) return true;
    const Text& form = found->second;
    // The column list is what stands between the last pair of parentheses: ("date", "id") gives
    // date and id.
    const qsizetype open = form.lastIndexOf(u'(');
    QStringList columns;
    for (Text column : form.mid(open + 1, form.lastIndexOf(u')') - open - 1).split(u','))
        columns << column.remove(u'"').trimmed().toLower();
    QStringList declared;
    for (const OrderColumn& column : total_order(table, index)) declared << folded(column.name);
    // The order of the columns counts, since the same columns in another order sort the rows
    // differently.
    return columns == declared && form.contains("UNIQUE", Qt::CaseInsensitive) == index.unique;
}

bool Catalogue::has_index(const TableSchema& table, const Index& index) const {
    const auto stored = stored_index(table, index);
    return stored && is_as_declared(table, index, *stored);
}

void Catalogue::add_index(const TableSchema& table, const Index& index, QStringList& statements) {
    if (has_index(table, index)) return;
    // The table has the index under this name but in another form, so it is dropped before it is
    // made anew.
    if (const auto stored = stored_index(table, index)) {
        statements << "DROP INDEX " + quoted(*stored);
        // Forgetting the name frees it for the new index. Forgetting the form matters as well: the
        // old one would make the new index look wrong at the next call, and it would be dropped
        // again.
        table_of_.erase(*stored);
        index_forms_.erase(*stored);
    }
    const Text plain = folded(index.name);
    const Text qualified = folded(table.name()) + u'_' + plain;
    const bool is_reserved = names_a_table(plain);
    // The names of declared tables are avoided even before those tables exist, so that a later
    // CREATE TABLE does not find its name taken. When two tables each have a tag "code", the first
    // gets "code" and the second, say "orders", gets "orders_code".
    const Text name = is_reserved || table_of_.contains(plain) ? qualified : plain;
    statements << index_definition(name, table, index);
    table_of_[name] = folded(table.name());
}

// `name` must already be in lower case, as the map's keys are.
bool Catalogue::belongs(const Text& name, const TableSchema& table) const {
    const auto found = table_of_.find(name);
    return found != table_of_.end() && found->second == folded(table.name());
}

}  // namespace qev::engine
