// The site's printers, each under the name that the operating system knows it by.
#include "platform/printing/printer.h"
#include "platform/screens/transaction_form.h"
#include "programs/site.h"
#include "schema/site.h"

namespace qev::own {

void timpres(Workstation& ws) {
    TransactionForm form{
        ws, {.id = "TImpres", .caption = "Asignación de Impresoras", .help_topic = 128, .header = Header::login}};
    auto& top = form.level(impres);
    // Refers to the field inside the level's row, so the lambdas below see the record that is
    // being edited at that moment.
    Text& system_name = top.row().imprcomcap;
    const auto offer_printers = [&] {
        // Opens the chooser only when there is no name yet, so an existing assignment is kept. The
        // name is cut to the column's width; a longer one would not fit in the table.
        if (is_blank(system_name)) system_name = cut(ws.printer.choose_printer(), type_of(&Impres::imprcomcap).width);
    };
    const auto require_printer = [&] { require(!is_blank(system_name), "Impresora Desconocida"); };

    top.key(&Impres::imprcod, "Código de Impresora").required("El Código de Impresora no Puede ser Nulo");
    top.field(&Impres::imprnombre, "Nombre de Impresora").capitals();
    top.field(&Impres::imprserie, "Serie y Número de Fanfold");
    top.field(&Impres::imprfanfol, "").same_line();
    // Leaving this field blank brings up the chooser.
    top.field(&Impres::imprcomcap, "Nombre Windows").capitals().rule(offer_printers);
    form.note(
        "El Nombre Windows debe corresponder con el de una Impresora instalada en este Equipo y debe ser igual en "
        "todos los equipos que utilizarán esta Impresora.");
    // The name is demanded here, one field later, so that the chooser has had its turn. If it
    // returned nothing, the name is still blank and the rule refuses.
    top.field(&Impres::impremulax, "Emulación").capitals().rule(require_printer);
    // A stored printer without a name gets the same offer as soon as it is loaded.
    top.on_load(offer_printers);
    top.select_with(wselimpr);
    // Branch preferences name a printer by its code, so a printer still in use there cannot be
    // deleted.
    top.refuse_deletion_while(sisuc, {&Sisuc::imprcod}, " Pref. Sucursal Circuito ");
    top.on_delete(require_printer);
    form.run();
}

}  // namespace qev::own
