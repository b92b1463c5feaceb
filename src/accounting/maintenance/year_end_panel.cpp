/*
 * Reads the period and the two revaluation accounts from the preferences when the panel is built,
 * and keeps them for restate to use once the operator has confirmed.
 */
#include "accounting/maintenance/year_end_panel.h"

#include "accounting/maintenance/slots.h"
#include "schema/currencies.h"

namespace qev {

YearEndPanel::YearEndPanel(Workstation& ws, ScreenOptions options, const Text& bad_period)
    : RunPanel{ws, std::move(options)},
      gain_{slot_account(ws.db, revaluation_gain_slot)},
      loss_{slot_account(ws.db, revaluation_loss_slot)} {
    const Conpre preferences = ws.db.find_or_blank(conpre, preferences_key);
    from = preferences.con_inicio;
    to = preferences.con_finali;
    // With a start of 1 January 2025 and an end of 31 December 2024 in the preferences, from
    // becomes 1 January 2024.
    if (from > to) from = date_from_ymd(from.year() - 1, from.month(), from.day());

    dates(from, to);
    check([this] { return !to.is_empty() && from <= to && to == end_of_month(to); }, bad_period);
}

void YearEndPanel::restate() {
    audited("Dif.Cam. y Dev.Mon." + audit_period(from, to), [this] {
        Date rate_date = to + 1;
        pbscoco(ws_, dollar_currency, rate_date);
        pcondifc(ws_, from, to, to, rate_date);
        // One of the two accounts is enough; with neither set, this step is skipped.
        if (!gain_.posting_code.is_zero() || !loss_.posting_code.is_zero())
            prevbuyc(ws_, from, to, to, rate_date, gain_, loss_);
    });
}

}  // namespace qev
