// Values on their way into and out of the tables.
#pragma once

#include "platform/tables/engine/dialect.h"
#include "platform/tables/table.h"

namespace qev::engine {

// The extra column of a table without a key, which keeps the order of insertion.
inline constexpr char row_order[] = "row_order";

inline bool has_key(const TableSchema& table) {
    return table.key().unique;
}

// Without trailing blanks, and with U+FFFD for the characters that a database would drop, cut at or misread.
Text storable(const Text& text);

void check_kind(const Value& value, FieldType type);
// Refuses, naming the field, a value that it cannot hold.
void check_fits(const Value& value, const Column& column);

QVariant to_cell(const Dialect& dialect, const Value& value, FieldType type);
Value from_cell(const Dialect& dialect, const QVariant& cell, FieldType type);
// The same, but none for a number that the type cannot hold.
std::optional<Value> value_in(const Dialect& dialect, const QVariant& cell, FieldType type);
Date date_from_cell(const QVariant& cell);

}  // namespace qev::engine
