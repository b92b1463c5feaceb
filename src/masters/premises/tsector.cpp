// Sectors: a code and a name.
#include "masters/premises/sector_guards.h"
#include "platform/screens/transaction_form.h"
#include "programs/premises.h"
#include "schema/premises.h"

namespace qev::own {

// Edits a sector without its sections. A `code` other than 0 fixes the key, and the rules for
// deletion come from guard_sector_deletion, so they match those of tsecsec.
void tsector(Workstation& ws, int code) {
    TransactionForm form{ws, {.id = "TSector", .caption = "Sectores", .help_topic = 134, .header = Header::company}};
    auto& top = form.level(sector);
    top.key(&Sector::cod_sector, "Codigo de Sector").fixed_unless_zero(code);
    top.field(&Sector::des_sector, "Descripción de Sector").capitals();
    top.select_with(wselsect);
    guard_sector_deletion(top);
    form.run();
}

}  // namespace qev::own
