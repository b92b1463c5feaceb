// The employee console: its list, the pass over the options, hiring, deletion and the reports menu.
#include <gmock/gmock.h>

#include <QFile>

#include "platform/core/services.h"
#include "programs/employees.h"
#include "programs/startup.h"
#include "schema/applicants.h"
#include "schema/employees.h"
#include "schema/liquidation.h"
#include "schema/users.h"
#include "support/audit_trail.h"
#include "support/clerk.h"
#include "support/recorder.h"

namespace qev {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Row = Clerk::Row;

// A cause other than zero also sets a leaving date, so that an employee who left is consistent in
// both fields; with zero the date stays blank.
Person employee(int code, const char* first_surname, const char* second_surname, const char* first_name,
                const char* second_name, int card, int cause = 0) {
    return {.cod_per = code,
            .prinom_per = first_name,
            .segnom_per = second_name,
            .priape_per = first_surname,
            .segape_per = second_surname,
            .cedula_per = card,
            .fecegr_per = cause ? day("31/12/2025") : Date{},
            .causaleg = cause};
}

// The programs that the console opens are replaced by a recorder, so a test sees which one was
// called and with what, and the console has control again at once.
struct Console : testing::Test {
    Clerk clerk;
    Recorder recorder{clerk};
    // A reference to the recorder's own list: clearing it here clears what the recorder has noted.
    // The recorder has to be declared before it, and the clerk before the recorder.
    std::vector<Text>& calls = recorder.calls;

    Console() {
        // The names are chosen for the filter: PEREZ with and without its accent, and "AR" in a
        // surname of one employee and the first name of another. Employee 9 has left, so the list
        // without a cause omits him.
        clerk.db.insert_all(
            person,
            {employee(3, "PEREZ", "", "JUAN", "", 1'234'567), employee(5, "GOMEZ", "ARIAS", "PEDRO", "", 2'000'001),
             employee(7, "SOSA", "VIERA", "MARIA", "LUISA", 3'000'002),
             employee(9, "LOPEZ", "DIAZ", "ANA", "", 3'100'003, 5), employee(11, "RAMOS", "PAZ", "LUIS", "", 3'200'004),
             employee(13, "PÉREZ", "NÚÑEZ", "EVA", "", 3'300'005)});
        recorder.record(tdatper, wverdper, tpsegsa, tpercsa, tnufain, testcur, tantlab, tpertar, tlegper, pemisola,
                        wnewpers, wfunfoto);
    }
};

TEST(EmployeeName, KeepsItsSeparatorsAndFitsTheColumn) {
    // The parts lose their outer blanks but the separators stay even around an empty part, hence
    // the blank before the comma and the one at the end.
    EXPECT_EQ(display_name(employee(1, " PEREZ", "", "JUAN ", "", 0)), "PEREZ , JUAN ");
    const Person widest = employee(2, "ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNO", "ABCDEFGHIJKLMNO", "ABCDEFGHIJKLMNO", 0);
    // Parts of 16, 15, 15 and 15 characters make 61, and the blank, the comma with its blank and
    // the last blank bring it to 65.
    EXPECT_EQ(display_name(widest).size(), 65);
}

TEST_F(Console, ListsByCodeLeavingCauseAndAPieceOfOneNamePart) {
    clerk.launch("zorudud");
    EXPECT_EQ(clerk.column(1), (Row{"3", "5", "7", "11", "13"}));
    EXPECT_EQ(clerk.column(2)[0], "PEREZ , JUAN");
    EXPECT_EQ(clerk.column(3)[0], "1,234,567");

    // Each case gives the lowest code, the piece of a name and the cause of leaving, then the
    // codes that should remain. Cause 0 lists those still employed, and 5 only those who left for
    // that cause.
    const std::pair<std::array<const char*, 3>, Row> cases[] = {
        {{"0", "ar", "0"}, {"5", "7"}},        // MARIA and ARIAS alike, typed in capitals
        {{"0", "perez", "0"}, {"3"}},          // PEREZ, not PÉREZ: accents as stored
        {{"0", "PÉREZ", "0"}, {"13"}},         // typed as stored
        {{"0", "NUNEZ", "0"}, {}},             // NÚÑEZ
        {{"0", " AR", "0"}, {}},               // a leading blank is looked for
        {{"0", "SAVI", "0"}, {}},              // across SOSA and VIERA
        {{"0", "GOMEZGOMEZGOMEZG", "0"}, {}},  // wider than three of the parts
        {{"6", "", "0"}, {"7", "11", "13"}},
        {{"0", "", "5"}, {"9"}},
        {{"14", "", "0"}, {}},
    };
    for (const auto& [filters, codes] : cases) {
        SCOPED_TRACE(filters[1]);
        // All three filters are filled in each time, because the panel stays open and would
        // otherwise keep those of the case before.
        clerk.fill("Código >=", filters[0]).fill("Nombre ::", filters[1]).fill("Egreso =", filters[2]).tab();
        EXPECT_EQ(clerk.column(1), codes);
    }
    // The last case, from code 14 up, has left the list empty. The checks that follow depend on
    // that: with no row to act on, the buttons refuse and call nothing.
    EXPECT_EQ(clerk.status(), "No hay registros que cumplan la condicion");
    clerk.press("Editar").expect_error("Debe seleccionar un funcionario");
    clerk.press("Visualizar").expect_error("Debe selecionar un funcionario");
    EXPECT_THAT(calls, IsEmpty());
}

TEST_F(Console, ReloadsKeepingTheRowPositionOrFromTheTop) {
    const std::pair<const char*, int> cases[] = {{"Editar", 3}, {"Estudios", 3}, {"Núcleo Familiar", 0}};
    clerk.launch("zorudud");
    for (const auto& [button, row] : cases) {
        SCOPED_TRACE(button);
        // Row 3 is employee 11. The list is read again after each button, but only the last of
        // them sends the cursor back to the top, so the row is clicked anew every time.
        clerk.click_cell(3, 1).press(button);
        EXPECT_EQ(clerk.current_row(), row);
    }
    // The data form gets the code, the other two the identity card and the name. The name ends in
    // a blank because there is no second first name.
    EXPECT_THAT(calls,
                ElementsAre("tdatper,11", "testcur,3200004,RAMOS PAZ, LUIS ", "tnufain,3200004,RAMOS PAZ, LUIS "));
}

TEST_F(Console, RunsTheOptionsTopToBottomAndGoesOnPastAnUnknownOne) {
    // Options are typed on all of the first four rows, and the cursor goes back up to the second
    // before Enter. The calls still start with the first row: the pass does not begin at the
    // cursor.
    clerk.launch("zorudud").click_cell(0, 0).type("1").key("Down").type("x").key("Down").type("7");
    clerk.key("Down").type("l").key("Up").key("Up").enter().expect_error("Opción Desconocida");
    // The "x" on employee 5 is reported and skipped, and the options of 7 and 11 below it still
    // run.
    EXPECT_THAT(calls, ElementsAre("tdatper,3", "testcur,3000002,SOSA VIERA, MARIA LUISA", "tlegper,11"));
    EXPECT_EQ(clerk.column(0), (Row{"", "", "", "", ""}));
    // The cursor is back where it stood when Enter was pressed.
    EXPECT_EQ(clerk.current_row(), 1);

    calls.clear();
    // With nothing listed, Enter has no options to run.
    clerk.fill("Código >=", "99").tab().enter();
    EXPECT_THAT(calls, IsEmpty());
    // These two work without a row and pass 0 in place of a code.
    clerk.press("Agregar").press("Imagen");
    EXPECT_THAT(calls, ElementsAre("tdatper,0", "wfunfoto,Foto del Funcionario,0"));
}

TEST_F(Console, HiresThroughTheApplicantsWhileOneOfThemCounts) {
    // Opens a new console, asks for a new employee and returns the first program called. One must
    // have been called, as front() needs an element.
    const auto hire = [&] {
        calls.clear();
        clerk.launch("zorudud").key("F6").esc();
        return calls.front();
    };
    EXPECT_EQ(hire(), "tdatper,0");
    // None of these three counts as an applicant to be hired: one has number 0, the others -8 as
    // position or as premises. The console goes straight to the data form until number 12 arrives.
    clerk.db.insert(pacont, {.pacnrci = 0});
    clerk.db.insert(pacont, {.pacnrci = 10, .cod_cargo = -8});
    clerk.db.insert(pacont, {.pacnrci = 11, .cod_loc = -8});
    EXPECT_EQ(hire(), "tdatper,0");
    clerk.db.insert(pacont, {.pacnrci = 12});
    EXPECT_EQ(hire(), "wnewpers,0");
}

struct Deletion : Console {
    // Employees 5 and 7 both have a liquidation row, but with 12 and -8 as its last value. Only
    // the first prevents the deletion, and the other is removed together with its employee.
    Deletion() { clerk.db.insert_all(sueuni, {{"LI ", day("31/01/2026"), 5, 12}, {"LI ", day("31/01/2026"), 7, -8}}); }
};

TEST_F(Deletion, TakesTheEmployeeWithHisRowsAndAnAuditLine) {
    clerk.launch("zorudud")
        .click_cell(1, 1)
        .press("Eliminar")
        .expect_error("No se Puede Eliminar un Funcionario que fue Liquidado");
    clerk.click_cell(2, 1).press("Eliminar").expect_question("Realmente Desea Eliminar el Funcionario?").no();
    // Answering no leaves the employee in place, and the same button can be pressed again.
    EXPECT_TRUE(clerk.db.exists(person, 7));
    clerk.press("Eliminar").expect_question("Realmente Desea Eliminar el Funcionario?").yes();

    EXPECT_FALSE(clerk.db.exists(person, 7));
    // The row that remains belongs to employee 5; the one of the deleted employee is gone.
    EXPECT_EQ(clerk.db.rows(sueuni).count(), 1);
    EXPECT_THAT(audit_trail(clerk.db), ElementsAre("Elimina Funcionario:      7"));
    // The cursor keeps its position, so it now stands on 11, which moved up into the free place.
    EXPECT_EQ(clerk.current_row(), 2);
    EXPECT_EQ(clerk.column(1), (Row{"3", "5", "11", "13"}));
}

TEST_F(Deletion, IsRefusedWhileAnotherHoldsTheEmployeeAndWhenTheAuditFails) {
    Clerk other{clerk.folder};
    // The second clerk works on the same folder and holds employee 3, the first row. The refusal
    // comes after the question, when the deletion tries to take the record.
    const RecordLock held = other.db.try_lock(person, {Value{3}});
    clerk.launch("zorudud").press("Eliminar").expect_question("Realmente Desea Eliminar el Funcionario?").yes();
    clerk.expect_error("Registro  reservado por otro");
    EXPECT_TRUE(clerk.db.exists(person, 3));

    // The audit line is made to fail after the user has agreed. Employee 11 has no liquidation
    // rows, so nothing refuses earlier, and his still being there shows that the deletion does not
    // stand without its audit line.
    clerk.stand_in(paudit, [](Workstation&, int, const Text&) { refuse("El disco está lleno"); });
    clerk.click_cell(3, 1).press("Eliminar").expect_question("Realmente Desea Eliminar el Funcionario?").yes();
    clerk.expect_error("El disco está lleno");
    EXPECT_TRUE(clerk.db.exists(person, 11));
    EXPECT_THAT(audit_trail(clerk.db), IsEmpty());
}

TEST_F(Console, TheReportsMenuComesBackAfterEachEntryAndSharesTheExportFile) {
    // The entries that the user picks, one for each time the menu appears; 0 leaves it.
    std::vector<int> chosen{6, 6, 2, 3, 0};
    std::vector<int> offered;
    clerk.stand_in(wrpemenu, [&](Workstation&, int menu, int& entry, int& user, Text&) {
        EXPECT_EQ(menu, 1520);
        EXPECT_EQ(user, 1);
        // What the menu proposes is noted before it is replaced. It is 99 the first time and
        // afterwards the entry chosen last, even if that one failed.
        offered.push_back(entry);
        // The entry just added makes the size one more than the index of this round.
        entry = chosen[offered.size() - 1];
    });
    // The export dialog is handed the file name of the time before: empty at first, then
    // personal.xlsx, though the second export belongs to another entry of the menu.
    clerk.stand_in(wexpxls, [&](Workstation&, Text& file, Text& format) {
        calls.push_back("wexpxls," + file);
        file = "personal.xlsx";
        format = "XLS";
    });
    recorder.record(rrpecafi, pexppcfi, pcedper);
    clerk.launch("zorudud").key("F3");
    // Entry 6 runs a different program depending on the medium: rrpecafi for the screen and
    // pexppcfi for a file.
    clerk.choose("Emitir por", "Pantalla").confirm();
    clerk.choose("Emitir por", "Archivo").confirm();
    clerk.choose("Emitir por", "Archivo").confirm();
    // The last pick, 3, has no program installed. The menu still appears once more and gets its 0.
    clerk.expect_error("Programa no instalado: wlegper");

    EXPECT_THAT(offered, ElementsAre(99, 6, 6, 2, 3));
    EXPECT_THAT(calls, ElementsAre("rrpecafi,SCR", "wexpxls,", "pexppcfi,personal.xlsx,XLS,FIL",
                                   "wexpxls,personal.xlsx", "pcedper,personal.xlsx,XLS,FIL"));
}

// Where no program opens spreadsheets, the clerk keeps the spreadsheet where he says, and is told where it went; the
// temporary file goes either way. A cancelled export hands nothing out.
TEST_F(Console, ASpreadsheetThatNothingOpensIsKeptWhereTheClerkSays) {
    // Entry 6 four times, for an export kept, one not kept, one cancelled and one opened, then 0
    // to leave.
    std::vector<int> chosen{6, 6, 6, 6, 0};
    clerk.stand_in(wrpemenu, [&](Workstation&, int, int& entry, int&, Text&) {
        entry = chosen.front();
        chosen.erase(chosen.begin());
    });
    clerk.ui.desktop_opens = false;
    const Text kept = clerk.folder.path_of("personal.xlsx");
    // The name is given without an extension; the spreadsheet is stored as personal.xlsx, and the
    // status line reports that full name.
    clerk.ui.will_choose(clerk.folder.path_of("personal"));
    clerk.launch("zorudud").key("F3").choose("Emitir por", "Excel").confirm();
    ASSERT_EQ(clerk.ui.opened_outside.size(), 1u);
    EXPECT_FALSE(QFile::exists(clerk.ui.opened_outside[0]));
    EXPECT_EQ(clerk.status(), "Planilla guardada en " + kept);
    // An xlsx file is a zip archive, which starts with these two letters, so the copy has real
    // content.
    EXPECT_TRUE(clerk.folder.read("personal.xlsx").startsWith("PK"));
    EXPECT_EQ(clerk.ui.file_requests.back().suggestion, clerk.folder.path_of("planilla.xlsx"));

    // An empty name is what a dismissed file dialog returns. The temporary file is deleted here
    // too, although no copy was kept.
    clerk.ui.will_choose("");
    clerk.choose("Emitir por", "Excel").confirm();
    ASSERT_EQ(clerk.ui.opened_outside.size(), 2u);
    EXPECT_FALSE(QFile::exists(clerk.ui.opened_outside[1]));
    EXPECT_EQ(clerk.status(), "No se guardó la planilla");

    clerk.ui.desktop_opens = true;
    // Esc, pressed once, is heard while the rows are read or as they are written, as fast as the machine is.
    clerk.ui.on_escape_poll = [pressed = false]() mutable { return !std::exchange(pressed, true); };
    clerk.choose("Emitir por", "Excel").confirm().expect_question("Cancela el programa (S/N)?").yes();
    // Still two: the cancelled export was not passed on to the desktop.
    EXPECT_EQ(clerk.ui.opened_outside.size(), 2u);
    EXPECT_EQ(clerk.status(), "Programa cancelado por el usuario");
    clerk.ui.on_escape_poll = {};

    clerk.choose("Emitir por", "Excel").confirm();
    ASSERT_EQ(clerk.ui.opened_outside.size(), 3u);
    EXPECT_EQ(clerk.status(), "");
    EXPECT_EQ(clerk.caption(), "Trabajar con Datos Personal");
    // A spreadsheet that the desktop did open is not deleted by the console, so the test removes
    // it itself.
    QFile::remove(clerk.ui.opened_outside[2]);
}

}  // namespace
}  // namespace qev
