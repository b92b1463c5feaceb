// The items of automatic entries: the slot numbers, and what each is for.
#include "platform/screens/transaction_form.h"
#include "schema/accounting_preferences.h"

namespace qev::own {

void tconite(Workstation& ws) {
    TransactionForm form{ws,
                         {.id = "TConIte",
                          .caption = "Items Asientos Automáticos",
                          .help_topic = 143,
                          .header = Header::login,
                          .qev_as_a_word = true}};
    auto& items = form.grid(conite);
    // Item numbers start at 1, the same lower limit that the preferences form puts on its slots.
    items.key(&Conite::connropant, " Item ").at_least(1, "Campo Item fuera del rango");
    items.field(&Conite::itemhelp, " Help ").capitals().help(0);
    items.grid().rows_shown(12);
    // The automatic entries refer to an item by its number, so an item that one of them still uses
    // has to stay; otherwise that slot would point at nothing.
    items.refuse_deletion_while(conaut, {&Conaut::connropant}, " Preferencia Contabilidad ");
    form.run();
}

}  // namespace qev::own
