// The database of a network: the server that qev.ini names, opened, with the company's advisory locks on it and the
// writers' turn that one of them stands for.
#include "platform/tables/engine/postgresql.h"

#include <functional>
#include <limits>
#include <memory>
#include <optional>

#include "platform/core/failure.h"
#include "platform/tables/engine/backend.h"
#include "platform/tables/engine/postgresql_engine.h"
#include "platform/tables/engine/postgresql_session.h"
#include "platform/tables/engine/transactions.h"

namespace qev::engine {

LockId scope_of(const Text& schema) {
    return lock_id({"schema", schema});
}

Statement readers_ending(const Text& reader) {
    return {
        "SELECT count(*) FILTER (WHERE pg_terminate_backend(activity.pid, 1000)) FROM pg_stat_activity activity"
        " WHERE activity.usename = coalesce(nullif(CAST(? AS text), ''), current_user || '_lector')"
        " AND activity.usename <> current_user AND activity.pid <> pg_backend_pid()"
        " AND activity.datname = current_database() AND pg_has_role(activity.usesysid, 'USAGE')"
        " AND activity.pid IN (SELECT held.pid FROM pg_locks held WHERE held.locktype = 'advisory')",
        {reader}};
}

namespace {

// Any role may take any advisory lock. Those of the role that may only read, whose selections are typed by people,
// stand in no writer's way: the session that holds one is ended as soon as a writer finds it in the way.
class AdvisoryLockBoard final : public LockBoard {
public:
    AdvisoryLockBoard(Connection& connection, const Text& schema, const Text& reader)
        : connection_{connection}, scope_{scope_of(schema)}, reader_{reader} {}

    bool change(LockId id, LockMode from, LockMode to) override {
        // Who holds the lock already, as one who comes to change its mode, is waited for by the line, not in it.
        const auto take = [&] {
            return from == LockMode::none ? take_in_turn(id, to) : call("pg_try_advisory_lock" + suffix(to), id);
        };
        if (to != LockMode::none && !take() && !(end_readers() && take())) return false;
        if (from != LockMode::none) call("pg_advisory_unlock" + suffix(from), id);
        return true;
    }

    bool held_elsewhere(LockId id) override {
        // The server files a lock on a bigint under its two halves.
        const auto whole = static_cast<quint64>(id ^ scope_);
        const Statement statement{
            "SELECT count(*) FROM pg_locks WHERE locktype = 'advisory' AND granted AND pid <> pg_backend_pid() AND "
            "database = (SELECT oid FROM pg_database WHERE datname = current_database()) AND objsubid = 1 AND "
            "CAST(classid AS bigint) = CAST(? AS bigint) AND CAST(objid AS bigint) = CAST(? AS bigint)",
            {qint64(whole >> 32), qint64(whole & 0xFFFF'FFFFU)}};
        return connection_.fetch(statement).at(0).toLongLong() > 0;
    }

    // A session whose workstation was killed goes once its server has seen the connection close, which takes a
    // moment longer in a busy office.
    std::chrono::milliseconds lingering() const override { return std::chrono::seconds{2}; }

    // The places of a line are advisory locks on two integers: 32 bits of the lock's id, so that two locks whose bits
    // are alike share a line, which only has the one wait behind the other, and the place's number, one past the
    // highest held. The server counts a place under both halves, apart from the locks on a bigint.
    bool join_line(LockId id) override {
        const qint64 line = line_of(id);
        if (place_ && place_->line == line) return true;
        leave_line();
        const Statement highest{
            Text{"SELECT coalesce(max(CAST(objid AS bigint)) + 1, 0) FROM pg_locks WHERE "} + places_of_line, {line}};
        // Another may take the same number meanwhile, and is then ahead.
        for (qint64 number = connection_.fetch(highest).at(0).toLongLong();; ++number) {
            const Statement taking{"SELECT pg_try_advisory_lock(CAST(? AS integer), CAST(? AS integer))",
                                   {qint64{static_cast<qint32>(line)}, number}};
            if (connection_.fetch(taking).at(0).toBool()) {
                place_ = Place{line, number};
                return true;
            }
        }
    }

    bool is_first_in_line() override {
        if (!place_) return true;
        const Statement ahead{
            Text{"SELECT count(*) FROM pg_locks WHERE "} + places_of_line + " AND CAST(objid AS bigint) < ?",
            {place_->line, place_->number}};
        return connection_.fetch(ahead).at(0).toLongLong() == 0;
    }

    void leave_line() noexcept override {
        if (!place_) return;
        try {
            connection_.fetch({"SELECT pg_advisory_unlock(CAST(? AS integer), CAST(? AS integer))",
                               {qint64{static_cast<qint32>(place_->line)}, place_->number}});
            place_.reset();
        } catch (...) {
            // A transaction that the server has dropped runs nothing until it is undone, and the write that it was
            // leaves the line again then. A lost server has dropped the place already.
        }
    }

private:
    struct Place {
        qint64 line;
        qint64 number;
    };
    // Those held in the line that is the first value, as the server lists them.
    static constexpr const char* places_of_line =
        "locktype = 'advisory' AND granted AND objsubid = 2 AND CAST(classid AS bigint) = CAST(? AS bigint)"
        " AND database = (SELECT oid FROM pg_database WHERE datname = current_database())";

    static Text suffix(LockMode mode) { return mode == LockMode::shared ? "_shared" : ""; }

    // The line's 32 bits as the server lists them, unsigned.
    qint64 line_of(LockId id) const { return static_cast<qint64>(static_cast<quint64>(id ^ scope_) & 0xFFFF'FFFFU); }

    // Refused while anybody who came before waits in the lock's line, as any newcomer is while anybody waits there.
    bool take_in_turn(LockId id, LockMode mode) {
        const qint64 line = line_of(id);
        const qint64 before = place_ && place_->line == line ? place_->number : std::numeric_limits<qint32>::max();
        const Statement statement{
            Text{"SELECT CASE WHEN EXISTS (SELECT FROM pg_locks WHERE %1 AND CAST(objid AS bigint) < ?) THEN false "
                 "ELSE pg_try_advisory_lock%2(CAST(? AS bigint)) END"}
                .arg(places_of_line, suffix(mode)),
            {line, before, qint64{id ^ scope_}}};
        return connection_.fetch(statement).at(0).toBool();
    }

    bool call(const Text& function, LockId id) {
        const Statement statement{Text{"SELECT %1(CAST(? AS bigint))"}.arg(function), {qint64{id ^ scope_}}};
        return connection_.fetch(statement).at(0).toBool();
    }

    bool end_readers() { return connection_.fetch(readers_ending(reader_), Pace::slow).at(0).toLongLong() > 0; }

    Connection& connection_;
    LockId scope_;
    Text reader_;
    std::optional<Place> place_;
};

// The server keeps the writers' line: a writer joins it as its transaction begins, and leaves it as the transaction
// ends (PostgresqlEngine::begin). Who holds the turn is what the engine looked up last as it waited for it, through the
// workstation's own session, which is thus the one that it has on the server.
class ServerWritersTurn final : public WritersTurn {
public:
    ServerWritersTurn(Connection& connection, const PostgresqlEngine& engine)
        : connection_{connection}, engine_{engine} {}

    // Let in at once: the server counts nobody ahead until the transaction asks for the turn.
    bool join() override { return true; }
    int ahead() override { return 0; }
    // The place and the turn go with the transaction.
    void leave() noexcept override {}

    // In the server's list of sessions, which every role may read.
    void set_name(const Text& name) override {
        connection_.fetch({"SELECT set_config('application_name', CAST(? AS text), false)", {session_name(name)}});
    }

    // The one that holds the turn, never one that waits for it as this one does, nor this one.
    Text whose_turn() override { return engine_.turn_holder(); }

private:
    Connection& connection_;
    const PostgresqlEngine& engine_;
};

}  // namespace

Backend open_postgresql(Ui& ui, const Settings& settings, const Text& application) {
    auto engine = std::make_unique<PostgresqlEngine>(connect_to_server(settings, application));
    PostgresqlEngine* const engine_of_connection = engine.get();
    PostgresqlDialect& dialect = engine->schema_dialect();
    auto connection = std::make_unique<Connection>(ui, std::move(engine));
    settle_session(*connection, settings, dialect);
    const Text& schema = dialect.schema();

    const Text reader = settings.value("server/lector").trimmed();
    engine_of_connection->set_reader(reader);
    auto lock_board = std::make_unique<AdvisoryLockBoard>(*connection, schema, reader);
    auto turn = std::make_unique<ServerWritersTurn>(*connection, *engine_of_connection);
    return {std::move(connection), std::move(lock_board), std::move(turn), server_upkeep(ui)};
}

}  // namespace qev::engine
