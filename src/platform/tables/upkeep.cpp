// The database's upkeep: its check, its indexes and its backups.
#include <QFile>
#include <QFileInfo>

#include "platform/core/outside_program.h"
#include "platform/core/settings.h"
#include "platform/tables/database.h"
#include "platform/tables/engine/catalogue.h"
#include "platform/tables/engine/selection_sql.h"
#include "platform/tables/engine/session.h"
#include "platform/tables/engine/stored_form.h"

namespace qev {

using namespace engine;

namespace {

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

}  // namespace

void Database::create_like(const TableSchema& table, const Text& name) {
    transaction(
        [&] { session().transactions.write({Catalogue{session().transactions}.definition(table, name)}, Pace::slow); });
}

std::int64_t Database::copy_rows(const TableSchema& table, const Text& into) {
    std::int64_t copied = 0;
    transaction([&] {
        const Catalogue catalogue{session().transactions};
        const std::set<Text> there = catalogue.stored_columns(into);
        require(!there.empty(), "No existe la tabla " + into + ".");
        QStringList columns;
        for (const Text& column : catalogue.stored_columns(table.name()))
            if (there.contains(column)) columns << quoted(column);
        QStringList order;
        for (const OrderColumn& column : total_order(table, table.key())) order << quoted(column.name);
        copied = session().transactions.write(
            {"INSERT INTO " + quoted(into) + " (" + columns.join(", ") + ") SELECT " + columns.join(", ") + " FROM " +
             quoted(table.name()) + " ORDER BY " + order.join(", ")},
            Pace::slow);
    });
    return copied;
}

std::vector<Text> Database::upgrade(const std::vector<const TableSchema*>& tables, const Copier& copy) {
    std::vector<Text> lines;
    transaction([&] {
        lines.clear();
        Transactions& transactions = session().transactions;
        const auto count = [&](const Text& sql) { return transactions.fetch({sql}, Pace::slow).at(0).toLongLong(); };
        const Catalogue catalogue{session().transactions};
        std::vector<Text> refusals;
        for (const TableSchema* table : tables) {
            const Reshaping reshaping = catalogue.reshaping(*table);
            refusals.insert(refusals.end(), reshaping.refusals.begin(), reshaping.refusals.end());
        }
        if (!refusals.empty()) refuse(QStringList{refusals.begin(), refusals.end()}.join(u'\n'));

        for (const TableSchema* table : tables) {
            const Reshaping reshaping = catalogue.reshaping(*table);
            const Text name = quoted(table->name());
            const std::vector<const Column*> added = catalogue.missing_columns(*table);
            if (!reshaping.rebuild) {
                QStringList names;
                for (const Column* column : added) names << column->name;
                if (!names.isEmpty()) lines.push_back(Text{table->name()} + ": se agregan " + names.join(", ") + ".");
                continue;
            }
            for (std::size_t at = 0; at < reshaping.dropped_columns.size(); ++at) {
                const Text column = quoted(reshaping.dropped_columns[at]);
                require(count("SELECT count(*) FROM " + name + " WHERE " + column + " IS NOT NULL AND " + column +
                              " <> " + reshaping.dropped_blanks[at]) == 0,
                        Text{"La columna %1 de la tabla %2 tiene datos, y la tabla ya no la tiene."}.arg(
                            reshaping.dropped_columns[at], table->name()));
            }
            const Text reorg = table->number() > 0 ? Text{"reorg%1"}.arg(table->number(), 4, 10, QChar{'0'})
                                                   : "reorg_" + Text{table->name()};
            transactions.write({"DROP TABLE IF EXISTS " + quoted(reorg)}, Pace::slow);
            transactions.write({catalogue.definition(*table, reorg)}, Pace::slow);
            if (copy) {
                copy(*table, reorg);
            } else {
                copy_rows(*table, reorg);
            }
            const std::int64_t rows = count("SELECT count(*) FROM " + name);
            require(count("SELECT count(*) FROM " + quoted(reorg)) == rows,
                    "La tabla " + Text{table->name()} + " no se pudo copiar entera.");
            transactions.write({"DROP TABLE " + name}, Pace::slow);
            transactions.write({"ALTER TABLE " + quoted(reorg) + " RENAME TO " + name}, Pace::slow);
            if (!has_key(*table) && !is_file())
                transactions.write({Text{"SELECT setval(pg_get_serial_sequence('%1', '%2'), coalesce(max(%2), 0) + 1, "
                                         "false) FROM %1"}
                                        .arg(name, row_order)},
                                   Pace::slow);
            lines.push_back(Text{"%1: reconstruida, con sus %2 filas."}.arg(table->name()).arg(rows));
        }
        create_missing(tables);
    });
    return lines;
}

bool Database::is_file() const {
    return session().is_file;
}

Database::CheckReport Database::check_and_reindex(const std::vector<const TableSchema*>& tables) {
    std::vector<Text> problems;
    // A rebuild would build on the damage, or fail on it and hide it: a damaged company is told so, and left as it is.
    const Text looked_at = require_sound(Check::whole);
    transaction([&] {
        if (is_file()) {
            session().transactions.write({"REINDEX"}, Pace::slow);
            return;
        }
        const Catalogue catalogue{session().transactions};
        for (const TableSchema* table : tables) {
            if (!catalogue.has(*table)) continue;
            try {
                session().transactions.write({"REINDEX TABLE " + quoted(table->name())}, Pace::slow);
            } catch (const DuplicateKey&) {
                refuse("La base de datos está dañada, y no se cambió nada en ella: la tabla " + Text{table->name()} +
                       " tiene filas repetidas en una clave, y sus índices no se pueden rehacer.");
            }
        }
    });
    std::vector<Text> missing;
    session().transactions.read([&] {
        missing.clear();
        const Catalogue catalogue{session().transactions};
        for (const TableSchema* table : tables)
            for (const Index* index : catalogue.missing_indexes(*table))
                missing.push_back(
                    Text{"El índice %1 de la tabla %2 faltaba o no era el declarado; se hizo de nuevo."}.arg(
                        index->name, table->name()));
    });
    if (!missing.empty()) create_missing(tables);
    problems.insert(problems.end(), missing.begin(), missing.end());
    return {looked_at, problems};
}

Text Database::require_sound(Check check) {
    Checked found;
    session().transactions.read([&] { found = session().connection->check(check == Check::whole); });
    if (!found.damage.isEmpty()) refuse(found.damage);
    return found.looked_at;
}

void Database::back_up(const Settings& settings, const Text& path, const std::vector<const TableSchema*>& tables) {
    require(!in_transaction(), "La copia de seguridad no se puede hacer dentro de una transacción.");
    require(!QFile::exists(path) || QFileInfo{path}.size() == 0, "Ya existe la copia " + path + ".");
    Text fault;
    if (is_file()) {
        // One statement, so the copy is of one moment even while others write.
        // A copy cut short, by a full disk say, would pass for a backup.
        // Damage in the file can make the copy fail for another reason, such as a full disk that is not: a copy that
        // fails, or fails its check, is told as the damage when the file has some. A sound copy, checked, is one of
        // all that the file holds, so the file is not checked besides.
        try {
            retry_while_busy(ui_, *session().connection, [&] {
                session().connection->run({"VACUUM INTO ?", {path}}, Pace::slow);
            });
        } catch (const Failure&) {
            QFile::remove(path);
            require_sound();
            throw;
        } catch (...) {
            QFile::remove(path);
            throw;
        }
        fault = fault_of_sqlite_copy(path, tables);
        if (!fault.isEmpty()) {
            QFile::remove(path);
            require_sound();
        }
    } else {
        const Text schema = session().fetch({"SELECT current_schema()"}, Pace::quick).at(0).toString();
        const auto address = server_address(settings);
        const OutsideRun dump = run_outside(
            ui_, {"pg_dump",
                  {"--format=custom", "--schema=\"" + Text{schema}.replace(u'"', "\"\"") + u'"', "--file=" + path},
                  {},
                  address});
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
    }
    if (fault.isEmpty()) return;
    QFile::remove(path);
    refuse("La copia de seguridad falló. " + fault);
}

Text Database::reader_role(const Settings& settings) {
    const Text named = settings.value("server/lector").trimmed();
    if (is_file()) return named;
    const Text user = session().fetch({"SELECT current_user"}, Pace::quick).at(0).toString();
    const Text role = named.isEmpty() ? user + "_lector" : named;
    // Its sessions are ended by any writer that finds them in the way, and it would read as the writer.
    require(role != user,
            "El usuario de consultas (lector en qev.ini) es " + role +
                ", el mismo usuario del servidor: indique otro, que sólo pueda leer, y ejecute qev-setup.");
    // What a role may do by its own attributes no grant bounds: a superuser reads the server's files and ends every
    // session. They can be given after the set-up, so they are looked at on every selection.
    const QVariantList attributes = session().fetch(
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
        session()
            .fetch({"SELECT string_agg(granted.rolname, ', ' ORDER BY granted.rolname) FROM pg_auth_members membership"
                    " JOIN pg_roles granted ON granted.oid = membership.roleid"
                    " JOIN pg_roles reader ON reader.oid = membership.member WHERE reader.rolname = ?",
                    {role}},
                   Pace::quick)
            .at(0)
            .toString();
    require(groups.isEmpty(), "El usuario de consultas (lector en qev.ini) " + role + " es miembro de " + groups +
                                  ": indique otro, que no sea miembro de ningún rol, y vuelva a ejecutar qev-setup.");
    return role;
}

namespace {

// Every function that takes an advisory lock, by both of its signatures; those that unlock free only the caller's own.
QStringList advisory_locking_functions() {
    QStringList signatures;
    for (const char* name : {"pg_advisory_lock", "pg_advisory_lock_shared", "pg_advisory_xact_lock",
                             "pg_advisory_xact_lock_shared", "pg_try_advisory_lock", "pg_try_advisory_lock_shared",
                             "pg_try_advisory_xact_lock", "pg_try_advisory_xact_lock_shared"})
        signatures << Text{name} + "(bigint)" << Text{name} + "(integer, integer)";
    return signatures;
}

// As many selections of the reader as may run at once; the rest of the server's connections are left to the others.
constexpr int readers_connections = 20;

}  // namespace

std::vector<Text> Database::prepare_reader_role(const Settings& settings) {
    if (is_file()) return {};
    const Text role = reader_role(settings);
    const Text user = session().fetch({"SELECT current_user"}, Pace::quick).at(0).toString();
    std::vector<Text> done;
    const auto asked = [&](const Text& sql, const QVariantList& values) {
        return session().fetch({sql, values}, Pace::quick).at(0);
    };
    const auto exists = [&] { return asked("SELECT count(*) FROM pg_roles WHERE rolname = ?", {role}).toInt() > 0; };
    // What the server's administrator has to run, when the server's user may not.
    const auto for_the_administrator = [&](const Text& why, const Text& statements) {
        done.push_back("Para que " + why + ", ejecute en el servidor: " + statements +
                       ", y vuelva a ejecutar qev-setup.");
    };
    if (!exists()) {
        try {
            session().transactions.write_apart({"CREATE ROLE " + identifier(role) + " LOGIN NOINHERIT"});
            done.push_back("Se creó el usuario de consultas " + role + ".");
        } catch (const Failure&) {
            // Another company's set-up may have made it meanwhile; the server's user may not make roles.
            if (!exists())
                refuse("No se pudo crear el usuario de consultas " + role + ". Créelo en el servidor con: createuser " +
                       role + ", y vuelva a ejecutar qev-setup.");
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
    require(!writes, "El usuario de consultas (lector en qev.ini) " + role +
                         " puede modificar datos: indique otro, que sólo pueda leer, y vuelva a ejecutar qev-setup.");
    const Text schema = identifier(session().fetch({"SELECT current_schema()"}, Pace::quick).at(0).toString());
    transaction([&] {
        for (const Text& grant :
             {"GRANT USAGE ON SCHEMA " + schema + " TO " + identifier(role),
              "GRANT SELECT ON ALL TABLES IN SCHEMA " + schema + " TO " + identifier(role),
              "ALTER DEFAULT PRIVILEGES IN SCHEMA " + schema + " GRANT SELECT ON TABLES TO " + identifier(role)})
            session().transactions.write({grant}, Pace::slow);
    });
    // So that a writer may end a reader's session that holds what it needs.
    const auto may_end = [&] { return asked("SELECT pg_has_role(CAST(? AS name), 'USAGE')", {role}).toBool(); };
    if (!may_end()) {
        try {
            session().transactions.write_apart({"GRANT " + identifier(role) + " TO CURRENT_USER"});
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
        const Text bounding = Text{"ALTER ROLE %1 CONNECTION LIMIT %2"}.arg(identifier(role)).arg(readers_connections);
        try {
            session().transactions.write_apart({bounding});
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
            transaction([&] {
                for (const Text& statement : bounding) session().transactions.write({statement}, Pace::slow);
            });
        } catch (const Failure&) {
        }
        if (!is_bounded()) {
            const Text database = session().fetch({"SELECT current_database()"}, Pace::quick).at(0).toString();
            for_the_administrator(role + " no pueda tomar los bloqueos de todos en la base de datos " + database,
                                  bounding.join("; "));
        }
    }
    return done;
}

}  // namespace qev
