// The SQL console.
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "schema/liquidation.h"
#include "schema/users.h"
#include "support/audit_trail.h"
#include "support/clerk.h"
#include "support/test_station.h"

namespace qev {
namespace {

class Console : public testing::Test {
protected:
    Console() {
        db.insert_all(sueuni, {{"MEN", day("30/11/2026"), 1, 1, 10, 11}, {"MEN", day("30/11/2026"), 2, 1, 20, 21}});
        // As qev-setup does.
        if (!db.is_file()) db.prepare_reader_role(clerk.settings);
    }

    // Runs it, and answers what the error box said.
    Text run_change(const Text& statement) {
        clerk.key("Ctrl+A").type(statement).key("F5");
        return clerk.box() ? clerk.box()->text : Text{};
    }

    Clerk clerk;
    Database& db = clerk.db;
};

TEST_F(Console, ClosesOnAFileOfThisMachine) {
    if (!db.is_file()) GTEST_SKIP() << "A server takes statements";
    clerk.launch("wsql").expect_error("La ejecución de sentencias de SQL está implementada en la versión C/S");
    EXPECT_EQ(clerk.caption(), "");
}

TEST_F(Console, ASelectionReachesTheScreenAndAnotherUsersChangeIsRefused) {
    if (db.is_file()) GTEST_SKIP() << "A file of this machine takes no statements";
    clerk.log_in_as(7);
    clerk.launch("wsql").type("  select cod_per, pem_hade from sueuni order by cod_per  ").key("F5");
    const Printout shown = clerk.printer.last();
    EXPECT_TRUE(shown.contains("pem_hade"));
    EXPECT_TRUE(shown.line_with("21").contains("2"));
    EXPECT_EQ(clerk.value("Ingrese la sentencia SQL"), "select cod_per, pem_hade from sueuni order by cod_per");

    clerk.key("Ctrl+A").type("DELETE FROM sueuni").key("F5");
    ASSERT_NE(clerk.box(), nullptr);
    EXPECT_EQ((std::pair{clerk.box()->title, clerk.box()->icon}),
              (std::pair{Text{"QEV"}, MessageBox::Icon::information}));
    clerk.expect_error("Modificaciones a la base de datos sólo pueden ser realizadas por el administrador");
    clerk.key("Ctrl+A").type("SELECT 1; DELETE FROM sueuni").key("F5").expect_error("Ingrese una sola sentencia");
    EXPECT_EQ(db.walk(sueuni).all().size(), 2U);
    for (const Text& event : audit_trail(db)) EXPECT_FALSE(event.startsWith("SQL->")) << event.toStdString();
}

TEST_F(Console, TheSupervisorsChangeRunsWithoutAQuestionAndIsAudited) {
    if (db.is_file()) GTEST_SKIP() << "A file of this machine takes no statements";
    clerk.log_in_as(1);
    clerk.launch("wsql").type("UPDATE sueuni SET pem_hade = 0 WHERE cod_per = 2 AND liq_tipo = 'MEN'").key("F5");
    EXPECT_EQ(db.walk(sueuni).all()[1].pem_hade, 0);
    EXPECT_EQ(audit_trail(db).back(), "SQL->UPDATE sueuni SET pem_hade = 0 WHER");

    clerk.key("Ctrl+A").type("DELETE FROM nothing").key("F5");
    ASSERT_NE(clerk.box(), nullptr);
    EXPECT_TRUE(clerk.box()->text.contains("nothing")) << clerk.box()->text.toStdString();
    clerk.expect_error(clerk.box()->text);
    EXPECT_EQ(audit_trail(db).back(), "SQL->UPDATE sueuni SET pem_hade = 0 WHER");
}

TEST_F(Console, AnotherUsersSelectionCanEndNoSessionAndReadsOnlyTheCompanysTables) {
    if (db.is_file()) GTEST_SKIP() << "A file of this machine takes no statements";
    TestStation there{clerk.folder, "OTRO"};
    clerk.log_in_as(7);
    clerk.launch("wsql");
    for (const char* statement :
         {"SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE pid <> pg_backend_pid()",
          "SELECT pg_read_file('postgresql.conf')"}) {
        clerk.key("Ctrl+A").type(statement).key("F5");
        ASSERT_NE(clerk.box(), nullptr) << statement;
        clerk.expect_error(clerk.box()->text);
    }
    clerk.key("Ctrl+A").type("SELECT count(*) AS lineas FROM sueuni").key("F5");
    EXPECT_TRUE(clerk.printer.last().contains("lineas"));
    // Both workstations go on writing.
    there.db.insert(sueuni, {"MEN", day("30/11/2026"), 3, 1});
    db.insert(sueuni, {"MEN", day("30/11/2026"), 4, 1});
    EXPECT_EQ(there.db.walk(sueuni).all().size(), 4U);
}

// Nothing that a statement of the supervisor's does to its session reaches the workstation's own writes.
TEST_F(Console, TheSupervisorsStatementsLeaveTheWorkstationsSessionAsItWas) {
    if (db.is_file()) GTEST_SKIP() << "A file of this machine takes no statements";
    clerk.log_in_as(1);
    clerk.launch("wsql");
    for (const char* statement :
         {"SET search_path TO otra", "SET SESSION CHARACTERISTICS AS TRANSACTION READ ONLY", "DEALLOCATE ALL"}) {
        EXPECT_EQ(run_change(statement), "") << statement;
        EXPECT_EQ(audit_trail(db).back(), "SQL->" + Text{statement}.left(35));
    }
    EXPECT_EQ(run_change("UPDATE sueuni SET pem_hade = 0 WHERE cod_per = 2"), "");
    EXPECT_EQ(db.walk(sueuni).all()[1].pem_hade, 0);
    db.insert(sueuni, {"MEN", day("30/11/2026"), 3, 1});
    EXPECT_EQ(db.walk(sueuni).all().size(), 3U);
}

// A pipe chosen by mistake kept the workstation waiting for ever.
TEST_F(Console, LoadsAChosenFileOnlyWhenItIsAPlainOne) {
    if (db.is_file()) GTEST_SKIP() << "A file of this machine takes no statements";
    const Text path = clerk.folder.path_of("consulta.sql");
    ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    clerk.ui.will_choose(path);
    clerk.launch("wsql").type("SELECT 1").key("F4");
    clerk.expect_error("El archivo de la consulta " + path +
                       " no es un archivo común, sino una carpeta, una tubería o un dispositivo: no se lee.");
    EXPECT_EQ(clerk.value("Ingrese la sentencia SQL"), "SELECT 1");
    QFile::remove(path);
    clerk.folder.write("consulta.sql", "SELECT 2");
    clerk.ui.will_choose(path);
    clerk.key("F4");
    EXPECT_EQ(clerk.value("Ingrese la sentencia SQL"), "SELECT 2");
}

}  // namespace
}  // namespace qev
