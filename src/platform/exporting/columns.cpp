/*
 * Takes a column's type from its table's declaration or else from the member's storage, and tells
 * amounts from other numbers.
 */
#include "platform/exporting/columns.h"

#include "platform/tables/table.h"

namespace qev {

FieldType column_type_of(const Member& member) {
    if (const Column* declared = find_column(member)) return declared->type;
    switch (member.storage()) {
    case Slot::Storage::int32: return number(6);
    case Slot::Storage::int64: return number(12);
    case Slot::Storage::decimal: return number(15, 2);
    case Slot::Storage::date: return date();
    case Slot::Storage::text: return text(30);
    }
    return {};
}

bool is_amount(FieldType type) {
    // Width 15 with 2 decimals leaves 13 places and passes; width 7 with 2 leaves 5 and does not.
    return type.kind == ValueKind::number && type.decimals > 0 && type.width - type.decimals > 6;
}

}  // namespace qev
