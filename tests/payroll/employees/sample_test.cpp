// The sample company's staff, worked from the console as a clerk would.
#include <gmock/gmock.h>

#include "app/setup.h"
#include "schema/employees.h"
#include "schema/liquidation.h"
#include "schema/users.h"
#include "support/clerk.h"

namespace qev {
namespace {

using Row = Clerk::Row;

TEST(SampleStaff, IsHiredFoundOpenedDeletedAndReportedOn) {
    Clerk clerk;
    set_up(clerk.ws);
    ASSERT_TRUE(load_sample(clerk.ws));
    EXPECT_EQ(clerk.db.rows(person).count(), 12);
    EXPECT_EQ(clerk.db.walk(person).where(&Person::causaleg, 0).count(), 11);

    // The sample has applicants: leaving their prompt hires someone else.
    clerk.launch("zorudud").key("F6").esc().type("13\tgimenez\tzubiaurre\trosa\t\t4800100\t2\t");
    clerk.click_tab("Empleo").type("02/03/2026\t\t0\t1\t1\t1\t1\t").confirm();
    EXPECT_EQ(clerk.caption(), "Trabajar con Datos Personal");

    clerk.fill("Nombre ::", "ZUBI").tab(2);
    EXPECT_EQ(clerk.column(2), Row{"GIMENEZ ZUBIAURRE, ROSA"});
    for (const char* option : {"1", "2", "4"}) {
        clerk.type(option).enter();
        EXPECT_EQ(clerk.value("Código"), "13") << option;
        clerk.esc();
    }

    clerk.db.insert(sueuni, {"LI ", day("31/01/2026"), 1, 5});
    clerk.press("Eliminar").expect_question("Realmente Desea Eliminar el Funcionario?").yes();
    EXPECT_FALSE(clerk.db.exists(person, 13));
    EXPECT_EQ(clerk.db.walk(audito).last()->auditexto, "Elimina Funcionario:     13");
    clerk.fill("Nombre ::", "").tab(2).press("Eliminar");
    clerk.expect_error("No se Puede Eliminar un Funcionario que fue Liquidado");

    // Entry 6 previews and exports; entry 1 is not installed, and the menu comes back after it.
    clerk.key("F3").key("Down", 5).enter().confirm();
    EXPECT_EQ(clerk.printer.last().title(), "Personal por Cargos y Fechas de Ingreso");
    clerk.key("Down", 5).enter().choose("Emitir por", "Excel").confirm();
    EXPECT_EQ(clerk.ui.opened_outside.size(), 1u);
    clerk.enter().expect_error("Programa no instalado: winffipe").esc();
    EXPECT_EQ(clerk.caption(), "Trabajar con Datos Personal");
}

}  // namespace
}  // namespace qev
