// The SQL console.
#include <gmock/gmock.h>

#include "schema/liquidation.h"
#include "schema/users.h"
#include "support/audit_trail.h"
#include "support/clerk.h"

namespace qev {
namespace {

class Console : public testing::Test {
protected:
    Console() {
        db.insert_all(sueuni, {{"MEN", day("30/11/2026"), 1, 1, 10, 11}, {"MEN", day("30/11/2026"), 2, 1, 20, 21}});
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

}  // namespace
}  // namespace qev
