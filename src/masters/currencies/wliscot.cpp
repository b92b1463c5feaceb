// Asks for the listing of exchange rates.
#include "platform/screens/parameter_panel.h"
#include "platform/tables/database.h"
#include "programs/currencies.h"
#include "schema/currencies.h"

namespace qev::own {

void wliscot(Workstation& ws) {
    int from_currency = dollar_currency, to_currency = dollar_currency;
    Date from = start_of_month(ws.today()), to = ws.today();

    ParameterPanel panel{ws, {.id = "WLisCot", .caption = "Emisión Cotizaciones", .help_topic = 40018}};
    panel.range(from_currency, to_currency, "Monedas", &Moneda::cod_moneda, wselmone);
    panel.period(from, to);
    panel.action(command::choose).tooltip("Seleccionar Moneda ->F4");
    panel.check([&] { return ws.db.exists(moneda, from_currency); }, "Verificar Rango de Monedas");

    const auto list_on = [&](const char* medium) { rcotizac(ws, from_currency, to_currency, from, to, medium); };
    panel.prints([&](Output output) { list_on(output == Output::printer ? "PRN" : "SCR"); });
    // The listing asks for its own file. These two are reached only from the menu.
    panel.on(command::to_file, panel.checked([&] { list_on("XLS"); })).tooltip("Exportar a Archivo").disabled();
    panel.on(command::to_spreadsheet, panel.checked([&] { list_on("MSE"); })).tooltip("Enviar a Excel").disabled();
    panel.run();
}

}  // namespace qev::own
