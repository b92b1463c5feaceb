// Chooses a type of payment document, from the caller's type on.
#include "platform/screens/list_panel.h"
#include "schema/payment_documents.h"

namespace qev::own {

// `type` plays two parts: it bounds the list from below and it receives the choice, so the
// caller's value is replaced once a row is chosen.
void wselofti(Workstation& ws, Text& type) {
    Text name;
    PromptPanel<Oftip> prompt{ws, {.id = "WSelOfTi", .caption = "Seleccionar Tipo de Papel", .help_topic = 40048}};
    prompt.field(type, "Código >=", &Oftip::opfitipo).display_only();
    prompt.field(name, "Nombre : :", &Oftip::opfidesc).capitals().same_line();
    // Both fields are captured by reference, so each new walk uses the name as it then stands.
    prompt.rows([&] { return ws.db.walk(oftip).from(type).where(&Oftip::opfidesc, Is::containing, name); });
    prompt.column(&Oftip::opfitipo, " Tipo  ").capitals();
    prompt.column(&Oftip::opfidesc, " Descripción  ").capitals();
    prompt.action(command::add).tooltip("Ingresar Datos").hidden().then(Reload::from_top);
    prompt.choose(&Oftip::opfitipo, type);
}

}  // namespace qev::own
