// Chooses a posting code: asks what to look for, and hands that to a browser of the chart.
#include "accounting/chart/headings.h"
#include "platform/screens/parameter_panel.h"
#include "programs/accounting_preferences.h"
#include "programs/chart.h"

namespace qev::own {

void wselimpu(Workstation& ws, Decimal& posting_code) {
    Text auxiliary;
    pconaux(ws, auxiliary);
    if (auxiliary == "S") return;

    Text name;
    Decimal code;
    int heading = 0;
    ParameterPanel panel{
        ws, {.id = "WSelImpu", .caption = "Seleccionar Imputación", .help_topic = 40041, .header = Header::company}};
    panel.field(name, "Descripción   : :", &Rubros::nom_rubro).capitals();
    panel.field(code, "Imputación  >=", &Imputa::cod_imputa);
    panel.field(heading, "Rubro          >=", &Rubros::cod_rubro).mask(heading_mask);
    panel.action(command::confirm).tooltip("Confirmar el Item Seleccionado");
    if (!panel.ask()) return;

    const auto& browser = heading <= 0 && code > 0 ? wiplan : wrplan;
    browser(ws, heading, code, name);
    posting_code = code;
}

}  // namespace qev::own
