// The write-ahead log of a SQLite company: qev.sqlite-wal, with its index in qev.sqlite-shm.
//
// Each reader reads the last commit before it began, through the log, and the log starts again from its beginning
// only once everything in it is in the file and nobody reads through it. Readers that overlap one another without a
// gap would let it grow for as long as they go on, and a long log lengthens every look-up and every recovery. So
// after a commit the writer in its turn copies the log into the file and empties it, unless a reader is on it; and a
// reader that finds it long waits a moment before it begins, for those that read through it to end, and then empties
// it itself. Neither ever waits for the other to empty it.
//
// The log and its index stay beside the file when the last workstation closes, emptied: a user who may only read the
// folder cannot make them, and cannot read without them what was committed last. A company found damaged is left as
// it was found, the file with its log: closing would copy the log into the damaged file.
#pragma once

#include <functional>
#include <sqlite3.h>

#include "platform/core/text.h"

namespace qev::engine {

// What a person keeps of a company found damaged, and what he does then: the log holds what was written last.
Text keep_what_was_damaged();
// The refusal of a statement once the company was found damaged, with that advice.
[[noreturn]] void refuse_damaged_company();

class SqliteLog {
public:
    // `writing` answers whether this workstation holds the writers' turn, `damaged` whether the company was found so.
    SqliteLog(sqlite3* native, const Text& database, std::function<bool()> writing, std::function<bool()> damaged);
    SqliteLog(const SqliteLog&) = delete;
    SqliteLog& operator=(const SqliteLog&) = delete;

    // Before a read that takes a snapshot of its own.
    void before_reading();
    // Before the connection closes.
    void before_closing() noexcept;

private:
    static int committed(void* self, sqlite3*, const char*, int pages);
    // Copies the whole log into the file, and has it start again from its beginning (SQLITE_CHECKPOINT_RESTART) or
    // empties its file (SQLITE_CHECKPOINT_TRUNCATE), waiting for nobody. Answers SQLite's result: SQLITE_BUSY while
    // another workstation writes or reads through the log.
    int empty_it(int mode);
    qint64 length() const;

    sqlite3* native_;
    QByteArray log_path_;
    std::function<bool()> writing_, damaged_;
};

}  // namespace qev::engine
