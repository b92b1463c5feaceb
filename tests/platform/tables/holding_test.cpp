// A run that has tables to itself.
#include "platform/tables/holding.h"

#include "platform/core/failure.h"
#include "small_tables.h"
#include "support/test_station.h"
#include "support/testing.h"

namespace qev {
namespace {

using testing::ElementsAre;

TEST(Holding, WaitsForEveryRowHoldsThemAllAndUndoesEverythingOnAFailure) {
    TestFolder folder{TestFolder::Tables::none};
    Desk there{folder};
    TestStation here{folder};
    RecordLock theirs = there.db.try_lock(item, {1, 2});
    here.ui.once_between_tries([&] { theirs.release(); });

    EXPECT_THROW(run_holding(here.ws, {&item, &remark},
                             [&] {
                                 EXPECT_FALSE(there.db.try_lock(item, {1, 7}));
                                 EXPECT_FALSE(there.db.try_lock(remark, {"a", 1}));
                                 here.db.insert(item, {1, 7});
                                 here.ui.show_status_message("a medias");
                                 throw Failure{"falla"};
                             }),
                 Failure);
    EXPECT_THAT(here.ui.waits, told_only("ITEM reservado por otro"));
    EXPECT_THAT(codes(there.db.walk(item)), testing::IsEmpty());
    EXPECT_TRUE(there.db.try_lock(item, {1, 7}));
    EXPECT_EQ(here.ui.status_messages.back(), "");
}

// Its statement counts for minutes unless Esc stops it. A run that the user left with Esc and a yes is undone as any
// other, but the status line, rather than clear, still says that it was left.
TEST(Holding, LeftByTheUserItIsUndoneAndTheStatusLineStillSaysSo) {
    fails_if_it_hangs_for(std::chrono::seconds{60});
    TestFolder folder{TestFolder::Tables::none};
    Desk there{folder};
    TestStation here{folder};
    here.ui.on_escape_poll = [polls = 0]() mutable { return ++polls == 3; };
    here.ui.expect_box("Cancela el programa (S/N)?", Answer::yes);

    EXPECT_THROW(run_holding(here.ws, {&item},
                             [&] {
                                 here.db.insert(item, {1, 7});
                                 here.ui.show_status_message("a medias");
                                 here.db.execute(
                                     "WITH RECURSIVE up(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM up WHERE n < "
                                     "2000000000) UPDATE item SET global = (SELECT max(n) FROM up)");
                             }),
                 Cancelled);
    EXPECT_EQ(here.ui.status_messages.back(), "Programa cancelado por el usuario");
    EXPECT_FALSE(there.db.exists(item, 1, 7));
}

}  // namespace
}  // namespace qev
