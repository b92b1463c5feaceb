#include "platform/tables/engine/transactions.h"

#include <algorithm>
#include <optional>

#include <QElapsedTimer>
#include <QScopeGuard>
#include <QThread>

#include "platform/core/failure.h"
#include "platform/tables/engine/trouble.h"

namespace qev::engine {
namespace {

// While the user is told that the database is busy: the longest between the way coming free and a try, and the
// pause between tries in which Esc is heard. Esc typed while a try blocks is heard as it ends, within the tenth of a
// second that a person can tell from at once.
constexpr std::chrono::milliseconds retry_patience{50}, retry_pause{10};

// Of those who wait for a record, the first in its line tries often; the others look less often whether their turn has
// come, as none can take it before them.
constexpr std::chrono::milliseconds first_in_line_poll{20}, lock_pause{100};
// A lock's holder is most often a writer just past its commit, or a workstation being ended, and it is given a moment,
// in silence, before anyone is told. Inside a transaction only a short one, looked at often, since the writers' turn
// is held meanwhile and the holder may even need it.
struct LockPatience {
    std::chrono::milliseconds most, poll;
};
constexpr LockPatience lock_patience_while_writing{std::chrono::milliseconds{100}, std::chrono::milliseconds{1}},
    lock_patience{silent_wait, std::chrono::milliseconds{10}};

// How often a writer in line looks whether its turn has come: the next one often, a fraction of a short transaction,
// and those further back, which have time, seldom enough to leave the processor to the writer in its turn. Once the
// user is told, each look waits hearing Esc.
constexpr std::chrono::microseconds next_turn_poll{100}, later_turn_poll{1000};
constexpr std::chrono::milliseconds turn_pause{10};

// Beside the message, whom a writer waits for, so that a person can go and see a workstation stopped in its turn.
Text busy_message_naming(const Text& writer) {
    return is_blank(writer) ? Text{busy_message} : busy_message + (" Espera al puesto " + writer) + '.';
}

bool is_cancel(const std::exception_ptr& error) noexcept {
    try {
        if (error) std::rethrow_exception(error);
    } catch (const Cancelled&) {
        return true;
    } catch (...) {
    }
    return false;
}

// Unwinds a transaction that needs a lock which another workstation holds. Like Busy, it is no std::exception.
struct LockWanted {
    LockRequest request;
};

}  // namespace

// Each statement waits by itself for other workstations as long as its patience, set only outside a transaction: the
// first for the silent while, the others each a moment, so that the wait is told and Esc heard between them. A first
// try that gives up at once, as SQLite does where waiting could deadlock (two openers of a file that is not yet in the
// log's mode, each making it so), leaves the rest of the silent while to the tries after it.
void retry_while_busy(Ui& ui, Connection& connection, const std::function<void()>& work,
                      const std::function<void()>& on_refusal, const std::function<Text()>& whom) {
    const auto began = std::chrono::steady_clock::now();
    try {
        return work();
    } catch (const Busy&) {
        if (on_refusal) on_refusal();
    }
    const auto tried = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - began);
    Waiting waiting{ui, std::max(silent_wait - tried, std::chrono::milliseconds{0})};
    connection.set_patience(retry_patience);
    const auto restoring = qScopeGuard([&] {
        try {
            connection.set_patience(silent_wait);
        } catch (...) {
            // Only a lost connection fails here, and the next statement will say so.
        }
    });
    for (;;) {
        waiting.tell(whom ? busy_message_naming(whom()) : Text{busy_message});
        waiting.pause(retry_pause);
        try {
            return work();
        } catch (const Busy&) {
            continue;
        }
    }
}

// The writers' turn, held for the life of the object, and then the database's own lock for writing: waited for in
// silence for a moment, then with the message that the database is busy, one wait in which Esc is heard throughout.
class Transactions::Turn {
public:
    Turn(Transactions& transactions, Waiting& waiting) : transactions_{transactions} {
        // Painting while in line may come back here.
        if (transactions.in_line_) return;
        const auto wait = [&](int ahead, bool in_line) {
            if (waiting.is_past_silence()) waiting.tell(busy_message_naming(in_line ? line_->whose_turn() : Text{}));
            waiting.pause(waiting.is_told() ? std::chrono::microseconds{turn_pause}
                          : ahead == 1      ? next_turn_poll
                                            : later_turn_poll);
        };
        // The door is held for a moment only, unless its holder stopped there.
        line_ = &transactions.writers_turn_;
        transactions.in_line_ = true;
        bool joined = false;
        auto leaving = qScopeGuard([&] {
            if (joined) line_->leave();
            transactions.in_line_ = false;
        });
        while (!(joined = line_->join())) wait(1, false);
        for (int ahead; (ahead = line_->ahead()) > 0;) wait(ahead, true);
        leaving.dismiss();
        transactions.turn_ = this;
    }
    Turn(const Turn&) = delete;
    Turn& operator=(const Turn&) = delete;
    ~Turn() { leave(); }

    void leave() noexcept {
        if (!line_) return;
        line_->leave();
        line_ = nullptr;
        transactions_.in_line_ = false;
        transactions_.turn_ = nullptr;
    }

private:
    Transactions& transactions_;
    WritersTurn* line_ = nullptr;
};

void Transactions::transaction(const Work& work) {
    if (state_ == State::reading) throw std::logic_error{"a write inside a snapshot"};
    if (state_ == State::writing) return nested(work);

    // What was waited for is held during the next attempt, but never during another wait, which could last for ever.
    // The place in a record's line outlives an attempt, but not the write, however that ends; nor does whatever the
    // engine keeps of it between two tries.
    const auto releasing = qScopeGuard([&] {
        awaited_.release();
        locks_.leave_line();
        connection_.end_tries();
    });
    for (;;) {
        try {
            return retry_while_busy(
                ui_, connection_, [&] { outermost(work); }, [&] { awaited_.release(); }, [&] { return whose_turn(); });
        } catch (const LockWanted& wanted) {
            awaited_.release();
            awaited_ = wait_for_lock(wanted.request);
        }
    }
}

void Transactions::snapshot(const Work& work) {
    if (!is_idle()) return work();
    read([&] { begin(State::reading, nullptr); });
    const auto ending = qScopeGuard([&] { roll_back(); });
    try {
        work();
    } catch (const Busy&) {
        refuse("La base de datos está ocupada por otro usuario. Intente de nuevo.");
    }
}

void Transactions::read(const Work& work) {
    if (!is_idle()) return run_sticking_errors(work);
    retry_while_busy(ui_, connection_, work);
}

QVariantList Transactions::fetch(const Statement& statement, Pace pace, std::vector<ResultColumn>* heading) {
    QVariantList cells;
    read([&] { cells = connection_.fetch(statement, pace, heading); });
    return cells;
}

// A database is found busy before a statement's first row or not at all, so a read tried again goes on with the
// statement that was refused, and no row is given twice.
void Transactions::stream(std::span<const Statement> statements, const Connection::RowsHandler& each) {
    std::size_t read_whole = 0;
    std::exception_ptr of_each;
    bool was_stuck = false;
    try {
        read([&] {
            connection_.stream(
                statements.subspan(read_whole),
                [&](const std::vector<QVariant>& cells) {
                    try {
                        return each(cells);
                    } catch (...) {
                        of_each = std::current_exception();
                        was_stuck = stuck_ != nullptr;
                        throw;
                    }
                },
                &read_whole);
        });
    } catch (...) {
        if (of_each && !was_stuck && stuck_ == of_each) stuck_ = nullptr;
        throw;
    }
}

std::int64_t Transactions::write(const Statement& statement, Pace pace) {
    if (!is_writing()) return write_apart(statement, pace);
    if (before_write_) before_write_();
    std::int64_t written = 0;
    run_sticking_errors([&] { written = connection_.run(statement, pace); });
    return written;
}

std::int64_t Transactions::write_apart(const Statement& statement, Pace pace) {
    std::int64_t written = 0;
    transaction([&] { written = write(statement, pace); });
    return written;
}

RecordLock Transactions::try_lock(const LockRequest& request) {
    RecordLock lock;
    run_sticking_errors([&] { lock = locks_.try_lock(request); });
    return lock;
}

bool Transactions::held_elsewhere(const LockRequest& request) {
    bool held = false;
    run_sticking_errors([&] { held = locks_.held_elsewhere(request); });
    return held;
}

// The place in the record's line, taken at the first try refused, goes with the LockWanted to the wait outside, and is
// left once the record is taken, or the wait ends otherwise.
RecordLock Transactions::wait_for_lock(const LockRequest& request) {
    if (state_ == State::reading) throw std::logic_error{"a wait for a lock inside a snapshot"};
    const LockPatience patience = is_writing() ? lock_patience_while_writing : lock_patience;
    Waiting waiting{ui_, patience.most};
    // Inside a write the wait is given up once its while is out, untold, and waited for again outside it.
    if (!is_writing()) waiting.tell(in_capitals(request.table->name()) + " reservado por otro");
    bool in_line = false;
    auto leaving = qScopeGuard([&] { locks_.leave_line(); });
    QElapsedTimer waited;
    for (waited.start();;) {
        if (RecordLock lock = try_lock(request)) {
            waiting.end();
            return lock;
        }
        if (!in_line) run_sticking_errors([&] { in_line = locks_.join_line(request); });
        if (waited.elapsed() < patience.most.count()) {
            waiting.pause(patience.poll);
        } else if (is_writing()) {
            leaving.dismiss();
            throw LockWanted{request};
        } else {
            bool first = false;
            run_sticking_errors([&] { first = locks_.is_first_in_line(); });
            waiting.pause(first ? first_in_line_poll : lock_pause);
        }
    }
}

// Where the database keeps the line itself, a writer waits for the turn as its transaction begins. Naming is no part of
// the write: whatever fails here, the write's next try says.
Text Transactions::whose_turn() noexcept {
    try {
        return writers_turn_.whose_turn();
    } catch (...) {
        return {};
    }
}

// One wait, from the line's first moment to the database's lock, and one silent while in all, on either engine. An Esc
// typed before the lock came stops the write, even if it is read only after.
void Transactions::outermost(const Work& work) {
    std::optional<Waiting> waiting{std::in_place, ui_, silent_wait};
    const Turn turn{*this, *waiting};
    begin(State::writing, &*waiting);
    auto undoing = qScopeGuard([&] { roll_back(); });
    waiting->end();
    waiting.reset();
    work();
    commit();
    undoing.dismiss();
    end();
}

// A level's failure undoes that level alone, but a statement stopped by Esc is the run's end: its Cancelled still
// sticks once the level is undone, as it does when SQLite has dropped the whole transaction with the stopped write.
void Transactions::nested(const Work& work) {
    run_sticking_errors([&] { connection_.run({"SAVEPOINT nested"}); });
    auto undoing = qScopeGuard([&] {
        const std::exception_ptr cancel = is_cancel(stuck_) ? stuck_ : nullptr;
        if (undo("ROLLBACK TO SAVEPOINT nested")) undo("RELEASE SAVEPOINT nested");
        if (cancel) stuck_ = cancel;
    });
    work();
    run_sticking_errors([&] { connection_.run({"RELEASE SAVEPOINT nested"}); });
    undoing.dismiss();
}

// A write tries the database's lock at once, and else waits for it telling whom it waits for.
void Transactions::begin(State state, Waiting* waiting) {
    auto undoing = qScopeGuard([&] { roll_back(); });
    if (state == State::reading) {
        connection_.begin(TransactionKind::reading);
    } else {
        try {
            connection_.begin(TransactionKind::writing);
        } catch (const Busy&) {
            awaited_.release();
            waiting->follow([this] { return busy_message_naming(whose_turn()); });
            connection_.begin(TransactionKind::writing, true);
        }
    }
    undoing.dismiss();
    state_ = state;
    stuck_ = nullptr;
    locks_.set_keeping(true);
    if (state == State::writing)
        connection_.set_write_in_question([this] { give_up(); }, longest_question_, question_clock_);
}

void Transactions::give_up() noexcept {
    try {
        connection_.run({"ROLLBACK"});
    } catch (...) {
        // The database has undone it already.
    }
    given_up_ = true;
    if (turn_) turn_->leave();
    locks_.release_all_taken_while_keeping();
    stuck_ = std::make_exception_ptr(Failure{"La grabación se deshizo mientras se esperaba la respuesta."});
}

// SQLite without its log, in a file that others may only read, cannot commit while they read. The transaction stays
// whole meanwhile, so only the commit is tried again.
void Transactions::commit() {
    if (stuck_) std::rethrow_exception(stuck_);
    if (before_write_) before_write_();
    const auto committing = [&] { connection_.run({.sql = "COMMIT", .may_be_stopped = false}, Pace::slow); };
    connection_.dialect().survives_busy_commit() ? retry_while_busy(ui_, connection_, committing) : committing();
}

void Transactions::end() noexcept {
    if (state_ == State::writing) connection_.set_write_in_question({}, {}, {});
    state_ = State::idle;
    stuck_ = nullptr;
    given_up_ = false;
    locks_.set_keeping(false);
}

// It fails only when the database has rolled back by itself.
void Transactions::roll_back() noexcept {
    undo("ROLLBACK");
    end();
}

// A statement stopped by Esc is stopped by the database, which may have dropped the transaction with it (SQLite does
// when the statement writes, a server at any stop): its Cancelled sticks as any of its errors.
void Transactions::run_sticking_errors(const Work& work) {
    if (stuck_) std::rethrow_exception(stuck_);
    if (is_idle()) return work();
    try {
        work();
    } catch (...) {
        if (!stuck_) stuck_ = std::current_exception();
        throw;
    }
}

bool Transactions::undo(const Text& sql) noexcept {
    // Undone whole already: the database would refuse, or warn of, any more undoing.
    if (given_up_) return false;
    const std::exception_ptr cause = std::exchange(stuck_, nullptr);
    try {
        connection_.run({sql});
        return true;
    } catch (...) {
        if (cause) stuck_ = cause;
        return false;
    }
}

}  // namespace qev::engine
