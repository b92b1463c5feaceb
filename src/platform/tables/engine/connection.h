// One connection through Qt SQL. It is never opened a second time: the locks would be gone without anyone knowing.
//
// A statement that may take long runs on another thread while this one keeps the window painted. Only one statement
// runs at a time; whoever needs the connection meanwhile waits for it.
#pragma once

#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <unordered_map>

#include <QSqlDatabase>
#include <QSqlQuery>

#include "platform/core/ui.h"
#include "platform/tables/engine/statement.h"

namespace qev::engine {

enum class Pace { quick, slow };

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

    // Answers the number of rows written.
    std::int64_t run(const Statement& statement, Pace pace = Pace::quick);
    // The cells of every row, one row after the other.
    QVariantList fetch(const Statement& statement, int columns, Pace pace = Pace::quick);
    void stream(const Statement& statement, const std::function<bool(const std::vector<QVariant>&)>& each);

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

private:
    using RowHandler = std::function<bool(const QSqlQuery&)>;

    void at_pace(Pace pace, const std::function<void()>& work);
    std::shared_future<void> start(std::function<void()> work);
    void await_worker() noexcept;
    void paint() noexcept;

    std::int64_t perform(const Statement& statement, const RowHandler& on_row);
    std::int64_t read_result(QSqlQuery& query, const RowHandler& on_row);
    QSqlQuery new_query() const;
    QSqlQuery& prepared(const Text& sql);
    [[noreturn]] void fail(const QSqlError& error);

    Ui& ui_;
    std::unique_ptr<Dialect> dialect_;
    QSqlDatabase database_;
    std::unordered_map<Text, QSqlQuery> prepared_;
    std::shared_future<void> worker_;
    bool painting_ = false;
    bool errors_stick_ = false;
    std::exception_ptr stuck_;
    bool lost_ = false;
};

}  // namespace qev::engine
