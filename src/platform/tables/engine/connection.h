// One connection to the database, through its engine's own library. It is never opened a second time: the locks would
// be gone without anyone knowing.
//
// A statement that may take long runs on another thread while this one keeps the window painted and listens for Esc,
// which stops it after the user confirms, and for the deadline. Only one statement runs at a time. While the rows of a
// result are being read, a statement asked for meanwhile, such as a report's look-up for its first row, is run by the
// reading thread between two rows, or between two batches of rows on a server. That is the whole of this class's job:
// how each engine runs a statement, reads its rows, waits for others and says what went wrong is its `Engine`'s, in
// the engine's own file.
#pragma once

#include <atomic>
#include <deque>
#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

#include "platform/core/ui.h"
#include "platform/tables/engine/statement.h"

namespace qev::engine {

class RowSpool;

enum class Pace { quick, slow };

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

// What one engine does in a way of its own. Called on the thread that has the connection, but for `set_stopping`.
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
    // Before a transaction begins.
    virtual void before_transaction() {}
    // Before a report's first reading, outside any transaction: whatever keeps its long reading out of the others'
    // way.
    virtual void before_long_reading() {}
    // Now and then while the user is asked something in the middle of a statement, once it has ended: its
    // transaction, idle meanwhile, stays open.
    virtual void hold_transaction() noexcept {}
    // Once a database is found damaged, by an error or by a check, whether that stops its writing is the engine's.
    virtual void note_damage() noexcept {}
    virtual bool was_found_damaged() const noexcept { return false; }
};

class Connection {
public:
    Connection(Ui& ui, std::unique_ptr<Engine> engine);
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection();

    const Dialect& dialect() const { return engine_->dialect(); }
    Engine& engine() { return *engine_; }
    // A statement that this thread waits for, and that Esc may stop, is stopped on the engine once `passed` answers
    // true, and fails with `message`: a bound that the statement itself cannot lift. None when `passed` is empty.
    void set_deadline(std::function<bool()> passed, Text message = {}) {
        deadline_ = std::move(passed);
        deadline_message_ = std::move(message);
    }

    // Answers the number of rows written.
    std::int64_t run(const Statement& statement, Pace pace = Pace::quick);
    // The cells of every row, one row after the other, and the columns of the result into `heading` if it is given.
    QVariantList fetch(const Statement& statement, Pace pace = Pace::quick,
                       std::vector<ResultColumn>* heading = nullptr);
    // Hands each row of the results of the statements to `each` until it answers false: of one after the other, as if
    // of one statement. Each is read as soon as the one before it has been, while its rows are still being used, so
    // that the database and the user of the rows work at once. `read_whole`, if given, counts those read to their end.
    using RowsHandler = std::function<bool(const std::vector<QVariant>&)>;
    void stream(std::span<const Statement> statements, const RowsHandler& each, std::size_t* read_whole = nullptr);
    // To be called before a transaction begins.
    void prepare_for_transaction();
    // To be called before a report's first reading. Esc is heard meanwhile.
    void prepare_for_long_reading();

    // After an error a database may have dropped the transaction, in part or whole. So while this is on, an error is
    // repeated by every later statement until `undo` succeeds, and nothing is committed by halves.
    void set_errors_stick(bool stick);
    // Runs a rollback, and answers whether it worked.
    bool undo(const Text& sql) noexcept;
    // Throws the error that has stuck, if there is one.
    void check_sound();

private:
    using Job = std::shared_future<void>;

    // Every use of the connection comes through here, so that only one thread at a time has it.
    void at_pace(Pace pace, bool hears_escape, const std::function<void()>& work, const Text& writes = {});
    Job start(std::function<void()> work);
    void await(const Job& job, bool hears_escape);
    void settle(const Job& job) noexcept;
    void await_worker() noexcept;
    void finish(const Job& job, bool hears_escape);
    void listen(bool hears_escape);
    bool is_free() const;
    void stop() noexcept;
    std::int64_t perform(const Statement& statement, const Rows& rows);

    Ui& ui_;
    std::unique_ptr<Engine> engine_;
    Job worker_;
    bool listening_ = false;
    // Set when the user has confirmed that the run is to stop; the statement waited for then ends in Cancelled.
    bool cancel_confirmed_ = false;
    std::function<bool()> deadline_;
    Text deadline_message_;
    Errands errands_;
    bool errors_stick_ = false;
    std::exception_ptr stuck_;
};

}  // namespace qev::engine
