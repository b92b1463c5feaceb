// The liquidation types, as one grid. A type that anything liquidated or to be liquidated names stays.
#include "platform/screens/transaction_form.h"
#include "programs/salary_items.h"
#include "schema/liquidation.h"
#include "schema/salary_items.h"

namespace qev::own {

void ttiliq(Workstation& ws) {
    TransactionForm form{
        ws, {.id = "TTiLiq", .caption = "Tipos de Liquidacion", .help_topic = 96, .header = Header::company}};
    auto& types = form.grid(liqtip);
    types.grid().rows_shown(12);
    types.key(&Liqtip::liq_tipo, " Tipo ").capitals();
    types.field(&Liqtip::deslitip, " Descripción ").capitals().help(96);
    // Exactly S or N is accepted, so a blank is refused as well. The rule looks at the grid's
    // current row when it runs, not at the row there was when it was declared.
    types.field(&Liqtip::porbcmat, " BancoMat ").capitals().rule([&types] {
        const Text& paid = types.row().porbcmat;
        require(paid == "S" || paid == "N", "Campo Se Paga Por Bancomat fuera del rango");
    });
    // One row in any of these four tables that names the type is enough to refuse its deletion. A
    // new table that stores a liquidation type needs its own line here, with its own column:
    // habyde calls it tli_hade, the others liq_tipo.
    types.refuse_deletion_while(licenc, {&Licenc::liq_tipo}, " Licenc ");
    types.refuse_deletion_while(habyde, {&Habyde::tli_hade}, " Habyde ");
    types.refuse_deletion_while(revape, {&Revape::liq_tipo}, " ReVaPe ");
    types.refuse_deletion_while(litife, {&Litife::liq_tipo}, " LiTiFe ");
    form.run();
}

}  // namespace qev::own
