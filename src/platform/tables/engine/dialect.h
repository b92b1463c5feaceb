// All that differs between the two databases.
#pragma once

#include <chrono>
#include <optional>

#include <QStringList>
#include <QVariant>

#include "platform/core/value.h"
#include "platform/tables/engine/trouble.h"

namespace qev::engine {

class Dialect {
public:
    virtual ~Dialect() = default;

    // The stored form.
    virtual Text column_type(FieldType type) const = 0;
    // Of the column that numbers the rows of a table without a key.
    virtual Text row_order_type() const = 0;
    // A number that the field could not hold still compares as it should with those that it can.
    virtual QVariant stored_number(Decimal number, int decimals) const = 0;
    // None for a number that no Decimal of so many decimals holds.
    virtual std::optional<Decimal> number_in(const QVariant& cell, int decimals) const = 0;
    Decimal number_from(const QVariant& cell, int decimals) const {
        if (const std::optional<Decimal> number = number_in(cell, decimals)) return *number;
        raise(Trouble::overflow, {});
    }
    virtual Text empty_date() const = 0;
    // The type of an array of such values, for an engine that takes a column of many rows as one value, which it reads
    // faster than as many values; blank for one that does not.
    virtual Text array_type(FieldType type) const = 0;

    // What stands in a statement for this value.
    virtual Text placeholder(const Value& value, FieldType type) const = 0;
    // The function that finds a text in another, literally.
    virtual Text position_function() const = 0;
    // Selects the name of every table and index, with the name of the table to which it belongs, a blank and the
    // statement that made it if the database keeps it; and the name of every table twice, with each of its columns
    // and the column's stored type, followed by its width check if the database keeps that apart.
    virtual Text catalogue_query() const = 0;
    // Run before tables are created.
    virtual QStringList prepare_for_tables() const = 0;
    // Rebuilds every index of the table, which is quoted.
    virtual Text reindex(const Text& table) const = 0;
    // Has the numbers of a table without a key, rebuilt with its rows, go on past its last; blank where its column of
    // them does so by itself.
    virtual Text continue_row_order(const Text& table) const = 0;

    // Whether a transaction is still open after its commit found the database busy.
    virtual bool survives_busy_commit() const = 0;
};

}  // namespace qev::engine
