/*
 * Walks a currency's rows up to the day, skips those with a rate of zero or less and takes the
 * last; the second function turns an empty result into a refusal.
 */
#include "accounting/journal/exchange_rates.h"

#include "platform/tables/database.h"

namespace qev {

std::optional<Cotiza> find_rate(Database& db, int currency, Date day) {
    return db.walk(cotiza).from(currency).through(currency, day).where(&Cotiza::imp_cotiz, Is::greater, 0).last();
}

Cotiza require_rate(Database& db, int currency, Date day) {
    if (const auto rate = find_rate(db, currency, day)) return *rate;
    const Text name = Text::number(currency) + u' ' + db.find_or_blank(moneda, currency).nom_moneda;
    refuse("No hay cotización de la moneda " + name.trimmed() + " al " + date_to_text(day));
}

}  // namespace qev
