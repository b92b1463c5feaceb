/*
 * Turns field types and values into PostgreSQL's column types, casts and cells, and reads cells
 * back as Decimals. Whole numbers go out as 64-bit integers and fractional ones as text, and
 * number_in takes back either form. The rest writes SQL for the schema: its creation, a catalogue
 * of its relations and columns, and the restart of a table's row numbering. Nothing here runs a
 * statement.
 */
#include "platform/tables/engine/postgresql_dialect.h"

#include <limits>

#include "platform/tables/engine/statement.h"
#include "platform/tables/engine/stored_form.h"

namespace qev::engine {
namespace {

// A quotient comes with more digits than a Decimal has; one beyond `decimals` is enough to round it.
std::optional<Decimal> parse(QStringView text, int decimals) {
    const qsizetype point = text.indexOf(u'.');
    // Keeps the point and decimals + 1 digits: with 2 decimals, "12.34567" becomes "12.345", which
    // rounds to 12.35.
    return Decimal::parse(point < 0 ? text : text.left(point + decimals + 2));
}

}  // namespace

Text PostgresqlDialect::column_type(FieldType type) const {
    // Collation "C" compares bytes, so order does not vary with the database's locale.
    if (type.kind == ValueKind::text) return "text COLLATE \"C\"";
    if (type.kind == ValueKind::date) return "date";
    return type.decimals == 0 ? "bigint" : Text{"numeric(38,%1)"}.arg(type.decimals);
}

QVariant PostgresqlDialect::stored_number(Decimal number, int decimals) const {
    // A fraction meant for a whole-number column fails exactly(0) and goes as text, not cut short.
    if (const auto whole = decimals == 0 ? number.exactly(0) : std::nullopt) return qint64{whole->units()};
    return number.text();
}

std::optional<Decimal> PostgresqlDialect::number_in(const QVariant& cell, int decimals) const {
    // A null cell takes the integer branch and so reads as zero; only text that does not parse
    // answers nullopt.
    const bool is_numeric = cell.typeId() == QMetaType::QString && !cell.isNull();
    const auto number =
        is_numeric ? parse(*static_cast<const Text*>(cell.constData()), decimals) : Decimal{cell.toLongLong()};
    if (!number) return std::nullopt;
    return number->rounded(decimals, Rounding::half_away_from_zero);
}

Text PostgresqlDialect::array_type(FieldType type) const {
    if (type.kind == ValueKind::text) return QStringLiteral("text[]");
    if (type.kind == ValueKind::date) return QStringLiteral("date[]");
    // Without a scale, numeric[] leaves the elements' digits unrounded.
    return type.decimals == 0 ? QStringLiteral("bigint[]") : QStringLiteral("numeric[]");
}

Text PostgresqlDialect::placeholder(const Value& value, FieldType type) const {
    if (type.kind == ValueKind::text) return QStringLiteral("CAST(? AS text)");
    if (type.kind == ValueKind::date) return QStringLiteral("CAST(? AS date)");
    if (type.decimals > 0 || !value.number().exactly(0)) return QStringLiteral("CAST(? AS numeric)");
    // Functions such as substr take no bigint.
    constexpr int largest = std::numeric_limits<int>::max();
    // The range is symmetric, so -2147483648 goes as bigint although an integer could hold it.
    const bool is_small = value.number() >= -largest && value.number() <= largest;
    return is_small ? QStringLiteral("CAST(? AS integer)") : QStringLiteral("CAST(? AS bigint)");
}

Text PostgresqlDialect::catalogue_query() const {
    // The first half lists relations, with an index under its table; the second lists live
    // columns, each type followed by its width_of_ constraint. Without the inner coalesce, a
    // column lacking one would have a null definition.
    return "SELECT item.relname, coalesce(owner.relname, item.relname), '',"
           " coalesce(pg_get_indexdef(link.indexrelid), '') FROM pg_class item"
           " JOIN pg_namespace space ON space.oid = item.relnamespace"
           " LEFT JOIN pg_index link ON link.indexrelid = item.oid"
           " LEFT JOIN pg_class owner ON owner.oid = link.indrelid WHERE space.nspname = current_schema()"
           " UNION ALL SELECT item.relname, item.relname, field.attname,"
           " format_type(field.atttypid, field.atttypmod) || ' ' || coalesce((SELECT"
           " string_agg(pg_get_constraintdef(rule.oid), ' ') FROM pg_constraint rule WHERE rule.conrelid ="
           " item.oid AND rule.conname = 'width_of_' || field.attname), '') FROM pg_attribute field"
           " JOIN pg_class item ON item.oid = field.attrelid JOIN pg_namespace space ON space.oid = "
           "item.relnamespace"
           " WHERE space.nspname = current_schema() AND item.relkind = 'r' AND field.attnum > 0"
           " AND NOT field.attisdropped";
}

QStringList PostgresqlDialect::prepare_for_tables() const {
    return schema_exists_ ? QStringList{} : QStringList{"CREATE SCHEMA IF NOT EXISTS " + identifier(schema_)};
}

Text PostgresqlDialect::continue_row_order(const Text& table) const {
    // With false, the next number is the one set: 42 after a highest of 41, 1 in an empty table.
    return Text{"SELECT setval(pg_get_serial_sequence('%1', '%2'), coalesce(max(%2), 0) + 1, false) FROM %1"}.arg(
        table, row_order);
}

}  // namespace qev::engine
