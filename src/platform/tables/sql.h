// Set-based statements, for batch runs and report queries. One text serves both engines, with "?" for each value.
#pragma once

#include "platform/tables/table.h"

namespace qev {

// A bound value. The engines store decimals differently, so a Decimal must come with its field: stored_as(...).
struct SqlValue {
    template <std::integral Integer>
    SqlValue(Integer whole) : value{whole}, type{number(19)} {}
    SqlValue(Date day) : value{day}, type{date()} {}
    SqlValue(Text words) : value{std::move(words)}, type{long_text()} {}
    SqlValue(const char* words) : SqlValue{Text{words}} {}
    SqlValue(Value any, FieldType as) : value{std::move(any)}, type{as} {}

    Value value;
    FieldType type;
};

using SqlValues = std::vector<SqlValue>;

inline SqlValue stored_as(const Member& member, Value value) {
    return {std::move(value), type_of(member)};
}

// A row of a result. NULL, from an outer join or an empty sum, reads as blank.
class SqlRow {
public:
    virtual int integer(int column) const = 0;
    virtual std::int64_t big_integer(int column) const = 0;
    // `decimals` are those of the field selected, or summed.
    virtual Decimal decimal(int column, int decimals = 2) const = 0;
    virtual Date date(int column) const = 0;
    virtual Text text(int column) const = 0;

protected:
    ~SqlRow() = default;
};

}  // namespace qev
