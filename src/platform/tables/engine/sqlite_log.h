// The write-ahead log of a SQLite company: qev.sqlite-wal, with its index in qev.sqlite-shm.
//
// Each reader reads the last commit before it began, through the log, and the log starts again from its beginning
// only once everything in it is in the file and nobody reads through it. Readers that overlap one another without a
// gap would let it grow for as long as they go on, and a long log lengthens every look-up and every recovery.
//
// So once a commit leaves it 1,000 pages long, a thread of the workstation's own, on a connection of its own, copies
// it into the file beside the writers and the readers, taking no lock of theirs, and has it start again once all of it
// is copied and nobody reads through it. The copy of what the log gathered beside a long reading can take a second;
// nobody waits for it, neither the writer in its turn nor anybody's look-up. A report that begins while the log is long
// waits, before its first reading, for those that read through the log to end, so that reports in turn never keep it
// from starting again; nothing else ever waits for the log.
//
// The log and its index stay beside the file when the last workstation closes, emptied: a user who may only read the
// folder cannot make them, and cannot read without them what was committed last. A company found damaged is left as
// it was found, the file with its log: closing, or a copy, would bring the log into the damaged file.
#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <sqlite3.h>
#include <thread>

#include "platform/core/text.h"

namespace qev::engine {

// Past this many bytes a report waits for those that read through the log before it begins.
inline constexpr qint64 long_log_bytes = qint64{16} << 20;
// What the file of the log keeps once the log starts again from its beginning.
inline constexpr qint64 kept_log_bytes = qint64{4} << 20;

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

    // Before a report's first reading: while the log is long, waits for those that read through it to end, at most
    // its patience, until `stopping` answers true. Never while this connection reads or writes.
    void before_long_reading(const std::function<bool()>& stopping);
    // Before the connection closes: the copying ends first.
    void before_closing() noexcept;

private:
    static int committed(void* self, sqlite3*, const char*, int pages);
    void ask_for_a_copy();
    // A checkpoint of `mode` on `native`, which waits for nobody, its outcome noted for the next commit.
    int copy(sqlite3* native, int mode, int& frames, int& copied);
    // The copier's thread: on each ask, copies what it can of the log into the file, and has the log start again once
    // all of it is there. On a connection of its own, which never waits, so that nobody waits for it.
    void copy_when_asked(const std::stop_token& stop);
    qint64 length() const;

    sqlite3* native_;
    QByteArray database_path_, log_path_;
    std::function<bool()> writing_, damaged_;
    std::mutex asking_;
    std::condition_variable_any asked_;
    bool copy_wanted_ = false;
    // As the last copy found the log: how many of its pages were in the file, of how many.
    std::atomic<int> copied_ = 0, copied_of_ = 0;
    // Started at the first commit that asks for a copy.
    std::jthread copier_;
};

}  // namespace qev::engine
