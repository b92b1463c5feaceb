// Workstations that are real processes.
#include <csignal>
#include <list>
#include <sys/wait.h>
#include <unistd.h>

#include "small_tables.h"

namespace qev {
namespace {

using testing::ElementsAre;
using Processes = TablesTest;

class OtherProcess {
public:
    OtherProcess(const TestFolder& folder, const std::function<void(Database&)>& work) : id_{fork()} {
        if (id_ < 0) throw std::runtime_error{"cannot fork"};
        if (id_ > 0) return;
        try {
            Desk desk{folder};
            desk.ui.on_wait = [] {};
            work(desk.db);
            _exit(EXIT_SUCCESS);
        } catch (...) {
            _exit(EXIT_FAILURE);
        }
    }
    ~OtherProcess() { kill(); }

    // For the work to call: it stops there, holding whatever it holds.
    static void freeze() { std::raise(SIGSTOP); }

    bool freezes() { return WIFSTOPPED(await()); }
    bool succeeds() { return await() == 0; }
    void kill() {
        if (id_ != 0 && ::kill(id_, SIGKILL) == 0) waitpid(std::exchange(id_, 0), nullptr, 0);
    }

private:
    int await() {
        int status = -1;
        waitpid(id_, &status, WUNTRACED);
        if (!WIFSTOPPED(status)) id_ = 0;
        return status;
    }

    pid_t id_;
};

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
