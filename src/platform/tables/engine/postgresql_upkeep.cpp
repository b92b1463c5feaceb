// The upkeep of a company on a server: the engine's check of what the server keeps, its backup by the server's own
// tools, and the role of the selections of whoever may only read.
#include <map>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include "platform/core/failure.h"
#include "platform/core/outside_program.h"
#include "platform/tables/engine/backend.h"
#include "platform/tables/engine/company_upkeep.h"
#include "platform/tables/engine/postgresql_engine.h"
#include "platform/tables/engine/row_spool.h"

namespace qev::engine {
namespace {

// The schema of the server's amcheck, quoted, if it is installed and this user may use it. Its schema is found first,
// and its function looked up there alone: looking up a name in a schema that this user may not use, such as
// pg_toast, is refused by the server, so no such look-up may run on any other schema, nor on that one.
constexpr char amcheck_query[] =
    "WITH found AS MATERIALIZED (SELECT space.oid, quote_ident(space.nspname) AS name FROM pg_extension extension"
    " JOIN pg_namespace space ON space.oid = extension.extnamespace WHERE extension.extname = 'amcheck')"
    " SELECT name FROM found WHERE CASE WHEN has_schema_privilege(oid, 'USAGE') THEN"
    " coalesce(has_function_privilege(to_regprocedure(name || '.bt_index_check(regclass, boolean)'), 'EXECUTE'),"
    " false) ELSE false END";
// Each index of the company's tables, with its table, its number and, for one of whole columns that covers every
// row, the columns in its order.
constexpr char indexes_query[] =
    "SELECT index_item.relname, table_item.relname, CAST(link.indexrelid AS bigint), CASE WHEN link.indpred IS"
    " NULL AND 0 <> ALL (CAST(link.indkey AS int2[])) THEN (SELECT string_agg(quote_ident(field.attname) ||"
    " CASE WHEN link.indoption[key.at - 1] & 1 = 1 THEN ' DESC' ELSE '' END, ', ' ORDER BY key.at)"
    " FROM unnest(CAST(link.indkey AS int2[])) WITH ORDINALITY AS key (number, at) JOIN pg_attribute field"
    " ON field.attrelid = link.indrelid AND field.attnum = key.number) ELSE '' END, quote_ident(table_item.relname)"
    " FROM pg_index link JOIN pg_class index_item ON index_item.oid = link.indexrelid"
    " JOIN pg_class table_item ON table_item.oid = link.indrelid"
    " JOIN pg_namespace space ON space.oid = table_item.relnamespace"
    " JOIN pg_am method ON method.oid = index_item.relam"
    " WHERE space.nspname = current_schema() AND method.amname = 'btree' AND table_item.relkind = 'r'"
    " ORDER BY table_item.relname, index_item.relname";

constexpr int longest_detail = 600;

// The tools read the server's address from the environment, so that none of it passes through a command line.
std::vector<std::pair<Text, Text>> server_address(const Settings& settings) {
    std::vector<std::pair<Text, Text>> address;
    for (const auto& [variable, key] : {std::pair{"PGHOST", "server/host"}, std::pair{"PGPORT", "server/port"},
                                        std::pair{"PGUSER", "server/user"}, std::pair{"PGDATABASE", "server/database"}})
        if (const Text value = settings.value(key); !is_blank(value)) address.emplace_back(variable, value);
    return address;
}

Text complaint(const Text& step, const OutsideRun& run, const Text& path) {
    if (!run.started) return step + " no se pudo ejecutar. Instale las herramientas del servidor (postgresql-client).";
    if (!run.exit_status)
        return step + " se interrumpió antes de terminar; la copia " + path + " se borró." +
               (run.errors.isEmpty() ? Text{} : '\n' + cut(run.errors, longest_detail));
    return step + " terminó con error " + Text::number(*run.exit_status) + ":\n" + cut(run.errors, longest_detail);
}

// Every function that takes an advisory lock, by both of its signatures; those that unlock free only the caller's own.
QStringList advisory_locking_functions() {
    QStringList signatures;
    for (const char* name : {"pg_advisory_lock", "pg_advisory_lock_shared", "pg_advisory_xact_lock",
                             "pg_advisory_xact_lock_shared", "pg_try_advisory_lock", "pg_try_advisory_lock_shared",
                             "pg_try_advisory_xact_lock", "pg_try_advisory_xact_lock_shared"})
        signatures << Text{name} + "(bigint)" << Text{name} + "(integer, integer)";
    return signatures;
}

// Read by its maker and, where the folder of copies lets its group read, by that group, so that another administrator
// of the office can restore it, as the file of a SQLite company's copy serves its group; never by everyone, whatever
// the folder lets others do. A folder of a group that this user is not of leaves the copy his alone.
void serve_the_group_of_the_folder(const Text& path) {
    struct stat folder {};
    const QByteArray file = QFile::encodeName(path);
    if (::stat(QFile::encodeName(QFileInfo{path}.absolutePath()).constData(), &folder) != 0) return;
    if ((folder.st_mode & S_IRGRP) == 0 || ::chown(file.constData(), static_cast<uid_t>(-1), folder.st_gid) != 0)
        return;
    static_cast<void>(::chmod(file.constData(), S_IRUSR | S_IWUSR | S_IRGRP));
}

// As many selections of the reader as may run at once; the rest of the server's connections are left to the others.
constexpr int readers_connections = 20;

// A server's backup is an archive of its own tools, read back whole by them.
class ServerUpkeep final : public CompanyUpkeep {
public:
    explicit ServerUpkeep(Ui& ui) : ui_{ui} {}

    Text back_up(Transactions& transactions, const Settings& settings, const Text& path,
                 const std::vector<const TableSchema*>& tables) override {
        Text fault;
        const Text schema = transactions.fetch({"SELECT current_schema()"}, Pace::quick).at(0).toString();
        const auto address = server_address(settings);
        const OutsideRun dump = run_outside(
            ui_, {"pg_dump",
                  {"--format=custom", "--schema=\"" + Text{schema}.replace(u'"', "\"\"") + u'"', "--file=" + path},
                  {},
                  address});
        serve_the_group_of_the_folder(path);
        if (!dump.succeeded()) {
            fault = complaint("pg_dump", dump, path);
        } else if (const OutsideRun list = run_outside(ui_, {"pg_restore", {"--list", path}, {}, address, true});
                   !list.succeeded()) {
            fault = complaint("pg_restore --list", list, path);
        } else if (const OutsideRun whole =
                       run_outside(ui_, {"pg_restore", {"--file=" + Text{"/dev/null"}, path}, {}, address});
                   !whole.succeeded()) {
            fault = complaint("pg_restore", whole, path);
        } else {
            const Text contents = Text::fromUtf8(list.output);
            for (const TableSchema* table : tables)
                if (fault.isEmpty() && !contents.contains(" TABLE " + schema + u' ' + table->name() + u' '))
                    fault = Text{"A la copia le falta la tabla %1."}.arg(table->name());
        }
        return fault;
    }

    Text reader_role(Transactions& transactions, const Settings& settings) override {
        const Text named = settings.value("server/lector").trimmed();
        const Text user = transactions.fetch({"SELECT current_user"}, Pace::quick).at(0).toString();
        const Text role = named.isEmpty() ? user + "_lector" : named;
        // Its sessions are ended by any writer that finds them in the way, and it would read as the writer.
        require(role != user,
                "El usuario de consultas (lector en qev.ini) es " + role +
                    ", el mismo usuario del servidor: indique otro, que sólo pueda leer, y ejecute qev-setup.");
        // What a role may do by its own attributes no grant bounds: a superuser reads the server's files and ends every
        // session. They can be given after the set-up, so they are looked at on every selection.
        const QVariantList attributes = transactions.fetch(
            {"SELECT bool_or(rolsuper), bool_or(rolcreaterole), bool_or(rolcreatedb), bool_or(rolbypassrls),"
             " bool_or(rolreplication) FROM pg_roles WHERE rolname = ?",
             {role}},
            Pace::quick);
        QStringList powers;
        for (int at = 0; const char* power : {"es superusuario", "puede crear roles", "puede crear bases de datos",
                                              "puede eludir la seguridad de las filas", "puede replicar el servidor"})
            if (attributes.at(at++).toBool()) powers << power;
        const Text last = powers.isEmpty() ? Text{} : powers.takeLast();
        require(last.isEmpty(), "El usuario de consultas (lector en qev.ini) " + role + ' ' +
                                    (powers.isEmpty() ? last : powers.join(", ") + " y " + last) +
                                    ": indique otro, que sólo pueda leer, y vuelva a ejecutar qev-setup.");
        // NOINHERIT keeps the rights of a role that it belongs to only until a selection takes that role, with
        // set_config('role', ...): to write, or to end every session as a member of pg_signal_backend.
        const Text groups =
            transactions
                .fetch(
                    {"SELECT string_agg(granted.rolname, ', ' ORDER BY granted.rolname) FROM pg_auth_members membership"
                     " JOIN pg_roles granted ON granted.oid = membership.roleid"
                     " JOIN pg_roles reader ON reader.oid = membership.member WHERE reader.rolname = ?",
                     {role}},
                    Pace::quick)
                .at(0)
                .toString();
        require(groups.isEmpty(),
                "El usuario de consultas (lector en qev.ini) " + role + " es miembro de " + groups +
                    ": indique otro, que no sea miembro de ningún rol, y vuelva a ejecutar qev-setup.");
        return role;
    }

    std::vector<Text> prepare_reader_role(Transactions& transactions, const Settings& settings) override {
        const Text role = reader_role(transactions, settings);
        const Text user = transactions.fetch({"SELECT current_user"}, Pace::quick).at(0).toString();
        std::vector<Text> done;
        const auto asked = [&](const Text& sql, const QVariantList& values) {
            return transactions.fetch({sql, values}, Pace::quick).at(0);
        };
        const auto exists = [&] {
            return asked("SELECT count(*) FROM pg_roles WHERE rolname = ?", {role}).toInt() > 0;
        };
        // What the server's administrator has to run, when the server's user may not.
        const auto for_the_administrator = [&](const Text& why, const Text& statements) {
            done.push_back("Para que " + why + ", ejecute en el servidor: " + statements +
                           ", y vuelva a ejecutar qev-setup.");
        };
        if (!exists()) {
            try {
                transactions.write_apart({"CREATE ROLE " + identifier(role) + " LOGIN NOINHERIT"});
                done.push_back("Se creó el usuario de consultas " + role + ".");
            } catch (const Failure&) {
                // Another company's set-up may have made it meanwhile; the server's user may not make roles.
                if (!exists())
                    refuse("No se pudo crear el usuario de consultas " + role +
                           ". Créelo en el servidor con: createuser " + role + ", y vuelva a ejecutar qev-setup.");
            }
        }
        // A role that can write would write through every selection.
        const bool writes = asked(
                                "SELECT reader.rolsuper OR EXISTS (SELECT 1"
                                " FROM pg_class item JOIN pg_namespace space ON space.oid = item.relnamespace"
                                " WHERE space.nspname = current_schema() AND item.relkind IN ('r', 'p')"
                                " AND has_table_privilege(reader.oid, item.oid, 'INSERT, UPDATE, DELETE, TRUNCATE'))"
                                " FROM pg_roles reader WHERE reader.rolname = ?",
                                {role})
                                .toBool();
        require(!writes,
                "El usuario de consultas (lector en qev.ini) " + role +
                    " puede modificar datos: indique otro, que sólo pueda leer, y vuelva a ejecutar qev-setup.");
        const Text schema = identifier(transactions.fetch({"SELECT current_schema()"}, Pace::quick).at(0).toString());
        transactions.transaction([&] {
            for (const Text& grant :
                 {"GRANT USAGE ON SCHEMA " + schema + " TO " + identifier(role),
                  "GRANT SELECT ON ALL TABLES IN SCHEMA " + schema + " TO " + identifier(role),
                  "ALTER DEFAULT PRIVILEGES IN SCHEMA " + schema + " GRANT SELECT ON TABLES TO " + identifier(role)})
                transactions.write({grant}, Pace::slow);
        });
        // So that a writer may end a reader's session that holds what it needs.
        const auto may_end = [&] { return asked("SELECT pg_has_role(CAST(? AS name), 'USAGE')", {role}).toBool(); };
        if (!may_end()) {
            try {
                transactions.write_apart({"GRANT " + identifier(role) + " TO CURRENT_USER"});
            } catch (const Failure&) {
            }
            if (!may_end())
                for_the_administrator("una consulta de " + role + " no haga esperar a nadie",
                                      "GRANT " + identifier(role) + " TO " + identifier(user));
        }
        // What a reader may hold, so that its password, which every workstation has, cannot keep the others out.
        const auto connections = [&] {
            return asked("SELECT rolconnlimit FROM pg_roles WHERE rolname = ?", {role}).toInt();
        };
        if (connections() < 0 || connections() > readers_connections) {
            const Text bounding =
                Text{"ALTER ROLE %1 CONNECTION LIMIT %2"}.arg(identifier(role)).arg(readers_connections);
            try {
                transactions.write_apart({bounding});
            } catch (const Failure&) {
            }
            if (connections() < 0 || connections() > readers_connections)
                for_the_administrator(role + " no ocupe las conexiones de todos", bounding);
        }
        // Every role may take them, through PUBLIC, in each database: in the company's, its user keeps them and the
        // reader has none.
        const QStringList functions = advisory_locking_functions();
        const auto may_lock = [&](const Text& whom, const char* any_or_all) {
            return asked(Text{"SELECT %1(has_function_privilege(CAST(? AS name), CAST(signature AS regprocedure),"
                              " 'EXECUTE')) FROM unnest(string_to_array(CAST(? AS text), ';')) AS signature"}
                             .arg(any_or_all),
                         {whom, functions.join(u';')})
                .toBool();
        };
        const auto is_bounded = [&] { return !may_lock(role, "bool_or") && may_lock(user, "bool_and"); };
        if (!is_bounded()) {
            const Text list = functions.join(", ");
            const QStringList bounding{"GRANT EXECUTE ON FUNCTION " + list + " TO " + identifier(user),
                                       "REVOKE EXECUTE ON FUNCTION " + list + " FROM PUBLIC, " + identifier(role)};
            try {
                transactions.transaction([&] {
                    for (const Text& statement : bounding) transactions.write({statement}, Pace::slow);
                });
            } catch (const Failure&) {
            }
            if (!is_bounded()) {
                const Text database = transactions.fetch({"SELECT current_database()"}, Pace::quick).at(0).toString();
                for_the_administrator(role + " no pueda tomar los bloqueos de todos en la base de datos " + database,
                                      bounding.join("; "));
            }
        }
        return done;
    }

private:
    Ui& ui_;
};

}  // namespace

// The server checks a page as it reads it only where the cluster keeps checksums, which it does not by default. So
// the whole check has it read each index, page by page and against each row of its table, by its own amcheck where
// that is installed and this user may use it; else each table whole and each index whole, through a plan forced
// to it, in one snapshot, so that what each index gives can be compared with its table. What a server's
// workstations open often, the quick check, looks at nothing: on a server none of it is quick.
Checked PostgresqlEngine::check(bool whole) {
    if (!damage_.isEmpty()) return {damage_, {}};
    if (!whole) return {};
    QStringList found;
    // The server's own words go to the administrator, and the person is told what they were about.
    const auto note = [&](const ServerError& error, const Text& finding) {
        if (error.state != "XX001" && error.state != "XX002") fail(error);
        keep_for_the_administrator(finding + ' ' + error.message);
        found << finding;
    };
    const std::vector<std::vector<QVariant>> amcheck = rows_of({amcheck_query});
    const Text means = amcheck.empty() ? Text{} : amcheck.front().at(0).toString();
    const std::vector<std::vector<QVariant>> indexes = rows_of({indexes_query});
    Text looked_at;
    if (!means.isEmpty()) {
        for (const std::vector<QVariant>& index : indexes) {
            std::int64_t written = 0;
            const Statement checking{
                Text{"SELECT %1.bt_index_check(CAST(%2 AS regclass), true)"}.arg(means, index.at(2).toString())};
            if (const ServerError error = exchange(checking, {}, written); error.failed())
                note(error, Text{"El índice %1 de la tabla %2 está dañado."}.arg(index.at(0).toString(),
                                                                                 index.at(1).toString()));
        }
        looked_at =
            Text{
                "En el servidor se verificó cada índice de la empresa (%1), página por página y contra "
                "cada fila de su tabla, con su extensión amcheck."}
                .arg(indexes.size());
    } else {
        looked_at = read_every_table_and_index(indexes, note);
    }
    if (found.isEmpty()) return {{}, looked_at};
    damage_ =
        "La base de datos está dañada, y no se cambió nada en ella. Con todos los puestos cerrados, restaure "
        "la última copia de seguridad. La verificación encontró:\n" +
        found.join(u'\n');
    return {damage_, looked_at};
}

Text PostgresqlEngine::read_every_table_and_index(const std::vector<std::vector<QVariant>>& indexes,
                                                  const std::function<void(const ServerError&, const Text&)>& note) {
    const Text snapshot = "BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY";
    command(snapshot);
    const auto ending = qScopeGuard([&] {
        try {
            command("ROLLBACK");
        } catch (...) {
            // Only a lost connection fails here, and the next statement says so.
        }
    });
    // A count, or none when the reading found damage; the snapshot begins again after it.
    const auto count = [&](const Text& planned, const Text& sql, const Text& finding) -> std::optional<qint64> {
        RowSpool spool;
        std::int64_t written = 0;
        ServerError error = exchange({planned}, {}, written);
        if (!error.failed()) error = exchange({sql}, {.spool = &spool}, written);
        if (error.failed()) {
            command("ROLLBACK; " + snapshot);
            note(error, finding);
            return std::nullopt;
        }
        spool.flush();
        spool.close();
        std::vector<QVariant> row;
        spool.next(row, [] {});
        return row.at(0).toLongLong();
    };
    std::map<Text, qint64> rows;
    const std::vector<std::vector<QVariant>> tables = rows_of(
        {"SELECT item.relname, quote_ident(item.relname) FROM pg_class item JOIN pg_namespace space ON space.oid ="
         " item.relnamespace WHERE space.nspname = current_schema() AND item.relkind = 'r' ORDER BY item.relname"});
    for (const std::vector<QVariant>& table : tables) {
        if (const std::optional<qint64> counted =
                count("SET LOCAL enable_indexscan = off; SET LOCAL enable_indexonlyscan = off; SET LOCAL "
                      "enable_bitmapscan = off; SET LOCAL enable_seqscan = on",
                      "SELECT count(*) FROM " + table.at(1).toString(),
                      Text{"La tabla %1 no se pudo leer entera: está dañada."}.arg(table.at(0).toString())))
            rows[table.at(0).toString()] = *counted;
    }
    for (const std::vector<QVariant>& index : indexes) {
        const Text name = index.at(0).toString(), table = index.at(1).toString(), order = index.at(3).toString();
        if (order.isEmpty() || !rows.contains(table)) continue;
        const std::optional<qint64> counted = count(
            "SET LOCAL enable_seqscan = off; SET LOCAL enable_bitmapscan = off; SET LOCAL enable_sort = off; SET "
            "LOCAL enable_incremental_sort = off; SET LOCAL enable_indexscan = on; SET LOCAL enable_indexonlyscan "
            "= on",
            "SELECT count(*) FROM (SELECT 1 FROM " + index.at(4).toString() + " ORDER BY " + order +
                " OFFSET 0) AS through_index",
            Text{"El índice %1 de la tabla %2 no se pudo leer entero: está dañado."}.arg(name, table));
        if (counted && *counted != rows[table])
            note({{}, "XX002", {}}, Text{"El índice %1 de la tabla %2 da %3 filas, y la tabla tiene %4."}
                                        .arg(name, table)
                                        .arg(*counted)
                                        .arg(rows[table]));
    }
    return Text{
        "En el servidor se leyó cada tabla de la empresa (%1) y cada índice (%2), y se comparó cuántas "
        "filas da cada índice con las de su tabla. Para que verifique también cada índice página por "
        "página, el administrador del servidor puede instalar en la base de datos su extensión amcheck, en un "
        "esquema propio (CREATE SCHEMA amcheck; CREATE EXTENSION amcheck SCHEMA amcheck), y permitir al usuario de "
        "qev.ini usar ese esquema y ejecutar su función bt_index_check."}
        .arg(tables.size())
        .arg(indexes.size());
}

std::unique_ptr<CompanyUpkeep> server_upkeep(Ui& ui) {
    return std::make_unique<ServerUpkeep>(ui);
}

}  // namespace qev::engine
