// What passes between the workstation and the server through libpq: the values of a statement, as texts; the rows of
// its result, into the spool, whole or a batch at a time; and what went wrong, as the program's trouble.
#pragma once

#include <libpq-fe.h>
#include <memory>
#include <optional>

#include <QByteArray>

#include "platform/tables/engine/engine.h"
#include "platform/tables/engine/trouble.h"

namespace qev::engine {

using Result = std::unique_ptr<PGresult, decltype(&PQclear)>;

// What the server said, or libpq for it; `state` is the SQLSTATE, blank when all went well, and `source` the function
// of the server that said it, which no language of its messages changes.
struct ServerError {
    Text message;
    Text state;
    Text source;

    bool failed() const { return !state.isEmpty(); }
};

// The error of a failed result, or of the connection when there is none.
ServerError error_of(PGconn* native, const PGresult* result);

// By the beginning of the SQLSTATE. A text of several statements is a syntax error that the server finds only as it
// takes a statement by the protocol for one.
Trouble diagnose(const Text& state, const Text& source);

// A bound value as the server reads it from a text; none for a NULL, which a null text or date is too.
std::optional<QByteArray> text_of(const QVariant& cell);

// Each "?" outside quotes becomes "$1", "$2" and so on, as the server numbers the values.
QByteArray numbered(const Text& sql);

// Its heading, once, and its rows, as they are wanted.
void take_rows(const PGresult* result, const Rows& rows);

// A server sends the whole of a result before the connection is free again, so the rows of a result read as they come
// come through a cursor, a batch at a time, and what is asked for meanwhile runs between two batches. The next batch
// is asked for before the last is spooled, so that the server computes it meanwhile, unless something waits to run
// between them.
class Batches {
public:
    Batches(PGconn* native, const Text& cursor);

    // Sends `first`, whose last statement fetches the first batch, and spools batches until the last has come, rows
    // are no longer wanted, or something asked for meanwhile waits. Answers whether more batches are to come.
    bool spool_from(const Text& first, RowSpool& spool, const Errands& errands);
    const Text& next() const { return next_; }
    const ServerError& error() const { return error_; }

private:
    bool send(const Text& sql);
    // Every result of what was sent, so that the connection is free again; answers the last, or none after an error.
    Result take();

    PGconn* native_;
    Text next_;
    ServerError error_;
};

}  // namespace qev::engine
