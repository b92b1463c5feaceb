#include "small_tables.h"
#include "support/turn_holder.h"

namespace qev {
namespace {

using testing::ElementsAre;

class RecordLocks : public TablesTest {
protected:
    bool is_free(int code) { return static_cast<bool>(there.db.try_lock(item, {1, code})); }

    Desk there{folder};
};

TEST_F(RecordLocks, AreCountedAndNameOneRow) {
    RecordLock first = db.try_lock(item, {1, 1});
    RecordLock second = db.try_lock(item, {1, 1});
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(is_free(2));
    first.release();
    EXPECT_FALSE(is_free(1));
    second.release();
    EXPECT_TRUE(is_free(1));

    const RecordLock spelt = db.try_lock(remark, {"a", 1.5_d});
    EXPECT_FALSE(there.db.try_lock(remark, {"a  ", 1.50_d}));
    EXPECT_TRUE(there.db.try_lock(remark, {"a", 15}));
}

TEST_F(RecordLocks, AreSeenFromElsewhereWithoutBeingTaken) {
    RecordLock own = db.try_lock(item, {1, 1});
    EXPECT_FALSE(db.is_locked_elsewhere(item, {1, 1}));
    EXPECT_TRUE(there.db.is_locked_elsewhere(item, {1, 1}));
    EXPECT_FALSE(there.db.is_locked_elsewhere(item, {1, 2}));
    // Asking took nothing.
    EXPECT_TRUE(there.db.try_lock(item, {1, 2}));
    own.release();
    EXPECT_FALSE(there.db.is_locked_elsewhere(item, {1, 1}));
}

TEST_F(RecordLocks, AWholeTableWaitsForItsRowsAndLeavesOwnLocksAsTheyWere) {
    const RecordLock own = db.try_lock(item, {1, 1});
    RecordLock theirs = there.db.try_lock(item, {1, 2});
    here.ui.once_between_tries([&] { theirs.release(); });
    RecordLock all = db.lock_all_records(item);
    EXPECT_THAT(here.ui.waits, told_only("ITEM reservado por otro"));
    EXPECT_FALSE(is_free(3));
    EXPECT_TRUE(db.try_lock(item, {1, 3}));
    EXPECT_TRUE(there.db.try_lock(remark, {"a", 1}));

    all.release();
    EXPECT_TRUE(is_free(3));
    EXPECT_FALSE(is_free(1));
    there.ui.on_wait = [] { throw Cancelled{}; };
    EXPECT_THROW(there.db.lock_all_records(item), Cancelled);
}

// Those who wait for the whole table wait for who holds a row of it, who takes the whole table before them.
TEST_F(RecordLocks, WhoHoldsARowTakesTheWholeTableAheadOfThoseWhoWaitForIt) {
    RecordLock own = db.try_lock(item, {1, 1});
    there.ui.on_wait = [&] {
        if (!own) return;
        EXPECT_TRUE(db.lock_all_records(item));
        own.release();
    };
    EXPECT_TRUE(there.db.lock_all_records(item));
}

TEST_F(RecordLocks, ATransactionStepsBackSoThatTheHolderCanWrite) {
    RecordLock theirs = there.db.try_lock(item, {1, 1});
    here.ui.once_between_tries([&] {
        there.db.insert(item, {1, 1});
        theirs.release();
    });
    int attempts = 0;
    db.transaction([&] {
        db.insert(item, {1, 10 + ++attempts});
        db.transaction([&] { db.lock_current_record(item, {1, 1}); });
        db.lock_current_record(item, {1, 2});
        EXPECT_FALSE(is_free(1) || is_free(2));
    });
    EXPECT_THAT(codes(db.walk(item)), ElementsAre(1, 12));
    EXPECT_TRUE(is_free(1) && is_free(2));
}

// A write that waited for a record holds it into its next try, but not while that try waits for the writers' turn,
// which may last: another workstation takes the record meanwhile, and the write takes it again once its turn has come.
TEST_F(RecordLocks, AWriteHoldsNoRecordThatItWaitedForWhileItWaitsForTheTurn) {
    fails_if_it_hangs_for(std::chrono::seconds{60});
    RecordLock theirs = there.db.try_lock(item, {1, 1});
    std::optional<TurnHolder> holder;
    std::optional<bool> free_during_the_turns_wait;
    here.ui.on_wait = [&] {
        if (theirs) {
            // The wait for the record, outside the write: another takes the turn, and then the record is let go.
            holder.emplace(folder);
            theirs.release();
        } else if (holder) {
            free_during_the_turns_wait = is_free(1);
            holder.reset();
        }
    };
    db.transaction([&] {
        db.lock_current_record(item, {1, 1});
        db.insert(item, {1, 1});
    });
    EXPECT_EQ(free_during_the_turns_wait, true);
    EXPECT_TRUE(db.exists(item, 1, 1));
    EXPECT_TRUE(is_free(1));
}

TEST_F(RecordLocks, AreReleasedByATransactionThatTheDatabaseAborted) {
    const auto failing = [&] {
        const RecordLock lock = db.try_lock(item, {1, 1});
        db.select("SELECT nothing_at_all FROM item", {}, [](const SqlRow&) {});
    };
    EXPECT_THROW(db.transaction(failing), Failure);
    EXPECT_TRUE(is_free(1));
}

TEST_F(RecordLocks, DieWithTheirDatabase) {
    RecordLock orphan = Desk{folder}.db.try_lock(item, {1, 1});
    here.ui.on_wait = [] {};  // a server takes a moment to notice
    const RecordLock lock = db.lock_current_record(item, {1, 1});
    orphan.release();
    EXPECT_FALSE(is_free(1));
    EXPECT_THROW(folder.open(db), Failure);
}

}  // namespace
}  // namespace qev
