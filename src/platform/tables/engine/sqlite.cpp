// The database of one machine: qev.sqlite, beside its log (sqlite_log.h) and its side files of locks (sqlite_locks.h),
// SQLite's locks on it held through the engine's own descriptions (sqlite_descriptions.h).
#include <algorithm>
#include <cmath>
#include <fcntl.h>
#include <memory>
#include <set>
#include <sqlite3.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <unordered_map>
#include <unordered_set>

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QUrl>

#include "platform/core/company_files.h"
#include "platform/core/failure.h"
#include "platform/tables/engine/backend.h"
#include "platform/tables/engine/row_spool.h"
#include "platform/tables/engine/sqlite_descriptions.h"
#include "platform/tables/engine/sqlite_dialect.h"
#include "platform/tables/engine/sqlite_folder.h"
#include "platform/tables/engine/sqlite_locks.h"
#include "platform/tables/engine/sqlite_log.h"
#include "platform/tables/engine/sqlite_search.h"
#include "platform/tables/engine/sqlite_trouble.h"
#include "platform/tables/engine/transactions.h"

namespace qev::engine {
namespace {

// How often a running statement asks whether to stop, in steps of the engine: some microseconds.
constexpr int steps_between_questions = 1000;

// SQLite lets a statement see what is written on its own connection while its result is read. So that a result shows
// the tables as they were when its reading began, a write into a table that a result being read reads waits until
// the rest of that result has been read; writes into other tables go between its rows. Which tables a statement reads
// and writes, SQLite names to an authorizer while it prepares the statement.
//
// Each text is prepared once, and kept with what it reaches for its next run. A statement asks as it goes whether it is
// to stop, so that Esc can end one that reads or writes for long. Once the file is found damaged, by an error or by a
// check, nothing more is written to it: each write would build on the damage, and hide it. A report waits for the
// log to be emptied first, when it is long (sqlite_log.h).
class SqliteEngine final : public Engine {
public:
    // Takes the connection over, of the database at `path`, whose writers' line is `turn`, in `turn_file`.
    SqliteEngine(Ui& ui, sqlite3* native, const Text& path, const FileWritersTurn& turn, const Text& turn_file)
        : native_{native},
          log_{native,
               path,
               turn_file,
               {.writing = [&turn] { return turn.is_in_line(); },
                .damaged = [this] { return was_found_damaged(); },
                .name = [&turn] { return turn.name(); },
                .tell = [this, &ui](const Text& message) { tell(ui, message); },
                .without_waiting =
                    [this](const std::function<int()>& work) {
                        const std::chrono::milliseconds kept = std::exchange(patience_, std::chrono::milliseconds{0});
                        const auto restoring = qScopeGuard([&] { patience_ = kept; });
                        return work();
                    }}} {
        sqlite3_extended_result_codes(native, 1);
        sqlite3_busy_handler(native, on_busy, this);
        sqlite3_set_authorizer(native, note, this);
        sqlite3_progress_handler(native, steps_between_questions, is_stopping, this);
    }
    SqliteEngine(const SqliteEngine&) = delete;
    SqliteEngine& operator=(const SqliteEngine&) = delete;

    ~SqliteEngine() override {
        for (const auto& [sql, kept] : kept_) sqlite3_finalize(kept.statement);
        log_.before_closing();
        sqlite3_close_v2(native_);
    }

    const Dialect& dialect() const override { return dialect_; }

    // The texts go into the spool as they are kept, and the user's side makes them values.
    std::int64_t run(const Statement& statement, const Rows& rows) override {
        const Held held = hold(statement);
        // A result read as it comes outside a transaction is a reading of its own, which others may wait for.
        if (rows.between && being_read_.empty() && !log_.is_reading() && sqlite3_get_autocommit(native_))
            log_.reading_began();
        if (rows.between) being_read_.push_back(held.reach);
        const auto read = qScopeGuard([&] {
            if (rows.between) being_read_.pop_back();
            if (log_.is_reading() && being_read_.empty() && sqlite3_get_autocommit(native_)) log_.reading_ended();
        });
        sqlite3_stmt* const native = held.statement;
        if (!native) return 0;  // a text of only blanks or comments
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
            if (stepped == SQLITE_DONE) return columns > 0 ? 0 : sqlite3_changes64(native_);
            if (stepped != SQLITE_ROW) fail();
            if (rows.between && !to_the_end) to_the_end = !rows.between->serve(held_back);
            if (!rows.spool) continue;
            for (int column = 0; column < columns; ++column) {
                switch (sqlite3_column_type(native, column)) {
                case SQLITE_NULL: rows.spool->put_null(); break;
                case SQLITE_INTEGER: rows.spool->put_integer(sqlite3_column_int64(native, column)); break;
                // Numbers are kept in whole units: a fraction is only ever a comparison's, and is rounded.
                case SQLITE_FLOAT: rows.spool->put_integer(std::llround(sqlite3_column_double(native, column))); break;
                default:  // a text, or a blob read as one
                    const auto* const text = reinterpret_cast<const char*>(sqlite3_column_text(native, column));
                    rows.spool->put_utf8(text, sqlite3_column_bytes(native, column));
                }
            }
            if (!rows.spool->end_row()) return 0;
        }
    }

    // A copy of the log asks nothing as it goes, and is interrupted.
    void set_stopping(bool stopping) noexcept override {
        stopping_.store(stopping, std::memory_order_relaxed);
        if (stopping) sqlite3_interrupt(native_);
    }

    // A file's transaction stays open however long it stands idle.
    void hold_transaction() noexcept override {}

    std::optional<Text> reading_to_wait_for(ReadingsWaitedFor& waited) override {
        if (!being_read_.empty() || !sqlite3_get_autocommit(native_)) return std::nullopt;
        return log_.reading_to_wait_for(waited, [this] { return stopping_.load(std::memory_order_relaxed); });
    }

    void set_patience(std::chrono::milliseconds patience) override { patience_ = patience; }

    // A reading one takes its snapshot at its first read, and lasts until it ends.
    void begin(TransactionKind kind, bool waits) override {
        if (kind == TransactionKind::writing) {
            const std::chrono::milliseconds kept =
                std::exchange(patience_, waits ? std::chrono::milliseconds::max() : std::chrono::milliseconds{0});
            const auto restoring = qScopeGuard([&] { patience_ = kept; });
            return command("BEGIN IMMEDIATE");
        }
        command("BEGIN");
        log_.reading_began();
        run({"SELECT 1 FROM sqlite_master LIMIT 1"}, {});
    }

    // Once found damaged, the company is refused as such before it is read again.
    Checked check(bool whole) override {
        if (was_found_damaged()) refuse_damaged_company();
        RowSpool spool;
        run({Text{whole ? "PRAGMA integrity_check(%1)" : "PRAGMA quick_check(%1)"}.arg(most_findings)},
            {.spool = &spool});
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

private:
    static constexpr int most_findings = 20;

    // On the status line, from the window's thread, while the connection is open.
    void tell(Ui& ui, const Text& message) {
        QCoreApplication* const application = QCoreApplication::instance();
        if (!application) return;
        QMetaObject::invokeMethod(
            application,
            [&ui, message, open = std::weak_ptr{open_}] {
                if (open.lock()) ui.show_status_message(message);
            },
            Qt::QueuedConnection);
    }

    void note_damage() noexcept { damaged_.store(true, std::memory_order_relaxed); }
    bool was_found_damaged() const noexcept { return damaged_.load(std::memory_order_relaxed); }

    void command(const Text& sql) { run({sql}, {}); }

    // The tables that a statement reads, and those into which it writes, in lower case.
    struct Reach {
        std::unordered_set<Text> reads, writes;
    };

    static constexpr std::size_t most_kept = 500;

    // A statement prepared from a text, and what it reaches.
    struct Prepared {
        sqlite3_stmt* statement = nullptr;  // none for a text of only blanks or comments
        std::shared_ptr<const Reach> reach;
    };

    // A prepared statement while it runs: the one kept for its text, or one of its own when that is being read
    // further up, or when it is planned for its values.
    struct Held : Prepared {
        bool own = false;
        Held(const Prepared& prepared, bool own) : Prepared{prepared}, own{own} {}
        Held(const Held&) = delete;
        Held& operator=(const Held&) = delete;
        ~Held() {
            if (own) {
                sqlite3_finalize(statement);
            } else if (statement) {
                sqlite3_reset(statement);
                sqlite3_clear_bindings(statement);
            }
        }
    };

    Held hold(const Statement& statement) {
        if (statement.planned_for_its_values) return {prepare(statement.sql, false), true};
        const Prepared& kept = keep(statement.sql);
        if (!kept.statement || !sqlite3_stmt_busy(kept.statement)) return {kept, false};
        return {prepare(statement.sql, false), true};
    }

    // The statement kept for the text, prepared now if it was not.
    const Prepared& keep(const Text& sql) {
        if (const auto found = kept_.find(sql); found != kept_.end()) return found->second;
        if (kept_.size() >= most_kept) {
            std::erase_if(kept_, [](const auto& kept) {
                if (kept.second.statement && sqlite3_stmt_busy(kept.second.statement)) return false;
                sqlite3_finalize(kept.second.statement);
                return true;
            });
        }
        return kept_.emplace(sql, prepare(sql, true)).first->second;
    }

    // One statement at a time: what follows the first is refused, as a text typed by a person must be. The tables
    // that it reaches are named to the authorizer meanwhile.
    Prepared prepare(const Text& sql, bool kept) {
        const QByteArray text = sql.toUtf8();
        auto reach = std::make_shared<Reach>();
        sqlite3_stmt* made = nullptr;
        const char* tail = nullptr;
        noting_ = reach.get();
        const int prepared = sqlite3_prepare_v3(native_, text.constData(), static_cast<int>(text.size()),
                                                kept ? SQLITE_PREPARE_PERSISTENT : 0, &made, &tail);
        noting_ = nullptr;
        if (prepared != SQLITE_OK) fail();
        if (!QByteArrayView{tail, text.constData() + text.size()}.trimmed().isEmpty()) {
            sqlite3_finalize(made);
            raise(Trouble::several, {});
        }
        return {made, std::move(reach)};
    }

    // A null text, date or byte array is a NULL.
    void bind(sqlite3_stmt* statement, const QVariantList& cells) {
        for (int at = 0; at < cells.size(); ++at) {
            const QVariant& cell = cells[at];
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
                const QByteArray text = cell.toString().toUtf8();
                bound = sqlite3_bind_text(statement, place, text.constData(), static_cast<int>(text.size()),
                                          SQLITE_TRANSIENT);
            }
            if (bound != SQLITE_OK) fail();
        }
    }

    static bool is_null(const QVariant& cell) {
        if (cell.isNull()) return true;
        switch (cell.typeId()) {
        case QMetaType::QString: return static_cast<const Text*>(cell.constData())->isNull();
        case QMetaType::QByteArray: return static_cast<const QByteArray*>(cell.constData())->isNull();
        case QMetaType::QDate: return static_cast<const QDate*>(cell.constData())->isNull();
        default: return false;
        }
    }

    // The last error of the connection.
    [[noreturn]] void fail() {
        const Text message = Text::fromUtf8(sqlite3_errmsg(native_));
        const Trouble trouble = diagnose(sqlite3_extended_errcode(native_), message);
        if (trouble == Trouble::damaged) refuse_damaged();
        raise(trouble, message);
    }

    // Whatever found it, the person is told what to keep.
    [[noreturn]] void refuse_damaged() {
        note_damage();
        refuse_damaged_company();
    }

    // Of a write handed over while results are being read. It is prepared and kept for its run, which comes next,
    // unless it touches no rows: a pragma, say, acts as it is prepared. One that cannot be prepared fails as it runs.
    bool holds_back(const Text& writes) {
        if (being_read_.empty()) return false;
        static const QRegularExpression touches_rows{R"(^\s*(SELECT|WITH|VALUES|INSERT|REPLACE|UPDATE|DELETE)\b)",
                                                     QRegularExpression::CaseInsensitiveOption};
        if (!kept_.contains(writes) && !touches_rows.match(writes).hasMatch()) return false;
        std::shared_ptr<const Reach> written;
        try {
            written = keep(writes).reach;
        } catch (...) {
            return false;
        }
        return std::ranges::any_of(being_read_, [&](const std::shared_ptr<const Reach>& read) {
            return std::ranges::any_of(written->writes, [&](const Text& table) { return read->reads.contains(table); });
        });
    }

    static int note(void* self, int action, const char* table, const char*, const char*, const char*) {
        Reach* const reach = static_cast<SqliteEngine*>(self)->noting_;
        if (!reach || !table) return SQLITE_OK;
        if (action == SQLITE_READ) reach->reads.insert(Text::fromUtf8(table).toLower());
        if (action == SQLITE_INSERT || action == SQLITE_UPDATE || action == SQLITE_DELETE)
            reach->writes.insert(Text::fromUtf8(table).toLower());
        return SQLITE_OK;
    }

    static int is_stopping(void* self) {
        return static_cast<const SqliteEngine*>(self)->stopping_.load(std::memory_order_relaxed) ? 1 : 0;
    }

    // Another connection's lock is waited for as long as the patience, looked at every few milliseconds, so that the
    // way coming free is seen at once; and no longer once the statement is to stop, which SQLite's own wait ignores.
    static int on_busy(void* self, int tries) {
        auto& engine = *static_cast<SqliteEngine*>(self);
        const auto now = std::chrono::steady_clock::now();
        if (tries == 0) engine.busy_since_ = now;
        const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(now - engine.busy_since_);
        if (engine.stopping_.load(std::memory_order_relaxed) || waited >= engine.patience_) return 0;
        std::this_thread::sleep_for(std::chrono::milliseconds{tries < 20 ? 1 : 5});
        return 1;
    }

    SqliteDialect dialect_;
    sqlite3* native_;
    const std::shared_ptr<bool> open_ = std::make_shared<bool>(true);
    std::atomic<bool> stopping_ = false;
    std::atomic<bool> damaged_ = false;
    std::chrono::milliseconds patience_ = silent_wait;
    std::chrono::steady_clock::time_point busy_since_;
    SqliteLog log_;
    Reach* noting_ = nullptr;
    std::unordered_map<Text, Prepared> kept_;
    // The reach of each result being read, the innermost last.
    std::vector<std::shared_ptr<const Reach>> being_read_;
};

// Answers the open connection, or none when the file cannot be opened so.
sqlite3* open_file(const Text& path, const char* mode) {
    require(hold_sqlite_locks_on_own_descriptions(),
            "La biblioteca de SQLite de esta máquina no deja al programa guardar por sí mismo sus reservas de los "
            "archivos de la empresa.");
    const QByteArray uri = (QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded) + mode).toUtf8();
    sqlite3* native = nullptr;
    if (sqlite3_open_v2(uri.constData(), &native, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI,
                        nullptr) == SQLITE_OK)
        return native;
    sqlite3_close_v2(native);
    return nullptr;
}

// Else a double-quoted name that matches no column would be read as a text, and a missing column would go unnoticed.
bool forbid_quoted_texts(sqlite3* native) {
    const auto forbid = [&](int option) { return sqlite3_db_config(native, option, 0, nullptr) == SQLITE_OK; };
    return forbid(SQLITE_DBCONFIG_DQS_DML) && forbid(SQLITE_DBCONFIG_DQS_DDL);
}

// A folder that this user cannot write holds no change of this user's in the making, but others may write in it: the
// file is read as SQLite reads it for anybody, through the log and its index, which the writers leave beside it.
bool may_only_read(const Text& path) {
    const QByteArray folder = QFile::encodeName(QFileInfo{path}.absolutePath());
    return QFile::exists(path) && ::faccessat(AT_FDCWD, folder.constData(), W_OK, AT_EACCESS) != 0;
}

// Readers never wait for a writer, nor a writer for them: each reads the last commit before it began, while the
// writer adds to the log beside the file. That needs every workstation on one machine, and is kept in the file once
// set. A file that this user cannot write keeps its rollback journal, and is still read.
void keep_write_ahead_log(Connection& connection) {
    try {
        connection.run({"PRAGMA journal_mode = WAL"});
    } catch (const ReadOnly&) {
    }
}

// Without the log and its index, which nobody who may only read the folder can make, the last commits would not be
// seen; SQLite refuses to read then.
void require_readable(Connection& connection, const Text& path) {
    try {
        connection.fetch({"SELECT count(*) FROM sqlite_master"});
    } catch (const ReadOnly&) {
        refuse("La base de datos " + path +
               " está en una carpeta en la que este usuario sólo puede leer, y a su lado faltan su registro " +
               company_log_file + " y su índice " + company_log_index_file +
               ", o este usuario no puede leerlos. Ábrala una vez desde un usuario que pueda escribir en la "
               "carpeta, que los deja en ella, y dé a este permiso para leerlos.");
    }
}

}  // namespace

// Whatever is there by that name, so that a link that leads nowhere is refused by name rather than passed over.
bool has_sqlite_file(const Settings& settings) {
    const QFileInfo file{settings.path_of(company_database_file)};
    return file.exists() || file.isSymLink();
}

Backend open_sqlite(Ui& ui, const Settings& settings, IfMissing if_missing,
                    const std::function<std::pair<long, Text>(const Text& folder)>& file_system,
                    const std::function<bool(const char* option)>& compiled_with) {
    require(!sqlite_waits_for_its_locks(compiled_with),
            "La biblioteca de SQLite de esta máquina se compiló para esperar ella misma sus reservas de los archivos "
            "de la empresa (SQLITE_ENABLE_SETLK_TIMEOUT): así no pasarían por el programa, y se perderían sin que "
            "nadie lo supiera. Use la biblioteca de SQLite de la distribución.");
    const Text path = settings.path_of(company_database_file);
    const Text folder = QFileInfo{path}.absolutePath();
    require_local_folder(folder, file_system ? file_system(folder) : file_system_of(folder));
    require_usable_side_files(folder);
    const bool reading_only = may_only_read(path);
    sqlite3* const native = open_file(path, reading_only                      ? "?mode=ro"
                                            : if_missing == IfMissing::create ? "?mode=rwc"
                                                                              : "?mode=rw");
    require(native, "No se pudo abrir la base de datos " + path + ". Verifique la carpeta y sus permisos.");
    auto turn = std::make_unique<FileWritersTurn>(settings.path_of(company_turn_file));
    auto connection = std::make_unique<Connection>(
        ui, std::make_unique<SqliteEngine>(ui, native, path, *turn, settings.path_of(company_turn_file)));
    require(forbid_quoted_texts(native) && add_search_function(native),
            "La biblioteca de SQLite no permite configurar la conexión.");
    retry_while_busy(ui, *connection, [&] {
        if (reading_only) require_readable(*connection, path);
        connection->run({"PRAGMA synchronous = FULL"});
        connection->run({"PRAGMA cache_size = -32768"});  // in kilobytes
        // In bytes: what the file of the log keeps once the log starts again from its beginning. Without a limit, the
        // last workstation to close would leave the file whole rather than empty.
        connection->run({Text{"PRAGMA journal_size_limit = %1"}.arg(kept_log_bytes)});
        if (!reading_only) keep_write_ahead_log(*connection);
    });
    auto upkeep = file_upkeep(*connection);
    return {std::move(connection), std::make_unique<FileLockBoard>(settings.path_of(company_locks_file)),
            std::move(turn), std::move(upkeep)};
}

Text fault_of_sqlite_copy(const Text& path, const std::vector<const TableSchema*>& tables) {
    if (!QFile::exists(path)) return "La copia no se puede abrir.";
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close_v2)> copy{open_file(path, "?mode=ro"), &sqlite3_close_v2};
    if (!copy) return "La copia no se puede abrir.";
    // The first column of every row, or none when the statement fails.
    const auto first_cells = [&](const char* sql) -> std::optional<QStringList> {
        sqlite3_stmt* statement = nullptr;
        const auto finalizing = qScopeGuard([&] { sqlite3_finalize(statement); });
        if (sqlite3_prepare_v2(copy.get(), sql, -1, &statement, nullptr) != SQLITE_OK) return std::nullopt;
        QStringList cells;
        int stepped = 0;
        while ((stepped = sqlite3_step(statement)) == SQLITE_ROW)
            cells << Text::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
        return stepped == SQLITE_DONE ? std::optional{cells} : std::nullopt;
    };
    const std::optional<QStringList> check = first_cells("PRAGMA integrity_check");
    if (!check || check->isEmpty()) {
        keep_for_the_administrator("La copia " + path +
                                   " no se puede leer: " + Text::fromUtf8(sqlite3_errmsg(copy.get())));
        return "La copia no se puede leer.";
    }
    if (check->front() != "ok") return "La copia está dañada: " + findings_said(*check, copy.get()).join(u' ');
    const QStringList held =
        first_cells("SELECT lower(name) FROM sqlite_master WHERE type = 'table'").value_or(QStringList{});
    for (const TableSchema* table : tables)
        if (!held.contains(Text{table->name()}.toLower()))
            return Text{"A la copia le falta la tabla %1."}.arg(table->name());
    return {};
}

}  // namespace qev::engine
