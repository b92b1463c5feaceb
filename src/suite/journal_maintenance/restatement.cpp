/*
 * Reads the balances that the two exchange-difference entries start from, and stores the entry
 * that results. marked_balances sums the period's lines by branch, account and currency. Its
 * callers turn those sums into postings, add the counterparts and pass them to store_restatement,
 * which must therefore receive postings that are already complete.
 */
#include "suite/journal_maintenance/restatement.h"

#include "accounting/journal/posting.h"
#include "platform/tables/database.h"
#include "schema/currencies.h"

namespace qev::suite {

std::vector<MarkedBalance> marked_balances(Database& db, KeptIn kept_in, Date from, Date to) {
    // Foreign accounts are those with a currency code above the national one, hence the ">" below;
    // a lower code would match neither choice.
    const std::string sql = std::string{"SELECT rengsucu, cod_imputa, cod_moneda, "} + balance_sums + R"(
        FROM rubros JOIN imputa USING (cod_rubro) JOIN linast USING (cod_imputa) JOIN cabast USING (nro_asient)
        WHERE dif_cambio = 'S' AND cod_moneda )" +
                            (kept_in == KeptIn::national_currency ? "=" : ">") + R"( ?
          AND fecha_asie BETWEEN ? AND ? AND NOT (fecha_asie = ? AND asto_actua = ?)
        GROUP BY rengsucu, cod_imputa, cod_moneda)";
    std::vector<MarkedBalance> balances;
    db.select(sql.c_str(), {national_currency, from, to, to, closing_entry_kind}, [&](const SqlRow& row) {
        // Only the branch and the account are set in the target, so the balances of all its
        // sectors and sections are restated as one. The sums start at column 3, after the three
        // grouping columns.
        balances.push_back({{row.integer(0), row.decimal(1)}, row.integer(2), amounts_at(row, 3)});
    });
    return balances;
}

// The kind given here is the one by which pbcoasdi finds the entry of a day.
void store_restatement(Workstation& ws, Date day, const Postings& postings, const Text& description, Date rate_date) {
    add_entries(ws.db, {automatic_entry(ws, day, exchange_difference_entry_kind, postings, description, rate_date)});
}

}  // namespace qev::suite
