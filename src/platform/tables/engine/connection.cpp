#include "platform/tables/engine/connection.h"

#include <utility>

#include <QScopeGuard>
#include <QTimer>

#include "platform/core/failure.h"
#include "platform/tables/engine/row_spool.h"

namespace qev::engine {
namespace {

// How often a thread that waits for the engine paints the window and looks for Esc.
constexpr std::chrono::milliseconds listening_period{20};
// How often a report that waits for another's reading looks whether it can go.
constexpr std::chrono::milliseconds reading_pause{10};
// How often the transaction is held while the user is asked whether to cancel: well within a server's bound for a
// transaction left idle.
constexpr std::chrono::seconds holding_period{1};

}  // namespace

// The statement waited for, from its first moment to its end. Once it has run for the silent while, the status line
// says so until it ends, or until Esc is heard and the question speaks instead; a wait for another party that is told
// speaks in its place, and gives the line back as it ends. A statement waited for inside another, as a painting's, is
// part of it: the outermost alone speaks.
class Connection::Running {
public:
    explicit Running(Connection& connection)
        : connection_{connection}, outer_{std::exchange(connection.running_, this)} {}
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;
    ~Running() {
        connection_.running_ = outer_;
        if (!outer_) hush();
    }

    void tell_if_long() {
        if (outer_) return outer_->tell_if_long();
        if (told_ || is_wait_told() || std::chrono::steady_clock::now() - began_ < silent_wait) return;
        told_ = true;
        connection_.ui_.tell_under_way(long_statement_message);
    }
    void hush() {
        if (outer_) return outer_->hush();
        if (std::exchange(told_, false) && !is_wait_told()) connection_.ui_.hush_under_way();
    }

private:
    bool is_wait_told() const {
        const Waiting* const waiting = connection_.ui_.waiting();
        return waiting && waiting->is_told();
    }

    Connection& connection_;
    Running* const outer_;
    const std::chrono::steady_clock::time_point began_ = std::chrono::steady_clock::now();
    bool told_ = false;
};

bool Errands::serve(const std::function<bool(const Text&)>& held_back) {
    while (waiting()) {
        const Errand* next = nullptr;
        {
            const std::lock_guard guard{mutex_};
            if (queue_.empty()) break;
            next = &queue_.front();  // only this thread takes errands away
        }
        if (!next->writes.isEmpty() && held_back && held_back(next->writes)) return false;
        Errand errand;
        {
            const std::lock_guard guard{mutex_};
            errand = std::move(queue_.front());
            queue_.pop_front();
            waiting_.store(!queue_.empty(), std::memory_order_release);
        }
        errand.work();
    }
    return true;
}

std::optional<Errands::Job> Errands::hand_over(std::function<void()> work, const Text& writes) {
    const std::lock_guard guard{mutex_};
    if (serving_ == 0) return std::nullopt;
    Errand errand{std::packaged_task<void()>{std::move(work)}, writes};
    Job done = errand.work.get_future().share();
    queue_.push_back(std::move(errand));
    waiting_.store(true, std::memory_order_release);
    return done;
}

void Errands::begin_serving() {
    const std::lock_guard guard{mutex_};
    ++serving_;
}

// Inside another result's reading, what waits is left to it, which weighs each errand as it serves between its rows.
void Errands::end_serving() {
    {
        const std::lock_guard guard{mutex_};
        if (--serving_ > 0) return;
    }
    serve();
}

Connection::Connection(Ui& ui, std::unique_ptr<Engine> engine) : ui_{ui}, engine_{std::move(engine)} {}

// The worker, if any, ends before its engine.
Connection::~Connection() = default;

std::int64_t Connection::run(const Statement& statement, Pace pace) {
    std::int64_t written = 0;
    at_pace(
        pace, statement.may_be_stopped, [&] { written = engine_->run(statement, {}); }, statement.sql);
    return written;
}

QVariantList Connection::fetch(const Statement& statement, Pace pace, std::vector<ResultColumn>* heading) {
    QVariantList cells;
    at_pace(pace, statement.may_be_stopped, [&] {
        RowSpool spool{statement.longest_text};
        engine_->run(statement, {.spool = &spool, .heading = heading});
        spool.flush();
        spool.close();
        std::vector<QVariant> row;
        while (spool.next(row, [] {}))
            for (QVariant& cell : row) cells.push_back(std::move(cell));
    });
    return cells;
}

void Connection::stream(std::span<const Statement> statements, const RowsHandler& each, std::size_t* read_whole) {
    // Streamed, it would go inside a cursor of its own, and no longer as it was typed: fetch reads its rows.
    if (std::ranges::any_of(statements, &Statement::alone))
        throw std::logic_error{"a statement alone is never streamed"};
    if (statements.empty()) return;
    RowSpool spool;
    std::function<void()> reading = [&] {
        const auto closing = qScopeGuard([&] { spool.close(); });
        errands_.begin_serving();
        const auto ending = qScopeGuard([&] { errands_.end_serving(); });
        for (const Statement& statement : statements) {
            if (spool.abandoned()) return;
            engine_->run(statement, {.spool = &spool, .between = &errands_});
            spool.flush();
            if (read_whole) ++*read_whole;
        }
    };
    std::optional<Job> handed = errands_.hand_over(reading, {});
    const Job fetching = handed ? *handed : start(std::move(reading));
    const bool may_be_stopped = statements.front().may_be_stopped;
    {
        const auto stopping = qScopeGuard([&] {
            spool.abandon();
            settle(fetching);
        });
        const std::function<void()> idle = [this, may_be_stopped] { listen(may_be_stopped); };
        std::vector<QVariant> cells;
        // The wait for the next row is the statement's, however long the program then takes with the row.
        const auto next_row = [&] {
            ui_.begin_statement(may_be_stopped);
            const auto ended = qScopeGuard([this] { ui_.end_statement(false); });
            const Running running{*this};
            return spool.next(cells, idle);
        };
        // The question of Esc may stand while a row comes; once it is answered yes, that row is not handed on either.
        const auto going_on = [this] { return !cancel_confirmed_ && !gave_up_; };
        while (going_on() && next_row() && going_on() && each(cells)) continue;
    }
    finish(fetching, may_be_stopped);
}

void Connection::set_patience(std::chrono::milliseconds patience) {
    at_pace(Pace::quick, true, [&] { engine_->set_patience(patience); });
}

void Connection::begin(TransactionKind kind, bool waits) {
    at_pace(waits ? Pace::slow : Pace::quick, true, [&] { engine_->begin(kind, waits); });
}

void Connection::end_tries() noexcept {
    try {
        at_pace(Pace::quick, false, [&] { engine_->end_tries(); });
    } catch (...) {
        // Only a lost connection fails here, and it has let go of everything already.
    }
}

Checked Connection::check(bool whole) {
    Checked found;
    at_pace(Pace::slow, true, [&] { found = engine_->check(whole); });
    return found;
}

void Connection::before_long_reading(std::chrono::milliseconds patience) {
    Waiting waiting{ui_, std::chrono::milliseconds{0}};
    for (bool first = true;; first = false) {
        std::optional<Text> ahead;
        at_pace(Pace::slow, true, [&] { ahead = engine_->reading_to_wait_for(patience, first); });
        if (!ahead) return;
        waiting.tell(is_blank(*ahead) ? Text{"El informe espera que otro puesto termine su lectura."}
                                      : "El informe espera que el puesto " + *ahead + " termine su lectura.");
        waiting.pause(reading_pause);
    }
}

// The window, let in as the statement ends, may itself fail, as a painting that reads the tables can: ending is never
// left to a destructor.
// What was typed while the window waited for a statement is the statement's, so that an Esc for it that came too late
// is dropped rather than taken by the program's next screen.
void Connection::at_pace(Pace pace, bool hears_escape, const std::function<void()>& work, const Text& writes) {
    ui_.begin_statement(hears_escape);
    try {
        perform(pace, hears_escape, work, writes);
    } catch (...) {
        ui_.end_statement(false);
        throw;
    }
    ui_.end_statement(pace == Pace::slow);
}

void Connection::perform(Pace pace, bool hears_escape, const std::function<void()>& work, const Text& writes) {
    if (std::optional<Job> handed = errands_.hand_over(work, writes)) {
        await(*handed, hears_escape);
        return finish(*handed, hears_escape);
    }
    await_worker();
    if (pace == Pace::quick) return work();
    const Job done = start(work);
    await(done, hears_escape);
    finish(done, hears_escape);
}

Connection::Job Connection::start(std::function<void()> work) {
    await_worker();
    worker_ = std::async(std::launch::async, std::move(work));
    return worker_;
}

// The work may use what the caller holds, so it is stopped and waited for before anything thrown here goes on.
void Connection::await(const Job& job, bool hears_escape) {
    const Running running{*this};
    try {
        while (job.valid() && job.wait_for(listening_period) != std::future_status::ready) {
            listen(hears_escape);
            if (hears_escape && deadline_ && deadline_()) refuse(deadline_message_);
        }
    } catch (...) {
        stop_and_settle(job);
        throw;
    }
}

// The statement is stopped and waited for, and the engine is itself again for whatever runs next on the connection,
// such as the undoing of the write that it belonged to.
void Connection::stop_and_settle(const Job& job) noexcept {
    stop();
    settle(job);
    engine_->set_stopping(false);
}

void Connection::settle(const Job& job) noexcept {
    while (job.valid() && job.wait_for(listening_period) != std::future_status::ready) {
        try {
            listen(false);
        } catch (...) {
        }
    }
}

void Connection::await_worker() noexcept {
    settle(worker_);
    worker_ = {};
}

void Connection::stop() noexcept {
    engine_->set_stopping(true);
}

// After a confirmed cancel the work's own outcome, most likely the engine's complaint at being stopped, is of no
// interest: it is undone like any failure.
void Connection::finish(const Job& job, bool hears_escape) {
    if (std::exchange(gave_up_, false)) {
        cancel_confirmed_ = false;
        engine_->set_stopping(false);
        refuse(
            Text{"La pregunta quedó abierta más de %1 segundos en medio de una grabación, mientras los demás puestos "
                 "esperaban para grabar: la grabación se deshizo entera, y no se grabó nada de ella."}
                .arg(std::chrono::duration_cast<std::chrono::seconds>(longest_question_).count()));
    }
    if (hears_escape && std::exchange(cancel_confirmed_, false)) {
        engine_->set_stopping(false);
        throw Cancelled{};
    }
    job.get();
}

// Painting may itself read the tables, and so come back here.
void Connection::listen(bool hears_escape) {
    if (listening_) return;
    listening_ = true;
    const auto done = qScopeGuard([this] { listening_ = false; });
    if (Waiting* const waiting = ui_.waiting(); waiting && hears_escape && !cancel_confirmed_) {
        // A try that blocks is a moment of its wait, which Esc leaves at once: await stops the try.
        waiting->pause(std::chrono::microseconds{0});
    } else if (!hears_escape || cancel_confirmed_) {
        ui_.keep_alive();
    } else if (ui_.read_and_take_escape(EscapeTyped::for_what_is_under_way)) {
        if (running_) running_->hush();
        // The statement may end while the question stands, and leave its transaction idle, which a server ends as a
        // stopped workstation's. The timer runs from the question's own event loop, which a stopped one cannot run.
        // Inside a write the others wait meanwhile, for as long as they would for a stopped workstation at most.
        const auto now = [this] { return question_clock_ ? question_clock_() : std::chrono::steady_clock::now(); };
        const auto asked = now();
        const auto left = [&] {
            return std::chrono::ceil<std::chrono::milliseconds>(longest_question_ - (now() - asked));
        };
        // Past the bound, in one step: the statement that runs is stopped and waited for, the engine is itself again,
        // and the write is undone; whatever and whenever the answer, it is told so.
        const auto give_up = [&] {
            if (gave_up_ || !give_up_) return;
            if (!is_free()) stop_and_settle(worker_);
            gave_up_ = true;
            give_up_();
        };
        // The others write again as the bound passes, not at a hold after it: a timer of its own is set for the bound,
        // and set again for what is left should the question's clock find it early.
        QTimer bound;
        bound.setSingleShot(true);
        bound.setTimerType(Qt::PreciseTimer);
        const auto at_the_bound = [&] {
            if (const std::chrono::milliseconds still = left(); still > still.zero()) return bound.start(still);
            give_up();
        };
        bound.callOnTimeout(at_the_bound);
        if (give_up_) at_the_bound();
        QTimer holding;
        holding.callOnTimeout([&] {
            if (!gave_up_ && is_free()) engine_->hold_transaction();
        });
        holding.start(holding_period);
        const bool cancels = ui_.confirm_cancel(cancel_confirmed_);
        if (left() <= std::chrono::milliseconds::zero()) give_up();
        if (cancels && !gave_up_) stop();
    }
    // Once the wait under way has had its say, and while Esc may still stop the statement.
    if (running_ && hears_escape && !cancel_confirmed_ && !gave_up_) running_->tell_if_long();
}

// Only the worker uses the connection while this thread waits.
bool Connection::is_free() const {
    return !worker_.valid() || worker_.wait_for(std::chrono::seconds{0}) == std::future_status::ready;
}

}  // namespace qev::engine
