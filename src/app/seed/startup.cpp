// The first rows of users, menus and rights.
#include <set>

#include "admin/menus/menu_file.h"
#include "app/seed/seed.h"
#include "platform/tables/database.h"
#include "schema/users.h"
#include "startup/menu_options.h"

namespace qev {
namespace {

// An option is known by what it runs, so that the supervisor may rename it or move it to another menu.
void add_new_standard_options(Workstation& ws) {
    Database& db = ws.db;
    std::set<Text> offered;
    for (const Opcion& option : db.walk(opcion)) offered.insert(option.menuoptprg.toLower());
    load_menu_file(ws, resource_file("menu.qev"), [&](const Opcion& option) {
        if (is_blank(option.menuoptprg)) return !db.exists(opcion, option.menucod, option.menuopt);
        return !offered.contains(option.menuoptprg.toLower());
    });
}

// The option, and everything below it.
void grant_branch(Database& db, const Opcion& option, int user) {
    const bool is_new = db.insert_if_missing(rights, {option.menucod, option.menuopt, user});
    if (!is_new || !opens_menu(option.menuoptprg)) return;
    for (const Opcion& child : db.walk(opcion).matching(child_menu(option.menuoptprg)).all())
        grant_branch(db, child, user);
}

std::vector<Opcion> options_running(Database& db, const char* program_field) {
    return db.walk(opcion).where(&Opcion::menuoptprg, program_field).all();
}

// Without a password: the supervisor gives each his first one.
void add_sample_user(Database& db, int user, const Text& name, std::initializer_list<const char*> menus) {
    if (!db.insert_if_missing(usuari, {.usuacod = user, .usuanom = name})) return;
    for (const char* menu : menus) {
        for (const Opcion& option : options_running(db, menu)) grant_branch(db, option, user);
    }
}

}  // namespace

void seed_startup(Workstation& ws) {
    ws.db.insert_if_missing(usuari, {.usuacod = supervisor, .usuanom = "SUPERVISOR"});
    add_new_standard_options(ws);
}

void sample_startup(Workstation& ws) {
    add_sample_user(ws.db, 2, "MSUAREZ", {"M10", "M20", "M40", "M90"});
    add_sample_user(ws.db, 3, "JPEREIRA", {"M20", "M90"});
    ws.db.insert_if_missing(login, {.logiwkst = "CONTADURIA", .wkstdesc = "CONTADURÍA, CASA CENTRAL", .sucucod = 1});
    ws.db.insert_if_missing(login, {.logiwkst = "SALTO1", .wkstdesc = "ADMINISTRACIÓN, SALTO", .sucucod = 2});

    for (const char* program : {"wtrabasi", "wmayor", "wbalance"}) {
        for (const Opcion& option : options_running(ws.db, program)) {
            ws.db.walk(rights)
                .matching(option.menucod, option.menuopt)
                .set_all(&Rights::menutag, new_favourite_position);
        }
    }
}

}  // namespace qev
