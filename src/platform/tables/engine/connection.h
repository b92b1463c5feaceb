// One connection through Qt SQL. It is never opened a second time: the locks would be gone without anyone knowing.
//
// A statement that may take long runs on another thread while this one keeps the window painted and listens for Esc,
// which stops it after the user confirms. Only one statement runs at a time. While the rows of a result are being
// read, a statement asked for meanwhile, such as a report's look-up for its first row, is run by the reading thread
// between two rows, or between two batches of rows on a server. That is the whole of this class's job: how each
// engine reads a result, stops a statement or runs one alone is its `Engine`'s, in the engine's own file.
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
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>

#include "platform/core/ui.h"
#include "platform/tables/engine/statement.h"

namespace qev::engine {

class RowSpool;

enum class Pace { quick, slow };

// How long a busy database is waited for before the user is told.
inline constexpr std::chrono::milliseconds silent_wait{1000};

class Connection;

// What the database said to a statement run alone.
struct LoneAnswer {
    bool done = false;
    std::int64_t written = 0;
    QSqlError error;
    // The cells of its rows, one row after the other, when they were asked for.
    QVariantList cells;
};

// What one engine does in a way of its own with the statements of the connection that owns it. Called on the thread
// that has the connection, but for `stop`.
class Engine {
public:
    virtual ~Engine() = default;

    // Reads every row of a result into the spool, and runs what is asked for meanwhile
    // (`Connection::serve_errands`) between rows, or between batches of them.
    virtual void read(const Statement& statement, RowSpool& spool) = 0;
    // Whether a statement that writes must wait for the rest of the results being read, which would show its writes.
    virtual bool holds_back(const Text&) { return false; }
    // Runs the statement so that the database refuses it unless it is one, which the driver cannot. With
    // `longest_text` at 0 or more the rows are kept, each text cut to one character more than that; otherwise they are
    // not.
    virtual LoneAnswer run_alone(const Text& sql, int longest_text);
    // Runs one execution of a statement by the driver, and answers whether it succeeded.
    virtual bool execute(const std::function<bool()>& run) { return run(); }
    // Asks the database to stop the statement that runs, from the thread that waits for it; the statement then fails.
    // An engine that asks as it goes whether to stop (`Connection::is_stopping`) needs nothing here.
    virtual void stop() noexcept {}
    // Before a transaction begins.
    virtual void before_transaction() {}
};

class Connection {
public:
    Connection(Ui& ui, const char* driver, std::unique_ptr<Dialect> dialect);
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection();

    // Answers what went wrong, if anything.
    QSqlError open(const std::function<void(QSqlDatabase&)>& configure);
    const Dialect& dialect() const { return *dialect_; }
    // The driver's own handle of the open connection, for the settings that Qt does not reach.
    QVariant native_handle() const;
    // Once the connection is open.
    void set_engine(std::unique_ptr<Engine> engine) { engine_ = std::move(engine); }
    // A statement that this thread waits for, and that Esc may stop, is stopped on the engine once `passed` answers
    // true, and fails with `message`: a bound that the statement itself cannot lift. None when `passed` is empty.
    void set_deadline(std::function<bool()> passed, Text message = {}) {
        deadline_ = std::move(passed);
        deadline_message_ = std::move(message);
    }
    // Whether the running statement is to stop, for an engine that asks as it goes.
    bool is_stopping() const noexcept { return stopping_.load(std::memory_order_relaxed); }

    // Answers the number of rows written.
    std::int64_t run(const Statement& statement, Pace pace = Pace::quick);
    // The cells of every row, one row after the other.
    QVariantList fetch(const Statement& statement, int columns, Pace pace = Pace::quick);
    // Hands each row of the results of the statements to `each` until it answers false: of one after the other, as if
    // of one statement. Each is read as soon as the one before it has been, while its rows are still being used, so
    // that the database and the user of the rows work at once. `read_whole`, if given, counts those read to their end.
    using RowsHandler = std::function<bool(const std::vector<QVariant>&)>;
    void stream(std::span<const Statement> statements, const RowsHandler& each, std::size_t* read_whole = nullptr);
    // The same for a statement run alone, each text cut to one character more than `longest_text`.
    QVariantList fetch_alone(const Statement& statement, int longest_text, Pace pace = Pace::quick);
    // The columns of the result of a statement without values, which is run.
    QSqlRecord columns_of(const Statement& statement);
    // To be called before a transaction begins.
    void prepare_for_transaction();

    // Runs `work` until the database lets it through. Once it has waited its silent while in vain, `on_refusal` runs,
    // the user is told, and `work` is tried again and again, each try waiting only a moment: it goes ahead as soon as
    // the way is free rather than after a pause. Esc throws Cancelled. Only outside a transaction, but on SQLite,
    // whose commit is tried again inside its own.
    void retry_while_busy(const std::function<void()>& work, const std::function<void()>& on_refusal = {});
    // How long each statement waits by itself for other workstations. Only outside a transaction.
    void set_patience(std::chrono::milliseconds patience);

    // After an error a database may have dropped the transaction, in part or whole. So while this is on, an error is
    // repeated by every later statement until `undo` succeeds, and nothing is committed by halves.
    void set_errors_stick(bool stick);
    // Which is so exactly while a transaction is open.
    bool errors_stick() const { return errors_stick_; }
    // Runs a rollback, and answers whether it worked.
    bool undo(const Text& sql) noexcept;
    // Throws the error that has stuck, if there is one.
    void check_sound();

    // Once a database whose dialect stops writing once damaged has been found so, by an error or by a check, nothing
    // more is written to it: each write would build on the damage, and hide it.
    void note_damage() noexcept { damaged_.store(true, std::memory_order_relaxed); }
    bool was_found_damaged() const noexcept { return damaged_.load(std::memory_order_relaxed); }

    // For an engine, on the thread that has the connection.
    using RowHandler = std::function<bool(const QSqlQuery&)>;
    // Runs the statement, hands each row of its result to `on_row` until it answers false, and answers the number of
    // rows written.
    std::int64_t perform(const Statement& statement, const RowHandler& on_row);
    // Runs the statement of the query, or `sql`, through the engine.
    bool execute(QSqlQuery& query, const Text* sql);
    QSqlQuery new_query() const;
    // Runs what was handed over to the reading thread. Answers false, and leaves the rest for later, when the next
    // errand is held back by the engine.
    bool serve_errands();
    // Whether something handed over to the reading thread waits to be run.
    bool has_errands() const noexcept { return has_errands_.load(std::memory_order_acquire); }
    [[noreturn]] void fail(const QSqlError& error);
    // Throws why no statement may run now, if one may not: the connection was lost, or an error has stuck.
    void check_usable();
    const QSqlDriver* driver() const;

private:
    using Job = std::shared_future<void>;

    // Work for the thread that reads a result. `writes` is the statement of work that writes, if it does.
    struct Errand {
        std::packaged_task<void()> work;
        Text writes;
    };

    // Every use of the connection comes through here, so that only one thread at a time has it.
    void at_pace(Pace pace, bool hears_escape, const std::function<void()>& work, const Text& writes = {});
    Job start(std::function<void()> work);
    std::optional<Job> hand_over(std::function<void()> work, const Text& writes = {});
    void stop_serving();
    void await(const Job& job, bool hears_escape);
    void settle(const Job& job) noexcept;
    void await_worker() noexcept;
    void finish(const Job& job, bool hears_escape);
    void listen(bool hears_escape);
    void stop() noexcept;

    LoneAnswer perform_alone(const Statement& statement, int longest_text);
    std::int64_t read_result(QSqlQuery& query, const RowHandler& on_row);
    QSqlQuery& prepared(const Text& sql);

    Ui& ui_;
    std::unique_ptr<Dialect> dialect_;
    QSqlDatabase database_;
    std::unordered_map<Text, QSqlQuery> prepared_;
    std::unordered_set<Text> executing_;  // prepared statements whose results are being read
    Job worker_;
    bool listening_ = false;
    // Set when the user has confirmed that the run is to stop; the statement waited for then ends in Cancelled.
    bool cancel_confirmed_ = false;
    std::atomic<bool> stopping_ = false;
    std::unique_ptr<Engine> engine_;
    std::function<bool()> deadline_;
    Text deadline_message_;
    // Statements for the thread that reads a result, and how many results it is reading.
    std::mutex errands_mutex_;
    std::deque<Errand> errands_;
    std::atomic<bool> has_errands_ = false;
    int serving_ = 0;
    bool errors_stick_ = false;
    std::exception_ptr stuck_;
    bool lost_ = false;
    std::atomic<bool> damaged_ = false;
};

}  // namespace qev::engine
