// Adds, edits or deletes a branch.
#include "schema/company.h"
#include "schema/employees.h"
#include "schema/journal.h"
#include "schema/premises.h"
#include "suite/masters/named_record.h"

namespace qev::suite {

// Runs a form on one sucu row in whatever mode the caller passes. Before it runs, five tables are
// registered whose rows hold back a deletion as long as they carry the branch's code.
void tsucurs(Workstation& ws, int branch, const Text& mode) {
    TransactionForm form{ws, {.id = "TSucurs", .caption = "Sucursal", .help_topic = 40055, .header = Header::company}};
    auto& top = named_record(form, sucu, &Sucu::sucucod, &Sucu::sucunom, {branch, mode}, 1);
    top.field(&Sucu::sucudir, "Dirección").capitals();
    top.field(&Sucu::sucutel, "Teléfono");

    // These name a branch by a column of another name.
    top.refuse_deletion_while(locale, {&Locale::cod_local}, " Locales ");
    top.refuse_deletion_while(secloc, {&Secloc::cod_local}, " Sector en Local ");
    top.refuse_deletion_while(person, {&Person::cod_local}, " Funcionarios ");
    // An entry has a branch of its own and so has each of its lines, so both tables are checked: a
    // branch that heads no entry may still be on a line.
    top.refuse_deletion_while(cabast, {&Cabast::csucucod}, " Asientos ");
    top.refuse_deletion_while(linast, {&Linast::rengsucu}, " LinAsto ");
    form.run();
}

}  // namespace qev::suite
