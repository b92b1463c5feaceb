// The log beside a SQLite file, beside a reading that lasts: nobody else waits for it, and it is kept small.
#include <sys/stat.h>

#include <QFile>
#include <QThread>

#include "platform/tables/engine/sqlite_log.h"
#include "small_tables.h"
#include "support/other_connection.h"

namespace qev {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

class TheLog : public TablesTest {
protected:
    void SetUp() override {
        if (testing_on_postgresql()) GTEST_SKIP() << "A server keeps no log beside a file";
        fails_if_it_hangs_for(60s);
        stock(1);
    }

    qint64 length() const {
        struct stat status {};
        return ::stat(QFile::encodeName(folder.path_of("qev.sqlite-wal")).constData(), &status) == 0 ? status.st_size
                                                                                                     : 0;
    }

    // Writes on the other workstation until the log is past `bytes`, by default the length at which reports wait for
    // it.
    void grow_it(qint64 bytes = engine::long_log_bytes) {
        const std::vector<Remark> remarks(200, Remark{"nota", {}, Text(2000, u'x')});
        while (length() <= bytes) there.db.insert_all(remark, remarks);
    }

    Desk there{folder};
};

// A reading held open keeps the log from starting again while another workstation writes past that length. A third
// workstation's look-up, opening and store wait neither for the reading nor for the log; once the reading ends, the
// log is copied, starts again and its file is cut back.
TEST_F(TheLog, GrowsBesideALongReadingWithoutKeepingAnyoneWaitingAndIsCutBackOnceItEnds) {
    Desk clerk{folder};
    db.snapshot([&] {
        EXPECT_TRUE(db.rows(item).any());
        grow_it();
        for (const auto& [what, work] : std::initializer_list<std::pair<const char*, std::function<void()>>>{
                 {"look-up", [&] { EXPECT_TRUE(clerk.db.exists(item, 1, 1)); }},
                 {"opening", [&] { clerk.db.snapshot([&] { EXPECT_TRUE(clerk.db.rows(item).any()); }); }},
                 {"store",
                  [&] {
                      clerk.db.insert(item, {2, 1});
                  }},
             }) {
            const Clock::time_point started = Clock::now();
            work();
            EXPECT_LT(Clock::now() - started, 100ms) << what;
        }
    });
    EXPECT_GT(length(), engine::long_log_bytes);
    // The copy is the copier's, beside the writers: each write asks for it, and the first after it cuts the file back.
    const Clock::time_point ended = Clock::now();
    for (int line = 1; length() > engine::kept_log_bytes && Clock::now() - ended < 20s; ++line) {
        there.db.insert(item, {3, line});
        QThread::msleep(10);
    }
    EXPECT_LE(length(), engine::kept_log_bytes);
    EXPECT_THAT(clerk.ui.waits, testing::IsEmpty());
}

// A report that begins while the log is long waits for the reading that keeps it so, hearing Esc; with nobody reading
// through it, it goes at once.
TEST_F(TheLog, IsWaitedForByAReportThatBeginsWhileItIsLongUntilNobodyReadsThroughIt) {
    Desk reporter{folder};
    int polls = 0;
    reporter.ui.on_escape_poll = [&] { return ++polls == 10; };
    reporter.ui.expect_box("Cancela el programa (S/N)?", Answer::yes);
    db.snapshot([&] {
        EXPECT_TRUE(db.rows(item).any());
        grow_it();
        EXPECT_THROW(reporter.db.before_long_reading(), Cancelled);
    });
    EXPECT_EQ(polls, 10);
    reporter.ui.on_escape_poll = nullptr;
    const Clock::time_point started = Clock::now();
    reporter.db.before_long_reading();
    EXPECT_LT(Clock::now() - started, 5s);
}

// A report that waited for the log has it start again before it reads, though a write that began before the wait's end
// commits after it: else its reading would keep the log from starting again, and the log would grow while it reads.
TEST_F(TheLog, StartsAgainBeforeAReportThatWaitedForItReads) {
    Desk reporter{folder};
    // Another program's connection, which copies nothing of the log by itself.
    SqliteConnection writer{folder.path_of("qev.sqlite")};
    ASSERT_TRUE(writer.run("PRAGMA wal_autocheckpoint = 0"));
    db.snapshot([&] {
        EXPECT_TRUE(db.rows(item).any());
        while (length() <= engine::long_log_bytes)
            ASSERT_TRUE(
                writer.run("INSERT INTO remark (topic, words) SELECT 'nota', printf('%.2000c', 'x') FROM"
                           " (WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 200)"
                           " SELECT i FROM n)"));
        ASSERT_TRUE(writer.run("BEGIN IMMEDIATE"));
        ASSERT_TRUE(writer.run("INSERT INTO item (shelf, code) VALUES (4, 1)"));
    });
    bool committed = false;
    const auto commit = [&] {
        if (!std::exchange(committed, true)) {
            EXPECT_TRUE(writer.run("COMMIT"));
        }
    };
    reporter.ui.on_escape_poll = [&] {
        commit();
        return false;
    };
    reporter.db.before_long_reading();
    commit();
    reporter.db.snapshot([&] {
        EXPECT_TRUE(reporter.db.rows(item).any());
        there.db.insert(item, {4, 2});
        there.db.insert(item, {4, 3});
        EXPECT_LE(length(), engine::kept_log_bytes);
    });
}

// Once a long reading ends, what the log gathered beside it can be copied into the file: however much that is, the
// clerk who stores next waits no longer for it than for any store.
TEST_F(TheLog, IsCopiedAfterALongReadingBesideTheClerksRatherThanByTheNextOfThem) {
    Desk clerk{folder};
    db.snapshot([&] {
        EXPECT_TRUE(db.rows(item).any());
        grow_it(8 * engine::long_log_bytes);
    });
    const Clock::time_point started = Clock::now();
    clerk.db.insert(item, {2, 1});
    EXPECT_LT(Clock::now() - started, 100ms);
}

}  // namespace
}  // namespace qev
