#include "platform/tables/engine/sqlite_log.h"

#include <cstdlib>
#include <sys/stat.h>
#include <thread>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include "platform/core/company_files.h"
#include "platform/core/failure.h"

namespace qev::engine {
namespace {

// As often as SQLite would copy the log by itself.
constexpr int pages_between_copies = 1000;
// Longer than a clerk's store takes, and far shorter than a report.
constexpr std::chrono::milliseconds moment_between_writes{100};
// Longer than another's copy of a long log takes, on a busy machine: until it ends, nobody can tell what is left.
constexpr std::chrono::milliseconds longest_copy_under_way{2000};

// The connection's own patience for others, which a statement can set.
int busy_timeout(sqlite3* native) {
    int milliseconds = 0;
    sqlite3_exec(
        native, "PRAGMA busy_timeout",
        [](void* into, int, char** values, char**) {
            *static_cast<int*>(into) = values[0] ? std::atoi(values[0]) : 0;
            return 0;
        },
        &milliseconds, nullptr);
    return milliseconds;
}

// What a failed copy met, in the person's words.
Text cause_of(int code) {
    switch (code & 0xFF) {
    case SQLITE_FULL: return "no queda espacio en el disco";
    case SQLITE_IOERR: return "no se pudo leer o escribir en el disco";
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: return "la base de datos está dañada";
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_READONLY: return "no se pudo abrir la base de datos para escribir en ella";
    default: return Text{"error %1 de la base de datos"}.arg(code);
    }
}

}  // namespace

SqliteLog::SqliteLog(sqlite3* native, const Text& database, const Text& turn_file, LogSurroundings surroundings)
    : native_{native},
      database_path_{QFile::encodeName(database)},
      log_path_{QFile::encodeName(QFileInfo{database}.dir().filePath(company_log_file))},
      surroundings_{std::move(surroundings)},
      readings_{turn_file} {
    int keep = 1;
    sqlite3_file_control(native, "main", SQLITE_FCNTL_PERSIST_WAL, &keep);
    sqlite3_wal_hook(native, committed, this);
}

// A copy in the middle of a long log is interrupted, and left for whoever copies next.
void SqliteLog::before_closing() noexcept {
    sqlite3_wal_hook(native_, nullptr, nullptr);
    {
        const std::lock_guard lock{asking_};
        copier_.request_stop();
        if (copier_native_) sqlite3_interrupt(copier_native_);
    }
    copier_ = {};
    reading_ended();
    if (surroundings_.damaged()) sqlite3_db_config(native_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

std::optional<Text> SqliteLog::reading_to_wait_for(ReadingsWaitedFor& waited, const std::function<bool()>& stopping) {
    if (surroundings_.writing() || length() <= long_log_bytes) return std::nullopt;
    // Copying beside the writers takes no lock of theirs. Once nobody reads through the log, a reading that began with
    // the report would still keep it from starting again as the writers go on adding to it; so it starts again now,
    // between two writes. A clerk's store or look-up, or a reading that nobody told, is let end for a moment, and
    // another's copy under way for its while, in silence; a long write is not waited for, and its commit, or the
    // copier, has the log start again once the report's reading no longer needs it.
    const auto oldest = [&]() -> std::optional<FileReadings::Reading> {
        try {
            return readings_.oldest();
        } catch (...) {
            // One who cannot look at the others' readings has nobody to wait for.
            return std::nullopt;
        }
    };
    const auto key = [](const FileReadings::Reading& reading) {
        return std::pair{reading.slot, std::int64_t{reading.since.time_since_epoch().count()}};
    };
    std::optional<FileReadings::Reading> ahead;
    std::chrono::milliseconds bound = moment_between_writes;
    QElapsedTimer trying;
    for (trying.start(); trying.elapsed() < bound.count() && !stopping();
         std::this_thread::sleep_for(std::chrono::milliseconds{1})) {
        int frames = 0, copied = 0;
        const int result = copy(native_, SQLITE_CHECKPOINT_PASSIVE, frames, copied);
        // A user who may only read the folder copies nothing, and has nothing to wait for; nor has one whose file
        // was found damaged or changed, into which nothing is copied.
        if (result != SQLITE_OK && result != SQLITE_BUSY) return std::nullopt;
        if (result == SQLITE_OK && copied == frames) {
            if (copy(native_, SQLITE_CHECKPOINT_RESTART, frames, copied) == SQLITE_OK) return std::nullopt;
            continue;
        }
        // Busy, another's copy is under way, a copier's, which keeps nothing back but for its while: it is let end, in
        // silence, and no reading is waited for because of it. The reading already waited for is waited for again
        // without a moment's silence.
        const bool copy_under_way = result == SQLITE_BUSY;
        bound = copy_under_way ? longest_copy_under_way : moment_between_writes;
        ahead = copy_under_way ? std::nullopt : oldest();
        if (ahead && waited.since.contains(key(*ahead))) break;
    }
    // What is left is kept back by the oldest reading under way, however long ago it began: it is waited for, by
    // name, for the patience at most, once, and the report then goes.
    if (!ahead || stopping()) return std::nullopt;
    const auto now = std::chrono::steady_clock::now();
    const auto since = waited.since.try_emplace(key(*ahead), now).first->second;
    if (now - since >= waited.patience) return std::nullopt;
    return ahead->name;
}

void SqliteLog::reading_began() {
    reading_ = true;
    readings_.begin(surroundings_.name());
}

void SqliteLog::reading_ended() noexcept {
    if (!std::exchange(reading_, false)) return;
    readings_.end();
}

int SqliteLog::committed(void* self, sqlite3*, const char*, int pages) {
    auto& log = *static_cast<SqliteLog*>(self);
    if (pages < pages_between_copies || log.surroundings_.damaged()) return SQLITE_OK;
    // What is left to copy, as the last copy found it: all of it once the log started again since.
    const int copied = log.copied_.load(std::memory_order_relaxed);
    const int left = pages >= log.copied_of_.load(std::memory_order_relaxed) ? pages - copied : pages;
    if (left > pages_between_copies) {
        log.ask_for_a_copy();
    } else {
        // As little as SQLite would copy by itself; and only the writer in its turn can be sure that no other writer
        // keeps the log from starting again.
        int frames = 0, now_copied = 0;
        if (log.copy(log.native_, SQLITE_CHECKPOINT_RESTART, frames, now_copied) != SQLITE_OK) log.ask_for_a_copy();
    }
    return SQLITE_OK;
}

// The workstation's connection waits for others through a handler of its engine's, which a timeout would replace.
// Every copy of the log into the file, the writer's, the copier's and a report's, passes here, and none goes into a
// file found damaged or no longer the company's, however it was found.
int SqliteLog::copy(sqlite3* native, int mode, int& frames, int& copied) {
    if (surroundings_.damaged()) return SQLITE_ABORT;
    const auto copying = [&] { return sqlite3_wal_checkpoint_v2(native, nullptr, mode, &frames, &copied); };
    int result = SQLITE_OK;
    if (native == native_) {
        result = surroundings_.without_waiting(copying);
    } else {
        const int patience = busy_timeout(native);
        sqlite3_busy_timeout(native, 0);
        result = copying();
        sqlite3_busy_timeout(native, patience);
    }
    if (result == SQLITE_OK || result == SQLITE_BUSY) {
        copied_of_.store(frames, std::memory_order_relaxed);
        copied_.store(copied, std::memory_order_relaxed);
    }
    return result;
}

void SqliteLog::ask_for_a_copy() {
    const std::lock_guard lock{asking_};
    copy_wanted_ = true;
    if (copier_returned_.exchange(false, std::memory_order_acq_rel)) copier_ = {};
    if (!copier_.joinable()) copier_ = std::jthread{[this](const std::stop_token& stop) { copy_when_asked(stop); }};
    asked_.notify_one();
}

void SqliteLog::copy_when_asked(const std::stop_token& stop) {
    sqlite3* copier = nullptr;
    const auto returning = qScopeGuard([&] {
        {
            const std::lock_guard lock{asking_};
            copier_native_ = nullptr;
        }
        sqlite3_close_v2(copier);
        copier_returned_.store(true, std::memory_order_release);
    });
    if (const int opened = sqlite3_open_v2(database_path_.constData(), &copier, SQLITE_OPEN_READWRITE, nullptr);
        opened != SQLITE_OK)
        return tell_failure(opened);
    {
        const std::lock_guard lock{asking_};
        if (stop.stop_requested()) return;
        copier_native_ = copier;
    }
    // Its closing is never the last: the log stays, and is copied by nobody but this thread while it runs.
    int keep = 1;
    sqlite3_file_control(copier, "main", SQLITE_FCNTL_PERSIST_WAL, &keep);
    sqlite3_db_config(copier, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // A connection finds the log at its first reading, and copies nothing before it.
    if (const int read = sqlite3_exec(copier, "SELECT 1 FROM sqlite_master LIMIT 1", nullptr, nullptr, nullptr);
        read != SQLITE_OK)
        return tell_failure(read);
    for (;;) {
        {
            std::unique_lock lock{asking_};
            if (!asked_.wait(lock, stop, [this] { return copy_wanted_; })) return;
            copy_wanted_ = false;
        }
        // The copy takes no lock of the writers'. Once all of the log is in the file, having it start again takes
        // their lock for a moment, or gives up at once while one of them writes or anybody reads through the log.
        int frames = 0, copied = 0;
        int result = copy(copier, SQLITE_CHECKPOINT_PASSIVE, frames, copied);
        if (result == SQLITE_OK && frames > 0 && copied == frames)
            result = copy(copier, SQLITE_CHECKPOINT_RESTART, frames, copied);
        // Refused, it has nothing to tell.
        if (stop.stop_requested() || surroundings_.damaged()) continue;
        if (result != SQLITE_OK && result != SQLITE_BUSY) return tell_failure(result);
        told_.store(0, std::memory_order_relaxed);
    }
}

void SqliteLog::tell_failure(int code) {
    if (told_.exchange(code, std::memory_order_relaxed) == code) return;
    surroundings_.tell(
        Text{"El registro de la base de datos no se pudo copiar en %1: %2. Se intentará de nuevo con "
             "la próxima grabación."}
            .arg(Text{company_database_file}, cause_of(code)));
}

qint64 SqliteLog::length() const {
    struct stat status {};
    return ::stat(log_path_.constData(), &status) == 0 ? status.st_size : 0;
}

Text keep_what_was_damaged() {
    return Text{
        "Guarde aparte %1 junto con su registro %2, si lo tiene, tal como están y sin abrirlos con otro "
        "programa: el registro guarda lo último que se escribió. Luego, con todos los puestos cerrados, "
        "restaure un respaldo en lugar de %1 y borre el %2 y el %3 que quedaron a su lado, que son del "
        "archivo dañado."}
        .arg(company_database_file, company_log_file, company_log_index_file);
}

void refuse_damaged_company() {
    refuse("La base de datos está dañada. " + keep_what_was_damaged());
}

}  // namespace qev::engine
