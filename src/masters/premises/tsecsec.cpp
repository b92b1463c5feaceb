// A sector, and the sections allowed in it.
#include "masters/premises/sector_guards.h"
#include "platform/screens/transaction_form.h"
#include "programs/premises.h"
#include "schema/accounting_preferences.h"
#include "schema/journal.h"
#include "schema/premises.h"
#include "schema/users.h"

namespace qev::own {

// Edits a sector and, in a grid beneath it, its pairs with sections. The top level has the
// deletion rules shared with tsector, and the grid adds rules of its own for single pairs.
void tsecsec(Workstation& ws) {
    TransactionForm form{ws,
                         {.id = "TSecSec",
                          .caption = "Secciones en Sector",
                          .help_topic = 131,
                          .header = Header::login,
                          .qev_as_a_word = true}};
    auto& top = form.level(sector);
    top.key(&Sector::cod_sector, "Sector");
    top.field(&Sector::des_sector, {}).capitals().same_line();
    guard_sector_deletion(top);

    // The grid hangs from the top level, which supplies the sector, so only the section is
    // declared as a key here.
    auto& pairs = form.grid(seksec, &top);
    pairs.key(&Seksec::cod_seccio, " Sección ").prompt(wselsecc).refers_to(seccio, "No existe Sección.");
    const auto section_name = [&] { return ws.db.find_or_blank(seccio, pairs.row().cod_seccio).des_seccio; };
    pairs.display(" Detalle ", type_of(&Seccio::des_seccio), section_name).capitals().help(50245);
    // Asks before a pair is written, and throws on any other answer than yes, so that the write is
    // not reached.
    pairs.before_write([&] {
        if (!ws.ui.ask_confirmation("Los datos son correctos (S/N)?", Answer::yes)) throw Cancelled{};
    });
    // These rules match both codes together. An entry with sector 2 and section 5 holds the pair 2
    // and 5, but not the pair 3 and 5.
    pairs.refuse_deletion_while(linast, {&Linast::cod_sector, &Linast::cod_seccio}, " LinAsto ");
    pairs.refuse_deletion_while(login, {&Login::cod_sector, &Login::cod_seccio}, " Puesto ");
    pairs.refuse_deletion_while(conaut, {&Conaut::cod_sector, &Conaut::cod_seccio}, " Preferencia Contabilidad ");
    pairs.refuse_deletion_while(sekzls, {&Sekzls::cod_sector, &Sekzls::cod_seccio}, " Sección en Local/Sector ");
    form.run();
}

}  // namespace qev::own
