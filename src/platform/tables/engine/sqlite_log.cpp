#include "platform/tables/engine/sqlite_log.h"

#include <cstdlib>
#include <sys/stat.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include "platform/core/company_files.h"
#include "platform/core/failure.h"

namespace qev::engine {
namespace {

// As often as SQLite would copy the log by itself.
constexpr int pages_between_copies = 1000;
// Past this a reader waits for the others to leave the log; an emptying then keeps it from ever getting much longer.
constexpr qint64 long_log = qint64{16} << 20;
// A reader waits no longer than a report takes to read a month's balances, and then reads all the same.
constexpr qint64 reader_patience_ms = 400;
constexpr unsigned long reader_poll_us = 1000;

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
      log_path_{QFile::encodeName(QFileInfo{database}.dir().filePath(company_log_file))},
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

void SqliteLog::before_reading() {
    if (writing_() || damaged_() || length() <= long_log) return;
    QElapsedTimer waited;
    for (waited.start();; QThread::usleep(reader_poll_us)) {
        // Most of it is copied beside the writers; what they add meanwhile is copied as the file is emptied, for which
        // they wait.
        sqlite3_wal_checkpoint_v2(native_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        if (empty_it(SQLITE_CHECKPOINT_TRUNCATE) != SQLITE_BUSY || length() <= long_log ||
            waited.elapsed() >= reader_patience_ms)
            return;
    }
}

int SqliteLog::committed(void* self, sqlite3*, const char*, int pages) {
    auto& log = *static_cast<SqliteLog*>(self);
    // A file that keeps its length is written faster than one that grows again from nothing.
    if (pages >= pages_between_copies && !log.damaged_()) log.empty_it(SQLITE_CHECKPOINT_RESTART);
    return SQLITE_OK;
}

int SqliteLog::empty_it(int mode) {
    const int patience = busy_timeout(native_);
    sqlite3_busy_timeout(native_, 0);
    const int result = sqlite3_wal_checkpoint_v2(native_, nullptr, mode, nullptr, nullptr);
    sqlite3_busy_timeout(native_, patience);
    return result;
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
