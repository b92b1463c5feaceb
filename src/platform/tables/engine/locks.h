// The record locks of one workstation.
//
// Whoever holds a row also shares a lock that stands for its table. Taking that one exclusively is thus taking every
// row, and tells in one question whether others hold any.
#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/tables/record_lock.h"
#include "platform/tables/table.h"

namespace qev::engine {

using LockId = std::int64_t;

enum class LockMode { none, shared, exclusive };

// The same on every workstation, and never negative.
LockId lock_id(const QStringList& names);

// Where workstations see each other's locks.
class LockBoard {
public:
    virtual ~LockBoard() = default;

    // Never waits: answers false, and changes nothing, when another workstation is in the way, or, to one that does not
    // hold the lock yet, when another waits for it in its line ahead of this one.
    virtual bool change(LockId id, LockMode from, LockMode to) = 0;
    // Whether another workstation holds it, in either mode. Takes nothing, so that asking is never in anybody's way.
    virtual bool held_elsewhere(LockId id) = 0;
    // How long the locks of a workstation killed may outlive it, until the database has seen it go.
    virtual std::chrono::milliseconds lingering() const = 0;

    // Those who wait for a lock stand in its line, in the order in which they came, so that however many wait and
    // however the way comes free, the first of them takes it, and no newcomer. A workstation waits in one line at
    // most, and its place goes with it when it dies. Answers false, taking no place, while another is at the line's
    // door; a workstation already in that line keeps its place.
    virtual bool join_line(LockId id) = 0;
    // Whether nobody who came before waits in the line, or there is no line.
    virtual bool is_first_in_line() = 0;
    virtual void leave_line() noexcept = 0;
};

// The line in which writers take turns, in the order in which they ask, and who holds the turn. A place in it goes
// with its workstation when that dies. Where the database keeps the line itself, a writer joins it as its transaction
// begins and leaves it as that ends, and the workstation has no place of its own to take: it is let in at once.
class WritersTurn {
public:
    virtual ~WritersTurn() = default;

    // Takes the last place in the line. Answers false, taking nothing, while another is at its door: one that stopped
    // there, as a workstation frozen by its machine, is waited for as a place ahead is.
    virtual bool join() = 0;
    // How many are ahead, counting up to 2: none once the turn is ours, one while the next turn is ours.
    virtual int ahead() = 0;
    // Leaves the line, or the turn.
    virtual void leave() noexcept = 0;
    // The name that the others who wait behind this one are told, from the next time it joins.
    virtual void set_name(const Text& name) = 0;
    // The name of the writer in its turn, while this one waits for it; blank when none is known.
    virtual Text whose_turn() = 0;
};

struct LockRequest {
    const TableSchema* table;
    std::optional<Values> key;  // none: every row
};

class Locks : public std::enable_shared_from_this<Locks> {
public:
    explicit Locks(std::unique_ptr<LockBoard> board) : board_{std::move(board)} {}

    RecordLock try_lock(const LockRequest& request);
    // Whether another workstation holds that row, or the whole table.
    bool held_elsewhere(const LockRequest& request);
    bool holds_any() const { return !claims_.empty(); }
    std::chrono::milliseconds lingering() const { return board_->lingering(); }

    // The line of those who wait for what `request` names (LockBoard).
    bool join_line(const LockRequest& request) { return board_->join_line(id_of(request)); }
    bool is_first_in_line() { return board_->is_first_in_line(); }
    void leave_line() noexcept { board_->leave_line(); }

    // During a transaction no lock is given up, since others could not yet see what was written under it.
    void set_keeping(bool keeping) noexcept;
    // Of a write undone while its clerk was asked: lets go of every lock taken since keeping began, those that the run
    // still holds included, whose handles then hold nothing, and keeping ends. Locks taken before stay, as do their
    // holders'.
    void release_all_taken_while_keeping() noexcept;

private:
    struct Claim {
        int shared = 0;
        int exclusive = 0;
        LockMode held = LockMode::none;

        int& count(LockMode mode) { return mode == LockMode::shared ? shared : exclusive; }
        LockMode needed() const;
    };
    struct Hold;

    static LockId id_of(const LockRequest& request);
    bool acquire(LockId id, LockMode mode);
    void release(LockId id, LockMode mode) noexcept;
    void give_up_unneeded(LockId id) noexcept;

    std::unique_ptr<LockBoard> board_;
    std::map<LockId, Claim> claims_;
    bool keeping_ = false;
    // Taken while keeping.
    std::vector<std::weak_ptr<Hold>> kept_;
};

}  // namespace qev::engine
