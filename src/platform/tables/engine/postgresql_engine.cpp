#include "platform/tables/engine/postgresql_engine.h"

#include <cstring>

#include <QScopeGuard>

#include "platform/core/failure.h"
#include "platform/tables/engine/postgresql.h"
#include "platform/tables/engine/postgresql_session.h"
#include "platform/tables/engine/row_spool.h"
#include "platform/tables/engine/transactions.h"

namespace qev::engine {
namespace {

// How long the server lets a write transaction stand idle between two of its statements.
constexpr std::chrono::milliseconds longest_idle_writer{30'000};

// The write's mark, set as it takes the turn.
constexpr const char* turn_taken = "qev_turn";

// How long a writer in line waits at a time, before it looks up again who holds the turn.
constexpr std::chrono::milliseconds turn_wait_slice{1000};

// The places of the writers' line are advisory locks on two integers, kept for the transaction: the line's 32 bits and
// the place's number, one past the highest held. The server counts a place under both halves, apart from the locks on
// a bigint, and lists a line's places unsigned.
struct WritersLine {
    explicit WritersLine(const Text& schema)
        : line{static_cast<qint64>(static_cast<quint64>(lock_id({"writers' line", schema})) & 0xFFFF'FFFFU)},
          turn{scope_of(schema)} {}

    qint64 line;
    LockId turn;

    // A place held, in this line: a share of one, taken by a writer behind it to wait for it, is none.
    Text places() const {
        return Text{
            "locktype = 'advisory' AND granted AND mode = 'ExclusiveLock' AND objsubid = 2"
            " AND CAST(classid AS bigint) = %1"
            " AND database = (SELECT oid FROM pg_database WHERE datname = current_database())"}
            .arg(line);
    }

    // One slice of the wait: a place taken, once, and then the wait for the writer ahead of it to end, and for the
    // next ahead, until none is, and then for the turn itself. What the server refuses at the slice's end is caught
    // where it is raised, and so logged nowhere. Whether the turn was taken is left in qev.turn_taken.
    Text slice(std::chrono::milliseconds length) const {
        return Text{
            "DO $$\n"
            "DECLARE\n"
            "    mine bigint := CAST(nullif(current_setting('qev.turn_place', true), '') AS bigint);\n"
            "    ahead bigint;\n"
            "    deadline timestamptz := clock_timestamp() + interval '%4 milliseconds';\n"
            "    remaining bigint;\n"
            "BEGIN\n"
            "    IF mine IS NULL THEN\n"
            "        SELECT coalesce(max(CAST(objid AS bigint)) + 1, 0) INTO mine FROM pg_locks WHERE %1;\n"
            "        WHILE NOT pg_try_advisory_xact_lock(%2, CAST(mine AS integer)) LOOP\n"
            "            mine := mine + 1;\n"
            "        END LOOP;\n"
            "        PERFORM set_config('qev.turn_place', CAST(mine AS text), true);\n"
            "    END IF;\n"
            "    LOOP\n"
            "        SELECT max(CAST(objid AS bigint)) INTO ahead FROM pg_locks WHERE %1"
            " AND CAST(objid AS bigint) < mine;\n"
            "        remaining := CAST(ceil(extract(epoch FROM deadline - clock_timestamp()) * 1000) AS bigint);\n"
            "        EXIT WHEN remaining <= 0;\n"
            "        PERFORM set_config('lock_timeout', CAST(remaining AS text), true);\n"
            "        BEGIN\n"
            "            IF ahead IS NULL THEN\n"
            "                PERFORM pg_advisory_xact_lock(%3);\n"
            "                PERFORM set_config('qev.turn_taken', 'true', true);\n"
            "                EXIT;\n"
            "            END IF;\n"
            "            PERFORM pg_advisory_xact_lock_shared(%2, CAST(ahead AS integer));\n"
            "        EXCEPTION WHEN lock_not_available THEN\n"
            "            EXIT;\n"
            "        END;\n"
            "    END LOOP;\n"
            "END $$;\n"
            "SELECT coalesce(current_setting('qev.turn_taken', true), '') = 'true'"}
            .arg(places())
            .arg(qint64{static_cast<qint32>(line)})
            .arg(turn)
            .arg(length.count());
    }

    // The name of the workstation in its turn. Never this one's: it is looked up only while this session waits in line,
    // and one that kept the turn since its last try takes it again without waiting.
    Statement holder() const {
        const auto whole = static_cast<quint64>(turn);
        return {
            "SELECT substr(activity.application_name, length(CAST(? AS text)) + 1) FROM pg_locks held"
            " JOIN pg_stat_activity activity ON activity.pid = held.pid"
            " WHERE held.locktype = 'advisory' AND held.granted AND held.database ="
            " (SELECT oid FROM pg_database WHERE datname = current_database()) AND held.objsubid = 1"
            " AND CAST(held.classid AS bigint) = CAST(? AS bigint)"
            " AND CAST(held.objid AS bigint) = CAST(? AS bigint)"
            " AND starts_with(activity.application_name, CAST(? AS text))",
            {Text{name_prefix}, qint64(whole >> 32), qint64(whole & 0xFFFF'FFFFU), Text{name_prefix}}};
    }
};

// What the workstation would have to send or take, a row of bytes at a time; never its files.
const char* const copy_refusal =
    "Esta consola no copia datos desde la estación ni hacia ella (COPY ... FROM STDIN o TO STDOUT): use \\copy de "
    "psql.";

}  // namespace

PostgresqlEngine::PostgresqlEngine(PGconn* native) : native_{native}, cancel_{PQgetCancel(native), &PQfreeCancel} {
    PQsetNoticeReceiver(native, hear, this);
}

std::int64_t PostgresqlEngine::run(const Statement& statement, const Rows& rows) {
    if (lost_ || PQstatus(native_) == CONNECTION_BAD) raise(ended_by_, {});
    if (in_turn_ && (statement.sql == "COMMIT" || statement.sql == "ROLLBACK")) return end_the_turn(statement, rows);
    if (statement.alone) return run_alone(statement, rows);
    if (rows.between) {
        read_in_batches(statement, rows);
        return 0;
    }
    std::int64_t written = 0;
    if (const ServerError failure = exchange(statement, rows, written); failure.failed()) fail(failure);
    return written;
}

// Until it is taken back, so that a wait for the turn that comes after it, between two statements, is never begun.
void PostgresqlEngine::set_stopping(bool stopping) noexcept {
    const std::lock_guard guard{running_mutex_};
    stopping_ = stopping;
    if (!stopping || !running_ || !cancel_) return;
    char error[256];
    PQcancel(cancel_.get(), error, sizeof error);
    cancel_sent_ = true;
}

void PostgresqlEngine::set_patience(std::chrono::milliseconds patience) {
    command(Text{"SET lock_timeout = %1"}.arg(patience.count()));
    patience_ = patience;
}

void PostgresqlEngine::begin(TransactionKind kind, bool waits) {
    if (std::exchange(reading_transaction_, false)) command("COMMIT");
    if (kind == TransactionKind::reading) {
        command("BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY");
        return command("SELECT 1");
    }
    if (!damage_.isEmpty()) refuse(damage_);
    const Text idle =
        Text{"SELECT set_config('idle_in_transaction_session_timeout', '%1', true)"}.arg(longest_idle_writer.count());
    const Text turn = Text{"%1, pg_try_advisory_xact_lock(%2)"}.arg(idle).arg(scope_of(dialect_.schema()));
    // Where the write is undone to, should it meet another program's lock, marked in the same message.
    const Text marking = Text{"; SAVEPOINT "} + turn_taken;
    const auto take_the_turn = [&] {
        command("BEGIN ISOLATION LEVEL READ COMMITTED");
        if (waits) {
            command(idle);
            wait_in_line_for_the_turn();
            command(Text{"SET LOCAL lock_timeout = %1"}.arg(patience_.count()) + marking);
        } else if (!rows_of({turn + marking}).at(0).at(1).toBool()) {
            return false;
        }
        hold_the_turn();
        return true;
    };
    if (take_the_turn()) return;
    // A session that may only read could hold the turn. It is ended once it is found in the way, not waited for.
    command("ROLLBACK");
    if (rows_of(readers_ending(reader_)).at(0).at(0).toLongLong() == 0) throw Busy{};
    if (take_the_turn()) return;
    command("ROLLBACK");
    throw Busy{};
}

void PostgresqlEngine::wait_in_line_for_the_turn() {
    const WritersLine line{dialect_.schema()};
    const Text slice = line.slice(turn_wait_slice);
    const Statement holder = line.holder();
    const auto forgetting = qScopeGuard([this] {
        const std::lock_guard guard{holder_mutex_};
        turn_holder_.clear();
    });
    for (bool taken = false; !taken;) {
        const std::vector<std::vector<QVariant>> found = rows_of(holder);
        {
            const std::lock_guard guard{holder_mutex_};
            turn_holder_ =
                found.empty()
                    ? Text{}
                    : Text::fromUtf8(QByteArray::fromPercentEncoding(found.front().front().toString().toUtf8()));
        }
        refuses_when_stopping_ = true;
        const auto done = qScopeGuard([this] { refuses_when_stopping_ = false; });
        taken = rows_of({slice}).at(0).at(0).toBool();
    }
}

void PostgresqlEngine::hold_the_turn() {
    in_turn_ = true;
    if (std::exchange(keeps_turn_, false))
        command(Text{"SELECT pg_advisory_unlock(%1)"}.arg(scope_of(dialect_.schema())));
}

std::int64_t PostgresqlEngine::end_the_turn(const Statement& statement, const Rows& rows) {
    in_turn_ = false;
    if (std::exchange(met_a_lock_, false) && statement.sql == "ROLLBACK") {
        try {
            command(Text{"ROLLBACK TO SAVEPOINT %1; SELECT pg_advisory_lock(%2)"}
                        .arg(turn_taken)
                        .arg(scope_of(dialect_.schema())));
            keeps_turn_ = true;
        } catch (...) {
            // The write is undone all the same, and the next try waits in line.
        }
    }
    const std::int64_t written = run(statement, rows);
    if (keeps_turn_ && !idle_bounded_) {
        // The bound that the session had, the role's or the database's own, is put back once the tries end.
        idle_found_ = rows_of({"SELECT current_setting('idle_session_timeout')"}).at(0).at(0).toString();
        command(Text{"SELECT set_config('idle_session_timeout', '%1', false)"}.arg(longest_idle_writer.count()));
        idle_bounded_ = true;
    }
    return written;
}

void PostgresqlEngine::end_tries() noexcept {
    try {
        if (std::exchange(keeps_turn_, false))
            command(Text{"SELECT pg_advisory_unlock(%1)"}.arg(scope_of(dialect_.schema())));
        if (std::exchange(idle_bounded_, false))
            run({"SELECT set_config('idle_session_timeout', CAST(? AS text), false)", {idle_found_}}, {});
    } catch (...) {
        // A lost session has let go of both.
    }
}

Text PostgresqlEngine::turn_holder() const {
    const std::lock_guard guard{holder_mutex_};
    return turn_holder_;
}

void PostgresqlEngine::hold_transaction() noexcept {
    const PGTransactionStatusType status = PQtransactionStatus(native_);
    if (lost_ || (status != PQTRANS_INTRANS && status != PQTRANS_INERROR)) return;
    PQclear(PQexec(native_, ""));
}

ServerError PostgresqlEngine::send(const Statement& statement) {
    const auto sent = [&](int done) { return done ? ServerError{} : error_of(native_, nullptr); };
    if (statement.cells.isEmpty()) return sent(PQsendQuery(native_, statement.sql.toUtf8().constData()));
    std::vector<std::optional<QByteArray>> texts;
    std::vector<const char*> values;
    for (const QVariant& cell : statement.cells) texts.push_back(text_of(cell));
    for (const std::optional<QByteArray>& text : texts) values.push_back(text ? text->constData() : nullptr);
    const auto count = static_cast<int>(values.size());
    const auto run_prepared = [&](const QByteArray& name) {
        return sent(PQsendQueryPrepared(native_, name.constData(), count, values.data(), nullptr, nullptr, 0));
    };
    if (!statement.planned_for_its_values) {
        if (const auto found = prepared_.find(statement.sql); found != prepared_.end())
            return run_prepared(found->second);
        if (has_room_to_prepare()) {
            const QByteArray name = "qev_" + QByteArray::number(++statements_);
            const Result made{PQprepare(native_, name.constData(), numbered(statement.sql).constData(), 0, nullptr),
                              &PQclear};
            if (PQresultStatus(made.get()) != PGRES_COMMAND_OK) return error_of(native_, made.get());
            return run_prepared(prepared_.emplace(statement.sql, name).first->second);
        }
    }
    return sent(PQsendQueryParams(native_, numbered(statement.sql).constData(), count, nullptr, values.data(), nullptr,
                                  nullptr, 0));
}

bool PostgresqlEngine::has_room_to_prepare() {
    if (prepared_.size() < most_prepared) return true;
    if (PQtransactionStatus(native_) != PQTRANS_IDLE) return false;
    PQclear(PQexec(native_, "DEALLOCATE ALL"));
    prepared_.clear();
    return true;
}

std::int64_t PostgresqlEngine::run_alone(const Statement& statement, const Rows& rows) {
    if (!statement.cells.isEmpty()) throw std::logic_error{"a statement alone has no values"};
    std::int64_t written = 0;
    bool copied = false;
    ServerError failure;
    execute([&] {
        const QByteArray text = statement.sql.toUtf8();
        if (!PQsendQueryParams(native_, text.constData(), 0, nullptr, nullptr, nullptr, nullptr, 0)) {
            failure = error_of(native_, nullptr);
            return false;
        }
        PQsetSingleRowMode(native_);
        for (Result result{PQgetResult(native_), &PQclear}; result; result.reset(PQgetResult(native_))) {
            switch (const ExecStatusType status = PQresultStatus(result.get())) {
            case PGRES_SINGLE_TUPLE: take_rows(result.get(), rows); break;
            case PGRES_TUPLES_OK: take_rows(result.get(), rows); [[fallthrough]];
            case PGRES_COMMAND_OK: written = QByteArray{PQcmdTuples(result.get())}.toLongLong(); break;
            case PGRES_EMPTY_QUERY: break;
            case PGRES_COPY_IN:
            case PGRES_COPY_OUT:
            case PGRES_COPY_BOTH: {
                copied = true;
                // The server ends a copy from the workstation as failed; one to it is read to its end and dropped.
                if (status != PGRES_COPY_OUT && PQputCopyEnd(native_, copy_refusal) != 1)
                    failure = error_of(native_, nullptr);
                if (status != PGRES_COPY_IN) {
                    char* buffer = nullptr;
                    int read = 0;
                    while ((read = PQgetCopyData(native_, &buffer, 0)) > 0) PQfreemem(buffer);
                    if (read == -2) failure = error_of(native_, nullptr);
                }
                break;
            }
            default: failure = error_of(native_, result.get());
            }
        }
        return !failure.failed() && !copied;
    });
    // A copy fails in words of its own, unless the connection was lost on the way.
    if (copied && !(failure.failed() && failure.state == "08006")) failure = {copy_refusal, "0A000"};
    if (failure.failed()) fail(failure, true);
    return written;
}

void PostgresqlEngine::read_in_batches(const Statement& statement, const Rows& rows) {
    const Text cursor = "qev_rows_" + Text::number(++cursors_);
    const bool opens = PQtransactionStatus(native_) == PQTRANS_IDLE;
    reading_transaction_ = reading_transaction_ || opens;
    auto undoing = qScopeGuard([&] {
        try {
            if (opens && std::exchange(reading_transaction_, false))
                command("ROLLBACK");
            else
                command("CLOSE " + cursor);
        } catch (...) {
            // Gone with the transaction that failed.
        }
    });
    Batches batches{native_, cursor};
    Text sending = Text{opens ? "BEGIN; " : ""} + "DECLARE " + cursor + " NO SCROLL CURSOR WITH HOLD FOR " +
                   with_values_written(statement) + "\n; " + batches.next();
    for (bool more = true; more; sending = batches.next()) {
        execute([&] {
            more = batches.spool_from(sending, *rows.spool, *rows.between);
            return !batches.error().failed();
        });
        if (batches.error().failed()) fail(batches.error());
        if (more) rows.between->serve();
    }
    undoing.dismiss();
    const bool commits = opens && std::exchange(reading_transaction_, false);
    command("CLOSE " + cursor + (commits ? "; COMMIT" : ""));
}

Text PostgresqlEngine::with_values_written(const Statement& statement) {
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
        const std::optional<QByteArray> text = text_of(statement.cells.at(next++));
        if (!text) {
            sql += "NULL";
            continue;
        }
        char* const quoted = PQescapeLiteral(native_, text->constData(), text->size());
        if (!quoted) fail(error_of(native_, nullptr));
        sql += Text::fromUtf8(quoted);
        PQfreemem(quoted);
    }
    return sql;
}

ServerError PostgresqlEngine::exchange(const Statement& statement, const Rows& rows, std::int64_t& written) {
    ServerError failure;
    execute([&] {
        failure = send(statement);
        for (Result result{PQgetResult(native_), &PQclear}; result; result.reset(PQgetResult(native_))) {
            switch (PQresultStatus(result.get())) {
            case PGRES_TUPLES_OK: take_rows(result.get(), rows); break;
            case PGRES_COMMAND_OK: written = QByteArray{PQcmdTuples(result.get())}.toLongLong(); break;
            case PGRES_EMPTY_QUERY: break;
            default:
                if (!failure.failed()) failure = error_of(native_, result.get());
            }
        }
        return !failure.failed();
    });
    return failure;
}

std::vector<std::vector<QVariant>> PostgresqlEngine::rows_of(const Statement& statement) {
    RowSpool spool;
    run(statement, {.spool = &spool});
    spool.flush();
    spool.close();
    std::vector<std::vector<QVariant>> rows;
    for (std::vector<QVariant> row; spool.next(row, [] {});) rows.push_back(row);
    return rows;
}

void PostgresqlEngine::execute(const std::function<bool()>& exchange) {
    {
        const std::lock_guard guard{running_mutex_};
        if (refuses_when_stopping_ && stopping_) throw Cancelled{};
        running_ = true;
    }
    bool done = false, was_cancelled = false;
    {
        // Whatever `exchange` throws, no cancel is sent for it afterwards.
        const auto ending = qScopeGuard([&] {
            const std::lock_guard guard{running_mutex_};
            running_ = false;
            was_cancelled = std::exchange(cancel_sent_, false);
        });
        done = exchange();
    }
    if (was_cancelled && done) PQclear(PQexec(native_, "SELECT 1"));
}

void PostgresqlEngine::fail(const ServerError& error, bool typed) {
    Trouble trouble = diagnose(error.state, error.source);
    if (trouble == Trouble::lost) trouble = ended_by_;
    met_a_lock_ = met_a_lock_ || (in_turn_ && trouble == Trouble::busy);
    lost_ = lost_ || ends_connection(trouble);
    raise(trouble, error.message, typed);
}

void PostgresqlEngine::hear(void* self, const PGresult* notice) {
    const char* const severity = PQresultErrorField(notice, PG_DIAG_SEVERITY_NONLOCALIZED);
    if (!severity || std::strcmp(severity, "FATAL") != 0) return;
    const Trouble trouble = diagnose(Text::fromUtf8(PQresultErrorField(notice, PG_DIAG_SQLSTATE)), {});
    if (ends_connection(trouble)) static_cast<PostgresqlEngine*>(self)->ended_by_ = trouble;
}

}  // namespace qev::engine
