// Chooses a user.
#include "admin/users/user_directory.h"

namespace qev::own {

void wselusua(Workstation& ws, int& user) {
    PromptPanel<Usuari> prompt{ws, {.id = "WSelUsua", .caption = "Seleccionar Usuario", .help_topic = 40054}};
    // The state filter starts at active users, so retired ones are offered only after it is
    // changed.
    filter_users(prompt, "Nombre : :");
    prompt.column(&Usuari::usuacod, " Código ").help(0);
    prompt.column(&Usuari::usuanom, " Nombre Usuario ").capitals();
    prompt.action(command::add).tooltip("Ingresar Datos").hidden().then(Reload::from_top);
    // The chosen code reaches the caller through the reference.
    prompt.choose(&Usuari::usuacod, user);
}

}  // namespace qev::own
