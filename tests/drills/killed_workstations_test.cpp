// Eight processes work on the journal at once, and are killed one after another in the middle of their writes.
#include <QThread>

#include "programs/database_maintenance.h"
#include "programs/journal.h"
#include "programs/journal_maintenance.h"
#include "schema/users.h"
#include "startup/workstation_claim.h"
#include "support/books.h"
#include "support/killed_processes.h"
#include "support/test_station.h"

namespace qev {
namespace {

constexpr int processes = 8;
constexpr int kills = 200;
constexpr int lines_per_entry = 4;

enum class Kind { writing, stored, deleting, deleted, not_deleted, rebuilt, finished, claimed, told_busy, broken };
using enum Kind;
using Harness = KilledProcesses<Kind>;

class Worker {
public:
    Worker(TestFolder& shared, int pipe, unsigned seed) : station_{shared}, pipe_{pipe}, random_{seed} {
        station_.ui.on_wait = [this] {
            if (station_.ui.waits.back().startsWith("Base de datos ocupada")) tell(told_busy);
        };
        db_.before_write = [this] { tell(writing); };
    }

    [[noreturn]] void work() {
        for (;;) {
            const int recent = db_.find_or_blank(numast, general_numerator).ult_asto - below(6), choice = below(10);
            if (choice < 5) {
                tell(stored, add_entry(db_, new_entry()));
            } else if (choice < 7) {
                gets_hold([&] { tell(stored, reverse_entry(db_, recent, 1)); });
            } else if (choice < 9) {
                tell(deleting, recent);
                tell(gets_hold([&] { delete_entry(db_, recent); }) ? deleted : not_deleted, recent);
            } else {
                rebuild();
            }
        }
    }

private:
    Entry new_entry() {
        Entry entry = entry_of(below(2) == 0 ? "15/01/2024" : "15/02/2024", {});
        while (entry.lines.size() < lines_per_entry) {
            const Decimal amount = Decimal::from_units(1 + below(1'000'000), 2);
            entry.lines.push_back(in_branch(1 + below(2), debit(1 + below(4), amount, amount, amount)));
            entry.lines.push_back(in_branch(1 + below(2), credit(1 + below(4), amount, amount, amount)));
        }
        entry.footer = {{.pie_concep = "Venta"}};
        return entry;
    }

    // Never February, so that a rebuild cannot hide what a kill has broken.
    void rebuild() {
        below(2) == 0 ? presaco(station_.ws, day("01/01/2024"))
                      : precaca(station_.ws, day("01/01/2024"), day("31/01/2024"));
        tell(rebuilt);
    }

    static bool gets_hold(const std::function<void()>& change) {
        const Text failure = failure_of(change);
        if (failure == "(no failure)") return true;
        require(failure == MissingRow{}.message() || failure == "Registro  reservado por otro", failure);
        return false;
    }

    void tell(Kind kind, int entry = 0) { Harness::send(pipe_, kind, entry); }
    int below(int limit) { return static_cast<int>(random_() % limit); }

    TestStation station_;
    Database& db_ = station_.db;
    int pipe_;
    std::mt19937 random_;
};

class KilledWorkstations : public Harness {};

TEST_F(KilledWorkstations, LoseNoAcknowledgedEntryAndLeaveNoneHalfStored) {
    kill_among(processes, kills, 12, 24, [&](unsigned seed, int pipe) { Worker{shared, pipe, seed}.work(); });
    stop_all();

    TestStation here{shared};
    here.ui.on_wait = [] {};
    ASSERT_GT(heard[stored].size(), 50u);
    EXPECT_THAT(heard[broken], testing::IsEmpty());
    EXPECT_THAT(heard[deleted], testing::Not(testing::IsEmpty()));
    EXPECT_THAT(heard[rebuilt], testing::Not(testing::IsEmpty()));
    EXPECT_THAT(disagreements(here.db), testing::IsEmpty());
    // Writers take turns in the order in which they ask, and the dead hold up nobody.
    EXPECT_EQ(heard[told_busy].size(), 0u) << "times a worker was told that the database is busy";

    for (const int number : heard[stored]) {
        EXPECT_EQ(heard[stored].count(number), 1u) << number << " was given twice";
        const bool may_be_deleted = heard[deleting].count(number) > heard[not_deleted].count(number);
        EXPECT_TRUE(may_be_deleted || here.db.exists(cabast, number)) << number << " is lost";
    }
    for (const Cabast& header : here.db.walk(cabast)) {
        const Entry entry = load_entry(here.db, header.nro_asient).value();
        EXPECT_FALSE(heard[deleted].contains(header.nro_asient)) << header.nro_asient << " came back";
        EXPECT_TRUE(entry.lines.size() == lines_per_entry && entry.footer.size() == 1) << header.nro_asient;
    }
    // The dead hold nothing: this would wait for ever.
    for (const TableSchema* table : std::initializer_list<const TableSchema*>{&cabast, &cosame, &numast})
        here.db.lock_all_records(*table);
}

// Clerks typing new entries, each under a name of the office, are killed at any moment. As in the journal's console,
// an entry's header is stored before the clerk types, and its lines come when the entry is confirmed.
class KilledClerks : public KilledProcesses<Kind> {
protected:
    static constexpr int clerks = 4;
    static inline const QStringList names{"CAJA1", "CAJA2", "CAJA3", "CAJA4", "CAJA5", "CAJA6", "CAJA7", "CAJA8"};

    [[noreturn]] static void type_entries(TestFolder& shared, unsigned seed, int pipe) {
        std::mt19937 random{seed};
        // Any name that nobody holds, the first free one from a name of its own: that of a clerk killed, once the
        // system has seen the kill, or one that another clerk left behind and nobody took again.
        for (qsizetype tried = 0, first = random() % names.size(); tried < names.size(); ++tried) {
            const Text& name = names[(first + tried) % names.size()];
            TestStation station{shared, name};
            station.ui.on_wait = [] {};
            RecordLock claim;
            if (failure_of([&] { claim = claim_workstation_name(station.ws); }) != "(no failure)") continue;
            station.db.before_write = [&] { Harness::send(pipe, writing); };
            for (;;) {
                int number = 0;
                pgenras(station.ws, number);
                pgrcaas(station.ws, number, day("15/01/2024"), general_journal, 1);
                Harness::send(pipe, stored, number);
                Entry entry = load_entry(station.db, number).value();
                entry.lines.assign(random() % 3, debit(101, 10));
                if (!entry.lines.empty()) change_entry(station.db, entry);
                presras(station.ws, number);
                Harness::send(pipe, finished, number);
            }
        }
        refuse("No name was free");
    }
};

TEST_F(KilledClerks, LeaveNoEntryWithoutLinesOnceTheirNamesAreClaimedAgainOrTheCompanyIsChecked) {
    const auto typing = [&](unsigned seed, int pipe) { type_entries(shared, seed, pipe); };
    kill_among(clerks, 80, 5, 12, typing);
    TestStation here{shared, "CONTADURIA"};
    here.ui.on_wait = [] {};
    const auto noted_rows = [&] { return here.db.walk(login).where(&Login::wkstdtip, entry_being_typed).all(); };
    // The clerks are killed, all of them, and started again, until two names that nobody holds keep a note: with
    // nobody alive nobody can take them again meanwhile, so that some are surely left for the check to clean.
    const auto left_by_the_dead = [&] {
        kill_all();
        return std::ranges::count_if(noted_rows(),
                                     [&](const Login& row) { return !is_at_work(here.ws, row.logiwkst); });
    };
    for (unsigned round = 0; round < 40 && left_by_the_dead() < 2 && !HasFailure(); ++round)
        kill_among(clerks, clerks + 8, 100 + round, 12, typing);
    stop_all();
    EXPECT_THAT(heard[broken], testing::IsEmpty());

    // Killed while typing: some of these were cleaned already, as their names were claimed again.
    ASSERT_GE(heard[stored].size() - heard[finished].size(), 10u);
    // Of the names left noted, every other one is claimed again, and cleans what it left, and only that; the rest no
    // clerk takes again, and are for the check to clean.
    const std::vector<Login> noted = noted_rows();
    ASSERT_GE(noted.size(), 2u) << "names left noted by the kills";
    std::vector<int> left_for_the_check;
    for (std::size_t at = 0; at < noted.size(); ++at) {
        if (at % 2 == 0) {
            TestStation again{shared, noted[at].logiwkst};
            const RecordLock claim = claim_workstation_name(again.ws);
        } else if (!here.db.walk(linast).matching(noted[at].wkstdnro).any()) {
            left_for_the_check.push_back(noted[at].wkstdnro);
        }
    }
    EXPECT_THAT(without_lines(here.db), testing::UnorderedElementsAreArray(left_for_the_check));
    EXPECT_EQ(here.db.walk(login).where(&Login::wkstdtip, entry_being_typed).count(), std::ssize(noted) / 2);
    // The check cleans what the others left.
    if (!here.db.is_file()) here.ui.expect_box(what_the_check_looks_at(here.db));
    chkindx(here.ws, false);
    EXPECT_THAT(without_lines(here.db), testing::IsEmpty());
    EXPECT_FALSE(here.db.walk(login).where(&Login::wkstdtip, entry_being_typed).any());
    EXPECT_THAT(disagreements(here.db), testing::IsEmpty());
}

// On a server the killed session may hold the name for a moment more: a copy started again at once waits for that
// moment, rather than being refused as if the killed one still ran. The server sees the kill last where the clerk
// was killed in the middle of a statement.
TEST_F(KilledClerks, ClaimTheirNamesAgainAtOnceAfterAKill) {
    TestStation here{shared, "CONTADURIA"};
    const auto running = [&] {
        if (!testing_on_postgresql()) return true;
        std::int64_t found = 0;
        here.db.select(
            "SELECT count(*) FROM pg_stat_activity WHERE datname = current_database() AND state = 'active' "
            "AND query LIKE 'SELECT pg_sleep%'",
            {}, [&](const SqlRow& row) { found = row.big_integer(0); });
        return found > 0;
    };
    for (std::size_t round = 0; round < 10 && !HasFailure(); ++round) {
        start_beside(1, [&](unsigned, int pipe) {
            TestStation clerk{shared, "CAJA1"};
            const RecordLock claim = claim_workstation_name(clerk.ws);
            Harness::send(pipe, claimed);
            if (testing_on_postgresql()) clerk.db.execute("SELECT pg_sleep(60)");
            for (;;) pause();
        });
        listen_until([&] { return heard[claimed].size() > round; }, 1);
        while (!running()) QThread::msleep(1);
        kill_all();
        TestStation again{shared, "CAJA1"};
        EXPECT_EQ(failure_of([&] { const RecordLock claim = claim_workstation_name(again.ws); }), "(no failure)")
            << "round " << round;
    }
}

}  // namespace
}  // namespace qev
