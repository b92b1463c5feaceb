/*
 * Turns a value into the cell that goes to the database, and a cell read back into a value,
 * according to the kind of the field: numbers are left to the dialect, texts are cleaned, and
 * dates go out in ISO form unless empty. Writing checks the kind first, but not the width or the
 * decimals, which check_fits tests apart. The two ways of reading differ only for numbers.
 */
#include "platform/tables/engine/stored_form.h"

#include <algorithm>
#include <stdexcept>

#include <QDate>

namespace qev::engine {
namespace {

// A quick test for common text. Whatever lies from U+D800 up fails it and gets the slower look,
// where much of it is kept.
bool is_ordinary(QChar unit) {
    return !unit.isNull() && unit.unicode() < 0xD800;
}

// SQLite takes U+FEFF and U+FFFE for marks of byte order.
bool is_unsafe(QChar unit) {
    return unit.isNull() || unit.isSurrogate() || unit.unicode() == 0xFEFF || unit.unicode() >= 0xFFFE;
}

}  // namespace

Text storable(const Text& text) {
    Text safe = without_trailing_blanks(text);
    // Each engine binds a null string as NULL.
    if (safe.isEmpty()) return QStringLiteral("");
    if (std::all_of(safe.cbegin(), safe.cend(), is_ordinary)) return safe;
    // A whole surrogate pair is stepped over as two units. Replacing is one unit for one, so the
    // length stays as it was.
    for (qsizetype at = 0; at < safe.size(); ++at) {
        if (safe.at(at).isHighSurrogate() && at + 1 < safe.size() && safe.at(at + 1).isLowSurrogate())
            ++at;
        else if (is_unsafe(safe.at(at)))
            safe[at] = QChar::ReplacementCharacter;
    }
    return safe;
}

void check_kind(const Value& value, FieldType type) {
    if (value.kind() != type.kind)
        throw std::logic_error{"'" + value.plain_text().toStdString() + "' is of another kind than its field"};
}

void check_fits(const Value& value, const Column& column) {
    check_kind(value, column.type);
    const bool keeps_decimals = value.kind() != ValueKind::number || value.number().exactly(column.type.decimals);
    if (!keeps_decimals || !value.fits(column.type)) refuse_too_wide(column.name);
}

QVariant to_cell(const Dialect& dialect, const Value& value, FieldType type) {
    check_kind(value, type);
    if (type.kind == ValueKind::number) return dialect.stored_number(value.number(), type.decimals);
    if (type.kind == ValueKind::text) return storable(value.text());
    return value.date().is_empty() ? dialect.empty_date() : date_to_iso(value.date());
}

Value from_cell(const Dialect& dialect, const QVariant& cell, FieldType type) {
    if (type.kind == ValueKind::number) return dialect.number_from(cell, type.decimals);
    // The optional holds a value here, since value_in gives none only for a number, and numbers
    // have returned above.
    return *value_in(dialect, cell, type);
}

std::optional<Value> value_in(const Dialect& dialect, const QVariant& cell, FieldType type) {
    if (type.kind == ValueKind::number) {
        const std::optional<Decimal> number = dialect.number_in(cell, type.decimals);
        return number ? std::optional<Value>{*number} : std::nullopt;
    }
    if (type.kind == ValueKind::text) return cell.toString();
    return date_from_cell(cell);
}

Date date_from_cell(const QVariant& cell) {
    // A driver's own date is taken apart by its fields; any other cell is read as ISO text.
    if (cell.typeId() != QMetaType::QDate) return date_from_iso(cell.toString());
    int year = 0, month = 0, day = 0;
    cell.toDate().getDate(&year, &month, &day);
    return date_from_ymd(year, month, day);
}

}  // namespace qev::engine
