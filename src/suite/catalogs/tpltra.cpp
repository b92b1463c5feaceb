// A work sheet of the labour ministry, for a company, a premises and a legal nature.
#include "platform/screens/list_panel.h"
#include "programs/premises.h"
#include "schema/company.h"
#include "schema/premises.h"
#include "schema/work_catalogs.h"
#include "suite/masters/named_record.h"

namespace qev::suite {

void tpltra(Workstation& ws, int sheet) {
    TransactionForm form{
        ws, {.id = "TPlTra", .caption = "Planillas de Trabajo", .help_topic = 40184, .header = Header::company}};
    // Declares the sheet's code and name, as for the job positions. The fields below are this
    // form's own.
    auto& top = named_record(form, platra, &Platra::codpltra, &Platra::despltra, {sheet, {}}, 1);
    top.field(&Platra::cod_empres, "Empresa").refers_to(empres, "No existe Empresa.");
    // Two tables serve this field: the code must exist in locale, while the name beside it is read
    // from sucu.
    top.field(&Platra::cod_local, "Local")
        .prompt(wselloca)
        .refers_to(locale, "No existe Local.")
        .shows(sucu, &Sucu::sucunom);
    // The prompt below writes the chosen code through this reference, straight into the row being
    // edited.
    Platra& row = top.row();
    // Must exist even when left at 0, unlike the policy of a job position, which may stay blank.
    top.field(&Platra::natjurid, "Naturaleza Jurídica")
        .prompt([&ws, &row] {
            choose_code(ws, {.id = "WSelNatj", .caption = "Seleccionar Naturaleza Jurídica"}, natjur, &Natjur::natjurid,
                        &Natjur::natjurdsc, row.natjurid);
        })
        .refers_to(natjur, "No existe Naturaleza Jurídica.")
        .shows(natjur, &Natjur::natjurdsc);
    form.run();
}

}  // namespace qev::suite
