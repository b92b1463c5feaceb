// Workstations that read the journal while others post to it and are killed in the middle of their writes.
#include <QFileInfo>

#include "accounting/journal/entry.h"
#include "accounting/journal/posting.h"
#include "schema/journal.h"
#include "support/books.h"
#include "support/killed_processes.h"
#include "support/test_station.h"

namespace qev {
namespace {

constexpr int writers = 4, readers = 4;
constexpr int lines_per_entry = 4;

enum class Kind { writing, stored, looked, torn, told_busy, broken };
using enum Kind;
using Harness = KilledProcesses<Kind>;

void tell(int pipe, Kind kind, int what = 0) {
    Harness::send(pipe, kind, what);
}

[[noreturn]] void post(TestFolder& shared, unsigned seed, int pipe) {
    TestStation station{shared};
    station.ui.on_wait = [] {};
    station.db.before_write = [&] { tell(pipe, writing); };
    std::mt19937 random{seed};
    for (;;) {
        Entry entry = entry_of(random() % 2 == 0 ? "15/01/2024" : "15/02/2024", {});
        while (entry.lines.size() < lines_per_entry) {
            const Decimal amount = Decimal::from_units(1 + random() % 1'000'000, 2);
            entry.lines.push_back(debit(1 + random() % 4, amount, amount));
            entry.lines.push_back(credit(1 + random() % 4, amount, amount));
        }
        tell(pipe, stored, add_entry(station.db, entry));
    }
}

// What a clerk reads between postings, and in it whatever a writer had not finished: every entry in the journal
// balances, and so does the whole of it, at every moment.
[[noreturn]] void look_up(TestFolder& shared, int pipe) {
    TestStation station{shared};
    Database& db = station.db;
    station.ui.on_wait = [&] {
        if (station.ui.waits.back().startsWith("Base de datos ocupada")) tell(pipe, told_busy);
    };
    // The reader keeps the patience of a workstation, not none: after a writer killed inside its commit, SQLite has a
    // reader rebuild the log's index, and the others wait those milliseconds for it, not for a writer. That a read
    // never waits for a writer is shown beside a writer that holds its transaction open.
    for (;;) {
        const int last = db.find_or_blank(numast, general_numerator).ult_asto;
        for (int number = std::max(1, last - 5); number <= last; ++number) {
            const std::optional<Entry> entry = load_entry(db, number);
            if (entry && (entry->lines.size() != lines_per_entry || !movements_of(entry->lines).is_balanced()))
                tell(pipe, torn, number);
        }
        db.snapshot([&] {
            Decimal balance;
            for (const Linast& line : db.walk(linast)) balance += line.debe_haber == "D" ? line.imp_mn : -line.imp_mn;
            if (balance != 0) tell(pipe, torn);
        });
        tell(pipe, looked, last);
    }
}

class KilledWriters : public Harness {
protected:
    void SetUp() override {
        Harness::SetUp();
        start_beside(readers, [&](unsigned, int pipe) { look_up(shared, pipe); });
    }
};

TEST_F(KilledWriters, NeverTellAReaderTheDatabaseIsBusyNorShowItHalfAnEntry) {
    kill_among(writers, 200, 3, 12, [&](unsigned seed, int pipe) { post(shared, seed, pipe); });
    stop_all();

    EXPECT_THAT(heard[broken], testing::IsEmpty());
    ASSERT_GT(heard[stored].size(), 20u);
    ASSERT_GT(heard[looked].size(), 20u);
    EXPECT_EQ(heard[told_busy].size(), 0u) << "times a reader was told that the database is busy";
    EXPECT_THAT(heard[torn], testing::IsEmpty()) << "entries read half written";

    TestStation here{shared};
    here.ui.on_wait = [] {};
    for (const int number : heard[stored]) EXPECT_TRUE(here.db.exists(cabast, number)) << number << " is lost";
    EXPECT_THAT(disagreements(here.db), testing::IsEmpty());
}

// As a disk may leave it: the log that the killed writers left is damaged from somewhere on. What comes before the
// damage stands, and nothing after it is half read.
TEST_F(KilledWriters, LeaveALogThatWhenDamagedStillGivesWholeBooks) {
    if (testing_on_postgresql()) GTEST_SKIP() << "The server's files are not this process's to damage";
    kill_among(writers, 20, 4, 12, [&](unsigned seed, int pipe) { post(shared, seed, pipe); });
    stop_all();
    // Heard, rather than found ended when its turn to be killed comes, which it may not be yet.
    EXPECT_THAT(heard[broken], testing::IsEmpty()) << "processes that could not go on";
    const Text log = shared.path_of("qev.sqlite-wal");
    const QByteArray whole = shared.read("qev.sqlite-wal");
    ASSERT_GT(whole.size(), 64 * 1024) << "the writers left no log";

    std::mt19937 random{9};
    for (int round = 0; round < 8; ++round) {
        TestFolder copy{shared};
        QByteArray damaged = whole;
        const qsizetype from = random() % whole.size();
        for (qsizetype at = from; at < std::min(damaged.size(), from + 64); ++at)
            damaged[at] = static_cast<char>(random());
        copy.write("qev.sqlite-wal", damaged);
        copy.write("qev.sqlite-shm", shared.read("qev.sqlite-shm"));

        TestStation here{copy};
        here.ui.on_wait = [] {};
        EXPECT_THAT(disagreements(here.db), testing::IsEmpty()) << "damaged from " << from;
        for (const Cabast& header : here.db.walk(cabast))
            EXPECT_EQ(load_entry(here.db, header.nro_asient)->lines.size(), lines_per_entry) << header.nro_asient;
    }
}

}  // namespace
}  // namespace qev
