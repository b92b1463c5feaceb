// The favourites of the user logged in: runs one, removes it, or moves it a step.
#include "platform/screens/list_panel.h"
#include "programs/startup.h"
#include "startup/menu_console.h"

namespace qev::own {
namespace {

constexpr Command raise{.name = "Subir", .picture = "Subir.bmp", .rank = 20};
constexpr Command lower{.name = "Bajar", .picture = "bajar.bmp", .rank = 21};
constexpr Command switch_user{.name = "switch", .key = "F11", .bar = Bar::none};

// Raising is refused at this position and lowering at the last one: a favourite at 3 can go to 2
// and no further, and one at 998 can go to 999.
constexpr int best_position = 2;
constexpr int last_position = 999;
constexpr int loads_before_closing = 2;
constexpr std::chrono::seconds reload_period{150};

// The option itself with its place among the favourites, which is stored in the user's right and
// not in the option.
struct FavouriteRow : Opcion {
    int position{};
};

std::vector<FavouriteRow> favourites_of(Database& db, int user) {
    std::vector<FavouriteRow> rows;
    // The walk starts past the rights marked as no favourite and ends with the user's last one, so
    // only favourites are read.
    for (const Rights& right : db.walk(rights, RIGHUSFA).after(user, not_a_favourite).through(user)) {
        // A favourite whose option is gone still gets a row, with its two key numbers and no
        // caption, so that it can be picked and removed.
        const Opcion missing{right.menucod, right.menuopt};
        rows.push_back({db.find(opcion, right.menucod, right.menuopt).value_or(missing), right.menutag});
    }
    return rows;
}

}  // namespace

void wfavorit(Workstation& ws) {
    ListPanel<FavouriteRow> panel{
        ws, {.id = "WFavorit", .caption = "Organizar Favoritos", .help_topic = 40410, .header = Header::login}};
    // The lambdas below hold this variable by reference, so a load reads the favourites of
    // whichever user it names at that moment.
    int user = panel.context().user;
    panel.note("Favoritos").heading();
    panel.column("", type_of(&Opcion::menuoptnom), [](const FavouriteRow& row) { return row.menuoptnom; });
    panel.rows([&] { return favourites_of(ws.db, user); });
    panel.loads_whole();
    panel.on_row_change([&] { ws.ui.show_status_message(panel.current().menuopthlp); });

    // The third load closes the panel, so that one left alone goes away. Rearranging does not bring that nearer.
    int loads = 0;
    panel.on_reload([&] {
        if (++loads > loads_before_closing) panel.close();
    });
    panel.every(reload_period, [&] { panel.reload(); });
    const auto rearranged = [&] {
        // From 2 the count drops to 1, and the reload brings it back to 2, short of the 3 that
        // closes the panel.
        if (loads > 1) --loads;
        panel.reload();
    };

    const auto remove = [&] {
        // The answer is not looked at: the panel reloads even when the user says no.
        offer_to_drop_favourite(ws, panel.current().menucod, panel.current().menuopt, user);
        rearranged();
    };
    const auto move_by = [&](int step) {
        // The row is copied before the position is stored. A step of -1 takes a favourite at 5 to
        // 4, nearer the top.
        const FavouriteRow row = panel.current();
        paddfavo(ws, row.menucod, row.menuopt, user, row.position + step);
        rearranged();
    };

    panel
        .on(command::confirm,
            [&] {
                const FavouriteRow row = panel.current();
                // A menu is not run from here: confirming it just closes the panel. A hidden menu
                // does go on to launch_option, which refuses it as it does a blank field.
                if (option_kind(row.menuoptprg) == OptionKind::menu) return panel.close();
                // User 0 makes paudit look up who is logged in at this workstation and write the
                // audit row under that number.
                launch_option(ws, 0, row.menuoptnom, row.menuoptprg);
            })
        .tooltip("Confirma la Opción Seleccionada");
    panel.on(command::remove, remove).tooltip("Eliminar Información");
    panel.on_right_click(remove);
    panel
        .on(raise,
            [&] {
                require(panel.current().position > best_position, "Este ítem tiene máxima Prioridad");
                move_by(-1);
            })
        .tooltip("Aumentar Prioridad");
    panel
        .on(lower,
            [&] {
                require(panel.current().position < last_position, "Este ítem está en última Prioridad");
                move_by(1);
            })
        .tooltip("Bajar Prioridad");
    panel.on(switch_user, [&] { pswitch(ws, user); });
    panel.on(command::about, [&] { wabout(ws); });
    panel.action(command::add).hidden().in_menu("").then(Reload::keeping_row);
    panel.action(command::exit).tooltip("Retorna al Menú Principal");
    panel.action(command::reload).tooltip("Renovar");
    panel.action(command::help).tooltip("Ayuda sobre Sistema de Menús");
    bqev(ws, panel);
    panel.run();
}

}  // namespace qev::own
