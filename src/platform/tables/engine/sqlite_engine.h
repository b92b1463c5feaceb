// The engine of a SQLite company's connection, through SQLite's own library.
//
// SQLite lets a statement see what is written on its own connection while its result is read. So that a result shows
// the tables as they were when its reading began, a write into a table that a result being read reads waits until
// the rest of that result has been read; writes into other tables go between its rows. Which tables a statement reads
// and writes, SQLite names to an authorizer while it prepares the statement.
//
// Each text is prepared once, and kept with what it reaches for its next run. A statement asks as it goes whether it is
// to stop, so that Esc can end one that reads or writes for long. Once the file is found damaged, by an error or by a
// check, nothing more is written to it: each write would build on the damage, and hide it. Nothing is committed
// either once one of the company's files is no longer the one that the workstation holds (sqlite_held_files.h). A
// report waits for the log to be emptied first, when it is long (sqlite_log.h).
#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <sqlite3.h>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/core/ui.h"
#include "platform/tables/engine/engine.h"
#include "platform/tables/engine/sqlite_dialect.h"
#include "platform/tables/engine/sqlite_held_files.h"
#include "platform/tables/engine/sqlite_locks.h"
#include "platform/tables/engine/sqlite_log.h"

namespace qev::engine {

class SqliteEngine final : public Engine {
public:
    // Takes the connection over, of the database at `path`, whose writers' line is `turn`, in `turn_file`, and whose
    // files are `held`.
    SqliteEngine(Ui& ui, sqlite3* native, const Text& path, const FileWritersTurn& turn, const Text& turn_file,
                 std::shared_ptr<HeldFiles> held);
    SqliteEngine(const SqliteEngine&) = delete;
    SqliteEngine& operator=(const SqliteEngine&) = delete;
    ~SqliteEngine() override;

    const Dialect& dialect() const override { return dialect_; }

    // The texts go into the spool as they are kept, and the user's side makes them values.
    std::int64_t run(const Statement& statement, const Rows& rows) override;
    // A copy of the log asks nothing as it goes, and is interrupted.
    void set_stopping(bool stopping) noexcept override;
    // A file's transaction stays open however long it stands idle.
    void hold_transaction() noexcept override {}
    std::optional<Text> reading_to_wait_for(std::chrono::milliseconds patience, bool first) override;
    void set_patience(std::chrono::milliseconds patience) override { patience_ = patience; }
    // A reading one takes its snapshot at its first read, and lasts until it ends.
    void begin(TransactionKind kind, bool waits) override;
    // Once found damaged, the company is refused as such before it is read again.
    Checked check(bool whole) override;

private:
    static constexpr int most_findings = 20;

    // On the status line, from the window's thread, while the connection is open.
    void tell(Ui& ui, const Text& message);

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

    Held hold(const Statement& statement);
    // The statement kept for the text, prepared now if it was not.
    const Prepared& keep(const Text& sql);
    // One statement at a time: what follows the first is refused, as a text typed by a person must be. The tables
    // that it reaches are named to the authorizer meanwhile.
    Prepared prepare(const Text& sql, bool kept);
    // A null text, date or byte array is a NULL.
    void bind(sqlite3_stmt* statement, const QVariantList& cells);
    static bool is_null(const QVariant& cell);
    // The last error of the connection.
    [[noreturn]] void fail();
    // Whatever found it, the person is told what to keep.
    [[noreturn]] void refuse_damaged();
    // Of a write handed over while results are being read. It is prepared and kept for its run, which comes next,
    // unless it touches no rows: a pragma, say, acts as it is prepared. One that cannot be prepared fails as it runs.
    bool holds_back(const Text& writes);

    static int note(void* self, int action, const char* table, const char*, const char*, const char*);
    static int is_stopping(void* self);
    // A commit into files that are no longer the company's is undone.
    static int on_commit(void* self);
    // Another connection's lock is waited for as long as the patience, looked at every few milliseconds, so that the
    // way coming free is seen at once; and no longer once the statement is to stop, which SQLite's own wait ignores.
    static int on_busy(void* self, int tries);

    SqliteDialect dialect_;
    sqlite3* native_;
    const std::shared_ptr<bool> open_ = std::make_shared<bool>(true);
    std::atomic<bool> stopping_ = false;
    std::atomic<bool> damaged_ = false;
    std::shared_ptr<HeldFiles> held_;
    std::chrono::milliseconds patience_;  // silent_wait at first
    std::chrono::steady_clock::time_point busy_since_;
    SqliteLog log_;
    Reach* noting_ = nullptr;
    std::unordered_map<Text, Prepared> kept_;
    // The reach of each result being read, the innermost last.
    std::vector<std::shared_ptr<const Reach>> being_read_;
    // Those of the report that waits, or that waited last.
    ReadingsWaitedFor waited_{};
};

}  // namespace qev::engine
