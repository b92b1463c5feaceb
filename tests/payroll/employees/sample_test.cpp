// The sample company's staff, worked from the console as a clerk would.
#include <gmock/gmock.h>

#include "app/setup.h"
#include "schema/applicants.h"
#include "schema/chart.h"
#include "schema/employees.h"
#include "schema/insurers.h"
#include "schema/liquidation.h"
#include "schema/users.h"
#include "schema/work_catalogs.h"
#include "support/clerk.h"

namespace qev {
namespace {

using Row = Clerk::Row;

// Loads the sample company and takes one employee through the whole console: hired, found by name,
// opened with each option and deleted, then the menu of reports. Each step starts from the screen
// where the one before ended, so their order matters. A second test strips four tables to a few
// columns, sets the company up again and checks that rows survive and that the sample fills the
// empty tables a single time.
TEST(SampleStaff, IsHiredFoundOpenedDeletedAndReportedOn) {
    Clerk clerk;
    set_up(clerk.ws);
    ASSERT_TRUE(load_sample(clerk.ws));
    EXPECT_EQ(clerk.db.rows(person).count(), 12);
    EXPECT_EQ(clerk.db.walk(person).where(&Person::causaleg, 0).count(), 11);

    // The sample has applicants: leaving their prompt hires someone else.
    clerk.launch("zorudud").key("F6").esc().type("13\tgimenez\tzubiaurre\trosa\t\t4800100\t4\t");
    // In order: date of entry, no date of leaving, cause 0, then premises, sector, section and
    // schedule 1. The card typed before it is valid too, as the weighted sum of 4800100 is 86,
    // which calls for digit 4.
    clerk.click_tab("Empleo").type("02/03/2026\t\t0\t1\t1\t1\t1\t").confirm();
    EXPECT_EQ(clerk.caption(), "Trabajar con Datos Personal");

    // The text is found inside the second surname, not just at the start of the name.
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
    // With the filter cleared the list is back to the sample's staff, where the deletion is
    // refused without a question.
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

// Leaves `table` with the columns that the accounting half stored, and none of the indexes that use the others.
void shrink(Database& db, const TableSchema& table, const std::set<Text>& kept) {
    for (const Index& index : table.indexes()) {
        // Compares addresses, not names: the key is itself one of the table's indexes and has to
        // stay. The others go before the columns, since a database can refuse to drop a column
        // that an index still uses.
        if (&index == &table.key()) continue;
        const Text tag = index.name;
        // An index may be stored under its bare tag or with the table's name before it. Both are
        // tried, and IF EXISTS lets the one that is absent pass.
        for (const Text& name : {tag.toLower(), Text{table.name()} + '_' + tag.toLower()})
            db.execute(("DROP INDEX IF EXISTS \"" + name + '"').toUtf8().constData());
    }
    for (const Column& column : table.columns()) {
        if (kept.contains(column.name)) continue;
        // The converted bytes are a temporary that lives until the end of the statement, so the
        // pointer is good for this call and no longer.
        db.execute((Text{"ALTER TABLE %1 DROP COLUMN %2"}.arg(table.name(), column.name)).toUtf8().constData());
    }
}

TEST(OlderCompany, GainsThePayrollsColumnsWithItsRowsAndThenItsSampleOnce) {
    Clerk clerk;
    set_up(clerk.ws);
    ASSERT_TRUE(load_sample(clerk.ws));
    // Counted before anything is removed, to show later that the second load adds no accounts.
    const auto accounts = clerk.db.rows(rubros).count();
    for (const TableSchema* table : std::initializer_list<const TableSchema*>{&person, &platra, &obras, &pacont})
        clerk.db.rows(*table).remove_all();
    clerk.db.rows(cargos).remove_all();

    Database& db = clerk.db;
    shrink(db, person, {"cod_per", "cod_local", "cod_sector", "cod_seccio", "cod_loc"});
    shrink(db, platra, {"codpltra", "despltra", "cod_empres", "cod_local", "natjurid"});
    shrink(db, obras, {"obrcod", "cod_dep"});
    shrink(db, pacont, {"pacnrci", "cod_loc"});
    // Written as plain SQL because the shrunken table lacks columns that a whole Person would
    // bring.
    db.execute("INSERT INTO person (cod_per, cod_local) VALUES (77, 1)");
    db.execute("INSERT INTO obras (obrcod, cod_dep) VALUES (5, 2)");
    const std::vector<const TableSchema*> grown{&person, &platra, &obras, &pacont};
    // Confirms that the tables really were cut down; without it the check after the second set_up
    // could pass with nothing done.
    ASSERT_TRUE(db.lacks_any(grown));

    set_up(clerk.ws);
    EXPECT_FALSE(db.lacks_any(grown));
    // A lost row would come back blank with premises 0, so the 1 compared next also proves that it
    // was kept. The regained columns hold an empty text and 0.
    const Person kept = db.find(person, 77).value_or(Person{});
    EXPECT_EQ((Row{Text::number(kept.cod_local), kept.priape_per, Text::number(kept.cod_cargo)}), (Row{"1", "", "0"}));
    EXPECT_EQ(db.find(obras, 5).value_or(Obras{}).cod_dep, 2);

    // The company has accounts, so only the payroll's shares whose tables are empty are loaded, and only once.
    db.rows(person).remove_all();
    ASSERT_TRUE(load_sample(clerk.ws));
    EXPECT_EQ(db.rows(rubros).count(), accounts);
    EXPECT_TRUE(db.rows(cargos).any());
    EXPECT_EQ(db.rows(person).count(), 12);
    // By now the first load has filled what was empty, so the second reports that it did nothing.
    EXPECT_FALSE(load_sample(clerk.ws));
}

}  // namespace
}  // namespace qev
