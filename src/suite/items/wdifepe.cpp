// Chooses a paid holiday.
#include "platform/screens/list_panel.h"
#include "schema/salary_items.h"

namespace qev::suite {

void wdifepe(Workstation& ws, int& month, int& day) {
    PromptPanel<Difepe> prompt{ws, {.id = "WDiFePe", .caption = "Seleccionar Dia Feriado", .help_topic = 156}};
    prompt.rows([&ws] { return ws.db.walk(difepe); });
    prompt.column(&Difepe::perfmes, "Mes");
    prompt.column(&Difepe::perfdia, "Día");
    prompt.column(&Difepe::perfdet, "Detalle");
    prompt.column(&Difepe::perffiova, "Tipo");
    // Month and day together tell a holiday, so both are handed back. If the user leaves without
    // choosing, the caller's values stay as they were.
    if (const auto chosen = prompt.choose()) {
        month = chosen->perfmes;
        day = chosen->perfdia;
    }
}

}  // namespace qev::suite
