// A full office: twenty-five workstations post at once, one killed after another in the middle of its writes. Nobody
// holds the numbering but a posting, for the length of its transaction, so no clerk may be told that it is reserved;
// and writers take turns in the order in which they ask, so none waits long enough to be told that the database is
// busy.
#include "accounting/journal/posting.h"
#include "support/books.h"
#include "support/killed_processes.h"
#include "support/test_station.h"

namespace qev {
namespace {

constexpr int workstations = 25;
constexpr int kills = 60;
constexpr int lines_per_entry = 4;

enum class Kind { writing, stored, told_reserved, broken };
using enum Kind;
using Harness = KilledProcesses<Kind>;

class Clerk {
public:
    Clerk(TestFolder& shared, int pipe, unsigned seed) : station_{shared}, pipe_{pipe}, random_{seed} {
        station_.ui.on_wait = [this] {
            if (station_.ui.waits.back().endsWith("reservado por otro")) tell(told_reserved);
        };
        station_.db.before_write = [this] { tell(writing); };
        station_.ui.pauses = true;
    }

    [[noreturn]] void work() {
        for (;;) tell(stored, add_entry(station_.db, new_entry()));
    }

private:
    Entry new_entry() {
        Entry entry = entry_of("15/03/2024", {});
        while (entry.lines.size() < lines_per_entry) {
            const Decimal amount = Decimal::from_units(1 + below(1'000'000), 2);
            entry.lines.push_back(in_branch(1 + below(2), debit(1 + below(4), amount, amount, amount)));
            entry.lines.push_back(in_branch(1 + below(2), credit(1 + below(4), amount, amount, amount)));
        }
        entry.footer = {{.pie_concep = "Venta"}};
        return entry;
    }

    void tell(Kind kind, int entry = 0) { Harness::send(pipe_, kind, entry); }
    int below(int limit) { return static_cast<int>(random_() % limit); }

    TestStation station_;
    int pipe_;
    std::mt19937 random_;
};

class CrowdedOffice : public Harness {};

// Whether a clerk is ever told that the database is busy depends on the machine's speed, and is the bench's to show.
TEST_F(CrowdedOffice, NobodyIsToldOfAReservationThatNoLivingWorkstationHoldsAndNothingIsLost) {
    kill_among(workstations, kills, 34, 200, [&](unsigned seed, int pipe) { Clerk{shared, pipe, seed}.work(); });
    stop_all();

    TestStation here{shared};
    here.ui.on_wait = [] {};
    ASSERT_GT(heard[stored].size(), 200u);
    EXPECT_THAT(heard[broken], testing::IsEmpty());
    EXPECT_EQ(heard[told_reserved].size(), 0u) << "times a clerk was told that the numbering is reserved";
    EXPECT_THAT(disagreements(here.db), testing::IsEmpty());
    for (const int number : heard[stored]) {
        EXPECT_EQ(heard[stored].count(number), 1u) << number << " was given twice";
        const std::optional<Entry> entry = load_entry(here.db, number);
        EXPECT_TRUE(entry && entry->lines.size() == lines_per_entry) << number << " is lost or half stored";
    }
    // The dead hold nothing: this would wait for ever.
    for (const TableSchema* table : std::initializer_list<const TableSchema*>{&cabast, &cosame, &numast})
        here.db.lock_all_records(*table);
}

}  // namespace
}  // namespace qev
