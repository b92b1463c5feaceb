// The figures of outside liquidations: the employee only chosen, and each line written with its audit row.
#include <gmock/gmock.h>

#include "programs/liquidation.h"
#include "schema/employees.h"
#include "schema/liquidation.h"
#include "schema/users.h"
#include "support/clerk.h"

namespace qev {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Rows = std::vector<Clerk::Row>;

// An empty date text gives the null date, which is a valid key here. The leave days are
// dereferenced straight from the parse, so they must be a readable number.
Aghe line(int employee, const char* date, const char* leave_days) {
    return {.cod_per = employee, .aghefecha = *date ? day(date) : Date{}, .licdige = *Decimal::parse(leave_days)};
}

struct Accumulations : testing::Test {
    Clerk clerk;
    int updates = 0;

    Accumulations() {
        clerk.db.insert_all(person, {{.cod_per = 5, .prinom_per = "JUAN", .priape_per = "PEREZ"},
                                     {.cod_per = 9, .prinom_per = "ANA", .priape_per = "SOSA"}});
        // Employee 5 has one dated and one undated line; the null date sorts first, so the undated
        // line is row 0.
        clerk.db.insert_all(aghe, {line(5, "31/01/2002", "1.00"), line(5, "", "0.00"), line(9, "28/02/2002", "2.00")});
        clerk.stand_in(after_employee_update, [this](Workstation&, int&) { ++updates; });
    }

    // The texts come in the order of the walk and without their padding, so they can be compared
    // as whole sentences.
    std::vector<Text> audit_rows() {
        std::vector<Text> texts;
        for (const Audito& row : clerk.db.walk(audito)) texts.push_back(row.auditexto.trimmed());
        return texts;
    }
    // The new blank row at the end of the lines is included, so two stored lines give three texts.
    Clerk::Row dates() {
        Clerk::Row shown;
        for (const auto& row : clerk.rows()) shown.push_back(row[0]);
        return shown;
    }
};

TEST_F(Accumulations, ChoosesAnEmployeeAndNeverWritesOne) {
    clerk.launch("tsaghe");
    EXPECT_EQ(clerk.value("Funcionario"), "5");
    EXPECT_EQ(dates(), (Clerk::Row{"", "31/01/2002", ""}));  // the undated line first, then the new row
    // There is no employee 7. The key is refused and keeps the focus, so the lines cannot be
    // reached for someone who is not stored.
    clerk.fill("Funcionario", "7").tab().expect_error("No se puede Dar Alta un funcionario");
    EXPECT_EQ(clerk.focus(), "Funcionario");
    clerk.fill("Funcionario", "9").tab();
    EXPECT_EQ(clerk.focus(), "Fecha");
    // The lines are entered and left twice, and after_employee_update is called once for each
    // round, although no employee is added and no audit row is written.
    clerk.esc().tab().esc();
    EXPECT_EQ(updates, 2);
    clerk.press("Eliminar").expect_error("No se puede Borra un  funcionario");
    EXPECT_EQ(clerk.db.walk(person).count(), 2);
    EXPECT_THAT(audit_rows(), IsEmpty());
}

TEST_F(Accumulations, EachStoredChangedOrDeletedLineGoesWithItsAuditRow) {
    // Two steps down pass the undated line and January's and reach the blank row.
    clerk.launch("tsaghe").tab().key("Down", 2).type("15/03/2002").tab().type("2.5").confirm();
    ASSERT_TRUE(clerk.db.exists(aghe, 5, day("15/03/2002")));
    // Moving up off the row is enough to store the change; no confirmation is given.
    clerk.click_cell(1, 1).type("2.25").key("Up");
    EXPECT_EQ(clerk.db.find(aghe, 5, day("31/01/2002"))->licdige, *Decimal::parse("2.25"));
    clerk.click_cell(0, 1).press("Eliminar").expect_question("Realmente desea eliminar estos datos? ").yes();
    EXPECT_FALSE(clerk.db.exists(aghe, 5, Date{}));
    // The audit gives the leave days rounded to a whole number, halves upwards: 2.5 is told as 3
    // and 2.25 as 2. The undated line keeps its empty date pattern.
    EXPECT_THAT(audit_rows(), ElementsAre("Liq.Ext. 15/03/02 Fun. 5 Lic. 3", "Liq.Ext. 31/01/02 Fun. 5 Lic. 2",
                                          "Liq.Ext.   /  /   Fun. 5 Lic. 0"));
}

TEST_F(Accumulations, AFailedWriteLeavesNeitherTheLineNorItsAuditRow) {
    clerk.launch("tsaghe").tab().key("Down", 2).type("15/03/2002").tab().type("-1").tab();
    clerk.expect_error("Campo LicDiGe fuera del rango");
    // The hook is set only after the range error, so the refusal falls on the storing of a valid
    // line. It is removed again before the checks.
    clerk.db.before_write = [] { refuse("Disco lleno"); };
    clerk.type("1").confirm().expect_error("Disco lleno");
    clerk.db.before_write = nullptr;
    EXPECT_FALSE(clerk.db.exists(aghe, 5, day("15/03/2002")));
    EXPECT_THAT(audit_rows(), IsEmpty());
}

TEST_F(Accumulations, ASecondWorkstationMeetsTheHeldEmployeeAndADateStoredFirst) {
    // Both clerks work in one folder and so on the same data. The first holds employee 5 from the
    // moment it enters the lines, and the second is stopped at the key.
    Clerk other{clerk.folder};
    clerk.launch("tsaghe").tab();
    other.launch("tsaghe").tab().expect_error("Registro  reservado por otro");
    clerk.key("Down", 2).type("15/03/2002").tab().type("1");
    // The same date is stored elsewhere while the line is still being typed, so the clash shows
    // only on confirming. The stored 4.00 stays, and the audit row tells of the 1 that was tried.
    TestStation{clerk.folder, "OTRO"}.db.insert(aghe, line(5, "15/03/2002", "4.00"));
    clerk.confirm().expect_error("Ya existe el registro");
    EXPECT_EQ(clerk.db.find(aghe, 5, day("15/03/2002"))->licdige, *Decimal::parse("4.00"));
    // The attempt's audit row stays.
    EXPECT_THAT(audit_rows(), ElementsAre("Liq.Ext. 15/03/02 Fun. 5 Lic. 1"));

    // Leaving the lines frees the employee, and the second clerk then gets in.
    clerk.esc();
    other.tab();
    EXPECT_EQ(other.focus(), "Fecha");
}

}  // namespace
}  // namespace qev
