// Chooses a warehouse. It can add one, since nothing else here does.
#include "platform/screens/list_panel.h"
#include "platform/screens/transaction_form.h"
#include "schema/site.h"

namespace qev::suite {
namespace {

// Opens a blank-coded form for one warehouse, which takes a code of 1 or more and a name that
// cannot be blank.
void add_warehouse(Workstation& ws) {
    TransactionForm form{ws, {.id = "TDeposi", .caption = "Nuevo Depósito", .header = Header::company}};
    auto& top = form.record(deposi, "INS");
    top.key(&Deposi::cod_deposi, "Código").at_least(1, "Campo Depósito fuera del rango");
    top.field(&Deposi::des_deposi, "Nombre").capitals().required("Debe indicarse el nombre");
    form.run();
}

}  // namespace

// Lists the warehouses, filtered by code and name, and puts the chosen code in `code`.
void wseldepo(Workstation& ws, int& code) {
    PromptPanel<Deposi> prompt{ws, {.id = "WSelDepo", .caption = "Seleccionar Depósito"}};
    prompt.filter_by_code_and_name(deposi, &Deposi::cod_deposi, &Deposi::des_deposi);
    prompt.column(&Deposi::cod_deposi, "Código");
    prompt.column(&Deposi::des_deposi, "Nombre");
    // After adding, the list reloads from the top, so that it is read again with the new
    // warehouse.
    prompt.on(command::add, [&] { add_warehouse(ws); }).tooltip("Ingresar Datos ->F6").then(Reload::from_top);
    prompt.choose(&Deposi::cod_deposi, code);
}

}  // namespace qev::suite
