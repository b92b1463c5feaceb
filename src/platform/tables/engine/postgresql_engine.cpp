#include "platform/tables/engine/postgresql_engine.h"

#include <cstring>
#include <map>

#include <QScopeGuard>

#include "platform/core/failure.h"
#include "platform/tables/engine/postgresql.h"
#include "platform/tables/engine/row_spool.h"
#include "platform/tables/engine/transactions.h"

namespace qev::engine {
namespace {

// How long the server lets a write transaction stand idle between two of its statements.
constexpr std::chrono::milliseconds longest_idle_writer{30'000};

// What the workstation would have to send or take, a row of bytes at a time; never its files.
const char* const copy_refusal =
    "Esta consola no copia datos desde la estación ni hacia ella (COPY ... FROM STDIN o TO STDOUT): use \\copy de "
    "psql.";

// The schema of the server's amcheck, quoted, if it is installed and this user may use it.
constexpr char amcheck_query[] =
    "SELECT quote_ident(space.nspname) FROM pg_extension extension"
    " JOIN pg_namespace space ON space.oid = extension.extnamespace WHERE extension.extname = 'amcheck' AND"
    " coalesce(has_function_privilege(to_regprocedure(quote_ident(space.nspname) ||"
    " '.bt_index_check(regclass, boolean)'), 'EXECUTE'), false)";
// Each index of the company's tables, with its table, its number and, for one of whole columns that covers every
// row, the columns in its order.
constexpr char indexes_query[] =
    "SELECT index_item.relname, table_item.relname, CAST(link.indexrelid AS bigint), CASE WHEN link.indpred IS"
    " NULL AND 0 <> ALL (CAST(link.indkey AS int2[])) THEN (SELECT string_agg(quote_ident(field.attname) ||"
    " CASE WHEN link.indoption[key.at - 1] & 1 = 1 THEN ' DESC' ELSE '' END, ', ' ORDER BY key.at)"
    " FROM unnest(CAST(link.indkey AS int2[])) WITH ORDINALITY AS key (number, at) JOIN pg_attribute field"
    " ON field.attrelid = link.indrelid AND field.attnum = key.number) ELSE '' END, quote_ident(table_item.relname)"
    " FROM pg_index link JOIN pg_class index_item ON index_item.oid = link.indexrelid"
    " JOIN pg_class table_item ON table_item.oid = link.indrelid"
    " JOIN pg_namespace space ON space.oid = table_item.relnamespace"
    " JOIN pg_am method ON method.oid = index_item.relam"
    " WHERE space.nspname = current_schema() AND method.amname = 'btree' AND table_item.relkind = 'r'"
    " ORDER BY table_item.relname, index_item.relname";

}  // namespace

PostgresqlEngine::PostgresqlEngine(PGconn* native) : native_{native}, cancel_{PQgetCancel(native), &PQfreeCancel} {
    PQsetNoticeReceiver(native, hear, this);
}

std::int64_t PostgresqlEngine::run(const Statement& statement, const Rows& rows) {
    if (lost_ || PQstatus(native_) == CONNECTION_BAD) raise(ended_by_, {});
    if (statement.alone) return run_alone(statement, rows);
    if (rows.between) {
        read_in_batches(statement, rows);
        return 0;
    }
    std::int64_t written = 0;
    if (const ServerError failure = exchange(statement, rows, written); failure.failed()) fail(failure);
    return written;
}

void PostgresqlEngine::set_stopping(bool stopping) noexcept {
    const std::lock_guard guard{running_mutex_};
    if (!stopping || !running_ || !cancel_) return;
    char error[256];
    PQcancel(cancel_.get(), error, sizeof error);
    cancel_sent_ = true;
}

void PostgresqlEngine::begin(TransactionKind kind) {
    if (std::exchange(reading_transaction_, false)) command("COMMIT");
    if (kind == TransactionKind::reading) {
        command("BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY");
        return command("SELECT 1");
    }
    if (!damage_.isEmpty()) refuse(damage_);
    const auto take_the_turn = [&] {
        command("BEGIN ISOLATION LEVEL READ COMMITTED");
        command(Text{"SELECT set_config('idle_in_transaction_session_timeout', '%1', true), pg_advisory_xact_lock(%2)"}
                    .arg(longest_idle_writer.count())
                    .arg(scope_of(dialect_.schema())));
    };
    try {
        take_the_turn();
    } catch (const Busy&) {
        // A session that may only read could hold the turn. It is ended once it is found in the way, not waited
        // for.
        command("ROLLBACK");
        if (rows_of(readers_ending(reader_)).at(0).at(0).toLongLong() == 0) throw;
        take_the_turn();
    }
}

// The server checks a page as it reads it only where the cluster keeps checksums, which it does not by default. So
// the whole check has it read each index, page by page and against each row of its table, by its own amcheck where
// that is installed and this user may use it; else each table whole and each index whole, through a plan forced
// to it, in one snapshot, so that what each index gives can be compared with its table. What a server's
// workstations open often, the quick check, looks at nothing: on a server none of it is quick.
Checked PostgresqlEngine::check(bool whole) {
    if (!damage_.isEmpty()) return {damage_, {}};
    if (!whole) return {};
    QStringList found;
    // The server's own words go to the administrator, and the person is told what they were about.
    const auto note = [&](const ServerError& error, const Text& finding) {
        if (error.state != "XX001" && error.state != "XX002") fail(error);
        keep_for_the_administrator(finding + ' ' + error.message);
        found << finding;
    };
    const std::vector<std::vector<QVariant>> amcheck = rows_of({amcheck_query});
    const Text means = amcheck.empty() ? Text{} : amcheck.front().at(0).toString();
    const std::vector<std::vector<QVariant>> indexes = rows_of({indexes_query});
    Text looked_at;
    if (!means.isEmpty()) {
        for (const std::vector<QVariant>& index : indexes) {
            std::int64_t written = 0;
            const Statement checking{
                Text{"SELECT %1.bt_index_check(CAST(%2 AS regclass), true)"}.arg(means, index.at(2).toString())};
            if (const ServerError error = exchange(checking, {}, written); error.failed())
                note(error, Text{"El índice %1 de la tabla %2 está dañado."}.arg(index.at(0).toString(),
                                                                                 index.at(1).toString()));
        }
        looked_at =
            Text{
                "En el servidor se verificó cada índice de la empresa (%1), página por página y contra "
                "cada fila de su tabla, con su extensión amcheck."}
                .arg(indexes.size());
    } else {
        looked_at = read_every_table_and_index(indexes, note);
    }
    if (found.isEmpty()) return {{}, looked_at};
    damage_ =
        "La base de datos está dañada, y no se cambió nada en ella. Con todos los puestos cerrados, restaure "
        "la última copia de seguridad. La verificación encontró:\n" +
        found.join(u'\n');
    return {damage_, looked_at};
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

Text PostgresqlEngine::read_every_table_and_index(const std::vector<std::vector<QVariant>>& indexes,
                                                  const std::function<void(const ServerError&, const Text&)>& note) {
    const Text snapshot = "BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY";
    command(snapshot);
    const auto ending = qScopeGuard([&] {
        try {
            command("ROLLBACK");
        } catch (...) {
            // Only a lost connection fails here, and the next statement says so.
        }
    });
    // A count, or none when the reading found damage; the snapshot begins again after it.
    const auto count = [&](const Text& planned, const Text& sql, const Text& finding) -> std::optional<qint64> {
        RowSpool spool;
        std::int64_t written = 0;
        ServerError error = exchange({planned}, {}, written);
        if (!error.failed()) error = exchange({sql}, {.spool = &spool}, written);
        if (error.failed()) {
            command("ROLLBACK; " + snapshot);
            note(error, finding);
            return std::nullopt;
        }
        spool.flush();
        spool.close();
        std::vector<QVariant> row;
        spool.next(row, [] {});
        return row.at(0).toLongLong();
    };
    std::map<Text, qint64> rows;
    const std::vector<std::vector<QVariant>> tables = rows_of(
        {"SELECT item.relname, quote_ident(item.relname) FROM pg_class item JOIN pg_namespace space ON space.oid ="
         " item.relnamespace WHERE space.nspname = current_schema() AND item.relkind = 'r' ORDER BY item.relname"});
    for (const std::vector<QVariant>& table : tables) {
        if (const std::optional<qint64> counted =
                count("SET LOCAL enable_indexscan = off; SET LOCAL enable_indexonlyscan = off; SET LOCAL "
                      "enable_bitmapscan = off; SET LOCAL enable_seqscan = on",
                      "SELECT count(*) FROM " + table.at(1).toString(),
                      Text{"La tabla %1 no se pudo leer entera: está dañada."}.arg(table.at(0).toString())))
            rows[table.at(0).toString()] = *counted;
    }
    for (const std::vector<QVariant>& index : indexes) {
        const Text name = index.at(0).toString(), table = index.at(1).toString(), order = index.at(3).toString();
        if (order.isEmpty() || !rows.contains(table)) continue;
        const std::optional<qint64> counted = count(
            "SET LOCAL enable_seqscan = off; SET LOCAL enable_bitmapscan = off; SET LOCAL enable_sort = off; SET "
            "LOCAL enable_incremental_sort = off; SET LOCAL enable_indexscan = on; SET LOCAL enable_indexonlyscan "
            "= on",
            "SELECT count(*) FROM (SELECT 1 FROM " + index.at(4).toString() + " ORDER BY " + order +
                " OFFSET 0) AS through_index",
            Text{"El índice %1 de la tabla %2 no se pudo leer entero: está dañado."}.arg(name, table));
        if (counted && *counted != rows[table])
            note({{}, "XX002", {}}, Text{"El índice %1 de la tabla %2 da %3 filas, y la tabla tiene %4."}
                                        .arg(name, table)
                                        .arg(*counted)
                                        .arg(rows[table]));
    }
    return Text{
        "En el servidor se leyó cada tabla de la empresa (%1) y cada índice (%2), y se comparó cuántas "
        "filas da cada índice con las de su tabla. Para que verifique también cada índice página por "
        "página, el administrador del servidor puede instalar en la base de datos su extensión amcheck "
        "(CREATE EXTENSION amcheck) y permitir al usuario de qev.ini ejecutar su función bt_index_check."}
        .arg(tables.size())
        .arg(indexes.size());
}

void PostgresqlEngine::execute(const std::function<bool()>& exchange) {
    {
        const std::lock_guard guard{running_mutex_};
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
