// The copies of the salary items' fields in the liquidated lines.
#include <gmock/gmock.h>

#include "programs/database_maintenance.h"
#include "schema/liquidation.h"
#include "schema/salary_items.h"
#include "support/test_station.h"

namespace qev {
namespace {

using testing::ElementsAre;

// Gives pem_hade first and pcal_hade second, the reverse of the order in which the fixture's rows
// list them. The pairs come in the order of the walk, on which the tests rely.
std::vector<std::pair<int, int>> copies(Database& db) {
    std::vector<std::pair<int, int>> found;
    for (const Sueuni& line : db.walk(sueuni)) found.emplace_back(line.pem_hade, line.pcal_hade);
    return found;
}

class Redundancy : public testing::Test {
protected:
    Redundancy() {
        // Item 7, which the third line names, is left out here on purpose.
        db.insert_all(habyde, {{.cod_hade = 1, .pcal_hade = 10, .pem_hade = 11},
                               {.cod_hade = 2, .pcal_hade = 20, .pem_hade = 21}});
        const Date day = date_from_ymd(2026, 11, 30);
        // Stale, current, and of an item that is gone.
        db.insert_all(sueuni, {{"MEN", day, 1, 1, 0, 5}, {"MEN", day, 1, 2, 20, 21}, {"MEN", day, 2, 7, 3, 4}});
    }

    TestStation here;
    // Bound to the station above, which must be declared first.
    Database& db = here.db;
};

TEST_F(Redundancy, CopiesTheItemsFieldsZeroesAGoneItemsAndHoldsTheLinesMeanwhile) {
    TestStation there{here.folder, "PUESTO2"};
    // Holds the second line, whose copies are already current, so even a line that needs no change
    // is waited for.
    RecordLock theirs = there.db.try_lock(sueuni, {"MEN", date_from_ymd(2026, 11, 30), 1, 2});
    // The lock is let go between two tries, so the reload meets it once and then goes on.
    here.ui.once_between_tries([&] { theirs.release(); });

    reload_item_redundancy(here.ws);
    // The first line goes from 5 and 0 to its item's 11 and 10, the second stays, and the third
    // falls from 4 and 3 to zeros.
    EXPECT_THAT(copies(db), ElementsAre(std::pair{11, 10}, std::pair{21, 20}, std::pair{0, 0}));
    EXPECT_THAT(here.ui.waits, told_only("SUEUNI reservado por otro"));
    EXPECT_THAT(here.ui.status_messages, ElementsAre("Loading redundancy in table SUEUNI ...", ""));

    // A second run over current copies must change nothing.
    reload_item_redundancy(here.ws);
    EXPECT_THAT(copies(db), ElementsAre(std::pair{11, 10}, std::pair{21, 20}, std::pair{0, 0}));
}

TEST_F(Redundancy, TheUtilityAsksAndRunsOnlyOnYes) {
    here.ui.expect_box("¿Actualiza los datos redundantes (S/N)?", Answer::no);
    precarga(here.ws);
    // The first line still has its stale values, which shows that nothing ran.
    EXPECT_EQ(copies(db)[0], (std::pair{5, 0}));

    here.ui.expect_box("¿Actualiza los datos redundantes (S/N)?", Answer::yes);
    precarga(here.ws);
    EXPECT_EQ(copies(db)[0], (std::pair{11, 10}));
    EXPECT_EQ(here.ui.boxes.back().default_answer, Answer::no);
}

}  // namespace
}  // namespace qev
