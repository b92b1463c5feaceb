// One connection to the database, through its engine's own library. It is never opened a second time: the locks would
// be gone without anyone knowing.
//
// A statement that may take long runs on another thread while this one keeps the window painted and listens for Esc,
// which stops it after the user confirms, and for the deadline; past its silent while it says so on the status line,
// until it ends. Only one statement runs at a time. While the rows of a result are being read, a statement asked for
// meanwhile, such as a report's look-up for its first row, is run by the reading thread between two rows, or between
// two batches of rows on a server. That is the whole of this class's job: how each engine runs a statement, reads its
// rows, begins a transaction and says what went wrong is its `Engine`'s (engine.h), in the engine's own file; what a
// transaction is in, an error that sticks included, is `Transactions`'.
#pragma once

#include <functional>
#include <future>
#include <memory>
#include <span>
#include <vector>

#include "platform/core/ui.h"
#include "platform/tables/engine/engine.h"

namespace qev::engine {

enum class Pace { quick, slow };

// How long a statement runs, or a busy database is waited for, before the user is told.
inline constexpr std::chrono::milliseconds silent_wait{1000};
// What a question's bound is kept on; blank, the steady clock.
using QuestionClock = std::function<std::chrono::steady_clock::time_point()>;

// What the status line says of a statement that Esc may stop while it runs past its silent while, unless a wait for
// another party speaks.
inline constexpr char long_statement_message[] = "Procesando en la base de datos... (Esc cancela)";

class Connection {
public:
    Connection(Ui& ui, std::unique_ptr<Engine> engine);
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection();

    const Dialect& dialect() const { return engine_->dialect(); }
    // A statement that this thread waits for, and that Esc may stop, is stopped on the engine once `passed` answers
    // true, and fails with `message`: a bound that the statement itself cannot lift. None when `passed` is empty.
    void set_deadline(std::function<bool()> passed, Text message = {}) {
        deadline_ = std::move(passed);
        deadline_message_ = std::move(message);
    }

    // Inside a write: once the user has been asked whether to cancel for as long as `bound`, the statement that runs is
    // stopped and `give_up` undoes the write while the question still stands, so that the others write again; the
    // statement then fails saying so, whatever the answer, and whenever: one that comes past the bound, before the
    // bound was seen, is told so too. None when `give_up` is empty.
    void set_write_in_question(std::function<void()> give_up, std::chrono::milliseconds bound, QuestionClock clock) {
        give_up_ = std::move(give_up);
        longest_question_ = bound;
        question_clock_ = std::move(clock);
    }

    // Answers the number of rows written.
    std::int64_t run(const Statement& statement, Pace pace = Pace::quick);
    // The cells of every row, one row after the other, and the columns of the result into `heading` if it is given.
    QVariantList fetch(const Statement& statement, Pace pace = Pace::quick,
                       std::vector<ResultColumn>* heading = nullptr);
    // Hands each row of the results of the statements to `each` until it answers false: of one after the other, as if
    // of one statement. Each is read as soon as the one before it has been, while its rows are still being used, so
    // that the database and the user of the rows work at once. `read_whole`, if given, counts those read to their end.
    using RowsHandler = std::function<bool(const std::vector<QVariant>&)>;
    void stream(std::span<const Statement> statements, const RowsHandler& each, std::size_t* read_whole = nullptr);
    // The engine's own, at its pace (engine.h). A begin that waits runs on another thread, so that its wait is told and
    // Esc heard while the engine blocks in it.
    void set_patience(std::chrono::milliseconds patience);
    void begin(TransactionKind kind, bool waits = false);
    void end_tries() noexcept;
    Checked check(bool whole);
    // Before a report's first reading: waits for the readings of other workstations that keep its reading in the way,
    // each for `patience` at most, once, telling whose. Esc throws Cancelled.
    void before_long_reading(std::chrono::milliseconds patience);

private:
    using Job = std::shared_future<void>;
    class Running;

    // Every use of the connection comes through here, so that only one thread at a time has it.
    void at_pace(Pace pace, bool hears_escape, const std::function<void()>& work, const Text& writes = {});
    // The work of at_pace, between its telling the window that a statement begins and that it ends.
    void perform(Pace pace, bool hears_escape, const std::function<void()>& work, const Text& writes);
    Job start(std::function<void()> work);
    void await(const Job& job, bool hears_escape);
    void settle(const Job& job) noexcept;
    void stop_and_settle(const Job& job) noexcept;
    void await_worker() noexcept;
    void finish(const Job& job, bool hears_escape);
    void listen(bool hears_escape);
    bool is_free() const;
    void stop() noexcept;

    Ui& ui_;
    std::unique_ptr<Engine> engine_;
    Job worker_;
    bool listening_ = false;
    // Set when the user has confirmed that the run is to stop; the statement waited for then ends in Cancelled.
    bool cancel_confirmed_ = false;
    std::function<bool()> deadline_;
    Text deadline_message_;
    std::function<void()> give_up_;
    std::chrono::milliseconds longest_question_{};
    QuestionClock question_clock_;
    // Set once the write was undone while the user was asked; the statement waited for then fails saying so.
    bool gave_up_ = false;
    // The statement waited for, the innermost, if any.
    Running* running_ = nullptr;
    Errands errands_;
};

}  // namespace qev::engine
