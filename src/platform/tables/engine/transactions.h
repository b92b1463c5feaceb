// Transactions, and all waiting for other workstations.
#pragma once

#include <exception>

#include "platform/tables/engine/connection.h"
#include "platform/tables/engine/locks.h"

namespace qev::engine {

// Runs `work` until the database lets it through. Once its first try, which waits the silent while, is refused,
// `on_refusal` runs, and `work` is tried again and again, each try waiting only a moment: it goes ahead as soon as the
// way is free rather than after a pause. The user is told once the silent while has passed since the first try began.
// Esc throws Cancelled. Only outside a transaction, but on SQLite, whose commit is tried again inside its own. `whom`,
// if given, names the workstation waited for, in the message.
void retry_while_busy(Ui& ui, Connection& connection, const std::function<void()>& work,
                      const std::function<void()>& on_refusal = {}, const std::function<Text()>& whom = {});

class Transactions {
public:
    using Work = std::function<void()>;

    // A write stands for `longest_question` at most while its user is asked whether to cancel, and is then undone for
    // the others' sake.
    Transactions(Ui& ui, Connection& connection, Locks& locks, WritersTurn& writers_turn, const Work& before_write,
                 const std::chrono::milliseconds& longest_question, const QuestionClock& question_clock)
        : ui_{ui},
          connection_{connection},
          locks_{locks},
          writers_turn_{writers_turn},
          before_write_{before_write},
          longest_question_{longest_question},
          question_clock_{question_clock} {}

    const Dialect& dialect() const { return connection_.dialect(); }
    bool is_writing() const { return state_ == State::writing; }
    bool is_idle() const { return state_ == State::idle; }

    void transaction(const Work& work);
    void snapshot(const Work& work);

    // Runs a read, again and again while the database is busy.
    void read(const Work& work);
    QVariantList fetch(const Statement& statement, Pace pace = Pace::quick,
                       std::vector<ResultColumn>* heading = nullptr);
    // Connection::stream, read as `read` reads. What `each` throws is its own, and does not stick.
    void stream(std::span<const Statement> statements, const Connection::RowsHandler& each);
    // Runs a statement in the present transaction, or in one of its own.
    std::int64_t write(const Statement& statement, Pace pace = Pace::quick);
    // The same for a statement that the database may refuse, without harm to the transaction around it.
    std::int64_t write_apart(const Statement& statement, Pace pace = Pace::quick);

    // A lock's statements, on a server, are of the transaction that is open as any other.
    RecordLock try_lock(const LockRequest& request);
    bool held_elsewhere(const LockRequest& request);
    RecordLock wait_for_lock(const LockRequest& request);

private:
    enum class State { idle, reading, writing };

    class Turn;

    Text whose_turn() noexcept;
    void outermost(const Work& work);
    void nested(const Work& work);
    void begin(State state, Waiting* waiting);
    // Undoes the write while its user is still asked, and lets go of the writers' turn and of every record lock taken
    // in it, those that the run still holds included; what follows in it fails.
    void give_up() noexcept;
    void commit();
    void end() noexcept;
    void roll_back() noexcept;
    // After an error a database may have dropped the transaction, in part or whole. So inside one, an error of `work`
    // sticks: it is repeated by every later statement, in place of running it, until `undo` succeeds, and nothing is
    // committed by halves.
    void run_sticking_errors(const Work& work);
    // Runs a rollback, and answers whether it worked.
    bool undo(const Text& sql) noexcept;

    Ui& ui_;
    Connection& connection_;
    Locks& locks_;
    WritersTurn& writers_turn_;
    const Work& before_write_;
    const std::chrono::milliseconds& longest_question_;
    const QuestionClock& question_clock_;
    State state_ = State::idle;
    bool in_line_ = false;
    Turn* turn_ = nullptr;
    // Set once the write was undone while its user was asked, until it ends.
    bool given_up_ = false;
    // The record that a write waited for, held during its next attempt.
    RecordLock awaited_;
    std::exception_ptr stuck_;
};

}  // namespace qev::engine
