// Adds a sector to a premises, or edits one that it has. Given neither, it is an ordinary form, which also deletes.
#include "platform/screens/transaction_form.h"
#include "schema/employees.h"
#include "suite/masters/premises_keys.h"

namespace qev::suite {

void tsectlo(Workstation& ws, int& premises, int sector_code) {
    const bool edits = sector_code != 0;
    TransactionForm form{
        ws, {.id = "TSectLo", .caption = "Sector en Local", .help_topic = 40347, .header = Header::company}};
    auto& top = form.record(secloc, edits ? "UPD" : premises != 0 ? "INS" : "");
    Field& premises_field = premises_key(top);
    if (edits) premises_field.fixed(premises);
    sector_key(top).fixed_unless_zero(sector_code);
    top.field(&Secloc::enc_sector, "Encargado").capitals();
    top.on_new([&] { top.row().cod_local = premises; });
    top.on_write([&](const Secloc*) { premises = top.row().cod_local; });
    top.refuse_deletion_while(sekzls, {&Sekzls::cod_local, &Sekzls::cod_sector}, " Sección en Local/Sector ");
    top.refuse_deletion_while(person, {&Person::cod_local, &Person::cod_sector}, " Funcionarios ");
    form.action(command::select).hidden();
    form.run();
}

}  // namespace qev::suite
