// Sectors: a code and a name.
#include "platform/screens/transaction_form.h"
#include "programs/premises.h"
#include "schema/chart.h"
#include "schema/premises.h"

namespace qev::own {

void tsector(Workstation& ws, int code) {
    TransactionForm form{ws, {.id = "TSector", .caption = "Sectores", .help_topic = 134, .header = Header::company}};
    auto& top = form.level(sector);
    top.key(&Sector::cod_sector, "Codigo de Sector").fixed_unless_zero(code);
    top.field(&Sector::des_sector, "Descripción de Sector").capitals();
    top.select_with(wselsect);

    top.deletes_nearest_row();
    top.refuse_deletion_while(restri, {&Restri::cod_sector}, " Restricción ");
    top.refuse_deletion_while(seksec, {&Seksec::cod_sector}, " Sección en Sector ");
    top.refuse_deletion_while(secloc, {&Secloc::cod_sector}, " Sector en Local ");
    form.run();
}

}  // namespace qev::own
