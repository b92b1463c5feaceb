// Edits a currency, or adds one.
#include "masters/currencies/quotation.h"
#include "suite/masters/named_record.h"

namespace qev::suite {

// Runs a form on one moneda row: currency 0 asks for an insert, any other code for an update of
// that row. named_record supplies the code and name fields, and the rest are added to the same
// record before the form runs.
void tpmoned(Workstation& ws, int currency) {
    TransactionForm form{ws, {.id = "TPMoned", .caption = "Moneda", .help_topic = 40022, .header = Header::company}};
    const EditRequest request{currency, currency == 0 ? "INS" : "UPD"};
    auto& top = named_record(form, moneda, &Moneda::cod_moneda, &Moneda::nom_moneda, request, 1);
    top.field(&Moneda::simbolo_mo, "Símbolo");
    top.field(&Moneda::monecotiza, "Tipo").choices(quotation_kinds());
    // The limit is inclusive: 0 passes, while -1 is refused with this message.
    top.field(&Moneda::redondeo_m, "Redondeo").at_least(0, "Campo Redondeo fuera del rango");
    top.field(&Moneda::diferencia, "Tolerancia").at_least(0, "Campo Tolerancia fuera del rango");
    top.field(&Moneda::listaprere, "Redondeo Lista Precios").at_least(0, "Campo Redondeo fuera del rango");
    top.on_new([&] { top.row().monecotiza = "C"; });
    form.run();
}

}  // namespace qev::suite
