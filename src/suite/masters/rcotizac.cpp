// Lists the exchange rates of a range of currencies in a period. An empty date leaves its end of the period open.
#include "platform/printing/launcher.h"
#include "platform/printing/listing.h"
#include "platform/tables/database.h"
#include "programs/printing.h"
#include "schema/currencies.h"

namespace qev::suite {

// Picks the rates by currency range and period, then prints them grouped by currency.
void rcotizac(Workstation& ws, int from_currency, int to_currency, Date from, Date to, const Text& medium) {
    const auto destination = Launcher{ws}.destination_for(medium);
    // Without a destination nothing is read or printed.
    if (!destination) return;

    std::map<int, Text> names;
    // Loaded once, so that the group heading needs no lookup for each rate.
    for (const Moneda& currency : ws.db.walk(moneda)) names[currency.cod_moneda] = currency.nom_moneda;
    auto rates =
        ws.db.walk(cotiza).from(from_currency).through(to_currency).where(&Cotiza::fecha_coti, Is::at_least, from);
    // The upper limit is added only when there is one, since an empty date taken as the latest
    // allowed would shut out the dated rates.
    if (!to.is_empty()) rates = rates.where(&Cotiza::fecha_coti, Is::at_most, to);

    Listing<Cotiza> listing{ws, "Cotizaciones", *destination};
    listing.subtitle("Del " + period_text(ws, from, to));
    // The code leads the heading, so two currencies of the same name stay in separate groups.
    listing.group_by("Moneda",
                     [&](const Cotiza& rate) { return Text::number(rate.cod_moneda) + " " + names[rate.cod_moneda]; });
    listing.column("Fecha", &Cotiza::fecha_coti);
    listing.column(
        "Día", [](const Cotiza& rate) { return day_name(rate.fecha_coti); }, text(9));
    listing.column("Cotización", &Cotiza::imp_cotiz);
    listing.run(rates);
}

}  // namespace qev::suite
