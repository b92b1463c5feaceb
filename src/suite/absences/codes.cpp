// The form of an absence code, its view, its prompt, the wording of its lists and the question of its listing.
#include "payroll/absences/kinds.h"
#include "platform/printing/launcher.h"
#include "platform/screens/list_panel.h"
#include "platform/screens/parameter_panel.h"
#include "platform/screens/transaction_form.h"
#include "programs/absences.h"
#include "programs/salary_items.h"
#include "schema/absences.h"
#include "schema/salary_items.h"

namespace qev::suite {

using own::absence_kinds;
using own::discount_kinds;

// The code travels both ways. It comes in as the record to open, and after a write it carries the
// code that was stored, so the caller can go on with a code created here. If nothing is written it
// keeps its value.
void tinasi(Workstation& ws, int& code) {
    TransactionForm form{
        ws, {.id = "TInasi", .caption = "Códigos de Inasistencias", .help_topic = 40094, .header = Header::company}};
    auto& top = form.level(inasis);
    // A reference to the form's own record, not a copy: the handlers below set defaults in it and
    // read the stored code from it while the form runs.
    Inasis& row = top.row();
    // The mask leaves room for three digits and the range refuses 0, so the codes go from 1 to
    // 999.
    top.key(&Inasis::codinas, "Código")
        .fixed_or_new(code)
        .mask("999")
        .between(1, 999, "Campo Código Inasistencia fuera del rango");
    top.field(&Inasis::desinas, "Descripción").required("Debe indicar la descripción");
    top.field(&Inasis::inatipo, "Tipo").choices(absence_kinds).listed("Campo Tipo fuera del rango");
    top.field(&Inasis::desctot, "Descuenta de").choices(discount_kinds).listed("Campo Descuento fuera del rango");
    // May stay blank, but a code typed here must exist in habyde.
    top.field(&Inasis::cod_hade, "Descontar al")
        .mask("999")
        .prompt(wselhade)
        .refers_unless_blank(habyde, "No existe Habyde.")
        .shows(habyde, &Habyde::des_hade);
    top.field(&Inasis::inaafclice, "  Resta dias licencia generada").check_box();
    top.field(&Inasis::porinas, "Porcentaje").mask("999.99");
    top.field(&Inasis::reintegro, "Reintegro").capitals();
    // Starting values of a new code. The first two must remain among absence_kinds and
    // discount_kinds, or the listed checks above would refuse a record that the user had not
    // touched.
    top.on_new([&] {
        row.inatipo = "C";
        row.desctot = "N";
        row.inaafclice = "N";
    });
    top.on_write([&](const Inasis*) { code = row.codinas; });
    // Absences keep this code in codinas; with the code gone, their listing would show a blank
    // description.
    top.refuse_deletion_while_used();
    form.action(command::select).hidden();
    form.run();
}

// Repeats the fields of tinasi without its prompts and checks, so a field added there has to be
// added here too.
void wvercina(Workstation& ws, int& code) {
    TransactionForm form{
        ws, {.id = "WVerCIna", .caption = "Código de Inasistencia", .help_topic = 40094, .header = Header::company}};
    auto& top = form.record(inasis, "DSP");
    top.key(&Inasis::codinas, "Código").fixed(code).mask("999");
    top.field(&Inasis::desinas, "Descripción");
    top.field(&Inasis::inatipo, "Tipo").choices(absence_kinds);
    top.field(&Inasis::desctot, "Descuenta de").choices(discount_kinds);
    top.field(&Inasis::cod_hade, "Descontar al").mask("999").shows(habyde, &Habyde::des_hade);
    top.field(&Inasis::inaafclice, "  Resta dias licencia generada").check_box();
    top.field(&Inasis::porinas, "Porcentaje").mask("999.99");
    top.field(&Inasis::reintegro, "Reintegro");
    form.run();
}

// The choice comes back through the code argument.
void wselinas(Workstation& ws, int& code) {
    choose_code(ws, {.id = "WSelInas", .caption = "Seleccionar Inasistencia", .help_topic = 40094}, inasis,
                &Inasis::codinas, &Inasis::desinas, code);
}

// A code that is not on file raises no error: the wording is then sought for a blank desctot. The
// result is cut to 20 characters, so a wording of 23 loses its last three.
void pdetdesi(Workstation& ws, int code, Text& wording) {
    wording = own::wording_of(discount_kinds, ws.db.find_or_blank(inasis, code).desctot).left(20);
}

// Works as pdetdesi does, but from the inatipo of the code and with room for 25 characters.
void pdesdina(Workstation& ws, int code, Text& wording) {
    wording = own::wording_of(absence_kinds, ws.db.find_or_blank(inasis, code).inatipo).left(25);
}

void wemitina(Workstation& ws) {
    Text order = "A";
    ParameterPanel panel{ws, {.id = "WEmitIna", .caption = "Emisión de Inasistencias", .help_topic = 40094}};
    panel.choice(order, "Orden", {{"A", "Alfabético"}, {"N", "Por Código"}});
    if (!panel.ask()) return;
    // The two orders are separate programs with different parameters, so each branch asks its own
    // question about the output. Leaving either question prints nothing.
    if (order == "A") {
        if (const auto output = ask_output(ws, "Inasistencias")) rainasi(ws, *output);
        return;
    }
    if (const auto destination = Launcher{ws}.ask_destination("Inasistencias"))
        rninasi(ws, destination->file, destination->format, destination->output);
}

}  // namespace qev::suite
