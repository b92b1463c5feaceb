// The write-ahead log of a SQLite company: qev.sqlite-wal, with its index in qev.sqlite-shm.
//
// Each reader reads the last commit before it began, through the log, and the log starts again from its beginning
// only once everything in it is in the file and nobody reads through it. Readers that overlap one another without a
// gap would let it grow for as long as they go on, and a long log lengthens every look-up and every recovery.
//
// So once a commit leaves it 1,000 pages long, the writer in its turn has it start again at once when little is left to
// copy, up to about 1,000 pages, as SQLite would by itself. What a long reading held back is left to a thread of the
// workstation's own, on a connection of its own, which copies it into the file beside the writers and the readers,
// taking no lock of theirs, and has it start again once all of it is copied and nobody reads through it. That copy
// can take a second; nobody waits for it, neither the writer in its turn nor anybody's look-up. A copier that fails is
// started again by the next commit that asks for a copy, and what it met is told on the status line.
//
// A report that begins while the log is long copies it first, and has it start again between two writes, so that its
// own reading keeps the log from growing long again. It lets a writer's short write, or a clerk's look-up, end for a
// moment in silence, and another workstation's copy under way for a couple of seconds at most, and waits for no long
// write. Then it waits for the reading that keeps what is left of the log from
// being copied, the oldest of another workstation's under way however long ago it began, telling its clerk whose, and
// for each such reading its patience at most, once; the readings that began after it keep back no more than it does,
// and are never waited for while it lasts. A reading that lasts longer keeps the log growing until it ends, as any
// reading does; then the writers or the copier have it start again.
//
// The log and its index stay beside the file when the last workstation closes, emptied: a user who may only read the
// folder cannot make them, and cannot read without them what was committed last. A company found damaged is left as
// it was found, the file with its log: closing, or a copy, would bring the log into the damaged file.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <sqlite3.h>
#include <thread>

#include "platform/core/text.h"
#include "platform/tables/engine/sqlite_readings.h"

namespace qev::engine {

// Past this many bytes a report waits for those that read through the log before it begins.
inline constexpr qint64 long_log_bytes = qint64{16} << 20;
// What the file of the log keeps once the log starts again from its beginning.
inline constexpr qint64 kept_log_bytes = qint64{4} << 20;

// What a person keeps of a company found damaged, and what he does then: the log holds what was written last.
Text keep_what_was_damaged();
// The refusal of a statement once the company was found damaged, with that advice.
[[noreturn]] void refuse_damaged_company();

// What a report has waited for before its first reading: each reading of another workstation, by its byte in
// qev.turn and when it began, with when the wait for it began; none is waited for longer than `patience`, nor again.
struct ReadingsWaitedFor {
    std::chrono::milliseconds patience;
    std::map<std::pair<std::uint64_t, std::int64_t>, std::chrono::steady_clock::time_point> since;
};

// What the workstation is, to its log.
struct LogSurroundings {
    // Whether this workstation holds the writers' turn.
    std::function<bool()> writing;
    // Whether the company was found damaged, or one of its files is no longer the one that the workstation holds:
    // either way the log is left as it is.
    std::function<bool()> damaged;
    // The name that the others are told.
    std::function<Text()> name;
    // Tells the person at the workstation, from any thread.
    std::function<void(const Text&)> tell;
    // Runs `work` on the workstation's connection waiting for nobody, its own wait for others kept as it was.
    std::function<int(const std::function<int()>& work)> without_waiting;
};

class SqliteLog {
public:
    // `turn_file` is where the workstations' readings are told.
    SqliteLog(sqlite3* native, const Text& database, const Text& turn_file, LogSurroundings surroundings);
    SqliteLog(const SqliteLog&) = delete;
    SqliteLog& operator=(const SqliteLog&) = delete;

    // Before a report's first reading, again and again until it answers none: while the log is long, copies it, and
    // answers the name of the workstation whose reading keeps it from being copied whole, the oldest under way, noted
    // in `waited`, for the patience at most. Never while this connection reads or writes; a moment at most, until
    // `stopping` answers true.
    std::optional<Text> reading_to_wait_for(ReadingsWaitedFor& waited, const std::function<bool()>& stopping);
    // This connection's readings, which others may wait for.
    void reading_began();
    void reading_ended() noexcept;
    bool is_reading() const { return reading_; }
    // Before the connection closes: the copying ends first, where it is.
    void before_closing() noexcept;

private:
    static int committed(void* self, sqlite3*, const char*, int pages);
    void ask_for_a_copy();
    // A checkpoint of `mode` on `native`, which waits for nobody, its outcome noted for the next commit.
    int copy(sqlite3* native, int mode, int& frames, int& copied);
    // The copier's thread: on each ask, copies what it can of the log into the file, and has the log start again once
    // all of it is there. On a connection of its own, which never waits, so that nobody waits for it. Returns when it
    // cannot go on, having told why.
    void copy_when_asked(const std::stop_token& stop);
    void tell_failure(int code);
    qint64 length() const;

    sqlite3* native_;
    QByteArray database_path_, log_path_;
    LogSurroundings surroundings_;
    FileReadings readings_;
    bool reading_ = false;
    std::mutex asking_;
    std::condition_variable_any asked_;
    bool copy_wanted_ = false;
    // The copier's connection while it is open, so that closing can interrupt its copy.
    sqlite3* copier_native_ = nullptr;
    // As the last copy found the log: how many of its pages were in the file, of how many.
    std::atomic<int> copied_ = 0, copied_of_ = 0;
    // Started by the first commit that asks for a copy, and again by the next after it returned.
    std::jthread copier_;
    std::atomic<bool> copier_returned_ = false;
    // The last failure told, so that a failure that lasts is told once.
    std::atomic<int> told_ = 0;
};

}  // namespace qev::engine
