// A job position: its code, its name and its accident-insurance policy.
#include "platform/screens/list_panel.h"
#include "schema/employees.h"
#include "schema/work_catalogs.h"
#include "suite/masters/named_record.h"

namespace qev::suite {

void tcargos(Workstation& ws, int position) {
    TransactionForm form{ws, {.id = "TCargos", .caption = "Cargos", .help_topic = 40171, .header = Header::company}};
    // Declares the code and the name of the position. The given code goes with an empty name.
    auto& top = named_record(form, cargos, &Cargos::cod_cargo, &Cargos::des_cargo, {position, {}}, 1);
    // Taken by reference, so that the prompt below writes the chosen policy into the row being
    // edited.
    Cargos& row = top.row();
    // The policy is optional: 0 passes the lower bound and is not looked up, a negative code is
    // refused, and any other must exist.
    top.field(&Cargos::cod_pol, "Póliza")
        .at_least(0, "Campo Póliza fuera del rango")
        .refers_unless_blank(poliza, "No existe Póliza.")
        .prompt([&ws, &row] {
            choose_code(ws, {.id = "WSelPoli", .caption = "Seleccionar Póliza", .help_topic = 40183}, poliza,
                        &Poliza::cod_pol, &Poliza::des_pol, row.cod_pol);
        })
        .shows(poliza, &Poliza::des_pol);
    form.run();
}

}  // namespace qev::suite
