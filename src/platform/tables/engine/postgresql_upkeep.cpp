// The upkeep of a company on a server: its backup by the server's own tools, and the role of the selections of
// whoever may only read.
#include "platform/core/outside_program.h"
#include "platform/tables/engine/backend.h"
#include "platform/tables/engine/company_upkeep.h"

namespace qev::engine {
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

std::unique_ptr<CompanyUpkeep> server_upkeep(Ui& ui) {
    return std::make_unique<ServerUpkeep>(ui);
}

}  // namespace qev::engine
