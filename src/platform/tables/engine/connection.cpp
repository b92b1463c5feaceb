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
constexpr int usual_batch = 1000;  // rows

}  // namespace

Connection::Connection(Ui& ui, const char* driver, std::unique_ptr<Dialect> dialect)
    : ui_{ui},
      dialect_{std::move(dialect)},
      database_{QSqlDatabase::addDatabase(driver, QUuid::createUuid().toString())} {}

Connection::~Connection() {
    prepared_.clear();
    const Text name = database_.connectionName();
    database_ = {};
    QSqlDatabase::removeDatabase(name);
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

void Connection::stream(const Statement& statement, const std::function<bool(const std::vector<QVariant>&)>& each) {
    RowSpool spool;
    std::function<void()> reading = [&] {
        const auto closing = qScopeGuard([&] { spool.close(); });
        {
            const std::lock_guard guard{errands_mutex_};
            ++serving_;
        }
        const auto ending = qScopeGuard([&] { stop_serving(); });
        if (dialect_->sends_whole_results()) {
            read_in_batches(statement, spool);
        } else {
            being_read_.push_back(reach_ ? reach_(statement.sql).reads : std::unordered_set<Text>{});
            const auto read = qScopeGuard([&] { being_read_.pop_back(); });
            // Once a write waits for the rest of the result, nothing more is served until the result's end.
            bool to_the_end = false;
            perform(statement, [&](const QSqlQuery& query) {
                to_the_end = to_the_end || !serve_errands();
                return spool.add(query);
            });
        }
        spool.flush();
    };
    std::optional<Job> handed = hand_over(reading);
    const Job fetching = handed ? *handed : start(std::move(reading));
    {
        const auto stopping = qScopeGuard([&] {
            spool.abandon();
            settle(fetching);
        });
        const std::function<void()> idle = [this, &statement] { listen(statement.may_be_stopped); };
        std::vector<QVariant> cells;
        while (!cancel_confirmed_ && spool.next(cells, idle) && each(cells)) continue;
    }
    finish(fetching, statement.may_be_stopped);
}

QVariantList Connection::fetch_alone(const Statement& statement, int longest_text, Pace pace) {
    QVariantList cells;
    at_pace(pace, statement.may_be_stopped, [&] { cells = perform_alone(statement, std::max(0, longest_text)).cells; });
    return cells;
}

// A server sends the whole of a result before the connection is free again, so the rows come through a cursor, a
// batch at a time, and what is asked for meanwhile runs between two batches. Held, the cursor outlives the
// transaction in which it is made; outside one, that is a transaction of the cursor's own, which leaves the cursor to
// run as its rows are fetched until a transaction asked for meanwhile ends it.
void Connection::read_in_batches(const Statement& statement, RowSpool& spool) {
    const auto ignore = [](const QSqlQuery&) { return true; };
    const Text cursor = "qev_rows_" + Text::number(++cursors_);
    const Text declaring = "DECLARE " + cursor + " NO SCROLL CURSOR WITH HOLD FOR " + with_values_written(statement);
    // Errors stick exactly while a transaction is open.
    const bool opens = !errors_stick_ && !reading_transaction_;
    reading_transaction_ = reading_transaction_ || opens;
    auto undoing = qScopeGuard([&] {
        try {
            if (opens && std::exchange(reading_transaction_, false))
                perform({"ROLLBACK"}, ignore);
            else
                perform({"CLOSE " + cursor}, ignore);
        } catch (...) {
            // Gone with the transaction that failed.
        }
    });
    if (statement.alone) {
        if (opens) perform({"BEGIN"}, ignore);
        perform({.sql = declaring, .alone = true}, ignore);
    } else {
        perform({opens ? "BEGIN; " + declaring : declaring}, ignore);
    }
    // A batch comes as one result, where a query read forwards would come a row at a time.
    const int rows_in_a_batch = statement.rows_in_a_batch > 0 ? statement.rows_in_a_batch : usual_batch;
    const Text next_batch = Text{"FETCH FORWARD %1 FROM "}.arg(rows_in_a_batch) + cursor;
    QSqlQuery batch{database_};
    for (bool wanted = true; wanted;) {
        {
            const auto finishing = qScopeGuard([&] { batch.finish(); });
            if (!execute(batch, &next_batch)) fail(batch.lastError());
            wanted = spool.add_all(batch) == rows_in_a_batch;
            if (batch.lastError().isValid()) fail(batch.lastError());
        }
        serve_errands();
    }
    undoing.dismiss();
    const bool commits = opens && std::exchange(reading_transaction_, false);
    perform({"CLOSE " + cursor + (commits ? "; COMMIT" : "")}, ignore);
}

// Its end computes the rest of the result, which may take long.
void Connection::end_reading_transaction() {
    at_pace(Pace::quick, true, [&] {
        if (std::exchange(reading_transaction_, false)) perform({"COMMIT"}, [](const QSqlQuery&) { return true; });
    });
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

// A cursor's statement cannot be prepared, so its values are written into it as literals, by the driver that would
// otherwise have bound them, which knows how the server reads a quote or a backslash.
Text Connection::with_values_written(const Statement& statement) const {
    if (statement.cells.isEmpty()) return statement.sql;
    Text sql;
    qsizetype next = 0;
    bool in_literal = false;
    for (const QChar letter : statement.sql) {
        if (letter == u'\'') in_literal = !in_literal;
        if (letter != u'?' || in_literal) {
            sql += letter;
            continue;
        }
        const QVariant& cell = statement.cells.at(next++);
        QSqlField field{QString{}, cell.metaType()};
        field.setValue(cell);
        sql += database_.driver()->formatValue(field);
    }
    return sql;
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

// Answers false, and leaves the errand for later, when the next one writes into a table that a result being read
// reads: the rest of that result is to be read first.
bool Connection::serve_errands() {
    while (has_errands_.load(std::memory_order_acquire)) {
        const Errand* next = nullptr;
        {
            const std::lock_guard guard{errands_mutex_};
            if (errands_.empty()) break;
            next = &errands_.front();  // only this thread takes errands away
        }
        if (would_be_seen(*next)) return false;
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

bool Connection::would_be_seen(const Errand& errand) {
    if (errand.writes.isEmpty() || !reach_ || being_read_.empty()) return false;
    const Reach reach = reach_(errand.writes);
    return std::ranges::any_of(being_read_, [&](const std::unordered_set<Text>& read) {
        return std::ranges::any_of(reach.writes, [&](const Text& table) { return read.contains(table); });
    });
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
    const std::lock_guard guard{running_mutex_};
    if (!running_ || !stopper_) return;
    stopper_();
    cancel_sent_ = true;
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
    if (lost_) raise(Trouble::lost, {});
    if (stuck_) std::rethrow_exception(stuck_);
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

Connection::LoneAnswer Connection::perform_alone(const Statement& statement, int longest_text) {
    if (lost_) raise(Trouble::lost, {});
    if (stuck_) std::rethrow_exception(stuck_);
    if (!lone_runner_ || !statement.cells.isEmpty()) throw std::logic_error{"a statement that cannot run alone"};
    LoneAnswer answer;
    under_way([&] { return (answer = lone_runner_(statement.sql, longest_text)).done; });
    if (!answer.done) fail(answer.error);
    return answer;
}

// A cancel that reaches the server once its statement has ended would stop the next one, so it is given one to stop.
bool Connection::execute(QSqlQuery& query, const Text* sql) {
    return under_way([&] { return sql ? query.exec(*sql) : query.exec(); });
}

bool Connection::under_way(const std::function<bool()>& run) {
    {
        const std::lock_guard guard{running_mutex_};
        running_ = true;
    }
    const bool done = run();
    bool was_cancelled = false;
    {
        const std::lock_guard guard{running_mutex_};
        running_ = false;
        was_cancelled = std::exchange(cancel_sent_, false);
    }
    if (was_cancelled && done) QSqlQuery{database_}.exec("SELECT 1");
    return done;
}

std::int64_t Connection::read_result(QSqlQuery& query, const RowHandler& on_row) {
    const auto finishing = qScopeGuard([&] { query.finish(); });
    if (!query.isSelect()) return query.numRowsAffected();
    bool wanted = true;
    while ((wanted || dialect_->sends_whole_results()) && query.next()) wanted = wanted && on_row(query);
    if (query.lastError().isValid()) fail(query.lastError());
    return 0;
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
    lost_ = trouble == Trouble::lost;
    if (trouble == Trouble::damaged && dialect_->stops_writing_once_damaged()) note_damage();
    try {
        raise(trouble, error.databaseText().isEmpty() ? error.text() : error.databaseText());
    } catch (...) {
        if (errors_stick_) stuck_ = std::current_exception();
        throw;
    }
}

}  // namespace qev::engine
