// The absence form in each of the caller's modes: its key, the rules of its dates and code, and what it refuses.
#include "programs/absences.h"
#include "schema/absences.h"
#include "schema/employees.h"
#include "schema/salary_items.h"
#include "support/employee_day.h"
#include "support/screen_words.h"

namespace qev {
namespace {

// Drives the absence form through a simulated clerk and reads the faltas rows that it leaves. The
// fixture stores two employees, one salary item and three codes, with the clock at 10/06/2026. A
// test opens the form through open() in INS, UPD or DLT mode, types into it, and then compares the
// stored row or the refusal. store() writes rows directly, past the form, so that there is
// something to change or delete. Two tests work on the clerk's folder from a second station, to
// move data between a check and the save that relies on it.
class Absences : public testing::Test {
protected:
    Absences() {
        clerk.clock.set(day("10/06/2026"));
        clerk.db.insert_all(person, {{.cod_per = 7, .prinom_per = "ANA", .priape_per = "SOSA"},
                                     {.cod_per = 8, .prinom_per = "LUIS", .priape_per = "PAZ"}});
        clerk.db.insert(habyde, {.cod_hade = 10, .des_hade = "SUELDO"});
        // The three codes cover the three outcomes of the item check: code 1 discounts nothing and
        // has no item, code 2 discounts through item 10, which is stored, and code 3 names item
        // 99, which is not.
        clerk.db.insert_all(inasis, {{.codinas = 1, .desinas = "ENFERMEDAD", .inatipo = "E", .desctot = "N"},
                                     {.codinas = 2, .desinas = "FALTA", .inatipo = "S", .desctot = "S", .cod_hade = 10},
                                     {.codinas = 3, .desinas = "SIN HABER", .inatipo = "S", .cod_hade = 99}});
    }

    Clerk& open(int employee, const Text& date, const Text& mode) {
        return called.open(clerk, tfaltas, employee, date, mode);
    }

    Faltas stored(int employee, const Text& date) { return clerk.db.find_or_blank(faltas, employee, day(date)); }

    // The stamp faltfctipo is set to 01/01/2026, well before the clock's day, so that a test can
    // tell whether the form saved the row. The type INA can be changed by hand; the tests pass SUM
    // to get an automatic one.
    void store(int employee, const Text& date, const Text& type = "INA") {
        clerk.db.insert(faltas, {.cod_per = employee,
                                 .fecfaltas = day(date),
                                 .hfecfaltas = day(date) + 2,
                                 .falttipo = type,
                                 .codinas = 1,
                                 .faltfctipo = day("01/01/2026"),
                                 .faltdtipo = "D",
                                 .faltctipo = Decimal{3}});
    }

    Clerk clerk;
    EmployeeDay called;
};

TEST_F(Absences, EnterOneAfterAnotherUnderTheRulesOfTheirDatesAndCode) {
    // The key of the caller is not the insert's.
    open(7, "01/06/2026", "INS");
    EXPECT_EQ(clerk.value("Funcionario"), "0");
    clerk.type("9\t").expect_error("No existe Funcionario.");
    EXPECT_EQ(clerk.focus(), "Funcionario");
    clerk.fill("Funcionario", "7").type("\t01/06/2026\t");
    // The end date was not typed: on leaving the start date it takes the same day, which makes a
    // one-day absence the default.
    EXPECT_EQ(clerk.value("-"), "01/06/2026");
    EXPECT_EQ(clerk.value("Unidad"), "Dias");
    // 31/05/2026 is one day before the start of 01/06/2026 and is refused; 03/06/2026 then passes.
    clerk.fill("-", "31/05/2026").tab().expect_error("Hasta Fecha de Falta Menor que Desde Fecha de la Falta");
    clerk.fill("-", "03/06/2026").tab();
    // The code is checked in two steps. Code 5 has no row at all; code 3 has one, but its item 99
    // is missing; code 2 passes both steps and brings item 10 to the screen.
    clerk.type("5\t").expect_error("No existe Codigo de Inasistencia.");
    clerk.fill("Inasitencia", "3").tab().expect_error("No existe Habyde.");
    clerk.fill("Inasitencia", "2").tab();
    EXPECT_EQ(clerk.value("Descontar al"), "10");
    // Each notification is held against the date before it: the chief's 31/05 against the start of
    // 01/06, then the employee's 31/05 against the chief's 01/06. Equal dates pass, as the 01/06
    // in both fields shows when the form is confirmed.
    clerk.type("\t2.5\t31/05/2026\t").expect_error("Fecha Notificación Jefe Menor que Fecha de la Falta");
    clerk.fill("Notificación al  Jefe", "01/06/2026").type("\t31/05/2026\t");
    clerk.expect_error("Fecha Notificación Funcionario Menor que Fecha Notificación Jefe");
    clerk.fill("al Funcionario", "01/06/2026").confirm();

    const Faltas made = stored(7, "01/06/2026");
    // The last three values were never typed. The form itself supplies the type INA, the clock's
    // day and the unit D, shown above as "Dias".
    EXPECT_EQ((std::tuple{made.hfecfaltas, made.codinas, made.faltctipo, made.jeffecnot, made.funfecnot, made.falttipo,
                          made.faltfctipo, made.faltdtipo}),
              (std::tuple{day("03/06/2026"), 2, *Decimal::parse("2.5"), day("01/06/2026"), day("01/06/2026"),
                          Text{"INA"}, day("10/06/2026"), Text{"D"}}));
    // Ready for the next, with no notification dates needed and a code without an item.
    EXPECT_EQ(clerk.focus(), "Funcionario");
    EXPECT_EQ(clerk.mode(), "Insertar");
    // The empty entry between the two tabs is the end date, left at its default, so the 1 lands in
    // the code.
    clerk.type("7\t02/06/2026\t\t1\t").confirm();
    EXPECT_EQ(stored(7, "02/06/2026").codinas, 1);
    // This key was saved earlier in the test, and the refusal comes on leaving the date, before a
    // code is entered.
    clerk.type("7\t01/06/2026\t").expect_error("Ya existe el registro");
    clerk.esc();
    EXPECT_EQ(called.employee, 7);
    EXPECT_EQ(called.date, day("01/06/2026"));
}

TEST_F(Absences, ChangeOnlyWhatIsNotTheKeyAndStampTheDayEvenUnchanged) {
    store(7, "01/06/2026");
    open(7, "01/06/2026", "UPD");
    EXPECT_EQ(clerk.mode(), "Modificar");
    // Only a form opened to delete deletes.
    if (clerk.can_press("Eliminar")) clerk.press("Eliminar");
    EXPECT_TRUE(clerk.db.exists(faltas, 7, day("01/06/2026")));
    clerk.confirm();
    EXPECT_EQ(clerk.caption(), "");
    const Faltas after = stored(7, "01/06/2026");
    // Nothing was typed, yet the stamp moved from 01/01/2026 to 10/06/2026, while the type and the
    // quantity of 3 stayed.
    EXPECT_EQ((std::tuple{after.falttipo, after.faltfctipo, after.faltctipo}),
              (std::tuple{Text{"INA"}, day("10/06/2026"), Decimal{3}}));

    open(7, "05/06/2026", "UPD").expect_error("No se encontro el registro");
    store(8, "01/06/2026", "SUM");
    open(8, "01/06/2026", "UPD").expect_error("No se puede modificar un movimiento automático");
    // The old stamp shows that the refused automatic absence was not written.
    EXPECT_EQ(stored(8, "01/06/2026").faltfctipo, day("01/01/2026"));
}

TEST_F(Absences, RefuseToDeleteAnAutomaticOneOrOneWithASuspensionAlsoWhenMadeSoDuringTheQuestion) {
    store(7, "01/06/2026");
    store(7, "02/06/2026");
    store(8, "01/06/2026", "SUM");
    store(8, "02/06/2026");
    // The suspension has the employee and start date of the absence that it holds, so it blocks
    // 02/06/2026 of employee 8 and no other row.
    clerk.db.insert(suspen, {8, day("02/06/2026")});

    open(8, "01/06/2026", "DLT").expect_error("No se puede eliminar un movimiento automático");
    open(8, "02/06/2026", "DLT").expect_error(in_use("Suspension"));
    EXPECT_TRUE(clerk.db.exists(faltas, 8, day("01/06/2026")));
    EXPECT_TRUE(clerk.db.exists(faltas, 8, day("02/06/2026")));

    open(7, "01/06/2026", "DLT").expect_question(really_delete).no();
    EXPECT_TRUE(clerk.db.exists(faltas, 7, day("01/06/2026")));

    // The suspension is inserted while the question is still open. The form found nothing against
    // the deletion when it asked, so only a second check after the yes can refuse it.
    open(7, "01/06/2026", "DLT").expect_question(really_delete);
    clerk.db.insert(suspen, {7, day("01/06/2026")});
    clerk.yes().expect_error(in_use("Suspension"));
    EXPECT_TRUE(clerk.db.exists(faltas, 7, day("01/06/2026")));

    open(7, "02/06/2026", "DLT").expect_question(really_delete);
    const Faltas before = stored(7, "02/06/2026");
    // The same race with the type: the row was INA when the question came up and is SUM when it is
    // answered, so the stored row decides, not the copy read on opening.
    Faltas made_automatic = before;
    made_automatic.falttipo = "SUM";
    clerk.db.update(faltas, before, made_automatic);
    clerk.yes().expect_error("No se puede eliminar un movimiento automático");
    EXPECT_TRUE(clerk.db.exists(faltas, 7, day("02/06/2026")));

    // The two earlier absences of employee 7 are now blocked, one by a suspension and one by its
    // type, so the deletion that succeeds needs a third.
    clerk.db.insert(faltas, {.cod_per = 7, .fecfaltas = day("03/06/2026"), .falttipo = "INA"});
    open(7, "03/06/2026", "DLT").expect_question(really_delete).yes();
    EXPECT_FALSE(clerk.db.exists(faltas, 7, day("03/06/2026")));
}

// The code, or the item that it discounts, deleted by another workstation after the code was checked.
TEST_F(Absences, AreNotStoredUnderACodeOrItemDeletedSinceItWasChecked) {
    // Sharing the clerk's folder puts this station on the same data, so its deletions are seen by
    // the open form.
    TestStation there{clerk.folder, "PUESTO2"};
    // Each case holds the code to type, the refusal expected and what the other station deletes.
    // The first pass removes code 1 itself; the second leaves code 2 in place and removes its item
    // 10.
    for (const auto& [code, refusal, deletion] :
         {std::tuple{"1", "No existe Codigo de Inasistencia.", std::function{[&] { there.db.remove(inasis, 1); }}},
          std::tuple{"2", "No existe Habyde.", std::function{[&] { there.db.remove(habyde, 10); }}}}) {
        // The tab after the code runs its check while the row still exists, which leaves confirm()
        // as the only point where the deletion can be noticed.
        open(7, "", "INS").type(Text{"7\t01/06/2026\t\t"} + code + "\t");
        deletion();
        clerk.confirm().expect_error(refusal);
        EXPECT_EQ(clerk.focus(), "Inasitencia") << refusal;
        EXPECT_FALSE(clerk.db.exists(faltas, 7, day("01/06/2026"))) << refusal;
        clerk.esc();
    }
}

TEST_F(Absences, LetOnlyOneOfTwoWorkstationsInsertTheSameKey) {
    Clerk other{clerk.folder};
    other.clock.set(day("10/06/2026"));
    // This form has passed its check for an existing key but has not saved. The other one then
    // enters the same key and confirms first, so the check has to be made again on saving, and the
    // stored code is the other's 2.
    open(7, "", "INS").type("7\t01/06/2026\t\t1\t");
    int employee = 0;
    Date start;
    other.run([&] { tfaltas(other.ws, employee, start, "INS"); }).type("7\t01/06/2026\t\t2\t").confirm();
    clerk.confirm().expect_error("Ya existe el registro");
    EXPECT_EQ(stored(7, "01/06/2026").codinas, 2);
}

}  // namespace
}  // namespace qev
