// Classes of folders: whether they open batches and tasks, and how their assortment breaks down.
#include "platform/screens/transaction_form.h"
#include "schema/folders.h"

namespace qev::own {

void tclases(Workstation& ws) {
    TransactionForm form{ws, {.id = "TClases", .caption = "Clases", .help_topic = 142, .header = Header::login}};
    auto& top = form.level(clases);
    top.key(&Clases::carpclase, "Clase de Carpeta");
    top.field(&Clases::clasnom, "Nombre de Clase").capitals();
    top.field(&Clases::claslotap, "Abre Lotes?").yes_or_no().listed("Abre Lotes? fuera de rango");
    top.field(&Clases::clas1stape, "Apertura Primaria (surtido)")
        .choices({{"C", "Color"}, {"T", "Talle"}, {"V", "Variante"}})
        .listed("Apertura Primaria (surtido) fuera de rango");
    top.field(&Clases::mapacod, "Mapa");
    top.field(&Clases::mapades, "Descripción").capitals();
    top.field(&Clases::clastskap, "Abre Tareas?").yes_or_no().listed("Abre Tareas? fuera de rango");
    // Unlike the primary breakdown, this one may be none: `N` is accepted here and refused above.
    top.field(&Clases::clas2ndape, "Apertura Secundaria")
        .choices({{"C", "Color"}, {"T", "Talle"}, {"V", "Variante"}, {"N", "Ninguna"}})
        .listed("Apertura Secundaria fuera de rango");

    // Starts a new class with `S` for batches and tasks and with colour for both breakdowns. The
    // lambda refers to the level's own row, so the values land in the form's data and not in a
    // copy.
    top.on_new([&row = top.row()] {
        row.claslotap = row.clastskap = "S";
        row.clas1stape = row.clas2ndape = "C";
    });
    // A class stays while a folder carries its code, which would otherwise refer to nothing.
    top.refuse_deletion_while(folder, {&Folder::carpclase}, " Carpeta ");
    form.run();
}

}  // namespace qev::own
