// What an open Database is made of.
#pragma once

#include "platform/tables/database.h"
#include "platform/tables/engine/backend.h"
#include "platform/tables/engine/transactions.h"

namespace qev {

struct Database::Session {
    // The backend comes by value and is taken apart here: the session becomes the owner of its
    // connection, lock board, turn and upkeep.
    Session(Database& db, engine::Backend backend, bool is_file)
        : is_file{is_file},
          connection{std::move(backend.connection)},
          locks{std::make_shared<engine::Locks>(std::move(backend.lock_board))},
          writers_turn{std::move(backend.writers_turn)},
          upkeep{std::move(backend.upkeep)},
          transactions{db.ui_,           *connection,     *locks,
                       *writers_turn,    db.before_write, db.longest_question_in_a_write,
                       db.question_clock} {}

    const engine::Dialect& dialect() const { return connection->dialect(); }

    QVariantList fetch(const engine::Statement& statement, engine::Pace pace) {
        return transactions.fetch(statement, pace);
    }

    bool has_table(const TableSchema& table);

    bool is_file;
    std::unique_ptr<engine::Connection> connection;
    std::shared_ptr<engine::Locks> locks;
    std::unique_ptr<engine::WritersTurn> writers_turn;
    std::unique_ptr<engine::CompanyUpkeep> upkeep;
    // Declared last, since members are built in the order of their declaration: the constructor
    // dereferences connection, locks and writers_turn for it, and those pointers must be filled by
    // then. For the same reason it is destroyed before them.
    engine::Transactions transactions;
};

}  // namespace qev
