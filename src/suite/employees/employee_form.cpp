/*
 * Edits or shows the data of one employee on four pages, and checks identity cards. Each way in
 * goes through edit_employee, which opens the record in the mode it is given, fixes the key, fills
 * a new record from an applicant if there is one, and declares the pages before it runs the form.
 * The field rules and prompts share that one row by reference, so a rule sees what has been
 * entered in the other fields. The card checks and declare_insurer stand outside the unnamed
 * namespace, for use by other forms too.
 */
#include "suite/employees/employee_form.h"

#include <array>

#include "platform/core/mask.h"
#include "platform/screens/list_panel.h"
#include "platform/screens/transaction_form.h"
#include "programs/geography.h"
#include "programs/premises.h"
#include "programs/users.h"
#include "programs/work_catalogs.h"
#include "schema/company.h"
#include "schema/employees.h"
#include "schema/geography.h"
#include "schema/insurers.h"
#include "schema/premises.h"
#include "schema/users.h"
#include "schema/work_catalogs.h"

namespace qev::suite {
namespace {

constexpr int form_topic = 53;

// Copies what an applicant has already stated. The employee's code, hiring date, premises, sector,
// section and schedule are not among it and are left to the form. A field added to both tables has
// to be added here as well.
void hire_from(Person& employee, const Pacont& applicant) {
    employee.cedula_per = applicant.pacnrci;
    employee.prinom_per = applicant.pacpnom;
    employee.segnom_per = applicant.pacsnom;
    employee.priape_per = applicant.pacpape;
    employee.segape_per = applicant.pacseap;
    employee.cod_cargo = applicant.cod_cargo;
    employee.cod_loc = applicant.cod_loc;
    employee.digcedula_ = applicant.pacdgc;
    employee.depced_per = applicant.pacdec;
    employee.fecnac_per = applicant.pacfen;
    employee.naci_per = applicant.pacnac;
    employee.civil_per = applicant.pacec;
    employee.sexo_per = applicant.pacsex;
    employee.dir_per = applicant.pacdir;
    employee.cod_dep_pe = applicant.paccde;
    employee.tel_per = applicant.pacnte;
    employee.carnet_sal = applicant.pacnrc;
    employee.vto_carnet = applicant.pacfvc;
    employee.creserir = applicant.paccss;
    employee.crenumero = applicant.paccsn;
    employee.perlcn = applicant.paclcn;
    employee.perlcc = applicant.paclcc;
    employee.perlcv = applicant.paclcv;
    employee.perultline = applicant.pacult;
    employee.cel_per = applicant.pacce;
}

void declare_personal_data(Workstation& ws, Level<Person>& top) {
    const Person& row = top.row();
    top.field(&Person::priape_per, "Primer Apellido").capitals().required("Debe indicar el apellido");
    top.field(&Person::segape_per, "Segundo Apellido").capitals();
    top.field(&Person::prinom_per, "Primer Nombre").capitals().required("Debe indicar el nombre");
    top.field(&Person::segnom_per, "Segundo Nombre").capitals();
    top.field(&Person::cedula_per, "Cédula").mask("9,999,999").rule([&ws, &row] {
        // Passes the employee's own code, so that the card stored in this very record does not
        // count as taken.
        require_card_free(ws, row.cedula_per, row.cod_per);
    });
    top.field(&Person::digcedula_, "Dígito").same_line().rule([&ws, &row] {
        // A card stored before its digit was checked stays as it is until it is retyped.
        const std::optional<Person> stored = ws.db.find(person, row.cod_per);
        // Card and digit must both be as stored. Changing the card alone brings the check back,
        // since the old digit belongs to the old number. A new employee has no stored row and is
        // checked from the start.
        if (stored && stored->cedula_per == row.cedula_per && stored->digcedula_ == row.digcedula_) return;
        require_card_digit(row.cedula_per, row.digcedula_);
    });
    top.field(&Person::fecnac_per, "Fecha de Nacimiento");
    top.field(&Person::sexo_per, "Sexo").choices({{"M", "Masculino"}, {"F", "Femenino"}}).same_line();
    top.field(&Person::civil_per, "Estado Civil")
        .choices({{"S", "Soltero"}, {"C", "Casado"}, {"D", "Divorciado"}, {"V", "Viudo"}});
    top.field(&Person::naci_per, "Nacionalidad")
        .prompt(wselpais)
        .refers_unless_blank(paises, "No existe Pais.")
        .shows(paises, &Paises::des_pais);
    top.field(&Person::dir_per, "Dirección");
    top.field(&Person::cod_dep_pe, "Departamento")
        .prompt(wseldpto)
        .refers_unless_blank(depart, "No existe Departamento.")
        .shows(depart, &Depart::des_dep);
    top.field(&Person::cod_loc, "Localidad")
        .prompt(wselloc)
        .refers_unless_blank(locali, "No existe Localidad.")
        .shows(locali, &Locali::des_loc);
    top.field(&Person::percpostal, "Código Postal").same_line();
    top.field(&Person::tel_per, "Teléfono");
    top.field(&Person::cel_per, "Celular").same_line();
    top.field(&Person::email_per, "E-mail");
    top.field(&Person::creserir, "Credencial").capitals();
    top.field(&Person::crenumero, {}).same_line();
}

// The sections of the employee's sector.
void choose_section(Workstation& ws, Person& employee) {
    PromptPanel<Seksec> prompt{ws, {.id = "WSelSecc", .caption = "Seleccionar Sección"}};
    prompt.note("Secciones del Sector " + Text::number(employee.cod_sector) + ' ' +
                ws.db.find_or_blank(sector, employee.cod_sector).des_sector);
    // Reads the sector from the employee's row, so the list follows what stands in the Sector
    // field. The names are looked up in seccio, one for each row shown.
    prompt.rows([&] { return ws.db.walk(seksec).matching(employee.cod_sector); });
    prompt.column(&Seksec::cod_seccio, "Sección");
    prompt.column("Nombre", type_of(&Seccio::des_seccio),
                  [&ws](const Seksec& row) { return Value{ws.db.find_or_blank(seccio, row.cod_seccio).des_seccio}; });
    prompt.choose(&Seksec::cod_seccio, Slot{employee.cod_seccio});
}

void declare_employment(Workstation& ws, Level<Person>& top) {
    Person& row = top.row();
    top.field(&Person::fecing_per, "Fecha de Ingreso").required("Debe indicar la fecha de ingreso");
    top.field(&Person::fecegr_per, "Fecha de Egreso");
    // A former employee has both, and one employed neither: the console and the listings tell them apart by either.
    top.field(&Person::causaleg, "Causal de Egreso").same_line().rule([&row] {
        // Compares two conditions: an empty date with cause 0 passes, and so does a date with a
        // cause. A date with cause 0, or a cause without a date, is refused.
        require(row.fecegr_per.is_empty() == (row.causaleg == 0), "Debe indicar fecha y causal de egreso");
    });
    // Each place is chosen among those of the one before it: the sectors of the premises, the sections of the sector.
    top.field(&Person::cod_local, "Local")
        .prompt(wselloca)
        .refers_to(sucu, "No existe Sucursal.")
        .shows(sucu, &Sucu::sucunom);
    top.field(&Person::cod_sector, "Sector")
        .prompt([&ws, &row] { wselsl(ws, row.cod_local, row.cod_sector); })
        .refers_to(sector, "No existe Sector.")
        .refers_to(secloc, "No existe Sector en Local.",
                   [&row] {
                       // The second reference looks for the pair, premises first and sector
                       // second. A sector that exists but does not belong to the chosen premises
                       // passes the first reference and fails this one.
                       return Values{row.cod_local, row.cod_sector};
                   })
        .shows(sector, &Sector::des_sector);
    top.field(&Person::cod_seccio, "Sección")
        .prompt([&ws, &row] { choose_section(ws, row); })
        .refers_to(seccio, "No existe Sección.")
        .shows(seccio, &Seccio::des_seccio);
    top.field(&Person::cod_horari, "Horario")
        .prompt([&ws, &row] {
            choose_code(ws, {.id = "WSelHora", .caption = "Seleccionar Horario", .help_topic = 40173}, horari,
                        &Horari::cod_horari, &Horari::deshorario, row.cod_horari);
        })
        .refers_to(horari, "No existe Horario Laboral.")
        .shows(horari, &Horari::deshorario);
    top.field(&Person::cod_cargo, "Cargo").prompt(wselcarg).shows(cargos, &Cargos::des_cargo);
    // The user who may not enter this employee's time cards, as the card form compares it; 0 for none.
    top.field(&Person::perinacom, "No ingresa sus tarjetas")
        .mask("999")
        .prompt(wselusua)
        .shows(usuari, &Usuari::usuanom);
}

void declare_health(Workstation& ws, Level<Person>& top) {
    declare_insurer(ws, top);
    top.field(&Person::segsalud, "Seguro de Salud");
    top.field(&Person::segsaldias, "Días").same_line();
    top.field(&Person::carnet_sal, "Carné de Salud");
    top.field(&Person::vto_carnet, "Vencimiento").same_line();
}

// Needs no Workstation because none of these fields has a prompt, a reference or a rule.
void declare_cash_machine(Level<Person>& top) {
    top.field(&Person::perbcsuc, "Suc.");
    top.field(&Person::perbctct, "Cta.").same_line();
    top.field(&Person::perbcmat, "Card").same_line();
    top.field(&Person::perbcma2, "Tarjeta");
    top.field(&Person::perbcbco, "Banco");
    top.field(&Person::perbcdes, "Destino");
    top.field(&Person::perclavere, "Pasaporte");
}

}  // namespace

void edit_employee(Workstation& ws, int employee, const Text& mode, const std::optional<Pacont>& applicant) {
    TransactionForm form{
        ws, {.id = "TDatPer", .caption = "Datos del Personal", .help_topic = form_topic, .header = Header::company}};
    auto& top = form.record(person, mode);
    // Code 0 leaves the key open for typing, within 1 and highest_employee_code; another code
    // fixes it.
    top.key(&Person::cod_per, "Código")
        .fixed_unless_zero(employee)
        .between(1, highest_employee_code, "Campo Código de Personal fuera del rango");
    // Runs for a new record only, so an applicant's data cannot overwrite an employee already
    // stored. Capturing `applicant` by reference works because the form runs to its end inside
    // this call.
    if (applicant) top.on_new([&top, &applicant] { hire_from(top.row(), *applicant); });
    form.page("Datos Personales");
    declare_personal_data(ws, top);
    form.page("Empleo");
    declare_employment(ws, top);
    form.page("Salud");
    declare_health(ws, top);
    form.page("Cajero");
    declare_cash_machine(top);
    form.action(command::select).hidden();
    form.run();
}

void require_card_free(Workstation& ws, int card, int employee) {
    // A card of 0 or less means that none was entered, so several employees can be without one.
    if (card <= 0) return;
    for (const Person& holder : ws.db.walk(person, CEDULA).matching(card)) {
        // Skips the employee being edited and those with a leaving date. A person who comes back
        // can thus get a new record with the card of the old one.
        if (holder.cod_per == employee || !holder.fecegr_per.is_empty()) continue;
        // simplified() turns runs of blanks into one, which can still leave a blank before the
        // comma of the name; the replace takes it out.
        refuse("La cédula " + masked(card, "9,999,999").trimmed() + " es del funcionario en actividad " +
               Text::number(holder.cod_per) + ' ' + display_name(holder).simplified().replace(" ,", ","));
    }
}

// Pairs the digits with the weights from the right, so a shorter card counts as having zeros in
// front. For 1234567 the products are 2, 18, 24, 28, 30, 18 and 28, their sum is 148, and 10 - 8
// gives the digit 2. The last % 10 turns the 10 of a sum ending in 0 into 0. The seven weights
// bound the loop, so an eighth digit of the card would not count.
int card_check_digit(int card) {
    constexpr std::array weights{2, 9, 8, 7, 6, 3, 4};
    int sum = 0;
    for (auto weight = weights.rbegin(); weight != weights.rend(); ++weight, card /= 10) sum += card % 10 * *weight;
    return (10 - sum % 10) % 10;
}

void require_card_digit(int card, int digit) {
    // Without a card there is nothing to verify, and whatever digit was entered passes.
    if (card <= 0) return;
    require(digit == card_check_digit(card),
            "El dígito verificador no corresponde a la cédula " + masked(card, "9,999,999").trimmed());
}

// Declares the insurer on whatever level of Person it is given. The prompt works on that level's
// row by reference, so the level must still exist when the form runs.
void declare_insurer(Workstation& ws, Level<Person>& top) {
    Person& row = top.row();
    top.field(&Person::cod_mutual, "Mutualista")
        .prompt([&ws, &row] {
            choose_code(ws, {.id = "WSelMutu", .caption = "Seleccionar Mutualista", .help_topic = 40177}, mutual,
                        &Mutual::cod_mutual, &Mutual::des_mutual, row.cod_mutual);
        })
        .shows(mutual, &Mutual::des_mutual);
}

void tdatper(Workstation& ws, int employee) {
    // Code 0 opens the form to add an employee; another code opens that employee for changes. No
    // applicant is passed, so a new record starts without copied data.
    edit_employee(ws, employee, employee == 0 ? "INS" : "UPD");
}

void wverdper(Workstation& ws, int employee, int /*card*/) {
    // Shows the same pages as the editing form, so a field added to one of them appears here too.
    edit_employee(ws, employee, "DSP");
}

}  // namespace qev::suite
