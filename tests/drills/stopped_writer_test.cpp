// Clerks type entries while one workstation stops in the middle of its turn to write, as a machine frozen or a laptop
// closed would, is then continued, and is then killed.
#include <chrono>
#include <csignal>
#include <iostream>

#include "accounting/journal/posting.h"
#include "programs/database_maintenance.h"
#include "programs/journal.h"
#include "schema/journal.h"
#include "startup/workstation_claim.h"
#include "support/books.h"
#include "support/killed_processes.h"
#include "support/test_station.h"

namespace qev {
namespace {

constexpr int clerks = 6;
constexpr auto stopped_name = "PARADO";
// Each clerk tells of each pause of its waits: on a server, where each try waits a tenth of a second, enough for
// minutes of them.
constexpr int most_news = 10'000;

enum class Kind { writing, stored, stopping, stored_in_turn, told_busy, told_whom, told_not_stored, broken };
using enum Kind;
using Harness = KilledProcesses<Kind>;

// As through the journal's console: the header first, its lines when the entry is confirmed. What the clerk was told
// while it waited goes to the test, with the clerk's number.
[[noreturn]] void type_entries(TestFolder& shared, unsigned clerk, int pipe) {
    TestStation station{shared, Text{"CAJA%1"}.arg(clerk + 1)};
    station.ui.pauses = true;
    station.ui.on_wait = [&] {
        Harness::send(pipe, station.ui.waits.back().contains(stopped_name) ? told_whom : told_busy,
                      static_cast<int>(clerk));
    };
    const RecordLock claim = claim_workstation_name(station.ws);
    for (;;) {
        int number = 0;
        pgenras(station.ws, number);
        pgrcaas(station.ws, number, day("15/01/2024"), general_journal, 1);
        Entry entry = load_entry(station.db, number).value();
        entry.lines = {debit(101, 10), credit(101, 10)};
        change_entry(station.db, entry);
        presras(station.ws, number);
        Harness::send(pipe, stored, number);
    }
}

// Its entries, on a day of their own, so that they are told from the clerks' whatever their numbers: one that a server
// left unstored gives its number again.
const auto stopped_day = "16/01/2024";

// Stops after the first of two entries that it stores together, and tells whether they were stored once continued.
[[noreturn]] void stop_in_turn(TestFolder& shared, int pipe) {
    TestStation station{shared, stopped_name};
    station.ui.on_wait = [] {};
    const RecordLock claim = claim_workstation_name(station.ws);
    int first = 0;
    const Text failure = failure_of([&] {
        station.db.transaction([&] {
            first = add_entry(station.db, entry_of(stopped_day, {debit(101, 10), credit(101, 10)}));
            Harness::send(pipe, stopping, first);
            std::raise(SIGSTOP);
            add_entry(station.db, entry_of(stopped_day, {debit(101, 10), credit(101, 10)}));
        });
    });
    std::cerr << "The workstation continued was told: " << failure.toStdString() << '\n';
    Harness::send(pipe, failure == "(no failure)" ? stored_in_turn : told_not_stored);
    for (;;) pause();
}

class StoppedWriter : public Harness {
protected:
    // The clerks tell of every pause of their waits, so news come while nothing is stored: a minute ends the wait.
    void listen_until_stored(std::size_t count) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::minutes{1};
        listen_until([&] { return heard[stored].size() >= count || std::chrono::steady_clock::now() > until; },
                     most_news);
    }

    // What each clerk was told while it waited.
    void show_what_clerks_were_told() {
        for (int clerk = 0; clerk < clerks; ++clerk)
            std::cout << "CAJA" << clerk + 1 << ": " << heard[told_busy].count(clerk)
                      << " pauses told it waits for another, " << heard[told_whom].count(clerk)
                      << " for the stopped one by name\n";
    }
};

// A server that let the stopped one hold the turn would keep the others waiting for ever.
TEST_F(StoppedWriter, HoldsUpTheOthersForABoundedWhileAndLeavesNoEntryHalfStoredNorWithoutLines) {
    fails_if_it_hangs_for(std::chrono::seconds{100});
    start_beside(clerks, [&](unsigned clerk, int pipe) { type_entries(shared, clerk, pipe); });
    listen_until_stored(2 * clerks);
    const std::set<pid_t> clerks_alive = alive;
    start_beside(1, [&](unsigned, int pipe) { stop_in_turn(shared, pipe); });
    pid_t stopper = 0;
    for (const pid_t process : alive)
        if (!clerks_alive.contains(process)) stopper = process;
    listen_until([&] { return !heard[stopping].empty(); }, most_news);
    ASSERT_FALSE(heard[stopping].empty());
    int status = 0;
    ASSERT_EQ(waitpid(stopper, &status, WUNTRACED), stopper);
    ASSERT_TRUE(WIFSTOPPED(status));

    // On a server the others store again once the server has ended the stopped one's turn; on one machine they wait,
    // told whom for, as long as it stays stopped.
    const auto stopped_at = std::chrono::steady_clock::now();
    const std::size_t stored_before = heard[stored].size();
    if (testing_on_postgresql()) {
        listen_until_stored(stored_before + 2 * clerks);
        ASSERT_GE(heard[stored].size(), stored_before + 2 * clerks) << "the office stored nothing more";
        EXPECT_LT(std::chrono::steady_clock::now() - stopped_at, std::chrono::minutes{1});
    } else {
        const auto clerks_told_whom = [&] {
            return std::set<int>{heard[told_whom].begin(), heard[told_whom].end()}.size();
        };
        listen_until([&] { return clerks_told_whom() == clerks; }, most_news);
        EXPECT_EQ(clerks_told_whom(), std::size_t{clerks}) << "clerks told the name of the workstation in its turn";
    }

    // Continued, it is told that nothing was stored on a server, where it lost its turn; on one machine it stores.
    kill(stopper, SIGCONT);
    listen_until([&] { return heard[told_not_stored].size() + heard[stored_in_turn].size() > 0; }, most_news);
    EXPECT_EQ(heard[told_not_stored].size(), testing_on_postgresql() ? 1u : 0u);
    EXPECT_EQ(heard[stored_in_turn].size(), testing_on_postgresql() ? 0u : 1u);

    kill(stopper, SIGKILL);
    waitpid(stopper, nullptr, 0);
    alive.erase(stopper);
    const std::size_t stored_after_the_kill = heard[stored].size();
    listen_until_stored(stored_after_the_kill + 2 * clerks);
    EXPECT_GE(heard[stored].size(), stored_after_the_kill + 2 * clerks) << "the office stored nothing after the kill";
    stop_all();
    show_what_clerks_were_told();
    EXPECT_THAT(heard[broken], testing::IsEmpty());

    TestStation here{shared, "CONTADURIA"};
    here.ui.on_wait = [] {};
    // The stopped one's two entries stand or fall together.
    EXPECT_EQ(here.db.walk(cabast).where(&Cabast::fecha_asie, day(stopped_day)).count(),
              testing_on_postgresql() ? 0 : 2);
    if (!here.db.is_file()) here.ui.expect_box(what_the_check_looks_at(here.db));
    chkindx(here.ws, false);
    EXPECT_THAT(without_lines(here.db), testing::IsEmpty());
    EXPECT_THAT(disagreements(here.db), testing::IsEmpty());
}

}  // namespace
}  // namespace qev
