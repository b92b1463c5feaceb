// Adds a folder, or edits or deletes the one given.
#include "platform/screens/list_panel.h"
#include "platform/screens/transaction_form.h"
#include "programs/currencies.h"
#include "programs/folders.h"
#include "schema/currencies.h"
#include "schema/folders.h"
#include "schema/journal.h"

namespace qev::suite {

void tcarpcon(Workstation& ws, const Text& type, int number) {
    // Only a blank type together with number 0 means a new folder. Any other pair has to exist: a
    // blank type with number 5 is looked up, and throws MissingRow if it is not there.
    const bool adding = is_blank(type) && number == 0;
    if (!adding && !ws.db.exists(folder, type, number)) throw MissingRow{};

    TransactionForm form{ws, {.id = "TCarpCon", .caption = "Carpeta", .help_topic = 40443, .header = Header::company}};
    auto& top = form.level(folder);
    // A reference to the level's own row, so the handlers below read and write the folder on
    // screen, not a copy.
    Folder& row = top.row();
    Field& type_field = top.key(&Folder::carptipo, "Tipo").capitals().prompt(wselctip);
    Field& number_field = top.key(&Folder::carpnro, "Número");
    // The key is open to typing, and so checked, only for a new folder. An existing one keeps the
    // key it was called with.
    if (adding) {
        form.called_in("INS");
        type_field.required("Debe ingresar el Tipo");
        number_field.at_least(1, "Campo Número fuera del rango");
    } else {
        type_field.fixed(type);
        number_field.fixed(number);
    }
    top.field(&Folder::carpdes1, "Descripción").capitals().required("Debe ingresar la Descripción");
    top.field(&Folder::carpdes2, "Detalle").capitals();
    top.field(&Folder::carpclase, "Clase")
        .prompt([&] {
            choose_code(ws, {.id = "WSelClas", .caption = "Seleccionar Clase"}, clases, &Clases::carpclase,
                        &Clases::clasnom, row.carpclase);
        })
        .refers_unless_blank(clases, "No existe Clase.")
        .shows(clases, &Clases::clasnom);
    top.field(&Folder::carpmone, "Moneda")
        .prompt(wselmone)
        .refers_unless_blank(moneda, "No existe Moneda.")
        .shows(moneda, &Moneda::nom_moneda);
    top.field(&Folder::carpfchini, "Fecha de Inicio");
    top.field(&Folder::carpobs, "Observaciones").memo(3).shown_width(60);

    top.on_new([&] { row.carpfchini = ws.today(); });
    // Journal lines point to a folder by type and number together, so both columns are compared.
    top.refuse_deletion_while(linast, {&Linast::carptipo, &Linast::carpnro}, " Renglón de Asiento ");
    top.refuse_deletion_while_used();
    // Once the folder is deleted there is no row left to show.
    top.on_delete([&] { form.close(); });
    form.closes_after_transaction();
    for (Action* move : form.buttons(Bar::top)) move->hidden();
    form.run();
}

}  // namespace qev::suite
