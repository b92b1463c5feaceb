// Statements typed by a person.
#include <thread>

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QUuid>

#include "platform/core/settings.h"
#include "platform/tables/engine/locks.h"
#include "small_tables.h"
#include "support/manual_clock.h"
#include "support/other_connection.h"
#include "support/server_administrator.h"

namespace qev {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

struct Selected {
    TypedColumns columns;
    std::vector<Values> rows;
    bool cut = false;
};

Selected select_typed(Database& db, const Settings& settings, const Clock& clock, const Text& sql, bool as_reader) {
    Selected selected;
    selected.cut = db.select_typed(
        settings, clock, sql, as_reader, [&](const TypedColumns& columns) { selected.columns = columns; },
        [&](const Values& row) {
            selected.rows.push_back(row);
            return true;
        });
    return selected;
}

class Typed : public TablesTest {
protected:
    void SetUp() override {
        if (!testing_on_postgresql()) GTEST_SKIP() << "A database of one machine takes no typed statements";
        stock(2);
        db.insert(item, {2, 5, "otro", {}, 12.5_d});
    }

    Selected select(const Text& sql, bool as_reader = false) {
        return select_typed(db, settings, clock, sql, as_reader);
    }
    std::string refusal(const Text& sql) {
        return failure_of([&] { select(sql); }).toStdString();
    }

    Settings settings{folder.path()};
    ManualClock clock;
};

TEST_F(Typed, ASelectionRunsAsItStandsOnAConnectionThatOnlyReads) {
    const Selected result = select("SELECT code, name, price, since, '?' AS mark FROM item WHERE shelf = 2;");
    EXPECT_THAT(result.columns.names, ElementsAre("code", "name", "price", "since", "mark"));
    ASSERT_EQ(result.rows.size(), 1U);
    EXPECT_EQ(result.rows[0], (Values{5, "otro", 12.5_d, Date{}, "?"}));
    EXPECT_EQ(result.columns.types[2].decimals, 2);
    EXPECT_FALSE(result.cut);

    EXPECT_THAT(refusal("SELECT 1; DELETE FROM item"), testing::Eq("Ingrese una sola sentencia"));
    for (const char* writing : {"SELECT * INTO copied FROM item", "DELETE FROM item",
                                "SELECT set_config('transaction_read_only', 'off', true)"})
        EXPECT_THAT(refusal(writing), Not(testing::Eq("(no failure)"))) << writing;
    EXPECT_THAT(refusal("SELECT nothing FROM item"), HasSubstr("nothing"));
    EXPECT_EQ(db.walk(item).all().size(), 3U);
}

// The rows come a batch at a time, and a text that no screen or file could show comes cut.
// The console reads each cell through the conversion of every other read: a stored row as `find` reads it, and a
// number of a column without a declared scale in the decimals that its heading shows.
TEST_F(Typed, ASelectionReadsEachTypeAsFindDoes) {
    const Item stored{
        3, 7, "Ñandú ", date_from_ymd(2026, 2, 28), Decimal::parse("-12.35").value(), 999'999'999'999'999'999};
    db.insert(item, stored);
    QStringList columns;
    for (const Column& column : item.columns()) columns << column.name;
    const Selected result = select("SELECT " + columns.join(", ") + " FROM item WHERE shelf = 3");
    ASSERT_EQ(result.rows.size(), 1U);
    const std::optional<Item> found = db.find(item, 3, 7);
    ASSERT_TRUE(found);
    EXPECT_EQ(result.rows[0], item.values_of(&*found));

    const Selected scales = select("SELECT x FROM (VALUES (1.5), (2.25), (NULL)) AS v (x)");
    const int decimals = scales.columns.types.at(0).decimals;
    EXPECT_EQ(decimals, 2);
    for (const Values& row : scales.rows)
        EXPECT_TRUE(row[0].kind() != ValueKind::number || row[0].number().scale() == decimals)
            << row[0].plain_text().toStdString();
}

// Told from the server's own words in no language: a server that speaks Spanish says its refusals so, and a second
// statement is still told by the console's own text.
TEST_F(Typed, ASecondStatementIsToldInAnyLanguageOfTheServer) {
    const QByteArray options = qgetenv("PGOPTIONS");
    qputenv("PGOPTIONS", "-c lc_messages=es_UY.UTF-8");
    const auto restoring = qScopeGuard([&] { qputenv("PGOPTIONS", options); });
    const std::string unknown = refusal("SELECT nothing FROM item");
    if (unknown.find("lc_messages") != std::string::npos) GTEST_SKIP() << "The server has no Spanish locale";
    EXPECT_THAT(unknown, HasSubstr("no existe la columna"));
    EXPECT_EQ(refusal("SELECT 1; DELETE FROM item"), "Ingrese una sola sentencia");
    EXPECT_EQ(failure_of([&] {
                  db.change_typed(settings, "DELETE FROM item; DELETE FROM item", [](Database&) {});
              }).toStdString(),
              "Ingrese una sola sentencia");
    EXPECT_EQ(db.walk(item).all().size(), 3U);
}

TEST_F(Typed, ASelectionsRowsComeInBatchesAndItsLongTextsCut) {
    Selected result = select("SELECT n, repeat('x', n * 1000) FROM generate_series(1, 3) n");
    ASSERT_EQ(result.rows.size(), 3U);
    EXPECT_TRUE(result.cut);
    EXPECT_EQ(result.rows[1][1].text().size(), 2000);
    EXPECT_EQ(result.rows[2][1].text().size(), Database::longest_typed_text);

    int seen = 0;
    db.select_typed(
        settings, clock, "SELECT n, 1.5 * n AS half FROM generate_series(1, 100000000) n", false,
        [&](const TypedColumns& columns) { EXPECT_EQ(columns.types[1].decimals, 1); },
        [&](const Values& row) {
            EXPECT_EQ(row[0].number(), Decimal{++seen});
            return seen < 2500;
        });
    EXPECT_EQ(seen, 2500);
}

TEST_F(Typed, ASelectionOfTheReaderRoleReadsTheCompanysTablesAndNothingElse) {
    make_reader_role(db, settings);
    db.execute("CREATE SEQUENCE counter");
    const auto as_reader = [&](const Text& sql) { return select(sql, true); };
    EXPECT_EQ(as_reader("SELECT current_user, count(*) FROM item").rows.at(0),
              (Values{db.reader_role(settings), Decimal{3}}));
    // Every workstation's session, its own included, and the files of the server.
    for (const Text& sql :
         {Text{"SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE pid <> pg_backend_pid()"},
          Text{"SELECT pg_read_file('postgresql.conf')"}, Text{"SELECT nextval('counter')"}}) {
        EXPECT_THAT(failure_of([&] { as_reader(sql); }).toStdString(), Not(testing::Eq("(no failure)")))
            << sql.toStdString();
    }
    EXPECT_EQ(db.walk(item).all().size(), 3U);
}

// Any role may take an advisory lock, and a selection of the reader role holds the writers' turn or a record's lock
// for as long as it runs; directly, or through a function that runs any text. The writer ends it rather than wait.
TEST_F(Typed, AReadersLockMakesNoWriterWaitNorARecordLookHeld) {
    make_reader_role(db, settings);
    // As on a server where nobody kept the advisory locks from the reader.
    ServerAdministrator{settings.value("server/database")}.run(
        "GRANT EXECUTE ON FUNCTION pg_advisory_xact_lock(bigint), pg_try_advisory_lock(bigint) TO PUBLIC");
    const Text schema = select("SELECT current_schema()").rows.at(0).at(0).text();
    const engine::LockId turn = engine::lock_id({"schema", schema});
    const engine::LockId record = engine::lock_id({"item", "1", "1"}) ^ turn;
    const Text reader = db.reader_role(settings);
    const auto readers_locks = [&] {
        int held = 0;
        db.select(
            "SELECT count(*) FROM pg_locks held JOIN pg_stat_activity activity ON activity.pid = held.pid"
            " WHERE held.locktype = 'advisory' AND held.granted AND activity.usename = ?",
            {reader}, [&](const SqlRow& row) { held = row.integer(0); });
        return held;
    };
    const std::vector<std::pair<Text, std::function<void()>>> writers{
        {Text{"SELECT pg_advisory_xact_lock(%1), pg_sleep(30)"}.arg(turn),
         [&] {
             db.insert(item, {3, static_cast<int>(db.rows(item).count())});
         }},
        {Text{"SELECT pg_try_advisory_lock(%1), pg_sleep(30)"}.arg(record),
         [&] {
             EXPECT_TRUE(static_cast<bool>(db.try_lock(item, {1, 1})));
         }},
    };
    for (const auto& [holding, write] : writers) {
        for (const Text& sql : {holding, "SELECT query_to_xml('" + holding + "', false, false, '')"}) {
            SCOPED_TRACE(sql.toStdString());
            Failure ended{""};
            std::thread selection{[&] {
                Desk there{folder};
                const ManualClock its_clock;
                ended = Failure{failure_of([&] { select_typed(there.db, settings, its_clock, sql, true); })};
            }};
            QElapsedTimer waited;
            for (waited.start(); readers_locks() == 0 && waited.elapsed() < 20'000;) continue;
            EXPECT_EQ(readers_locks(), 1);
            write();
            selection.join();
            EXPECT_THAT(ended.message().toStdString(), Not(testing::Eq("(no failure)")));
            EXPECT_THAT(here.ui.waits, testing::IsEmpty());
            EXPECT_EQ(readers_locks(), 0);
        }
    }
}

// The console's change takes the writers' turn on a connection of its own, which carries the workstation's name as
// every other of its connections does.
TEST_F(Typed, TheWaitForAChangeOfTheConsoleNamesItsWorkstation) {
    fails_if_it_hangs_for(std::chrono::seconds{60});
    ServerHold hold{settings.value("server/database")};
    std::thread change{[&] {
        Desk there{folder};
        there.db.set_workstation("CONSOLA Ñ");
        there.db.change_typed(settings, Text{"UPDATE item SET global = 1 WHERE "} + ServerHold::waited_for,
                              [](Database&) {});
    }};
    const auto running = [&] {
        std::int64_t found = 0;
        db.select(
            "SELECT count(*) FROM pg_stat_activity WHERE datname = current_database() AND pid <> pg_backend_pid() AND "
            "state = 'active' AND "
            "starts_with(query, 'UPDATE item SET global = 1')",
            {}, [&](const SqlRow& row) { found = row.integer(0); });
        return found > 0;
    };
    while (!running()) std::this_thread::sleep_for(std::chrono::milliseconds{20});
    here.ui.on_wait = [] { throw Cancelled{}; };
    EXPECT_THROW(db.insert(item, {3, 1}), Cancelled);
    hold.let_go();
    change.join();
    EXPECT_THAT(here.ui.waits,
                ElementsAre("Base de datos ocupada por otro usuario. Reintentando... (Esc cancela) Espera al puesto "
                            "CONSOLA Ñ."));
}

// A copy would have the workstation send or take its rows; one left unanswered would keep the console waiting for ever,
// and so this test fails as one that hangs within seconds.
TEST_F(Typed, ACopyFromOrToTheWorkstationIsRefusedAtOnceAndLeavesTheSessionReady) {
    fails_if_it_hangs_for(std::chrono::seconds{10});
    const Text copy_refusal =
        "Error en la base de datos. La operación no se realizó.\nEsta consola no copia datos desde la estación ni "
        "hacia ella (COPY ... FROM STDIN o TO STDOUT): use \\copy de psql.";
    for (const char* sql : {"COPY item TO STDOUT", "COPY (SELECT code FROM item) TO STDOUT", "COPY item FROM STDIN"}) {
        EXPECT_EQ(failure_of([&] { db.change_typed(settings, sql, [](Database&) {}); }), copy_refusal) << sql;
        EXPECT_EQ(select("SELECT count(*) FROM item").rows.at(0).at(0).plain_text(), "3") << sql;
    }
}

// What the server answers to a statement, whatever it is, reaches the person as the server said it, and leaves the
// session ready for the next one.
TEST_F(Typed, EveryAnswerOfTheServerIsTakenToItsEnd) {
    const Text lifting_the_limit =
        "SELECT pg_sleep(CASE WHEN g > 1000 THEN 65 ELSE 0 END) AS s FROM (SELECT set_config('statement_timeout', "
        "'0', false)) AS t, generate_series(1, 1001) AS g";
    struct Case {
        Text sql;
        bool is_change;
        Text outcome;  // the rows written, the cells selected, or "! " and the failure
        bool a_minute_passes = false;
    };
    const std::vector<Case> cases{
        {"UPDATE item SET name = name", true, "3"},
        {"UPDATE item SET name = name RETURNING code", true, "3"},
        {"TABLE item", true, "3"},
        {"VALUES (1), (2)", true, "2"},
        {"-- nada", true, "0"},
        {"SELECT code FROM item WHERE shelf = 2; -- fin", false, "5"},
        {"SELECT code FROM item WHERE shelf = 2 /* ; */;", false, "5"},
        {"SELECT CAST('NaN' AS numeric), CAST(1.5 AS numeric), true, CAST('ab' AS char(4))", false, "NaN,1.5,1,ab"},
        {lifting_the_limit, false, "! La consulta se detuvo: pasó un minuto sin que el servidor diera sus filas.",
         true},
    };
    const auto outcome = [&](const Case& typed) -> Text {
        try {
            if (typed.is_change) return Text::number(db.change_typed(settings, typed.sql, [](Database&) {}));
            QStringList cells;
            for (const Values& row : select(typed.sql).rows)
                for (const Value& cell : row) cells << cell.plain_text();
            return cells.join(u',');
        } catch (const Failure& failure) {
            return "! " + failure.message();
        }
    };
    for (const Case& typed : cases) {
        SCOPED_TRACE(typed.sql.toStdString());
        here.ui.on_escape_poll = [&, polls = 0]() mutable {
            if (typed.a_minute_passes && ++polls == 5) clock.advance(std::chrono::minutes{1});
            return false;
        };
        EXPECT_EQ(outcome(typed), typed.outcome);
        EXPECT_EQ(outcome({"SELECT count(*) FROM item", false}), "3");
    }
    here.ui.on_escape_poll = {};
    EXPECT_EQ(db.walk(item).all().size(), 3U);
}

// The reader's sessions are the ones that a writer ends: one that can write, its own user's above all, that may do
// more than any grant says by an attribute, or that belongs to any role, whose rights a selection could take with
// set_config('role', ...), is refused by name, an attribute or a role given after the set-up included; and a writer
// ends neither its own session nor another workstation's, whatever qev.ini says.
TEST_F(Typed, AReaderThatCanWriteHasAnAttributeOrBelongsToARoleIsRefusedAndNoWriterEndsAWorkstation) {
    const Text user = select("SELECT current_user").rows.at(0).at(0).text();
    const Text unique = QUuid::createUuid().toString(QUuid::Id128).left(12);
    const Text superuser = "super_" + unique, member = "member_" + unique, inserter = "inserter_" + unique,
               group = "group_" + unique, grouped = "grouped_" + unique, signaller = "signaller_" + unique,
               creator = "creator_" + unique, replicator = "replicator_" + unique, later = "later_" + unique;
    ServerAdministrator administrator{settings.value("server/database")};
    for (const Text& making :
         {"CREATE ROLE " + superuser + " SUPERUSER", "CREATE ROLE " + creator + " LOGIN NOINHERIT CREATEROLE CREATEDB",
          "CREATE ROLE " + replicator + " LOGIN NOINHERIT REPLICATION BYPASSRLS",
          "CREATE ROLE " + member + " IN ROLE " + user,
          "CREATE ROLE " + inserter + "; GRANT INSERT ON item TO " + inserter,
          "CREATE ROLE " + group + "; GRANT INSERT, UPDATE, DELETE ON item TO " + group,
          "CREATE ROLE " + grouped + " LOGIN NOINHERIT IN ROLE " + group,
          "CREATE ROLE " + signaller + " LOGIN NOINHERIT IN ROLE pg_signal_backend"})
        administrator.run(making);
    const auto may_write = [](const Text& role) {
        return "El usuario de consultas (lector en qev.ini) " + role +
               " puede modificar datos: indique otro, que sólo pueda leer, y vuelva a ejecutar qev-setup.";
    };
    const auto empowered = [](const Text& role, const Text& powers) {
        return "El usuario de consultas (lector en qev.ini) " + role + ' ' + powers +
               ": indique otro, que sólo pueda leer, y vuelva a ejecutar qev-setup.";
    };
    const auto belongs = [](const Text& role, const Text& to) {
        return "El usuario de consultas (lector en qev.ini) " + role + " es miembro de " + to +
               ": indique otro, que no sea miembro de ningún rol, y vuelva a ejecutar qev-setup.";
    };
    for (const auto& [reader, refusal] : std::vector<std::pair<Text, Text>>{
             {user, "El usuario de consultas (lector en qev.ini) es " + user +
                        ", el mismo usuario del servidor: indique otro, que sólo pueda leer, y ejecute qev-setup."},
             {superuser, empowered(superuser, "es superusuario")},
             {creator, empowered(creator, "puede crear roles y puede crear bases de datos")},
             {replicator, empowered(replicator, "puede eludir la seguridad de las filas y puede replicar el servidor")},
             {member, belongs(member, user)},
             {inserter, may_write(inserter)},
             {grouped, belongs(grouped, group)},
             {signaller, belongs(signaller, "pg_signal_backend")}}) {
        Settings named = settings;
        named.set("server/lector", reader);
        EXPECT_EQ(failure_of([&] { db.prepare_reader_role(named); }), refusal);
        // Nor does a selection run as the server's user, nor as a role with an attribute or a member of a role.
        if (refusal != may_write(reader)) {
            EXPECT_EQ(failure_of([&] { select_typed(db, named, clock, "SELECT 1", true); }), refusal);
        }
    }
    // What the set-up found sound is looked at again at every selection.
    Settings named = settings;
    named.set("server/lector", later);
    make_reader_role(db, named);
    EXPECT_EQ(failure_of([&] { select_typed(db, named, clock, "SELECT 1", true); }), "(no failure)");
    for (const auto& [given, refusal] :
         {std::pair{"ALTER ROLE " + later + " SUPERUSER", empowered(later, "es superusuario")},
          std::pair{"ALTER ROLE " + later + " NOSUPERUSER; GRANT " + group + " TO " + later, belongs(later, group)}}) {
        administrator.run(given);
        EXPECT_EQ(failure_of([&] { select_typed(db, named, clock, "SELECT 1", true); }), refusal);
    }
    administrator.run("DROP OWNED BY " + inserter + ", " + group + ", " + creator + ", " + replicator + ", " + later +
                      "; DROP ROLE " + superuser + ", " + member + ", " + inserter + ", " + grouped + ", " + signaller +
                      ", " + creator + ", " + replicator + ", " + later + ", " + group);

    folder.write("qev.ini", folder.read("qev.ini") + "lector=" + user.toUtf8() + '\n');
    Desk one{folder}, other{folder};
    const RecordLock held = one.db.try_lock(item, {1, 1});
    ASSERT_TRUE(static_cast<bool>(held));
    EXPECT_FALSE(static_cast<bool>(other.db.try_lock(item, {1, 1})));
    EXPECT_EQ(one.db.walk(item).all().size(), 3U);
    EXPECT_EQ(other.db.walk(item).all().size(), 3U);
}

// The reader's password is on every workstation. What it may hold is bounded by the set-up where the server's user
// may, and otherwise by what the set-up tells the server's administrator to run; here, for a user that is no
// superuser and owns neither the database nor its tables until the administrator gives them to it.
TEST_F(Typed, WhatTheReaderMayHoldIsBounded) {
    const Text company = "ofi_" + QUuid::createUuid().toString(QUuid::Id128).left(12), reader = company + "_lector";
    const Text database = select("SELECT current_database()").rows.at(0).at(0).text();
    ServerAdministrator administrator{database};
    const auto as_server = [&](const Text& sql) { administrator.run(sql); };
    as_server("CREATE ROLE " + company + " LOGIN; CREATE ROLE " + reader + " LOGIN NOINHERIT");
    as_server("ALTER DATABASE " + database + " OWNER TO " + company + "; ALTER TABLE item OWNER TO " + company +
              "; ALTER TABLE remark OWNER TO " + company);
    QByteArray ini = folder.read("qev.ini");
    ini.replace("\nuser=" + qgetenv("PGUSER") + '\n', "\nuser=" + company.toUtf8() + '\n');
    folder.write("qev.ini", ini);
    {
        Desk office{folder};
        const Settings its{folder.path()};
        const std::vector<Text> told = office.db.prepare_reader_role(its);
        EXPECT_TRUE(std::ranges::any_of(told, [](const Text& line) {
            return line.contains("REVOKE EXECUTE ON FUNCTION pg_advisory_lock(bigint)");
        }));
        const QRegularExpression statements{"ejecute en el servidor: (.*), y vuelva a ejecutar qev-setup\\.$"};
        for (const Text& line : told)
            if (const QRegularExpressionMatch found = statements.match(line); found.hasMatch())
                as_server(found.captured(1));
        EXPECT_THAT(office.db.prepare_reader_role(its), testing::IsEmpty());

        EXPECT_TRUE(static_cast<bool>(office.db.try_lock(item, {1, 1})));
        const auto as_reader = [&](const Text& sql) {
            return failure_of([&] { select_typed(office.db, its, clock, sql, true); }).toStdString();
        };
        EXPECT_EQ(as_reader("SELECT current_user"), "(no failure)");
        for (const char* locking : {"SELECT pg_advisory_lock(1)", "SELECT pg_try_advisory_xact_lock(1, 2)",
                                    "SELECT query_to_xml('SELECT pg_advisory_lock_shared(7)', false, false, '')"})
            EXPECT_EQ(as_reader(locking),
                      "No hay permiso para usar o modificar la base de datos. La operación no se realizó.")
                << locking;
        int limit = -1;
        db.select("SELECT rolconnlimit FROM pg_roles WHERE rolname = ?", {reader},
                  [&](const SqlRow& row) { limit = row.integer(0); });
        EXPECT_THAT(limit, testing::AllOf(testing::Gt(0), testing::Lt(100)));
    }
    // The reader's grants go before the company's own: the server cannot drop both of a default privilege at once.
    as_server("ALTER DATABASE " + database + " OWNER TO " + qEnvironmentVariable("PGUSER") + "; REASSIGN OWNED BY " +
              company + " TO " + qEnvironmentVariable("PGUSER") + "; DROP OWNED BY " + reader + "; DROP OWNED BY " +
              company + "; DROP ROLE " + company + ", " + reader);
}

TEST_F(Typed, AChangeIsCommittedWithWhatIsWrittenBesideItOrUndone) {
    const auto remarking = [](Database& apart) { apart.insert(remark, {"sql", Decimal{1}, "borrado"}); };
    EXPECT_EQ(db.change_typed(settings, "DELETE FROM item WHERE shelf = 1", remarking), 2);
    EXPECT_EQ(db.walk(item).all().size(), 1U);
    EXPECT_EQ(db.walk(remark).all().size(), 1U);

    EXPECT_THROW(db.change_typed(settings, "DELETE FROM item", [](Database&) { throw Failure{"más tarde"}; }), Failure);
    EXPECT_EQ(db.walk(item).all().size(), 1U);
    EXPECT_EQ(failure_of([&] { db.change_typed(settings, "DELETE FROM item; DELETE FROM remark", remarking); }),
              "Ingrese una sola sentencia");
    EXPECT_EQ(db.walk(item).all().size(), 1U);
    EXPECT_EQ(db.walk(remark).all().size(), 1U);
    // It would wait for this workstation's own transaction, which waits for it.
    EXPECT_THROW(db.transaction([&] { db.change_typed(settings, "DELETE FROM item", remarking); }), std::logic_error);
}

// Nothing that a statement does to its session reaches this workstation's writes.
TEST_F(Typed, AChangeLeavesTheWorkstationsSessionAsItWas) {
    for (const char* sql : {"SET search_path TO otra", "SET SESSION CHARACTERISTICS AS TRANSACTION READ ONLY",
                            "DEALLOCATE ALL", "SET ROLE NONE", "SELECT pg_advisory_unlock_all()"}) {
        db.change_typed(settings, sql, [](Database&) {});
        const int code = static_cast<int>(db.walk(item).all().size()) + 10;
        db.insert(item, {3, code, "tras " + Text::number(code)});
    }
    EXPECT_EQ(db.walk(item).all().size(), 8U);
}

}  // namespace
}  // namespace qev
