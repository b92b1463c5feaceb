#include "platform/tables/engine/connection.h"

#include <utility>

#include <QScopeGuard>
#include <QSqlDriver>
#include <QUuid>

#include "platform/tables/engine/row_spool.h"

namespace qev::engine {
namespace {

constexpr std::size_t most_prepared = 500;
constexpr std::chrono::milliseconds painting_period{40};
// While the user is told that the database is busy: the longest between the way coming free and a try, and the
// pause between tries in which Esc is heard.
constexpr std::chrono::milliseconds retry_patience{100}, retry_pause{10};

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
    at_pace(pace, [&] { written = perform(statement, [](const QSqlQuery&) { return true; }); });
    return written;
}

QVariantList Connection::fetch(const Statement& statement, int columns, Pace pace) {
    QVariantList cells;
    const auto keep = [&](const QSqlQuery& query) {
        for (int column = 0; column < columns; ++column) cells.push_back(query.value(column));
        return true;
    };
    at_pace(pace, [&] { perform(statement, keep); });
    return cells;
}

void Connection::stream(const Statement& statement, const std::function<bool(const std::vector<QVariant>&)>& each) {
    RowSpool spool;
    const std::shared_future<void> fetching = start([&] {
        const auto closing = qScopeGuard([&] { spool.close(); });
        perform(statement, [&](const QSqlQuery& query) { return spool.add(query); });
        spool.flush();
    });
    {
        const auto stopping = qScopeGuard([&] {
            spool.abandon();
            await_worker();
        });
        const std::function<void()> idle = [this] { paint(); };
        std::vector<QVariant> cells;
        while (spool.next(cells, idle) && each(cells)) continue;
    }
    fetching.get();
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
    await_worker();
    errors_stick_ = stick;
    stuck_ = nullptr;
}

bool Connection::undo(const Text& sql) noexcept {
    await_worker();
    const std::exception_ptr cause = std::exchange(stuck_, nullptr);
    try {
        run({sql});
        return true;
    } catch (...) {
        if (cause) stuck_ = cause;
        return false;
    }
}

void Connection::check_sound() {
    await_worker();
    if (stuck_) std::rethrow_exception(stuck_);
}

void Connection::at_pace(Pace pace, const std::function<void()>& work) {
    await_worker();
    if (pace == Pace::quick) return work();
    const std::shared_future<void> done = start(work);
    await_worker();
    done.get();
}

std::shared_future<void> Connection::start(std::function<void()> work) {
    await_worker();
    worker_ = std::async(std::launch::async, std::move(work));
    return worker_;
}

void Connection::await_worker() noexcept {
    while (worker_.valid() && worker_.wait_for(painting_period) != std::future_status::ready) paint();
    worker_ = {};
}

// Painting may itself read the tables, and so come back here.
void Connection::paint() noexcept {
    if (std::exchange(painting_, true)) return;
    ui_.keep_alive();
    painting_ = false;
}

std::int64_t Connection::perform(const Statement& statement, const RowHandler& on_row) {
    if (lost_) raise(Trouble::lost, {});
    if (stuck_) std::rethrow_exception(stuck_);
    // A server prepares only queries and writes, and the other statements have no values.
    if (statement.cells.isEmpty()) {
        QSqlQuery query = new_query();
        if (!query.exec(statement.sql)) fail(query.lastError());
        return read_result(query, on_row);
    }
    QSqlQuery fresh;
    if (statement.planned_for_its_values) {
        fresh = new_query();
        if (!fresh.prepare(statement.sql)) fail(fresh.lastError());
    }
    QSqlQuery& query = statement.planned_for_its_values ? fresh : prepared(statement.sql);
    for (int at = 0; at < statement.cells.size(); ++at) query.bindValue(at, statement.cells[at]);
    if (!query.exec()) fail(query.lastError());
    return read_result(query, on_row);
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
    if (prepared_.size() == most_prepared) prepared_.clear();
    QSqlQuery query = new_query();
    if (!query.prepare(sql)) fail(query.lastError());
    return prepared_.emplace(sql, std::move(query)).first->second;
}

void Connection::fail(const QSqlError& error) {
    const Trouble trouble = database_.isOpen() ? dialect_->diagnose(error) : Trouble::lost;
    lost_ = trouble == Trouble::lost;
    try {
        raise(trouble, error.databaseText().isEmpty() ? error.text() : error.databaseText());
    } catch (...) {
        if (errors_stick_) stuck_ = std::current_exception();
        throw;
    }
}

}  // namespace qev::engine
