// The employee form and its prompts, the code panels and the two report panels.
#include <gmock/gmock.h>

#include <QToolButton>

#include "programs/applicants.h"
#include "programs/employees.h"
#include "programs/salary_items.h"
#include "schema/applicants.h"
#include "schema/company.h"
#include "schema/employees.h"
#include "schema/geography.h"
#include "schema/insurers.h"
#include "schema/menus.h"
#include "schema/premises.h"
#include "schema/work_catalogs.h"
#include "support/clerk.h"
#include "support/recorder.h"

namespace qev {
namespace {

using testing::ElementsAre;
using Row = Clerk::Row;

// Works the payroll's employee form, its prompts and its panels through a clerk who types and
// clicks, then checks what the screens show and what the database holds. Tests of the form share a
// fixture that stores the places and schedules its checks look up, and they compare the saved row
// once the form is confirmed. Tests of the policy, family, study and insurance panels swap the
// programs those panels call for a recorder, so they compare the list of calls and their arguments
// instead. A refused value leaves its form open, which lets one test go through several refusals
// in a row before the accepted entry.
struct Panels : testing::Test {
    Clerk clerk;
    // Built from the clerk, so it has to stay declared after it: members are initialised in the
    // order of their declaration.
    Recorder recorder{clerk};
    // A reference to the recorder's own list, so it shows each call as it is added and must come
    // after the recorder.
    std::vector<Text>& calls = recorder.calls;
};

// Stores the codes that the form accepts as a place of work. The pairs in secloc tie a sector to
// its premises, 1 with 1 and 2 with 2, so sector 2 exists and is still refused in premises 1.
struct EmployeeForm : Panels {
    EmployeeForm() {
        clerk.db.insert_all(sucu, {{1, "CENTRAL"}, {2, "SALTO"}});
        clerk.db.insert_all(sector, {{1, "VENTAS"}, {2, "DEPÓSITO"}});
        clerk.db.insert(seccio, {4, "CAJA"});
        clerk.db.insert_all(secloc, {{1, 1}, {2, 2}});
        clerk.db.insert(horari, {.cod_horari = 8, .deshorario = "DE 9 A 18"});
    }

    // Opens the tab that holds the dates, place, schedule and post, which the tests do before they
    // fill those fields. It hands back the clerk so that the chain can go on.
    Clerk& at_employment() { return clerk.click_tab("Empleo"); }

    // At work since March in premises 1, sector 1, section 4, on schedule 8.
    static Person at_work(int code, const char* first_name, const char* surname) {
        // The card number is left at zero, so a test that needs one sets it on the returned row
        // before inserting it.
        return {.cod_per = code,
                .prinom_per = first_name,
                .priape_per = surname,
                .fecing_per = day("01/03/2026"),
                .cod_local = 1,
                .cod_sector = 1,
                .cod_seccio = 4,
                .cod_horari = 8};
    }
};

// Meets the refusals one by one in a single open form, correcting each value before going on to
// the next, so the final confirm finds all of them valid.
TEST_F(EmployeeForm, HiresAnEmployeeWhosePlaceOfWorkExists) {
    clerk.run([&] { tdatper(clerk.ws, 0); }).fill("Código", "0").tab();
    clerk.expect_error("Campo Código de Personal fuera del rango");
    // The empty place between two tabs is the second first name. The check digit of 1234567 comes
    // from the weights 2, 9, 8, 7, 6, 3, 4: the products add up to 148, and 10 less the final 8
    // gives 2, so 0 is refused.
    clerk.fill("Código", "42").tab().type("pérez\tarias\tjuan\t\t1234567\t0\t");
    clerk.expect_error("El dígito verificador no corresponde a la cédula 1,234,567").type("2\t");
    // The date of leaving is blank while a cause is given next. The two go together, so cause 3
    // alone is refused and cause 0 clears the way.
    at_employment().fill("Fecha de Ingreso", "01/03/2026").fill("Fecha de Egreso", "").tab();
    clerk.fill("Causal de Egreso", "3").tab().expect_error("Debe indicar fecha y causal de egreso");
    clerk.fill("Causal de Egreso", "0").fill("Local", "3").tab().expect_error("No existe Sucursal.");
    // Sector 2 is stored, but secloc has no pair of premises 1 with sector 2.
    clerk.fill("Local", "1").fill("Sector", "2").tab().expect_error("No existe Sector en Local.");
    clerk.fill("Sector", "1").fill("Sección", "5").tab().expect_error("No existe Sección.");
    clerk.fill("Sección", "4").fill("Horario", "9").tab().expect_error("No existe Horario Laboral.");
    clerk.fill("Horario", "8").confirm();

    const Person hired = clerk.db.find_or_blank(person, 42);
    // Typed in small letters and stored in capitals. The blank at the end is the one that stands
    // before the second first name, empty here.
    EXPECT_EQ(display_name(hired), "PÉREZ ARIAS, JUAN ");
    EXPECT_EQ((std::array{hired.cedula_per, hired.digcedula_, hired.cod_local, hired.cod_sector, hired.cod_seccio,
                          hired.cod_horari, hired.causaleg}),
              (std::array{1'234'567, 2, 1, 1, 4, 8, 0}));
}

TEST_F(EmployeeForm, TheScheduleIsChosenFromTheSchedules) {
    clerk.db.insert(horari, {.cod_horari = 12, .deshorario = "NOCTURNO"});
    clerk.db.insert(person, at_work(5, "ANA", "SOSA"));
    clerk.run([&] { tdatper(clerk.ws, 5); });
    at_employment().click("Horario").key("F4");
    EXPECT_EQ(clerk.caption(), "Seleccionar Horario");
    EXPECT_EQ(clerk.column(1), (Row{"DE 9 A 18", "NOCTURNO"}));
    // The prompt lists schedule 8 and then 12, so one step down reaches 12. The choice fills the
    // field, and the stored row is checked after the confirm.
    clerk.key("Down").enter();
    EXPECT_EQ(clerk.value("Horario"), "12");
    clerk.confirm();
    EXPECT_EQ(clerk.db.find_or_blank(person, 5).cod_horari, 12);
}

// F4 on a place lists those of the place before it, and each code shows its name beside it.
TEST_F(EmployeeForm, EachPlaceIsChosenAmongThoseOfTheOneBeforeAndEveryCodeShowsItsName) {
    clerk.db.insert_all(locale, {{.cod_local = 1}, {.cod_local = 2}});
    clerk.db.insert(seccio, {5, "CÁMARA"});
    // Pairs of sector and section. Sector 2 has sections 4 and 5, so the prompt for that sector
    // must leave out section 6, which is paired with sector 3.
    clerk.db.insert_all(seksec, {{1, 4}, {2, 4}, {2, 5}, {3, 6}});
    clerk.db.insert(cargos, {.cod_cargo = 7, .des_cargo = "CAJERO"});
    clerk.db.insert(mutual, {.cod_mutual = 3, .des_mutual = "CASMU"});
    Person ana = at_work(5, "ANA", "SOSA");
    ana.cod_cargo = 7;
    clerk.db.insert(person, ana);
    clerk.run([&] { tdatper(clerk.ws, 5); });
    at_employment();
    for (const char* name : {"CENTRAL", "VENTAS", "CAJA", "DE 9 A 18", "CAJERO"}) EXPECT_TRUE(clerk.sees(name)) << name;
    // It holds a user's code, and is typed over as one.
    EXPECT_EQ(clerk.click("No ingresa sus tarjetas").value("No ingresa sus tarjetas"), "0");

    clerk.click("Local").key("F4");
    EXPECT_EQ(clerk.caption(), "Seleccionar Local");
    clerk.key("Down").enter();
    clerk.click("Sector").key("F4");
    // Premises 2 has just been chosen and not yet saved, so the single sector 2 shows that the
    // prompt goes by the code in the form and not by the stored 1.
    EXPECT_EQ(clerk.column(0), Row{"2"});
    clerk.enter().click("Sección").key("F4");
    EXPECT_TRUE(clerk.sees("Secciones del Sector 2 DEPÓSITO"));
    EXPECT_EQ(clerk.rows(), (std::vector<Row>{{"4", "CAJA"}, {"5", "CÁMARA"}}));
    // One step down goes from section 4 to 5. The click on the post moves the focus out of the
    // user's code before the names are looked for.
    clerk.key("Down").enter().fill("No ingresa sus tarjetas", "1").click("Cargo");
    for (const char* name : {"SALTO", "DEPÓSITO", "CÁMARA", "SUPERVISOR"}) EXPECT_TRUE(clerk.sees(name)) << name;
    clerk.click_tab("Salud").click("Mutualista").key("F4").enter();
    EXPECT_TRUE(clerk.sees("CASMU"));
    clerk.confirm();
    const Person changed = clerk.db.find_or_blank(person, 5);
    EXPECT_EQ((std::array{changed.cod_local, changed.cod_sector, changed.cod_seccio, changed.cod_mutual}),
              (std::array{2, 2, 5, 3}));
    // Compared apart from the others because this field is a Decimal and the array holds integers.
    EXPECT_EQ(changed.perinacom, Decimal{1});
}

TEST_F(EmployeeForm, TheCodesOfThePlaceOfWorkLineUpTheirSearchButtons) {
    clerk.db.insert(person, at_work(5, "ANA", "SOSA"));
    clerk.run([&] { tdatper(clerk.ws, 5); });
    at_employment();
    const QWidget* window = clerk.active_window();
    // Left edge of each search button by its accessible name, which is "F4 " followed by the label
    // of its field.
    std::map<Text, int> lefts;
    for (const QToolButton* button : window->findChildren<QToolButton*>()) {
        // A button's own position is relative to its parent widget, so it is mapped to the window
        // before buttons of different parents can be compared.
        lefts[button->accessibleName()] = button->mapTo(window, QPoint{}).x();
    }
    for (const char* code : {"Sector", "Sección", "Horario", "Cargo", "No ingresa sus tarjetas"}) {
        // The lookup with at() throws when a button is missing, so a renamed or lost button fails
        // the test instead of comparing as zero.
        EXPECT_EQ(lefts.at(Text{"F4 "} + code), lefts.at("F4 Local")) << code;
    }
}

// Two forms write to the same row in turn. The card and the description were set beforehand and
// belong to neither, so a form that saved a blank row over the stored one would lose them.
TEST_F(EmployeeForm, TheHealthFormsTouchOnlyTheirFields) {
    clerk.db.insert(person, {.cod_per = 5, .priape_per = "SOSA", .cedula_per = 77, .perbcdes = "NÓMINA"});
    clerk.run([&] { tpsegsa(clerk.ws, 5); }).fill("Mutualista", "12").confirm();
    clerk.run([&] { tpercsa(clerk.ws, 5); }).fill("Carné de Salud", "4321").confirm();
    const Person stored = clerk.db.find_or_blank(person, 5);
    EXPECT_EQ((std::array{stored.cod_mutual, stored.carnet_sal, stored.cedula_per}), (std::array{12, 4321, 77}));
    EXPECT_EQ(stored.perbcdes, "NÓMINA");
}

TEST_F(EmployeeForm, AnApplicantHiredCarriesHisDataAndLeavingWithoutOneOpensABlankForm) {
    clerk.db.insert(
        pacont,
        {.pacnrci = 3'456'789, .pacpnom = "LUCÍA", .pacpape = "SILVA", .cod_cargo = 7, .pacdgc = 4, .pacsex = "F"});
    // There is one applicant, so Enter takes her and the employee form opens already filled with
    // her data.
    clerk.run([&] { wnewpers(clerk.ws, 0); }).enter();
    EXPECT_EQ(clerk.caption(), "Datos del Personal");
    EXPECT_EQ(clerk.value("Primer Apellido"), "SILVA");
    EXPECT_EQ(clerk.value("Cédula"), "3,456,789");
    clerk.esc();
    // Escape at the prompt still opens the form, but with nothing carried over.
    clerk.run([&] { wnewpers(clerk.ws, 0); }).esc();
    EXPECT_EQ(clerk.value("Primer Apellido"), "");
    // Neither form was confirmed, so the applicant must still be there.
    EXPECT_TRUE(clerk.db.exists(pacont, 3'456'789));
}

// A card typed or changed must come with its check digit; one stored before the check stays until it is changed.
TEST_F(EmployeeForm, ACardTypedOrChangedComesWithItsCheckDigit) {
    clerk.db.insert(paises, {858, "URUGUAY"});
    clerk.db.insert(depart, {10, "MONTEVIDEO"});
    clerk.db.insert(locali, {1, "CIUDAD VIEJA"});
    Person ana = at_work(5, "ANA", "SOSA");
    // The check digit stays at 0, although 1234567 calls for 2. This is the row stored before the
    // check.
    ana.cedula_per = 1'234'567;
    ana.naci_per = 858;
    ana.cod_dep_pe = 10;
    ana.cod_loc = 1;
    clerk.db.insert(person, ana);
    clerk.run([&] { tdatper(clerk.ws, 5); });
    // The names beside the codes of her address.
    for (const char* name : {"URUGUAY", "MONTEVIDEO", "CIUDAD VIEJA"}) EXPECT_TRUE(clerk.sees(name)) << name;
    // The card is not touched, so its wrong digit does not stop the new telephone from being
    // saved.
    clerk.fill("Teléfono", "099123456").confirm();
    EXPECT_EQ(clerk.db.find_or_blank(person, 5).tel_per, "099123456");

    const Text wrong = "El dígito verificador no corresponde a la cédula 1,234,568";
    // Here the card itself changes and the digit is left as it was. The confirm is refused and the
    // focus goes to the digit, ready for the right one to be typed.
    clerk.run([&] { tdatper(clerk.ws, 5); }).fill("Cédula", "1234568").confirm().expect_error(wrong);
    EXPECT_EQ(clerk.focus(), "Dígito");
    // With 8 as the last figure the weighted sum is 152, and 10 less 2 gives 8.
    clerk.type("8").confirm();
    EXPECT_EQ(clerk.db.find_or_blank(person, 5).digcedula_, 8);

    // The applicant's form makes the same check: 1234567 calls for 2, so 8 is refused.
    clerk.run([&] { tpacont(clerk.ws, 0); })
        .type("1234567\t8\t")
        .expect_error("El dígito verificador no corresponde a la cédula 1,234,567");
}

// The card of an applicant, or one typed, is refused while an employee at work holds it; one who left is hired again.
TEST_F(EmployeeForm, ACardHeldByAnEmployeeAtWorkIsNotHiredTwice) {
    const char* const held = "La cédula 3,456,789 es del funcionario en actividad 12 SILVA, LUCÍA";
    clerk.db.insert(pacont, {.pacnrci = 3'456'789, .pacpnom = "LUCÍA", .pacpape = "SILVA", .pacdgc = 4});
    Person lucia = at_work(12, "LUCÍA", "SILVA");
    lucia.cedula_per = 3'456'789;
    clerk.db.insert(person, lucia);
    // F6 opens the list of applicants and Enter takes the one stored. The refusal comes before the
    // employee form opens, so the caption is still that of the list of staff.
    clerk.launch("zorudud").key("F6").enter().expect_error(held);
    EXPECT_EQ(clerk.caption(), "Trabajar con Datos Personal");
    // The same card typed by hand is refused on leaving the field, with the focus kept on it.
    clerk.run([&] { tdatper(clerk.ws, 0); }).type("13\tsosa\t\tana\t\t3456789\t").expect_error(held);
    EXPECT_EQ(clerk.focus(), "Cédula");
    clerk.esc();
    // His own card does not stop a change of his.
    clerk.run([&] { tdatper(clerk.ws, 12); }).fill("Segundo Nombre", "maría").confirm();
    EXPECT_EQ(clerk.db.find_or_blank(person, 12).segnom_per, "MARÍA");

    Person left = clerk.db.find_or_blank(person, 12);
    // The date and the cause of leaving are set together, the pair that the form itself asks for.
    left.fecegr_per = day("28/02/2026");
    left.causaleg = 1;
    clerk.db.update(person, clerk.db.find_or_blank(person, 12), left);
    clerk.launch("zorudud").key("F6").enter();
    EXPECT_EQ(clerk.caption(), "Datos del Personal");
    // The form brings the applicant's data but needs a new code. Employee 12 keeps his row, so
    // afterwards two rows hold the same card, one of them of someone who left.
    clerk.fill("Código", "13").tab();
    at_employment().fill("Fecha de Ingreso", "01/04/2026").fill("Local", "1").fill("Sector", "1").fill("Sección", "4");
    clerk.fill("Horario", "8").confirm();
    EXPECT_EQ(clerk.db.find_or_blank(person, 13).cedula_per, 3'456'789);
}

TEST_F(Panels, TheEmployeePromptHasTheConsolesFilters) {
    clerk.db.insert_all(person, {{.cod_per = 4, .prinom_per = "ANA", .priape_per = "SOSA"},
                                 {.cod_per = 8, .prinom_per = "LUIS", .priape_per = "PAZ"},
                                 {.cod_per = 9, .prinom_per = "EVA", .priape_per = "RIOS", .causaleg = 2}});
    // Passed by reference: the prompt writes the chosen code here and leaves the 5 alone when it
    // is closed with Escape.
    int employee = 5;
    clerk.run([&] { wselpers(clerk.ws, employee); }).esc();
    EXPECT_EQ(employee, 5);
    clerk.run([&] { wselpers(clerk.ws, employee); }).fill("Nombre ::", "pa").tab(2);
    EXPECT_EQ(clerk.column(1), Row{"PAZ , LUIS"});
    clerk.enter();
    EXPECT_EQ(employee, 8);
    // Cause 2 belongs to employee 9 alone, so Enter on the first row takes that one.
    clerk.run([&] { wselpers(clerk.ws, employee); }).fill("Egreso =", "2").tab().enter();
    EXPECT_EQ(employee, 9);
}

TEST_F(Panels, ThePolicyPanelFiltersByCodeAndByTheTextsAsStored) {
    clerk.db.insert_all(poliza, {{5, "AT-100", "c-1"}, {7, "AT-200", "C-2"}, {12, "BT-300", "c-3"}});
    recorder.record(tpoliza, rpolizas);
    clerk.launch("wtrapol");
    // Each case gives the code, policy and folder filters and then the codes expected. The policy
    // filter finds AT-100 from "at", while the folder filter tells "c-" from "C-". A blank before
    // the text counts, so " AT" finds nothing.
    const std::pair<std::array<const char*, 3>, Row> cases[] = {
        {{"7", "", ""}, {"7", "12"}},   {{"8", "", ""}, {"12"}},  {{"0", "at", ""}, {"5", "7"}},
        {{"0", "", "c-"}, {"5", "12"}}, {{"0", "", "C-"}, {"7"}}, {{"0", " AT", ""}, {}},
    };
    for (const auto& [filters, codes] : cases) {
        SCOPED_TRACE(filters[1]);
        clerk.fill("Código >=", filters[0]).fill("Poliza    ::", filters[1]).fill("Carpeta ::", filters[2]).tab();
        EXPECT_EQ(clerk.column(1), codes);
    }
    // The code filter still holds the 0 of the last case, so clearing the two texts brings back
    // all three rows. Options 1, 5 and 1 are then typed on them from top to bottom.
    clerk.fill("Poliza    ::", "")
        .fill("Carpeta ::", "")
        .tab()
        .click_cell(0, 0)
        .type("1")
        .key("Down")
        .type("5")
        .key("Down")
        .type("1")
        .enter();
    // Option 5 is not one of the panel's and is reported, yet row 12 below it is still opened, as
    // the second recorded call shows.
    clerk.expect_error("Verificar Opción");
    // Editar opens policy 5, F6 opens the form with code 0 for a new one, and F3 asks for the
    // medium and prints.
    clerk.press("Editar").key("F6").key("F3").choose("Emitir por", "Impresora").confirm();
    EXPECT_THAT(calls, ElementsAre("tpoliza,5", "tpoliza,12", "tpoliza,5", "tpoliza,0", "rpolizas,PRN"));
}

TEST_F(Panels, TheFamilyPanelPrintsOnF2AndTheStudyPanelOnF3) {
    clerk.db.insert_all(nucfam, {{1, "CÓNYUGE"}, {2, "HIJO"}});
    clerk.db.insert_all(estudi, {{1, "PRIMARIA"}, {3, "TÉCNICO"}});
    recorder.record(tnucfam, rnucfam, testudi, restudi);
    // F3 leaves no call behind in this panel. F2 asks for the medium, and the screen reaches the
    // report as SCR.
    clerk.launch("wtranufa").key("F3").key("F2").choose("Emitir por", "Pantalla").confirm();
    // Leaving the question of the medium is reported as an error and prints nothing, so no second
    // rnucfam is recorded.
    clerk.key("F2").esc().expect_error("Debe Seleccionar Medio de Emisión").esc();
    // The filter finds text inside the name, as "ni" in TÉCNICO, which leaves study 3 as the row
    // that option 1 opens.
    clerk.launch("wtraestu").fill("Nombre ::", "ni").tab().type("1\n").key("F3").confirm();
    EXPECT_THAT(calls, ElementsAre("rnucfam,SCR", "testudi,3", "restudi,SCR"));
}

TEST_F(Panels, TheStudiesReportChecksTheRangeFirstAndOffersNoParameters) {
    recorder.record(prepest);
    // The click takes the mark off the employees, so two things are wrong at once: the range from
    // 5 to 3 and no group chosen. The range is the one reported.
    clerk.launch("wrepest").fill("Estudios", "5").fill("-", "3").click(" Funcionarios").confirm();
    clerk.expect_error("Verificar Rango de Estudios");
    clerk.fill("Estudios", "3").fill("-", "5").confirm().expect_error("Se deben incluir Funcionarios y/o Aspirantes");
    // With the applicants marked, each button calls the report at once. Excel travels as medium
    // FIL with MSE before it.
    clerk.click(" Aspirantes").press("Impresora").press("Excel");
    // Going over to the report by range puts 1 and 999 in place of the 10 and 20 just typed.
    clerk.fill("Estudios", "10").fill("-", "20").choose("Reporte", "Por Rango").tab();
    EXPECT_EQ(clerk.value("Estudios"), "1");
    EXPECT_EQ(clerk.value("-"), "999");
    clerk.choose("Reporte", "Por Parámetros").tab();
    EXPECT_EQ(clerk.value("Estudios"), "0");
    // Refused, so the list of calls below ends with the two earlier ones.
    clerk.press("Archivo").expect_error("Reporte por Parámetros no disponible");
    EXPECT_THAT(calls, ElementsAre("prepest,3,5,N,S,,,PRN", "prepest,3,5,N,S,,MSE,FIL"));
}

TEST_F(Panels, TheLifeInsurancePacksTheFormulasInUse) {
    recorder.record(psegvida);
    // The date of the calls is taken from the clock, so it is fixed before the panel opens.
    clerk.clock.set(day("15/03/2026"));
    clerk.launch("wsegvida").press("Pantalla").expect_error("Se debe ingresar alguna formula de liquidación");
    // The fields hold 0, 15, 0, 7, 0. The zeros between are closed up, which gives 15 7 followed
    // by seven zeros and a count of 2.
    clerk.fill("Formulas", "0").tab().type("15\t0\t7\t0\t");
    // The fields now hold 10, 10, 0, 0, 3. A repeated formula is kept and counted, so the call
    // carries 10 10 3 and a count of 3.
    clerk.fill("Formulas", "10").tab().type("10\t0\t0\t3").press("Excel");
    // Answers 902 if it is handed 0 and -1 otherwise, so the 902 in the field also shows that the
    // prompt was called with 0.
    clerk.stand_in(wselfor, [](Workstation&, int& formula) { formula = formula == 0 ? 902 : -1; });
    clerk.click("Formulas").key("F4");
    EXPECT_EQ(clerk.value("Formulas"), "902");
    EXPECT_THAT(calls, ElementsAre("psegvida,15/03/2026,15 7 0 0 0 0 0 0 0,2,,,SCR",
                                   "psegvida,15/03/2026,10 10 3 0 0 0 0 0 0,3,,MSE,FIL"));
}

TEST_F(Panels, TheReportsMenuOffersOnlyWhatTheUserHolds) {
    clerk.db.insert_all(opcion, {{1520, 2, "Cédulas y Credenciales"}, {1520, 6, "Por Cargos y Fechas de Ingreso"}});
    clerk.db.insert(rights, {1520, 6, 2});
    // The entry starts at 99, a value the menu does not offer, so that both the choice and the 0
    // left by Escape can be told from no answer at all.
    int entry = 99, user = 2;
    Text name = "ANA";
    clerk.run([&] { wrpemenu(clerk.ws, 1520, entry, user, name); });
    // User 2 holds a right to entry 6 and none to entry 2, so one of the two stored entries is
    // listed.
    EXPECT_EQ(clerk.column(0), Row{"6"});
    clerk.enter();
    EXPECT_EQ((std::tuple{entry, user, name}), (std::tuple{6, 2, Text{"ANA"}}));
    clerk.run([&] { wrpemenu(clerk.ws, 1520, entry, user, name); }).esc();
    EXPECT_EQ(entry, 0);
}

}  // namespace
}  // namespace qev
