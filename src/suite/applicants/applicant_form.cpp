// An applicant's data, to be typed, looked at or deleted.
#include "platform/screens/transaction_form.h"
#include "programs/applicants.h"
#include "programs/geography.h"
#include "programs/work_catalogs.h"
#include "schema/applicants.h"
#include "schema/geography.h"
#include "schema/work_catalogs.h"
#include "suite/employees/employee_form.h"

namespace qev::suite {
namespace {

// Seven digits, as many as the mask of the card field lets in.
constexpr int highest_card = 9'999'999;

// Declaration order matters here and in declare_application: same_line joins a field to the one
// declared just before it, so moving one line can split a pair such as the two surnames.
void declare_person(Level<Pacont>& top) {
    top.field(&Pacont::pacpape, "Primer Apellido").capitals().required("Debe indicar el apellido");
    top.field(&Pacont::pacseap, "Segundo Apellido").capitals().same_line();
    top.field(&Pacont::pacpnom, "Primer Nombre").capitals().required("Debe indicar el nombre");
    top.field(&Pacont::pacsnom, "Segundo Nombre").capitals().same_line();
    top.field(&Pacont::pacfen, "Fecha de Nacimiento");
    top.field(&Pacont::pacsex, "Sexo").choices({{"M", "Masculino"}, {"F", "Femenino"}}).same_line();
    top.field(&Pacont::pacec, "Estado Civil")
        .choices({{"S", "Soltero"}, {"C", "Casado"}, {"D", "Divorciado"}, {"V", "Viudo"}})
        .same_line();
    // Nationality may stay blank. A value is looked up in its table only when there is one, as
    // with the department, the town and the position.
    top.field(&Pacont::pacnac, "Nacionalidad").prompt(wselpais).refers_unless_blank(paises, "No existe Pais.");
    top.field(&Pacont::pacdec, "Departamento de la Cédula").same_line();
    top.field(&Pacont::pacdir, "Dirección").capitals();
    top.field(&Pacont::paccde, "Departamento").prompt(wseldpto).refers_unless_blank(depart, "No existe Departamento.");
    top.field(&Pacont::cod_loc, "Localidad").prompt(wselloc).refers_unless_blank(locali, "No existe Localidad.");
    top.field(&Pacont::paczon, "Zona").capitals().same_line();
    top.field(&Pacont::pacnte, "Teléfono");
    top.field(&Pacont::pacce, "Celular").same_line();
    top.field(&Pacont::pacpte, "Otro Teléfono").capitals();
}

void declare_application(Level<Pacont>& top) {
    top.field(&Pacont::pacfeen, "Fecha de Presentación");
    top.field(&Pacont::cod_cargo, "Cargo")
        .mask("99,999")
        .prompt(wselcarg)
        .refers_unless_blank(cargos, "No existe Cargo.")
        .shows(cargos, &Cargos::des_cargo);
    top.field(&Pacont::pacsue, "Sueldo Pretendido").mask("999,999,999.99");
    top.field(&Pacont::pacnrc, "Carné de Salud");
    top.field(&Pacont::pacfvc, "Vencimiento").same_line();
    top.field(&Pacont::paccss, "Credencial").capitals();
    // Has no caption because it is the second half of the credential: letters in paccss, number
    // here. The printed sheet joins them in the same way.
    top.field(&Pacont::paccsn, {}).same_line();
    top.field(&Pacont::paclcn, "Libreta de Conducir");
    top.field(&Pacont::paclcc, "Categoría").capitals().same_line();
    top.field(&Pacont::paclcv, "Vencimiento").same_line();
}

// Adding, changing, viewing and deleting all share this form, and the mode alone tells them apart,
// so a field or rule added here reaches all four.
void edit_applicant(Workstation& ws, int card, const Text& mode) {
    TransactionForm form{ws,
                         {.id = "TPaCont", .caption = "Aspirantes", .help_topic = 40180, .header = Header::company}};
    auto& top = form.record(pacont, mode);
    // A card other than 0 fixes the key. With 0 the key is left to be typed, and the range then
    // refuses a 0 that stays there.
    top.key(&Pacont::pacnrci, "Cédula")
        .mask("9,999,999")
        .fixed_unless_zero(card)
        .between(1, highest_card, "Campo Cédula fuera del rango");
    // The digit is verified for a new card, or when it differs from the stored one. A row stored
    // with digit 3 can thus be saved again with 3, even if that digit would not pass, while
    // changing it to 4 brings the check in.
    top.field(&Pacont::pacdgc, "Dígito").same_line().rule([&ws, &top] {
        const Pacont& row = top.row();
        const std::optional<Pacont> stored = ws.db.find(pacont, row.pacnrci);
        if (!stored || stored->pacdgc != row.pacdgc) require_card_digit(row.pacnrci, row.pacdgc);
    });
    declare_person(top);
    declare_application(top);
    form.action(command::select).hidden();
    form.run();
}

}  // namespace

// Card 0 stands for a new applicant. The two functions below make no such distinction and pass
// their fixed mode whatever the card.
void tpacont(Workstation& ws, int card) {
    edit_applicant(ws, card, card == 0 ? "INS" : "UPD");
}

// The name is accepted and ignored, since the form reads the applicant by card.
void wverpaco(Workstation& ws, int card, const Text& /*name*/) {
    edit_applicant(ws, card, "DSP");
}

// Removes nothing by itself: the form, opened in deletion mode, does it.
void peliasp(Workstation& ws, int card) {
    edit_applicant(ws, card, "DLT");
}

}  // namespace qev::suite
