// The SQL console.
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "platform/tables/engine/locks.h"
#include "platform/tables/engine/trouble.h"
#include "schema/liquidation.h"
#include "schema/users.h"
#include "support/audit_trail.h"
#include "support/clerk.h"
#include "support/other_connection.h"
#include "support/server_administrator.h"
#include "support/test_station.h"

namespace qev {
namespace {

class Console : public testing::Test {
protected:
    Console() {
        db.insert_all(sueuni, {{"MEN", day("30/11/2026"), 1, 1, 10, 11}, {"MEN", day("30/11/2026"), 2, 1, 20, 21}});
        // As qev-setup does.
        if (!db.is_file()) make_reader_role(db, clerk.settings);
    }

    // Runs it, and answers what the error box said.
    Text run_change(const Text& statement) {
        clerk.key("Ctrl+A").type(statement).key("F5");
        return clerk.box() ? clerk.box()->text : Text{};
    }

    // Esc, at the fifth time that the program looks for it.
    void press_escape_soon() {
        clerk.ui.on_escape_poll = [polls = 0]() mutable { return ++polls == 5; };
    }
    bool audited() {
        const std::vector<Text> trail = audit_trail(db);
        return std::ranges::any_of(trail, [](const Text& event) { return event.startsWith("SQL->"); });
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

// Enter adds a line to the statement, and Tab runs it; the key line says so.
TEST_F(Console, EnterAddsALineAndTabRunsTheStatement) {
    if (db.is_file()) GTEST_SKIP() << "A file of this machine takes no statements";
    clerk.launch("wsql");
    EXPECT_TRUE(clerk.sees("Enter: línea nueva; Tab: Pantalla   ·   Mayús+Tab: los botones"));
    clerk.type("SELECT 1").enter().type("AS uno").tab();
    EXPECT_TRUE(clerk.printer.last().contains("uno"));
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

// A statement runs as every other does: the window painted, Esc heard, and on a yes the server told to stop.
TEST_F(Console, EscStopsAStatementOnTheServerAndLeavesNothingWritten) {
    if (db.is_file()) GTEST_SKIP() << "A file of this machine takes no statements";
    clerk.log_in_as(1);
    press_escape_soon();
    clerk.launch("wsql").type("SELECT pg_sleep(600)").key("F5").expect_question("Cancela el programa (S/N)?").yes();
    press_escape_soon();
    clerk.key("Ctrl+A")
        .type("UPDATE sueuni SET pem_hade = 0 FROM (SELECT pg_sleep(600)) AS slow")
        .key("F5")
        .expect_question("Cancela el programa (S/N)?")
        .yes();
    EXPECT_EQ(db.walk(sueuni).all()[1].pem_hade, 21);
    EXPECT_FALSE(audited());
}

// Each statement is held on the server until the test has seen the status line say, past the first second, that it
// runs and that Esc stops it; once it ends, the line says what it said before, also when the server refused it, what
// the change wrote, or, after Esc and Sí, that the run was left.
TEST_F(Console, AStatementPastItsFirstSecondSaysSoUntilItEnds) {
    if (db.is_file()) GTEST_SKIP() << "A file of this machine takes no statements";
    fails_if_it_hangs_for(std::chrono::seconds{60});
    struct Case {
        Text statement;
        bool escape, refused;
        Text after;
    };
    clerk.log_in_as(1);
    clerk.launch("wsql");
    const std::vector<Case> cases{
        {"SELECT count(*) AS filas FROM sueuni WHERE ", false, false, clerk.status()},
        {"UPDATE sueuni SET pem_hade = 1 / (pem_hade - pem_hade) WHERE ", false, true, clerk.status()},
        {"UPDATE sueuni SET pem_hade = 0 WHERE ", true, false, "Programa cancelado por el usuario"},
        {"UPDATE sueuni SET pem_hade = 0 WHERE ", false, false, "Filas modificadas: 2"},
    };
    for (const auto& [statement, escape, refused, after] : cases) {
        SCOPED_TRACE(statement.toStdString());
        ServerHold hold{clerk.settings.value("server/database")};
        bool told = false;
        clerk.ui.on_escape_poll = [&] {
            if (told || clerk.status() != "Procesando en la base de datos... (Esc cancela)") return false;
            told = true;
            if (!escape) hold.let_go();
            return escape;
        };
        clerk.key("Ctrl+A").type(statement + ServerHold::waited_for).key("F5");
        if (escape) clerk.expect_question("Cancela el programa (S/N)?").yes();
        if (refused) {
            ASSERT_NE(clerk.box(), nullptr);
            EXPECT_EQ(clerk.status(), after);
            clerk.expect_error(clerk.box()->text);
        }
        EXPECT_TRUE(told);
        EXPECT_EQ(clerk.status(), after);
    }
    EXPECT_TRUE(clerk.printer.last().contains("filas"));
    EXPECT_EQ(db.walk(sueuni).all()[1].pem_hade, 0);
}

// A question that stands past its bound in the middle of a change undoes it, however soon after the bound the answer
// comes, and whatever it is: here No, at 30.3 s by the workstation's own clock, before anything else saw the bound
// pass. The clerk is told in the documented words, the others store at once, and the status line does not go back to
// what the change before said.
TEST_F(Console, AnAnswerJustPastTheQuestionsBoundUndoesTheChange) {
    if (db.is_file()) GTEST_SKIP() << "A file of this machine takes no statements";
    fails_if_it_hangs_for(std::chrono::seconds{60});
    std::chrono::steady_clock::time_point now = std::chrono::steady_clock::now();
    db.question_clock = [&] { return now; };
    clerk.log_in_as(1);
    clerk.launch("wsql");
    EXPECT_EQ(run_change("UPDATE sueuni SET pem_hade = 30"), "");
    EXPECT_EQ(clerk.status(), "Filas modificadas: 2");

    ServerHold hold{clerk.settings.value("server/database")};
    clerk.ui.on_escape_poll = [&, pressed = false]() mutable {
        return clerk.status() == "Procesando en la base de datos... (Esc cancela)" && !std::exchange(pressed, true);
    };
    clerk.key("Ctrl+A").type(Text{"UPDATE sueuni SET pem_hade = 0 WHERE "} + ServerHold::waited_for).key("F5");
    clerk.expect_question("Cancela el programa (S/N)?");
    now += std::chrono::milliseconds{30'300};
    clerk.no();

    ASSERT_NE(clerk.box(), nullptr);
    EXPECT_EQ(clerk.status(), "");
    TestStation there{clerk.folder, "OTRO"};
    there.ui.on_wait = [] { throw Cancelled{}; };
    EXPECT_NO_THROW(there.db.insert(sueuni, {"MEN", day("30/11/2026"), 3, 1}));
    clerk.expect_error(
        "La pregunta quedó abierta más de 30 segundos en medio de una grabación, mientras los demás puestos esperaban "
        "para grabar: la grabación se deshizo entera, y no se grabó nada de ella.");
    EXPECT_EQ(clerk.status(), "");
    EXPECT_EQ(db.walk(sueuni).all()[1].pem_hade, 30);
}

// The minute runs from the statement's sending: here the server works the selection's constant out as it declares
// the cursor, before any row.
TEST_F(Console, AMinuteWithoutRowsStopsASelectionAlsoWhileItsCursorIsDeclared) {
    if (db.is_file()) GTEST_SKIP() << "A file of this machine takes no statements";
    db.execute(
        "CREATE FUNCTION slow_constant() RETURNS integer IMMUTABLE LANGUAGE plpgsql "
        "AS 'BEGIN PERFORM pg_sleep(5); RETURN 1; END'");
    clerk.log_in_as(7);
    clerk.ui.on_escape_poll = [&, polls = 0]() mutable {
        if (++polls == 5) clerk.clock.advance(std::chrono::minutes{1});
        return false;
    };
    clerk.launch("wsql").type("SELECT slow_constant() AS uno").key("F5");
    clerk.expect_error("La consulta se detuvo: pasó un minuto sin que el servidor diera sus filas.");
    clerk.ui.on_escape_poll = {};
    clerk.key("Ctrl+A").type("SELECT 2 AS dos").key("F5");
    EXPECT_TRUE(clerk.printer.last().contains("dos"));
}

// The change and its audit row are written together, here on a commit that fails as on a full disk. The commit is the
// program's, not the supervisor's statement: the server's words of it go to the administrator.
TEST_F(Console, TheSupervisorsChangeAndItsAuditRowStandOrFallTogether) {
    if (db.is_file()) GTEST_SKIP() << "A file of this machine takes no statements";
    db.execute(
        "CREATE FUNCTION refuse_audit() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN RAISE EXCEPTION 'disco lleno';"
        " END $$");
    db.execute(
        "CREATE CONSTRAINT TRIGGER full_disk AFTER INSERT ON audito DEFERRABLE INITIALLY DEFERRED FOR EACH ROW"
        " EXECUTE FUNCTION refuse_audit()");
    clerk.log_in_as(1);
    testing::internal::CaptureStderr();
    const Text refusal = clerk.launch("wsql").type("UPDATE sueuni SET pem_hade = 0 WHERE cod_per = 2").key("F5").box()
                             ? clerk.box()->text
                             : Text{};
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("disco lleno"));
    EXPECT_EQ(refusal, "Error en la base de datos. La operación no se realizó.");
    clerk.expect_error(refusal);
    EXPECT_EQ(db.walk(sueuni).all()[1].pem_hade, 21);
    db.execute("DROP TRIGGER full_disk ON audito");
    EXPECT_FALSE(audited());
}

// The change waits for other workstations as any writer does, and for nothing of its own workstation's, even when it
// takes the writers' turn or locks the audit trail.
TEST_F(Console, TheSupervisorsChangeWaitsAsAnyWriterDoesAndNeverForItsOwnWorkstation) {
    if (db.is_file()) GTEST_SKIP() << "A file of this machine takes no statements";
    clerk.log_in_as(1);
    clerk.launch("wsql");
    const Text schema = [&] {
        Text found;
        db.select("SELECT current_schema()", {}, [&](const SqlRow& row) { found = row.text(0); });
        return found;
    }();
    const Text taking_the_turn =
        Text{"WITH x AS (SELECT pg_advisory_xact_lock(%1)) SELECT * FROM x"}.arg(engine::lock_id({"schema", schema}));
    for (const Text& statement :
         {Text{"LOCK TABLE audito IN SHARE MODE"}, Text{"CREATE INDEX probe ON audito (auditexto)"}, taking_the_turn}) {
        EXPECT_EQ(run_change(statement), "") << statement.toStdString();
        EXPECT_EQ(audit_trail(db).back(), "SQL->" + statement.left(35));
    }

    TestStation there{clerk.folder, "OTRO"};
    there.db.transaction([&] {
        there.db.insert(sueuni, {"MEN", day("30/11/2026"), 3, 1});
        clerk.ui.on_wait = [] { throw Cancelled{}; };
        EXPECT_EQ(run_change("UPDATE sueuni SET pem_hade = 5"), "");
    });
    EXPECT_THAT(clerk.ui.waits, testing::Contains(Text{engine::busy_message}));
    EXPECT_EQ(db.walk(sueuni).all()[1].pem_hade, 21);
    EXPECT_EQ(audit_trail(db).back(), "SQL->" + taking_the_turn.left(35));
}

// However much is selected, the workstation keeps what a screen shows, and the result says what it left out.
TEST_F(Console, ASelectionShowsWhatFitsAndSaysWhatWasCut) {
    if (db.is_file()) GTEST_SKIP() << "A file of this machine takes no statements";
    clerk.log_in_as(7);
    clerk.launch("wsql").type("SELECT n AS fila FROM generate_series(1, 10001) n").key("F5");
    Printout shown = clerk.printer.last();
    EXPECT_TRUE(shown.line_with("10000").contains("10000"));
    EXPECT_FALSE(shown.contains("10001"));
    EXPECT_TRUE(shown.contains("Resultado incompleto: se muestran sólo las primeras 10000 filas."));

    clerk.key("Ctrl+A").type("SELECT 'a' || repeat('x', 500000) || 'z' AS largo").key("F5");
    shown = clerk.printer.last();
    EXPECT_TRUE(shown.contains("axxx"));
    EXPECT_FALSE(shown.contains("xz"));
    EXPECT_TRUE(shown.contains("Resultado incompleto: los textos de más de 2000 caracteres se cortaron."));
}

}  // namespace
}  // namespace qev
