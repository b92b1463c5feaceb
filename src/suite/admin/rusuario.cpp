// Lists the users.
#include "platform/printing/listing.h"
#include "platform/tables/database.h"
#include "schema/users.h"

namespace qev::suite {

// Nothing filters the walk, so retired users are listed too; they are the ones with a date in the
// last column.
void rusuario(Workstation& ws, Output output) {
    Listing<Usuari> listing{ws, "Usuarios", output};
    listing.column("Código", &Usuari::usuacod);
    listing.column("Nombre", &Usuari::usuanom);
    listing.column("Cambio de Contraseña", &Usuari::usuapwdfec);
    listing.column("Fecha de Baja", &Usuari::usuafecbaj);
    listing.run(ws.db.walk(usuari));
}

}  // namespace qev::suite
