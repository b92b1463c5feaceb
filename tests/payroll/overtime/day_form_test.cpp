// Overtime by date: the day stays, the employee typed decides the mode, and the moves go among the day's
// authorisations.
#include "programs/absences.h"
#include "programs/journal.h"
#include "programs/overtime.h"
#include "schema/employees.h"
#include "schema/overtime.h"
#include "support/place_of_work.h"
#include "support/screen_words.h"

namespace qev {
namespace {

// Drives the form of one day's overtime through a Clerk, then compares what the screen shows with
// the stored authorisations and marks. The fixture stores authorisations of three employees on
// neighbouring days, so a move that strayed from the day would show in the employee, the date or
// the mode. Typing an employee looks up the pair of employee and day; leaving the header writes
// the authorisation, and the marks follow under it. Tests that need a second workstation open
// another Clerk on the same folder.
class OvertimeOfADay : public testing::Test {
protected:
    OvertimeOfADay() {
        store_place_of_work(clerk.db);
        for (const auto& [code, name] : {std::pair{7, "ANA"}, {8, "LUIS"}, {9, "EVA"}}) {
            clerk.db.insert(person, {.cod_per = code,
                                     .prinom_per = name,
                                     .cod_local = 2,
                                     .cod_sector = 3,
                                     .cod_seccio = 5,
                                     .cod_horari = 4});
        }
        // Employee 8 has overtime on the 2nd and on the 4th but not on the 3rd, so a walk by
        // employee and date from 7 to 9 meets two rows of other days that a move has to pass over.
        header(7, "03/06/2026", Decimal{2}, "FP", "C");
        header(8, "02/06/2026", Decimal{1}, "VA", "L");
        header(8, "04/06/2026", Decimal{1}, "VA", "L");
        header(9, "03/06/2026", Decimal{3}, "SA", "L");
    }

    // The lambda captures the fixture, so the form is run with the member day_, which a test can
    // still check after the form has closed.
    Clerk& open(const Text& date) {
        day_ = day(date);
        return clerk.run([this] { tproxfe(clerk.ws, day_); });
    }
    void header(int employee, const Text& date, Decimal maximum, const Text& cause, const Text& compensation) {
        clerk.db.insert(profec, {employee, day(date), 5, cause, compensation, maximum});
    }
    void mark(int employee, const Text& date, const Text& direction, int hour) {
        clerk.db.insert(prohor, {employee, day(date), direction, hour, 0, 2, 3, 5});
    }
    Text shown() const { return clerk.value("Funcionario") + ' ' + clerk.value("Fecha") + ' ' + clerk.mode(); }

    Clerk clerk;
    Date day_;
};

TEST_F(OvertimeOfADay, OpenOnTheFirstEmployeeWithOvertimeAndMoveOnlyAmongThatDays) {
    open("03/06/2026");
    EXPECT_EQ(shown(), "7 03/06/2026 Modificar");
    EXPECT_EQ(clerk.value("Compensación"), "Se Compensan");
    clerk.key("Ctrl+PgDown");
    EXPECT_EQ(shown(), "9 03/06/2026 Modificar");
    clerk.key("Ctrl+PgDown");
    EXPECT_EQ(shown(), "9 03/06/2026 Modificar");
    clerk.key("Ctrl+Home");
    EXPECT_EQ(shown(), "7 03/06/2026 Modificar");
    clerk.key("Ctrl+PgUp");
    EXPECT_EQ(shown(), "7 03/06/2026 Modificar");
    clerk.key("Ctrl+End");
    EXPECT_EQ(shown(), "9 03/06/2026 Modificar");
    clerk.esc();
    EXPECT_EQ(day_, day("03/06/2026"));

    // The first employee in the authorisations' order, with this day's or else a new one.
    const std::pair<const char*, const char*> openings[] = {{"02/06/2026", "7 02/06/2026 Insertar"},
                                                            {"05/06/2026", "7 05/06/2026 Insertar"}};
    // Overtime exists on the 2nd for employee 8, yet the form opens on 7 with a new authorisation,
    // since 7 comes first in the table whatever the day.
    for (const auto& [date, expected] : openings) {
        open(date);
        EXPECT_EQ(shown(), expected);
        clerk.esc();
    }
    // With no authorisation left there is no employee to propose, so the code shown is 0.
    clerk.db.walk(profec).remove_all();
    open("03/06/2026");
    EXPECT_EQ(shown(), "0 03/06/2026 Insertar");
}

TEST_F(OvertimeOfADay, InsertOrChangeAsTheEmployeeTypedHasOvertimeThatDayOrNot) {
    clerk.stand_in(pcomphe, [](Workstation&, Text& compensation) { compensation = "L"; });
    open("03/06/2026").fill("Funcionario", "8").tab();
    EXPECT_EQ(shown(), "8 03/06/2026 Insertar");
    // The preferred compensation is a new authorisation's.
    EXPECT_EQ(clerk.value("Compensación"), "Se Liquidan");
    clerk.type("1.5\t").expect_error("Tiene que indicar causa de las horas extras");
    clerk.back_tab().choose("Horas extras", "Balance").tab().tab().tab();
    clerk.type("e\t18\t0\t\t\t\t").esc();
    const Profec made = clerk.db.find_or_blank(profec, 8, day("03/06/2026"));
    EXPECT_EQ((std::tuple{made.pphecausal, made.pphecompen, made.pphemaximo, made.ppautoriza}),
              (std::tuple{Text{"BA"}, Text{"L"}, *Decimal::parse("1.5"), 1}));
    EXPECT_EQ(clerk.db.walk(prohor).matching(8, day("03/06/2026")).all().size(), 1U);

    clerk.fill("Funcionario", "9").tab();
    EXPECT_EQ(shown(), "9 03/06/2026 Modificar");
    EXPECT_EQ(clerk.value("Máximo"), "3.00");
    clerk.fill("Máximo", "4").tab().tab();
    EXPECT_EQ(clerk.db.find_or_blank(profec, 9, day("03/06/2026")).pphemaximo, Decimal{4});
    EXPECT_EQ(clerk.db.find_or_blank(profec, 8, day("04/06/2026")).pphemaximo, Decimal{1});
}

TEST_F(OvertimeOfADay, ReportAStoredCompensationOutsideTheListOnALoadButNotOnItsDeletion) {
    header(7, "06/06/2026", Decimal{2}, "FP", "X");
    header(9, "06/06/2026", Decimal{2}, "FP", "C");
    open("06/06/2026").expect_error("Compensar fuera de rango");
    EXPECT_EQ(clerk.value("Compensación"), "No se toman en cuenta");
    // The deletion leaves the form on 9, the next employee with overtime that day.
    clerk.press("Eliminar").expect_question("Eliminar toda la informacion en  ProFec ?").yes();
    EXPECT_FALSE(clerk.db.exists(profec, 7, day("06/06/2026")));
    EXPECT_EQ(shown(), "9 06/06/2026 Modificar");
}

TEST_F(OvertimeOfADay, DeleteAnAuthorisationWithItsMarksOnceNoneIsHeldElsewhere) {
    mark(9, "03/06/2026", "E", 18);
    mark(9, "03/06/2026", "S", 20);
    Clerk other{clerk.folder};
    // The key is employee, day, direction, hour and minutes, so this holds just the S mark of
    // 20:00 and leaves the E mark of 18:00 free.
    RecordLock held = other.db.try_lock(prohor, {Value{9}, Value{day("03/06/2026")}, Value{"S"}, Value{20}, Value{0}});
    open("03/06/2026").key("Ctrl+End").press("Eliminar").expect_question("Eliminar toda la informacion en  ProFec ?");
    clerk.yes().expect_error("PROHOR   reservado por otro");
    // The mark is still held when the first message is dismissed, so the deletion tries again and
    // meets the lock a second time. The release comes while that second message is up, and
    // dismissing it lets the deletion finish.
    held.release();
    clerk.expect_error("PROHOR   reservado por otro");
    EXPECT_FALSE(clerk.db.exists(profec, 9, day("03/06/2026")));
    EXPECT_FALSE(clerk.db.rows(prohor).any());
    EXPECT_TRUE(clerk.db.exists(profec, 7, day("03/06/2026")));
}

TEST_F(OvertimeOfADay, LetTwoWorkstationsOnOneEmployeeAndDayKeepOne) {
    Clerk other{clerk.folder};
    Date same = day("05/06/2026");
    // Both forms look up employee 7 on the 5th before either has stored him, so both are
    // inserting; the order of the writes below decides whose row stays.
    other.run([&] { tproxfe(other.ws, same); }).fill("Funcionario", "7").tab();
    open("05/06/2026").fill("Funcionario", "7").tab();
    const auto cause = "Tiene que indicar causa de las horas extras";
    other.type("2\t").expect_error(cause).back_tab().choose("Horas extras", "Varios").tab().tab().tab();
    clerk.type("1\t").expect_error(cause).back_tab().choose("Horas extras", "Salud").tab().tab().tab();
    clerk.expect_error("Ya existe el registro");
    // VA is the cause that the other workstation chose as Varios, so the later Salud has not
    // overwritten it.
    EXPECT_EQ(clerk.db.find_or_blank(profec, 7, day("05/06/2026")).pphecausal, "VA");

    // The other holds it while it edits its marks.
    clerk.esc();
    open("05/06/2026").fill("Funcionario", "7").tab().expect_error("Registro  reservado por otro");
    other.esc();
    // With the lock gone, the same tab repeats the lookup and finds the stored row, so the form is
    // now changing and not inserting.
    clerk.tab();
    EXPECT_EQ(shown(), "7 05/06/2026 Modificar");
}

TEST(OvertimeOfADayFromAMenu, AskForTheDayAndCloseWithoutOne) {
    Clerk clerk;
    Date chosen;
    std::vector<Text> asked;
    clerk.stand_in(wpidefch, [&](Workstation&, Date today, const Text&, Date& date) {
        asked.push_back(date_to_text(today));
        date = chosen;
    });
    clerk.clock.set(day("10/06/2026"));
    clerk.launch("tproxfe");
    EXPECT_EQ(clerk.caption(), "");
    chosen = day("08/06/2026");
    clerk.launch("tproxfe");
    EXPECT_EQ(clerk.caption(), "Horario Extraordinario");
    EXPECT_EQ(clerk.value("Fecha"), "08/06/2026");
    EXPECT_EQ(asked, (std::vector<Text>{"10/06/26", "10/06/26"}));
}

}  // namespace
}  // namespace qev
