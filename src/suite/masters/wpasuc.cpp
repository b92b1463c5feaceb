// The journal lines of a branch, in the order of their entries.
#include "schema/company.h"
#include "suite/journal/line_list.h"

namespace qev::suite {

// Walks the journal lines from the entry typed in the panel, 0 at first, and keeps those of one
// branch. The row source holds both values by reference, so each run of it uses what they are
// then.
void wpasuc(Workstation& ws, int branch) {
    int first_entry = 0;
    ListPanel<Linast> panel{ws,
                            {.id = "WPaSuc",
                             .caption = "Renglones de Asientos de la Sucursal",
                             .help_topic = 40055,
                             .header = Header::login}};
    panel.field(branch, "Sucursal", &Sucu::sucucod).display_only().shows(sucu, &Sucu::sucunom);
    panel.field(first_entry, "Asiento >=", &Linast::nro_asient);
    // The test is on the line's branch, so an entry spread over several branches shows just its
    // lines for this one.
    panel.rows([&] { return ws.db.walk(linast).from(first_entry).where(&Linast::rengsucu, branch); });

    panel.column(&Linast::nro_asient, "Asiento");
    panel.column(&Linast::fechaasien, "Fecha");
    panel.column(&Linast::cod_imputa, "Imputación");
    show_lines(panel);
    panel.run();
}

}  // namespace qev::suite
