// Menus, options and the rights on them.
#include "programs/menus.h"

#include "programs/startup.h"
#include "schema/menus.h"
#include "schema/users.h"
#include "support/screen_words.h"

namespace qev {
namespace {

// Seeds a small menu tree with its users and rights. The tests change it through four programs and
// compare the rights left for a user with the seeded ones, so a new row here shifts many expected
// values.
class Menus : public testing::Test {
protected:
    Menus() {
        // User 9 has a leaving date. The forms still accept the code, but the console lists this
        // user neither among the holders of a right nor among those who could get it.
        clerk.db.insert_all(usuari, {{.usuacod = 7, .usuanom = "ANA"},
                                     {.usuacod = 8, .usuanom = "JUAN"},
                                     {.usuacod = 9, .usuanom = "MARTA", .usuafecbaj = day("01/01/2026")}});
        clerk.db.insert_all(qevmen, {{1, "Principal"}, {2, "Tablas"}, {3, "Oculto"}});
        // A program such as M2 or z3 opens the menu of that number, in either letter case. Vuelta,
        // in menu 3, leads back to menu 2, so the tree has a loop that the console must not follow
        // forever.
        clerk.db.insert_all(opcion, {{1, 1, "Tablas", "M2"},
                                     {1, 2, "Suelta", "tsector"},
                                     {2, 1, "Sectores", "tsector", "Los sectores"},
                                     {2, 2, "Oculto", "z3"},
                                     {3, 1, "Vuelta", "M2"}});
        // The fields are menu, option, user and favourite position. User 7 holds 1.1, 2.1 (at
        // position 500), 2.2 and 3.1, and user 9 holds 2.1.
        clerk.db.insert_all(rights, {{1, 1, 7}, {2, 1, 7, 500}, {2, 1, 9}, {2, 2, 7}, {3, 1, 7}});
    }

    // "menu.option" of each right.
    Text rights_of(int user) {
        // Each right adds its pair and a blank, and trimming drops the last blank: user 7 starts
        // as "1.1 2.1 2.2 3.1". A user without rights gives an empty text.
        Text held;
        for (const Rights& right : clerk.db.walk(rights).where(&Rights::usuacod, user)) {
            held += Text{"%1.%2 "}.arg(right.menucod).arg(right.menuopt);
        }
        return held.trimmed();
    }

    Clerk clerk;
};

TEST_F(Menus, TheFormWritesAMenuAnOptionAndItsUsers) {
    // User 6 has no row, so the cell is refused and Ctrl+A lets the next code replace it. Code 9
    // is then typed twice and still ends as a single right 5.3.
    clerk.launch("tmenus").type("5\tNuevo\t3\tPuestos\twpuestos\t6\t").expect_error("No existe Usuario.");
    clerk.key("Ctrl+A").type("9\t8\t9\t");
    EXPECT_EQ(clerk.db.find(qevmen, 5)->menunom, "Nuevo");
    EXPECT_EQ(clerk.db.find(opcion, 5, 3)->menuoptprg, "wpuestos");
    EXPECT_EQ(rights_of(8), "5.3");
    EXPECT_EQ(rights_of(9), "2.1 5.3");
}

TEST_F(Menus, AnOptionGoesWithItsRightsAndAMenuOnlyOnceEmpty) {
    // Ctrl+End goes to menu 3, which cannot be deleted while option 3.1 exists. Deleting that
    // option takes right 3.1 from user 7, and the empty menu then gets the plain question.
    clerk.launch("tmenus").key("Ctrl+End").press("Eliminar");
    clerk.expect_error(in_use("Opcion"));
    clerk.tab(2).press("Eliminar").expect_question("Eliminar toda la informacion en  Opcion ?").yes();
    EXPECT_EQ(rights_of(7), "1.1 2.1 2.2");
    clerk.esc().press("Eliminar").expect_question(really_delete).yes();
    EXPECT_FALSE(clerk.db.exists(qevmen, 3));
}

TEST_F(Menus, NoRightIsStoredOnAnOptionThatDoesNotExist) {
    // Only the key of menu 5 has been typed, so clicking into the grid of users puts the focus
    // back on the option and nothing is stored.
    clerk.launch("tmenus").type("5\t").click_cell(0, 0);
    EXPECT_EQ(clerk.focus(), "Opción");
    clerk.esc().esc();
    EXPECT_FALSE(clerk.db.exists(opcion, 5));

    // The root node stands for a menu and has no option behind it, so there is nothing to grant.
    clerk.launch("wvqev2").click_node("Menú Principal").double_click_node("JUAN", 2).expect_error("No existe Opción.");
    EXPECT_EQ(rights_of(8), "");
}

TEST_F(Menus, TheListOpensTheFormTheRightsAndTheListing) {
    clerk.launch("wmenus").key("F6");
    // Menus 1 to 3 exist, and the new one is offered the next number.
    EXPECT_EQ(clerk.value("Menú"), "4");
    clerk.type("Nuevo\t").esc().esc();
    EXPECT_EQ(clerk.column(2), (Row{"Principal", "Tablas", "Oculto", "Nuevo"}));

    clerk.press("Imprimir").confirm();
    EXPECT_EQ(clerk.printer.last().line_with("Sectores"), "1 | Sectores | tsector | Los sectores");
    EXPECT_TRUE(clerk.printer.last().contains("4 - Nuevo"));

    clerk.fill("Nombre : :", "abl").key("F5").type("1\n");
    EXPECT_EQ(clerk.value("Opción"), "1");
    EXPECT_EQ(clerk.column(0), (Row{"7", "9", ""}));
    clerk.esc().log_in_as(7).type("2\n");
    // User 7 holds both 2.1 and 2.2, which gives the two Si. User 9 also holds 2.1 but has left,
    // and adds no third.
    EXPECT_EQ(clerk.column(6), (Row{"", "Si", "", "", "Si", ""}));
    clerk.press("Otorgar").expect_error("No está autorizado para modificar permisos de los usuarios");
}

// Typed as it stands, and looked for as stored.
TEST_F(Menus, TheNameFilterOfTheMenusLooksForItsTextAsStored) {
    clerk.db.insert_all(qevmen, {{4, "TABLAS DE SUELDOS"}, {5, "Índices"}});
    clerk.launch("wmenus");
    // Neither case nor accents are folded: abl finds Tablas but not TABLAS DE SUELDOS, and indices
    // misses Índices. A leading blank counts as text, and an empty filter keeps every menu.
    const std::pair<const char*, Row> cases[] = {
        {"abl", {"Tablas"}},
        {"ABL", {"TABLAS DE SUELDOS"}},
        {"indices", {}},
        {"Índ", {"Índices"}},
        {"S DE S", {"TABLAS DE SUELDOS"}},
        {" Tablas", {}},
        {"", {"Principal", "Tablas", "Oculto", "TABLAS DE SUELDOS", "Índices"}},
    };
    for (const auto& [filter, names] : cases) {
        SCOPED_TRACE(filter);
        EXPECT_EQ(clerk.fill("Nombre : :", filter).key("F5").column(2), names);
    }
}

TEST_F(Menus, TheConsoleGrantsAndRevokesOneLevelDeep) {
    clerk.launch("wvqev2").open_node("Tablas").open_node("Oculto");
    // Vuelta appears without children although it names menu 2, which is where the loop is cut.
    EXPECT_EQ(clerk.nodes(), (Row{"Menú Principal", "  Tablas", "    Sectores", "    Oculto", "      Vuelta"}));

    // A double click in pane 2, the users without the right, grants it; in pane 1, the holders, it
    // takes the right away.
    clerk.click_node("Sectores").double_click_node("JUAN", 2);
    EXPECT_EQ(clerk.nodes(1), (Row{"ANA", "JUAN"}));
    EXPECT_EQ(clerk.nodes(2), Row{"SUPERVISOR"});
    clerk.right_click_node("JUAN", 1).expect_question("Agregar a Favoritos?").yes();
    EXPECT_EQ(clerk.db.find(rights, 2, 1, 8)->menutag, new_favourite_position);

    const Text question = "Se ha quitado un Menú de Opciones\nQuitar todas las opciones subordinadas?";
    // Answering no removes 2.2 alone and leaves 3.1, which lies below it.
    clerk.click_node("Oculto").double_click_node("ANA", 1).expect_question(question).no();
    EXPECT_EQ(rights_of(7), "1.1 2.1 3.1");
    // Answering yes removes 1.1 and the option directly below it, 2.1. Right 3.1 is two levels
    // down and stays, as does the 2.1 of user 8.
    clerk.click_node("Tablas").key("F5").double_click_node("ANA", 1).expect_question(question).yes();
    EXPECT_EQ(rights_of(7), "3.1");
    EXPECT_EQ(rights_of(8), "2.1");
}

TEST_F(Menus, InTheConsoleOthersOnlyLook) {
    // For anyone but the supervisor the double clicks change nothing and give no message, so the
    // count of the five seeded rights is the proof.
    clerk.log_in_as(7).launch("wvqev2").click_node("Tablas").double_click_node("JUAN", 2).double_click_node("ANA", 1);
    EXPECT_EQ(clerk.db.walk(rights).count(), 5);
    clerk.right_click_node("ANA", 1).expect_question("Agregar a Favoritos?").yes();
    EXPECT_EQ(clerk.db.find(rights, 1, 1, 7)->menutag, new_favourite_position);

    clerk.db.insert(rights, {2, 1, 8});
    clerk.click_node("Sectores").right_click_node("JUAN", 1);
    clerk.expect_error("No está Autorizado a modificar los Favoritos de Otros Usuarios");
    EXPECT_EQ(clerk.db.find(rights, 2, 1, 8)->menutag, not_a_favourite);
    // Calling the program directly meets the same refusal, so the rule does not rest on the
    // console's click handling.
    EXPECT_EQ(failure_of([&] { paddfavo(clerk.ws, 2, 1, 8, 3); }),
              "No está Autorizado a modificar los Favoritos de Otros Usuarios");
    clerk.key("F8").expect_error("Solo el supervisor puede modificar los menúes desde aquí");
}

TEST_F(Menus, TheWizardPropagatesAllOrNothing) {
    clerk.launch("wpropaga");
    EXPECT_FALSE(clerk.can_press("Página anterior"));
    // The first page picks option 2.1, whose holders are to receive more. The second lists 1.2 and
    // 3.9; as 3.9 does not exist, the valid 1.2 is not granted either.
    clerk.type("2\t1").press("Página siguiente").type("1\t2\t3\t9").press("Página siguiente").press("Página siguiente");
    clerk.choose("Propagar", "Si").press("Página siguiente").expect_error("Se Encontraron Problemas");
    EXPECT_EQ(rights_of(9), "2.1");

    // Three tabs reach the cell holding 9, and the prompt replaces it with option 1. User 9 then
    // gains 1.2 and 3.1 together.
    clerk.press("Página anterior").tab(3).key("F4").enter().press("Página siguiente");
    clerk.press("Página siguiente").expect_error("Propagación Exitosa");
    EXPECT_EQ(rights_of(9), "1.2 2.1 3.1");
    EXPECT_FALSE(clerk.can_press("Página anterior"));

    EXPECT_EQ(clerk.esc().expect_question("¿Está seguro de cancelar el asistente?").no().caption(),
              "Propagador de Permisos");
    EXPECT_EQ(clerk.esc().expect_question("¿Está seguro de cancelar el asistente?").yes().caption(), "");
}

TEST_F(Menus, TheSupervisorsRightsAreAddedToAUsersOwn) {
    // Three cases in one list: 1.2 is new to user 7 and has a favourite position, 2.1 is already
    // held, and 8.8 names an option that does not exist and so is not copied.
    clerk.db.insert_all(rights, {{1, 2, supervisor, 3}, {2, 1, supervisor}, {8, 8, supervisor}});
    clerk.launch("pgiveall").enter().expect_error("No existe el usuario");

    // Reports Escape at every poll made outside a statement. The first answer, no, lets the run go
    // on; the later yes stops it with only 2.1 granted, and that right is kept.
    clerk.ui.on_escape_poll = [&] { return !clerk.ui.in_statement(); };
    clerk.launch("pgiveall").type("8\n").expect_question("Cancela el programa (S/N)?").no();
    clerk.expect_question("Cancela el programa (S/N)?").yes();
    EXPECT_EQ(rights_of(8), "2.1");

    // Without this reset the next run would meet the cancel question again.
    clerk.ui.on_escape_poll = nullptr;
    clerk.launch("pgiveall").type("7\n");
    EXPECT_EQ(rights_of(7), "1.1 1.2 2.1 2.2 3.1");
    // The supervisor's position 3 is not copied to the new right, and the user's own 500 is not
    // overwritten.
    EXPECT_EQ(clerk.db.find(rights, 1, 2, 7)->menutag, not_a_favourite);
    EXPECT_EQ(clerk.db.find(rights, 2, 1, 7)->menutag, 500);
}

}  // namespace
}  // namespace qev
