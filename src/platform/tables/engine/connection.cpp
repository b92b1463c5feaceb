#include "platform/tables/engine/connection.h"

#include <algorithm>
#include <utility>

#include <QScopeGuard>
#include <QSqlDriver>
#include <QSqlField>
#include <QUuid>

#include "platform/core/failure.h"
#include "platform/tables/engine/row_spool.h"

namespace qev::engine {
namespace {

constexpr std::size_t most_prepared = 500;
// How often a thread that waits for the engine paints the window and looks for Esc.
constexpr std::chrono::milliseconds listening_period{20};
// While the user is told that the database is busy: the longest between the way coming free and a try, and the
// pause between tries in which Esc is heard.
constexpr std::chrono::milliseconds retry_patience{100}, retry_pause{10};

}  // namespace

Connection::Connection(Ui& ui, const char* driver, std::unique_ptr<Dialect> dialect)
    : ui_{ui},
      dialect_{std::move(dialect)},
      database_{QSqlDatabase::addDatabase(driver, QUuid::createUuid().toString())} {}

Connection::~Connection() {
    engine_.reset();  // its own statements, while the connection is open
    // The prepared queries go once the driver has closed the connection, so that they ask the server for nothing: the
    // session's end frees their statements, and a server that is lost would only answer, for each one, in English on
    // the workstation's output, that it is gone.
    const Text name = database_.connectionName();
    database_ = {};
    QSqlDatabase::removeDatabase(name);
    prepared_.clear();
}

QSqlError Connection::open(const std::function<void(QSqlDatabase&)>& configure) {
    configure(database_);
    database_.setNumericalPrecisionPolicy(QSql::HighPrecision);
    return database_.open() ? QSqlError{} : database_.lastError();
}

QVariant Connection::native_handle() const {
    return database_.driver()->handle();
}

std::int64_t Connection::run(const Statement& statement, Pace pace) {
    std::int64_t written = 0;
    at_pace(
        pace, statement.may_be_stopped, [&] { written = perform(statement, [](const QSqlQuery&) { return true; }); },
        statement.sql);
    return written;
}

QVariantList Connection::fetch(const Statement& statement, int columns, Pace pace) {
    QVariantList cells;
    const auto keep = [&](const QSqlQuery& query) {
        for (int column = 0; column < columns; ++column) cells.push_back(query.value(column));
        return true;
    };
    at_pace(pace, statement.may_be_stopped, [&] { perform(statement, keep); });
    return cells;
}

void Connection::stream(std::span<const Statement> statements, const RowsHandler& each, std::size_t* read_whole) {
    if (!engine_) throw std::logic_error{"a connection without its engine"};
    // Streamed, it would go inside a cursor of its own, and no longer as it was typed: fetch_alone reads its rows.
    if (std::ranges::any_of(statements, &Statement::alone))
        throw std::logic_error{"a statement alone is never streamed"};
    if (statements.empty()) return;
    RowSpool spool;
    std::function<void()> reading = [&] {
        const auto closing = qScopeGuard([&] { spool.close(); });
        {
            const std::lock_guard guard{errands_mutex_};
            ++serving_;
        }
        const auto ending = qScopeGuard([&] { stop_serving(); });
        for (const Statement& statement : statements) {
            if (spool.abandoned()) return;
            engine_->read(statement, spool);
            spool.flush();
            if (read_whole) ++*read_whole;
        }
    };
    std::optional<Job> handed = hand_over(reading);
    const Job fetching = handed ? *handed : start(std::move(reading));
    const bool may_be_stopped = statements.front().may_be_stopped;
    {
        const auto stopping = qScopeGuard([&] {
            spool.abandon();
            settle(fetching);
        });
        const std::function<void()> idle = [this, may_be_stopped] { listen(may_be_stopped); };
        std::vector<QVariant> cells;
        while (!cancel_confirmed_ && spool.next(cells, idle) && each(cells)) continue;
    }
    finish(fetching, may_be_stopped);
}

void Connection::prepare_for_transaction() {
    if (engine_) at_pace(Pace::quick, true, [&] { engine_->before_transaction(); });
}

QVariantList Connection::fetch_alone(const Statement& statement, int longest_text, Pace pace) {
    QVariantList cells;
    at_pace(pace, statement.may_be_stopped, [&] { cells = perform_alone(statement, std::max(0, longest_text)).cells; });
    return cells;
}

QSqlRecord Connection::columns_of(const Statement& statement) {
    QSqlRecord columns;
    at_pace(Pace::quick, false, [&] {
        if (lost_) raise(Trouble::lost, {});
        QSqlQuery query = new_query();
        if (!execute(query, &statement.sql)) fail(query.lastError());
        columns = query.record();
        query.finish();
    });
    return columns;
}

void Connection::retry_while_busy(const std::function<void()>& work, const std::function<void()>& on_refusal) {
    try {
        return work();
    } catch (const Busy&) {
        if (on_refusal) on_refusal();
    }
    set_patience(retry_patience);
    const auto restoring = qScopeGuard([&] {
        try {
            set_patience(silent_wait);
        } catch (...) {
            // Only a lost connection fails here, and the next statement will say so.
        }
    });
    for (;;) {
        ui_.wait(busy_message, retry_pause);
        try {
            return work();
        } catch (const Busy&) {
            continue;
        }
    }
}

void Connection::set_patience(std::chrono::milliseconds patience) {
    run({dialect_->patience(patience)});
}

void Connection::set_errors_stick(bool stick) {
    at_pace(Pace::quick, false, [&] {
        errors_stick_ = stick;
        stuck_ = nullptr;
    });
}

bool Connection::undo(const Text& sql) noexcept {
    bool undone = false;
    try {
        at_pace(Pace::quick, false, [&] {
            const std::exception_ptr cause = std::exchange(stuck_, nullptr);
            try {
                perform({sql}, [](const QSqlQuery&) { return true; });
                undone = true;
            } catch (...) {
                if (cause) stuck_ = cause;
            }
        });
    } catch (...) {
    }
    return undone;
}

void Connection::check_sound() {
    at_pace(Pace::quick, false, [&] {
        if (stuck_) std::rethrow_exception(stuck_);
    });
}

void Connection::at_pace(Pace pace, bool hears_escape, const std::function<void()>& work, const Text& writes) {
    if (std::optional<Job> handed = hand_over(work, writes)) {
        await(*handed, hears_escape);
        return finish(*handed, hears_escape);
    }
    await_worker();
    if (pace == Pace::quick) return work();
    const Job done = start(work);
    await(done, hears_escape);
    finish(done, hears_escape);
}

Connection::Job Connection::start(std::function<void()> work) {
    await_worker();
    worker_ = std::async(std::launch::async, std::move(work));
    return worker_;
}

// To the thread that is reading a result, if it can run the work between two rows.
std::optional<Connection::Job> Connection::hand_over(std::function<void()> work, const Text& writes) {
    const std::lock_guard guard{errands_mutex_};
    if (serving_ == 0) return std::nullopt;
    Errand errand{std::packaged_task<void()>{std::move(work)}, writes};
    Job done = errand.work.get_future().share();
    errands_.push_back(std::move(errand));
    has_errands_.store(true, std::memory_order_release);
    return done;
}

bool Connection::serve_errands() {
    while (has_errands_.load(std::memory_order_acquire)) {
        const Errand* next = nullptr;
        {
            const std::lock_guard guard{errands_mutex_};
            if (errands_.empty()) break;
            next = &errands_.front();  // only this thread takes errands away
        }
        if (!next->writes.isEmpty() && engine_ && engine_->holds_back(next->writes)) return false;
        Errand errand;
        {
            const std::lock_guard guard{errands_mutex_};
            errand = std::move(errands_.front());
            errands_.pop_front();
            has_errands_.store(!errands_.empty(), std::memory_order_release);
        }
        errand.work();
    }
    return true;
}

// What was handed over before the last row is still run.
void Connection::stop_serving() {
    {
        const std::lock_guard guard{errands_mutex_};
        --serving_;
    }
    serve_errands();
}

// The work may use what the caller holds, so it is stopped and waited for before anything thrown here goes on.
void Connection::await(const Job& job, bool hears_escape) {
    try {
        while (job.valid() && job.wait_for(listening_period) != std::future_status::ready) {
            listen(hears_escape);
            if (hears_escape && deadline_ && deadline_()) refuse(deadline_message_);
        }
    } catch (...) {
        stop();
        settle(job);
        stopping_.store(false, std::memory_order_relaxed);
        throw;
    }
}

void Connection::settle(const Job& job) noexcept {
    while (job.valid() && job.wait_for(listening_period) != std::future_status::ready) {
        try {
            listen(false);
        } catch (...) {
        }
    }
}

void Connection::await_worker() noexcept {
    settle(worker_);
    worker_ = {};
}

void Connection::stop() noexcept {
    stopping_.store(true, std::memory_order_relaxed);
    if (engine_) engine_->stop();
}

// After a confirmed cancel the work's own outcome, most likely the engine's complaint at being stopped, is of no
// interest: it is undone like any failure.
void Connection::finish(const Job& job, bool hears_escape) {
    if (hears_escape && std::exchange(cancel_confirmed_, false)) {
        stopping_.store(false, std::memory_order_relaxed);
        throw Cancelled{};
    }
    job.get();
}

// Painting may itself read the tables, and so come back here.
void Connection::listen(bool hears_escape) {
    if (listening_) return;
    listening_ = true;
    const auto done = qScopeGuard([this] { listening_ = false; });
    if (!hears_escape || cancel_confirmed_) {
        ui_.keep_alive();
    } else if (ui_.check_user_cancel(cancel_confirmed_)) {
        stop();
    }
}

std::int64_t Connection::perform(const Statement& statement, const RowHandler& on_row) {
    if (statement.alone) return perform_alone(statement, -1).written;
    check_usable();
    // A server prepares only queries and writes, and the other statements have no values.
    if (statement.cells.isEmpty()) {
        QSqlQuery query = new_query();
        if (!execute(query, &statement.sql)) fail(query.lastError());
        return read_result(query, on_row);
    }
    // The same statement may be asked for again while its first result is being read.
    const bool apart = statement.planned_for_its_values || executing_.contains(statement.sql);
    QSqlQuery fresh;
    if (apart) {
        fresh = new_query();
        if (!fresh.prepare(statement.sql)) fail(fresh.lastError());
    }
    QSqlQuery& query = apart ? fresh : prepared(statement.sql);
    if (!apart) executing_.insert(statement.sql);
    const auto done = qScopeGuard([&] {
        if (!apart) executing_.erase(statement.sql);
    });
    for (int at = 0; at < statement.cells.size(); ++at) query.bindValue(at, statement.cells[at]);
    if (!execute(query, nullptr)) fail(query.lastError());
    return read_result(query, on_row);
}

LoneAnswer Connection::perform_alone(const Statement& statement, int longest_text) {
    check_usable();
    if (!engine_ || !statement.cells.isEmpty()) throw std::logic_error{"a statement that cannot run alone"};
    const LoneAnswer answer = engine_->run_alone(statement.sql, longest_text);
    if (!answer.done) fail(answer.error);
    return answer;
}

void Connection::check_usable() {
    if (lost_) raise(Trouble::lost, {});
    if (stuck_) std::rethrow_exception(stuck_);
}

bool Connection::execute(QSqlQuery& query, const Text* sql) {
    const auto run = [&] { return sql ? query.exec(*sql) : query.exec(); };
    return engine_ ? engine_->execute(run) : run();
}

std::int64_t Connection::read_result(QSqlQuery& query, const RowHandler& on_row) {
    const auto finishing = qScopeGuard([&] { query.finish(); });
    if (!query.isSelect()) return query.numRowsAffected();
    bool wanted = true;
    while ((wanted || dialect_->sends_whole_results()) && query.next()) wanted = wanted && on_row(query);
    if (query.lastError().isValid()) fail(query.lastError());
    return 0;
}

const QSqlDriver* Connection::driver() const {
    return database_.driver();
}

QSqlQuery Connection::new_query() const {
    QSqlQuery query{database_};
    query.setForwardOnly(true);
    return query;
}

QSqlQuery& Connection::prepared(const Text& sql) {
    if (const auto found = prepared_.find(sql); found != prepared_.end()) return found->second;
    if (prepared_.size() >= most_prepared)
        std::erase_if(prepared_, [this](const auto& entry) { return !executing_.contains(entry.first); });
    QSqlQuery query = new_query();
    if (!query.prepare(sql)) fail(query.lastError());
    return prepared_.emplace(sql, std::move(query)).first->second;
}

void Connection::fail(const QSqlError& error) {
    const Trouble trouble = database_.isOpen() ? dialect_->diagnose(error) : Trouble::lost;
    lost_ = ends_connection(trouble);
    if (trouble == Trouble::damaged && dialect_->stops_writing_once_damaged()) note_damage();
    try {
        raise(trouble, error.databaseText().isEmpty() ? error.text() : error.databaseText());
    } catch (...) {
        if (errors_stick_) stuck_ = std::current_exception();
        throw;
    }
}

LoneAnswer Engine::run_alone(const Text&, int) {
    throw std::logic_error{"an engine that cannot run a statement alone"};
}

}  // namespace qev::engine
