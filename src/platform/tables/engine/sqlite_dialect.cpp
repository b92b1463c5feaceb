#include "platform/tables/engine/sqlite_dialect.h"

namespace qev::engine {

QVariant SqliteDialect::stored_number(Decimal number, int decimals) const {
    if (const auto exact = number.exactly(decimals)) return qint64{exact->units()};
    // Only ever compared: a point between the two nearest stored values, or beyond them all.
    if (number.scale() < decimals) return number < 0 ? -1e30 : 1e30;
    const auto nearer_zero = static_cast<double>(number.rounded(decimals, Rounding::toward_zero).units());
    return nearer_zero + (number < 0 ? -0.5 : 0.5);
}

Text SqliteDialect::catalogue_query() const {
    return "SELECT name, tbl_name, '', coalesce(sql, '') FROM sqlite_master"
           " UNION ALL SELECT item.name, item.name, field.name, field.type"
           " FROM sqlite_master item, pragma_table_info(item.name) field WHERE item.type = 'table'";
}

}  // namespace qev::engine
