// The general numerator: the last entry number and the last "bolsa" number given.
#include "platform/screens/transaction_form.h"
#include "schema/journal.h"

namespace qev::own {

void tnroast(Workstation& ws) {
    TransactionForm form{
        ws, {.id = "TNroast", .caption = "Numeración de Asientos", .help_topic = 139, .header = Header::company}};
    auto& top = form.level(numast);
    top.key(&Numast::num_asto, "Numerador de Asientos").mask("999,999").help(0).fixed(general_numerator);
    top.field(&Numast::ult_asto, "Ultimo Número de Asiento")
        .mask("999,999")
        .help(0)
        .at_least(1, "Campo Ultimo Número de Asiento fuera del rango");
    top.field(&Numast::ultbols, "Ultimo Número de Bolsa").help(0);
    form.run();
}

}  // namespace qev::own
