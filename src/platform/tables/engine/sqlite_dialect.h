// How SQLite's SQL is written: its column types, its numbers in whole units, its placeholders and its catalogue.
#pragma once

#include "platform/tables/engine/dialect.h"

namespace qev::engine {

class SqliteDialect final : public Dialect {
public:
    Text column_type(FieldType type) const override { return type.kind == ValueKind::number ? "INTEGER" : "TEXT"; }
    Text row_order_type() const override { return "INTEGER PRIMARY KEY"; }

    QVariant stored_number(Decimal number, int decimals) const override;
    std::optional<Decimal> number_in(const QVariant& cell, int decimals) const override {
        return Decimal::from_units(cell.toLongLong(), decimals);
    }
    Text empty_date() const override { return QStringLiteral(""); }
    Text array_type(FieldType) const override { return {}; }

    Text placeholder(const Value&, FieldType) const override { return QStringLiteral("?"); }
    Text position_function() const override { return "instr"; }
    Text catalogue_query() const override;
    QStringList prepare_for_tables() const override { return {}; }
    Text reindex(const Text& table) const override { return "REINDEX " + table; }
    // An INTEGER PRIMARY KEY numbers a new row past the largest.
    Text continue_row_order(const Text&) const override { return {}; }

    bool survives_busy_commit() const override { return true; }
};

}  // namespace qev::engine
