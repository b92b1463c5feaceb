// The forms, prompt and listings of the accident policies, the family relationships and the studies.
#include "platform/printing/listing.h"
#include "platform/screens/list_panel.h"
#include "platform/screens/transaction_form.h"
#include "programs/employees.h"
#include "schema/employees.h"

namespace qev::suite {
namespace {

// Serves tables that consist of a number and a name; the member pointers tell which columns these
// are. The options come by value, so the header can be set here once for the callers, which give
// only id, caption and help topic.
template <class Row>
void edit_code(Workstation& ws, ScreenOptions options, const Table<Row>& table, int Row::*code, Text Row::*name,
               int given, const Text& label) {
    options.header = Header::company;
    TransactionForm form{ws, std::move(options)};
    auto& top = form.level(table);
    // `given` decides between a fixed key and a new code, so the callers pass their own argument
    // through unchanged.
    top.key(code, "Código").fixed_or_new(given);
    top.field(name, label).capitals().required("Debe indicar la descripción");
    form.action(command::select).hidden();
    form.run();
}

// The printed counterpart of edit_code, over the same pair of columns. The walk has no range or
// filter, so the listing takes in the whole table.
template <class Row>
void list_codes(Workstation& ws, const Text& title, const Table<Row>& table, int Row::*code, Text Row::*name,
                Output output) {
    Listing<Row> listing{ws, title, output};
    listing.column("Código", code);
    listing.column("Descripción", name);
    listing.run(ws.db.walk(table));
}

}  // namespace

// Has a form of its own because a policy also carries a folder and a percentage, for which
// edit_code has no place.
void tpoliza(Workstation& ws, int policy) {
    TransactionForm form{
        ws, {.id = "TPoliza", .caption = "Pólizas de Accidente", .help_topic = 40183, .header = Header::company}};
    auto& top = form.level(poliza);
    top.key(&Poliza::cod_pol, "Código").fixed_or_new(policy);
    top.field(&Poliza::des_pol, "Póliza").capitals().required("Debe indicar la póliza");
    top.field(&Poliza::car_pol, "Carpeta");
    top.field(&Poliza::por_pol, "Porcentaje").mask("9999.999999");
    form.action(command::select).hidden();
    form.run();
}

void rpolizas(Workstation& ws, Output output) {
    Listing<Poliza> listing{ws, "Pólizas de Accidente", output};
    listing.column("Código", &Poliza::cod_pol);
    listing.column("Póliza", &Poliza::des_pol);
    listing.column("Carpeta", &Poliza::car_pol);
    // Uses the mask of the form, so the percentage is printed with the same six decimals with
    // which it was entered.
    listing.column("Porcentaje", &Poliza::por_pol).mask("9999.999999");
    listing.run(ws.db.walk(poliza));
}

void tnucfam(Workstation& ws, int code) {
    edit_code(ws, {.id = "TNucFam", .caption = "Núcleo Familiar", .help_topic = 40178}, nucfam, &Nucfam::nufacod,
              &Nucfam::nufadet, code, "Descripción");
}

void rnucfam(Workstation& ws, Output output) {
    list_codes(ws, "Núcleo Familiar", nucfam, &Nucfam::nufacod, &Nucfam::nufadet, output);
}

void testudi(Workstation& ws, int code) {
    edit_code(ws, {.id = "TEstudi", .caption = "Estudios", .help_topic = 40172}, estudi, &Estudi::ecscod,
              &Estudi::ecsdet, code, "Detalle");
}

void restudi(Workstation& ws, Output output) {
    list_codes(ws, "Estudios", estudi, &Estudi::ecscod, &Estudi::ecsdet, output);
}

// Returns nothing: the caller finds the chosen study in `code`.
void wselestu(Workstation& ws, int& code) {
    choose_code(ws, {.id = "WSelEstu", .caption = "Seleccionar Estudio", .help_topic = 40172}, estudi, &Estudi::ecscod,
                &Estudi::ecsdet, code);
}

}  // namespace qev::suite
