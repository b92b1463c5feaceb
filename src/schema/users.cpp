/*
 * Defines the users, the workstations where they are logged in, and the events recorded about
 * them. A workstation names its user in wkstusua, and an event carries the codes of both.
 */
#include "schema/users.h"

namespace qev {

const Table<Usuari> usuari{
    "usuari",
    34,
    {
        field(&Usuari::usuacod, "usuacod", number(3), 24),
        field(&Usuari::usuanom, "usuanom", text(10)),
        field(&Usuari::usuapwd, "usuapwd", long_text()),
        field(&Usuari::usuanologi, "usuanologi", text(1)),
        field(&Usuari::usuafecbaj, "usuafecbaj", date()),
        field(&Usuari::usuapwdfec, "usuapwdfec", date()),
    },
    {key(USUA, {&Usuari::usuacod})},
};

// The key is the workstation, so one user can be logged in at several; LOGIUSUA finds them.
const Table<Login> login{
    "login",
    17,
    {
        field(&Login::logiwkst, "logiwkst", text(10)),
        field(&Login::wkstdesc, "wkstdesc", text(30)),
        field(&Login::wkstusua, "wkstusua", number(3)),
        field(&Login::sucucod, "sucucod", number(3), 21),
        field(&Login::cod_sector, "cod_sector", number(3), 243),
        field(&Login::cod_seccio, "cod_seccio", number(3), 244),
        field(&Login::wkstdtip, "wkstdtip", text(6)),
        field(&Login::wkstdnro, "wkstdnro", number(9)),
    },
    {
        key(LOGI, {&Login::logiwkst}),
        tag(LOGIUSUA, {&Login::wkstusua}),
        tag(LOGISESE, {&Login::cod_sector, &Login::cod_seccio}),
    },
};

// A date and millisecond hold one event, whatever the workstation. The leading zeros of audihora
// fill its 12 characters and make text order the order of time.
const Table<Audito> audito{
    "audito",
    6,
    {
        field(&Audito::audifecha, "audifecha", date()),
        field(&Audito::audihora, "audihora", text(12)),
        field(&Audito::usuacod, "usuacod", number(3), 24),
        field(&Audito::logiwkst, "logiwkst", text(10)),
        field(&Audito::auditexto, "auditexto", text(80)),
    },
    {key(AUDI, {&Audito::audifecha, &Audito::audihora})},
};

}  // namespace qev
