#include "platform/tables/engine/postgresql_session.h"

#include <new>
#include <poll.h>
#include <vector>

#include <QRegularExpression>
#include <QScopeGuard>

#include "platform/core/failure.h"
#include "platform/tables/engine/transactions.h"

namespace qev::engine {
namespace {

// A server that has vanished is given up in half a minute, and gives up this workstation's locks in about one.
constexpr std::pair<const char*, const char*> connect_options[] = {
    {"keepalives_idle", "15"},     {"keepalives_interval", "5"}, {"keepalives_count", "3"},
    {"tcp_user_timeout", "30000"}, {"client_encoding", "UTF8"},
};
// How long a connection's opening is waited for: PGCONNECT_TIMEOUT, where it is a whole number of seconds, read as the
// server's own tools read it (2 at least), or else 10. The server's client library leaves the bound to whoever waits
// without blocking, as this does, so as to hear the server's code for a refusal; and a workstation never waits for
// ever, as the library would for 0.
std::chrono::seconds connecting_bound(const Settings& settings) {
    bool is_number = false;
    const int given = settings.environment("PGCONNECT_TIMEOUT").trimmed().toInt(&is_number);
    return std::chrono::seconds{is_number && given > 0 ? std::max(given, 2) : 10};
}
// A result comes through a cursor so as to come a batch at a time, not because only its first rows are wanted: planned
// for all of its rows, as the same query sent at once would be, a large one is sorted once rather than looked up row
// by row through an index. A statement that wants its first rows soon says so with a LIMIT.
constexpr std::pair<const char*, const char*> session_settings[] = {
    {"tcp_keepalives_idle", "30"},  {"tcp_keepalives_interval", "10"},
    {"tcp_keepalives_count", "3"},  {"client_min_messages", "error"},
    {"work_mem", "32MB"},           {"jit", "off"},
    {"cursor_tuple_fraction", "1"}, {"DateStyle", "ISO"},
};

// The server quotes the settings back, however long they are.
constexpr int longest_detail = 400;

// Whether the opening ended, well or not, within its bound.
bool await_opening(PGconn* native, std::chrono::seconds bound) {
    const auto until = std::chrono::steady_clock::now() + bound;
    // As the library asks, the first wait is for the socket to take the request.
    for (PostgresPollingStatusType polled = PGRES_POLLING_WRITING;
         PQstatus(native) != CONNECTION_BAD && polled != PGRES_POLLING_OK && polled != PGRES_POLLING_FAILED;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        pollfd socket{PQsocket(native), static_cast<short>(polled == PGRES_POLLING_READING ? POLLIN : POLLOUT), 0};
        // Woken early, by a signal, the library finds that there is nothing to read yet, and says so again.
        if (poll(&socket, 1, static_cast<int>(left.count())) != 0) polled = PQconnectPoll(native);
    }
    return true;
}

// With the server's code, which the library writes after the severity ("FATAL:  53300: ..."), a server that has no
// connection left is told as such, in whatever language it speaks. Its words are then told as the library would tell
// them without the code, and without the last line, of the place in the server's own source.
[[noreturn]] void refuse_opening(Text reason) {
    static const QRegularExpression code{":  ([0-9A-Z]{5}): "};
    static const QRegularExpression place{"\\n[^\\n]*:  [^\\n]*, [^\\n]*\\.c:\\d+(?=\\n|$)"};
    Text last_code;
    for (const QRegularExpressionMatch& found : code.globalMatch(reason)) last_code = found.captured(1);
    reason.replace(code, ":  ").remove(place);
    reason = cut(reason.trimmed(), longest_detail);
    if (last_code == "53300")
        refuse(
            "El servidor no admite más conexiones: están en uso todas las que permite, en total, a este usuario o a "
            "esta base de datos. Vuelva a intentarlo cuando se cierre otro puesto, o termine una consulta o una copia; "
            "si pasa a menudo, el administrador del servidor debe permitir más, como dice la guía de administración "
            "(Connections). El motivo, en sus propias palabras:\n" +
            reason);
    refuse("No se pudo conectar con el servidor de la base de datos. El motivo, en sus propias palabras:\n" + reason);
}

void set_option(Connection& connection, const Text& name, const Text& value) {
    connection.run({"SELECT set_config(?, ?, false)", {name, value}});
}

}  // namespace

// Each value goes to libpq apart from the others, so that none can add an option.
PGconn* connect_to_server(const Settings& settings, const Text& application) {
    const Text name = settings.value("server/database");
    require(!is_blank(name), "No hay una base de datos en esta carpeta, y qev.ini no indica un servidor.");
    std::vector<std::pair<QByteArray, QByteArray>> options{{"dbname", name.toUtf8()},
                                                           {"application_name", application.toUtf8()}};
    for (const auto& [keyword, key] : {std::pair{"host", "server/host"}, std::pair{"user", "server/user"}})
        if (const Text value = settings.value(key); !is_blank(value)) options.emplace_back(keyword, value.toUtf8());
    if (const Text port = settings.value("server/port"); !is_blank(port)) {
        require(port.toUShort() > 0, "El puerto del servidor en qev.ini no es válido: " + cut(port, 30));
        options.emplace_back("port", QByteArray::number(port.toUShort()));
    }
    for (const auto& [keyword, value] : connect_options) options.emplace_back(keyword, value);
    std::vector<const char*> keywords, values;
    for (const auto& [keyword, value] : options) {
        keywords.push_back(keyword.constData());
        values.push_back(value.constData());
    }
    keywords.push_back(nullptr);
    values.push_back(nullptr);
    PGconn* const native = PQconnectStartParams(keywords.data(), values.data(), 0);
    if (!native) throw std::bad_alloc{};
    auto closing = qScopeGuard([native] { PQfinish(native); });
    PQsetErrorVerbosity(native, PQERRORS_VERBOSE);
    if (const std::chrono::seconds bound = connecting_bound(settings); !await_opening(native, bound))
        refuse(
            Text{"No se pudo conectar con el servidor de la base de datos en %1, puerto %2: no respondió en %3 "
                 "segundos."}
                .arg(Text::fromUtf8(PQhost(native)), Text::fromUtf8(PQport(native)))
                .arg(bound.count()));
    if (PQstatus(native) != CONNECTION_OK) refuse_opening(Text::fromUtf8(PQerrorMessage(native)));
    // An older server ends no idle session, and a workstation stopped between two tries of a write would keep the
    // writers' turn for ever.
    constexpr int oldest_server = 140000;
    if (PQserverVersion(native) < oldest_server)
        refuse(
            Text{"El servidor de la base de datos es PostgreSQL %1, y QEV necesita la versión %2 o una posterior: "
                 "con uno anterior, un puesto detenido en medio de una grabación haría esperar a los demás sin "
                 "límite. Actualice el servidor."}
                .arg(Text::fromUtf8(PQparameterStatus(native, "server_version")), Text::number(oldest_server / 10000)));
    PQsetErrorVerbosity(native, PQERRORS_DEFAULT);
    closing.dismiss();
    return native;
}

void settle_session(Connection& connection, const Settings& settings, PostgresqlDialect& dialect) {
    for (const auto& [name, value] : session_settings) set_option(connection, name, value);
    connection.set_patience(silent_wait);
    // So that a workstation that dies while its statement waits gives up its locks at once, not when the wait ends.
    // Servers on some systems cannot watch their clients so.
    try {
        set_option(connection, "client_connection_check_interval", "100");
    } catch (const Failure&) {
    }
    const Text schema = settings.server_schema();
    set_option(connection, "search_path", identifier(schema));

    const QVariantList found = connection.fetch({"SELECT current_schema(), current_setting('server_encoding')"});
    require(found[1].toString() == "UTF8", "La base de datos del servidor debe tener la codificación UTF8.");
    dialect.set_schema(schema, !found[0].isNull());
}

Text session_name(const Text& name) {
    constexpr qsizetype longest = 63;
    QByteArray written = name_prefix;
    for (const char32_t letter : name.toUcs4()) {
        QByteArray bytes;
        for (const char byte : Text::fromUcs4(&letter, 1).toUtf8())
            bytes += byte >= ' ' && byte < 0x7F && byte != '%' ? QByteArray(1, byte)
                                                               : '%' + QByteArray(1, byte).toHex().toUpper();
        if (written.size() + bytes.size() > longest) break;
        written += bytes;
    }
    return Text::fromLatin1(written);
}

}  // namespace qev::engine
