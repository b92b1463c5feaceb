// Chooses an item of the automatic entries. F12, which has no button, opens their form.
#include "platform/screens/list_panel.h"
#include "programs/accounting_preferences.h"
#include "schema/accounting_preferences.h"

namespace qev::own {

void wselcoit(Workstation& ws, int& item) {
    PromptPanel<Conite> prompt{ws, {.id = "WSelCoIt", .caption = "Seleccionar ITEMS Astos. Aut.", .help_topic = 40273}};
    prompt.filter_by_code_and_name(conite, &Conite::connropant, &Conite::itemhelp, "Código  >=", "Nombre  ::");
    prompt.column(&Conite::connropant, " Item ");
    prompt.column(&Conite::itemhelp, " Help ").capitals().help(0);
    prompt.on({.name = "Oculto", .key = "F12", .bar = Bar::none}, [&] { tconite(ws); });
    prompt.action(command::add).hidden().then(Reload::from_top);
    prompt.choose(&Conite::connropant, item);
}

}  // namespace qev::own
