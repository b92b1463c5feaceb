// Workstations that are real processes.
#include <array>
#include <csignal>
#include <fcntl.h>
#include <list>
#include <map>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include <QDir>
#include <QScopeGuard>

#include "platform/core/outside_program.h"
#include "platform/tables/engine/locks.h"
#include "platform/tables/engine/sqlite_folder.h"
#include "small_tables.h"
#include "support/other_connection.h"
#include "support/server_administrator.h"

namespace qev {
namespace {

using testing::ElementsAre;
using Processes = TablesTest;

class OtherProcess {
public:
    // A pausing process waits as long as a person's screen would.
    OtherProcess(const TestFolder& folder, const std::function<void(Database&)>& work, bool pausing = false)
        : OtherProcess{folder, [&](Desk& desk) { work(desk.db); }, pausing} {}
    OtherProcess(const TestFolder& folder, const std::function<void(Desk&)>& work, bool pausing = false) : id_{fork()} {
        if (id_ < 0) throw std::runtime_error{"cannot fork"};
        if (id_ > 0) return;
        // Frozen or not, it goes with a test that gives up.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        try {
            Desk desk{folder};
            desk.ui.on_wait = [] {};
            desk.ui.pauses = pausing;
            work(desk);
            _exit(EXIT_SUCCESS);
        } catch (...) {
            _exit(EXIT_FAILURE);
        }
    }
    ~OtherProcess() { kill(); }

    // For the work to call: it stops there, holding whatever it holds.
    static void freeze() { std::raise(SIGSTOP); }

    bool freezes() { return WIFSTOPPED(await()); }
    void resume() { ::kill(id_, SIGCONT); }
    bool succeeds() { return await() == 0; }
    void kill() {
        if (id_ != 0 && ::kill(id_, SIGKILL) == 0) waitpid(std::exchange(id_, 0), nullptr, 0);
    }

private:
    int await() {
        int status = -1;
        waitpid(id_, &status, WUNTRACED);
        if (!WIFSTOPPED(status)) id_ = 0;
        return status;
    }

    pid_t id_;
};

// Carries moments between processes, each whole.
class Channel {
public:
    using Clock = std::chrono::steady_clock;

    Channel() {
        if (pipe(ends_) != 0) throw std::runtime_error{"cannot make a pipe"};
    }
    ~Channel() {
        close(ends_[0]);
        close(ends_[1]);
    }

    void send(Clock::duration moment = Clock::now().time_since_epoch()) {
        const Clock::rep ticks = moment.count();
        if (write(ends_[1], &ticks, sizeof ticks) != sizeof ticks) _exit(EXIT_FAILURE);
    }
    Clock::duration receive() {
        Clock::rep ticks{};
        if (read(ends_[0], &ticks, sizeof ticks) != sizeof ticks) throw std::runtime_error{"nothing came"};
        return Clock::duration{ticks};
    }

private:
    int ends_[2]{};
};

using namespace std::chrono_literals;
constexpr char busy[] = "Base de datos ocupada por otro usuario. Reintentando... (Esc cancela)";

// The sqlite3 tool, a process that takes classic record locks, run on the company as the workstation starts a
// program. Its output, or what it complained of.
std::string sqlite3_tool(Ui& ui, const TestFolder& folder, const Text& sql) {
    const OutsideRun run =
        run_outside(ui, {.program = "sqlite3", .arguments = {folder.path_of("qev.sqlite"), sql}, .keeps_output = true});
    EXPECT_TRUE(run.started) << "no sqlite3 tool";
    return (run.succeeded() ? Text::fromUtf8(run.output).trimmed() : run.errors).toStdString();
}

constexpr const char* companys_files[]{"qev.sqlite", "qev.sqlite-wal", "qev.sqlite-shm", "qev.locks", "qev.turn"};

// Opens and closes a descriptor of each of the company's files that is there, as a dialog that looks into them, or a
// library, would.
void open_and_close_the_companys_files(const TestFolder& folder) {
    for (const char* name : companys_files) {
        const int descriptor = ::open(QFile::encodeName(folder.path_of(name)).constData(), O_RDONLY | O_CLOEXEC);
        if (descriptor >= 0) ::close(descriptor);
    }
}

// Once the first line of the file at `path` is there.
Text first_line_when_written(const Text& path) {
    QFile file{path};
    for (;; std::this_thread::sleep_for(10ms))
        if (file.open(QFile::ReadOnly)) {
            if (const QByteArray line = file.readLine(); line.endsWith('\n')) return Text::fromUtf8(line).trimmed();
            file.close();
        }
}

// Past its silent second a writer tells the user that it waits, and goes ahead once the holder lets go.
TEST_F(Processes, AWriterTakesItsTurnOnceTheHolderLetsGo) {
    Channel holding, go;
    OtherProcess holder{folder, [&](Database& theirs) {
                            theirs.transaction([&] {
                                theirs.insert(item, {1, 1});
                                holding.send();
                                go.receive();
                            });
                        }};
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
    OtherProcess slow{folder, [&](Database& theirs) {
                          theirs.transaction([&] {
                              theirs.insert(item, {1, 0});
                              holding.send();
                              go.receive();
                          });
                      }};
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
    OtherProcess holder{folder, [&](Database& theirs) {
                            theirs.transaction([&] {
                                theirs.insert(item, {1, 0});
                                holding.send();
                                go.receive();
                            });
                        }};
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

// Holds row (1, 1) from when it sends `holding` until it receives `go`, and sends `gone` once it has let it go.
OtherProcess holding_the_record(const TestFolder& folder, Channel& holding, Channel& go, Channel& gone) {
    return OtherProcess{folder, [&](Database& theirs) {
                            RecordLock lock = theirs.lock_current_record(item, {1, 1});
                            holding.send();
                            go.receive();
                            lock.release();
                            gone.send();
                        }};
}

// However the way comes free: here the last to come tries at the very moment that the holder lets go, and the first
// waits for the record inside its write, seldom trying meanwhile, as a person's screen does.
TEST_F(Processes, ThoseWhoWaitForARecordTakeItInTheOrderInWhichTheyCame) {
    stock(1);
    Channel holding, go, gone, in_line, taken;
    OtherProcess holder = holding_the_record(folder, holding, go, gone);
    holding.receive();
    const auto waiter = [&](int order, bool writing) {
        return [&, order, writing](Desk& desk) {
            bool told = false;
            desk.ui.on_wait = [&] {
                if (std::exchange(told, true)) return;
                in_line.send();
                if (!writing) gone.receive();
            };
            const auto take = [&] {
                const RecordLock lock = desk.db.lock_current_record(item, {1, 1});
                taken.send(Channel::Clock::duration{order});
            };
            writing ? desk.db.transaction(take) : take();
        };
    };
    OtherProcess first{folder, waiter(1, true), true};
    in_line.receive();
    OtherProcess last{folder, waiter(2, false), true};
    in_line.receive();
    go.send();

    EXPECT_EQ(taken.receive().count(), 1);
    EXPECT_EQ(taken.receive().count(), 2);
    for (OtherProcess* party : {&holder, &first, &last}) EXPECT_TRUE(party->succeeds());
}

// One who waits and presses Esc, and stays, holds up none who came after it.
TEST_F(Processes, OneWhoStopsWaitingForARecordLeavesItsLine) {
    stock(1);
    Channel holding, go, gone, in_line, left, ended;
    OtherProcess holder = holding_the_record(folder, holding, go, gone);
    holding.receive();
    OtherProcess stopped{folder, [&](Desk& desk) {
                             desk.ui.on_wait = [&] {
                                 in_line.send();
                                 throw Cancelled{};
                             };
                             try {
                                 const RecordLock lock = desk.db.lock_current_record(item, {1, 1});
                             } catch (const Cancelled&) {
                                 left.send();
                                 ended.receive();
                             }
                         }};
    in_line.receive();
    left.receive();
    std::optional<Channel::Clock::time_point> freed;
    here.ui.pauses = true;
    here.ui.on_wait = [&] {
        if (!freed) {
            go.send();
            gone.receive();
            freed = Channel::Clock::now();
        }
        // Far above the moment that it takes, so that only a place kept in the line fails it.
        if (Channel::Clock::now() - *freed > 60s) throw Cancelled{};
    };
    EXPECT_TRUE(db.lock_current_record(item, {1, 1}));
    ended.send();
    for (OtherProcess* party : {&holder, &stopped}) EXPECT_TRUE(party->succeeds());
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

TEST_F(Processes, ALockBlocksNoReaderAndIsFreedWhenItsHolderIsKilled) {
    stock(1);
    OtherProcess holder{folder, [](Database& theirs) {
                            const RecordLock lock = theirs.lock_current_record(item, {1, 1});
                            OtherProcess::freeze();
                        }};
    ASSERT_TRUE(holder.freezes());
    EXPECT_FALSE(db.try_lock(item, {1, 1}));
    EXPECT_TRUE(db.find(item, 1, 1));

    here.ui.on_wait = [&] { holder.kill(); };
    EXPECT_TRUE(db.lock_current_record(item, {1, 1}));
    EXPECT_EQ(here.ui.waits.at(0), "ITEM reservado por otro");
}

// Even while its statement waits for the writers' turn, which another holds all along: only the kill can free the
// lock, and a lock that stayed would keep the test waiting until it fails as one that hangs.
TEST_F(Processes, AWorkstationKilledWhileItWaitsGivesUpItsLocks) {
    fails_if_it_hangs_for(std::chrono::seconds{60});
    stock(1);
    Channel holding, in_line;
    OtherProcess writer{folder, [&](Database& theirs) {
                            theirs.transaction([&] {
                                holding.send();
                                OtherProcess::freeze();
                            });
                        }};
    holding.receive();
    OtherProcess waiter{folder, [&](Desk& desk) {
                            const RecordLock lock = desk.db.lock_current_record(item, {1, 1});
                            desk.ui.pauses = true;
                            desk.ui.on_wait = [&, told = false]() mutable {
                                if (!std::exchange(told, true)) in_line.send();
                            };
                            desk.db.insert(item, {1, 2});
                        }};
    in_line.receive();
    waiter.kill();
    here.ui.on_wait = [] {};
    EXPECT_TRUE(db.lock_current_record(item, {1, 1}));
}

TEST_F(Processes, AWriterKilledInsideATransactionLeavesNothing) {
    stock(2);
    OtherProcess writer{folder, [](Database& theirs) {
                            theirs.transaction([&] {
                                theirs.remove(item, 1, 1);
                                // More than SQLite keeps in memory, so that the file itself is half written.
                                theirs.insert_all(remark, std::vector(40, Remark{"", 0, Text(1'000'000, u'x')}));
                                OtherProcess::freeze();
                            });
                        }};
    ASSERT_TRUE(writer.freezes());
    writer.kill();

    here.ui.on_wait = [] {};
    db.insert(item, {1, 3});
    EXPECT_THAT(codes(db.walk(item)), ElementsAre(1, 2, 3));
    EXPECT_FALSE(db.rows(remark).any());
}

// One counter is guarded by a transaction alone, and the other by a record lock alone.
TEST_F(Processes, NoIncrementIsLost) {
    stock(2);
    const auto increment = [](Database& theirs, int code) {
        const Item before = theirs.find(item, 1, code).value();
        Item after = before;
        ++after.global;
        theirs.update(item, before, after);
    };
    const auto count_to_fifty = [&](Database& theirs) {
        for (int round = 0; round < 50; ++round) {
            theirs.transaction([&] { increment(theirs, 1); });
            const RecordLock lock = theirs.lock_current_record(item, {1, 2});
            increment(theirs, 2);
        }
    };
    std::list<OtherProcess> counters;
    for (int started = 0; started < 3; ++started) counters.emplace_back(folder, count_to_fifty);
    for (OtherProcess& counter : counters) EXPECT_TRUE(counter.succeeds());
    EXPECT_EQ(db.find(item, 1, 1)->global, 150);
    EXPECT_EQ(db.find(item, 1, 2)->global, 150);
}

// Closing any descriptor of a file drops every classic record lock that the process holds on it: the tool would take
// itself for the last to close, copy the log into the file and delete it, and the workstation's next write would go to
// the deleted log and be lost. Nor do the record locks and the writers' turn go.
TEST_F(Processes, DescriptorsOfTheCompanysFilesClosedElsewhereInTheProcessLeaveTheWorkstationItsLocks) {
    if (testing_on_postgresql()) GTEST_SKIP() << "The server's files are not this process's";
    stock(1);
    const RecordLock held = db.lock_current_record(item, {1, 1});
    for (const char* name : companys_files) ASSERT_TRUE(QFile::exists(folder.path_of(name))) << name;
    open_and_close_the_companys_files(folder);

    OtherProcess locker{folder, [](Database& theirs) {
                            if (theirs.try_lock(item, {1, 1})) _exit(EXIT_FAILURE);
                        }};
    EXPECT_TRUE(locker.succeeds()) << "another workstation took the record's lock";
    EXPECT_EQ(sqlite3_tool(here.ui, folder, "SELECT count(*) FROM item"), "1");
    EXPECT_TRUE(QFile::exists(folder.path_of("qev.sqlite-wal"))) << "the tool took itself for the last";
    db.insert(item, {1, 2});
    EXPECT_EQ(sqlite3_tool(here.ui, folder, "SELECT count(*) FROM item"), "2");

    db.transaction([&] {
        db.insert(item, {1, 3});
        open_and_close_the_companys_files(folder);
        OtherProcess writer{folder, [](Desk& desk) {
                                desk.ui.on_wait = [] { throw Cancelled{}; };
                                try {
                                    desk.db.insert(item, {2, 1});
                                } catch (const Cancelled&) {
                                    _exit(EXIT_SUCCESS);
                                }
                                _exit(EXIT_FAILURE);
                            }};
        EXPECT_TRUE(writer.succeeds()) << "another workstation wrote in this one's turn";
    });
    EXPECT_THAT(codes(db.walk(item)), ElementsAre(1, 2, 3));
}

// The tool's write makes a workstation wait until it commits, and a workstation's makes the tool wait, whatever
// descriptor of the company's files the process opened and closed in the middle of it.
TEST_F(Processes, TheSqliteToolAndAWorkstationWaitForEachOthersWrites) {
    if (testing_on_postgresql()) GTEST_SKIP() << "The server's files are not this process's";
    fails_if_it_hangs_for(std::chrono::seconds{30});
    stock(1);
    const Text inside = folder.path_of("dentro.txt");
    int to_tool[2]{};
    ASSERT_EQ(pipe2(to_tool, O_CLOEXEC), 0);
    const pid_t tool = fork();
    ASSERT_GE(tool, 0);
    if (tool == 0) {
        dup2(to_tool[0], STDIN_FILENO);
        close(to_tool[1]);
        execlp("sqlite3", "sqlite3", QFile::encodeName(folder.path_of("qev.sqlite")).constData(), nullptr);
        _exit(EXIT_FAILURE);
    }
    close(to_tool[0]);
    const auto tell_tool = [&](const QByteArray& lines) {
        EXPECT_EQ(write(to_tool[1], lines.constData(), lines.size()), lines.size());
    };
    tell_tool("BEGIN IMMEDIATE; INSERT INTO item (shelf, code) VALUES (1, 2);\n.system echo > " +
              QFile::encodeName(inside) + "\n");
    first_line_when_written(inside);
    here.ui.on_wait = [&, told = false]() mutable {
        if (!std::exchange(told, true)) tell_tool("COMMIT;\n");
    };
    db.insert(item, {1, 3});
    EXPECT_THAT(here.ui.waits, testing::Contains(busy));
    close(to_tool[1]);
    int status = -1;
    waitpid(tool, &status, 0);
    EXPECT_EQ(status, 0);

    db.transaction([&] {
        db.insert(item, {1, 4});
        open_and_close_the_companys_files(folder);
        EXPECT_THAT(sqlite3_tool(here.ui, folder, "INSERT INTO item (shelf, code) VALUES (1, 5)"),
                    testing::HasSubstr("database is locked"));
    });
    EXPECT_EQ(sqlite3_tool(here.ui, folder, "SELECT group_concat(code) FROM item"), "1,2,3,4");
}

// A program that a workstation starts holds none of its locks, however it is started: by fork and exec as the
// workstation starts one, or by a library's spawn, which runs no handler of a fork. Once the workstation is killed, the
// tool writes at once, though the program still runs.
TEST_F(Processes, AKilledWorkstationsLocksGoWithItThoughAProgramThatItStartedStillRuns) {
    if (testing_on_postgresql()) GTEST_SKIP() << "The server's files are not this process's";
    fails_if_it_hangs_for(std::chrono::seconds{30});
    stock(1);
    const Text started = folder.path_of("programa.txt");
    // It writes its number, and stays.
    const QStringList program{"sh", "-c", "echo $$ > \"$0\"; exec sleep 60", started};
    const std::pair<const char*, std::function<void()>> ways[]{
        {"by fork and exec",
         [&] {
             ScriptedUi ui;
             run_outside(ui, {.program = program[0], .arguments = program.mid(1)});
         }},
        {"by spawn",
         [&] {
             std::vector<QByteArray> texts;
             for (const Text& each : program) texts.push_back(each.toUtf8());
             std::vector<char*> arguments;
             for (QByteArray& text : texts) arguments.push_back(text.data());
             arguments.push_back(nullptr);
             pid_t spawned = 0;
             if (posix_spawnp(&spawned, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0)
                 _exit(EXIT_FAILURE);
             OtherProcess::freeze();
         }},
    };
    for (int code = 2; const auto& [way, start] : ways) {
        SCOPED_TRACE(way);
        QFile::remove(started);
        OtherProcess holder{folder, [&](Database& theirs) {
                                theirs.transaction([&] {
                                    theirs.insert(item, {2, code});
                                    start();
                                });
                            }};
        const pid_t running = first_line_when_written(started).toInt();
        const auto ending = qScopeGuard([&] { ::kill(running, SIGKILL); });
        const Text insert = Text{"INSERT INTO item (shelf, code) VALUES (1, %1)"}.arg(code);
        EXPECT_THAT(sqlite3_tool(here.ui, folder, insert), testing::HasSubstr("database is locked"));
        holder.kill();
        EXPECT_EQ(sqlite3_tool(here.ui, folder, insert), "");
        EXPECT_EQ(::kill(running, 0), 0) << "the program ended before its test";
        ++code;
    }
    EXPECT_THAT(codes(db.walk(item)), ElementsAre(1, 2, 3));
}

// The workstation's own connection, a second workstation's and the log's copier, in one process, share its locks on
// each file: each waits for the others' writes, and reads them once they are committed, as another process does.
TEST_F(Processes, ConnectionsOfOneProcessReadAndWriteBesideTheLogsCopierAsProcessesDo) {
    if (testing_on_postgresql()) GTEST_SKIP() << "The server's files are not this process's";
    Desk there{folder};
    const std::vector<Remark> remarks(100, Remark{"nota", {}, Text(2000, u'x')});
    // Past the length at which the copier copies, several times over.
    for (int round = 1; round <= 30; ++round) {
        db.insert(item, {1, round});
        there.db.insert_all(remark, remarks);
        EXPECT_EQ(there.db.rows(item).count(), round);
        EXPECT_EQ(db.rows(remark).count(), std::ssize(remarks) * round);
    }
    SqliteConnection another{folder.path_of("qev.sqlite")};
    db.transaction([&] {
        db.insert(item, {2, 1});
        EXPECT_FALSE(another.run("INSERT INTO item (shelf, code) VALUES (2, 2)")) << "it wrote in another's write";
        EXPECT_EQ(another.run("SELECT count(*) FROM item"), "30");
    });
    EXPECT_EQ(another.run("INSERT INTO item (shelf, code) VALUES (2, 2)"), "");
    EXPECT_EQ(there.db.rows(item).count(), 32);
    EXPECT_EQ(sqlite3_tool(here.ui, folder, "SELECT count(*) FROM item"), "32");
    EXPECT_EQ(sqlite3_tool(here.ui, folder, "PRAGMA integrity_check"), "ok");
}

// What a workstation says once the company's file `name` is no longer the one that it opened, as it refuses `work`.
void expect_told_that_the_file_changed(const char* name, const std::function<void()>& work) {
    try {
        work();
        ADD_FAILURE() << "nothing was said of " << name;
    } catch (const Failure& failure) {
        EXPECT_THAT(failure.message().toStdString(),
                    testing::AllOf(testing::HasSubstr(std::string{"El archivo "} + name + " de la empresa ya no es"),
                                   testing::HasSubstr("Cierre QEV en todos los puestos")));
    }
}

// Deleted, or replaced by another file, each of the company's files: the workstation that holds the one that was there
// stores and locks nothing more, saying so; what it tried is not stored.
TEST_F(Processes, AWorkstationWhoseCompanysFileWasDeletedOrReplacedStoresAndLocksNothingMore) {
    if (testing_on_postgresql()) GTEST_SKIP() << "The server's files are not this process's";
    for (const char* name : companys_files) {
        for (const bool replaced : {false, true}) {
            SCOPED_TRACE(std::string{name} + (replaced ? " replaced" : " deleted"));
            const TestFolder company{TestFolder::Tables::none};
            std::optional<Desk> clerk{std::in_place, company};
            clerk->db.insert(item, {1, 1});
            { const RecordLock lock = clerk->db.lock_current_record(item, {1, 1}); }
            const Text path = company.path_of(name);
            ASSERT_TRUE(QFile::remove(path));
            if (replaced) company.write(name, "otro");
            expect_told_that_the_file_changed(name, [&] { clerk->db.insert(item, {1, 2}); });
            expect_told_that_the_file_changed(name, [&] { static_cast<void>(clerk->db.try_lock(item, {1, 1})); });
            expect_told_that_the_file_changed(name, [&] {
                clerk->db.transaction([&] { clerk->db.insert(item, {1, 3}); });
            });
            clerk.reset();
            if (!replaced) {
                EXPECT_FALSE(QFile::exists(path)) << "it made the file again";
            }
        }
    }
}

// A restore's copy written over qev.sqlite, and the log and its index deleted, between a workstation's last store and
// its close: nothing more told it that the file changed, and yet it copies nothing of its log into the copy.
TEST_F(Processes, ACopyRestoredOverTheFileAfterAWorkstationsLastStoreGetsNothingOfItsLogAsItCloses) {
    if (testing_on_postgresql()) GTEST_SKIP() << "The server's files are not this process's";
    const TestFolder company{TestFolder::Tables::none};
    std::optional<Desk> clerk{std::in_place, company};
    clerk->db.insert(item, {1, 1});
    EXPECT_TRUE(
        SqliteConnection{company.path_of("qev.sqlite")}.run("VACUUM INTO '" + company.path_of("copia.sqlite") + "'"));
    clerk->db.insert(item, {1, 2});
    company.write("qev.sqlite", company.read("copia.sqlite"));
    ASSERT_TRUE(QFile::remove(company.path_of("qev.sqlite-wal")));
    ASSERT_TRUE(QFile::remove(company.path_of("qev.sqlite-shm")));
    clerk.reset();

    EXPECT_EQ(sqlite3_tool(here.ui, company, "PRAGMA integrity_check"), "ok");
    EXPECT_EQ(sqlite3_tool(here.ui, company, "SELECT group_concat(code) FROM item"), "1");
}

// qev.locks deleted to clear a record, while a workstation has it open: another workstation, started since, takes the
// record through the new file and stores it, and the first one's store is refused rather than written over it.
TEST_F(Processes, NoStoreIsWrittenOverThroughADeletedLocksFile) {
    if (testing_on_postgresql()) GTEST_SKIP() << "The server's files are not this process's";
    stock(1);
    const RecordLock held = db.lock_current_record(item, {1, 1});
    ASSERT_TRUE(QFile::remove(folder.path_of("qev.locks")));
    OtherProcess other{folder, [](Database& theirs) {
                           const RecordLock lock = theirs.lock_current_record(item, {1, 1});
                           const Item before = *theirs.find(item, 1, 1);
                           Item after = before;
                           after.name = "suyo";
                           theirs.update(item, before, after);
                       }};
    ASSERT_TRUE(other.succeeds());
    const Item before = *db.find(item, 1, 1);
    Item after = before;
    after.name = "mio";
    expect_told_that_the_file_changed("qev.locks", [&] { db.update(item, before, after); });
    EXPECT_EQ(db.find(item, 1, 1)->name, "suyo");
}

// Every file of the folder, by name, with what it holds.
std::map<Text, QByteArray> files_in(const TestFolder& folder) {
    std::map<Text, QByteArray> found;
    for (const Text& name : QDir{folder.path()}.entryList(QDir::Files | QDir::Hidden | QDir::System))
        found[name] = folder.read(name);
    return found;
}

// A copy of the company made by its backup, with a row stored after it by a workstation that was then killed, its log
// left beside the file; every workstation is closed. The copy is at copia.sqlite.
void back_up_and_kill_a_workstation(const TestFolder& company) {
    {
        Desk clerk{company};
        clerk.db.insert(item, {1, 1});
        clerk.db.back_up(Settings{company.path()}, company.path_of("copia.sqlite"), {&item});
    }
    OtherProcess killed{company, [](Database& theirs) {
                            theirs.insert(item, {1, 2});
                            OtherProcess::freeze();
                        }};
    ASSERT_TRUE(killed.freezes());
}

// Put in place of qev.sqlite as cp puts it, into the same file, or as mv does, a file of its own.
void put_back(const TestFolder& company, const Text& copy, bool copied_over) {
    if (copied_over) return company.write("qev.sqlite", company.read(copy));
    ASSERT_EQ(::rename(QFile::encodeName(company.path_of(copy)).constData(),
                       QFile::encodeName(company.path_of("qev.sqlite")).constData()),
              0);
}

// A copy of a company of one row put back by mv, its log and index deleted, as the restore leaves it.
void put_back_a_copy_alone(const TestFolder& company) {
    {
        Desk clerk{company};
        clerk.db.insert(item, {1, 1});
        clerk.db.back_up(Settings{company.path()}, company.path_of("copia.sqlite"), {&item});
    }
    for (const char* side : {"qev.sqlite-wal", "qev.sqlite-shm"}) ASSERT_TRUE(QFile::remove(company.path_of(side)));
    put_back(company, "copia.sqlite", false);
}

ino_t inode_of(const Text& path) {
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : 0;
}

// The copies that carry the mark: the program's backup, and the one that the docs' command makes with the sqlite3 tool.
enum class Copy { programs, manual };

// A copy of the company, at copia.sqlite, made as `kind` says while `clerk` has it open.
void make_copy(Desk& clerk, const TestFolder& company, Copy kind) {
    const Text copy = company.path_of("copia.sqlite");
    if (kind == Copy::programs) return clerk.db.back_up(Settings{company.path()}, copy, {&item});
    EXPECT_EQ(sqlite3_tool(clerk.ui, company,
                           "VACUUM INTO '" + copy + "'; ATTACH '" + copy +
                               "' AS copia; PRAGMA copia.application_id = 1363498563"),
              "");
}

// The ways in which an administrator writes a copy over qev.sqlite, into the same file.
const std::vector<std::pair<const char*, std::function<void(Ui&, const TestFolder&)>>> ways_of_writing_over{
    {"cp",
     [](Ui& ui, const TestFolder& company) {
         ASSERT_TRUE(
             run_outside(ui, {"cp", {company.path_of("copia.sqlite"), company.path_of("qev.sqlite")}}).succeeded());
     }},
    {"cp --preserve=all",
     [](Ui& ui, const TestFolder& company) {
         ASSERT_TRUE(
             run_outside(ui, {"cp", {"--preserve=all", company.path_of("copia.sqlite"), company.path_of("qev.sqlite")}})
                 .succeeded());
     }},
    {"cp --reflink=auto",
     [](Ui& ui, const TestFolder& company) {
         ASSERT_TRUE(
             run_outside(ui, {"cp", {"--reflink=auto", company.path_of("copia.sqlite"), company.path_of("qev.sqlite")}})
                 .succeeded());
     }},
    {"cat >",
     [](Ui& ui, const TestFolder& company) {
         ASSERT_TRUE(run_outside(ui, {"sh",
                                      {"-c", "cat \"$0\" > \"$1\"", company.path_of("copia.sqlite"),
                                       company.path_of("qev.sqlite")}})
                         .succeeded());
     }},
};

// A marked copy written over the file of a company that a workstation still has open, in the same file, beside the
// workstation's log: its next store, record opened for change and turn to write are refused, saying that the file
// changed; a new workstation is refused naming the files to delete; and as the workstation closes, nothing of its log
// goes into the file, which stays the copy, byte for byte. Once they are deleted, the copy is the company.
TEST_F(Processes, ACopyWrittenOverTheFileOfAnOpenWorkstationGetsNothingOfItsLog) {
    if (testing_on_postgresql()) GTEST_SKIP() << "The server's files are not this process's";
    for (const Copy kind : {Copy::programs, Copy::manual}) {
        for (const auto& [way, write_over] : ways_of_writing_over) {
            SCOPED_TRACE(std::string{kind == Copy::programs ? "the program's copy, " : "the manual copy, "} + way);
            const TestFolder company{TestFolder::Tables::none};
            std::optional<Desk> clerk{std::in_place, company};
            clerk->db.insert(item, {1, 1});
            make_copy(*clerk, company, kind);
            clerk->db.insert(item, {1, 2});
            const ino_t inode = inode_of(company.path_of("qev.sqlite"));
            write_over(clerk->ui, company);
            ASSERT_EQ(inode_of(company.path_of("qev.sqlite")), inode) << "not written into the same file";
            ASSERT_GT(company.read("qev.sqlite-wal").size(), 0);

            expect_told_that_the_file_changed("qev.sqlite", [&] { clerk->db.insert(item, {1, 3}); });
            expect_told_that_the_file_changed("qev.sqlite", [&] {
                static_cast<void>(clerk->db.try_lock(item, {1, 1}));
            });
            expect_told_that_the_file_changed("qev.sqlite", [&] {
                clerk->db.transaction([&] { clerk->db.insert(item, {1, 4}); });
            });
            Database newcomer{here.ui};
            EXPECT_THAT(failure_of([&] { newcomer.open_local(Settings{company.path()}, item); }).toStdString(),
                        testing::HasSubstr("sin borrar el registro qev.sqlite-wal"));
            clerk.reset();
            EXPECT_TRUE(company.read("qev.sqlite") == company.read("copia.sqlite")) << "its log went into the copy";

            for (const char* side : {"qev.sqlite-wal", "qev.sqlite-shm"})
                ASSERT_TRUE(QFile::remove(company.path_of(side)));
            ASSERT_TRUE(newcomer.open_local(Settings{company.path()}, item));
            EXPECT_THAT(codes(newcomer.walk(item)), ElementsAre(1));
            newcomer.insert(item, {1, 5});
            EXPECT_THAT(codes(newcomer.walk(item)), ElementsAre(1, 5));
        }
    }
}

// The same, two workstations open, whatever the order in which the administrator closes them, deletes the log and its
// index, and opens the company again: the copy comes out whole, with nothing of the old log, as it was copied.
TEST_F(Processes, ACopyWrittenOverTheFileOfOpenWorkstationsComesOutWholeInWhateverOrderTheyCloseAndTheLogGoes) {
    if (testing_on_postgresql()) GTEST_SKIP() << "The server's files are not this process's";
    enum Step { close_first, close_second, delete_log, open_new };
    for (const std::vector<Step>& steps :
         std::vector<std::vector<Step>>{{close_first, close_second, delete_log},
                                        {delete_log, close_first, close_second},
                                        {close_first, delete_log, close_second},
                                        {close_second, delete_log, open_new, close_first},
                                        {delete_log, open_new, close_second, close_first}}) {
        SCOPED_TRACE(testing::PrintToString(steps));
        const TestFolder company{TestFolder::Tables::none};
        std::array<std::optional<Desk>, 2> clerks;
        for (auto& clerk : clerks) clerk.emplace(company);
        clerks[0]->db.insert(item, {1, 1});
        make_copy(*clerks[0], company, Copy::programs);
        clerks[0]->db.insert(item, {1, 2});
        clerks[1]->db.insert(item, {1, 3});
        ways_of_writing_over.front().second(here.ui, company);

        // Started once the files are deleted, it waits for the old workstations to close, as the docs say.
        std::jthread newcomer;
        std::atomic<bool> stored = false;
        for (const Step step : steps) {
            switch (step) {
            case close_first: clerks[0].reset(); break;
            case close_second: clerks[1].reset(); break;
            case delete_log:
                for (const char* side : {"qev.sqlite-wal", "qev.sqlite-shm"})
                    ASSERT_TRUE(QFile::remove(company.path_of(side)));
                break;
            case open_new:
                newcomer = std::jthread{[&] {
                    ScriptedUi ui;
                    ui.on_wait = [] {};
                    Database theirs{ui};
                    theirs.open_local(Settings{company.path()}, item);
                    theirs.insert(item, {1, 4});
                    stored = true;
                }};
                break;
            }
        }
        newcomer = {};
        const bool opened_new = std::ranges::find(steps, open_new) != steps.end();
        EXPECT_EQ(stored, opened_new);
        const std::vector<int> expected = opened_new ? std::vector{1, 4} : std::vector{1};
        if (!opened_new) {
            EXPECT_TRUE(company.read("qev.sqlite") == company.read("copia.sqlite")) << "a log went into the copy";
        }
        Database opened{here.ui};
        ASSERT_TRUE(opened.open_local(Settings{company.path()}, item));
        EXPECT_EQ(codes(opened.walk(item)), expected);
        opened.insert(item, {1, 6});
        EXPECT_EQ(sqlite3_tool(here.ui, company, "PRAGMA integrity_check"), "ok");
    }
}

// The documented restore done with a workstation still open: the copy put in place of qev.sqlite, by a new file or
// over the old one, and the log and its index deleted. The open workstation stores nothing more, nor, as it closes,
// copies its log into the copy, which a workstation started meanwhile writes as usual (on a new file; written over,
// it waits for the old one to close).
TEST_F(Processes, ACopyRestoredUnderAnOpenWorkstationComesOutWholeOnceItCloses) {
    if (testing_on_postgresql()) GTEST_SKIP() << "The server's files are not this process's";
    const auto insert = [](int code) { return Text{"INSERT INTO item (shelf, code) VALUES (1, %1)"}.arg(code); };
    for (const bool in_place : {false, true}) {
        SCOPED_TRACE(in_place ? "copied over the file" : "put in its place");
        const TestFolder company{TestFolder::Tables::none};
        std::optional<Desk> clerk{std::in_place, company};
        clerk->db.insert(item, {1, 1});
        clerk->db.insert(item, {1, 2});
        const Text copy = company.path_of("copia.sqlite");
        EXPECT_TRUE(SqliteConnection{company.path_of("qev.sqlite")}.run("VACUUM INTO '" + copy + "'"));
        clerk->db.insert(item, {1, 3});

        if (in_place) {
            company.write("qev.sqlite", company.read("copia.sqlite"));
        } else {
            ASSERT_EQ(::rename(QFile::encodeName(copy).constData(), QFile::encodeName(company.path_of("qev.sqlite"))),
                      0);
        }
        ASSERT_TRUE(QFile::remove(company.path_of("qev.sqlite-wal")));
        ASSERT_TRUE(QFile::remove(company.path_of("qev.sqlite-shm")));
        expect_told_that_the_file_changed(in_place ? "qev.sqlite-wal" : "qev.sqlite", [&] {
            clerk->db.insert(item, {1, 4});
        });
        if (!in_place) {
            EXPECT_EQ(sqlite3_tool(here.ui, company, insert(5)), "");
        }
        clerk.reset();
        if (in_place) {
            EXPECT_EQ(sqlite3_tool(here.ui, company, insert(5)), "");
        }

        EXPECT_EQ(sqlite3_tool(here.ui, company, "PRAGMA integrity_check"), "ok");
        EXPECT_EQ(sqlite3_tool(here.ui, company, "SELECT group_concat(code) FROM (SELECT code FROM item ORDER BY 1)"),
                  "1,2,5");
    }
}

// The restore that forgets the log: the copy put back beside the log of the file that it replaced, which SQLite would
// read into it, as its own. It is refused before anything is opened, naming the files to delete, and nothing in the
// folder changes; once they are deleted, the copy is the company, as it was copied.
TEST_F(Processes, ACopyPutBackBesideTheLogOfTheFileThatItReplacedIsRefusedUntilThatLogIsDeleted) {
    if (testing_on_postgresql()) GTEST_SKIP() << "The server's files are not this process's";
    for (const bool copied_over : {true, false}) {
        SCOPED_TRACE(copied_over ? "copied over the file" : "moved in its place");
        const TestFolder company{TestFolder::Tables::none};
        back_up_and_kill_a_workstation(company);
        ASSERT_GT(company.read("qev.sqlite-wal").size(), 0);
        put_back(company, "copia.sqlite", copied_over);
        const std::map<Text, QByteArray> before = files_in(company);

        Database opened{here.ui};
        EXPECT_EQ(failure_of([&] { opened.open_local(Settings{company.path()}, item); }),
                  "El archivo " + company.path_of("qev.sqlite") +
                      " es una copia de seguridad que se puso en lugar de la base de datos sin borrar el registro "
                      "qev.sqlite-wal que tiene al lado: es del archivo que la copia reemplazó, y leída con él la "
                      "copia quedaría dañada o con datos que no son suyos. No se abrió ni se cambió nada. Con todos "
                      "los puestos cerrados, borre " +
                      company.path_of("qev.sqlite-wal") + " y, si está, " + company.path_of("qev.sqlite-shm") +
                      ", el índice de ese registro, y vuelva a abrir la empresa.");
        EXPECT_FALSE(opened.is_open());
        EXPECT_TRUE(files_in(company) == before);

        for (const char* side : {"qev.sqlite-wal", "qev.sqlite-shm"}) ASSERT_TRUE(QFile::remove(company.path_of(side)));
        ASSERT_TRUE(opened.open_local(Settings{company.path()}, item));
        EXPECT_THAT(codes(opened.walk(item)), ElementsAre(1));
    }
}

// Put back by mv while a workstation still has the company open, and only the log deleted: the log's index beside the
// copy is the replaced file's, which that workstation still uses. A new workstation is told so, naming the files, and
// nothing is opened; once every workstation is closed and the index deleted, the copy is the company.
TEST_F(Processes, ACopyPutBackBesideTheLogsIndexThatAnOpenWorkstationStillUsesIsRefusedNamingIt) {
    if (testing_on_postgresql()) GTEST_SKIP() << "The server's files are not this process's";
    const TestFolder company{TestFolder::Tables::none};
    std::optional<Desk> clerk{std::in_place, company};
    clerk->db.insert(item, {1, 1});
    clerk->db.back_up(Settings{company.path()}, company.path_of("copia.sqlite"), {&item});
    clerk->db.insert(item, {1, 2});
    put_back(company, "copia.sqlite", false);
    ASSERT_TRUE(QFile::remove(company.path_of("qev.sqlite-wal")));

    Database newcomer{here.ui};
    EXPECT_EQ(failure_of([&] { newcomer.open_local(Settings{company.path()}, item); }),
              "El archivo " + company.path_of("qev.sqlite") +
                  " es una copia de seguridad que se puso en lugar de la base de datos mientras un puesto seguía "
                  "abierto: el índice del registro " +
                  company.path_of("qev.sqlite-shm") +
                  " que tiene al lado es del archivo que la copia reemplazó, y ese puesto lo sigue usando. No se abrió "
                  "ni se cambió nada. Cierre QEV en todos los puestos, borre ese índice y, si está, " +
                  company.path_of("qev.sqlite-wal") + ", y vuelva a abrir la empresa.");
    EXPECT_EQ(company.read("qev.sqlite").mid(68, 4), "QEVC");
    clerk.reset();
    ASSERT_TRUE(QFile::remove(company.path_of("qev.sqlite-shm")));
    ASSERT_TRUE(newcomer.open_local(Settings{company.path()}, item));
    EXPECT_THAT(codes(newcomer.walk(item)), ElementsAre(1));
}

// A copy put back is in the rollback journal's mode until its first opener makes it the log's. Another opener that
// meets it in the middle of that is refused at once, where waiting could deadlock; it tries again in silence, since
// the silent while had barely begun, and opens the company as soon as the first lets go.
TEST_F(Processes, AWorkstationThatOpensACopyPutBackAsAnotherMakesItTheLogsWaitsInSilence) {
    if (testing_on_postgresql()) GTEST_SKIP() << "The server's files are not this process's";
    const TestFolder company{TestFolder::Tables::none};
    put_back_a_copy_alone(company);
    ASSERT_EQ(company.read("qev.sqlite").at(18), 1) << "the copy is already in the log's mode";
    // As the first opener holds it while it makes the file the log's.
    SqliteConnection first{company.path_of("qev.sqlite")};
    ASSERT_TRUE(first.run("BEGIN IMMEDIATE"));
    bool let_go = false;
    ScriptedUi ui;
    ui.on_keep_alive = [&] {
        if (!std::exchange(let_go, true)) first.run("ROLLBACK");
    };
    Database opened{ui};
    ASSERT_TRUE(opened.open_local(Settings{company.path()}, item));
    EXPECT_TRUE(let_go) << "it never waited";
    EXPECT_THAT(ui.waits, testing::IsEmpty());
    EXPECT_THAT(codes(opened.walk(item)), ElementsAre(1));
}

// Two workstations open a copy put back, beside no log, at once: the one that looked at the log before the other took
// the mark off, and at the mark after the other wrote into the log, opens it as the company, since the log that it saw
// was empty then.
TEST_F(Processes, ACopyPutBackIsOpenedByAWorkstationThatLookedAtItWhileAnotherOpenedItAndWrote) {
    if (testing_on_postgresql()) GTEST_SKIP() << "The server's files are not this process's";
    const TestFolder company{TestFolder::Tables::none};
    put_back_a_copy_alone(company);
    std::optional<Desk> other;
    EXPECT_NO_THROW(engine::accept_copy_put_back(company.path(), [&] {
        other.emplace(company);
        other->db.insert(item, {1, 2});
        ASSERT_GT(company.read("qev.sqlite-wal").size(), 0);
    }));
    ASSERT_TRUE(other);
    Database opened{here.ui};
    ASSERT_TRUE(opened.open_local(Settings{company.path()}, item));
    EXPECT_THAT(codes(opened.walk(item)), ElementsAre(1, 2));
}

// Opened as the company, a copy put back beside no log, or beside the empty one that the last workstation to close
// left, is the company's file from then on, and its log its own from its first write. A workstation killed after that
// write, or a power cut, the files as they stood, leaves a log that is read into the file whole, as it is into the
// company's file that was never copied.
TEST_F(Processes, TheLogOfAWorkstationKilledOrOfAPowerCutIsReadWholeAsBeforeThoughTheFileWasACopyPutBack) {
    if (testing_on_postgresql()) GTEST_SKIP() << "The server's files are not this process's";
    enum class File { own, copy_beside_no_log, copy_beside_an_empty_log };
    for (const auto& [file, named] : {std::pair{File::own, "the company's own file"},
                                      {File::copy_beside_no_log, "a copy put back beside no log"},
                                      {File::copy_beside_an_empty_log, "a copy put back beside an empty log"}}) {
        SCOPED_TRACE(named);
        const TestFolder company{TestFolder::Tables::none}, cut{TestFolder::Tables::none};
        {
            Desk clerk{company};
            clerk.db.insert(item, {1, 1});
            if (file != File::own) clerk.db.back_up(Settings{company.path()}, company.path_of("copia.sqlite"), {&item});
        }
        if (file != File::own) {
            put_back(company, "copia.sqlite", false);
            ASSERT_EQ(company.read("qev.sqlite-wal").size(), 0);
            if (file == File::copy_beside_no_log)
                for (const char* side : {"qev.sqlite-wal", "qev.sqlite-shm"}) QFile::remove(company.path_of(side));
            ASSERT_EQ(company.read("qev.sqlite").mid(68, 4), "QEVC");
        }
        OtherProcess killed{company, [](Database& theirs) {
                                theirs.insert(item, {1, 2});
                                OtherProcess::freeze();
                            }};
        ASSERT_TRUE(killed.freezes());
        for (const auto& [name, contents] : files_in(company)) cut.write(name, contents);
        killed.kill();

        for (const TestFolder* left : {&company, &cut}) {
            SCOPED_TRACE(left == &cut ? "the power cut" : "the kill");
            ASSERT_GT(left->read("qev.sqlite-wal").size(), 0);
            EXPECT_EQ(left->read("qev.sqlite").mid(68, 4), QByteArray(4, '\0'));
            Database opened{here.ui};
            ASSERT_TRUE(opened.open_local(Settings{left->path()}, item));
            EXPECT_THAT(codes(opened.walk(item)), ElementsAre(1, 2));
        }
    }
}

}  // namespace
}  // namespace qev
