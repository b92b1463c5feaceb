// Overtime by employee: the authorisation in each of the caller's modes, and its marks.
#include "programs/employees.h"
#include "programs/overtime.h"
#include "schema/company.h"
#include "schema/employees.h"
#include "schema/overtime.h"
#include "schema/premises.h"
#include "schema/work_catalogs.h"
#include "support/employee_day.h"
#include "support/place_of_work.h"
#include "support/screen_words.h"

namespace qev {
namespace {

class Overtime : public testing::Test {
protected:
    Overtime() {
        store_place_of_work(clerk.db);
        clerk.db.insert_all(person,
                            {{.cod_per = 7,
                              .prinom_per = "ANA",
                              .priape_per = "SOSA",
                              .cod_local = 2,
                              .cod_sector = 3,
                              .cod_seccio = 5,
                              .cod_horari = 4},
                             {.cod_per = 8, .cod_local = 2, .cod_sector = 3, .cod_seccio = 6, .cod_horari = 9}});
    }

    Clerk& open(int employee, const Text& date, const Text& mode) {
        return called.open(clerk, tproxfu, employee, date, mode);
    }
    void header(int employee, const Text& date, Decimal maximum = {}, const Text& cause = {},
                const Text& compensation = "N", int authoriser = 5) {
        clerk.db.insert(profec, {employee, day(date), authoriser, cause, compensation, maximum});
    }
    void mark(int employee, const Text& date, const Text& direction, int hour, int minutes = 0) {
        clerk.db.insert(prohor, {employee, day(date), direction, hour, minutes, 2, 3, 5});
    }
    std::vector<Prohor> marks_of(int employee, const Text& date) {
        return clerk.db.walk(prohor).matching(employee, day(date)).all();
    }

    Clerk clerk;
    EmployeeDay called;
};

TEST_F(Overtime, PassTheListsWithoutAMaximumAndAskForACauseWithOne) {
    open(0, "", "").type("8\t").expect_error("No existe Sección.");
    clerk.fill("Funcionario", "7").tab();
    EXPECT_EQ((std::tuple{clerk.value("Horario"), clerk.value("Local"), clerk.value("Sector")}),
              (std::tuple{Text{"OFICINA"}, Text{"SALTO"}, Text{"VENTAS"}}));
    // The maximum is still zero, so the tab from the date passes over cause and compensation. Once
    // 2.5 has been typed, a back tab stops at the cause it skipped before.
    clerk.type("03/06/2026\t");
    EXPECT_EQ(clerk.focus(), "Máximo");
    EXPECT_EQ(clerk.value("Autoriza"), "1");
    clerk.type("2.5\t").expect_error("Tiene que indicar causa de las horas extras");
    clerk.back_tab();
    EXPECT_EQ(clerk.focus(), "Horas extras");
    clerk.choose("Horas extras", "Falta de Personal").tab().tab();
    EXPECT_EQ(clerk.focus(), "Compensación");
    clerk.choose("Compensación", "Se Liquidan").tab();
    EXPECT_EQ(clerk.focus(), "Entrada o Salida");
    const Profec written = clerk.db.find_or_blank(profec, 7, day("03/06/2026"));
    EXPECT_EQ((std::tuple{written.ppautoriza, written.pphecausal, written.pphecompen, written.pphemaximo}),
              (std::tuple{1, Text{"FP"}, Text{"L"}, Decimal::from_units(250, 2)}));

    // A new mark starts where the employee works.
    clerk.type("s\t20\t15\t");
    EXPECT_EQ(clerk.rows().front(), (Row{"S", "20", "15", "2", "3", "5"}));
    // The backspaces remove the digits already in the branch: the 2 gives way to 0, then the 0 to
    // 120, and both are out of range; three more clear the 120 so that 4 can go in.
    clerk.type("\b0\t").expect_error("Campo Local fuera del rango");
    clerk.type("\b120\t").expect_error("Campo Local fuera del rango");
    clerk.type("\b\b\b4\t\t\b999\t");
    EXPECT_EQ(marks_of(7, "03/06/2026").at(0).hoexseccio, 999);

    // Esc back in the header of an insertion offers the next one, for the same employee when he was given.
    clerk.esc();
    EXPECT_EQ((std::tuple{clerk.focus(), clerk.value("Funcionario")}), (std::tuple{Text{"Funcionario"}, Text{"0"}}));
    clerk.esc();
    EXPECT_EQ(called.mode, "");
}

TEST_F(Overtime, IsNotStoredForAnEmployeeDeletedSinceHisCodeWasChecked) {
    open(0, "", "").type("7\t03/06/2026\t");
    TestStation there{clerk.folder, "PUESTO2"};
    there.db.transaction([&] { pdelfunc(there.ws, 7); });
    // This tab leaves the header, which is about to be written. The employee passed his check
    // before the other station deleted him, so it takes a second check at the write to notice, and
    // the focus goes back to his code.
    clerk.tab().expect_error("No existe Funcionario.");
    EXPECT_EQ(clerk.focus(), "Funcionario");
    EXPECT_FALSE(clerk.db.exists(profec, 7, day("03/06/2026")));
}

// Nor for a branch, sector, section or schedule of his that another workstation deleted after the date was checked.
TEST_F(Overtime, IsNotStoredForAPlaceOfTheEmployeeDeletedSinceItWasChecked) {
    TestStation there{clerk.folder, "PUESTO2"};
    const Person ana = clerk.db.find(person, 7).value();
    for (const auto& [table, code, refusal] :
         {std::tuple<const TableSchema&, int, const char*>{sucu, ana.cod_local, "No existe Sucursal."},
          {sector, ana.cod_sector, "No existe Sector."},
          {seccio, ana.cod_seccio, "No existe Sección."},
          {horari, ana.cod_horari, "No existe Horario Laboral."}}) {
        // The row is copied out before it is deleted, since the next pass needs this place back to
        // get its own refusal and not this one's. The table differs from pass to pass, so the copy
        // is held as void and shaped by the schema.
        const std::shared_ptr<void> place = table.blank_row();
        ASSERT_TRUE(clerk.db.read(table, {code}, place.get()));
        open(0, "", "").type("7\t03/06/2026\t");
        there.db.remove(table, code);
        clerk.tab().expect_error(refusal);
        EXPECT_EQ(clerk.focus(), "Funcionario") << refusal;
        EXPECT_FALSE(clerk.db.exists(profec, 7, day("03/06/2026"))) << refusal;
        clerk.esc();
        clerk.db.insert_rows(table, {place.get()});
    }
}

TEST_F(Overtime, KeepAStoredMaximumConsistentAndRecordWhoChangedIt) {
    header(7, "03/06/2026", Decimal{3}, "SA", "C");
    header(7, "04/06/2026", Decimal{1}, "VA", "X");
    open(7, "03/06/2026", "UPD").tab();
    // The helper stored the row with authoriser 5, and the form already shows user 1, who is
    // making the change.
    EXPECT_EQ((std::tuple{clerk.value("Autoriza"), clerk.value("Horas extras"), clerk.value("Compensación")}),
              (std::tuple{Text{"1"}, Text{"Salud"}, Text{"Se Compensan"}}));
    // A maximum of zero leaves nothing to justify or compensate, so the cause is emptied and the
    // compensation goes from C to N as the row is written.
    clerk.fill("Máximo", "0").tab();
    const Profec changed = clerk.db.find_or_blank(profec, 7, day("03/06/2026"));
    EXPECT_EQ((std::tuple{changed.ppautoriza, changed.pphecausal, changed.pphecompen, changed.pphemaximo}),
              (std::tuple{1, Text{""}, Text{"N"}, Decimal{}}));
    // An update closes once the focus is back in the header.
    clerk.esc();
    EXPECT_EQ(clerk.caption(), "");

    // A stored compensation outside the list is reported as it loads.
    open(7, "04/06/2026", "UPD").expect_error("Compensar fuera de rango");
    clerk.esc();
    open(7, "05/06/2026", "UPD").expect_error("No se encontro el registro");
    clerk.esc();
    // In INS the typed date completes the key, so the duplicate is reported at the date and not at
    // the write.
    open(7, "", "INS").type("04/06/2026\t").expect_error("Ya existe el registro");
    clerk.esc();
}

TEST_F(Overtime, RefuseAFifthMarkAtItsHourAndAChangeToAnyOfFourButTheirDeletion) {
    header(7, "03/06/2026", Decimal{4}, "FP");
    mark(7, "03/06/2026", "S", 17);
    mark(7, "03/06/2026", "E", 8);
    mark(7, "03/06/2026", "S", 12);
    open(7, "03/06/2026", "UPD").confirm();
    EXPECT_EQ(clerk.column(0), (Row{"E", "S", "S", ""}));
    clerk.key("Down", 3);
    clerk.type("e\t13\t0\t\t\t\t");
    EXPECT_EQ(marks_of(7, "03/06/2026").size(), 4u);
    clerk.type("e\t18\t").expect_error("No se permiten más de cuatro marcas");
    EXPECT_EQ(clerk.focus(), "Hora");
    // The first change to a stored mark validates its row from the start.
    clerk.click_cell(0, 4).type("7").expect_error("No se permiten más de cuatro marcas");
    EXPECT_EQ(clerk.focus(), "Hora");
    EXPECT_EQ(marks_of(7, "03/06/2026").at(0).hoexsector, 3);
    EXPECT_EQ(marks_of(7, "03/06/2026").size(), 4u);
    // A fourth stored by another workstation after the count is caught as the fifth goes in.
    clerk.stand_in(phecama, [](Workstation&, int&, Date&, int& count) { count = 3; });
    // The check at the hour passes on the faked 3, which is why the row can be filled to its end
    // before the refusal.
    clerk.click_cell(4, 0).type("s\t19\t0\t\t\t\t").expect_error("No se permiten más de cuatro marcas");
    EXPECT_EQ(marks_of(7, "03/06/2026").size(), 4u);
    clerk.key("Up");
    // A day with four marks can still be corrected this way: deleting one is not held to the
    // limit, and the count falls back to three.
    clerk.click_cell(1, 0).press("Eliminar").expect_question(really_delete).yes();
    EXPECT_EQ(marks_of(7, "03/06/2026").size(), 3u);
}

TEST_F(Overtime, DeleteAHeaderWithItsMarksOnceNoneIsHeldElsewhere) {
    header(7, "03/06/2026", Decimal{2}, "FP");
    mark(7, "03/06/2026", "E", 18);
    mark(7, "03/06/2026", "S", 20);
    Clerk other{clerk.folder};
    RecordLock held = other.db.try_lock(prohor, {Value{7}, Value{day("03/06/2026")}, Value{"S"}, Value{20}, Value{0}});
    open(7, "03/06/2026", "DLT").expect_question("Eliminar toda la informacion en  ProFec ?").yes();
    clerk.expect_error("PROHOR   reservado por otro");
    held.release();
    clerk.expect_error("PROHOR   reservado por otro");
    EXPECT_TRUE(marks_of(7, "03/06/2026").empty());
    EXPECT_FALSE(clerk.db.exists(profec, 7, day("03/06/2026")));
    EXPECT_EQ(clerk.caption(), "");

    open(7, "09/06/2026", "DLT").expect_error("No se encontro el registro");
    EXPECT_EQ(clerk.caption(), "");

    // A header held elsewhere is not deleted, and neither is a caller's employee who cannot have overtime kept.
    header(7, "04/06/2026", Decimal{2}, "FP");
    // Here the lock is on the header itself: the form gives up after one message and closes,
    // unlike the repeated attempts at a held mark above.
    RecordLock header_held = other.db.try_lock(profec, {Value{7}, Value{day("04/06/2026")}});
    open(7, "04/06/2026", "DLT").expect_error("Registro  reservado por otro");
    EXPECT_EQ(clerk.caption(), "");
    EXPECT_TRUE(clerk.db.exists(profec, 7, day("04/06/2026")));
    // The employee is the caller's, so the refusal closes the form, where the 8 typed by the clerk
    // in the first test left it open for another code.
    open(8, "", "INS").expect_error("No existe Sección.");
    EXPECT_EQ(clerk.caption(), "");
}

TEST_F(Overtime, TwoWorkstationsOnOneHeaderKeepOne) {
    open(7, "", "INS").type("03/06/2026\t1.5\t").expect_error("Tiene que indicar causa de las horas extras");
    clerk.back_tab().choose("Horas extras", "Varios");
    // This direct insert plays the other workstation. It falls after the date was found free and
    // before the header is written, so it is the write that meets the duplicate.
    clerk.db.insert(profec, {7, day("03/06/2026"), 9, "BA", "N", Decimal{2}});
    clerk.tab().tab().tab().expect_error("Ya existe el registro");
    EXPECT_EQ(clerk.db.find_or_blank(profec, 7, day("03/06/2026")).ppautoriza, 9);
    EXPECT_EQ(clerk.db.rows(profec).count(), 1);
}

}  // namespace
}  // namespace qev
