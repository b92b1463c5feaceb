// Statements typed by a person, sent to the server with the protocol that takes exactly one statement and no more.
#include <libpq-fe.h>
#include <memory>

#include "platform/core/failure.h"
#include "platform/tables/engine/backend.h"

namespace qev {
namespace engine {
namespace {

// One minute. The number is sent without a unit, which the server reads as milliseconds for this
// setting.
constexpr int selection_timeout_ms = 60'000;

// PostgreSQL's fixed numbers for its built-in types. Columns of these types become numbers or
// dates; a column of any other type is shown as text.
enum Oid { int8_oid = 20, int2_oid = 21, int4_oid = 23, date_oid = 1082, numeric_oid = 1700 };

using Result = std::unique_ptr<PGresult, decltype(&PQclear)>;

// PQexecParams is used even without values, because PQexec would accept several statements in one
// text. The pointers borrow the bytes of `values`, which outlive the call. With no types given the
// server infers them, and the final 0 asks for the cells as text, which cell_value relies on.
Result run(PGconn* connection, const Text& sql, const std::vector<QByteArray>& values = {}) {
    std::vector<const char*> pointers;
    for (const QByteArray& value : values) pointers.push_back(value.constData());
    const QByteArray text = sql.toUtf8();
    return {PQexecParams(connection, text.constData(), static_cast<int>(values.size()), nullptr,
                         pointers.empty() ? nullptr : pointers.data(), nullptr, nullptr, 0),
            &PQclear};
}

// A missing result counts as a failure, and its message can then come only from the connection.
// Only the two statuses of a finished statement pass, so one that starts a COPY, for example, is
// refused too.
void require_success(PGconn* connection, const Result& result) {
    const ExecStatusType status = result ? PQresultStatus(result.get()) : PGRES_FATAL_ERROR;
    if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) return;
    const Text message = Text::fromUtf8(result ? PQresultErrorMessage(result.get()) : PQerrorMessage(connection));
    if (message.contains("multiple commands")) refuse("Ingrese una sola sentencia");
    refuse(message.trimmed());
}

// Reads one non-null cell from the server's text. A numeric that Decimal cannot parse, such as
// NaN, becomes zero, and both infinities of a date become the empty date. For other dates the year
// is taken from the first four characters, the month from position 5 and the day from position 8.
Value cell_value(const char* cell, unsigned type) {
    const Text text = Text::fromUtf8(cell);
    switch (type) {
    case int2_oid:
    case int4_oid:
    case int8_oid: return Decimal{text.toLongLong()};
    case numeric_oid: return Decimal::parse(text).value_or(Decimal{});
    case date_oid:
        return text.startsWith(u'-') || text == "infinity"
                   ? Date{}
                   : date_from_ymd(text.left(4).toInt(), text.mid(5, 2).toInt(), text.mid(8, 2).toInt());
    default: return text;
    }
}

TypedResult answer_of(const Result& result) {
    TypedResult answer;
    // PQcmdTuples gives an empty string for a statement without a count, which becomes 0 here. For
    // a SELECT it counts the rows returned.
    answer.written = QByteArray{PQcmdTuples(result.get())}.toLongLong();
    const int columns = PQnfields(result.get());
    // The decimals of a numeric column are learned from its cells, so the rows are read before the
    // column types are set. With 1.5 and 2.125 in a column the greatest scale is 3, and its type
    // becomes number(30, 3).
    std::vector<int> decimals(columns, 0);
    for (int row = 0; row < PQntuples(result.get()); ++row) {
        Values values;
        for (int column = 0; column < columns; ++column) {
            const unsigned type = PQftype(result.get(), column);
            values.push_back(PQgetisnull(result.get(), row, column)
                                 ? Value{Text{}}
                                 : cell_value(PQgetvalue(result.get(), row, column), type));
            if (type == numeric_oid) decimals[column] = std::max(decimals[column], values.back().number().scale());
        }
        answer.rows.push_back(std::move(values));
    }
    for (int column = 0; column < columns; ++column) {
        answer.columns.push_back(Text::fromUtf8(PQfname(result.get(), column)));
        switch (PQftype(result.get(), column)) {
        case int2_oid:
        case int4_oid:
        // The largest eight-byte integer has 19 digits, so this width holds all three integer
        // types.
        case int8_oid: answer.types.push_back(number(19)); break;
        case numeric_oid: answer.types.push_back(number(30, decimals[column])); break;
        case date_oid: answer.types.push_back(date()); break;
        default: answer.types.push_back(long_text());
        }
    }
    return answer;
}

}  // namespace

// A connection of its own, as `user` or, when blank, as the user of qev.ini, on the company's schema. Whatever a
// statement does to its session dies with it.
struct ApartConnection {
    // PQfinish closes the session when the object dies, and the server then rolls back whatever
    // transaction was still open.
    std::unique_ptr<PGconn, decltype(&PQfinish)> connection{nullptr, &PQfinish};

    ApartConnection(const Settings& settings, const Text& schema, const Text& user) {
        std::vector<QByteArray> keys, values;
        for (const auto& [key, setting] : {std::pair{"host", "server/host"}, std::pair{"port", "server/port"},
                                           std::pair{"dbname", "server/database"}, std::pair{"user", "server/user"}}) {
            const Text value = key == std::string_view{"user"} && !is_blank(user) ? user : settings.value(setting);
            // A blank setting is left out rather than sent empty, so that libpq applies its own
            // default for it.
            if (!is_blank(value)) {
                keys.push_back(key);
                values.push_back(value.toUtf8());
            }
        }
        keys.push_back("application_name");
        values.push_back("qev-sql");
        // The pointers are gathered once both lists are complete, and the lists keep the bytes
        // alive until the connection is made. A null in each marks the end for libpq.
        std::vector<const char*> key_pointers, value_pointers;
        for (std::size_t at = 0; at < keys.size(); ++at) {
            key_pointers.push_back(keys[at].constData());
            value_pointers.push_back(values[at].constData());
        }
        key_pointers.push_back(nullptr);
        value_pointers.push_back(nullptr);
        // The last argument, 0, has the database name taken literally, not expanded as a
        // connection string. A failed attempt still yields an object, which holds the error
        // message read below.
        connection.reset(PQconnectdbParams(key_pointers.data(), value_pointers.data(), 0));
        require(PQstatus(connection.get()) == CONNECTION_OK,
                "No se pudo conectar con el servidor" + (is_blank(user) ? Text{} : " como " + user) + ": " +
                    Text::fromUtf8(PQerrorMessage(connection.get())).trimmed());
        // set_config is used because SET takes no parameters. Its false makes the path last for
        // the session, beyond any one transaction.
        run_or_refuse("SELECT set_config('search_path', $1, false)", {schema.toUtf8()});
    }

    PGconn* native() const { return connection.get(); }
    void run_or_refuse(const Text& sql, const std::vector<QByteArray>& values = {}) const {
        require_success(native(), run(native(), sql, values));
    }
};

// Runs the text inside a read-only transaction that is never committed: the session ends with
// `apart`. The answer is copied out of the result before both go. The timeout is set after BEGIN
// because its true limits it to the present transaction.
TypedResult select_typed_apart(const Settings& settings, const Text& schema, const Text& user, const Text& sql) {
    const ApartConnection apart{settings, schema, user};
    apart.run_or_refuse("SELECT set_config('default_transaction_read_only', 'on', false)");
    apart.run_or_refuse("BEGIN TRANSACTION READ ONLY");
    apart.run_or_refuse("SELECT set_config('statement_timeout', $1, true)", {QByteArray::number(selection_timeout_ms)});
    const Result result = run(apart.native(), sql);
    require_success(apart.native(), result);
    return answer_of(result);
}

}  // namespace engine

// Gives the connection a name inside TypedChange, which holds it by pointer and so needs no
// knowledge of libpq where it is declared.
struct TypedChange::Apart : engine::ApartConnection {
    using ApartConnection::ApartConnection;
};

TypedChange::TypedChange(std::unique_ptr<Apart> apart, TypedResult result)
    : apart_{std::move(apart)}, result_{std::move(result)} {}
// Defaulted here, where Apart is a complete type, because deleting it through the unique_ptr
// requires that.
TypedChange::TypedChange(TypedChange&&) noexcept = default;
TypedChange::~TypedChange() = default;

// Does nothing once committed or moved from. If COMMIT is refused, the exception leaves the
// connection in place; after success it is closed at once.
void TypedChange::commit() {
    if (!apart_) return;
    apart_->run_or_refuse("COMMIT");
    apart_.reset();
}

// Leaves the statement done but uncommitted, so that its result can be seen before
// TypedChange::commit is called. Until then the open transaction keeps its locks. If the statement
// fails, or the TypedChange is destroyed without a commit, the connection closes and the server
// undoes the change.
TypedChange engine::change_typed_apart(const Settings& settings, const Text& schema, const Text& sql) {
    auto apart = std::make_unique<TypedChange::Apart>(settings, schema, Text{});
    apart->run_or_refuse("BEGIN");
    const Result result = run(apart->native(), sql);
    require_success(apart->native(), result);
    return {std::move(apart), answer_of(result)};
}

}  // namespace qev
