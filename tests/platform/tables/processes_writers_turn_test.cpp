// The writers' turn and its waits, between workstations that are real processes.
#include <list>

#include "platform/tables/engine/locks.h"
#include "processes.h"
#include "support/other_connection.h"
#include "support/server_administrator.h"

namespace qev {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

// Stores row (1, `code`) and holds the writers' turn from when it sends `holding` until it receives `go`.
OtherProcess holding_the_turn(const TestFolder& folder, int code, Channel& holding, Channel& go) {
    return OtherProcess{folder, [&, code](Database& theirs) {
                            theirs.transaction([&] {
                                theirs.insert(item, {1, code});
                                holding.send();
                                go.receive();
                            });
                        }};
}

// Past its silent second a writer tells the user that it waits, and goes ahead once the holder lets go.
TEST_F(Processes, AWriterTakesItsTurnOnceTheHolderLetsGo) {
    Channel holding, go;
    OtherProcess holder{holding_the_turn(folder, 1, holding, go)};
    holding.receive();
    here.ui.pauses = true;
    here.ui.on_wait = [&, told = false]() mutable {
        if (!std::exchange(told, true)) go.send();
    };
    db.insert(item, {1, 2});

    EXPECT_THAT(here.ui.waits, testing::Contains(busy));
    EXPECT_TRUE(holder.succeeds());
    EXPECT_THAT(codes(db.walk(item)), ElementsAre(1, 2));
}

// As behind a commit that waits for a slow disk: the writers queued behind it, once told that they wait, try again
// within moments, never after a pause that would keep them waiting long after it is done.
TEST_F(Processes, WritersQueuedBehindASlowOneLoseNoTimeOnceItIsDone) {
    constexpr int writers = 4;
    Channel holding, go, in_line, longest_pause;
    OtherProcess slow{holding_the_turn(folder, 0, holding, go)};
    holding.receive();
    std::list<OtherProcess> queued;
    for (int code = 1; code <= writers; ++code) {
        const auto write = [&, code](Desk& desk) {
            desk.ui.pauses = true;
            desk.ui.on_wait = [&, told = false]() mutable {
                if (!std::exchange(told, true)) in_line.send();
            };
            desk.db.transaction([&] { desk.db.insert(item, {1, code}); });
            longest_pause.send(std::ranges::max(desk.ui.paused_for));
        };
        queued.emplace_back(folder, write);
    }
    for (int each = 0; each < writers; ++each) in_line.receive();
    go.send();

    for (int each = 0; each < writers; ++each) EXPECT_LE(longest_pause.receive(), 100ms);
    for (OtherProcess& writer : queued) EXPECT_TRUE(writer.succeeds());
    EXPECT_EQ(std::ssize(codes(db.walk(item))), writers + 1);
}

// However the way comes free, each writer gets its turn in the order in which it asked for it, on either engine.
TEST_F(Processes, WritersTakeTurnsInTheOrderInWhichTheyAsked) {
    constexpr int writers = 4;
    Channel holding, go, in_line;
    OtherProcess holder{holding_the_turn(folder, 0, holding, go)};
    holding.receive();
    std::list<OtherProcess> queued;
    for (int code = 1; code <= writers; ++code) {
        const auto write = [&, code](Desk& desk) {
            bool told = false;
            desk.ui.on_keep_alive = desk.ui.on_wait = [&] {
                if (!std::exchange(told, true)) in_line.send();
            };
            desk.db.transaction([&] { desk.db.insert(item, {2, code, "", {}, 0, desk.db.rows(item, {2}).count()}); });
        };
        queued.emplace_back(folder, write);
        in_line.receive();
    }
    go.send();

    for (OtherProcess& writer : queued) EXPECT_TRUE(writer.succeeds());
    std::vector<std::int64_t> places;
    for (const Item& written : db.walk(item).matching(2)) places.push_back(written.global);
    EXPECT_THAT(places, ElementsAre(0, 1, 2, 3)) << "the place of each writer in the order of turns";
}

// Statements that wait on the server until `condition` holds of its sessions, and then run `then` at once, without a
// round trip between.
Text once_the_server_shows(const Text& condition, const Text& then = {}) {
    return Text{
        "DO $$ BEGIN WHILE NOT coalesce(%1, false) LOOP PERFORM pg_stat_clear_snapshot(); "
        "PERFORM pg_sleep(0.001); END LOOP; END $$; %2"}
        .arg(condition, then);
}

// When the wait of the workstation `name` for a lock of the server began, if it waits for one: of this test's database,
// since the tests of other programs run beside it on the same server, under the same names.
Text lock_wait_of(const char* name) {
    return Text{
        "(SELECT query_start FROM pg_stat_activity WHERE application_name = 'qev %1' AND "
        "wait_event_type = 'Lock' AND datname = current_database())"}
        .arg(name);
}

// A server's writer waits a second at a time and then asks again, behind whoever asked since. Here the turn comes free
// just as the first writer has asked again, after the second did: the server alone would give it to the second.
TEST_F(Processes, WritersWhoWaitLongerThanASecondTakeTurnsInTheOrderInWhichTheyAsked) {
    if (!testing_on_postgresql()) GTEST_SKIP() << "One machine's writers wait in one line for as long as it takes";
    fails_if_it_hangs_for(std::chrono::seconds{30});
    const Text database = Settings{folder.path()}.value("server/database");
    ServerAdministrator holder{database};
    holder.run("BEGIN");
    holder.run(Text{"SELECT pg_advisory_xact_lock(%1)"}.arg(engine::lock_id({"schema", "public"})));
    std::list<OtherProcess> writers;
    for (const auto& [name, code] : {std::pair{"CAJA1", 1}, std::pair{"CAJA2", 2}}) {
        writers.emplace_back(folder, [name, code](Desk& desk) {
            desk.db.set_workstation(name);
            desk.db.transaction([&] { desk.db.insert(item, {2, code, "", {}, 0, desk.db.rows(item, {2}).count()}); });
        });
        ServerAdministrator{database}.run(once_the_server_shows(lock_wait_of(name) + " IS NOT NULL"));
    }
    holder.run(once_the_server_shows(lock_wait_of("CAJA1") + " > " + lock_wait_of("CAJA2"), "COMMIT"));

    for (OtherProcess& writer : writers) EXPECT_TRUE(writer.succeeds());
    std::vector<std::int64_t> places;
    for (const Item& written : db.walk(item).matching(2)) places.push_back(written.code * 10 + written.global);
    EXPECT_THAT(places, testing::UnorderedElementsAre(10, 21)) << "each writer's code and its place in the order";
}

// Behind a table that another program holds, the writers' tries are one wait each: the first keeps its turn from one
// try to the next and is never told to wait for the one behind it, which waits for it and is told its name, and once
// the table is free they store in the order in which they asked.
TEST_F(Processes, WritersBehindAnotherProgramsLockKeepTheirOrderAndTheirTurn) {
    if (!testing_on_postgresql()) GTEST_SKIP() << "SQLite's writers hold their place in line across their tries";
    ServerAdministrator other_program{Settings{folder.path()}.value("server/database")};
    other_program.run("BEGIN");
    other_program.run("LOCK TABLE public.item IN EXCLUSIVE MODE");
    Channel in_line, behind_in_line, tried_again, first_told_of, second_told_of;
    const auto write = [&](const char* name, const char* other, int code, bool first) {
        return [&, name, other, code, first](Desk& desk) {
            desk.db.set_workstation(name);
            desk.ui.pauses = true;
            int pauses = 0;
            bool named_other = false;
            desk.ui.on_keep_alive = [&] { named_other = named_other || desk.ui.told().contains(other); };
            desk.ui.on_wait = [&] {
                desk.ui.on_keep_alive();
                ++pauses;
                if (pauses == 1) in_line.send();
                if (!first) return;
                // Between two tries, once the other waits behind, and then for a few tries more.
                if (pauses == 2) behind_in_line.receive();
                if (pauses == 5) tried_again.send();
            };
            desk.db.transaction([&] { desk.db.insert(item, {2, code, "", {}, 0, desk.db.rows(item, {2}).count()}); });
            (first ? first_told_of : second_told_of).send(Channel::Clock::duration{named_other ? 1 : 0});
        };
    };
    OtherProcess first{folder, write("CAJA1", "CAJA2", 1, true)};
    in_line.receive();
    OtherProcess second{folder, write("CAJA2", "CAJA1", 2, false)};
    in_line.receive();
    behind_in_line.send();
    tried_again.receive();
    other_program.run("COMMIT");

    EXPECT_TRUE(first.succeeds());
    EXPECT_TRUE(second.succeeds());
    EXPECT_EQ(first_told_of.receive().count(), 0) << "the first was told to wait for the second";
    EXPECT_EQ(second_told_of.receive().count(), 1) << "the second was told to wait for the first";
    std::vector<std::int64_t> places;
    for (const Item& written : db.walk(item).matching(2)) places.push_back(written.code * 10 + written.global);
    EXPECT_THAT(places, testing::UnorderedElementsAre(10, 21)) << "each writer's code and its place in the order";
}

// Whether a session of the server holds the writers' turn.
bool turn_is_held(const Text& database) {
    return failure_of([&] {
               ServerAdministrator{database}.run(
                   Text{"DO $$ BEGIN IF EXISTS (SELECT FROM pg_locks WHERE locktype = 'advisory' AND granted AND "
                        "database = (SELECT oid FROM pg_database WHERE datname = current_database()) AND "
                        "objsubid = 1 AND (classid::bigint << 32 | objid::bigint) = %1) THEN RAISE EXCEPTION "
                        "'held'; END IF; END $$"}
                       .arg(engine::lock_id({"schema", "public"})));
           }) != "(no failure)";
}

// The turn kept between two such tries goes as the wait ends by Esc, or as its workstation is killed; and the session's
// bound on standing idle, which the server kept meanwhile so as to end a workstation stopped there, is the one that it
// had before, its role's or its database's own.
TEST_F(Processes, AWriteBehindAnotherProgramsLockLetsGoOfTheTurnItKeptBetweenTriesAsItEnds) {
    if (!testing_on_postgresql()) GTEST_SKIP() << "SQLite keeps no turn between two tries";
    fails_if_it_hangs_for(std::chrono::seconds{20});
    const Text database = Settings{folder.path()}.value("server/database");
    db.execute("SET idle_session_timeout = '1h'");
    const auto idle_bound = [&] {
        Text found;
        db.select("SELECT current_setting('idle_session_timeout')", {},
                  [&](const SqlRow& row) { found = row.text(0); });
        return found;
    };
    ServerAdministrator other_program{database};
    other_program.run("BEGIN");
    other_program.run("LOCK TABLE public.item IN EXCLUSIVE MODE");

    int pauses = 0;
    here.ui.on_wait = [&] {
        if (++pauses < 3) return;
        EXPECT_TRUE(turn_is_held(database)) << "kept between two tries";
        throw Cancelled{};
    };
    EXPECT_THROW(db.insert(item, {1, 2}), Cancelled);
    EXPECT_FALSE(turn_is_held(database)) << "after Esc";
    EXPECT_EQ(idle_bound(), "1h");

    OtherProcess killed{folder, [&](Desk& desk) {
                            int tries = 0;
                            desk.ui.on_wait = [&] {
                                if (++tries == 3) OtherProcess::freeze();
                            };
                            desk.db.insert(item, {1, 3});
                        }};
    ASSERT_TRUE(killed.freezes());
    EXPECT_TRUE(turn_is_held(database)) << "kept by a workstation stopped between two tries";
    killed.kill();
    while (turn_is_held(database)) std::this_thread::sleep_for(10ms);

    other_program.run("COMMIT");
    db.insert(item, {1, 4});
    EXPECT_THAT(codes(db.walk(item)), ElementsAre(4));
}

// A workstation frozen by its machine while it stands at the door of the line makes a writer wait with the busy
// message and Esc, as a turn does; a writer that waited for the door without them would wait for ever, and so this
// test fails as one that hangs within seconds.
TEST_F(Processes, TheDoorOfTheWritersLineIsWaitedForAsATurnIsWithItsMessageAndEsc) {
    if (testing_on_postgresql()) GTEST_SKIP() << "A server queues writers itself";
    fails_if_it_hangs_for(std::chrono::seconds{10});
    stock(1);
    OtherProcess holder{folder, [&](Database&) {
                            const int line = open(QFile::encodeName(folder.path_of("qev.turn")).constData(), O_RDWR);
                            struct flock door {};
                            door.l_type = F_WRLCK;
                            door.l_whence = SEEK_SET;
                            door.l_len = 1;
                            if (fcntl(line, F_OFD_SETLK, &door) == 0) OtherProcess::freeze();
                        }};
    ASSERT_TRUE(holder.freezes());

    here.ui.on_wait = [] { throw Cancelled{}; };
    EXPECT_THROW(db.insert(item, {1, 2}), Cancelled);
    EXPECT_THAT(here.ui.waits, ElementsAre(busy));
    here.ui.on_wait = [&] { holder.kill(); };
    db.insert(item, {1, 3});
    EXPECT_THAT(codes(db.walk(item)), ElementsAre(1, 3));
}

// A workstation stopped in its turn is named to every writer that waits for it, one in line behind another that waits
// included, on a server too, by its own name with its accents, which a server keeps only in ASCII; there each
// workstation has the one session, however long it waits.
TEST_F(Processes, TheWaitForAWriterStoppedInItsTurnNamesIt) {
    stock(1);
    OtherProcess holder{folder, [&](Database& theirs) {
                            theirs.set_workstation("PEÑAROL%41");
                            theirs.transaction([&] {
                                theirs.insert(item, {1, 2});
                                OtherProcess::freeze();
                            });
                        }};
    ASSERT_TRUE(holder.freezes());
    Channel in_line;
    OtherProcess behind{folder, [&](Desk& desk) {
                            desk.db.set_workstation("CAJA4");
                            desk.ui.pauses = true;
                            desk.ui.on_keep_alive = desk.ui.on_wait = [&, told = false]() mutable {
                                if (!std::exchange(told, true)) in_line.send();
                            };
                            desk.db.insert(item, {1, 3});
                        }};
    in_line.receive();

    here.ui.on_wait = [&] {
        if (testing_on_postgresql()) {
            EXPECT_EQ(failure_of([&] {
                          ServerAdministrator{Settings{folder.path()}.value("server/database")}.run(
                              "DO $$ DECLARE sessions bigint := (SELECT count(*) FROM pg_stat_activity WHERE datname = "
                              "current_database() AND pid <> pg_backend_pid()); BEGIN IF sessions <> 3 THEN RAISE "
                              "EXCEPTION 'sessions: %', sessions; END IF; END $$");
                      }),
                      "(no failure)");
        }
        throw Cancelled{};
    };
    EXPECT_THROW(db.insert(item, {1, 4}), Cancelled);
    EXPECT_THAT(here.ui.waits, ElementsAre(Text{busy} + " Espera al puesto PEÑAROL%41."));
}

// The server keeps 63 bytes of a session's name, in which a letter beyond ASCII takes six or nine: a name that needs
// them all is told whole, and one that needs more by as many of its letters as fit whole, never with one cut in two.
TEST_F(Processes, TheWaitNamesAWriterWhoseNameTheServerCannotKeepWholeByTheLettersThatFit) {
    if (!testing_on_postgresql()) GTEST_SKIP() << "One machine keeps the whole name";
    Desk there{folder};
    here.ui.on_wait = [] { throw Cancelled{}; };
    for (const auto& [name, told] : {std::pair{"€€€€€ÑÑ12", "€€€€€ÑÑ12"}, std::pair{"ÑÁÉÍÓÚÜÑÁÉ", "ÑÁÉÍÓÚÜÑÁ"}}) {
        SCOPED_TRACE(name);
        there.db.set_workstation(name);
        here.ui.waits.clear();
        there.db.transaction([&] {
            there.db.insert(item, {1, 2});
            EXPECT_THROW(db.insert(item, {1, 3}), Cancelled);
        });
        EXPECT_THAT(here.ui.waits, ElementsAre(Text{busy} + " Espera al puesto " + told + "."));
        there.db.remove(item, 1, 2);
    }
}

// The wait names the workstation in its turn, never another that waits for it too, and the name follows the turn as
// it passes from one to the next.
TEST_F(Processes, TheWaitNamesWhoeverHoldsTheTurnAsItPasses) {
    stock(1);
    const auto holding_the_turn = [](const char* name, int code) {
        return [name, code](Database& theirs) {
            theirs.set_workstation(name);
            theirs.transaction([&] {
                theirs.insert(item, {1, code});
                OtherProcess::freeze();
            });
        };
    };
    OtherProcess first{folder, holding_the_turn("SUP", 2)};
    ASSERT_TRUE(first.freezes());
    Channel in_line;
    OtherProcess next{folder, [&](Desk& desk) {
                          desk.ui.pauses = true;
                          desk.ui.on_keep_alive = desk.ui.on_wait = [&, told = false]() mutable {
                              if (!std::exchange(told, true)) in_line.send();
                          };
                          holding_the_turn("P09", 3)(desk.db);
                      }};
    in_line.receive();

    here.ui.pauses = true;
    here.ui.on_wait = [&] {
        if (here.ui.waits.back().endsWith("P09.")) throw Cancelled{};
        first.kill();
    };
    EXPECT_THROW(db.insert(item, {1, 4}), Cancelled);
    std::vector<Text> told{here.ui.waits.begin(), std::unique(here.ui.waits.begin(), here.ui.waits.end())};
    EXPECT_THAT(told, ElementsAre(Text{busy} + " Espera al puesto SUP.", Text{busy} + " Espera al puesto P09."));
}

// Stopped while the server runs one of its statements, past the server's bound for a write left idle, here made
// small: the statement ends, the server ends the session, and the workstation, continued, is told why.
TEST_F(Processes, AWriterStoppedInTheMiddleOfAStatementIsToldOnWakingThatTheServerLeftItsWriteUndone) {
    if (!testing_on_postgresql()) GTEST_SKIP() << "One machine waits for a stopped writer as long as it stays stopped";
    fails_if_it_hangs_for(std::chrono::seconds{30});
    stock(1);
    const Text told =
        "Este puesto se detuvo en medio de una grabación, y el servidor la dejó sin hacer: no se grabó nada de ella. "
        "Vuelva a iniciar el programa.";
    ServerHold hold{Settings{folder.path()}.value("server/database")};
    const QByteArray waiting_write = (Text{"UPDATE item SET global = 1 WHERE "} + ServerHold::waited_for).toUtf8();
    OtherProcess writer{
        folder, [&](Desk& desk) {
            desk.db.set_workstation("DETENIDO");
            desk.ui.on_escape_poll = [stopped = false]() mutable {
                if (!std::exchange(stopped, true)) OtherProcess::freeze();
                return false;
            };
            const Text failure = failure_of([&] {
                desk.db.transaction([&] {
                    desk.db.execute("SELECT set_config('idle_in_transaction_session_timeout', '500', true)");
                    desk.db.execute(waiting_write.constData());
                    desk.db.insert(item, {1, 2});
                });
            });
            if (failure != told) _exit(EXIT_FAILURE);
        }};
    ASSERT_TRUE(writer.freezes());
    hold.let_go();
    const auto sessions = [&] {
        std::int64_t found = 0;
        db.select(
            "SELECT count(*) FROM pg_stat_activity WHERE datname = current_database() AND "
            "application_name = 'qev DETENIDO'",
            {}, [&](const SqlRow& row) { found = row.integer(0); });
        return found;
    };
    while (sessions() > 0) std::this_thread::sleep_for(50ms);
    writer.resume();
    EXPECT_TRUE(writer.succeeds());
    EXPECT_THAT(codes(db.walk(item)), ElementsAre(1));
    EXPECT_EQ(db.find(item, 1, 1)->global, 0);
}

// Whatever number the writers' line holds, the largest included, a line with nobody in it starts again from 0, so
// that no number keeps a writer out.
TEST_F(Processes, NoNumberFoundInTheWritersLineKeepsAWriterOut) {
    if (testing_on_postgresql()) GTEST_SKIP() << "A server queues writers itself";
    const std::uint64_t numbers[]{0x7fffffffffffffff, 0xffffffffffffffff, std::uint64_t{1} << 40, 12345, 0};
    for (int code = 1; const std::uint64_t number : numbers) {
        folder.write("qev.turn", QByteArray{reinterpret_cast<const char*>(&number), sizeof number});
        OtherProcess writer{folder, [&](Database& theirs) { theirs.insert(item, {2, code}); }};
        EXPECT_TRUE(writer.succeeds()) << number;
        db.insert(item, {1, code++});
    }
    EXPECT_EQ(db.rows(item).count(), 2 * std::ssize(numbers));
}

}  // namespace
}  // namespace qev
