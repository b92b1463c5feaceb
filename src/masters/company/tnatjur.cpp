// Legal natures: a code and a description.
#include "platform/screens/transaction_form.h"
#include "schema/company.h"
#include "schema/work_catalogs.h"

namespace qev::own {

// Edits all the legal natures in one grid, with the code as key and the description as its only
// other field.
void tnatjur(Workstation& ws) {
    TransactionForm form{
        ws, {.id = "TNatJur", .caption = "Naturaleza Jurídica", .help_topic = 171, .header = Header::company}};
    auto& natures = form.grid(natjur);
    natures.grid().rows_shown(12);
    natures.key(&Natjur::natjurid, " Código ");
    natures.field(&Natjur::natjurdsc, " Descripción ").capitals().help(171);
    // A code that platra rows still use cannot be deleted.
    natures.refuse_deletion_while(platra, {&Platra::natjurid}, " PlaTra ");
    form.run();
}

}  // namespace qev::own
