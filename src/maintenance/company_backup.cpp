#include "maintenance/company_backup.h"

#include <QDir>
#include <QFileInfo>

#include "platform/core/outside_program.h"
#include "platform/tables/database.h"

namespace qev {
namespace {

// Dated, and never one that exists.
Text copy_path(Workstation& ws, const QDir& folder) {
    const Moment now = ws.clock.now();
    const Date day = now.date;
    const Text stem = Text{"qev-%1%2%3-%4"}
                          .arg(day.year(), 4, 10, QChar{'0'})
                          .arg(day.month(), 2, 10, QChar{'0'})
                          .arg(day.day(), 2, 10, QChar{'0'})
                          .arg(Text{now.time_text()}.remove(u':'));
    const Text extension = ws.db.is_file() ? ".sqlite" : ".dump";
    Text path = folder.filePath(stem + extension);
    for (int again = 2; QFileInfo::exists(path); ++again)
        path = folder.filePath(stem + u'-' + Text::number(again) + extension);
    return path;
}

// A site's own step after the copy, such as taking it off the machine. Run by its full path, never by a shell.
Text site_script(Workstation& ws) {
    const Text script = ws.settings.value("backup/despues").trimmed();
    require(script.isEmpty() || QFileInfo{script}.isAbsolute(),
            "En qev.ini, [backup] despues debe dar la ruta completa del programa.");
    return script;
}

void run_site_script(Workstation& ws, const Text& script, const Text& copy) {
    if (script.isEmpty()) return;
    ws.ui.show_status_message("Ejecutando " + script + " ...");
    const OutsideRun run = run_outside(ws.ui, {script, {copy}});
    require(run.exit_status.has_value(), "La copia " + copy + " está hecha, pero no se pudo ejecutar " + script + ".");
    require(run.succeeded(), "La copia " + copy + " está hecha, pero " + script + " terminó con error " +
                                 Text::number(*run.exit_status) + ".\n" + run.errors);
}

}  // namespace

Text back_up_company(Workstation& ws) {
    const Text script = site_script(ws);
    const Text folder = ws.settings.path_of(ws.settings.value("backup/carpeta", "copias"));
    require(QDir{}.mkpath(folder), "No se pudo crear la carpeta de copias " + folder + ".");
    const Text path = copy_path(ws, QDir{folder});
    ws.ui.show_status_message("Copiando la base de datos ...");
    ws.db.back_up(ws.settings, path, declared_tables());
    run_site_script(ws, script, path);
    ws.ui.show_status_message("Copia de seguridad: " + path);
    return path;
}

}  // namespace qev
