// Chooses a status of payment documents.
#include "platform/screens/list_panel.h"
#include "programs/payment_documents.h"
#include "schema/payment_documents.h"

namespace qev::own {

void wselofst(Workstation& ws, int& status) {
    PromptPanel<Ofst> prompt{ws, {.id = "WSelOFSt", .caption = "Seleccionar Status Doc. Fin.", .help_topic = 40047}};
    prompt.rows([&] { return ws.db.walk(ofst); });
    prompt.column(&Ofst::opfistatus, " Status  ");
    prompt.column(&Ofst::opfistatde, " Descripción Status ").capitals();
    // When the statuses' form is the one waiting under this prompt, the call returns at once.
    prompt.on(command::add, [&] { tofstat(ws); }).tooltip("Ingresar Datos").then(Reload::keeping_row);
    prompt.on({.name = "Enter", .key = "Return", .menu = "", .bar = Bar::none}, [&] { prompt.grid().activate(); });
    prompt.choose(&Ofst::opfistatus, status);
}

}  // namespace qev::own
