/*
 * Turns table names and row keys into numeric lock ids and counts, per id, how many handles in
 * this workstation need it in each mode. Handles share a Hold, whose end returns its locks through
 * `release`. The board is asked only when the strongest mode needed changes, so handles on rows of
 * one table share a single table lock. While keeping is on, counts fall but the board's locks stay
 * until `set_keeping(false)` sweeps them.
 */
#include "platform/tables/engine/locks.h"

#include <stdexcept>

#include <QCryptographicHash>
#include <QtEndian>

#include "platform/tables/engine/stored_form.h"

namespace qev::engine {
namespace {

// Values that name the same row give the same text.
Text canonical(const Value& value, FieldType type) {
    check_kind(value, type);
    if (type.kind != ValueKind::number) return storable(value.plain_text());
    return value.number().exactly(type.decimals).value_or(value.number()).text();
}

LockId row_id(const TableSchema& table, const Values& key) {
    const std::vector<Member>& members = table.key().members;
    if (key.size() != members.size()) throw std::logic_error{std::string{"not a whole key of "} + table.name()};
    QStringList names{table.name()};
    for (std::size_t at = 0; at < key.size(); ++at) names << canonical(key[at], table.column(members[at]).type);
    return lock_id(names);
}

}  // namespace

LockId lock_id(const QStringList& names) {
    // The null character between names keeps {"ab", "c"} and {"a", "bc"} from giving the same id.
    const QByteArray digest = QCryptographicHash::hash(names.join(QChar{}).toUtf8(), QCryptographicHash::Sha256);
    // Dropping two of the 64 bits leaves at most 2^62 - 1, so the id fits the signed type without
    // turning negative.
    return static_cast<LockId>(qFromBigEndian<quint64>(digest.constData()) >> 2);
}

// What a RecordLock and its copies share. It may outlive the database.
struct Locks::Hold final : RecordLock::Hold {
    std::weak_ptr<Locks> owner;
    std::vector<std::pair<LockId, LockMode>> taken;

    ~Hold() override { give_back(); }

    // Emptying `taken` makes a second call, as from the destructor after an early release, count
    // nothing down twice.
    void give_back() noexcept {
        if (const auto locks = owner.lock())
            for (auto last = taken.rbegin(); last != taken.rend(); ++last) locks->release(last->first, last->second);
        taken.clear();
    }
};

LockMode Locks::Claim::needed() const {
    if (exclusive > 0) return LockMode::exclusive;
    return shared > 0 ? LockMode::shared : LockMode::none;
}

RecordLock Locks::try_lock(const LockRequest& request) {
    const auto hold = std::make_shared<Hold>();
    hold->owner = weak_from_this();
    const auto take = [&](LockId id, LockMode mode) {
        if (!acquire(id, mode)) return false;
        hold->taken.emplace_back(id, mode);
        return true;
    };
    const LockId table = lock_id({request.table->name()});
    const bool is_ours =
        request.key ? take(table, LockMode::shared) && take(row_id(*request.table, *request.key), LockMode::exclusive)
                    : take(table, LockMode::exclusive);
    // If the row is refused after the table was taken, `hold` dies here and its destructor returns
    // the table's share.
    if (!is_ours) return {};
    if (keeping_) kept_.push_back(hold);
    return RecordLock{hold};
}

bool Locks::held_elsewhere(const LockRequest& request) {
    return board_->held_elsewhere(id_of(request));
}

LockId Locks::id_of(const LockRequest& request) {
    return request.key ? row_id(*request.table, *request.key) : lock_id({request.table->name()});
}

void Locks::set_keeping(bool keeping) noexcept {
    keeping_ = keeping;
    if (keeping) return;
    kept_.clear();
    // The iterator moves on before the call, which may erase the entry it pointed to.
    for (auto next = claims_.begin(); next != claims_.end();) give_up_unneeded(next++->first);
}

void Locks::release_all_taken_while_keeping() noexcept {
    for (const std::weak_ptr<Hold>& kept : kept_) {
        if (const std::shared_ptr<Hold> hold = kept.lock()) {
            hold->give_back();
            hold->let_go = true;
        }
    }
    set_keeping(false);
}

bool Locks::acquire(LockId id, LockMode mode) {
    const auto found = claims_.find(id);
    const LockMode held = found == claims_.end() ? LockMode::none : found->second.held;
    // Relies on the order none, shared, exclusive: with exclusive held, a shared request only adds
    // to the count. A refusal leaves `claims_` untouched.
    if (held < mode && !board_->change(id, held, mode)) return false;
    Claim& claim = claims_[id];
    claim.held = std::max(held, mode);
    ++claim.count(mode);
    return true;
}

void Locks::release(LockId id, LockMode mode) noexcept {
    --claims_[id].count(mode);
    if (!keeping_) give_up_unneeded(id);
}

void Locks::give_up_unneeded(LockId id) noexcept {
    Claim& claim = claims_[id];
    try {
        // With one shared and one exclusive count, releasing the exclusive one changes the board's
        // lock to shared; releasing the shared one first changes nothing there.
        if (claim.needed() != claim.held) board_->change(id, claim.held, claim.needed());
    } catch (...) {
        // Only a lost server fails here, and it has dropped the lock already. The next statement will report it.
    }
    claim.held = claim.needed();
    if (claim.held == LockMode::none) claims_.erase(id);
}

}  // namespace qev::engine
