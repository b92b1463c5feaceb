// A statistics-and-census code and its description; 0 adds one.
#include "platform/screens/transaction_form.h"
#include "schema/returns.h"

namespace qev::suite {

void tesycen(Workstation& ws, int& code) {
    TransactionForm form{
        ws, {.id = "TEsyCen", .caption = "Estadisticas y Censos", .help_topic = 40167, .header = Header::company}};
    auto& top = form.level(esce);
    top.key(&Esce::codeyc, "Código").fixed_or_new(code);
    // In capitals, as the list's filter expects.
    top.field(&Esce::deseyc, "Detalle").capitals().required("Debe indicar el detalle");
    form.run();
}

}  // namespace qev::suite
