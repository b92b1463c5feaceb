// The entry program, the log-in panel, the log-in context and the audit writer.
#include <filesystem>
#include <gmock/gmock.h>
#include <unistd.h>

#include <QFileInfo>
#include <QScopeGuard>
#include <QUuid>

#include "platform/core/password.h"
#include "programs/startup.h"
#include "schema/accounting_preferences.h"
#include "schema/company.h"
#include "schema/site.h"
#include "schema/users.h"
#include "startup/workstation_claim.h"
#include "support/clerk.h"
#include "support/server_administrator.h"
#include "support/standin_server.h"

namespace qev {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

constexpr auto log_in_panel = "Ingreso al Sistema";
constexpr auto console = "Sistema de Menús QEV";
constexpr auto refused = "Usuario o contraseña incorrectos";

// Gives each audit row as its user's number and its text, as in "1 Entrada QEV". Day and time are
// left out, so a test can compare the whole trail.
std::vector<Text> audit_trail(Database& db) {
    std::vector<Text> lines;
    for (const Audito& row : db.walk(audito)) lines.push_back(Text::number(row.usuacod) + ' ' + row.auditexto);
    return lines;
}

// Runs the entry program with no user logged in and returns with it waiting for input. The program
// keeps a reference to the clerk, who must therefore outlive it.
Clerk& start(Clerk& clerk) {
    return clerk.log_in_as(0).run([&] { uentrada(clerk.ws); });
}

TEST(Entry, ANewUserChoosesAPasswordLaunchesMarksAFavouriteAndLeavesByKeyboard) {
    Clerk clerk;
    set_up(clerk.ws);
    // Two Enters make the supervisor's first log-in, without a password; the third offers an empty
    // new one.
    start(clerk).type("\n\n\n").expect_error("La contraseña no puede quedar vacía");
    // The first pair differs only in the case of one letter, which is enough to be refused.
    clerk.type("Año 26\naño 26\n").expect_error("Las contraseñas no coinciden").type("Año 26\nAño 26\n");
    ASSERT_EQ(clerk.caption(), console);
    // What is stored is an Argon2id hash, not the password as typed.
    EXPECT_TRUE(clerk.db.find(usuari, supervisor)->usuapwd.startsWith("$argon2id$"));

    clerk.key("End").enter().key("Ctrl+D").expect_question("Agregar a Favoritos?").yes().enter();
    clerk.type("mal\n").expect_error("Contraseña incorrecta").esc().key("F5");
    EXPECT_THAT(clerk.nodes(1), ElementsAre("Cambiar mi Contraseña"));

    // The Enters that opened the first session are refused now that the supervisor has a password.
    clerk.esc().type("\n\n").expect_error(refused).type("supervisor\nAño 26\n").close_main_window();
    EXPECT_EQ(clerk.caption(), "");
    // An option is audited when it starts, so its row is there although the password change was
    // abandoned. The refused log-in left no row.
    EXPECT_THAT(audit_trail(clerk.db), ElementsAre("1 Entrada QEV", "1 Cambiar mi Contraseña", "1 Salida QEV",
                                                   "1 Entrada QEV", "1 Salida QEV"));
    // Leaving gives the workstation back to nobody, user 0.
    EXPECT_EQ(clerk.db.find(login, clerk.ws.name)->wkstusua, 0);
}

// Another workstation chose the supervisor's first password while this panel was waiting.
TEST(Entry, TheFirstLogInIsNoLongerOfferedOnceAnotherWorkstationHasHadIt) {
    Clerk clerk;
    set_up(clerk.ws);
    start(clerk);
    EXPECT_TRUE(clerk.sees("Primer ingreso: pulse Enter dos veces,\nsin contraseña, para elegir una."));
    // A second workstation on the same folder, with a database connection of its own, so its
    // change reaches the waiting panel through the tables alone.
    TestStation other{clerk.folder, "OTRO"};
    Usuari chosen = other.db.find(usuari, supervisor).value();
    chosen.usuapwd = hash_password("Año 26");
    // A password without a date counts as provisional, and the log-in below would then end at the
    // password change instead of the console.
    chosen.usuapwdfec = clerk.ws.today();
    other.db.update(usuari, other.db.find(usuari, supervisor).value(), chosen);

    // The panel finds the change by itself within five seconds, without a key being pressed.
    clerk.wait(5s);
    EXPECT_TRUE(clerk.sees("Digite su usuario y su contraseña."));
    clerk.key("Ctrl+A").type("supervisor\nAño 26\n");
    EXPECT_EQ(clerk.caption(), console);
    clerk.close_main_window();
}

TEST(Entry, UnknownRetiredAndPasswordlessUsersGetOneAnswerAndTheThirdEndsTheProgram) {
    Clerk clerk;
    // His password is right, so the refusal comes from the date of leaving. It lies 30 days ahead
    // and bars him already: that there is a date is what counts.
    clerk.db.insert(usuari, {2, "BAJA", hash_password("x"), "", clerk.ws.today() + 30, clerk.ws.today()});
    // The empty password that lets the supervisor in for the first time does not work for another
    // user without one.
    clerk.db.insert(usuari, {3, "NUEVO"});
    start(clerk);
    for (const char* typed : {"nadie\nx\n", "baja\nx\n", "nuevo\n\n"}) {
        // Checked before each attempt, this shows that the panel survives the first and second
        // failures; the check after the loop shows that the third closes it.
        ASSERT_EQ(clerk.caption(), log_in_panel);
        clerk.type(typed).expect_error(refused);
    }
    EXPECT_EQ(clerk.caption(), "");
    EXPECT_THAT(audit_trail(clerk.db), ElementsAre());
}

TEST(Entry, AProvisionalOrOverduePasswordMustBeRenewed) {
    Clerk clerk;
    const Date today = clerk.ws.today();
    const Text hash = hash_password("vieja");
    const struct {
        Date changed;
        int days;
        bool due;
    } cases[] = {{today - 900, 0, false}, {today - 30, 30, false}, {today - 31, 30, true}, {Date{}, 0, true}};
    clerk.db.insert(usuari, {2, "ANA", hash});
    clerk.db.insert(implim, {});
    start(clerk);
    for (const auto& one : cases) {
        clerk.db.walk(usuari).matching(2).set_all(&Usuari::usuapwdfec, one.changed);
        clerk.db.walk(implim).set_all(&Implim::sisdiaspwd, one.days);
        clerk.fill("Usuario", "ana\nvieja\n");
        EXPECT_EQ(clerk.caption(), one.due ? "Cambio de Contraseña" : console);
        // Both the console and the password change lead back to the log-in panel on Esc, so one
        // run of the program serves all the cases.
        EXPECT_EQ(clerk.esc().caption(), log_in_panel);
    }
    // The last case left the password without a date, so a change is still due. The user is given
    // by number this time, and the third entry is the new password, refused for being the old one.
    clerk.fill("Usuario", "2\nvieja\nvieja\n").expect_error("La contraseña nueva debe ser distinta de la actual");
    EXPECT_EQ(clerk.fill("Contraseña nueva", "nueva\nnueva\n").value("band Usuario"), "ANA");
    // The change stamps the day, which is what makes the password cease to be provisional.
    EXPECT_EQ(clerk.db.find(usuari, 2)->usuapwdfec, today);
    // User 2 is still logged in, so asking for the supervisor's password is asking for another's.
    clerk.run([&] { pchgpwd(clerk.ws, supervisor); });
    clerk.expect_error("Cada usuario sólo puede cambiar su propia contraseña");
}

TEST(Entry, ASessionResetsTheFailuresAndClassicMenusGoTenDeep) {
    Clerk clerk;
    const std::vector<int> answers{-1, -1, 2, -1, -1, -1};
    std::vector<int> given, menus;
    clerk.stand_in(wlogin, [&](Workstation&, int& user, Text&, const Text&, int& result) {
        user = 7;
        // Notes the result as the caller passed it in, then replaces it. given.size() is read
        // before the push, so it is the index of this call.
        given.push_back(std::exchange(result, answers.at(given.size())));
    });
    clerk.stand_in(wqev, [&](Workstation&, int menu, int& chosen, int, const Text&, const Text&) {
        menus.push_back(menu);
        // The first ten calls choose a deeper menu and the later ones choose nothing, which closes
        // the menu and returns to the one above.
        if (menus.size() <= 10) chosen = menu + 1;
    });
    start(clerk);
    // The caller passes 1 on a fresh start and -1 after a failure. The log-in at the third call
    // brings back the 1, so the two failures before it do not count and three more are needed to
    // end the program.
    EXPECT_THAT(given, ElementsAre(1, -1, -1, 1, -1, -1));
    // Menu 10 asks for menu 11, which is not opened: menu 10 is shown again, and from there the
    // way back passes through each level to 1.
    EXPECT_THAT(menus, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1));
    EXPECT_THAT(audit_trail(clerk.db), ElementsAre("7 Entrada QEV", "7 Salida QEV"));
}

TEST(Entry, RefusesANamelessWorkstationAndANameInUse) {
    Clerk clerk;
    TestStation twin{clerk.folder, clerk.ws.name};
    // The twin has the same folder and the same name, and holds the claim until it is released
    // below.
    RecordLock claim = claim_workstation_name(twin.ws);
    EXPECT_TRUE(clerk.db.try_lock(login, {clerk.ws.name})) << "the workstation's row stays free to edit";
    ASSERT_TRUE(start(clerk).box());
    EXPECT_TRUE(clerk.box()->text.startsWith("QEV ya está abierto en el puesto PUESTO1"));
    EXPECT_EQ(clerk.answer("Aceptar").caption(), "");

    claim.release();
    // The program that is now running holds the claim itself, which is why the twin's attempt on
    // the next line throws.
    EXPECT_EQ(start(clerk).caption(), log_in_panel);
    EXPECT_THROW((void)claim_workstation_name(twin.ws), Failure);

    // Esc ends the program that is still at its panel before the name is taken away.
    clerk.esc().ws.name.clear();
    EXPECT_EQ(start(clerk).expect_error("Puesto de Trabajo no Identificado").caption(), "");
}

// Two workstations whose long names were cut alike: the second is told so, and what to set, not only that QEV is open
// under its name.
TEST(Entry, ANameInUseThatWasCutFromALongerOneSaysSoAndWhatToSet) {
    const QByteArray before = qgetenv("QEV_PUESTO");
    // qgetenv() gives an empty value both for an unset variable and for an empty one, so whether
    // it was set is kept apart.
    const bool was_set = qEnvironmentVariableIsSet("QEV_PUESTO");
    // The environment belongs to the whole process and would reach later tests. The guard restores
    // it even when an ASSERT leaves the test early.
    const auto restoring = qScopeGuard([&] { was_set ? qputenv("QEV_PUESTO", before) : qunsetenv("QEV_PUESTO"); });
    Clerk clerk;
    qputenv("QEV_PUESTO", "Contable-01");
    // The name is capitalised and cut to ten letters: Contable-01 and Contable-02 both become
    // CONTABLE-0.
    TestStation first{clerk.folder, workstation_name()};
    const RecordLock claim = claim_workstation_name(first.ws);
    // The variable must still hold this value when the program starts, because the message quotes
    // it uncut.
    qputenv("QEV_PUESTO", "Contable-02");
    clerk.ws.name = workstation_name();
    ASSERT_TRUE(start(clerk).box());
    EXPECT_EQ(clerk.box()->text,
              "QEV ya está abierto en el puesto CONTABLE-0.\nEse nombre es el de la variable QEV_PUESTO, Contable-02, "
              "cortado a 10 letras: si QEV no está abierto con ella en esta máquina, lo está en otro puesto cuya "
              "QEV_PUESTO empieza igual. Dé a cada puesto una QEV_PUESTO propia, de 10 letras a lo sumo.");
    EXPECT_EQ(clerk.answer("Aceptar").caption(), "");
}

TEST(Entry, WithoutTablesThePanelSaysSo) {
    Clerk clerk;
    const QTemporaryDir empty;
    const Settings settings{empty.path()};
    Database db{clerk.ws.ui};
    // A workstation put together by hand on the empty folder. It shares the clerk's screen, so the
    // clerk can read and answer its boxes.
    Workstation ws{"PUESTO1", db, clerk.ws.ui, clerk.printer, clerk.clock, settings, clerk.programs};
    ASSERT_TRUE(clerk.run([&] { wentrada(ws); }).box());
    // One box carries both notices: first that there is no database, then what cannot be done
    // without the server.
    EXPECT_EQ(clerk.box()->text,
              "No hay una base de datos en esta carpeta, y qev.ini no indica un servidor.\n\nNo se estableció la "
              "conexión con el servidor. No se podrán imprimir comprobantes de ventas desde este puesto ni ejecutar "
              "consultas directas a la base de datos.");
    EXPECT_TRUE(clerk.answer("Aceptar").sees("No se encontraron las tablas de la empresa."));
    EXPECT_EQ(clerk.esc().caption(), "");
}

// A server's company whose qev.ini names another schema than its own, as where its schema line was mistyped: the log-in
// says where the tables were looked for, and names the company that the database holds, rather than fail at the
// workstation's claim.
TEST(Entry, WhereQevIniNamesASchemaWithoutTheTablesTheLogInSaysWhereItLookedAndWhatIsThere) {
    if (!testing_on_postgresql()) GTEST_SKIP() << "Schemas are the server's";
    Clerk clerk;
    // The clerk's tables are in the schema public, so palta has none, and the message can point to
    // the company that is there.
    clerk.settings.set("server/schema", "palta");
    clerk.run([&] { uentrada(clerk.ws); });
    EXPECT_TRUE(clerk.sees("No se encontraron las tablas de la empresa."));
    EXPECT_TRUE(clerk.sees("Se buscaron en el servidor " + clerk.settings.value("server/host") + ", base de datos " +
                           clerk.settings.value("server/database") +
                           ", esquema palta. Esa base de datos tiene una empresa en el esquema public: si es la de "
                           "esta carpeta, indique en la sección [server] de qev.ini su esquema (schema = public). Para "
                           "crear en cambio una empresa nueva, vacía, en el esquema palta, ejecute qev-setup "
                           "--new-company en esta carpeta."));
    EXPECT_EQ(clerk.esc().caption(), "");
}

// The port is on this machine, and closed.
TEST(Entry, AServerThatRefusesIsQuotedAndSetUpIsNotAdvised) {
    Clerk clerk;
    const QTemporaryDir empty;
    Settings settings{empty.path()};
    settings.set("server/host", "127.0.0.1");
    settings.set("server/port", "1");
    settings.set("server/database", "qev");
    Database db{clerk.ws.ui};
    Workstation ws{"PUESTO1", db, clerk.ws.ui, clerk.printer, clerk.clock, settings, clerk.programs};
    ASSERT_TRUE(clerk.run([&] { wentrada(ws); }).box());
    // Only the opening is compared word for word. The reason after it is the connection's own
    // text, of which the test asks just for the two words below.
    EXPECT_TRUE(clerk.box()->text.startsWith(
        "No se pudo conectar con el servidor de la base de datos. El motivo, en sus propias palabras:\n"))
        << clerk.box()->text.toStdString();
    EXPECT_TRUE(clerk.box()->text.contains("Connection refused")) << clerk.box()->text.toStdString();
    clerk.answer("Aceptar");
    EXPECT_TRUE(clerk.sees("No hay conexión con el servidor de la base de datos."));
    EXPECT_TRUE(
        clerk.sees("Revise la sección [server] de qev.ini (servidor, puerto, usuario) y la contraseña del "
                   "usuario, y que el servidor esté en marcha."));
    EXPECT_EQ(clerk.esc().caption(), "");
}

// A server that takes the connection and never answers, as one whose machine hangs: what the clerk reads first is that
// the workstation's own connection failed, naming the server, and the bound that the administrator set; then what it
// goes without.
TEST(Entry, AServerThatNeverAnswersIsNamedFirst) {
    // The server stays silent, so if the two-second limit set below were not applied, the wait
    // could go on without end.
    fails_if_it_hangs_for(std::chrono::seconds{30});
    Clerk clerk;
    const QTemporaryDir empty;
    Settings settings{empty.path()};
    const StandInServer silent = StandInServer::mute();
    silent.name_in(settings);
    // The limit reaches the connection through the settings, and the message must quote the same 2
    // seconds.
    settings.set("environment/PGCONNECT_TIMEOUT", "2");
    Database db{clerk.ws.ui};
    Workstation ws{"PUESTO1", db, clerk.ws.ui, clerk.printer, clerk.clock, settings, clerk.programs};
    ASSERT_TRUE(clerk.run([&] { wentrada(ws); }).box());
    EXPECT_EQ(clerk.box()->text,
              "No se pudo conectar con el servidor de la base de datos en " + silent.host() +
                  ", puerto 5499: no respondió en 2 segundos.\n\nNo se estableció la conexión con el "
                  "servidor. No se podrán imprimir comprobantes de ventas desde este puesto ni "
                  "ejecutar consultas directas a la base de datos.");
    EXPECT_TRUE(clerk.answer("Aceptar").sees("No hay conexión con el servidor de la base de datos."));
    EXPECT_EQ(clerk.esc().caption(), "");
}

// On SQLite the file is not the user's to write; on the server the user may only select.
TEST(Entry, ACompanyThatTheUserMayOnlyReadIsSaidToBeSoOnceAndTheProgramFails) {
    using std::filesystem::perms;
    Clerk clerk;
    clerk.db.insert(usuari, {2, "LECTOR", hash_password("x"), "", {}, clerk.ws.today()});
    // Done while the tables can still be written, since the rights to do so are taken away next.
    clerk.log_in_as(0);
    bool was_root = false;
    const std::string folder = clerk.folder.path().toStdString();
    if (testing_on_postgresql()) {
        // Roles belong to the whole PostgreSQL server, not to one database, so a fixed name would
        // clash with that of another run.
        const Text reader = "lector_" + QUuid::createUuid().toString(QUuid::Id128);
        run_as_server_administrator("CREATE ROLE " + reader + " LOGIN");
        // Without USAGE on the schema the SELECT granted next would be of no use, as the tables
        // could not be reached.
        clerk.db.execute(QByteArray{"GRANT USAGE ON SCHEMA public TO " + reader.toUtf8()});
        clerk.db.execute(QByteArray{"GRANT SELECT ON ALL TABLES IN SCHEMA public TO " + reader.toUtf8()});
        clerk.settings.set("server/user", reader);
    } else {
        (void)clerk.db.try_lock(usuari, {1});  // so that the file of locks is there
        // Other users may enter the folder and read it, but not create files in it, which SQLite
        // needs for its journal.
        std::filesystem::permissions(folder, perms{0755});
        std::filesystem::permissions(folder + "/qev.sqlite", perms{0444});
        // The locks stay writable for everyone, so that what is refused is the database and not
        // the file of locks.
        std::filesystem::permissions(folder + "/qev.locks", perms{0666});
        // Changing to user 65534 succeeds only when the tests run as root. Otherwise the file's
        // own mode, 0444, is what stops its owner, and the message expected below differs.
        was_root = seteuid(65534) == 0;  // root may write anywhere
    }
    const auto restoring = qScopeGuard([&] {
        // The identity comes back first, since the file's mode can be changed by its owner or root
        // and not by nobody. The real user id was left alone, which is what allows the return.
        EXPECT_TRUE(!was_root || seteuid(getuid()) == 0);
        if (!testing_on_postgresql()) std::filesystem::permissions(folder + "/qev.sqlite", perms{0644});
    });

    // As the workstation claims its name, before the log-in.
    clerk.run([&] { uentrada(clerk.ws); });
    // On SQLite nobody administers a database: the folder's permissions are the machine's.
    clerk.expect_error(
        testing_on_postgresql()
            ? "La empresa es de solo lectura para este usuario: no tiene permiso para modificar sus tablas, y QEV no "
              "puede trabajar sin hacerlo. Pida ese permiso al administrador de la base de datos."
            : "La empresa es de solo lectura para este usuario, y QEV no puede trabajar sin escribir en ella.\n" +
                  (was_root
                       ? "Este usuario (nobody) no puede escribir en la carpeta " + clerk.folder.path() +
                             " (de root, del grupo root, rwxr-xr-x)."
                       : Text{"Este usuario (%1) no puede escribir en qev.sqlite (de %1, del grupo %2, r--r--r--), "
                              "en la carpeta %3."}
                             .arg(QFileInfo{clerk.folder.path_of("qev.sqlite")}.owner(),
                                  QFileInfo{clerk.folder.path_of("qev.sqlite")}.group(), clerk.folder.path())) +
                  " Pida ese permiso al administrador del equipo.");
    EXPECT_EQ(clerk.caption(), "");
}

TEST(Entry, RefusesACompanyWhoseTablesAreOlderThanTheProgram) {
    Clerk clerk;
    // Dropping one column makes the tables look like those of an earlier structure.
    clerk.db.execute("ALTER TABLE usuari DROP COLUMN usuapwdfec");
    start(clerk).expect_error("La estructura de las tablas es anterior a este programa. Ejecute qev-setup.");
    EXPECT_EQ(clerk.caption(), "");
    // Running the set-up over the existing tables is enough for the same company to open again.
    set_up(clerk.ws);
    EXPECT_EQ(start(clerk).caption(), log_in_panel);
}

TEST(LogInContext, KeepsWhatWasPassedWhereARowIsMissingAndTitlesAuxiliaryBooksByBranch) {
    TestStation here;
    here.db.insert(usuari, {5, "CINCO"});
    here.db.insert(sucu, {1, "CENTRO"});
    here.db.insert(empres, {0, "EMPRESA"});
    // Passes six texts and returns them as the program leaves them; a "?" that survives marks a
    // value that was not filled in.
    const auto context = [&] { return here.programs.call(here.ws, "puspusu", {"5", "?", "?", "9", "?", "?"}); };
    // User 5 has a row and gets a name. Branch 9 has none, so its number and the "?" for its name
    // stay as passed.
    EXPECT_THAT(context(), ElementsAre("5", "CINCO", "PUESTO1", "9", "?", "EMPRESA"));

    plogin(here.ws, 4);
    here.db.insert(conpre, {.auxxog = "S"});
    // After the log-in, user 4 and branch 1 replace the 5 and the 9 passed in. User 4 has no row,
    // so the name stays "?", and the "S" puts the branch's name where the company's was.
    EXPECT_THAT(context(), ElementsAre("4", "?", "PUESTO1", "1", "CENTRO", "CENTRO"));
}

TEST(AuditWriter, TakesTheNextFreeMillisecondEvenAcrossMidnight) {
    TestStation here;
    const Date day = here.ws.today();
    plogin(here.ws, 3);
    // The last millisecond of the day, so the next one free belongs to the day after.
    here.clock.set(day, 24h - 1ms);
    // User 0 stands for whoever is logged in, here 3. The text is cut to 80 letters, not bytes: ñ
    // takes two bytes in UTF-8.
    paudit(here.ws, 0, Text{100, u'ñ'});
    // The first row already has 23:59:59:999, so this one moves on to 00:00:00:000 and its date
    // moves with it. A user other than 0 is written as given.
    paudit(here.ws, 7, "otro");
    EXPECT_THAT(audit_trail(here.db), ElementsAre("3 " + Text{80, u'ñ'}, "7 otro"));
    EXPECT_TRUE(here.db.exists(audito, day, "23:59:59:999"));
    EXPECT_TRUE(here.db.exists(audito, day + 1, "00:00:00:000"));
}

}  // namespace
}  // namespace qev
