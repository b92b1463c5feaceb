// A run that has tables to itself.
#include "platform/tables/holding.h"

#include "small_tables.h"
#include "support/test_station.h"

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

}  // namespace
}  // namespace qev
