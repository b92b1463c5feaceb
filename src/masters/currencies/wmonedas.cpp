// The list of currencies, which leads to their exchange rates.
#include "masters/currencies/quotation.h"
#include "platform/screens/list_panel.h"
#include "programs/currencies.h"

namespace qev::own {
namespace {

// Lists the currencies and leads from the current row to its data, all its rates or today's rate.
// wmonedas has declare_list lay out the filter and columns, then binds the work to options and
// buttons before it runs the panel. The rate screens are reached through a check on the currency,
// while editing has none. The handlers refer to the panel and the workstation, which last until
// run returns.
constexpr int panel_topic = 40022;
constexpr Command all_rates{.name = "Cotizaciones", .picture = "cotiza.bmp", .rank = 20};
constexpr Command todays_rate{.name = "Cotización del Día", .picture = "cothoy.bmp", .rank = 21};

// Finds the caption by searching the short list of kinds, so a currency with "A" is shown as
// "Arbitraje". A value that is not in the list gives an empty cell and no error.
Text quotation_kind_of(const Moneda& currency) {
    for (const Choice& kind : quotation_kinds()) {
        if (kind.value == currency.monecotiza) return kind.caption;
    }
    return {};
}

void declare_list(ListPanel<Moneda>& panel) {
    panel.filter_by_code_and_name(moneda, &Moneda::cod_moneda, &Moneda::nom_moneda, "Código >=", "Nombre : :");
    panel.option_column();
    panel.column(&Moneda::cod_moneda, " Cód. ");
    panel.column(&Moneda::simbolo_mo, " Símbolo ");
    panel.column(" Tipo ", text(13), quotation_kind_of);
    panel.column(&Moneda::nom_moneda, " Descripción ").capitals().help(panel_topic);
    panel.column(&Moneda::redondeo_m, " Redondeo ");
    panel.column(&Moneda::diferencia, " Tolerancia ");
    panel.column(&Moneda::listaprere, " L.Precio Redondeo ").help(panel_topic);
}

}  // namespace

void wmonedas(Workstation& ws) {
    ListPanel<Moneda> panel{
        ws, {.id = "WMonedas", .caption = "Trabajar con Monedas", .help_topic = panel_topic, .header = Header::login}};
    declare_list(panel);

    // Gives one handler to both the typed option and the button, so that the two routes cannot
    // come to differ.
    const auto offer = [&](char option, const Command& button, Text tooltip, const Handler& work) {
        panel.option(option, work);
        panel.on(button, work).tooltip(std::move(tooltip));
    };
    // Makes the check and fetches the code in one step. It is called among the arguments of the
    // rate screens, so the check comes before either screen is entered.
    const auto quoted_currency = [&] {
        require_quoted(panel.current().cod_moneda);
        return panel.current().cod_moneda;
    };
    offer('1', command::edit, "1=Modifica el Item Seleccionado", [&] {
        tpmoned(ws, panel.current().cod_moneda);
        panel.reload();
    });
    offer('2', all_rates, "2=Trabajar con Cotizaciones de una Moneda", [&] { wcotizax(ws, quoted_currency()); });
    offer('3', todays_rate, "3=Cotización del Dia", [&] { tdaycot(ws, quoted_currency(), ws.today()); });
    // Option 1 reloads the list in its own handler, so no further reload is asked for here.
    panel.after_options(Reload::no);
    panel.on(command::add, [&] { tpmoned(ws, 0); }).tooltip("Ingresar Datos").then(Reload::from_top);
    panel.on(command::print, [&] { wrepomon(ws); }).tooltip("F3=Emite Reportes");
    panel.run();
}

}  // namespace qev::own
