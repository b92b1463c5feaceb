// A workstation's session on the server: the connection that opens it, the settings that it keeps, and its name among
// the server's sessions. The password is left to libpq (.pgpass, PGPASSWORD).
#pragma once

#include <libpq-fe.h>

#include "platform/core/settings.h"
#include "platform/tables/engine/connection.h"
#include "platform/tables/engine/postgresql_dialect.h"

namespace qev::engine {

// Before the workstation's name; what a session of no workstation is named by.
inline constexpr char name_prefix[] = "qev ";

// To the server that qev.ini names, its session named `application`; refused in Spanish, with the reason in libpq's
// words, when it cannot be opened.
PGconn* connect_to_server(const Settings& settings, const Text& application);

// The session's settings, and the company's schema, which `dialect` keeps: the one that qev.ini names, or else public.
void settle_session(Connection& connection, const Settings& settings, PostgresqlDialect& dialect);

// The server keeps only printable ASCII of a session's name, and at most 63 bytes of it. So the bytes of the name's
// UTF-8 that are not printable ASCII, and '%', go as '%' and two hex digits, which whose_turn reads back; and the name
// goes by whole characters, as many as fit.
Text session_name(const Text& name);

}  // namespace qev::engine
