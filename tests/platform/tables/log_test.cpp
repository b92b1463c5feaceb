// The log beside a SQLite file, beside a reading that lasts: nobody else waits for it, and it is kept small.
#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QThread>

#include "platform/tables/engine/sqlite_log.h"
#include "small_tables.h"
#include "support/held_page.h"
#include "support/other_connection.h"
#include "support/sqlite_opens.h"

namespace qev {
namespace {

using namespace std::chrono_literals;

// While it stands, SQLite opens no file by the name of `path`, as the log's copier opens the database; the
// workstations that have it open already go on. Moving the file away would do so too, but a workstation would take that
// for a restore, and store nothing more.
class UnopenedBySqlite {
public:
    explicit UnopenedBySqlite(const Text& path) : refusing_{path, [] { return false; }} {}

private:
    OnSqlitesOpen refusing_;
};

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

    // Stores rows on `shelf` on the other workstation, a few milliseconds apart, until the file of the log is cut back.
    void write_until_cut_back(int shelf) {
        for (int line = 1; length() > engine::kept_log_bytes; ++line) {
            there.db.insert(item, {shelf, line});
            QThread::msleep(10);
        }
    }

    Desk there{folder};
};

// A reading held open keeps the log from starting again while another workstation writes past that length. A third
// workstation's look-up, opening and store wait neither for the reading nor for the log: one that waited for either
// would wait for the reading to end, for ever here, or be told that it waits. Once the reading ends, the log is
// copied, starts again and its file is cut back.
TEST_F(TheLog, GrowsBesideALongReadingWithoutKeepingAnyoneWaitingAndIsCutBackOnceItEnds) {
    Desk clerk{folder};
    db.snapshot([&] {
        EXPECT_TRUE(db.rows(item).any());
        grow_it();
        EXPECT_TRUE(clerk.db.exists(item, 1, 1));
        clerk.db.snapshot([&] { EXPECT_TRUE(clerk.db.rows(item).any()); });
        clerk.db.insert(item, {2, 1});
    });
    EXPECT_GT(length(), engine::long_log_bytes);
    // The copy is the copier's, beside the writers: each write asks for it, and the first after it cuts the file back.
    write_until_cut_back(3);
    EXPECT_LE(length(), engine::kept_log_bytes);
    EXPECT_THAT(clerk.ui.waits, testing::IsEmpty());
}

// A report that begins while the log is long waits for the reading that keeps it so, the oldest of another
// workstation's under way however long ago it began, telling its clerk whose, looking for Esc every few milliseconds.
// It waits for that reading its patience at most, once, and then goes while the reading still keeps the log long; a
// third workstation's reading, begun later, is neither waited for nor named; a reading that has ended is not waited
// for.
TEST_F(TheLog, IsWaitedForByAReportForTheOldestReadingUnderWayItsPatienceAtMostNamingThatOneAlone) {
    Desk reporter{folder}, clerk{folder};
    db.set_workstation("PEÑAROL");
    clerk.db.set_workstation("F05");
    const Text oldest_named = "El informe espera que el puesto PEÑAROL termine su lectura.";
    reporter.ui.on_wait = [&] {
        if (reporter.ui.waits.size() == 10) throw Cancelled{};
    };
    db.snapshot([&] {
        EXPECT_TRUE(db.rows(item).any());
        grow_it();
        EXPECT_THROW(reporter.db.before_long_reading(), Cancelled);
        ASSERT_EQ(reporter.ui.waits.size(), 10U);
        EXPECT_THAT(reporter.ui.waits, testing::Each(oldest_named));
        EXPECT_THAT(reporter.ui.paused_for, testing::Each(testing::Le(100ms)));

        // Begun longer ago than the report's patience, beside a younger reading, it is waited for all the same.
        reporter.ui.waits.clear();
        reporter.ui.on_wait = [] {};
        reporter.db.longest_wait_for_a_reading = 50ms;
        clerk.db.snapshot([&] {
            EXPECT_TRUE(clerk.db.rows(item).any());
            reporter.db.before_long_reading();
        });
        EXPECT_THAT(reporter.ui.waits, told_only(oldest_named));
    });
    reporter.ui.waits.clear();
    reporter.db.longest_wait_for_a_reading = 30s;
    reporter.db.before_long_reading();
    EXPECT_THAT(reporter.ui.waits, testing::IsEmpty());
}

// Readings of PEÑAROL, here, and of the clerk F05, and a report that waits for each a moment at most.
class TheLogsReadings : public TheLog {
protected:
    TheLogsReadings() {
        db.set_workstation("PEÑAROL");
        clerk.db.set_workstation("F05");
        reporter.ui.on_wait = [] {};
        reporter.db.longest_wait_for_a_reading = 50ms;
    }

    static auto waited_for(const Text& workstation) {
        return told_only("El informe espera que el puesto " + workstation + " termine su lectura.");
    }

    // Runs `work` inside a reading of the clerk that began once all of the log was written, in a reading here that
    // has ended since.
    void beside_a_reading_begun_after_the_log(const std::function<void()>& work) {
        db.snapshot([&] {
            EXPECT_TRUE(db.rows(item).any());
            grow_it();
        });
        clerk.db.snapshot([&] {
            EXPECT_TRUE(clerk.db.rows(item).any());
            work();
        });
    }

    Desk reporter{folder}, clerk{folder};
};

// A reading that has ended is told to the others no longer: a report waits for the one under way, by name, and not
// for another workstation's that began before it.
TEST_F(TheLogsReadings, IsWaitedForByAReportForAReadingUnderWayAndNotForOneEnded) {
    db.snapshot([&] { EXPECT_TRUE(db.rows(item).any()); });
    clerk.db.snapshot([&] {
        EXPECT_TRUE(clerk.db.rows(item).any());
        grow_it();
        reporter.db.before_long_reading();
    });
    EXPECT_THAT(reporter.ui.waits, waited_for("F05"));
}

// A reading that began once all of the log was written keeps none of it from being copied: a report that begins beside
// it copies the log whole and waits for nobody, though that reading still keeps the log from starting again.
TEST_F(TheLogsReadings, IsNotWaitedForByAReportForAReadingThatKeepsNothingOfItFromBeingCopied) {
    beside_a_reading_begun_after_the_log([&] {
        ASSERT_GT(length(), engine::long_log_bytes);
        reporter.db.before_long_reading();
    });
    EXPECT_THAT(reporter.ui.waits, testing::IsEmpty());
}

// Another workstation's copy of the log under way keeps back nothing but for its moment: a report that begins beside
// it, and beside a reading that began once all of the log was written, lets the copy end in silence, a moment at most,
// and names no reading. The copy under way is its lock on the log's index, as SQLite takes it.
TEST_F(TheLogsReadings, IsNotWaitedForByAReportForAReadingWhileAnotherWorkstationCopiesTheLog) {
    beside_a_reading_begun_after_the_log([&] {
        const int index = ::open(QFile::encodeName(folder.path_of("qev.sqlite-shm")).constData(), O_RDWR | O_CLOEXEC);
        ASSERT_GE(index, 0);
        const auto closing = qScopeGuard([&] { ::close(index); });
        // The lock of the one who copies, past the index's header; taken once a copy that a workstation's own copier
        // may have begun as the log grew has ended.
        struct flock copying {};
        copying.l_type = F_WRLCK;
        copying.l_whence = SEEK_SET;
        copying.l_start = 121;
        copying.l_len = 1;
        ASSERT_EQ(fcntl(index, F_OFD_SETLKW, &copying), 0);
        reporter.db.before_long_reading();
    });
    EXPECT_THAT(reporter.ui.waits, testing::IsEmpty());
}

// Each report waits its own patience: the next waits again for the reading that an earlier one gave up on.
TEST_F(TheLogsReadings, IsWaitedForByEachReportItsPatienceAgain) {
    db.snapshot([&] {
        EXPECT_TRUE(db.rows(item).any());
        grow_it();
        for (const char* const report : {"the first", "the next"}) {
            reporter.ui.waits.clear();
            reporter.db.before_long_reading();
            EXPECT_THAT(reporter.ui.waits, waited_for("PEÑAROL")) << report;
        }
    });
}

// A result read as it comes outside any transaction is a reading like a snapshot's: a report that begins while it keeps
// the log long waits for it, by name. Once the result has ended, a report waits for a reading under way, begun after
// it, by that one's name. The result, over a table, never ends by itself, so that it is still being read as its first
// row is used: its rows come far apart, each wide enough to be handed on as it comes.
TEST_F(TheLogsReadings, IsWaitedForByAReportForAResultReadAsItComesOutsideATransactionUntilItEnds) {
    const char* const endless =
        "WITH RECURSIVE up(n) AS (SELECT code FROM item UNION ALL SELECT n + 1 FROM up)"
        " SELECT hex(zeroblob(40000)) FROM up WHERE n % 1000000 = 1";
    db.select_while(endless, {}, [&](const SqlRow&) {
        grow_it();
        reporter.db.before_long_reading();
        return false;
    });
    EXPECT_THAT(reporter.ui.waits, waited_for("PEÑAROL"));
    reporter.ui.waits.clear();
    clerk.db.snapshot([&] {
        EXPECT_TRUE(clerk.db.rows(item).any());
        there.db.insert(item, {2, 1});
        grow_it();
        reporter.db.before_long_reading();
    });
    EXPECT_THAT(reporter.ui.waits, waited_for("F05"));
}

// A report that begins while the log is long and another program is in the middle of a long write lets it be for a
// moment at most, and tells its clerk nothing: the test commits that write only after, so that a report that waited
// for it would wait for ever. That write's commit, or the next, has the log start again once the report's reading no
// longer needs it.
TEST_F(TheLog, KeepsNoReportWaitingForALongWriteAndStartsAgainOnceTheReportsReadingEnds) {
    Desk reporter{folder};
    SqliteConnection writer{folder.path_of("qev.sqlite")};
    ASSERT_TRUE(writer.run("PRAGMA wal_autocheckpoint = 0"));
    db.snapshot([&] {
        EXPECT_TRUE(db.rows(item).any());
        grow_it();
    });
    ASSERT_TRUE(writer.run("BEGIN IMMEDIATE"));
    ASSERT_TRUE(writer.run("INSERT INTO item (shelf, code) VALUES (4, 1)"));
    reporter.db.before_long_reading();
    EXPECT_THAT(reporter.ui.waits, testing::IsEmpty());
    reporter.db.snapshot([&] {
        EXPECT_TRUE(reporter.db.rows(item).any());
        ASSERT_TRUE(writer.run("COMMIT"));
    });
    write_until_cut_back(7);
    EXPECT_LE(length(), engine::kept_log_bytes);
}

// A copy written over the file while the log is long, written by another program that copies nothing of it: a report
// that begins then copies nothing of the log into the copy, though nothing told it that the file changed.
TEST_F(TheLog, IsCopiedIntoNoCopyWrittenOverTheFile) {
    there.db.back_up(Settings{folder.path()}, folder.path_of("copia.sqlite"), {&item, &remark});
    SqliteConnection writer{folder.path_of("qev.sqlite")};
    ASSERT_TRUE(writer.run("PRAGMA wal_autocheckpoint = 0"));
    ASSERT_TRUE(
        writer.run("WITH RECURSIVE line(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM line WHERE n < 9000) "
                   "INSERT INTO remark (topic, words) SELECT 'nota', printf('%.2000c', 'x') FROM line"));
    ASSERT_GT(length(), engine::long_log_bytes);
    folder.write("qev.sqlite", folder.read("copia.sqlite"));
    db.before_long_reading();
    EXPECT_TRUE(folder.read("qev.sqlite") == folder.read("copia.sqlite")) << "the log went into the copy";
}

// The workstation's connection waits for others through its engine's own wait, which hears Esc, and a copy of the log
// on that connection leaves it so: after a report's copy, a store that meets another program's write waits for it in
// one wait, blocked in the statement that waits, and stores once the other commits. A timeout of SQLite's own, set
// for the copy, would have replaced that wait: the store would be refused at once and tried again, between statements.
TEST_F(TheLog, LeavesTheConnectionsOwnWaitForOthersAfterACopyOnIt) {
    db.snapshot([&] {
        EXPECT_TRUE(db.rows(item).any());
        grow_it();
    });
    db.before_long_reading();
    SqliteConnection writer{folder.path_of("qev.sqlite")};
    ASSERT_TRUE(writer.run("BEGIN IMMEDIATE"));
    std::vector<bool> blocked_in_a_statement;
    here.ui.on_wait = [&] {
        if (blocked_in_a_statement.empty()) {
            EXPECT_TRUE(writer.run("COMMIT"));
        }
        blocked_in_a_statement.push_back(here.ui.in_statement());
    };
    db.insert(item, {2, 1});
    EXPECT_TRUE(db.exists(item, 2, 1));
    EXPECT_THAT(blocked_in_a_statement, testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(true)));
}

// After a copy that found all of the log in the file, another program's commit leaves a little of it to copy. The next
// commit's writer copies it himself, so that the log starts again with the commit after: here with nobody else to do
// it, as the copier cannot open the file.
TEST_F(TheLog, StartsAgainAfterTheWritersCommitThatLeavesLittleToCopy) {
    const Text database = folder.path_of("qev.sqlite");
    SqliteConnection writer{database};
    ASSERT_TRUE(writer.run("PRAGMA wal_autocheckpoint = 0"));
    ASSERT_TRUE(writer.run("SELECT count(*) FROM item"));
    const UnopenedBySqlite unopened{database};
    db.snapshot([&] {
        EXPECT_TRUE(db.rows(item).any());
        grow_it();
    });
    ASSERT_TRUE(writer.run("BEGIN IMMEDIATE"));
    there.db.before_long_reading();
    ASSERT_TRUE(writer.run("INSERT INTO item (shelf, code) VALUES (6, 0)"));
    ASSERT_TRUE(writer.run("COMMIT"));
    there.db.insert(item, {6, 1});
    there.db.insert(item, {6, 2});
    EXPECT_LE(length(), engine::kept_log_bytes);
}

// A copier that cannot open the file returns, saying why on the status line once; the next commit that asks for a copy
// starts it again, and the log starts again once it can be copied.
TEST_F(TheLog, IsCopiedByACopierStartedAgainAfterItFailedAndWhatItMetIsTold) {
    db.snapshot([&] {
        EXPECT_TRUE(db.rows(item).any());
        const UnopenedBySqlite unopened{folder.path_of("qev.sqlite")};
        grow_it(qint64{8} << 20);
    });
    while (there.ui.status_messages.empty()) {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
    EXPECT_THAT(
        there.ui.status_messages,
        testing::ElementsAre("El registro de la base de datos no se pudo copiar en qev.sqlite: no se pudo abrir "
                             "la base de datos para escribir en ella. Se intentará de nuevo con la próxima "
                             "grabación."));
    write_until_cut_back(3);
    EXPECT_LE(length(), engine::kept_log_bytes);
}

// Once a long reading ends, what the log gathered beside it can be copied into the file: however much that is, the
// clerk who stores next does not copy it himself. Here the copier cannot open the file, and nothing of the log reaches
// it.
TEST_F(TheLog, IsCopiedAfterALongReadingBesideTheClerksRatherThanByTheNextOfThem) {
    const Text database = folder.path_of("qev.sqlite");
    Desk clerk{folder};
    const UnopenedBySqlite unopened{database};
    db.snapshot([&] {
        EXPECT_TRUE(db.rows(item).any());
        grow_it(8 * engine::long_log_bytes);
    });
    const qint64 before = QFileInfo{database}.size();
    clerk.db.insert(item, {2, 1});
    EXPECT_EQ(QFileInfo{database}.size(), before);
}

// A copy of the log into the file, a page of which the test holds in the middle of it. First, so that every connection
// of the test reaches the file through the holder. The log is grown by another program, which copies none of it, so
// that the copy held is the first that anybody makes.
class TheLogsCopy : protected HeldPage, public TheLog {
protected:
    // A page left held would keep the workstations from closing.
    void TearDown() override { let_go(); }

    void grow_it_elsewhere() {
        SqliteConnection elsewhere{folder.path_of("qev.sqlite")};
        ASSERT_TRUE(elsewhere.run("PRAGMA wal_autocheckpoint = 0"));
        while (length() <= engine::long_log_bytes)
            ASSERT_TRUE(
                elsewhere.run("WITH RECURSIVE up(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM up WHERE n < 1000)"
                              " INSERT INTO remark (topic, weight, words)"
                              " SELECT 'nota', 0, hex(randomblob(1000)) FROM up"));
    }
};

// A workstation that closes while its copier is in the middle of a long log interrupts the copy where it is, rather
// than waiting for the rest of it: the copy writes the page held and no other. One that waited would wait here for
// ever.
TEST_F(TheLogsCopy, IsInterruptedWhereItIsAsItsWorkstationCloses) {
    std::optional<Desk> closing{std::in_place, folder};
    grow_it_elsewhere();
    hold_the_next();
    closing->db.insert(item, {2, 1});
    wait_until_holding();
    closing.reset();
    EXPECT_LE(written(), 2);
}

// Esc in the middle of a report's copy of a long log, before its first reading, interrupts the copy where it is: it
// writes the page held and no other, where one that went on, once the window is painted again, would write every page
// of the log.
TEST_F(TheLogsCopy, IsInterruptedWhereItIsByEscBeforeAReportsFirstReading) {
    Desk reporter{folder};
    grow_it_elsewhere();
    hold_the_next();
    bool pressed = false;
    reporter.ui.on_keep_alive = [&] {
        if (pressed) return let_go();
        if (!is_holding()) return;
        pressed = true;
        throw Cancelled{};
    };
    EXPECT_THROW(reporter.db.before_long_reading(), Cancelled);
    EXPECT_TRUE(pressed);
    EXPECT_LE(written(), 2);
}

// A report's copy held past its first second says so on the status line, and that Esc stops it, until it ends: the
// test lets it go only once it is told, and the copy goes on to its end.
TEST_F(TheLogsCopy, HeldPastItsFirstSecondSaysSoUntilItEnds) {
    Desk reporter{folder};
    grow_it_elsewhere();
    hold_the_next();
    bool told = false;
    reporter.ui.on_keep_alive = [&] {
        if (told || reporter.ui.told() != "Procesando en la base de datos... (Esc cancela)") return;
        told = true;
        let_go();
    };
    reporter.db.before_long_reading();
    EXPECT_TRUE(told);
    EXPECT_EQ(reporter.ui.told(), "");
    EXPECT_GT(written(), 2);
}

}  // namespace
}  // namespace qev
