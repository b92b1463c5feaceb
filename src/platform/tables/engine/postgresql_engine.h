// The engine of a server's connection, through libpq itself. A statement with values is prepared once and kept for its
// next run, unless it is to be planned for its values; the others go as they are. A result read as it comes goes
// through a cursor: held, it outlives the transaction in which it is made. Outside a transaction, it is made in one of
// its own, so that its first rows come as soon as the server has them; a transaction asked for meanwhile ends that one
// first, and the rest of the result is then computed as it stood when its reading began.
//
// Esc sends the server a cancel only while a statement runs there, so that none falls on the statement after.
#pragma once

#include <functional>
#include <libpq-fe.h>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "platform/tables/engine/engine.h"
#include "platform/tables/engine/postgresql_dialect.h"
#include "platform/tables/engine/postgresql_protocol.h"

namespace qev::engine {

class PostgresqlEngine final : public Engine {
public:
    // Takes the connection over.
    explicit PostgresqlEngine(PGconn* native);
    PostgresqlEngine(const PostgresqlEngine&) = delete;
    PostgresqlEngine& operator=(const PostgresqlEngine&) = delete;
    ~PostgresqlEngine() override { PQfinish(native_); }

    const Dialect& dialect() const override { return dialect_; }
    PostgresqlDialect& schema_dialect() { return dialect_; }

    std::int64_t run(const Statement& statement, const Rows& rows) override;
    // A cancel that reaches the server once its statement has ended would stop the next one, so it is given one to
    // stop.
    void set_stopping(bool stopping) noexcept override;
    // A reading transaction that a result opened ends first; its end computes the rest of the result, which may take
    // long. A write transaction's body never waits for a person, so one that stays idle holds the writers' turn for a
    // workstation that has stopped or lost its network: the server ends its session, and the others go on. A writer
    // that waits for the turn takes a place in the writers' line, kept on the server for the transaction, and waits
    // there in the order the writers came, for as long as it takes, until it is stopped: for the writer ahead of it to
    // end, or, first, for the turn. It waits a second at a time, and between two it looks up, through its own
    // session, who holds the turn. The statements of its transaction then wait as patiently as any.
    void begin(TransactionKind kind, bool waits) override;
    // A write whose statement meets another program's lock is undone and tried again, and keeps the turn meanwhile as
    // the session's own lock, so that the writers behind it keep waiting for it, in their order: it takes that lock
    // back to the moment it took the turn, before the undoing, and lets it go once its next try holds the turn again,
    // or here. A workstation that stops between two tries is ended by the server as one stopped in its turn is.
    void end_tries() noexcept override;
    // The name of the workstation in its turn, as the wait for it last looked it up, from any thread; blank when none
    // is known, or no wait is under way.
    Text turn_holder() const;
    void set_patience(std::chrono::milliseconds patience) override;

    // The role that may only read, as qev.ini names it; blank for the default.
    void set_reader(const Text& reader) { reader_ = reader; }

    // In postgresql_upkeep.cpp, beside the server's other upkeep.
    Checked check(bool whole) override;

    // A server's long reading holds up no one: nothing of it grows that another workstation's statements go through.
    std::optional<Text> reading_to_wait_for(std::chrono::milliseconds, bool) override { return std::nullopt; }

    // An empty statement, the least that the server answers, even in a transaction that has failed, starts again its
    // bound for a transaction left idle.
    void hold_transaction() noexcept override;

private:
    static constexpr std::size_t most_prepared = 500;

    // Answers what went wrong in the sending, if anything.
    ServerError send(const Statement& statement);
    // Once the server keeps many, they are let go outside a transaction; inside one, the next go unprepared.
    bool has_room_to_prepare();
    // By the protocol that takes exactly one statement. Its rows come one at a time, so that the texts that are cut
    // never leave libpq's row. Every answer of the server is taken to its end, so that the session is ready for the
    // next statement: a copy, which would wait for the workstation, is ended at once and refused.
    std::int64_t run_alone(const Statement& statement, const Rows& rows);
    void read_in_batches(const Statement& statement, const Rows& rows);
    // A cursor's statement cannot be prepared, so its values are written into it as literals, quoted by libpq, which
    // knows how the server reads a quote or a backslash.
    Text with_values_written(const Statement& statement);
    // One of the engine's own, which has no rows.
    void command(const Text& sql) { run({sql}, {}); }
    // Waits for the turn in the writers' line, a slice at a time, telling meanwhile who holds it.
    void wait_in_line_for_the_turn();
    // Once the turn is taken, and marked: what was kept of it since the last try goes.
    void hold_the_turn();
    // The end of a write in its turn, by `statement`.
    std::int64_t end_the_turn(const Statement& statement, const Rows& rows);
    // One statement, whose rows, if any, come whole. Answers what went wrong, if anything.
    ServerError exchange(const Statement& statement, const Rows& rows, std::int64_t& written);
    // The rows of one of the engine's own statements.
    std::vector<std::vector<QVariant>> rows_of(const Statement& statement);
    // Without amcheck: each table read whole, and each index whole through a plan that can use nothing else, in one
    // snapshot, so that the rows of each can be compared. Answers what it looked at. In postgresql_upkeep.cpp.
    Text read_every_table_and_index(const std::vector<std::vector<QVariant>>& indexes,
                                    const std::function<void(const ServerError&, const Text&)>& note);
    // Runs one exchange with the server, which answers whether it succeeded.
    void execute(const std::function<bool()>& exchange);
    // `typed`: of a statement typed by a person.
    [[noreturn]] void fail(const ServerError& error, bool typed = false);
    // The server says why it ends a session as it ends it, in a message of its own that comes while no statement is
    // waited for when this workstation was stopped meanwhile: libpq then hands it over as a notice. What the
    // program needs to know of any other notice comes as errors, and nothing goes to the standard error.
    static void hear(void* self, const PGresult* notice);

    PostgresqlDialect dialect_;
    PGconn* native_;
    // What the check found, once it has found damage: nothing more is written.
    Text damage_;
    Text reader_;
    // What a lost connection is told as.
    Trouble ended_by_ = Trouble::lost;
    std::unique_ptr<PGcancel, decltype(&PQfreeCancel)> cancel_;
    // Whether a statement runs on the server, and whether a cancel was sent while it did.
    std::mutex running_mutex_;
    bool running_ = false;
    // Set by set_stopping until it is taken back, and whether the statement about to run heeds it before it is sent.
    bool stopping_ = false;
    bool refuses_when_stopping_ = false;
    bool cancel_sent_ = false;
    bool lost_ = false;
    // Opened by a result read outside a transaction, and still open.
    bool reading_transaction_ = false;
    std::chrono::milliseconds patience_{};  // set as the session opens
    int cursors_ = 0;
    // From the moment a write has taken the turn to its end, and whether one of its statements found another program's
    // lock in the way.
    bool in_turn_ = false;
    bool met_a_lock_ = false;
    // Between two tries of a write: the turn kept as the session's lock, and the server's bound on an idle session,
    // with the bound that the session had before.
    bool keeps_turn_ = false;
    bool idle_bounded_ = false;
    Text idle_found_;
    mutable std::mutex holder_mutex_;
    Text turn_holder_;
    // The name of each statement prepared, by its text.
    std::unordered_map<Text, QByteArray> prepared_;
    int statements_ = 0;
};

}  // namespace qev::engine
