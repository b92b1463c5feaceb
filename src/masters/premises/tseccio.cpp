// Sections: a code and a name.
#include "platform/screens/transaction_form.h"
#include "programs/premises.h"
#include "schema/employees.h"
#include "schema/premises.h"

namespace qev::own {

// Edits one section, whose key is fixed when `code` is not 0 and open when it is. A section cannot
// be deleted while it is paired with a sector or an employee has its code.
void tseccio(Workstation& ws, int code) {
    TransactionForm form{ws, {.id = "TSeccio", .caption = "Secciones", .help_topic = 152, .header = Header::company}};
    auto& top = form.level(seccio);
    top.key(&Seccio::cod_seccio, "Codigo de Sección").fixed_unless_zero(code);
    top.field(&Seccio::des_seccio, "Descripcion Sección").capitals();
    top.select_with(wselsecc);
    top.deletes_nearest_row();
    top.refuse_deletion_while(seksec, {&Seksec::cod_seccio}, " Sección en Sector ");
    top.refuse_deletion_while(person, {&Person::cod_seccio}, " Funcionarios ");
    form.run();
}

}  // namespace qev::own
