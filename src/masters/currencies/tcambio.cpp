// The values of the notes and coins of every currency.
#include "platform/screens/transaction_form.h"
#include "programs/currencies.h"
#include "schema/currencies.h"

namespace qev::own {

// Edits the Cammon rows in a grid that shows twelve at a time. Currency and value are both keys,
// so a row is told apart by the pair, and one currency can have many values.
void tcambio(Workstation& ws) {
    TransactionForm form{
        ws, {.id = "TCambio", .caption = "Valores de monedas", .help_topic = 203, .header = Header::login}};
    auto& values = form.grid(cammon);
    values.grid().rows_shown(12);
    values.key(&Cammon::cod_moneda, " Moneda ")
        .prompt(wselmone)
        .refers_to(moneda, "No existe Moneda.")
        .at_least(0, "Campo Moneda fuera del rango");
    // Reads the code from the current row at each call, so the name follows the code and is not
    // entered here.
    const auto currency_name = [&] { return ws.db.find_or_blank(moneda, values.row().cod_moneda).nom_moneda; };
    values.display(" Nombre ", type_of(&Moneda::nom_moneda), currency_name).capitals();
    values.key(&Cammon::camvalor, " VALOR ").mask("9,999.99").at_least(0, "Campo Valor fuera del rango");
    form.run();
}

}  // namespace qev::own
