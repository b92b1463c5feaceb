#include "platform/tables/engine/sqlite_log.h"

#include <cstdlib>
#include <sys/stat.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QThread>

#include "platform/core/company_files.h"
#include "platform/core/failure.h"

namespace qev::engine {
namespace {

// As often as SQLite would copy the log by itself.
constexpr int pages_between_copies = 1000;
// A report waits no longer than the longest report of an office takes to read, and then reads all the same.
constexpr qint64 report_patience_ms = 30'000;
constexpr unsigned long report_poll_us = 5000;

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

}  // namespace

SqliteLog::SqliteLog(sqlite3* native, const Text& database, std::function<bool()> writing,
                     std::function<bool()> damaged)
    : native_{native},
      database_path_{QFile::encodeName(database)},
      log_path_{QFile::encodeName(QFileInfo{database}.dir().filePath(company_log_file))},
      writing_{std::move(writing)},
      damaged_{std::move(damaged)} {
    int keep = 1;
    sqlite3_file_control(native, "main", SQLITE_FCNTL_PERSIST_WAL, &keep);
    sqlite3_wal_hook(native, committed, this);
}

void SqliteLog::before_closing() noexcept {
    sqlite3_wal_hook(native_, nullptr, nullptr);
    copier_ = {};
    if (damaged_()) sqlite3_db_config(native_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

void SqliteLog::before_long_reading(const std::function<bool()>& stopping) {
    if (writing_() || damaged_() || length() <= long_log_bytes) return;
    QElapsedTimer waited;
    for (waited.start(); !stopping() && waited.elapsed() < report_patience_ms; QThread::usleep(report_poll_us)) {
        // Copying beside the writers takes no lock of theirs. Once all of the log is in the file, nobody reads
        // through it; but the readings that begin as soon as this one would keep it from starting again as the writers
        // go on adding to it. So it starts again now, taking the writers' lock for a moment, while it is free.
        int frames = 0, copied = 0;
        const int result = copy(native_, SQLITE_CHECKPOINT_PASSIVE, frames, copied);
        // A user who may only read the folder copies nothing, and has nothing to wait for.
        if (result != SQLITE_OK && result != SQLITE_BUSY) return;
        if (length() <= long_log_bytes) return;
        if (result == SQLITE_OK && copied == frames &&
            copy(native_, SQLITE_CHECKPOINT_RESTART, frames, copied) == SQLITE_OK)
            return;
    }
}

int SqliteLog::committed(void* self, sqlite3*, const char*, int pages) {
    auto& log = *static_cast<SqliteLog*>(self);
    if (pages < pages_between_copies || log.damaged_()) return SQLITE_OK;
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

int SqliteLog::copy(sqlite3* native, int mode, int& frames, int& copied) {
    const int patience = busy_timeout(native);
    sqlite3_busy_timeout(native, 0);
    const int result = sqlite3_wal_checkpoint_v2(native, nullptr, mode, &frames, &copied);
    sqlite3_busy_timeout(native, patience);
    if (result == SQLITE_OK || result == SQLITE_BUSY) {
        copied_of_.store(frames, std::memory_order_relaxed);
        copied_.store(copied, std::memory_order_relaxed);
    }
    return result;
}

void SqliteLog::ask_for_a_copy() {
    const std::lock_guard lock{asking_};
    copy_wanted_ = true;
    if (!copier_.joinable()) copier_ = std::jthread{[this](const std::stop_token& stop) { copy_when_asked(stop); }};
    asked_.notify_one();
}

void SqliteLog::copy_when_asked(const std::stop_token& stop) {
    sqlite3* copier = nullptr;
    const auto closing = qScopeGuard([&] { sqlite3_close_v2(copier); });
    if (sqlite3_open_v2(database_path_.constData(), &copier, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) return;
    // Its closing is never the last: the log stays, and is copied by nobody but this thread while it runs.
    int keep = 1;
    sqlite3_file_control(copier, "main", SQLITE_FCNTL_PERSIST_WAL, &keep);
    sqlite3_db_config(copier, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // A connection finds the log at its first reading, and copies nothing before it.
    if (sqlite3_exec(copier, "SELECT 1 FROM sqlite_master LIMIT 1", nullptr, nullptr, nullptr) != SQLITE_OK) return;
    for (;;) {
        {
            std::unique_lock lock{asking_};
            if (!asked_.wait(lock, stop, [this] { return copy_wanted_; })) return;
            copy_wanted_ = false;
        }
        if (damaged_()) continue;
        // The copy takes no lock of the writers'. Once all of the log is in the file, having it start again takes
        // their lock for a moment, or gives up at once while one of them writes or anybody reads through the log.
        int frames = 0, copied = 0;
        if (copy(copier, SQLITE_CHECKPOINT_PASSIVE, frames, copied) == SQLITE_OK && frames > 0 && copied == frames)
            copy(copier, SQLITE_CHECKPOINT_RESTART, frames, copied);
    }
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
