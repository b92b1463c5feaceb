// What every engine does: run a statement and read its rows, begin a transaction, check what it keeps, stop a
// statement that runs. Each engine does them through its own library, in its own file; nothing here is one engine's.
#pragma once

#include <atomic>
#include <chrono>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/tables/engine/statement.h"

namespace qev::engine {

class RowSpool;

// A column of a result, its type by the engine's own number for it.
struct ResultColumn {
    Text name;
    int type = 0;
    int decimals = -1;  // those that a number declares; -1 when it declares none
};

// What is handed over to the thread that reads a result, to be run between two of its rows.
class Errands {
public:
    bool waiting() const noexcept { return waiting_.load(std::memory_order_acquire); }
    // Runs what waits, in turn. Answers false, and leaves the rest for later, at the first that writes where
    // `held_back` answers that it must wait for the rest of the result.
    bool serve(const std::function<bool(const Text& writes)>& held_back = {});

private:
    friend class Connection;

    using Job = std::shared_future<void>;
    // `writes` is the statement of work that writes, if it does.
    struct Errand {
        std::packaged_task<void()> work;
        Text writes;
    };

    // None unless a result is being read.
    std::optional<Job> hand_over(std::function<void()> work, const Text& writes);
    void begin_serving();
    // What was handed over before the last row is still run, once no result is being read.
    void end_serving();

    std::mutex mutex_;
    std::deque<Errand> queue_;
    std::atomic<bool> waiting_ = false;
    int serving_ = 0;  // results being read
};

// Where the rows of a statement go.
struct Rows {
    // None when they are not wanted.
    RowSpool* spool = nullptr;
    // With it, the rows come as they are read, and what waits there runs between them, or between batches of them;
    // without it, the result is read whole.
    Errands* between = nullptr;
    // The columns of the result, when they are wanted.
    std::vector<ResultColumn>* heading = nullptr;
};

enum class TransactionKind { writing, reading };

// What a check of the database found, and what it looked at.
struct Checked {
    // What the person is told of the damage found, with what to do; blank when the database is sound.
    Text damage;
    // What was looked at, in plain words, where that hangs on what the database has; blank where it never does.
    Text looked_at;
};

// Called on the thread that has the connection, but for `set_stopping`.
class Engine {
public:
    virtual ~Engine() = default;

    virtual const Dialect& dialect() const = 0;
    // Runs the statement, and answers the number of rows that it wrote. What goes wrong is thrown in plain Spanish
    // (trouble.h); a database that is busy throws Busy.
    virtual std::int64_t run(const Statement& statement, const Rows& rows) = 0;
    // From the thread that waits for it: the statement that runs is to stop, and then fails; until this is answered
    // false again, once the stop is over.
    virtual void set_stopping(bool stopping) noexcept = 0;
    // Sets how long a statement waits by itself for another workstation before it throws Busy. Only outside a
    // transaction.
    virtual void set_patience(std::chrono::milliseconds patience) = 0;
    // Returns once the state to be read is fixed, for a reading one. A writing one, once no other workstation is
    // writing: where `waits`, for as long as it takes, until it is stopped; else it throws Busy at once.
    virtual void begin(TransactionKind kind, bool waits) = 0;
    // Once a write that was tried again and again has ended, however it ended: whatever the engine kept of it from one
    // try to the next is let go. Only outside a transaction.
    virtual void end_tries() noexcept {}
    // Before a report's first reading, outside any transaction, again and again until it answers none: whatever keeps
    // its long reading out of the others' way, and the name of the workstation whose reading it is to wait for first,
    // blank when that one's is not known. The engine notes which it has waited for since the report's `first`
    // question, and waits for none longer than `patience`, nor again. It waits a moment at most itself, or, for
    // another's copy of the same under way, a couple of seconds.
    virtual std::optional<Text> reading_to_wait_for(std::chrono::milliseconds patience, bool first) = 0;
    // Now and then while the user is asked something in the middle of a statement, once it has ended: its
    // transaction, idle meanwhile, stays open.
    virtual void hold_transaction() noexcept = 0;
    // Checks the structure of what the database keeps: `whole` also compares each index with its table, else every
    // page is read once, where that is quick enough for every opening. Once it has found damage, writes nothing more.
    virtual Checked check(bool whole) = 0;
};

}  // namespace qev::engine
