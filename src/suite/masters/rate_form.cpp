/*
 * Settles which currency is meant and edits its rate for a day. quoted_currency comes first and
 * stops with an exception if no usable currency results; edit_rate then takes that code as a fixed
 * key. The date is fixed too, unless it came empty.
 */
#include "suite/masters/rate_form.h"

#include "masters/currencies/quotation.h"
#include "platform/screens/transaction_form.h"
#include "programs/currencies.h"

namespace qev::suite {
int quoted_currency(Workstation& ws, int currency) {
    if (currency == 0) wselmone(ws, currency);
    // Still 0 after the chooser means that the user left without picking one.
    if (currency == 0) throw Cancelled{};
    require(ws.db.exists(moneda, currency), "No existe Moneda.");
    require_quoted(currency);
    return currency;
}

void edit_rate(Workstation& ws, int currency, Date day, const Text& mode) {
    TransactionForm form{
        ws, {.id = "TDayCot", .caption = "Cotización del Día", .help_topic = 40022, .header = Header::company}};
    auto& top = form.level(cotiza);
    form.called_in(mode);
    form.closes_after_transaction();

    top.key(&Cotiza::cod_moneda, "Moneda")
        .fixed(currency)
        .refers_to(moneda, "No existe Moneda.")
        .shows(moneda, &Moneda::nom_moneda);
    top.key(&Cotiza::fecha_coti, "Fecha").fixed_unless_zero(day).required("Debe indicar la fecha");
    top.field(&Cotiza::imp_cotiz, "Cotización").at_least(0.0001_d, "La cotización debe ser mayor que cero");
    // Only a date left open gets today's as a proposal; a given one is already fixed in the key.
    top.on_new([&] {
        if (day.is_empty()) top.row().fecha_coti = ws.today();
    });
    // The form is for one rate, so the buttons that move to other rows are hidden.
    for (Action* move : form.buttons(Bar::top)) move->hidden();
    form.run();
}

}  // namespace qev::suite
