/*
 * Works out a line's national, foreign and dollar amounts from the one that was given, with the
 * rates of the entry's day. The balancing method starts a line from what the other lines lack, and
 * the follow methods recompute the amounts that depend on an edited one. A foreign amount in a
 * currency other than the dollar becomes national first, and dollars are then derived from that.
 * Only the line passed in changes; the database is read for rates.
 */
#include "suite/journal/line_amounts.h"

#include "accounting/journal/exchange_rates.h"

namespace qev::suite {
namespace {

constexpr auto to_cents = Rounding::half_away_from_zero;

}  // namespace

LineAmounts::LineAmounts(Database& db, Date day, Amounts others, int other_count)
    : db_{db}, day_{day}, others_{others}, other_count_{other_count} {}

// A currency that takes no rate counts as 1, dated the entry's day. An unknown rate comes back
// blank, and from_national turns its zero into a zero amount instead of dividing by it.
Cotiza LineAmounts::rate_of(int currency) const {
    if (!takes_exchange_rate(currency)) return {currency, day_, 1};
    return find_rate(db_, currency, day_).value_or(Cotiza{});
}

Decimal LineAmounts::from_national(Decimal amount, int currency) const {
    const Decimal rate = rate_of(currency).imp_cotiz;
    return rate.is_zero() ? Decimal{} : amount.divided_by(rate, 2, to_cents);
}

// Lines are rounded one by one. The one that balances the entry in one currency takes up the odd cents in the other.
Decimal LineAmounts::absorbing_rounding(Decimal converted, Decimal missing) const {
    // With 3 other lines the tolerance is 0.03: a converted 10.02 gives way to a missing 10.00,
    // but 10.04 stays.
    return (converted - missing).abs() <= Decimal::from_units(other_count_, 2) ? missing : converted;
}

void LineAmounts::balance(EntryLine& line) const {
    // An entry can balance in national currency and still be out in dollars; the dollars then
    // choose the side.
    const Decimal excess = others_.national.is_zero() ? others_.dollars : others_.national;
    line.debe_haber = excess > 0 ? credit_side : debit_side;
    const Amounts missing = missing_on_side_of(line);
    line.imp_mn = line.imp_me = missing.national;
    line.dol_ajusta = missing.dollars;
    line.fec_cotiza = rate_of(dollar_currency).fecha_coti;
}

void LineAmounts::follow_currency(EntryLine& line) const {
    line.imp_me = line.currency == dollar_currency ? line.dol_ajusta : from_national(line.imp_mn, line.currency);
}

void LineAmounts::follow_foreign(EntryLine& line) const {
    const Cotiza rate = rate_of(line.currency);
    line.imp_mn = line.imp_me.times(rate.imp_cotiz, 2, to_cents);
    if (line.currency != dollar_currency) return follow_national(line);

    line.dol_ajusta = line.imp_me;
    line.fec_cotiza = rate.fecha_coti;
    const Amounts missing = missing_on_side_of(line);
    if (line.dol_ajusta == missing.dollars) line.imp_mn = absorbing_rounding(line.imp_mn, missing.national);
}

void LineAmounts::follow_national(EntryLine& line) const {
    // The dollars of a dollar account are a fact: another national amount only means another rate.
    if (line.currency == dollar_currency) return;
    if (!takes_exchange_rate(line.currency)) line.imp_me = line.imp_mn;
    line.dol_ajusta = from_national(line.imp_mn, dollar_currency);
    line.fec_cotiza = rate_of(dollar_currency).fecha_coti;
    const Amounts missing = missing_on_side_of(line);
    if (line.imp_mn == missing.national) line.dol_ajusta = absorbing_rounding(line.dol_ajusta, missing.dollars);
}

}  // namespace qev::suite
