// The exchange rates of a currency, the latest first.
#include "platform/screens/list_panel.h"
#include "schema/currencies.h"
#include "suite/masters/rate_form.h"

namespace qev::suite {

// Lists the cotiza rows of one currency and opens edit_rate to change, delete or add one. The
// currency is settled first by quoted_currency, and the row source and the handlers all use that
// result. They hold the local variables by reference, which works because panel.run() ends before
// the function does.
void wcotizax(Workstation& ws, int currency) {
    currency = quoted_currency(ws, currency);
    Date latest;
    ListPanel<Cotiza> panel{
        ws, {.id = "WCotizax", .caption = "Trabajar con Cotizaciones", .help_topic = 40022, .header = Header::login}};
    panel.field(currency, "Moneda", &Moneda::cod_moneda).display_only().shows(moneda, &Moneda::nom_moneda);
    panel.field(latest, "Fecha <=");
    // An empty date gives all the currency's rates; a date gives those up to and including it.
    // Both walks are then reversed.
    panel.rows([&] {
        const auto rates = ws.db.walk(cotiza).matching(currency);
        return (latest.is_empty() ? rates : rates.through(currency, latest)).backwards();
    });
    panel.option_column();
    panel.column(&Cotiza::fecha_coti, "Fecha");
    panel.column("Día", text(9), [](const Cotiza& rate) { return day_name(rate.fecha_coti); });
    panel.column(&Cotiza::imp_cotiz, "Cotización");

    const auto offer = [&](char option, const Command& button, const char* mode) -> Action& {
        // The mode is captured by value because it is a parameter of offer, gone by the time the
        // handler runs. An empty list has no current row to read, hence the check first.
        const Handler open = [&, mode] {
            require(!panel.is_empty(), "Debe Seleccionar una Cotización");
            edit_rate(ws, currency, panel.current().fecha_coti, mode);
        };
        panel.option(option, open);
        return panel.on(button, open).then(Reload::keeping_row);
    };
    offer('1', command::edit, "UPD").tooltip("1=Modifica el Item Seleccionado");
    offer('6', command::remove, "DLT").tooltip("Eliminar Información (6)");
    panel.after_options(Reload::keeping_row);
    panel.on(command::add, [&] { edit_rate(ws, currency, {}, "INS"); })
        .tooltip("Ingresar Datos")
        .then(Reload::from_top);
    panel.run();
}

}  // namespace qev::suite
