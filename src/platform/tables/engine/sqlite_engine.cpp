/*
 * Carries out statements on one open SQLite connection and turns SQLite's failures into the
 * program's own. run() takes its statement from hold(), which reuses a prepared one or makes
 * another, binds the cells and steps it row by row into a spool, letting other work in between
 * rows. While a statement is prepared, the authorizer notes the tables it reads and writes, and
 * holds_back() compares those notes with the results still being read. Waiting for locks rests on
 * patience_, which on_busy() consults and begin() changes for a time; stopping rests on one atomic
 * flag.
 */
#include "platform/tables/engine/sqlite_engine.h"

#include <algorithm>
#include <cmath>
#include <thread>

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>

#include "platform/tables/engine/row_spool.h"
#include "platform/tables/engine/sqlite_shared_folder.h"
#include "platform/tables/engine/sqlite_trouble.h"
#include "platform/tables/engine/transactions.h"

namespace qev::engine {
namespace {

// How often a running statement asks whether to stop, in steps of the engine: some microseconds.
constexpr int steps_between_questions = 1000;

}  // namespace

SqliteEngine::SqliteEngine(Ui& ui, sqlite3* native, const Text& path, const FileWritersTurn& turn,
                           const Text& turn_file, std::shared_ptr<HeldFiles> held)
    : native_{native},
      held_{std::move(held)},
      patience_{silent_wait},
      log_{native,
           path,
           turn_file,
           {.writing = [&turn] { return turn.is_in_line(); },
            .damaged = [this] { return was_found_damaged() || held_->look_for_changes(); },
            .name = [&turn] { return turn.name(); },
            .tell = [this, &ui](const Text& message) { tell(ui, message); },
            .without_waiting =
                [this](const std::function<int()>& work) {
                    // With no patience on_busy() gives up at its first call, so the work hears at
                    // once that the file is busy. The guard restores the former patience even when
                    // the work throws.
                    const std::chrono::milliseconds kept = std::exchange(patience_, std::chrono::milliseconds{0});
                    const auto restoring = qScopeGuard([&] { patience_ = kept; });
                    return work();
                }}} {
    // The hooks below receive this object's address, so the engine must not move while the
    // connection is open. Extended codes give fail() the precise cause rather than its general
    // class.
    sqlite3_extended_result_codes(native, 1);
    sqlite3_busy_handler(native, on_busy, this);
    sqlite3_set_authorizer(native, note, this);
    sqlite3_progress_handler(native, steps_between_questions, is_stopping, this);
    sqlite3_commit_hook(native, on_commit, this);
}

SqliteEngine::~SqliteEngine() {
    // Statements go before the connection: sqlite3_close_v2 would otherwise put off the real
    // closing until the last of them was finalized.
    for (const auto& [sql, kept] : kept_) sqlite3_finalize(kept.statement);
    // The last to close copies its log into the file, not into one put in its place: the log asks `damaged`, which
    // looks at the files again.
    log_.before_closing();
    // Last, since the log still needs an open connection for its work before closing.
    sqlite3_close_v2(native_);
}

std::int64_t SqliteEngine::run(const Statement& statement, const Rows& rows) {
    const Held held = hold(statement);
    // A result read as it comes outside a transaction is a reading of its own, which others may wait for.
    if (rows.between && being_read_.empty() && !log_.is_reading() && sqlite3_get_autocommit(native_))
        log_.reading_began();
    // From here until the guard below runs, holds_back() measures writes against this result too;
    // results nest when work served between two rows reads another one.
    if (rows.between) being_read_.push_back(held.reach);
    // Runs on failure as well. A reading ends only when no result is open and no transaction
    // either, so the one announced by begin() outlives the statements inside its transaction and
    // ends after the statement that closes it.
    const auto read = qScopeGuard([&] {
        if (rows.between) being_read_.pop_back();
        if (log_.is_reading() && being_read_.empty() && sqlite3_get_autocommit(native_)) log_.reading_ended();
    });
    sqlite3_stmt* const native = held.statement;
    if (!native) return 0;  // a text of only blanks or comments
    // BEGIN IMMEDIATE does not count as read-only for SQLite, so a writing transaction is refused
    // here at its start, while a plain BEGIN and queries still pass.
    if (was_found_damaged() && !sqlite3_stmt_readonly(native)) refuse_damaged();
    bind(native, statement.cells);
    const int columns = sqlite3_column_count(native);
    if (rows.spool) rows.spool->set_columns(columns);
    if (rows.heading)
        for (int column = 0; column < columns; ++column)
            rows.heading->push_back({Text::fromUtf8(sqlite3_column_name(native, column))});
    const auto held_back = [this](const Text& writes) { return holds_back(writes); };
    // Once a write waits for the rest of the result, nothing more is served until the result's end.
    bool to_the_end = false;
    for (;;) {
        const int stepped = sqlite3_step(native);
        // A statement with columns answers 0, even an INSERT with RETURNING; the others answer the
        // number of changed rows.
        if (stepped == SQLITE_DONE) return columns > 0 ? 0 : sqlite3_changes64(native_);
        if (stepped != SQLITE_ROW) fail();
        if (rows.between && !to_the_end) to_the_end = !rows.between->serve(held_back);
        if (!rows.spool) continue;
        for (int column = 0; column < columns; ++column) {
            // The type is asked before the value is taken, since a conversion by SQLite would
            // leave it undefined. A fraction's half goes away from zero: 12.5 becomes 13, and
            // -12.5 becomes -13.
            switch (sqlite3_column_type(native, column)) {
            case SQLITE_NULL: rows.spool->put_null(); break;
            case SQLITE_INTEGER: rows.spool->put_integer(sqlite3_column_int64(native, column)); break;
            // Numbers are kept in whole units: a fraction is only ever a comparison's, and is rounded.
            case SQLITE_FLOAT: rows.spool->put_integer(std::llround(sqlite3_column_double(native, column))); break;
            default:  // a text, or a blob read as one
                // The text is taken before its length: sqlite3_column_text may convert the value,
                // and sqlite3_column_bytes then counts the bytes of the converted form.
                const auto* const text = reinterpret_cast<const char*>(sqlite3_column_text(native, column));
                rows.spool->put_utf8(text, sqlite3_column_bytes(native, column));
            }
        }
        // The spool may end the reading before the result does.
        if (!rows.spool->end_row()) return 0;
    }
}

// The interrupt reaches only statements already running. The flag stays up for later ones, and for
// a wait in on_busy(), until it is set to false.
void SqliteEngine::set_stopping(bool stopping) noexcept {
    stopping_.store(stopping, std::memory_order_relaxed);
    if (stopping) sqlite3_interrupt(native_);
}

std::optional<Text> SqliteEngine::reading_to_wait_for(std::chrono::milliseconds patience, bool first) {
    // Kept between calls, so that one patience covers the whole series of questions that `first`
    // opens.
    if (first) waited_ = {patience, {}};
    if (!being_read_.empty() || !sqlite3_get_autocommit(native_)) return std::nullopt;
    return log_.reading_to_wait_for(waited_, [this] { return stopping_.load(std::memory_order_relaxed); });
}

void SqliteEngine::begin(TransactionKind kind, bool waits) {
    if (kind == TransactionKind::writing) {
        held_->require_unchanged();
        // The longest duration never runs out, so on_busy() then gives up only when asked to stop;
        // zero fails at the first busy lock.
        const std::chrono::milliseconds kept =
            std::exchange(patience_, waits ? std::chrono::milliseconds::max() : std::chrono::milliseconds{0});
        const auto restoring = qScopeGuard([&] { patience_ = kept; });
        // IMMEDIATE takes the write lock now. A plain BEGIN would take it at the first write,
        // which fails if another connection has committed since this one first read.
        return command("BEGIN IMMEDIATE");
    }
    command("BEGIN");
    log_.reading_began();
    // BEGIN alone fixes no snapshot; SQLite takes it at the first read. This query makes that
    // happen now, so later reads do not see commits made in the meantime.
    run({"SELECT 1 FROM sqlite_master LIMIT 1"}, {});
}

Checked SqliteEngine::check(bool whole) {
    if (was_found_damaged()) refuse_damaged_company();
    RowSpool spool;
    // The quick check leaves out the comparison of indexes with their tables, which makes it
    // faster but blind to an index that disagrees.
    run({Text{whole ? "PRAGMA integrity_check(%1)" : "PRAGMA quick_check(%1)"}.arg(most_findings)}, {.spool = &spool});
    spool.flush();
    spool.close();
    QStringList found;
    for (std::vector<QVariant> row; spool.next(row, [] {});)
        if (const Text answer = row.at(0).toString(); answer != "ok") found << answer;
    if (found.isEmpty()) return {};
    note_damage();
    return {"La base de datos está dañada, y no se cambió nada en ella. " + keep_what_was_damaged() +
            " La verificación encontró:\n" + findings_said(found, native_).join(u'\n')};
}

void SqliteEngine::tell(Ui& ui, const Text& message) {
    QCoreApplication* const application = QCoreApplication::instance();
    if (!application) return;
    // Queued, so the message is shown from the application's event loop and the caller does not
    // wait for it.
    QMetaObject::invokeMethod(
        application,
        [&ui, message, open = std::weak_ptr{open_}] {
            // By then the engine may be gone, and `ui` with it: the message is dropped once open_
            // has expired.
            if (open.lock()) ui.show_status_message(message);
        },
        Qt::QueuedConnection);
}

SqliteEngine::Held SqliteEngine::hold(const Statement& statement) {
    if (statement.planned_for_its_values) return {prepare(statement.sql, false), true};
    const Prepared& kept = keep(statement.sql);
    // A kept statement may be in the middle of its rows when work served between them asks for the
    // same text. SQLite refuses to bind a running statement, so that work gets one of its own.
    if (!kept.statement || !sqlite3_stmt_busy(kept.statement)) return {kept, false};
    return {prepare(statement.sql, false), true};
}

const SqliteEngine::Prepared& SqliteEngine::keep(const Text& sql) {
    if (const auto found = kept_.find(sql); found != kept_.end()) return found->second;
    // At the limit everything idle goes at once, not just the oldest. Running statements stay, so
    // the map can exceed the limit. The reference returned holds only until a later call clears
    // its entry.
    if (kept_.size() >= most_kept) {
        std::erase_if(kept_, [](const auto& kept) {
            if (kept.second.statement && sqlite3_stmt_busy(kept.second.statement)) return false;
            sqlite3_finalize(kept.second.statement);
            return true;
        });
    }
    return kept_.emplace(sql, prepare(sql, true)).first->second;
}

SqliteEngine::Prepared SqliteEngine::prepare(const Text& sql, bool kept) {
    const QByteArray text = sql.toUtf8();
    auto reach = std::make_shared<Reach>();
    sqlite3_stmt* made = nullptr;
    const char* tail = nullptr;
    noting_ = reach.get();
    const int prepared = sqlite3_prepare_v3(native_, text.constData(), static_cast<int>(text.size()),
                                            kept ? SQLITE_PREPARE_PERSISTENT : 0, &made, &tail);
    // Cleared before fail() can throw, since `reach` is about to go. SQLite may also prepare a
    // statement again while stepping it, and note() then finds nowhere to write.
    noting_ = nullptr;
    if (prepared != SQLITE_OK) fail();
    // SQLite compiles only the first statement of a text. "SELECT 1; " passes, while "SELECT 1;
    // SELECT 2" is refused, as is a comment after the semicolon.
    if (!QByteArrayView{tail, text.constData() + text.size()}.trimmed().isEmpty()) {
        sqlite3_finalize(made);
        raise(Trouble::several, {});
    }
    return {made, std::move(reach)};
}

void SqliteEngine::bind(sqlite3_stmt* statement, const QVariantList& cells) {
    for (int at = 0; at < cells.size(); ++at) {
        const QVariant& cell = cells[at];
        // SQLite numbers placeholders from 1.
        const int place = at + 1;
        int bound = SQLITE_OK;
        if (is_null(cell)) {
            bound = sqlite3_bind_null(statement, place);
        } else if (const int type = cell.typeId(); type == QMetaType::Bool || type == QMetaType::Int ||
                                                   type == QMetaType::UInt || type == QMetaType::LongLong) {
            bound = sqlite3_bind_int64(statement, place, cell.toLongLong());
        } else if (type == QMetaType::Double) {
            bound = sqlite3_bind_double(statement, place, cell.toDouble());
        } else if (type == QMetaType::QByteArray) {
            const QByteArray bytes = cell.toByteArray();
            bound = sqlite3_bind_blob(statement, place, bytes.constData(), static_cast<int>(bytes.size()),
                                      SQLITE_TRANSIENT);
        } else {
            // Whatever has no case above goes as text, a QDate in ISO form such as 2024-03-05.
            // SQLITE_TRANSIENT has SQLite copy the bytes, which die with this block.
            const QByteArray text = cell.toString().toUtf8();
            bound =
                sqlite3_bind_text(statement, place, text.constData(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        }
        if (bound != SQLITE_OK) fail();
    }
}

// In Qt 6 a QVariant that holds a null QString does not count as null itself, so the value inside
// is asked. An empty text that is not null stays a text.
bool SqliteEngine::is_null(const QVariant& cell) {
    if (cell.isNull()) return true;
    switch (cell.typeId()) {
    case QMetaType::QString: return static_cast<const Text*>(cell.constData())->isNull();
    case QMetaType::QByteArray: return static_cast<const QByteArray*>(cell.constData())->isNull();
    case QMetaType::QDate: return static_cast<const QDate*>(cell.constData())->isNull();
    default: return false;
    }
}

// Callers rely on this not returning: prepare() would go on with a statement that was never made.
void SqliteEngine::fail() {
    // Read through files that are no longer the company's, the tables may look damaged.
    if (held_->look_for_changes()) held_->refuse_changed();
    const Text message = Text::fromUtf8(sqlite3_errmsg(native_));
    const Trouble trouble = diagnose(sqlite3_extended_errcode(native_), message);
    if (trouble == Trouble::damaged) refuse_damaged();
    if (trouble == Trouble::read_only)
        refuse_read_only(QFileInfo{QFile::decodeName(sqlite3_db_filename(native_, "main"))}.absolutePath());
    raise(trouble, message);
}

void SqliteEngine::refuse_damaged() {
    note_damage();
    refuse_damaged_company();
}

bool SqliteEngine::holds_back(const Text& writes) {
    if (being_read_.empty()) return false;
    static const QRegularExpression touches_rows{R"(^\s*(SELECT|WITH|VALUES|INSERT|REPLACE|UPDATE|DELETE)\b)",
                                                 QRegularExpression::CaseInsensitiveOption};
    if (!kept_.contains(writes) && !touches_rows.match(writes).hasMatch()) return false;
    std::shared_ptr<const Reach> written;
    try {
        written = keep(writes).reach;
    } catch (...) {
        // A statement that cannot be prepared is not held back; its error comes out where it is
        // run.
        return false;
    }
    // While a result reads from sales, an UPDATE of sales waits but one of stock does not, unless
    // a trigger of it writes to sales.
    return std::ranges::any_of(being_read_, [&](const std::shared_ptr<const Reach>& read) {
        return std::ranges::any_of(written->writes, [&](const Text& table) { return read->reads.contains(table); });
    });
}

// Permits everything and only takes notes. Names are put in lower case because SQLite ignores case
// in them, and holds_back() compares them exactly.
int SqliteEngine::note(void* self, int action, const char* table, const char*, const char*, const char*) {
    Reach* const reach = static_cast<SqliteEngine*>(self)->noting_;
    if (!reach || !table) return SQLITE_OK;
    if (action == SQLITE_READ) reach->reads.insert(Text::fromUtf8(table).toLower());
    if (action == SQLITE_INSERT || action == SQLITE_UPDATE || action == SQLITE_DELETE)
        reach->writes.insert(Text::fromUtf8(table).toLower());
    return SQLITE_OK;
}

int SqliteEngine::is_stopping(void* self) {
    return static_cast<const SqliteEngine*>(self)->stopping_.load(std::memory_order_relaxed) ? 1 : 0;
}

int SqliteEngine::on_commit(void* self) {
    // A nonzero answer turns the commit into a rollback. The step then fails, and fail() reports
    // the changed files rather than the refused commit.
    return static_cast<SqliteEngine*>(self)->held_->look_for_changes() ? 1 : 0;
}

int SqliteEngine::on_busy(void* self, int tries) {
    auto& engine = *static_cast<SqliteEngine*>(self);
    const auto now = std::chrono::steady_clock::now();
    // SQLite counts the tries from 0 for each lock it waits for, so the clock starts again with
    // each.
    if (tries == 0) engine.busy_since_ = now;
    const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(now - engine.busy_since_);
    if (engine.stopping_.load(std::memory_order_relaxed) || waited >= engine.patience_) return 0;
    // Twenty short sleeps catch a lock soon released, about 20 ms in all; after them the tries
    // come every 5 ms.
    std::this_thread::sleep_for(std::chrono::milliseconds{tries < 20 ? 1 : 5});
    return 1;
}

}  // namespace qev::engine
