// The menu console, the classic menus, the favourites panel and the about box.
#include <gmock/gmock.h>

#include "platform/core/password.h"
#include "programs/menus.h"
#include "programs/startup.h"
#include "schema/users.h"
#include "startup/menu_options.h"
#include "support/clerk.h"

namespace qev {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

constexpr int ana = 2;

// Logs ana in with two small menus: option 1 of menu 1 opens menu 7, where the options cover a
// program, an empty field, a program that does not exist, a menu that contains itself and a hidden
// menu.
struct Menus : testing::Test {
    Menus() {
        clerk.log_in_as(ana, "ANA");
        // Stands in for the real program, so that a test can count how often an option reached it.
        clerk.stand_in(plimpiar, [this](Workstation&) { ++runs; });
        for (const Opcion& option : std::vector<Opcion>{{1, 1, "Libros", "m0007", "Ayuda de libros"},
                                                        {1, 2, "Oculto", "Z7"},
                                                        {7, 1, "Uno", "PLIMPIAR", "Ayuda de uno"},
                                                        {7, 2, "Dos", "plimpiar"},
                                                        {7, 3, "Vacío", ""},
                                                        {7, 4, "Ajeno", "noexiste"},
                                                        {7, 5, "Interno", "plogin"},
                                                        {7, 6, "Ciclo", "M7"},
                                                        {7, 7, "Secreto", "z1"}}) {
            clerk.db.insert(opcion, option);
            clerk.db.insert(rights, {option.menucod, option.menuopt, ana});
        }
        // The two halves of a missing pair: option 8 has no right for ana, and her right to option
        // 9 has no option. Neither may show up in a list.
        clerk.db.insert(opcion, {7, 8, "Negado", "plimpiar"});
        clerk.db.insert(rights, {7, 9, ana});
    }

    // The place among the favourites that the right of ana holds, 0 when the option is not one.
    // The right itself must exist, since the result of find() is dereferenced unchecked.
    int position(int option) { return clerk.db.find(rights, 7, option, ana)->menutag; }

    Clerk clerk;
    int runs = 0;
};

TEST(ProgramField, NamesItsChildMenuInCharactersTwoToFive) {
    // Reading stops at the first character that is not a digit, so "Z 7x1" gives 7, and after the
    // fifth character, so "M123456" gives 1234. No digits give 0.
    const std::pair<const char*, int> cases[] = {{"M12", 12}, {"m0012", 12}, {"Z 7x1", 7}, {"M", 0}, {"M123456", 1234}};
    for (const auto& [field, menu] : cases) EXPECT_EQ(child_menu(field), menu) << field;
}

TEST(ProgramField, OpensAMenuOnlyWhenNoLetterFollowsItsFirst) {
    // The first letter alone does not decide: "zorudud" and "mimenu" begin like menus, but the
    // letter after it makes them programs.
    const std::pair<const char*, OptionKind> cases[] = {{"Z1520", OptionKind::hidden_menu},
                                                        {"M", OptionKind::menu},
                                                        {"zorudud", OptionKind::program},
                                                        {"mimenu", OptionKind::program},
                                                        {"wsucurs", OptionKind::program}};
    for (const auto& [field, kind] : cases) EXPECT_EQ(option_kind(field), kind) << field;
}

TEST_F(Menus, TheConsoleShowsWhatTheUserHoldsAndACycleGrowsALevelAtATime) {
    clerk.launch("wvqev").open_node("Libros");
    EXPECT_EQ(clerk.status(), "Ayuda de libros");
    // Ciclo is missing here because it opens a menu and so belongs to the tree; Secreto is hidden,
    // and Negado is not granted.
    EXPECT_THAT(clerk.nodes(1), ElementsAre("Uno", "Dos", "Vacío", "Ajeno", "Interno"));
    // Menu 7 contains itself, so a tree filled in all at once would have no end. Opening Ciclo
    // adds one child, and closing and reopening it does not add a second.
    clerk.key("Down").key("Right").key("Left").key("Right");
    EXPECT_THAT(clerk.nodes(), ElementsAre("Menú Principal", "  Favoritos", "  Libros", "    Ciclo", "      Ciclo"));
    EXPECT_THAT(clerk.key("F5").nodes(), ElementsAre("Menú Principal", "  Favoritos", "  Libros"));
}

TEST_F(Menus, OnlyWhatRunsIsAudited) {
    clerk.launch("wvqev").key("F12").expect_error("Módulo no Definido").key("Down").enter();
    EXPECT_EQ(clerk.status(), "Ayuda de uno");
    // The two Enters run Uno twice; the empty field of Vacío is then refused.
    clerk.enter().enter().double_click_node("Vacío", 1).expect_error("Módulo no Definido");
    clerk.key("Down").enter().expect_error("Programa no instalado: noexiste");
    // plogin exists as a function, yet a menu option cannot start it.
    clerk.key("Down").enter().expect_error("Programa no instalado: plogin");
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(clerk.db.walk(audito).count(), 2);
    // Both rows carry the option's title, not its program, and the three refused options left
    // none.
    EXPECT_EQ(clerk.db.walk(audito).where(&Audito::auditexto, "Uno").where(&Audito::usuacod, ana).count(), 2);
}

TEST_F(Menus, TheConsoleAddsAndRemovesFavourites) {
    // Makes a favourite of Secreto, a hidden menu. The list under Favoritos still shows Dos alone.
    paddfavo(clerk.ws, 7, 7, ana, 1);
    clerk.launch("wvqev").click_node("Libros").right_click_node("Dos", 1).expect_question("Agregar a Favoritos?").yes();
    // The console files a new favourite at 500, though the one added above is at 1.
    EXPECT_EQ(position(2), 500);
    EXPECT_THAT(clerk.click_node("Favoritos").nodes(1), ElementsAre("Dos"));
    clerk.tab().menu("Agregar o Quitar").expect_question("Quitar de Favoritos?").yes();
    EXPECT_THAT(clerk.nodes(1), ElementsAre());
}

TEST_F(Menus, OnlyTheSupervisorEditsTheMenuOfANode) {
    std::vector<int> edited;
    clerk.stand_in(tmenus3, [&](Workstation&, int menu) { edited.push_back(menu); });
    clerk.launch("wvqev").key("F8").expect_error("Solo el supervisor puede modificar los menúes desde aquí").esc();
    // Without a right of his own, the supervisor would have no Libros node to click.
    clerk.db.insert(rights, {1, 1, supervisor});
    clerk.log_in_as(supervisor).launch("wvqev");
    for (const char* node : {"Menú Principal", "Favoritos", "Libros"}) clerk.click_node(node).key("F8");
    // Three nodes, two edits: the root stands for menu 1 and Libros for its child, 7, while
    // Favoritos has no menu to edit.
    EXPECT_THAT(edited, ElementsAre(1, 7));
}

TEST_F(Menus, AClassicMenuRunsOptionsUntilAChildMenuIsChosen) {
    int chosen = 0;
    clerk.run([&] { wqev(clerk.ws, 7, chosen, ana, "ANA", {}); });
    EXPECT_THAT(clerk.nodes(), ElementsAre("Uno", "Dos", "Vacío", "Ajeno", "Interno", "Ciclo"));
    // The first Enter runs Uno and the menu stays open. End goes to Ciclo, whose field "M7" ends
    // the menu and hands 7 back in chosen.
    EXPECT_EQ(clerk.enter().key("End").enter().caption(), "");
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(chosen, 7);
}

TEST_F(Menus, FavouritesMoveOneStepWithinTheirLimits) {
    // Uno and Dos start level at 3, so one Subir takes Dos to 2 and above Uno. The next is refused
    // and leaves it at 2.
    paddfavo(clerk.ws, 7, 1, ana, 3);
    paddfavo(clerk.ws, 7, 2, ana, 3);
    paddfavo(clerk.ws, 7, 3, ana, 998);
    clerk.launch("wfavorit").key("Down").press("Subir");
    EXPECT_THAT(clerk.column(0), ElementsAre("Dos", "Uno", "Vacío"));
    clerk.press("Subir").expect_error("Este ítem tiene máxima Prioridad");
    // From 998 there is room for one step down, and the second is refused.
    clerk.key("Ctrl+End")
        .press("Bajar")
        .key("Ctrl+End")
        .press("Bajar")
        .expect_error("Este ítem está en última Prioridad");
    clerk.enter().expect_error("Módulo no Definido").press("Eliminar").expect_question("Quitar de Favoritos?").yes();
    clerk.enter();
    EXPECT_EQ(runs, 1);
    EXPECT_THAT((std::vector{position(1), position(2), position(3)}), ElementsAre(3, 2, 0));
}

TEST_F(Menus, TheFavouritesPanelClosesAtItsThirdLoad) {
    // The launch counts as the first load and this F5 as the second, so the next one closes the
    // panel.
    EXPECT_EQ(clerk.launch("wfavorit").key("F5").caption(), "Organizar Favoritos");
    EXPECT_EQ(clerk.key("F5").caption(), "");
    // Left alone, the panel is still open at 299 seconds and gone at 300.
    EXPECT_EQ(clerk.launch("wfavorit").wait(299s).caption(), "Organizar Favoritos");
    EXPECT_EQ(clerk.wait(1s).caption(), "");
}

TEST_F(Menus, AnotherUsersFavouritesTakeHisPassword) {
    clerk.db.insert(usuari, {3, "LUIS", hash_password("suya"), "", {}, clerk.ws.today()});
    // The option that ana may not use is the one favourite of LUIS, so its title proves whose list
    // is on view.
    clerk.db.insert(rights, {7, 8, 3, 500});
    clerk.launch("wfavorit").key("F11").type("supervisor\n\n").expect_error("Usuario o contraseña incorrectos");
    clerk.key("F11").type("luis\nmala\n").expect_error("Usuario o contraseña incorrectos");
    EXPECT_THAT(clerk.key("F11").type("luis\nsuya\n").key("F5").column(0), ElementsAre("Negado"));
    // The password opened his favourites, not a session: the workstation still belongs to ana.
    EXPECT_EQ(clerk.db.find(login, clerk.ws.name)->wkstusua, ana);
}

TEST_F(Menus, ThereIsOneAboutBoxAndTheConsoleStaysUsable) {
    clerk.launch("wvqev").menu("Acerca de QEV").key("Ctrl+F6").menu("Acerca de QEV");
    EXPECT_EQ(clerk.caption(), "Acerca de QEV");
    // Had the second call opened another box, this Esc would uncover the first one instead of the
    // console.
    EXPECT_EQ(clerk.esc().caption(), "Sistema de Menús QEV");
    EXPECT_EQ(clerk.esc().caption(), "");
}

}  // namespace
}  // namespace qev
