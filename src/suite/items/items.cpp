// The item form, its view, its prompt and its listing.
#include "platform/printing/listing.h"
#include "platform/screens/list_panel.h"
#include "platform/screens/transaction_form.h"
#include "programs/salary_items.h"
#include "schema/salary_items.h"

namespace qev::suite {
namespace {

// The codes stored in an item, with the labels shown for them. The form and the view share both
// lists, so a code added here appears in both.
const std::vector<Choice> movements{{"HAB", "Haber"}, {"DES", "Descuento"}};
const std::vector<Choice> kinds{{"F", "Fijo"}, {"V", "Variable"}, {"A", "Aporte"}, {"R", "Retención"}};

}  // namespace

// Edits the item given or takes a new one, and tells the caller its code through `item`.
void thabyde(Workstation& ws, int& item) {
    TransactionForm form{
        ws, {.id = "THabyDe", .caption = "Haberes y Descuentos", .help_topic = 40174, .header = Header::company}};
    auto& top = form.level(habyde);
    Habyde& row = top.row();
    // The code typed for a new item must lie from 1 to 999, so 0 is refused.
    top.key(&Habyde::cod_hade, "Código")
        .fixed_or_new(item)
        .between(1, 999, "Campo Código de Haber o Descuento fuera del rango");
    top.field(&Habyde::des_hade, "Detalle").capitals().required("Debe indicar el detalle");
    top.field(&Habyde::tmo_hade, "Movimiento").choices(movements).listed("Campo Movimiento fuera del rango");
    // The liquidation type and, below, the formula must exist in their own tables; the name found
    // there is shown beside the code.
    top.field(&Habyde::tli_hade, "Liquidación")
        .capitals()
        .prompt(wtiliq)
        .refers_to(liqtip, "No existe Tipo de Liquidación.")
        .shows(liqtip, &Liqtip::deslitip);
    top.field(&Habyde::fiovar_had, "Tipo").choices(kinds).listed("Campo Tipo fuera del rango");
    top.field(&Habyde::form_hade, "Fórmula")
        .prompt(wselfor)
        .refers_to(forliq, "No existe Fórmula de Liquidación.")
        .shows(forliq, &Forliq::des_form);
    top.field(&Habyde::pcal_hade, "Cálculo");
    top.field(&Habyde::pem_hade, "Empresa");
    // A new item gets its code inside the form, so the caller learns it only from here. The row
    // handed to the handler is not needed, as `row` is already the one on screen.
    top.on_write([&](const Habyde*) { item = row.cod_hade; });
    top.refuse_deletion_while_used();
    form.action(command::select).hidden();
    form.run();
}

// The same fields as the form but without prompts or rules, since nothing is typed in display
// mode. The names of the liquidation type and formula are still looked up.
void wverhod(Workstation& ws, int& item) {
    TransactionForm form{
        ws, {.id = "WVerHoD", .caption = "Haber o Descuento", .help_topic = 40174, .header = Header::company}};
    auto& top = form.record(habyde, "DSP");
    top.key(&Habyde::cod_hade, "Código").fixed(item);
    top.field(&Habyde::des_hade, "Detalle");
    top.field(&Habyde::tmo_hade, "Movimiento").choices(movements);
    top.field(&Habyde::tli_hade, "Liquidación").shows(liqtip, &Liqtip::deslitip);
    top.field(&Habyde::fiovar_had, "Tipo").choices(kinds);
    top.field(&Habyde::form_hade, "Fórmula").shows(forliq, &Forliq::des_form);
    top.field(&Habyde::pcal_hade, "Cálculo");
    top.field(&Habyde::pem_hade, "Empresa");
    form.run();
}

void wselhade(Workstation& ws, int& item) {
    choose_code(ws, {.id = "WSelHaDe", .caption = "Seleccionar Haber o Descuento", .help_topic = 40174}, habyde,
                &Habyde::cod_hade, &Habyde::des_hade, item);
}

// The columns are given no labels for the codes, so a movement prints as HAB and not as Haber.
void rabhade(Workstation& ws, Output output) {
    Listing<Habyde> listing{ws, "Haberes y Descuentos", output};
    listing.column("Código", &Habyde::cod_hade);
    listing.column("Detalle", &Habyde::des_hade);
    listing.column("H/D", &Habyde::tmo_hade);
    listing.column("Liqu.", &Habyde::tli_hade);
    listing.column("Tipo", &Habyde::fiovar_had);
    listing.column("Fórmula", &Habyde::form_hade);
    listing.run(ws.db.walk(habyde));
}

}  // namespace qev::suite
