// One statement typed by the administrator, or read from a file, run on the server. A selection runs for anyone on a
// connection that can only read, as a role that can only read the company's tables for all but the supervisor; a
// change runs for the supervisor alone, with its audit row.
#include "platform/core/outside_file.h"
#include "platform/printing/listing.h"
#include "platform/screens/parameter_panel.h"
#include "platform/tables/database.h"
#include "programs/database_maintenance.h"
#include "programs/startup.h"

namespace qev::own {
namespace {

constexpr int supervisor = 1;
constexpr int audited_characters = 35;
// Far more than anybody types or reads in one box.
constexpr qint64 longest_statement_file = 4 * 1024 * 1024;

// As the console has always told them apart: a leading comment or WITH counts as a change.
bool is_selection(const Text& statement) {
    return statement.left(4).compare("SELE", Qt::CaseInsensitive) == 0;
}

void show_result(Workstation& ws, const TypedResult& result, const Destination& destination) {
    Listing<Values> listing{ws, "Ejecución de sentencias", destination};
    for (std::size_t at = 0; at < result.columns.size(); ++at)
        listing.column(
            result.columns[at], [at](const Values& row) -> std::optional<Value> { return row[at]; }, result.types[at]);
    for (const Values& row : result.rows)
        if (!listing.add(row)) break;
    listing.finish();
}

}  // namespace

void wsql(Workstation& ws) {
    bool is_file = false;
    isdbf(ws, is_file);
    if (is_file) {
        ws.ui.show_message_box({.text = "La ejecución de sentencias de SQL está implementada en la versión C/S"});
        return;
    }
    int user = 0;
    Text user_name;
    pgetusua(ws, user, user_name);

    Text statement;
    ParameterPanel panel{ws, {.id = "Wsql", .caption = "Ejecución de sentencias", .help_topic = 40420}};
    Field& box = panel.field(statement, "Ingrese la sentencia SQL", long_text()).memo(10).shown_width(80);
    box.prompt([&] {
        const Text path = ws.ui.choose_file({.caption = "Seleccionar consulta SQL", .filter = "SQL (*.sql)"});
        if (path.isEmpty()) return;
        box.set(Text::fromUtf8(read_outside_file(path, "el archivo de la consulta", longest_statement_file)));
    });
    const auto run = [&](const Destination& destination) {
        box.set(statement.trimmed());
        if (statement.isEmpty()) return;
        // Only the supervisor's selections may reach beyond the company's tables.
        if (is_selection(statement))
            return show_result(ws, ws.db.select_typed(ws.settings, statement, user != supervisor), destination);
        if (user != supervisor) {
            ws.ui.show_message_box(
                {.text = "Modificaciones a la base de datos sólo pueden ser realizadas por el administrador",
                 .title = "QEV"});
            return;
        }
        std::int64_t written = 0;
        // The change on a connection of its own, which nothing that it does to its session outlives, and its audit
        // row in this workstation's transaction, before the change is committed.
        ws.db.transaction([&] {
            TypedChange change = ws.db.change_typed(ws.settings, statement);
            paudit(ws, user, "SQL->" + statement.left(audited_characters));
            written = change.result().written;
            change.commit();
        });
        ws.ui.show_status_message("Filas modificadas: " + Text::number(written));
    };
    panel.prints([&](Output output) { run(Destination{output}); });
    panel.exports([&](const Text& file, const Text& format) { run(Destination{file, format}); });
    panel.action(command::confirm).tooltip("Ejecutar selección ( F5)").key("F5");
    panel.action(command::to_screen).tooltip("Desplegar por Pantalla");
    panel.action(command::to_printer).tooltip("Emitir por Impresora");
    panel.action(command::exit).tooltip("Vuelve al Dialogo Anterior");
    panel.action(command::help).tooltip("Ayuda sobre este Dialogo");
    panel.run();
}

}  // namespace qev::own
