// Stores the entry that restates, in dollars, the balances of the national-currency accounts.
#include "accounting/journal/exchange_rates.h"
#include "accounting/maintenance/batch_run.h"
#include "schema/accounting_preferences.h"
#include "suite/journal_maintenance/restatement.h"

namespace qev::suite {
namespace {

// Posts the gap between each national balance turned into dollars and the dollars on the books;
// the national amounts are left alone.
Postings differences(Database& db, Date from, Date to, Date rate_date) {
    const std::vector<MarkedBalance> balances = marked_balances(db, KeptIn::national_currency, from, to);
    // Returns before the rate is looked up, so a period without such balances does not fail for
    // want of one.
    if (balances.empty()) return {};
    const Decimal rate = require_rate(db, dollar_currency, rate_date).imp_cotiz;
    Postings postings;
    for (const auto& [target, currency, balance] : balances) {
        // A balance of 4000.00 at a rate of 40 is worth 100.00 dollars; with 95.00 on the books,
        // 5.00 is posted.
        const Decimal worth = balance.national.divided_by(rate, 2, Rounding::half_away_from_zero);
        if (worth != balance.dollars) postings[target].dollars = worth - balance.dollars;
    }
    return postings;
}

}  // namespace

void prevbuyc(Workstation& ws, Date from, Date to, Date entry_date, Date rate_date, const SlotAccount& gain,
              const SlotAccount& loss) {
    run_holding(ws, {&cabast}, [&] {
        ws.ui.show_status_message("Calculando la devaluación monetaria");
        Postings postings = differences(ws.db, from, to, rate_date);
        if (postings.empty()) return;
        // Wrapped in functions so that a counterpart is built only for an account that is going to
        // be used.
        const auto for_gains = [&] { return Counterpart{ws.db, gain, revaluation_gain_slot}; };
        const auto for_losses = [&] { return Counterpart{ws.db, loss, revaluation_loss_slot}; };
        // A posting code of zero means that the account was not given, and the other one then
        // takes both gains and losses. With only a loss account, both names end up as the loss
        // counterpart.
        const Counterpart gains = gain.posting_code.is_zero() ? for_losses() : for_gains();
        const Counterpart losses = loss.posting_code.is_zero() ? gains : for_losses();
        // A copy, since the counterparts are inserted into the original while it is being offset.
        for (const auto& [target, amounts] : Postings{postings}) {
            // Differences of zero were never posted, so whatever is not above zero is a loss.
            const Counterpart& counterpart = amounts.dollars > 0 ? gains : losses;
            postings[counterpart.in(target.branch)] += counterpart.against(amounts);
        }
        store_restatement(ws, entry_date, postings, "Devaluación monetaria", rate_date);
    });
}

}  // namespace qev::suite
