/*
 * Edits one workstation on a transaction form, inserting a row when the name given is blank and
 * updating the named one otherwise. The fields write into the row that the form holds, and the
 * closures for the default and the section lookup read that same row. The form runs last, once all
 * is declared.
 */
#include "suite/admin/workstation_form.h"

#include "platform/screens/transaction_form.h"
#include "programs/company.h"
#include "programs/premises.h"
#include "schema/company.h"
#include "schema/premises.h"
#include "schema/users.h"

namespace qev::suite {

void run_workstation_form(Workstation& ws, const char* id, const Text& name) {
    TransactionForm form{ws,
                         {.id = id, .caption = "Puesto de Trabajo", .help_topic = 40028, .header = Header::company}};
    auto& top = form.record(login, is_blank(name) ? "INS" : "UPD");
    Login& station = top.row();
    // A new workstation starts at branch 1, which the user may still change.
    top.on_new([&] { station.sucucod = 1; });

    top.key(&Login::logiwkst, "Puesto").capitals().fixed_unless_zero(name).required("Debe Ingresar el Puesto");
    top.field(&Login::wkstdesc, "Descripción");
    top.field(&Login::sucucod, "Sucursal")
        .prompt(wselsucu)
        .refers_to(sucu, "No existe Sucursal.")
        .shows(sucu, &Sucu::sucunom);
    top.field(&Login::cod_sector, "Sector")
        .prompt(wselsect)
        .refers_unless_blank(sector, "No existe Sector.")
        .shows(sector, &Sector::des_sector);
    top.field(&Login::cod_seccio, "Sección")
        .prompt(wselsecc)
        .refers_to(seksec, "No existe Sección en Sector.",
                   [&] {
                       // A section is looked up together with its sector: sector 3 and section 5
                       // give the key {3, 5}. Section 0 gives an empty key, not {3, 0}.
                       return station.cod_seccio == 0 ? Values{} : Values{station.cod_sector, station.cod_seccio};
                   })
        .shows(seccio, &Seccio::des_seccio);
    form.run();
}

}  // namespace qev::suite
