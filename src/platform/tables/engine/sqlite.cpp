// The database of one machine: qev.sqlite, opened beside its log (sqlite_log.h) and its side files of locks
// (sqlite_locks.h), SQLite's locks on it held through the engine's own descriptions (sqlite_descriptions.h); and a copy
// of it, opened to be checked.
#include <fcntl.h>
#include <memory>
#include <optional>
#include <sqlite3.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QUrl>

#include "platform/core/company_files.h"
#include "platform/core/failure.h"
#include "platform/tables/engine/backend.h"
#include "platform/tables/engine/sqlite_descriptions.h"
#include "platform/tables/engine/sqlite_engine.h"
#include "platform/tables/engine/sqlite_folder.h"
#include "platform/tables/engine/sqlite_locks.h"
#include "platform/tables/engine/sqlite_log.h"
#include "platform/tables/engine/sqlite_readings.h"
#include "platform/tables/engine/sqlite_shared_folder.h"
#include "platform/tables/engine/sqlite_trouble.h"
#include "platform/tables/engine/transactions.h"

namespace qev::engine {
namespace {

// Answers the open connection, or none when the file cannot be opened so.
sqlite3* open_file(const Text& path, const char* mode) {
    require(hold_sqlite_locks_on_own_descriptions() && make_sqlite_files_serve_as_their_database(),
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

// A copy written over the file, which cp and a shell's > empty first, has no header for a moment beside the log: it
// is waited for, in silence and then as a workstation is, Esc heard.
FileAsFound look_at_the_file(Ui& ui, const Text& folder, bool written_over) {
    std::optional<Waiting> waiting;
    for (;;) {
        const FileAsFound found = accept_copy_put_back(folder, written_over);
        if (found != FileAsFound::being_written) return found;
        if (!waiting) waiting.emplace(ui, silent_wait);
        waiting->tell(busy_message);
        waiting->pause(std::chrono::milliseconds{10});
    }
}

// The name of a workstation that has the company open, told where it reads (sqlite_readings.h); blank when none is
// known, or this user cannot look.
Text a_workstation_open(const Text& turn_file) {
    try {
        return FileReadings{turn_file}.another_open();
    } catch (...) {
        return {};
    }
}

// The file opened as the look at it found it; none when a copy was written over it, or put in its place, after that
// look and before it was held, so that it is looked at again as a copy put back, `written_over`. Such an opening's
// connection copies nothing of the log into the file as it closes, since the file changed under it.
std::optional<Backend> open_as_found(Ui& ui, const Settings& settings, IfMissing if_missing, bool written_over) {
    const Text path = settings.path_of(company_database_file);
    const Text folder = QFileInfo{path}.absolutePath();
    require_usable_side_files(folder);
    const auto held = std::make_shared<HeldFiles>(folder);
    held->note_database_as_found();
    held->note_mark_kept(look_at_the_file(ui, folder, written_over) == FileAsFound::keeping_the_mark);
    const bool reading_only = may_only_read(path);
    sqlite3* const native = open_file(path, reading_only                      ? "?mode=ro"
                                            : if_missing == IfMissing::create ? "?mode=rwc"
                                                                              : "?mode=rw");
    require(native, "No se pudo abrir la base de datos " + path + ". Verifique la carpeta y sus permisos.");
    const Text turn_file = settings.path_of(company_turn_file);
    auto turn = std::make_unique<FileWritersTurn>(turn_file, held);
    auto connection =
        std::make_unique<Connection>(ui, std::make_unique<SqliteEngine>(ui, native, path, *turn, turn_file, held));
    require(forbid_quoted_texts(native), "La biblioteca de SQLite no permite configurar la conexión.");
    try {
        // A copy put back under a workstation still open, into the same file, waits for it to close: it holds the
        // file in the log's mode, which the copy is not in yet.
        retry_while_busy(
            ui, *connection,
            [&] {
                if (reading_only) require_readable(*connection, path);
                connection->run({"PRAGMA synchronous = FULL"});
                connection->run({"PRAGMA cache_size = -32768"});  // in kilobytes
                // In bytes: what the file of the log keeps once the log starts again from its beginning. Without a
                // limit, the last workstation to close would leave the file whole rather than empty.
                connection->run({Text{"PRAGMA journal_size_limit = %1"}.arg(kept_log_bytes)});
                if (!reading_only) keep_write_ahead_log(*connection);
                // SQLite opens the log and its index as it reads.
                connection->fetch({"SELECT count(*) FROM sqlite_master"});
                held->note_database_as_opened();
            },
            {}, [&] { return a_workstation_open(turn_file); });
    } catch (const Cancelled&) {
        throw;
    } catch (...) {
        if (!held->look_for_changes()) throw;
        return std::nullopt;
    }
    if (held->look_for_changes()) return std::nullopt;
    auto upkeep = file_upkeep(*connection);
    return Backend{std::move(connection), std::make_unique<FileLockBoard>(settings.path_of(company_locks_file), held),
                   std::move(turn), std::move(upkeep)};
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
    for (bool written_over = false;; written_over = true)
        if (std::optional<Backend> opened = open_as_found(ui, settings, if_missing, written_over))
            return std::move(*opened);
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
