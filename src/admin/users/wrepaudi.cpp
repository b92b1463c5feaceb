// Asks for the ranges of the audit report, and prints or exports it.
#include "platform/screens/parameter_panel.h"
#include "programs/users.h"
#include "schema/users.h"

namespace qev::own {

void wrepaudi(Workstation& ws) {
    const Moment now = ws.clock.now();
    // The defaults cover today from midnight until now. Opened at 14:30, the panel offers 00:00 to
    // 14:30, for users 1 to 999.
    Date from = now.date, to = now.date;
    Text from_time = "00:00", to_time = now.time_text();
    int from_user = 1, to_user = 999;

    ParameterPanel panel{ws, {.id = "WRepAudi", .caption = "Reporte de Auditoría", .help_topic = 40031}};
    panel.period(from, to, "Fecha");
    panel.field(from_time, "Hora", &Audito::audihora);
    panel.up_to(to_time);
    panel.range(from_user, to_user, "Usuario", &Usuari::usuacod, wselusua);

    // Both checks refuse a range whose start lies after its end, such as users 20 to 10.
    panel.check_order(from, to, "Verificar Período");
    panel.check_order(from_user, to_user, "Verificar Rango de Usuarios");
    // The ranges are captured by reference, so the report gets what the fields hold when it is
    // started.
    panel.prints([&](Output output) { raudito(ws, from, to, from_time, to_time, from_user, to_user, output); });
    panel.exports([&](const Text& file, const Text& format) {
        // Passes the same ranges in the same order as the printed report, so both cover the same
        // events. Only the destination differs.
        pexpaud(ws, from, to, from_time, to_time, from_user, to_user, file, format, Output::file);
    });
    panel.action(command::choose).tooltip("Seleccionar Usuario");
    panel.run();
}

}  // namespace qev::own
