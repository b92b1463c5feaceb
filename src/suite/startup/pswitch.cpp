// Hands back another user's code, given his password. The workstation's log-in stays as it is.
#include "platform/screens/parameter_panel.h"
#include "programs/startup.h"
#include "suite/startup/credentials.h"

namespace qev::suite {

void pswitch(Workstation& ws, int& user) {
    Credentials typed;
    ParameterPanel panel{ws, {.id = "PSwitch", .caption = "Cambiar de Usuario", .help_topic = 40410}};
    credential_fields(panel, typed);
    if (!panel.ask()) return;
    const std::optional<Usuari> other = authenticate(ws.db, typed);
    require(other.has_value(), wrong_credentials);
    if (renew_password_if_due(ws, *other)) user = other->usuacod;
}

}  // namespace qev::suite
