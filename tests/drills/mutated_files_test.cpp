// Menu files and qev.ini after a careless editor or a bad copy: they work or they get a message.
#include <gmock/gmock.h>
#include <random>

#include <QFile>

#include "admin/menus/menu_file.h"
#include "app/setup.h"
#include "maintenance/table_upgrade.h"
#include "menu_tour.h"
#include "programs/database_maintenance.h"
#include "programs/startup.h"
#include "schema/currencies.h"

namespace qev {
namespace {

// Damages input bytes at random and checks that the program still works or fails with one of a few
// expected messages. Two tests pass a menu and a qev.ini through mutated() and judge what
// failure_of() caught with is_message(); the third overwrites a stretch of the database file
// itself. Seeds are fixed, so a failing round can be repeated. The counts at each test's end prove
// that enough rounds met damage, or escaped it, for the test to mean something.
QByteArray mutated(QByteArray bytes, std::mt19937& random) {
    // The NUL is built by count, since a plain "\0" literal would arrive as an empty string. Forty
    // nines overflow a 64-bit integer, and \xFF is never valid UTF-8.
    const QByteArray intruders[] = {"\"", "'",    "\\",           "#",       ",",       "=",          "[",
                                    "]",  "\n",   "\r",           " ",       "-",       ".",          "%1",
                                    "😀",  "\xFF", "\xEF\xBB\xBF", {1, '\0'}, {40, '9'}, {70'000, 'x'}};
    // One to three changes. A truncation at 0 empties the bytes, and the loop must then stop, or
    // the next remainder would divide by zero.
    for (int changes = 1 + random() % 3; changes > 0 && !bytes.isEmpty(); --changes) {
        const qsizetype at = random() % bytes.size();
        // Of eight draws three cut, remove or overwrite; the other five insert an intruder.
        switch (random() % 8) {
        case 0: bytes.truncate(at); break;
        case 1: bytes.remove(at, 1 + random() % 20); break;
        case 2: bytes[at] = static_cast<char>(random()); break;
        default: bytes.insert(at, intruders[random() % std::size(intruders)]);
        }
    }
    return bytes;
}

// One that fits on the screen.
bool is_message(const Text& failure, const QStringList& beginnings) {
    // Success passes only where the caller lists "(no failure)" among the beginnings.
    return failure.size() < 600 &&
           std::ranges::any_of(beginnings, [&](const Text& beginning) { return failure.startsWith(beginning); });
}

TEST(MutatedFiles, AMenuIsLoadedUpToItsFirstBadGroupAndTheConsoleShowsIt) {
    QFile standard{resource_file("menu.qev")};
    ASSERT_TRUE(standard.open(QFile::ReadOnly));
    QByteArrayList groups = standard.readAll().split('\n');
    // Without blank lines and comments, the first twelve lines left are twelve groups, and no
    // mutation is wasted on a comment.
    groups.removeIf([](const QByteArray& line) { return line.isEmpty() || line.startsWith('#'); });
    const QByteArray sound = groups.first(12).join('\n');

    Clerk clerk;
    std::mt19937 random{3};
    int refused = 0;
    for (int round = 0; round < 60; ++round) {
        SCOPED_TRACE(round);
        // Emptied each round, so that the counts below are of this load alone.
        for (const TableSchema* table : std::initializer_list<const TableSchema*>{&qevmen, &opcion, &rights})
            clerk.db.rows(*table).remove_all();
        clerk.folder.write("menu.qev", mutated(sound, random));
        const Text failure = failure_of([&] { load_menu_file(clerk.ws, clerk.folder.path_of("menu.qev")); });
        refused += failure != "(no failure)";
        EXPECT_TRUE(is_message(failure, {"(no failure)", "La carga se detuvo en el grupo"})) << failure.toStdString();
        // A bad value has to be refused as a bad group, before the database complains of it in its
        // own words.
        EXPECT_FALSE(failure.contains("base de datos") || failure.contains("no cabe")) << failure.toStdString();
        // Also after a load that stopped halfway: no option is left without its row of rights, nor
        // the reverse, as far as the counts tell.
        EXPECT_EQ(clerk.db.rows(rights).count(), clerk.db.rows(opcion).count());
        clerk.launch("wvqev").key("Right").key("Down").key("Right").key("End").esc();
    }
    EXPECT_GT(refused, 10);
}

// On SQLite the folder has its database, and qev.ini names no server, as in a company of one machine.
TEST(MutatedFiles, SettingsOpenTheTablesOrSayWhyNot) {
    const TestFolder folder;
    const QByteArray sound = testing_on_postgresql()
                                 ? "; En el servidor, con su esquema\n" + folder.read("qev.ini") + "schema=public\n"
                                 : "; Sin servidor\n[support]\nweb=https://www.qev.example\n[drives]\nC=/tmp\n";
    ScriptedUi ui;
    std::mt19937 random{5};
    int opened = 0;
    for (int round = 0; round < 200; ++round) {
        folder.write("qev.ini", mutated(sound, random));
        Database db{ui};
        const Text failure = failure_of([&] {
            // Built inside the lambda, so that a line it cannot read is caught as a failure like
            // those of the opening.
            Settings settings{folder.path()};
            // A mutated folder of sockets may read as the name of a machine, which a test must not look up.
            if (settings.names_a_server() && !settings.value("server/host").startsWith('/'))
                settings.set("server/host", folder.path());
            if (!db.open_local(settings, moneda)) db.connect(settings);
            db.require_current(declared_tables());
        });
        // Counts a round only if the tables were opened and also found current.
        opened += db.is_open() && failure == "(no failure)";
        EXPECT_TRUE(is_message(
            failure, {"(no failure)", "No se puede leer la línea", "No hay una base de datos", "El puerto del servidor",
                      "No se pudo conectar", "La estructura de las tablas es anterior", "La carpeta "}))
            << round << ": " << failure.size() << failure.left(300).toStdString();
    }
    EXPECT_GT(opened, 10);
    // At least one round must have been refused, or the mutations never touched anything that
    // matters.
    EXPECT_LT(opened, 200);
}

// The sample company with bytes scrambled somewhere in its middle, as a failing disk leaves them: each upkeep either
// finds nothing wrong or says that the company is damaged, never that the disk is full or anything else.
TEST(MutatedFiles, ACompanyDamagedInTheMiddleIsSaidToBeSoByTheUpkeep) {
    if (testing_on_postgresql()) GTEST_SKIP() << "The server's files are not this process's to damage";
    TestFolder model;
    {
        // The inner block ends this station before the folder is copied for the rounds.
        TestStation maker{model};
        set_up(maker.ws);
        ASSERT_TRUE(load_sample(maker.ws));
    }
    int damage_said = 0;
    for (unsigned round = 1; round <= 60; ++round) {
        SCOPED_TRACE(round);
        TestFolder folder{model};
        QFile file{folder.path_of("qev.sqlite")};
        ASSERT_TRUE(file.open(QFile::ReadWrite));
        std::mt19937 random{round};
        QByteArray scrambled(200, '\0');
        for (char& byte : scrambled) byte = static_cast<char>(random());
        // Lands between the first and the third quarter: in a file of 400,000 bytes, at 100,000 to
        // 299,999. The start of the file, with SQLite's header, stays whole.
        ASSERT_TRUE(file.seek(file.size() / 4 + random() % (file.size() / 2)) && file.write(scrambled) == 200);
        file.close();

        TestStation here{folder};
        here.ui.on_wait = [] {};
        bool looks_damaged = false;
        // The check may report damage in its rows or fail outright. The right side of |= is
        // evaluated first, so what the callback sets is kept.
        looks_damaged |= failure_of([&] {
                             here.db.select("PRAGMA quick_check", {},
                                            [&](const SqlRow& row) { looks_damaged |= row.text(0) != "ok"; });
                         }) != "(no failure)";
        for (const auto& [name, upkeep] : {std::pair{"backup", std::function{[&] { pqevback(here.ws); }}},
                                           {"upgrade", [&] { upgrade_company(here.ws); }},
                                           {"check", [&] { chkindx(here.ws, false); }}}) {
            const Text failure = failure_of(upkeep);
            // Once found, by a check or by a read that met it, it stays found.
            if (Text{name} == "upgrade") {
                // Held to both directions: the upgrade must refuse damage already seen, and must
                // not fail where none was. The backup and the check may pass over damage, so only
                // their message is judged.
                EXPECT_EQ(failure != "(no failure)", looks_damaged) << failure.toStdString();
            }
            looks_damaged |= failure.startsWith("La base de datos está dañada");
            damage_said += failure.startsWith("La base de datos está dañada");
            EXPECT_TRUE(failure == "(no failure)" || failure.startsWith("La base de datos está dañada"))
                << name << ": " << failure.left(300).toStdString();
        }
    }
    // Three upkeeps in 60 rounds could say it 180 times.
    EXPECT_GT(damage_said, 60);
}

}  // namespace
}  // namespace qev
