// The database's upkeep: its check, its indexes and its backups.
#include <QFile>

#include "platform/core/outside_program.h"
#include "platform/core/settings.h"
#include "platform/tables/database.h"
#include "platform/tables/engine/catalogue.h"
#include "platform/tables/engine/session.h"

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

Text complaint(const Text& step, const OutsideRun& run) {
    if (!run.exit_status)
        return step + " no se pudo ejecutar. Instale las herramientas del servidor (postgresql-client).";
    return step + " terminó con error " + Text::number(*run.exit_status) + ":\n" + cut(run.errors, longest_detail);
}

}  // namespace

bool Database::is_file() const {
    return session().is_file;
}

std::vector<Text> Database::check_and_reindex(const std::vector<const TableSchema*>& tables) {
    std::vector<Text> problems;
    if (is_file()) {
        for (const QVariant& answer : session().fetch({"PRAGMA integrity_check"}, 1, Pace::slow))
            if (answer.toString() != "ok") problems.push_back(answer.toString());
    }
    transaction([&] {
        if (is_file()) {
            session().transactions.write({"REINDEX"}, Pace::slow);
            return;
        }
        const Catalogue catalogue{*session().connection};
        for (const TableSchema* table : tables)
            if (catalogue.has(*table))
                session().transactions.write({"REINDEX TABLE " + quoted(table->name())}, Pace::slow);
    });
    std::vector<Text> missing;
    session().transactions.read([&] {
        missing.clear();
        const Catalogue catalogue{*session().connection};
        for (const TableSchema* table : tables)
            for (const Index* index : catalogue.missing_indexes(*table))
                missing.push_back(
                    Text{"Faltaba el índice %1 de la tabla %2; se creó de nuevo."}.arg(index->name, table->name()));
    });
    if (!missing.empty()) create_missing(tables);
    problems.insert(problems.end(), missing.begin(), missing.end());
    return problems;
}

void Database::back_up(const Settings& settings, const Text& path, const std::vector<const TableSchema*>& tables) {
    require(!in_transaction(), "La copia de seguridad no se puede hacer dentro de una transacción.");
    require(!QFile::exists(path), "Ya existe la copia " + path + ".");
    Text fault;
    if (is_file()) {
        // One statement, so the copy is of one moment even while others write.
        retry_while_busy(ui_, [&] { session().connection->run({"VACUUM INTO ?", {path}}, Pace::slow); });
        fault = fault_of_sqlite_copy(path, tables);
    } else {
        const Text schema = session().fetch({"SELECT current_schema()"}, 1, Pace::quick).at(0).toString();
        const auto address = server_address(settings);
        const OutsideRun dump = run_outside(
            ui_, {"pg_dump",
                  {"--format=custom", "--schema=\"" + Text{schema}.replace(u'"', "\"\"") + u'"', "--file=" + path},
                  {},
                  address});
        if (!dump.succeeded()) {
            fault = complaint("pg_dump", dump);
        } else if (const OutsideRun list = run_outside(ui_, {"pg_restore", {"--list", path}, {}, address, true});
                   !list.succeeded()) {
            fault = complaint("pg_restore --list", list);
        } else if (const OutsideRun whole =
                       run_outside(ui_, {"pg_restore", {"--file=" + Text{"/dev/null"}, path}, {}, address});
                   !whole.succeeded()) {
            fault = complaint("pg_restore", whole);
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

}  // namespace qev
