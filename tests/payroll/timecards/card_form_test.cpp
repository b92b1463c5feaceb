// The time-card form: who may open a card, in each of the caller's modes, and its marks; and the cards by date.
#include "programs/employees.h"
#include "programs/timecards.h"
#include "schema/employees.h"
#include "schema/folders.h"
#include "schema/timecards.h"
#include "support/employee_day.h"
#include "support/place_of_work.h"
#include "support/screen_words.h"

namespace qev {
namespace {

// Fixture for the time-card form. Tests send keystrokes to the form through clerk, then read the
// tables through clerk.db, so they compare what is shown with what is stored. In the typed strings
// a tab leaves a field, and leaving the last column of a row writes the mark.
class Cards : public testing::Test {
protected:
    // Employees 7 and 8 share premises, sector, section and schedule. What sets 8 apart, besides
    // the name, is perinacom at 1, and the tests expect the default user to be refused for 8 and
    // accepted for 7.
    Cards() {
        store_place_of_work(clerk.db);
        clerk.db.insert_all(person, {{.cod_per = 7,
                                      .prinom_per = "ANA",
                                      .priape_per = "SOSA",
                                      .cod_local = 2,
                                      .cod_sector = 3,
                                      .cod_seccio = 5,
                                      .cod_horari = 4},
                                     {.cod_per = 8,
                                      .prinom_per = "LUIS",
                                      .cod_local = 2,
                                      .cod_sector = 3,
                                      .cod_seccio = 5,
                                      .cod_horari = 4,
                                      .perinacom = Decimal{1}}});
        // The one folder stored. Tests type its type in small letters and still reach it, while
        // number 13 serves as a folder that does not exist.
        clerk.db.insert(folder, {.carptipo = "OBRA", .carpnro = 12});
    }

    // Employee 0 or an empty date leaves that key to be typed on the form; a value given here
    // arrives already filled in. The modes used are INS, UPD and DLT. Returning the clerk lets the
    // keystrokes follow in the same expression.
    Clerk& open(int employee, const Text& date, const Text& mode) {
        return called.open(clerk, teysxfu, employee, date, mode);
    }

    // Matches on the first two columns of the key, so the marks come in the order of the rest of
    // it: direction, hour, minutes. An index into the result is therefore not the order of typing:
    // E 7:00 typed last is still at 0, before S 10:00.
    std::vector<Phores> marks_of(int employee, const Text& date) {
        std::vector<Phores> all;
        for (const Phores& mark : clerk.db.walk(phores).matching(employee, day(date))) all.push_back(mark);
        return all;
    }

    Clerk clerk;
    // Kept as a member so that a test can read the caller's employee and mode after the form has
    // run.
    EmployeeDay called;
};

TEST_F(Cards, TakeTheEmployeesDefaultsAndClearWhatTheSituationDoesNotCarry) {
    // Leaving the date is enough to store the card. It is read back on the next line, before any
    // mark has been typed, and already has schedule 4 from the employee.
    open(0, "", "INS").type("7\t01/06/2026\t");
    const Pfeces made = clerk.db.find_or_blank(pfeces, 7, day("01/06/2026"));
    EXPECT_EQ(made.hiscodhor, 4);
    EXPECT_EQ(clerk.value("Horario"), "OFICINA");
    // Direction, hour and minutes, then tabs through the remaining columns to write the row with
    // its defaults. The small e is stored as E.
    clerk.type("e\t8\t0\t\t\t\t\t");
    // First written as a cost centre exit, with folder OBRA 12, the values 55 and 2.5, and a
    // comment, so that there is something to clear when the situation changes.
    clerk.type("s\t12\t0\t")
        .choose(" Situación ", "Centro de costos")
        .type("\t\t\t\tobra\t12\t55\t2.5\t\t\t\tsin comentario\t");
    // The same key, S 12:00, is typed again with another situation. It reaches the mark already
    // stored, which is why two marks are counted below and not three.
    clerk.type("s\t12\t0\t").choose(" Situación ", "Horario").type("\t\t\t\t");
    // Minute 61 is refused, so S 17:61 is not stored and the Esc that follows abandons the row.
    clerk.type("s\t17\t61\t").expect_error("Campo Minutos de Entrada o Salida fuera del rango");
    // The mark had its defaults before its minutes were refused.
    EXPECT_EQ(clerk.rows().back().at(5), "2");
    clerk.esc();

    const auto marks = marks_of(7, "01/06/2026");
    ASSERT_EQ(marks.size(), 2U);
    // Premises 2, sector 3 and section 5 come from the employee. The four values of 1 are not in
    // his record: the form supplies branch, authoriser, status and situation by itself.
    EXPECT_EQ((std::tuple{marks[0].peos, marks[0].marelocal, marks[0].maresector, marks[0].mareseccio,
                          marks[0].maresucuco, marks[0].pautoriza, marks[0].mareccstat, marks[0].maresituac}),
              (std::tuple{Text{"E"}, 2, 3, 5, 1, 1, 1, 1}));
    // The change of situation emptied the folder's type and number and the 55, but kept the
    // comment, which does not depend on the situation.
    EXPECT_EQ((std::tuple{marks[1].carptipo, marks[1].carpnro, marks[1].marecodpro, marks[1].marememo}),
              (std::tuple{Text{""}, 0, std::int64_t{0}, Text{"sin comentario"}}));
}

TEST_F(Cards, BarTheUserWhoMayNotEnterTheCardAndNobodyAtAll) {
    // The refusal comes on leaving the employee's field, before a date can be given. The form
    // stays open, so code 9 can then be tried in the same field.
    open(0, "", "INS").type("8\t").expect_error("Usuario no autorizado");
    clerk.fill("Funcionario", "9").tab().expect_error("No existe Funcionario.");
    clerk.esc();

    clerk.db.insert(pfeces, {8, day("01/06/2026"), 4});
    clerk.db.insert(phores, {.cod_per = 8, .feceos = day("01/06/2026"), .peos = "E", .phoras = 8});
    // Deleting meets the same bar as inserting, and meets it before anything is removed: both the
    // card and its mark are still there afterwards.
    open(8, "01/06/2026", "DLT").expect_error("Usuario no autorizado");
    EXPECT_TRUE(clerk.db.exists(pfeces, 8, day("01/06/2026")));
    EXPECT_EQ(marks_of(8, "01/06/2026").size(), 1U);

    // Employee 7 is open to the default user, so a refusal here can come only from the change to
    // user 0.
    clerk.log_in_as(0);
    open(7, "", "INS").expect_error("Usuario no autorizado");
}

TEST_F(Cards, RefuseAStoredCardToInsertAndAMissingOneToUpdate) {
    // Stored with schedule 0, which counts as having none. The last step of the test relies on it.
    clerk.db.insert(pfeces, {7, day("01/06/2026"), 0});
    // The employee is given by the caller, so the first field to type is the date. An existing
    // card is refused in INS, not opened for change.
    open(7, "", "INS").type("01/06/2026\t").expect_error("Ya existe el registro");
    clerk.esc();
    open(7, "02/06/2026", "UPD").expect_error("No se encontro el registro");
    clerk.esc();

    // A card found without a schedule takes the employee's when it is written.
    open(7, "01/06/2026", "UPD").tab();
    // Passing the key with a tab was enough to write the card again: its 0 has become 4, the
    // schedule of employee 7.
    EXPECT_EQ(clerk.db.find_or_blank(pfeces, 7, day("01/06/2026")).hiscodhor, 4);
}

TEST_F(Cards, OfferTheFolderOnlyToACostCentreExitAndTheMotiveOnlyToAnErrand) {
    // Replaces the folder's state with a rule that reports those of type OBRA as closed through
    // the last argument. Folder OBRA 12 therefore exists and is closed, which separates the two
    // refusals below.
    clerk.stand_in(pcarpest, [](Workstation&, Text& type, int&, Date&, int& closed) { closed = type == "OBRA"; });
    open(7, "", "INS").type("01/06/2026\t");
    // An exit on an errand may not be left without a motive. The second tab tries to pass the
    // empty motive and is refused.
    clerk.type("s\t10\t0\t")
        .choose(" Situación ", "En comisión")
        .tab()
        .tab()
        .expect_error("Tiene que indicar un motivo");
    // The motive chosen by its name is stored by its letter, R. The four tabs then lead to the
    // comment, and leaving that writes the mark.
    clerk.choose(" Motivo ", "Remesa").type("\t\t\t\tbanco\t");
    // Folder 13 is refused as soon as its number is left, since existence is checked at the field.
    clerk.type("s\t11\t0\t")
        .choose(" Situación ", "Centro de costos")
        .type("\t\t\t\tobra\t13\t")
        .expect_error("No existe Carpeta.");
    // Two backspaces erase the 13 and 12 takes its place. The number now passes its own check, and
    // the closed folder is refused on the way out of the row, so one mark is stored so far.
    clerk.type("\b\b12\t\t\t\t\t\t\t").expect_error("No se puede indicar una carpeta cerrada");
    EXPECT_EQ(marks_of(7, "01/06/2026").size(), 1U);
    // Column 10 of the second row holds the folder's number. With 0 in place of 12 there is no
    // folder left to be closed, and the row is written with type OBRA and number 0.
    clerk.click_cell(1, 10).type("\b\b0\t\t\t\t\t\t\t");
    // The same situation on an entry: one tab goes from the situation straight to Local, so the
    // motive is passed over. Three more tabs end at E/S of the next row, so the folder is not
    // asked for either.
    clerk.type("e\t7\t0\t").choose(" Situación ", "En comisión").type("\t");
    EXPECT_EQ(clerk.focus(), "Local");
    clerk.type("\t\t\t");
    EXPECT_EQ(clerk.focus(), "E/S");

    const auto marks = marks_of(7, "01/06/2026");
    ASSERT_EQ(marks.size(), 3U);
    // In key order E 7:00 is at 0, so the errand of S 10:00 is at 1 and the cost centre exit of S
    // 11:00 at 2.
    EXPECT_EQ((std::tuple{marks[1].maremotivo, marks[1].marememo}), (std::tuple{Text{"R"}, Text{"banco"}}));
    EXPECT_EQ((std::tuple{marks[2].carptipo, marks[2].carpnro}), (std::tuple{Text{"OBRA"}, 0}));
}

TEST_F(Cards, LoseAMarkByTheButtonAndGoWholeOnceNoMarkIsHeldElsewhere) {
    clerk.db.insert(pfeces, {7, day("01/06/2026"), 4});
    clerk.db.insert_all(phores, {{.cod_per = 7, .feceos = day("01/06/2026"), .peos = "E", .phoras = 8},
                                 {.cod_per = 7, .feceos = day("01/06/2026"), .peos = "S", .phoras = 12},
                                 {.cod_per = 7, .feceos = day("01/06/2026"), .peos = "S", .phoras = 17}});
    open(7, "01/06/2026", "UPD").tab();
    // The empty last entry is the row where a new mark would be typed.
    EXPECT_EQ(clerk.column(0), (Row{"E", "S", "S", ""}));
    // Clicking a cell makes its row the current one, so the button acts on S 12:00. E 8:00 and S
    // 17:00 remain.
    clerk.click_cell(1, 1).press("Eliminar").expect_question(really_delete).yes();
    EXPECT_EQ(marks_of(7, "01/06/2026").size(), 2U);
    clerk.esc();

    // A second clerk on the same data folder acts as another workstation. It locks S 17:00 by its
    // full key: employee, date, direction, hour and minutes.
    Clerk other{clerk.folder};
    RecordLock held = other.db.try_lock(phores, {Value{7}, Value{day("01/06/2026")}, Value{"S"}, Value{17}, Value{0}});
    open(7, "01/06/2026", "DLT").expect_question("Eliminar toda la informacion en  PFecES ?").yes();
    // The card is deleted whole or not at all: E 8:00 is held by nobody, yet it stays while S
    // 17:00 is locked. Dismissing the message leads to another try and the same message. Once the
    // lock is released, dismissing it again lets the deletion finish.
    clerk.expect_error("PHORES   reservado por otro");
    EXPECT_EQ(marks_of(7, "01/06/2026").size(), 2U);
    held.release();
    clerk.expect_error("PHORES   reservado por otro");
    EXPECT_TRUE(marks_of(7, "01/06/2026").empty());
    EXPECT_FALSE(clerk.db.exists(pfeces, 7, day("01/06/2026")));
    EXPECT_EQ(called.mode, "DLT");
}

// A punch is corrected by typing its hour or its minutes over: the stored one keeps its key and the new one is added,
// so that what the card shows, once a row is left by any key, is what the table holds.
TEST_F(Cards, TakeAPunchWhoseHourOrMinutesAreTypedOverAsAFurtherPunch) {
    clerk.db.insert(pfeces, {7, day("01/06/2026"), 4});
    clerk.db.insert_all(phores, {{.cod_per = 7, .feceos = day("01/06/2026"), .peos = "S", .phoras = 13, .pminut = 10},
                                 {.cod_per = 7, .feceos = day("01/06/2026"), .peos = "S", .phoras = 19, .pminut = 30}});
    // What the table holds, in key order, with the minutes padded to two digits, as in "S 13:10".
    const auto stored = [&] {
        Row punches;
        for (const Phores& mark : marks_of(7, "01/06/2026"))
            punches.push_back(mark.peos + Text{" %1:%2"}.arg(mark.phoras).arg(mark.pminut, 2, 10, QChar{'0'}));
        return punches;
    };
    // What the grid shows, written in the same way so that the two lists can be compared. The
    // empty row for a new mark is skipped. Sorting as text agrees with the key order here because
    // the punches are all exits with hours of two digits.
    const auto shown = [&] {
        Row punches;
        for (const Row& row : clerk.rows())
            if (!row.at(0).isEmpty())
                punches.push_back(row.at(0) + ' ' + row.at(1) + ':' + row.at(2).rightJustified(2, '0'));
        // Punches typed now stay at the bottom until the card is opened again.
        std::ranges::sort(punches);
        return punches;
    };
    open(7, "01/06/2026", "UPD").tab();
    // Each typing, and the key that leaves its row: Confirmar, or an arrow.
    for (const auto& [row, column, typed, leaving] : {
             // Column 1 is the hour and column 2 the minutes. Row 0 is 13:10, so hour 12 adds
             // 12:10. Row 1 is 19:30, so minutes 45 add 19:45 and hour 18 adds 18:30. The row
             // numbers hold throughout because new punches go to the bottom.
             std::tuple{0, 1, "12\n", ""},
             {1, 2, "45", ""},
             // The new punch, shown once its minutes are passed, stays when the arrow leaves it.
             {1, 1, "18\n\n", "Up"},
             // Left before its minutes are passed, the typing goes and the stored time is shown again.
             {1, 1, "11\n", "Up"},
         }) {
        // An empty leaving key stands for Confirmar. The grid is compared at once and again after
        // Down, since moving off a row could still write or redraw it.
        clerk.click_cell(row, column).type(typed);
        *leaving ? clerk.key(leaving) : clerk.confirm();
        EXPECT_EQ(shown(), stored()) << typed;
        clerk.key("Down");
        EXPECT_EQ(shown(), stored()) << typed;
    }
    // The two stored punches and the three accepted ones. The abandoned hour 11 left nothing.
    EXPECT_EQ(stored(), (Row{"S 12:10", "S 13:10", "S 18:30", "S 19:30", "S 19:45"}));
}

// A menu left with Esc gives the keyboard back to the card, so that the next arrow moves to the punch meant.
TEST_F(Cards, HearTheNextKeyAfterAMenuIsLeft) {
    clerk.db.insert(pfeces, {7, day("01/06/2026"), 4});
    clerk.db.insert_all(phores, {{.cod_per = 7, .feceos = day("01/06/2026"), .peos = "E", .phoras = 8},
                                 {.cod_per = 7, .feceos = day("01/06/2026"), .peos = "S", .phoras = 18}});
    open(7, "01/06/2026", "UPD").tab().key("Down");
    // Asserted, since the loop needs row 1 as its start for Up to show anything.
    ASSERT_EQ(clerk.current_row(), 1);
    // Esc must close the menu and not the card, and the first arrow after it must already count.
    // Down then returns to row 1 for the second menu.
    for (const char* pad : {"Alt+A", "Alt+V"}) {
        clerk.key(pad).esc().key("Up");
        EXPECT_EQ(clerk.current_row(), 0) << pad;
        clerk.key("Down");
    }
    clerk.esc();
}

TEST_F(Cards, AreNotStoredForAnEmployeeDeletedSinceHisCodeWasChecked) {
    // Employee 9 is a copy of 7, kept for the second half of the test, because 7 is deleted in the
    // first.
    Person other = clerk.db.find(person, 7).value();
    other.cod_per = 9;
    clerk.db.insert(person, other);
    TestStation there{clerk.folder, "PUESTO2"};
    // Code 7 passes its check here, and the other station deletes him before the date is given.
    // The card is written only on leaving the date, so the employee has to be looked up again at
    // that moment.
    open(0, "", "INS").type("7\t");
    there.db.transaction([&] { pdelfunc(there.ws, 7); });
    clerk.type("01/06/2026\t").expect_error("No existe Funcionario.");
    EXPECT_FALSE(clerk.db.exists(pfeces, 7, day("01/06/2026")));
    clerk.esc();

    // Nor is a mark, once the card has gone with him.
    open(0, "", "INS").type("9\t01/06/2026\te\t8\t0\t");
    // The card of 9 is stored and the key of a mark typed, but the row is not yet written. The
    // deletion takes the card too, so writing the mark fails for want of its card, and neither is
    // left behind.
    there.db.transaction([&] { pdelfunc(there.ws, 9); });
    clerk.type("\t\t\t\t").expect_error("No se encontro el registro");
    EXPECT_TRUE(marks_of(9, "01/06/2026").empty());
    EXPECT_FALSE(clerk.db.exists(pfeces, 9, day("01/06/2026")));
}

// A cost centre's folder checked by its number, and deleted by another workstation before the mark is written.
TEST_F(Cards, AreNotMarkedWithAFolderDeletedSinceItWasChecked) {
    open(7, "", "INS").type("01/06/2026\t");
    // Leaving the number with the folder still in place passes the check, so what follows tests
    // the second look, taken when the row is written.
    clerk.type("s\t11\t0\t").choose(" Situación ", "Centro de costos").type("\t\t\t\tobra\t12\t");
    TestStation there{clerk.folder, "PUESTO2"};
    there.db.remove(folder, "OBRA", 12);
    clerk.type("\t\t\t\t\t\t").expect_error("No existe Carpeta.");
    // The cursor goes back to the field at fault, so that another number can be typed there.
    EXPECT_EQ(clerk.focus(), "Número");
    EXPECT_TRUE(marks_of(7, "01/06/2026").empty());
}

TEST_F(Cards, GiveAnImportedMarkItsStatusAndBranchAndDropWhatItsSituationDoesNotCarryWhenWritten) {
    clerk.db.insert(pfeces, {7, day("01/06/2026"), 4});
    // Built like a mark from the clock: no status and no branch, authoriser 33, and a folder that
    // situation 1 does not carry.
    clerk.db.insert(phores, {.cod_per = 7,
                             .feceos = day("01/06/2026"),
                             .peos = "S",
                             .phoras = 12,
                             .pautoriza = 33,
                             .maresituac = 1,
                             .marelocal = 2,
                             .maresector = 3,
                             .mareseccio = 5,
                             .carptipo = "OBRA",
                             .carpnro = 12,
                             .marememo = "DEL RELOJ"});
    open(7, "01/06/2026", "UPD").tab();
    // Column 7 is the section. Changing 5 to 6 and leaving the row makes the form write the mark,
    // which is when the gaps are filled.
    clerk.click_cell(0, 7).type("\b6\t\t");
    const Phores mark = marks_of(7, "01/06/2026").at(0);
    // Status and branch become 1 and the folder is dropped. Authoriser 33 and the comment are
    // kept: the defaults do not replace what the mark already had.
    EXPECT_EQ((std::tuple{mark.mareccstat, mark.maresucuco, mark.pautoriza, mark.mareseccio, mark.carptipo,
                          mark.carpnro, mark.marememo}),
              (std::tuple{1, 1, 33, 6, Text{""}, 0, Text{"DEL RELOJ"}}));
}

TEST_F(Cards, AreChosenAmongTheEmployeesOwnBySelection) {
    // The card of employee 8 falls between the two dates of 7, so it would show in the list if the
    // selection were not limited to the form's employee.
    clerk.db.insert_all(pfeces, {{7, day("01/06/2026"), 4}, {7, day("03/06/2026"), 4}, {8, day("02/06/2026"), 4}});
    open(7, "", "INS").press("Panel de Selección");
    EXPECT_EQ(clerk.caption(), "Seleccionar Tarjeta de Funcionario");
    EXPECT_EQ(clerk.column(2), (Row{"01/06/2026", "03/06/2026"}));
    // Leaving the list without choosing shows the first card, 01/06. Choosing from the menu then
    // takes the second, 03/06.
    clerk.esc();
    EXPECT_EQ(clerk.value("Fecha"), "01/06/2026");
    clerk.menu("Elegir").key("Down").enter();
    EXPECT_EQ((Row{clerk.value("Funcionario"), clerk.value("Fecha")}), (Row{"7", "03/06/2026"}));
}

TEST_F(Cards, KeepAFixedEmployeeForTheNextCard) {
    // Esc leaves the card, not the form. The cursor waits at the date with employee 7 still in
    // place.
    open(7, "", "INS").type("01/06/2026\t").type("e\t8\t0\t\t\t\t\t").esc();
    EXPECT_EQ(clerk.focus(), "Fecha");
    EXPECT_EQ(clerk.value("Funcionario"), "7");
    // The first Esc leaves the second card and the next one closes the form. That card is stored
    // although it has no marks.
    clerk.type("02/06/2026\t").esc().esc();
    EXPECT_TRUE(clerk.db.exists(pfeces, 7, day("02/06/2026")));
    EXPECT_EQ(called.employee, 7);
}

TEST_F(Cards, OfADateShowTheirScheduleByName) {
    clerk.db.insert(pfeces, {7, day("01/06/2026"), 4});
    Date date = day("01/06/2026");
    clerk.run([&] { teysxfe(clerk.ws, date); });
    EXPECT_EQ(clerk.caption(), "Tarjetas del 01/06/2026");
    // The last column shows the name of schedule 4 in place of its number.
    EXPECT_EQ(clerk.rows().front().back(), "OFICINA");
}

// Stands outside the fixture because it needs no stored employees: both programs that could be
// opened are replaced by recorders.
TEST(CardsByDate, RefuseAnEmptyOrALaterDateAndHandBackTheLastOneSeen) {
    Clerk clerk;
    clerk.clock.set(day("10/06/2026"));
    std::vector<Text> opened;
    clerk.stand_in(teysxfe, [&](Workstation&, Date& date) { opened.push_back("teysxfe " + date_to_text(date)); });
    // Also changes the date it was given, as if the user had moved to another day there, to show
    // that the change finds its way back.
    clerk.stand_in(tkeysxfe, [&](Workstation&, Date& date) {
        opened.push_back("tkeysxfe " + date_to_text(date));
        date = day("01/06/2026");
    });
    Date date = day("05/05/2026");
    // With 0 the panel opens tkeysxfe, and with 2, further down, teysxfe.
    int clock = 0;
    clerk.run([&] { weysxfe(clerk.ws, date, clock); });
    clerk.fill("Fecha", "").confirm().expect_error("La fecha no puede ser nula");
    // Today is set to 10/06, so 11/06 is refused and 10/06, the limit itself, is accepted.
    clerk.fill("Fecha", "11/06/2026").confirm().expect_error("La feha debe ser menor o igual al dia");
    clerk.fill("Fecha", "10/06/2026").confirm();
    // The date written by the opened program is now in the field, and leaving the panel hands it
    // to the caller.
    EXPECT_EQ(clerk.value("Fecha"), "01/06/2026");
    clerk.esc();
    EXPECT_EQ(date, day("01/06/2026"));

    clock = 2;
    // Confirmed without typing. The panel proposes today, 10/06, and not the 01/06 it was called
    // with, and since teysxfe leaves the date alone here, 10/06 is handed back.
    clerk.run([&] { weysxfe(clerk.ws, date, clock); }).confirm().esc();
    EXPECT_EQ(opened, (std::vector<Text>{"tkeysxfe 10/06/26", "teysxfe 10/06/26"}));
    EXPECT_EQ(date, day("10/06/2026"));
}

}  // namespace
}  // namespace qev
