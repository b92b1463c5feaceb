#include "platform/tables/engine/sqlite_log.h"

#include <cstdlib>
#include <sys/stat.h>

#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include "platform/core/failure.h"

namespace qev::engine {
namespace {

// As often as SQLite would copy the log by itself.
constexpr int pages_between_copies = 1000;
// A report waits no longer than the longest report of an office takes to read, and then reads all the same.
constexpr qint64 report_patience_ms = 30'000;
constexpr unsigned long report_poll_us = 5000;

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
      log_path_{QFile::encodeName(database + "-wal")},
      writing_{std::move(writing)},
      damaged_{std::move(damaged)} {
    int keep = 1;
    sqlite3_file_control(native, "main", SQLITE_FCNTL_PERSIST_WAL, &keep);
    sqlite3_wal_hook(native, committed, this);
}

void SqliteLog::before_closing() noexcept {
    sqlite3_wal_hook(native_, nullptr, nullptr);
    if (damaged_()) sqlite3_db_config(native_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

void SqliteLog::before_long_reading(const std::function<bool()>& stopping) {
    if (writing_() || damaged_() || length() <= long_log_bytes) return;
    QElapsedTimer waited;
    for (waited.start(); !stopping() && waited.elapsed() < report_patience_ms; QThread::usleep(report_poll_us)) {
        // Copying beside the writers takes no lock of theirs. Once all of the log is in the file, nobody reads
        // through it: a reading that begins then reads the file alone, and the log starts again at the next commit.
        int frames = 0, copied = 0;
        const int result = sqlite3_wal_checkpoint_v2(native_, nullptr, SQLITE_CHECKPOINT_PASSIVE, &frames, &copied);
        // A user who may only read the folder copies nothing, and has nothing to wait for.
        if (result != SQLITE_OK && result != SQLITE_BUSY) return;
        if (length() <= long_log_bytes || (result == SQLITE_OK && copied == frames)) return;
    }
}

int SqliteLog::committed(void* self, sqlite3*, const char*, int pages) {
    auto& log = *static_cast<SqliteLog*>(self);
    // A file that keeps its length is written faster than one that grows again from nothing.
    if (pages >= pages_between_copies && !log.damaged_()) log.empty_it();
    return SQLITE_OK;
}

int SqliteLog::empty_it() {
    const int patience = busy_timeout(native_);
    sqlite3_busy_timeout(native_, 0);
    const int result = sqlite3_wal_checkpoint_v2(native_, nullptr, SQLITE_CHECKPOINT_RESTART, nullptr, nullptr);
    sqlite3_busy_timeout(native_, patience);
    return result;
}

qint64 SqliteLog::length() const {
    struct stat status {};
    return ::stat(log_path_.constData(), &status) == 0 ? status.st_size : 0;
}

void refuse_damaged_company() {
    refuse(Text{"La base de datos está dañada. "} + keep_what_was_damaged);
}

}  // namespace qev::engine
