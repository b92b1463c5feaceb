// Users and workstations, and the supervisor's rules.
#include "programs/users.h"

#include <gmock/gmock.h>

#include "platform/core/password.h"
#include "programs/menus.h"
#include "schema/company.h"
#include "schema/menus.h"
#include "schema/premises.h"
#include "schema/site.h"
#include "schema/users.h"
#include "startup/menu_options.h"
#include "startup/workstation_claim.h"
#include "support/screen_words.h"

namespace qev {
namespace {

constexpr auto not_for_rights = "No está autorizado para modificar permisos de los usuarios";

// Seeds three users beside the supervisor that the clerk starts with. The tests act on them as the
// supervisor or as user 7, since most rules here depend on who is logged in and whose row is
// chosen.
class Users : public testing::Test {
protected:
    Users() {
        // User 9's leaving date lies in the future, yet the lists treat this user as already gone:
        // having a date is what counts, not whether it has passed.
        clerk.db.insert_all(usuari,
                            {{.usuacod = 7, .usuanom = "ANA", .usuapwd = "$secreto", .usuapwdfec = day("01/01/2026")},
                             {.usuacod = 8, .usuanom = "JUAN"},
                             {.usuacod = 9, .usuanom = "MARTA", .usuafecbaj = day("01/01/2030")}});
    }

    // Reads the row again at every call, so a check after a form closes sees what was stored; an
    // unknown code gives a blank row.
    Usuari user(int code) { return clerk.db.find_or_blank(usuari, code); }

    Clerk clerk;
};

TEST_F(Users, TheSupervisorAddsAUserAndGrantsTwoOptions) {
    clerk.db.insert_all(opcion, {{1, 1, "Tablas", "M2"},
                                 {2, 1, "Sectores", "tsector"},
                                 {2, 2, "Puestos", "wpuestos"},
                                 {2, 3, "Usuarios", "wusuario"}});
    clerk.launch("wusuario").key("F6");
    // Codes 1, 7, 8 and 9 are taken, and the form offers the lowest free one, 2, instead of 10.
    EXPECT_EQ(clerk.value("Código"), "2");
    // The name is typed in small letters and still clashes with the stored ANA.
    clerk.type("\tana\tuno\tuno\n").expect_error("Ya existe un usuario activo con ese nombre");
    clerk.fill("Nombre", "rosa").fill("Repítala", "dos\n").expect_error("Las contraseñas no coinciden");
    clerk.fill("Repítala", "uno\n");
    EXPECT_EQ(clerk.column(2), (Row{"SUPERVISOR", "ROSA", "ANA", "JUAN"}));
    // The password is not stored as typed, so it has to be checked through password_matches. A
    // password given by the supervisor leaves the date of change empty.
    EXPECT_TRUE(password_matches(user(2).usuapwd, "uno"));
    EXPECT_TRUE(user(2).usuapwdfec.is_empty());

    clerk.key("Down").type("1\n");
    // Codes are typed on the first, second and fourth rows, and one Enter runs all three.
    clerk.type("1").key("Down").type("1").key("Down", 2).type("1\n");
    EXPECT_EQ(clerk.column(6), (Row{"Si", "Si", "", "Si"}));
    const auto held = options_held(clerk.db, 2, 2);
    // Three options were granted, but 1.1 belongs to another menu, so menu 2 gives two.
    ASSERT_EQ(held.size(), 2U);
    EXPECT_EQ(held[0].menuoptnom + held[1].menuoptnom, "SectoresUsuarios");

    // The button acts on the row where the cursor stayed, the last one, which is option 2.3.
    clerk.press("Quitar");
    EXPECT_FALSE(clerk.db.exists(rights, 2, 3, 2));
}

TEST_F(Users, EditingKeepsThePasswordUnlessANewOneIsGiven) {
    // The password fields stay empty here, which must keep both the old password and its date.
    clerk.run([&] { tusuari(clerk.ws, 7); }).type("anita").confirm();
    EXPECT_EQ(user(7).usuanom, "ANITA");
    EXPECT_EQ(user(7).usuapwd, "$secreto");
    EXPECT_EQ(user(7).usuapwdfec, day("01/01/2026"));

    clerk.run([&] { tusuari(clerk.ws, 7); }).fill("Contraseña inicial", "otra\totra\n");
    EXPECT_TRUE(password_matches(user(7).usuapwd, "otra"));
    // A new password also clears the old date of change, 01/01/2026.
    EXPECT_TRUE(user(7).usuapwdfec.is_empty());

    clerk.run([&] { tusuari(clerk.ws, supervisor); });
    // The supervisor's form leaves out the leaving date and the initial password.
    EXPECT_FALSE(clerk.sees("Fecha de Baja") || clerk.sees("Contraseña inicial"));
}

TEST_F(Users, OthersAreRefusedInTheList) {
    // Two steps down reach user 8, so each button is tried by user 7 on somebody else's row.
    clerk.log_in_as(7).launch("wusuario").key("Down", 2);
    const std::pair<const char*, const char*> refusals[] = {
        {"Editar", "No está Autorizado a Modificar Usuarios"},
        {"Eliminar", "No está Autorizado a Eliminar Usuarios"},
        {"Visualizar", "No está Autorizado a ver la Auditoría de Otros Usuarios"},
        {"Favoritos", "No está Autorizado a ver los Favoritos de Otros Usuarios"},
        {"Contraseña", "Sólo se Puede Modificar la Propia Contraseña"},
        {"Copiar", not_for_rights},
        {"Trabajar con Permisos", not_for_rights},
        {"Agregar", "No está Autorizado a Ingresar Usuarios"},
    };
    for (const auto& [button, message] : refusals) clerk.press(button).expect_error(message);

    // The walk over the codes goes on after a refusal.
    clerk.click_cell(0, 0).type("x").key("Down").type("2").key("Down").type("2\n").expect_error("Opción Desconocida");
    EXPECT_EQ(clerk.caption(), "Auditoría del Usuario");
    clerk.esc().expect_error("No está Autorizado a ver la Auditoría de Otros Usuarios");
    // The codes are cleared after the run, the refused ones included.
    EXPECT_EQ(clerk.column(0), (Row{"", "", ""}));
}

TEST_F(Users, OthersAreRefusedWhenAMenuOptionNamesTheProgram) {
    clerk.log_in_as(7);
    const std::pair<const char*, const char*> refusals[] = {
        {"wnewusua", "No está Autorizado a Ingresar Usuarios"},
        {"tusuari", "No está Autorizado a Modificar Usuarios"},
        {"wdelusua", "No está Autorizado a Eliminar Usuarios"},
        {"wrights", not_for_rights},
        {"wcopperm", not_for_rights},
        {"wdelaudi", "Sólo el Supervisor Puede Borrar la Auditoría"},
    };
    for (const auto& [program, message] : refusals) {
        // Started by name these programs do not pass through the list, so each must refuse by
        // itself and leave no window open.
        EXPECT_EQ(clerk.launch(program).expect_error(message).caption(), "") << program;
    }
    for (const char* program : {"pnwright", "pdlright", "ppropaga"}) {
        // These three must not be startable by name at all; any failure will do, whatever its
        // text.
        EXPECT_NE(failure_of([&] { require_installed(clerk.ws, program); }), "(no failure)") << program;
    }
}

TEST_F(Users, Retirement) {
    // The cursor starts on the supervisor's own row.
    clerk.launch("wusuario").press("Eliminar").expect_error("Ud. No puede Autoeliminarse");
    clerk.key("Down").type("4\n").expect_question("Confirma la baja del usuario 7 - ANA?").yes();
    // Retiring writes today's date and keeps the row, which is why the user can still be found
    // among the Bajas below.
    EXPECT_EQ(user(7).usuafecbaj, clerk.ws.today());
    EXPECT_EQ(clerk.column(2), (Row{"SUPERVISOR", "JUAN"}));

    clerk.choose("", "Bajas").key("F5");
    EXPECT_EQ(clerk.column(2), (Row{"ANA", "MARTA"}));
    clerk.press("Eliminar").expect_error("El Cliente ya fue dado de baja").esc();

    // From a menu it asks whom.
    clerk.launch("wdelusua").enter().expect_error("Ud. No puede Autoeliminarse");
}

TEST_F(Users, CodesStillRunAfterAYesToTheCancelQuestion) {
    // Reports a single Escape. The order of the test matters: inside a statement the right side is
    // not evaluated, so the press is kept for the first poll outside one.
    clerk.ui.on_escape_poll = [&, pressed = true]() mutable {
        return !clerk.ui.in_statement() && std::exchange(pressed, false);
    };
    clerk.launch("wusuario").expect_question("Cancela el programa (S/N)?").yes();
    // The yes does not cut the list short, and codes typed in it still run.
    EXPECT_EQ(clerk.column(2), (Row{"SUPERVISOR", "ANA", "JUAN"}));
    EXPECT_EQ(clerk.type("2\n").caption(), "Auditoría del Usuario");
}

TEST_F(Users, TheListingsShowNoHashAndOnlyTheSupervisorIsOfferedTheCheck) {
    // Passwords last 30 days. With today at 16/03/2026, one set on 01/01 is 74 days old (30 + 28 +
    // 16) and is listed, while one set on 01/03 is 15 days old and is not.
    clerk.db.insert(implim, {.sisdiaspwd = 30});
    clerk.db.insert(usuari,
                    {.usuacod = 10, .usuanom = "ALDIA", .usuapwd = "$secreto", .usuapwdfec = day("01/03/2026")});
    clerk.launch("wusuario").key("F3").expect_question("Controlar contraseñas no modificadas?").yes().esc();
    // The list itself and the check that was accepted make two printouts.
    ASSERT_EQ(clerk.printer.printouts.size(), 2U);
    for (const Printout& printout : clerk.printer.printouts) EXPECT_FALSE(printout.contains("secreto"));
    const Printout check = clerk.printer.last();
    EXPECT_EQ(check.line_with("ANA"), "7 | ANA | 01/01/2026 | Vencida: tiene 74 días");
    EXPECT_FALSE(check.contains("ALDIA") || check.contains("MARTA"));

    clerk.log_in_as(7).launch("wusuario").key("F3");
    // User 7 gets the list without the question, so just one printout is added.
    EXPECT_EQ(clerk.printer.printouts.size(), 3U);
}

TEST_F(Users, CopyingRightsOnlyAddsAndFavouritesAreEachUsersOwn) {
    clerk.db.insert_all(opcion, {{2, 1, "Uno", "tsector"}, {2, 2, "Dos", "wpuestos"}});
    // User 7 holds 2.1 as a favourite and 2.9, which has no option behind it. User 8 starts with
    // 2.2 alone.
    clerk.db.insert_all(rights, {{2, 1, 7, 500}, {2, 9, 7}, {2, 2, 8}});
    clerk.run([&] { wcopperm(clerk.ws, 8); }).type("7\n\n").expect_error("Permisos copiados");
    // User 8 gains 2.1 without its position 500 and keeps 2.2; 2.9 is not copied. Both rights
    // therefore count as no favourite.
    EXPECT_EQ(clerk.db.walk(rights, RIGHUSFA).matching(8, not_a_favourite).count(), 2);

    clerk.log_in_as(8).launch("wfavman").key("Down").type("1\n");
    // The option just made a favourite moves to the top of the list.
    EXPECT_EQ(clerk.rows().front(), (Row{"", "Dos", "wpuestos", "Si"}));
    EXPECT_EQ(clerk.db.find(rights, 2, 2, 8)->menutag, new_favourite_position);
}

TEST_F(Users, ThePromptFiltersByCodeNameAndState) {
    int chosen = 5;
    clerk.run([&] { wselusua(clerk.ws, chosen); }).fill("Nombre : :", "a").fill("Código >=", "8").choose("", "Todos");
    EXPECT_EQ(clerk.key("F6").column(1), (Row{"JUAN", "MARTA"}));
    clerk.double_click_row(1);
    // The chosen code comes back through the argument, replacing the 5 it held before.
    EXPECT_EQ(chosen, 9);
}

TEST_F(Users, WorkstationsAreAddedEditedAndListed) {
    clerk.db.insert_all(sucu, {{1, "CENTRAL"}, {2, "SALTO"}});
    clerk.db.insert(sector, {3, "VENTAS"});
    clerk.db.insert(seksec, {3, 4});

    // A section is looked up together with its sector: 3 with 5 has no row, 3 with 4 has.
    clerk.launch("wpuestos").key("F6").type("caja\tCaja uno\t2\t3\t5\t").expect_error("No existe Sección en Sector.");
    clerk.fill("Sección", "4\n");
    EXPECT_EQ(clerk.rows(), (std::vector<Row>{{"", "CAJA", "Caja uno", ""}, {"", clerk.ws.name, "", "SUPERVISOR"}}));

    clerk.type("1\n").fill("Sucursal", "1").confirm();
    // Leaving the prompt for the output medium cancels the listing but keeps the workstation list
    // open.
    clerk.key("F2").esc().expect_error("Debe Seleccionar Medio de Emisión");
    EXPECT_TRUE(clerk.sees("WPuestos"));
    clerk.press("Imprimir").confirm();
    EXPECT_EQ(clerk.printer.last().line_with("CAJA"), "CAJA | Caja uno | 1 | 3 | 4");
}

// A workstation killed keeps its row as it was, user and all, though its name is free.
TEST_F(Users, OnlyWorkstationsAtWorkShowTheirUsers) {
    clerk.db.insert_all(login, {{.logiwkst = "CAIDA", .wkstdesc = "Caja caída", .wkstusua = 7},
                                {.logiwkst = "VIVA", .wkstdesc = "Caja viva", .wkstusua = 8}});
    TestStation alive{clerk.folder, "VIVA"};
    // Holding this lock is what makes VIVA count as at work. It must live to the end of the test,
    // so it needs a name even though nothing reads it.
    const RecordLock running = claim_workstation_name(alive.ws);

    clerk.launch("wpuestos");
    // The clerk's own workstation is listed too, so the check asks for these two rows among
    // others.
    EXPECT_THAT(clerk.rows(),
                testing::IsSupersetOf({Row{"", "CAIDA", "Caja caída", ""}, Row{"", "VIVA", "Caja viva", "JUAN"}}));
    clerk.press("Imprimir").confirm();
    // The user's cell is missing from this line, though the row still stores user 7.
    EXPECT_EQ(clerk.printer.last().line_with("CAIDA"), "CAIDA | Caja caída | 0 | 0 | 0");
    EXPECT_EQ(clerk.printer.last().line_with("VIVA"), "VIVA | Caja viva | JUAN | 0 | 0 | 0");
    clerk.esc().launch("wusuario");
    // The list of users follows the same rule: user 7 shows no workstation, and user 8 shows the
    // one at work.
    EXPECT_EQ(clerk.column(3), (Row{"", "", "Caja viva"}));
}

// The description alone, as stored: never the workstation's name. The clerk's own has no description.
TEST_F(Users, TheWorkstationFilterLooksForItsTextInTheDescriptionAsStored) {
    clerk.db.insert_all(login, {{.logiwkst = "CAIDA", .wkstdesc = "Caja caída"},
                                {.logiwkst = "PC1", .wkstdesc = "PC de caja"},
                                {.logiwkst = "PC2", .wkstdesc = "pc de ventas"}});
    clerk.launch("wpuestos");
    // Case and accents count, so PC and pc find different rows and caida finds none. A leading
    // blank is part of the text, which keeps Caja caída out of the third row of cases, while
    // trailing blanks are dropped: de followed by two blanks finds both PC1 and PC2.
    const std::pair<const char*, Row> cases[] = {
        {"PC", {"PC1"}},    {"pc", {"PC2"}},          {"CAIDA", {}},        {"caida", {}}, {"caída", {"CAIDA"}},
        {" caja", {"PC1"}}, {"de  ", {"PC1", "PC2"}}, {"aja c", {"CAIDA"}},
    };
    for (const auto& [filter, workstations] : cases) {
        SCOPED_TRACE(filter);
        EXPECT_EQ(clerk.fill("Nombre ::", filter).key("F5").column(1), workstations);
    }
    // Blanks alone amount to no filter, giving the three rows inserted here and the clerk's own.
    EXPECT_EQ(clerk.fill("Nombre ::", "   ").key("F5").rows().size(), 4);
}

TEST(DocumentMarker, OnlyThisWorkstationsIsCleared) {
    TestStation here;
    // This first call runs while the workstation has no row yet, and must pass without one.
    plimpiar(here.ws);
    here.db.insert_all(login, {{.logiwkst = here.ws.name, .wkstusua = 7, .wkstdtip = "FAC", .wkstdnro = 12},
                               {.logiwkst = "OTRO", .wkstdtip = "FAC", .wkstdnro = 13}});
    plimpiar(here.ws);
    EXPECT_EQ(here.db.walk(login).where(&Login::wkstdtip, "").where(&Login::wkstusua, 7).count(), 1);
    // This station's 12 is cleared and the other's 13 is left, so the sum is 13; the user on the
    // cleared row stays.
    EXPECT_EQ(here.db.walk(login).sum(&Login::wkstdnro), Decimal{13});
}

}  // namespace
}  // namespace qev
