// The range of amounts that bounds a stored job position in the statistics-and-census returns.
#include "platform/screens/transaction_form.h"
#include "platform/tables/database.h"
#include "schema/work_catalogs.h"

namespace qev::suite {

void teyccar(Workstation& ws, int& position) {
    // The positions are kept in their own form; this one sets limits and never makes a position.
    require(ws.db.exists(cargos, position), "No existe Cargo.");
    TransactionForm form{
        ws, {.id = "TEyCCar", .caption = "Límites de Cargos", .help_topic = 40085, .header = Header::company}};
    auto& top = form.record(cargos);
    top.key(&Cargos::cod_cargo, "Código").fixed(position);
    top.field(&Cargos::des_cargo, "Nombre").display_only();
    top.field(&Cargos::deimpo, "Desde Importe");
    top.field(&Cargos::haimpo, "Hasta Importe");
    // On confirming, so that both ends can be moved past each other on the way.
    top.before_write([&top] { require(top.row().deimpo <= top.row().haimpo, "Verificar Rango de Importes"); });
    form.run();
}

}  // namespace qev::suite
