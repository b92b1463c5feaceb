// Chooses a currency. Auxiliary accounting has no currencies to choose from.
#include "platform/screens/list_panel.h"
#include "programs/accounting_preferences.h"
#include "programs/currencies.h"
#include "schema/currencies.h"

namespace qev::own {

// Lists the currencies under a code and name filter and puts the code of the chosen one in
// `currency`. It serves as the prompt of other screens, such as tcambio.
void wselmone(Workstation& ws, int& currency) {
    Text auxiliary;
    pconaux(ws, auxiliary);
    // Leaves before the panel is built, so the caller's `currency` stays as it was.
    if (auxiliary == "S") return;

    PromptPanel<Moneda> prompt{ws, {.id = "WSelmone", .caption = "Seleccionar Monedas", .help_topic = 40045}};
    prompt.filter_by_code_and_name(moneda, &Moneda::cod_moneda, &Moneda::nom_moneda, "Código >=", "Nombre : :");
    prompt.column(&Moneda::cod_moneda, " Código ");
    prompt.column(&Moneda::nom_moneda, " Nombre de Moneda ").capitals().help(40045);
    prompt.on(command::add, [&] { tpmoned(ws, 0); }).tooltip("Ingresar Datos").then(Reload::from_top);
    prompt.choose(&Moneda::cod_moneda, currency);
}

}  // namespace qev::own
