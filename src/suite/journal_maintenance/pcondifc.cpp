// Stores the entry that restates, in national currency, the balances of the foreign-currency accounts.
#include "accounting/journal/exchange_rates.h"
#include "accounting/maintenance/batch_run.h"
#include "accounting/maintenance/slots.h"
#include "suite/journal_maintenance/restatement.h"

namespace qev::suite {
namespace {

// Compares what each foreign balance is worth at the rate with the national amount on the books,
// and posts only the gap.
Postings differences(Database& db, Date from, Date to, Date rate_date) {
    std::map<int, Decimal> rates;
    Postings postings;
    for (const auto& [target, currency, balance] : marked_balances(db, KeptIn::foreign_currency, from, to)) {
        if (!takes_exchange_rate(currency)) continue;
        // Kept per currency, with zero meaning not looked up yet. The rate is required only once a
        // foreign balance needs it, so a currency whose balances are all zero can do without one.
        Decimal& rate = rates[currency];
        if (rate.is_zero() && !balance.foreign.is_zero()) rate = require_rate(db, currency, rate_date).imp_cotiz;
        // A balance of 100.00 at a rate of 39.50 is worth 3950.00; with 3900.00 on the books,
        // 50.00 is posted. A foreign balance of zero is worth zero, so whatever national amount
        // remains is cleared.
        const Decimal worth = balance.foreign.times(rate, 2, Rounding::half_away_from_zero);
        if (worth != balance.national) postings[target].national = worth - balance.national;
    }
    return postings;
}

}  // namespace

void pcondifc(Workstation& ws, Date from, Date to, Date entry_date, Date rate_date) {
    run_holding(ws, {&cabast}, [&] {
        ws.ui.show_status_message("Calculando las diferencias de cambio");
        Postings postings = differences(ws.db, from, to, rate_date);
        // Leaves before the counterpart's slot is read, so no entry is stored when nothing
        // differs.
        if (postings.empty()) return;
        const Counterpart counterpart{ws.db, slot_account(ws.db, difference_slot), difference_slot};
        // Loops over a copy, because the body adds counterpart postings to the map and those must
        // not be offset in turn. Targets of one branch add up in the same counterpart, hence the
        // +=.
        for (const auto& [target, amounts] : Postings{postings})
            postings[counterpart.in(target.branch)] += counterpart.against(amounts);
        store_restatement(ws, entry_date, postings, "Diferencia de cambio", rate_date);
    });
}

}  // namespace qev::suite
