// A job position: its code, its name and its accident-insurance policy.
#include "schema/work_catalogs.h"
#include "suite/masters/named_record.h"

namespace qev::suite {

void tcargos(Workstation& ws, int position) {
    TransactionForm form{ws, {.id = "TCargos", .caption = "Cargos", .help_topic = 40171, .header = Header::company}};
    auto& top = named_record(form, cargos, &Cargos::cod_cargo, &Cargos::des_cargo, {position, {}}, 1);
    top.field(&Cargos::cod_pol, "Póliza").at_least(0, "Campo Póliza fuera del rango");
    form.run();
}

}  // namespace qev::suite
