// Workstations that are real processes.
#include <csignal>
#include <fcntl.h>
#include <list>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "small_tables.h"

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

// Past its silent second a writer tells the user that it waits, and still goes ahead as soon as the way is free.
TEST_F(Processes, AWriterTakesItsTurnAsSoonAsTheHolderLetsGo) {
    Channel holding, freed;
    OtherProcess holder{folder, [&](Database& theirs) {
                            theirs.transaction([&] {
                                theirs.insert(item, {1, 1});
                                holding.send();
                                std::this_thread::sleep_for(1500ms);
                            });
                            freed.send();
                        }};
    holding.receive();
    here.ui.pauses = true;
    here.ui.on_wait = [] {};
    db.insert(item, {1, 2});
    const Channel::Clock::duration written = Channel::Clock::now().time_since_epoch();

    EXPECT_LT(written - freed.receive(), 250ms);
    EXPECT_THAT(here.ui.waits, testing::Contains(busy));
    EXPECT_TRUE(holder.succeeds());
    EXPECT_THAT(codes(db.walk(item)), ElementsAre(1, 2));
}

// As behind a commit that waits for a slow disk: the writers queued behind it wait not much longer than it takes.
TEST_F(Processes, WritersQueuedBehindASlowOneLoseNoTimeOnceItIsDone) {
    constexpr int writers = 4;
    Channel holding, go, ready, waited;
    OtherProcess slow{folder, [&](Database& theirs) {
                          theirs.transaction([&] {
                              theirs.insert(item, {1, 0});
                              holding.send();
                              go.receive();
                              std::this_thread::sleep_for(900ms);
                          });
                      }};
    holding.receive();
    std::list<OtherProcess> queued;
    for (int code = 1; code <= writers; ++code) {
        const auto write = [&, code](Database& theirs) {
            ready.send();
            const auto since = Channel::Clock::now();
            theirs.transaction([&] {
                theirs.insert(item, {1, code});
                std::this_thread::sleep_for(80ms);
            });
            waited.send(Channel::Clock::now() - since);
        };
        queued.emplace_back(folder, write, true);
    }
    for (int each = 0; each < writers; ++each) ready.receive();
    go.send();

    for (int each = 0; each < writers; ++each) EXPECT_LT(waited.receive(), 1500ms);
    for (OtherProcess& writer : queued) EXPECT_TRUE(writer.succeeds());
    EXPECT_EQ(std::ssize(codes(db.walk(item))), writers + 1);
}

// However the way comes free, each writer gets its turn in the order in which it asked for it.
TEST_F(Processes, WritersTakeTurnsInTheOrderInWhichTheyAsked) {
    if (testing_on_postgresql()) GTEST_SKIP() << "A server queues writers itself; one that has been told asks again";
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
// included, on a server too, by its own name with its accents, which a server keeps only in ASCII.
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

    here.ui.on_wait = [] { throw Cancelled{}; };
    EXPECT_THROW(db.insert(item, {1, 4}), Cancelled);
    EXPECT_THAT(here.ui.waits, ElementsAre(Text{busy} + " Espera al puesto PEÑAROL%41."));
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
                    desk.db.execute("UPDATE item SET global = 1 WHERE pg_sleep(0.3) IS NOT NULL");
                    desk.db.insert(item, {1, 2});
                });
            });
            if (failure != told) _exit(EXIT_FAILURE);
        }};
    ASSERT_TRUE(writer.freezes());
    const auto sessions = [&] {
        std::int64_t found = 0;
        db.select("SELECT count(*) FROM pg_stat_activity WHERE application_name = 'qev DETENIDO'", {},
                  [&](const SqlRow& row) { found = row.integer(0); });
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

// Even while its statement waits for the writers' turn, which another holds.
TEST_F(Processes, AWorkstationKilledWhileItWaitsGivesUpItsLocksAtOnce) {
    stock(1);
    Channel holding, locked;
    OtherProcess writer{folder, [&](Database& theirs) {
                            theirs.transaction([&] {
                                holding.send();
                                std::this_thread::sleep_for(3s);
                            });
                        }};
    holding.receive();
    OtherProcess waiter{folder, [&](Database& theirs) {
                            const RecordLock lock = theirs.lock_current_record(item, {1, 1});
                            locked.send();
                            theirs.insert(item, {1, 2});
                        }};
    locked.receive();
    std::this_thread::sleep_for(100ms);  // into its wait
    const auto killed = Channel::Clock::now();
    waiter.kill();
    here.ui.on_wait = [] {};
    EXPECT_TRUE(db.lock_current_record(item, {1, 1}));
    EXPECT_LT(Channel::Clock::now() - killed, 500ms);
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

}  // namespace
}  // namespace qev
