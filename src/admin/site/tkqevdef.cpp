// The dictionary of the fields that print formats can use.
#include "platform/screens/transaction_form.h"
#include "schema/site.h"

namespace qev::own {

// A single grid without a parent level, so the dictionary is maintained as one table, with codigo
// as its key.
void tkqevdef(Workstation& ws) {
    TransactionForm form{
        ws, {.id = "TkQEVDef", .caption = "Campos para Formato", .help_topic = 169, .header = Header::login}};
    auto& fields = form.grid(qevdef);
    fields.grid().rows_shown(14);
    fields.key(&Qevdef::codigo, " Código ");
    fields.field(&Qevdef::referencia, " Descripción ");
    fields.field(&Qevdef::code_block, " Bloque de código ");
    fields.field(&Qevdef::largo, " Largo ");
    fields.field(&Qevdef::may_hide, " Puedo esconderlo? ");
    // Disables the buttons of the top bar one by one; those elsewhere on the form are left as they
    // are.
    for (Action* button : form.buttons(Bar::top)) button->disabled();
    form.run();
}

}  // namespace qev::own
