// Adds a section to a sector of a premises, which it asks for. Given no sector, it is an ordinary form, which also
// edits and deletes.
#include "platform/screens/transaction_form.h"
#include "schema/employees.h"
#include "suite/masters/premises_keys.h"

namespace qev::suite {

void tsecsl(Workstation& ws, int current_sector, int& lowest_sector, int section) {
    const int proposed_sector = current_sector != 0 ? current_sector : lowest_sector;
    TransactionForm form{
        ws, {.id = "TSecSL", .caption = "Sección en Local y Sector", .help_topic = 40348, .header = Header::company}};
    auto& top = form.record(sekzls, proposed_sector != 0 ? "INS" : "");
    Sekzls& row = top.row();
    premises_key(top);
    sector_key(top).refers_to(secloc, "No existe Sector en Local.", [&] {
        return Values{row.cod_local, row.cod_sector};
    });
    top.key(&Sekzls::cod_seccio, "Sección")
        .prompt(wselsecc)
        .refers_to(seccio, "No existe Sección.")
        .refers_to(seksec, "No existe Sección en Sector.",
                   [&] {
                       return Values{row.cod_sector, row.cod_seccio};
                   })
        .shows(seccio, &Seccio::des_seccio);
    top.field(&Sekzls::enc_seccio, "Encargado").capitals();
    top.on_new([&] {
        row.cod_sector = proposed_sector;
        row.cod_seccio = section;
    });
    // So that the caller's list, which starts at that sector, shows the new row.
    top.on_write([&](const Sekzls*) { lowest_sector = std::min(lowest_sector, row.cod_sector); });
    top.refuse_deletion_while(person, {&Person::cod_local, &Person::cod_sector, &Person::cod_seccio}, " Funcionarios ");
    form.action(command::select).hidden();
    form.run();
}

}  // namespace qev::suite
