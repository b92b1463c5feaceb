/*
 * Sums entry lines in memory by posting code, month end and branch, then writes each sum to cosame
 * relative to what is stored, so no balance is read first. Adding goes out as upserts of many
 * rows, taking away as one update per key. Both rely on append, whose value order has to match the
 * placeholders of both statements.
 */
#include "accounting/journal/monthly_balances.h"

#include <map>
#include <string>

#include "platform/tables/database.h"

namespace qev {
namespace {

// At nine values a row, a full statement carries 1800 parameters.
constexpr int rows_per_statement = 200;

struct BalanceKey {
    Decimal posting_code;
    Date month_end;
    int branch;

    auto operator<=>(const BalanceKey&) const = default;
};

// Entries of 3 and 20 May with lines on code 101, branch 1, share the key (101, 31 May, 1), so
// they reach the table as one row.
std::map<BalanceKey, Movements> sums_of(std::span<const Entry> entries) {
    std::map<BalanceKey, Movements> sums;
    for (const Entry& entry : entries) {
        const Date month_end = end_of_month(entry.header.fecha_asie);
        for (const Linast& line : entry.lines) sums[{line.cod_imputa, month_end, line.rengsucu}].add(line);
    }
    return sums;
}

// The six movement fields, and then the key.
void append(SqlValues& values, const BalanceKey& key, const Movements& sums) {
    static const FieldType national = type_of(&Cosame::rubmnd), foreign = type_of(&Cosame::rubmed),
                           dollars = type_of(&Cosame::rubdad), code = type_of(&Cosame::cod_imputa);
    // Debit comes first, as in the column list: national, foreign, dollars, then the same for
    // credit.
    for (const Amounts& side : {sums.debit, sums.credit})
        values.insert(values.end(), {{side.national, national}, {side.foreign, foreign}, {side.dollars, dollars}});
    values.insert(values.end(), {{key.posting_code, code}, key.month_end, key.branch});
}

std::string addition_of(int rows) {
    std::string sql = std::string{into_balances} + "VALUES ";
    for (int row = 0; row < rows; ++row) sql += row == 0 ? "(?,?,?,?,?,?,?,?,?)" : ",(?,?,?,?,?,?,?,?,?)";
    return sql + adding_to_stored_balances;
}

}  // namespace

void add_to_balances(Database& db, std::span<const Entry> entries) {
    const std::map<BalanceKey, Movements> sums = sums_of(entries);
    // With 450 keys the statements carry 200, 200 and 50 rows; with none, nothing is executed.
    for (auto next = sums.begin(); next != sums.end();) {
        SqlValues values;
        int rows = 0;
        for (; next != sums.end() && rows < rows_per_statement; ++next, ++rows)
            append(values, next->first, next->second);
        db.execute(addition_of(rows).c_str(), values);
    }
}

void take_from_balances(Database& db, const Entry& entry) {
    for (const auto& [key, sums] : sums_of({&entry, 1})) {
        SqlValues values;
        append(values, key, sums);
        db.execute(
            "UPDATE cosame SET rubmnd = rubmnd - ?, rubmed = rubmed - ?, rubdad = rubdad - ?, "
            "rubmnc = rubmnc - ?, rubmec = rubmec - ?, rubdac = rubdac - ? "
            "WHERE cod_imputa = ? AND rubfecha = ? AND sucucod = ?",
            values);
    }
}

}  // namespace qev
