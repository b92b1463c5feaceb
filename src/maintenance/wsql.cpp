// One statement typed by the administrator, or read from a file, run on the server. A selection runs for anyone on a
// connection that can only read, as a role that can only read the company's tables for all but the supervisor; a
// change runs for the supervisor alone, in one transaction with its audit row.
#include <optional>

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

// A screen or a printer shows no more rows than a person reads; a file takes them all.
constexpr int most_rows_shown = 10'000;

// The result is read as it is shown, so that no selection, however large, fills the memory.
void show_selection(Workstation& ws, const Text& statement, bool as_reader, const Destination& destination) {
    std::optional<Listing<Values>> listing;
    int rows = 0;
    bool rows_cut = false, texts_cut = false;
    const auto what_was_cut = [&] {
        QStringList cuts;
        if (rows_cut) cuts << Text{"se muestran sólo las primeras %1 filas"}.arg(most_rows_shown);
        if (texts_cut) cuts << Text{"los textos de más de %1 caracteres se cortaron"}.arg(Database::longest_typed_text);
        return cuts.isEmpty() ? Text{} : "Resultado incompleto: " + cuts.join("; ") + '.';
    };
    const auto begin = [&](const TypedColumns& columns) {
        listing.emplace(ws, "Ejecución de sentencias", destination);
        for (std::size_t at = 0; at < columns.names.size(); ++at)
            listing->column(
                columns.names[at], [at](const Values& row) -> std::optional<Value> { return row[at]; },
                columns.types[at]);
        listing->closing_note(what_was_cut);
    };
    const auto each = [&](const Values& row) {
        if (!destination.is_export() && rows == most_rows_shown) {
            rows_cut = true;
            return false;
        }
        ++rows;
        return listing->add(row);
    };
    texts_cut = ws.db.select_typed(ws.settings, ws.clock, statement, as_reader, begin, each);
    if (!listing) return;
    listing->finish();
    if (const Text cut = what_was_cut(); !cut.isEmpty()) ws.ui.show_status_message(cut);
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
        box.set(Text::fromUtf8(
            read_outside_file(ws.settings.folder(), path, "el archivo de la consulta", longest_statement_file)));
    });
    const auto run = [&](const Destination& destination) {
        box.set(statement.trimmed());
        if (statement.isEmpty()) return;
        // What the status line says is of this run, never of the one before, whatever becomes of this one.
        ws.ui.show_status_message({});
        // Only the supervisor's selections may reach beyond the company's tables.
        if (is_selection(statement)) return show_selection(ws, statement, user != supervisor, destination);
        if (user != supervisor) {
            ws.ui.show_message_box(
                {.text = "Modificaciones a la base de datos sólo pueden ser realizadas por el administrador",
                 .title = "QEV"});
            return;
        }
        // The change on a connection of its own, which nothing that it does to its session outlives, with its audit
        // row.
        const std::int64_t written = ws.db.change_typed(ws.settings, statement, [&](Database& db) {
            Workstation there{ws.name, db, ws.ui, ws.printer, ws.clock, ws.settings, ws.programs};
            paudit(there, user, "SQL->" + statement.left(audited_characters));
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
