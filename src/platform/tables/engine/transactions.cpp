#include "platform/tables/engine/transactions.h"

#include <algorithm>

#include <QElapsedTimer>
#include <QScopeGuard>
#include <QThread>

#include "platform/core/failure.h"
#include "platform/tables/engine/trouble.h"

namespace qev::engine {
namespace {

// While the user is told that the database is busy: the longest between the way coming free and a try, and the
// pause between tries in which Esc is heard.
constexpr std::chrono::milliseconds retry_patience{100}, retry_pause{10};

constexpr std::chrono::milliseconds lock_pause{500};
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

// Each statement waits by itself for other workstations as long as its patience, set only outside a transaction.
void retry_while_busy(Ui& ui, Connection& connection, const std::function<void()>& work,
                      const std::function<void()>& on_refusal, const std::function<Text()>& whom,
                      std::chrono::milliseconds silent) {
    const auto set_patience = [&](std::chrono::milliseconds patience) {
        connection.run({connection.dialect().patience(patience)});
    };
    bool patience_changed = false;
    const auto restoring = qScopeGuard([&] {
        try {
            if (patience_changed) set_patience(silent_wait);
        } catch (...) {
            // Only a lost connection fails here, and the next statement will say so.
        }
    });
    if (silent < silent_wait) {
        set_patience(std::max(silent, std::chrono::milliseconds{0}));
        patience_changed = true;
    }
    try {
        return work();
    } catch (const Busy&) {
        if (on_refusal) on_refusal();
    }
    set_patience(retry_patience);
    patience_changed = true;
    for (;;) {
        ui.wait(whom ? busy_message_naming(whom()) : Text{busy_message}, retry_pause);
        try {
            return work();
        } catch (const Busy&) {
            continue;
        }
    }
}

// The writers' turn, held for the life of the object: waited for in silence for a moment, then with the message that
// the database is busy, in which Esc is heard.
class Transactions::Turn {
public:
    explicit Turn(Transactions& transactions) : transactions_{transactions} {
        // Painting while in line may come back here.
        if (transactions.in_line_) return;
        QElapsedTimer waited;
        waited.start();
        const auto wait = [&](int ahead, bool in_line) {
            if (waited.elapsed() < silent_wait.count()) {
                transactions.ui_.keep_alive();
                QThread::usleep((ahead == 1 ? next_turn_poll : later_turn_poll).count());
                return;
            }
            transactions.ui_.wait(busy_message_naming(in_line ? line_->whose_turn() : Text{}), turn_pause);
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
        if (waited.elapsed() > 0) silent_left_ = silent_wait - std::chrono::milliseconds{waited.elapsed()};
    }
    Turn(const Turn&) = delete;
    Turn& operator=(const Turn&) = delete;
    ~Turn() { leave(); }

    // What is left of the silent while before the user is told of a wait, after the wait in line.
    std::chrono::milliseconds silent_left() const { return silent_left_; }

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
    std::chrono::milliseconds silent_left_ = silent_wait;
};

void Transactions::transaction(const Work& work) {
    if (state_ == State::reading) throw std::logic_error{"a write inside a snapshot"};
    if (state_ == State::writing) return nested(work);

    // What was waited for is held during the next attempt, but never during another wait, which could last for ever.
    RecordLock awaited;
    for (;;) {
        try {
            const Turn turn{*this};
            // One silent while in all, before the user is told, on either engine.
            return retry_while_busy(
                ui_, connection_, [&] { outermost(work); }, [&] { awaited.release(); }, [&] { return whose_turn(); },
                turn.silent_left());
        } catch (const LockWanted& wanted) {
            awaited.release();
            awaited = wait_for_lock(wanted.request);
        }
    }
}

void Transactions::snapshot(const Work& work) {
    if (!is_idle()) return work();
    read([&] { begin(State::reading); });
    const auto ending = qScopeGuard([&] { roll_back(); });
    try {
        work();
    } catch (const Busy&) {
        refuse("La base de datos está ocupada por otro usuario. Intente de nuevo.");
    }
}

void Transactions::read(const Work& work) {
    if (!is_idle()) return sound(work);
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
    sound([&] { written = connection_.run(statement, pace); });
    return written;
}

std::int64_t Transactions::write_apart(const Statement& statement, Pace pace) {
    std::int64_t written = 0;
    transaction([&] { written = write(statement, pace); });
    return written;
}

RecordLock Transactions::try_lock(const LockRequest& request) {
    RecordLock lock;
    sound([&] { lock = locks_.try_lock(request); });
    return lock;
}

bool Transactions::held_elsewhere(const LockRequest& request) {
    bool held = false;
    sound([&] { held = locks_.held_elsewhere(request); });
    return held;
}

RecordLock Transactions::wait_for_lock(const LockRequest& request) {
    if (state_ == State::reading) throw std::logic_error{"a wait for a lock inside a snapshot"};
    const LockPatience patience = is_writing() ? lock_patience_while_writing : lock_patience;
    QElapsedTimer waited;
    for (waited.start();;) {
        if (RecordLock lock = try_lock(request)) return lock;
        if (waited.elapsed() < patience.most.count()) {
            ui_.keep_alive();
            QThread::msleep(patience.poll.count());
        } else if (is_writing()) {
            throw LockWanted{request};
        } else {
            ui_.wait(in_capitals(request.table->name()) + " reservado por otro", lock_pause);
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

void Transactions::outermost(const Work& work) {
    begin(State::writing);
    auto undoing = qScopeGuard([&] { roll_back(); });
    work();
    commit();
    undoing.dismiss();
    end();
}

// A level's failure undoes that level alone, but a statement stopped by Esc is the run's end: its Cancelled still
// sticks once the level is undone, as it does when SQLite has dropped the whole transaction with the stopped write.
void Transactions::nested(const Work& work) {
    sound([&] { connection_.run({"SAVEPOINT nested"}); });
    auto undoing = qScopeGuard([&] {
        const std::exception_ptr cancel = is_cancel(stuck_) ? stuck_ : nullptr;
        if (undo("ROLLBACK TO SAVEPOINT nested")) undo("RELEASE SAVEPOINT nested");
        if (cancel) stuck_ = cancel;
    });
    work();
    sound([&] { connection_.run({"RELEASE SAVEPOINT nested"}); });
    undoing.dismiss();
}

void Transactions::begin(State state) {
    auto undoing = qScopeGuard([&] { roll_back(); });
    connection_.begin(state == State::writing ? TransactionKind::writing : TransactionKind::reading);
    undoing.dismiss();
    state_ = state;
    stuck_ = nullptr;
    locks_.set_keeping(true);
    if (state == State::writing) connection_.set_write_in_question([this] { give_up(); }, longest_question_);
}

void Transactions::give_up() noexcept {
    try {
        connection_.run({"ROLLBACK"});
    } catch (...) {
        // The database has undone it already.
    }
    if (turn_) turn_->leave();
    locks_.let_go_of_what_was_kept();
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
    if (state_ == State::writing) connection_.set_write_in_question({}, {});
    state_ = State::idle;
    stuck_ = nullptr;
    locks_.set_keeping(false);
}

// It fails only when the database has rolled back by itself.
void Transactions::roll_back() noexcept {
    undo("ROLLBACK");
    end();
}

// A statement stopped by Esc is stopped by the database, which may have dropped the transaction with it (SQLite does
// when the statement writes, a server at any stop): its Cancelled sticks as any of its errors.
void Transactions::sound(const Work& work) {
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
