// One connection through Qt SQL. It is never opened a second time: the locks would be gone without anyone knowing.
//
// A statement that may take long runs on another thread while this one keeps the window painted and listens for Esc,
// which stops it after the user confirms. Only one statement runs at a time. While the rows of a result are being
// read, a statement asked for meanwhile, such as a report's look-up for its first row, is run by the reading thread
// between two rows, or between two batches of rows on a server. A result shows the tables as they were when its
// reading began: where the engine would show it what is written meanwhile on the same connection, a write into a
// table that it reads waits until the rest of the result has been read.
//
// On a server, a result read outside a transaction is read in one of its own, so that its first rows come as soon as
// the server has them; a transaction asked for meanwhile ends that one first, and the rest of the result is then
// computed as it stood when its reading began. Esc sends the server a cancel only while a statement runs there, so that
// none falls on the statement after.
#pragma once

#include <atomic>
#include <deque>
#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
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

// The tables that a statement reads, and those into which it writes, in lower case.
struct Reach {
    std::unordered_set<Text> reads, writes;
};

// How long a busy database is waited for before the user is told.
inline constexpr std::chrono::milliseconds silent_wait{1000};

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
    // How the engine is told to stop the statement that runs, from the thread that waits for it.
    void set_stopper(std::function<void()> stop) { stopper_ = std::move(stop); }
    // What the database said to a statement run alone.
    struct LoneAnswer {
        bool done = false;
        std::int64_t written = 0;
        QSqlError error;
        // The cells of its rows, one row after the other, when they were asked for.
        QVariantList cells;
    };
    // How the engine runs a statement so that the database refuses it unless it is one, which the driver cannot. With
    // `longest_text` at 0 or more the rows are kept, each text cut to one character more than that; otherwise they are
    // not.
    void set_lone_runner(std::function<LoneAnswer(const Text& sql, int longest_text)> run) {
        lone_runner_ = std::move(run);
    }
    // How the engine tells the reach of a statement, for one that would show a result what is written on its own
    // connection while the result is read. Asked only on the thread that has the connection.
    void set_reach(std::function<Reach(const Text& sql)> reach) { reach_ = std::move(reach); }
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
    void stream(const Statement& statement, const std::function<bool(const std::vector<QVariant>&)>& each);
    // The same for a statement run alone, each text cut to one character more than `longest_text`.
    QVariantList fetch_alone(const Statement& statement, int longest_text, Pace pace = Pace::quick);
    // The columns of the result of a statement without values, which is run.
    QSqlRecord columns_of(const Statement& statement);
    // To be called before a transaction begins: ends the one that a result being read outside any may have opened.
    void end_reading_transaction();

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
    // Runs a rollback, and answers whether it worked.
    bool undo(const Text& sql) noexcept;
    // Throws the error that has stuck, if there is one.
    void check_sound();

    // Once a database whose dialect stops writing once damaged has been found so, by an error or by a check, nothing
    // more is written to it: each write would build on the damage, and hide it.
    void note_damage() noexcept { damaged_.store(true, std::memory_order_relaxed); }
    bool was_found_damaged() const noexcept { return damaged_.load(std::memory_order_relaxed); }

private:
    using RowHandler = std::function<bool(const QSqlQuery&)>;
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
    bool serve_errands();
    bool would_be_seen(const Errand& errand);
    void stop_serving();
    void await(const Job& job, bool hears_escape);
    void settle(const Job& job) noexcept;
    void await_worker() noexcept;
    void finish(const Job& job, bool hears_escape);
    void listen(bool hears_escape);
    void stop() noexcept;

    void read_in_batches(const Statement& statement, RowSpool& spool);
    Text with_values_written(const Statement& statement) const;
    std::int64_t perform(const Statement& statement, const RowHandler& on_row);
    LoneAnswer perform_alone(const Statement& statement, int longest_text);
    bool execute(QSqlQuery& query, const Text* sql);
    bool under_way(const std::function<bool()>& run);
    std::int64_t read_result(QSqlQuery& query, const RowHandler& on_row);
    QSqlQuery new_query() const;
    QSqlQuery& prepared(const Text& sql);
    [[noreturn]] void fail(const QSqlError& error);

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
    std::function<void()> stopper_;
    std::function<bool()> deadline_;
    Text deadline_message_;
    std::function<LoneAnswer(const Text& sql, int longest_text)> lone_runner_;
    // Whether a statement runs on the server, and whether a cancel was sent while it did.
    std::mutex running_mutex_;
    bool running_ = false;
    bool cancel_sent_ = false;
    // Opened by a result read outside a transaction, and still open.
    bool reading_transaction_ = false;
    // Statements for the thread that reads a result, and how many results it is reading.
    std::mutex errands_mutex_;
    std::deque<Errand> errands_;
    std::atomic<bool> has_errands_ = false;
    int serving_ = 0;
    // What each result being read reads, the innermost last; on the reading thread alone.
    std::vector<std::unordered_set<Text>> being_read_;
    std::function<Reach(const Text& sql)> reach_;
    int cursors_ = 0;
    bool errors_stick_ = false;
    std::exception_ptr stuck_;
    bool lost_ = false;
    std::atomic<bool> damaged_ = false;
};

}  // namespace qev::engine
