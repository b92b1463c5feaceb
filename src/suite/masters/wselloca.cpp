// Chooses a premises, which is listed under the name of its branch.
#include "platform/screens/list_panel.h"
#include "schema/company.h"
#include "schema/premises.h"

namespace qev::suite {

void wselloca(Workstation& ws, int& premises) {
    PromptPanel<Sucu> prompt{ws, {.id = "WSelLoca", .caption = "Seleccionar Local"}};
    prompt.filter_by_code_and_name(sucu, &Sucu::sucucod, &Sucu::sucunom);
    prompt.only([&](const Sucu& branch) { return ws.db.exists(locale, branch.sucucod); });
    prompt.column(&Sucu::sucucod, "Código");
    prompt.column(&Sucu::sucunom, "Nombre");
    prompt.column(&Sucu::sucudir, "Dirección");
    prompt.choose(&Sucu::sucucod, premises);
}

}  // namespace qev::suite
