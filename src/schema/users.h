// Users, workstations and the audit trail.
#pragma once

#include "platform/tables/table.h"

namespace qev {

inline constexpr int supervisor = 1;  // the user who administers users, menus and rights

// A user.
struct Usuari {
    int usuacod{};
    Text usuanom{};     // in capitals
    Text usuapwd{};     // an Argon2id hash; blank until the user chooses a password
    Text usuanologi{};  // a flag of the suite's, only carried
    Date usuafecbaj{};  // the day of retirement; empty for an active user
    Date usuapwdfec{};  // the day of the last password change
};
extern const Table<Usuari> usuari;
inline constexpr Tag<Usuari> USUA{"USUA"};  // key: usuacod

// A workstation.
struct Login {
    Text logiwkst{};  // its name
    Text wkstdesc{};  // description
    int wkstusua{};   // the user logged in there; 0 for nobody
    int sucucod{};    // the active branch
    int cod_sector{};
    int cod_seccio{};
    Text wkstdtip{};  // the document marker: type
    int wkstdnro{};   // and number
};
extern const Table<Login> login;
inline constexpr Tag<Login> LOGI{"LOGI"};          // key: logiwkst
inline constexpr Tag<Login> LOGIUSUA{"LOGIUSUA"};  // wkstusua
inline constexpr Tag<Login> LOGISESE{"LOGISESE"};  // cod_sector, cod_seccio
// The document marker of a workstation where a new journal entry is being typed, whose number it holds.
inline constexpr char entry_being_typed[] = "ASIENT";

// An event of the audit trail.
struct Audito {
    Date audifecha{};
    Text audihora{};  // "09:05:03:007", to the millisecond
    int usuacod{};    // 0 when nobody was logged in
    Text logiwkst{};  // the workstation
    Text auditexto{};
};
extern const Table<Audito> audito;
inline constexpr Tag<Audito> AUDI{"AUDI"};  // key: audifecha, audihora

}  // namespace qev
