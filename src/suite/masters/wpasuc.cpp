// The journal lines of a branch, in the order of their entries.
#include "platform/screens/list_panel.h"
#include "schema/company.h"
#include "schema/journal.h"

namespace qev::suite {

void wpasuc(Workstation& ws, int branch) {
    int first_entry = 0;
    ListPanel<Linast> panel{ws,
                            {.id = "WPaSuc",
                             .caption = "Renglones de Asientos de la Sucursal",
                             .help_topic = 40055,
                             .header = Header::login}};
    panel.field(branch, "Sucursal", &Sucu::sucucod).display_only().shows(sucu, &Sucu::sucunom);
    panel.field(first_entry, "Asiento >=", &Linast::nro_asient);
    panel.rows([&] { return ws.db.walk(linast).from(first_entry).where(&Linast::rengsucu, branch); });

    const auto amount_column = [&](Text title, bool debits) {
        const auto amount = [debits](const Linast& line) {
            return (line.debe_haber == debit_side) == debits ? Value{line.imp_mn} : Value{};
        };
        panel.column(std::move(title), type_of(&Linast::imp_mn), amount).mask("99,999,999,999.99");
    };
    panel.column(&Linast::nro_asient, "Asiento");
    panel.column(&Linast::fechaasien, "Fecha");
    panel.column(&Linast::cod_imputa, "Imputación");
    panel.column(&Linast::line_conce, "Concepto");
    amount_column("Debe", true);
    amount_column("Haber", false);
    panel.action(command::confirm).hidden();
    panel.run();
}

}  // namespace qev::suite
