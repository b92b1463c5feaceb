// The absences panel: which absences touch its period, and what its options and buttons open.
#include "programs/absences.h"
#include "programs/journal.h"
#include "schema/absences.h"
#include "schema/employees.h"
#include "support/screen_words.h"

namespace qev {
namespace {

class AbsencesPanel : public testing::Test {
protected:
    AbsencesPanel() {
        clerk.clock.set(day("10/06/2026"));
        clerk.db.insert_all(person, {{.cod_per = 7, .prinom_per = "ANA", .priape_per = "SOSA", .segape_per = "RIOS"},
                                     {.cod_per = 8, .prinom_per = "LUIS", .priape_per = "PAZ"}});
        // A null end leaves the end date blank. Employee 9, who has such an absence, is also
        // missing from person, so one row covers both the open end and the missing name.
        const auto absence = [](int employee, const char* from, const char* to) {
            return Faltas{.cod_per = employee, .fecfaltas = day(from), .hfecfaltas = to ? day(to) : Date{}};
        };
        clerk.db.insert_all(faltas, {absence(7, "01/06/2026", "04/06/2026"), absence(7, "03/06/2026", "06/06/2026"),
                                     absence(7, "10/06/2026", "12/06/2026"), absence(8, "20/05/2026", "30/06/2026"),
                                     absence(8, "11/06/2026", "11/06/2026"), absence(9, "01/01/2026", nullptr)});
        clerk.stand_in(tfaltas, [this](Workstation&, int& employee, Date& start, const Text& mode) {
            note(Text{"tfaltas %1 %2 %3"}.arg(employee).arg(date_to_text(start), mode));
        });
        clerk.stand_in(wverinas, [this](Workstation&, int& employee, Date& start, const Text&) {
            note(Text{"wverinas %1 %2"}.arg(employee).arg(date_to_text(start)));
        });
        clerk.stand_in(wcualina, [this](Workstation&, int& employee) { note(Text{"wcualina %1"}.arg(employee)); });
        clerk.stand_in(tlicsol, [this](Workstation&, const Text& kind, Date& date, int, const Text& mode) {
            note(Text{"tlicsol %1 %2 %3"}.arg(kind, date_to_text(date), mode));
        });
    }

    // Calls are joined by "; " in the order they come, so one comparison checks both content and
    // order.
    void note(const Text& call) { calls += (calls.isEmpty() ? "" : "; ") + call; }

    Clerk& open() {
        return clerk.run([this] { wtrainas(clerk.ws); });
    }

    Clerk clerk;
    Text calls;
};

TEST_F(AbsencesPanel, ListTheAbsencesThatTouchThePeriodFromTheEmployeeOn) {
    open();
    EXPECT_EQ(clerk.value("Período"), "05/06/2026");
    // The period runs from 05/06 to the clock's day, 10/06. The absence of 01/06 to 04/06 ended
    // before it and the one of 11/06 starts after it, so both are left out; the one of 20/05 to
    // 30/06 spans it and is listed.
    EXPECT_EQ(clerk.rows(), (Rows{{"", "7", "SOSA RIOS, ANA", "03/06/2026", "06/06/2026"},
                                  {"", "7", "SOSA RIOS, ANA", "10/06/2026", "12/06/2026"},
                                  {"", "8", "PAZ , LUIS", "20/05/2026", "30/06/2026"}}));
    clerk.fill("Funcionario >=", "8").tab();
    clerk.fill("Período", "").tab().fill("a", "").key("F5");
    // Only the absence without dates touches an empty period; the one without a name keeps its separators.
    EXPECT_EQ(clerk.rows(), (Rows{{"", "9", " ,", "01/01/2026", ""}}));
    // An inverted period still takes an absence that spans it.
    clerk.fill("Funcionario >=", "0").tab().fill("Período", "12/06/2026").tab().fill("a", "01/06/2026").key("F5");
    // An absence is taken when its end is not before the first date and its start is not after the
    // second. With 12/06 and 01/06, the absence of 20/05 to 30/06 meets both; that of 10/06 to
    // 12/06 fails, as it starts after 01/06.
    EXPECT_EQ(clerk.column(3), (Row{"20/05/2026"}));
    clerk.fill("Período", "01/07/2026").tab().fill("a", "31/07/2026").key("F5");
    EXPECT_TRUE(clerk.rows().empty());
    EXPECT_EQ(clerk.status(), "No hay registros que cumplan la condicion");
}

TEST_F(AbsencesPanel, ServeTheOptionsOfEveryRowAndTheButtons) {
    // Enter serves the rows from the top: 1 edits the first, 2 shows the second, and the x on the
    // third is refused only after those two have run.
    open().type("1").key("Down").type("2").key("Down").type("x").enter().expect_error("Opción Desconocida");
    EXPECT_EQ(calls, "tfaltas 7 03/06/26 UPD; wverinas 7 10/06/26");
    // The options are cleared on every row, the refused one included, so a second Enter does not
    // repeat them.
    EXPECT_EQ(clerk.column(0), (Row{"", "", ""}));
    calls.clear();
    // After serving, the cursor is back on the first row: one Down puts the 9 on the absence of
    // 10/06, and the buttons below act on that of 03/06.
    clerk.key("Down").type("9").enter();
    clerk.key("F6").press("Editar").press("Visualizar").press("Eliminar").key("F3");
    // F6 passes employee 0 and a blank date, which prints as bare slashes, so the new absence does
    // not inherit the row's key.
    EXPECT_EQ(calls,
              "tfaltas 7 10/06/26 DLT; tfaltas 0   /  /   INS; tfaltas 7 03/06/26 UPD; wverinas 7 03/06/26; "
              "tfaltas 7 03/06/26 DLT; wcualina 7");
    // No absence reaches July, so the list is empty and each button has to refuse for want of a
    // row.
    clerk.fill("Período", "01/07/2026").key("F5");
    clerk.press("Editar").expect_error("Debe Seleccionar Registro a Modificar");
    clerk.press("Eliminar").expect_error("Debe Seleccionar Registro a Eliminar");
    clerk.press("Visualizar").expect_error("Debe Seleccionar Registro a Visualizar");
}

TEST_F(AbsencesPanel, OpenTheLeaveOfADayUpTo29DaysBack) {
    Date chosen;
    clerk.stand_in(wpidefch, [&](Workstation&, Date, const Text&, Date& date) { date = chosen; });
    open();
    // 11/05/2026 is 30 days before 10/06/2026 and is refused, as is a blank date; 12/05/2026 is 29
    // days before and opens the leave.
    for (const char* refused : {"", "11/05/2026"}) {
        chosen = *refused ? day(refused) : Date{};
        clerk.key("F8").expect_error("La fecha no corresponde");
    }
    chosen = day("12/05/2026");
    clerk.key("F8");
    // A single call also shows that the two refused dates opened nothing.
    EXPECT_EQ(calls, "tlicsol SLI 12/05/26 INS");
}

TEST(EmployeeAbsences, AreListedUnderTheEmployeesWholeName) {
    Clerk clerk;
    clerk.db.insert(person, {.cod_per = 7, .prinom_per = "ANA", .priape_per = "SOSA", .segape_per = "RIOS"});
    clerk.db.insert(faltas, {.cod_per = 7, .fecfaltas = day("01/06/2026"), .hfecfaltas = day("04/06/2026")});
    int employee = 7;
    clerk.run([&] { wcualina(clerk.ws, employee); }).confirm();
    EXPECT_TRUE(clerk.printer.last().contains("7 | SOSA RIOS, ANA | 01/06/2026 | 04/06/2026"));
}

}  // namespace
}  // namespace qev
