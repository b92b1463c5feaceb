/*
 * Turns an `EntrySet` into SQL that corrects header totals, adds entries to the monthly balances,
 * or takes them out and deletes them. Adding and removing share one select that sums lines by
 * `cod_imputa` and `rengsucu`, so they move the same amounts in opposite directions. Each
 * statement must receive its values in the order of its `?` marks.
 */
#include "accounting/journal/entry_set.h"

#include "accounting/journal/monthly_balances.h"
#include "platform/tables/database.h"

namespace qev {
namespace {

// Its first value is the month's end, and the others are those of the set.
std::string sums_by_balance_row(const EntrySet& entries) {
    return std::string{"SELECT "} + movement_sums + ", cod_imputa, ? AS rubfecha, rengsucu AS sucucod " +
           "FROM cabast JOIN linast USING (nro_asient) WHERE " + entries.condition + " GROUP BY cod_imputa, rengsucu";
}

void execute_for_month(Database& db, const std::string& sql, Date month_end, SqlValues values) {
    // The month's mark stands in the select list, ahead of the condition, so its value goes first:
    // a set dated A to B gives month end, A, B.
    values.insert(values.begin(), month_end);
    db.execute(sql.c_str(), values);
}

}  // namespace

// Three numbers give `nro_asient IN (?,?,?)`. At least one is expected, as the text starts with
// one mark.
EntrySet EntrySet::numbered(std::span<const int> numbers) {
    std::string marks = "?";
    for (std::size_t count = 1; count < numbers.size(); ++count) marks += ",?";
    return {"nro_asient IN (" + marks + ")", {numbers.begin(), numbers.end()}};
}

EntrySet EntrySet::operator&(const EntrySet& other) const {
    // Text and values are joined in the same order, so marks and values still match. A condition
    // with `OR` has to bring its own parentheses, as `AND` binds tighter.
    EntrySet both{condition + " AND " + other.condition, values};
    both.values.insert(both.values.end(), other.values.begin(), other.values.end());
    return both;
}

Movements movements_at(const SqlRow& row, int column) {
    // Follows the order of `movement_sums`: from column 2, the debit is in 2 to 4 and the credit
    // in 5 to 7.
    const auto side = [&](int at) { return Amounts{row.decimal(at), row.decimal(at + 1), row.decimal(at + 2)}; };
    return {side(column), side(column + 3)};
}

void recompute_totals(Database& db, const EntrySet& entries) {
    // `COALESCE` gives 0 where an entry has no lines on a side and `SUM` alone would give null.
    const std::string sums = R"(
        (SELECT COALESCE(SUM(CASE WHEN debe_haber = 'D' THEN imp_mn END), 0),
                COALESCE(SUM(CASE WHEN debe_haber <> 'D' THEN imp_mn END), 0),
                COALESCE(SUM(CASE WHEN debe_haber = 'D' THEN dol_ajusta END), 0),
                COALESCE(SUM(CASE WHEN debe_haber <> 'D' THEN dol_ajusta END), 0)
         FROM linast WHERE linast.nro_asient = cabast.nro_asient))";
    const std::string totals = "(tmn_debe, tmn_haber, tda_debe, tda_haber)";
    // The sums are used twice, to write and to compare, but contain no marks, so the set's values
    // are passed once.
    const std::string sql =
        "UPDATE cabast SET " + totals + " = " + sums + " WHERE " + entries.condition + " AND " + totals + " <> " + sums;
    db.execute(sql.c_str(), entries.values);
}

// Adds to what is stored, so a second run on the same set would count its entries twice.
void add_to_balances(Database& db, const EntrySet& entries, Date month_end) {
    execute_for_month(db, into_balances + sums_by_balance_row(entries) + adding_to_stored_balances, month_end,
                      entries.values);
}

void remove_entries(Database& db, const EntrySet& entries, Date month_end) {
    // The balances come first, because the amounts are summed from lines that are deleted below.
    execute_for_month(db,
                      R"(
        UPDATE cosame SET rubmnd = cosame.rubmnd - gone.rubmnd, rubmnc = cosame.rubmnc - gone.rubmnc,
                          rubmed = cosame.rubmed - gone.rubmed, rubmec = cosame.rubmec - gone.rubmec,
                          rubdad = cosame.rubdad - gone.rubdad, rubdac = cosame.rubdac - gone.rubdac
        FROM ()" + sums_by_balance_row(entries) +
                          R"() gone
        WHERE cosame.cod_imputa = gone.cod_imputa AND cosame.rubfecha = gone.rubfecha
          AND cosame.sucucod = gone.sucucod)",
                      month_end, entries.values);
    // Lines and footers find their entries through `cabast`, so the headers go last; deleted
    // earlier, they would leave the other two statements nothing to match.
    const std::string headers = "cabast WHERE " + entries.condition;
    const std::string theirs = " WHERE nro_asient IN (SELECT nro_asient FROM " + headers + ")";
    for (const std::string& rows : {"linast" + theirs, "pieast" + theirs, headers})
        db.execute(("DELETE FROM " + rows).c_str(), entries.values);
}

}  // namespace qev
