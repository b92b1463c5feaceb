// Record locks and transactions between workstations that are real processes, waiting and killed.
#include <list>

#include "processes.h"

namespace qev {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

// Holds row (1, 1) from when it sends `holding` until it receives `go`, and sends `gone` once it has let it go.
OtherProcess holding_the_record(const TestFolder& folder, Channel& holding, Channel& go, Channel& gone) {
    return OtherProcess{folder, [&](Database& theirs) {
                            RecordLock lock = theirs.lock_current_record(item, {1, 1});
                            holding.send();
                            go.receive();
                            lock.release();
                            gone.send();
                        }};
}

// However the way comes free: here the last to come tries at the very moment that the holder lets go, and the first
// waits for the record inside its write, seldom trying meanwhile, as a person's screen does.
TEST_F(Processes, ThoseWhoWaitForARecordTakeItInTheOrderInWhichTheyCame) {
    stock(1);
    Channel holding, go, gone, in_line, taken;
    OtherProcess holder = holding_the_record(folder, holding, go, gone);
    holding.receive();
    const auto waiter = [&](int order, bool writing) {
        return [&, order, writing](Desk& desk) {
            bool told = false;
            desk.ui.on_wait = [&] {
                if (std::exchange(told, true)) return;
                in_line.send();
                if (!writing) gone.receive();
            };
            const auto take = [&] {
                const RecordLock lock = desk.db.lock_current_record(item, {1, 1});
                taken.send(Channel::Clock::duration{order});
            };
            writing ? desk.db.transaction(take) : take();
        };
    };
    OtherProcess first{folder, waiter(1, true), true};
    in_line.receive();
    OtherProcess last{folder, waiter(2, false), true};
    in_line.receive();
    go.send();

    EXPECT_EQ(taken.receive().count(), 1);
    EXPECT_EQ(taken.receive().count(), 2);
    for (OtherProcess* party : {&holder, &first, &last}) EXPECT_TRUE(party->succeeds());
}

// One who waits and presses Esc, and stays, holds up none who came after it.
TEST_F(Processes, OneWhoStopsWaitingForARecordLeavesItsLine) {
    stock(1);
    Channel holding, go, gone, in_line, left, ended;
    OtherProcess holder = holding_the_record(folder, holding, go, gone);
    holding.receive();
    OtherProcess stopped{folder, [&](Desk& desk) {
                             desk.ui.on_wait = [&] {
                                 in_line.send();
                                 throw Cancelled{};
                             };
                             try {
                                 const RecordLock lock = desk.db.lock_current_record(item, {1, 1});
                             } catch (const Cancelled&) {
                                 left.send();
                                 ended.receive();
                             }
                         }};
    in_line.receive();
    left.receive();
    std::optional<Channel::Clock::time_point> freed;
    here.ui.pauses = true;
    here.ui.on_wait = [&] {
        if (!freed) {
            go.send();
            gone.receive();
            freed = Channel::Clock::now();
        }
        // Far above the moment that it takes, so that only a place kept in the line fails it.
        if (Channel::Clock::now() - *freed > 60s) throw Cancelled{};
    };
    EXPECT_TRUE(db.lock_current_record(item, {1, 1}));
    ended.send();
    for (OtherProcess* party : {&holder, &stopped}) EXPECT_TRUE(party->succeeds());
}

TEST_F(Processes, ALockBlocksNoReaderAndIsFreedWhenItsHolderIsKilled) {
    stock(1);
    OtherProcess holder{folder, [](Database& theirs) {
                            const RecordLock lock = theirs.lock_current_record(item, {1, 1});
                            OtherProcess::freeze();
                        }};
    ASSERT_TRUE(holder.freezes());
    EXPECT_FALSE(db.try_lock(item, {1, 1}));
    EXPECT_TRUE(db.find(item, 1, 1));

    here.ui.on_wait = [&] { holder.kill(); };
    EXPECT_TRUE(db.lock_current_record(item, {1, 1}));
    EXPECT_EQ(here.ui.waits.at(0), "ITEM reservado por otro");
}

// Even while its statement waits for the writers' turn, which another holds all along: only the kill can free the
// lock, and a lock that stayed would keep the test waiting until it fails as one that hangs.
TEST_F(Processes, AWorkstationKilledWhileItWaitsGivesUpItsLocks) {
    fails_if_it_hangs_for(std::chrono::seconds{60});
    stock(1);
    Channel holding, in_line;
    OtherProcess writer{folder, [&](Database& theirs) {
                            theirs.transaction([&] {
                                holding.send();
                                OtherProcess::freeze();
                            });
                        }};
    holding.receive();
    OtherProcess waiter{folder, [&](Desk& desk) {
                            const RecordLock lock = desk.db.lock_current_record(item, {1, 1});
                            desk.ui.pauses = true;
                            desk.ui.on_wait = [&, told = false]() mutable {
                                if (!std::exchange(told, true)) in_line.send();
                            };
                            desk.db.insert(item, {1, 2});
                        }};
    in_line.receive();
    waiter.kill();
    here.ui.on_wait = [] {};
    EXPECT_TRUE(db.lock_current_record(item, {1, 1}));
}

TEST_F(Processes, AWriterKilledInsideATransactionLeavesNothing) {
    stock(2);
    OtherProcess writer{folder, [](Database& theirs) {
                            theirs.transaction([&] {
                                theirs.remove(item, 1, 1);
                                // More than SQLite keeps in memory, so that the file itself is half written.
                                theirs.insert_all(remark, std::vector(40, Remark{"", 0, Text(1'000'000, u'x')}));
                                OtherProcess::freeze();
                            });
                        }};
    ASSERT_TRUE(writer.freezes());
    writer.kill();

    here.ui.on_wait = [] {};
    db.insert(item, {1, 3});
    EXPECT_THAT(codes(db.walk(item)), ElementsAre(1, 2, 3));
    EXPECT_FALSE(db.rows(remark).any());
}

// One counter is guarded by a transaction alone, and the other by a record lock alone.
TEST_F(Processes, NoIncrementIsLost) {
    stock(2);
    const auto increment = [](Database& theirs, int code) {
        const Item before = theirs.find(item, 1, code).value();
        Item after = before;
        ++after.global;
        theirs.update(item, before, after);
    };
    const auto count_to_fifty = [&](Database& theirs) {
        for (int round = 0; round < 50; ++round) {
            theirs.transaction([&] { increment(theirs, 1); });
            const RecordLock lock = theirs.lock_current_record(item, {1, 2});
            increment(theirs, 2);
        }
    };
    std::list<OtherProcess> counters;
    for (int started = 0; started < 3; ++started) counters.emplace_back(folder, count_to_fifty);
    for (OtherProcess& counter : counters) EXPECT_TRUE(counter.succeeds());
    EXPECT_EQ(db.find(item, 1, 1)->global, 150);
    EXPECT_EQ(db.find(item, 1, 2)->global, 150);
}

}  // namespace
}  // namespace qev
