// Browses the whole audit trail, oldest first. Nothing is read until the user asks.
#include "admin/users/audit_columns.h"
#include "admin/users/supervisor_rules.h"
#include "programs/users.h"

namespace qev::own {

void waudgral(Workstation& ws) {
    ListPanel<Audito> list{
        ws, {.id = "WAudGral", .caption = "Auditoría General", .help_topic = 40004, .header = Header::login}};
    // Starts with this workstation as the filter; the user can clear it to see the others.
    Audito filter{.logiwkst = list.context().workstation};
    list.field(filter.audifecha, "Fecha >=");
    list.field(filter.audihora, "Hora >=", &Audito::audihora).same_line();
    list.field(filter.logiwkst, "Puesto ::", &Audito::logiwkst).same_line();
    list.field(filter.auditexto, "Texto  ::", &Audito::auditexto);
    // Saves a walk through the whole trail before the filters are set.
    list.opens_empty();
    list.rows([&] {
        return ws.db.walk(audito)
            .from(filter.audifecha, filter.audihora)
            .where(&Audito::audihora, Is::at_least, filter.audihora)
            .where(&Audito::auditexto, Is::containing, filter.auditexto)
            .where(&Audito::logiwkst, Is::containing, filter.logiwkst);
    });
    add_audit_columns(list);

    const int actor = list.context().user;
    const auto purge = [&] {
        // The rule comes before the panel that deletes, so a refusal leaves the trail untouched.
        require_may_delete_trail(actor);
        wdelaudi(ws);
    };
    // Hidden for codes above the supervisor's; for the rest, the rule in purge decides. The list
    // then reloads from the top, because the row it stood on may be gone.
    list.on(command::remove, purge).key("F9").hidden(actor > supervisor).then(Reload::from_top);
    list.on(command::print, [&] { wrepaudi(ws); }).tooltip("Reporte ->F3");
    // The trail is only read here, so the usual commands to add, edit, view and choose are
    // disabled.
    list.action(command::add).tooltip("Ingresar Datos ->F6").disabled().then(Reload::keeping_row);
    list.action(command::edit).tooltip("Modifica el Item Seleccionado (1)").disabled();
    list.action(command::view).tooltip("Ver Información (2)").disabled();
    list.action(command::choose).tooltip("Seleccionar ->F4").disabled();
    list.run();
}

}  // namespace qev::own
