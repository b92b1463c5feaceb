// Chooses a branch. Auxiliary accounting has no branches to choose from.
#include "platform/screens/list_panel.h"
#include "programs/accounting_preferences.h"
#include "programs/company.h"
#include "schema/company.h"

namespace qev::own {

void wselsucu(Workstation& ws, int& branch) {
    Text auxiliary;
    pconaux(ws, auxiliary);
    // With "S" the list is not opened, and branch keeps the value the caller passed in.
    if (auxiliary == "S") return;

    PromptPanel<Sucu> prompt{ws, {.id = "WSelSucu", .caption = "Seleccionar Sucursal", .help_topic = 40053}};
    prompt.filter_by_code_and_name(sucu, &Sucu::sucucod, &Sucu::sucunom, "Código >=", "Nombre : :");
    prompt.column(&Sucu::sucucod, " Cód. ");
    prompt.column(&Sucu::sucunom, " Nombre Sucursal ").capitals().help(40053);
    // A new branch has no code yet, hence the 0.
    prompt.on(command::add, [&] { tsucurs(ws, 0, "INS"); }).tooltip("Ingresar Datos").then(Reload::from_top);
    // The caller's own variable is handed over, since nothing is returned to carry the chosen
    // code.
    prompt.choose(&Sucu::sucucod, branch);
}

}  // namespace qev::own
