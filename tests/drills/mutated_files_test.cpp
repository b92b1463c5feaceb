// Menu files and qev.ini after a careless editor or a bad copy: they work or they get a message.
#include <gmock/gmock.h>
#include <random>

#include <QFile>

#include "admin/menus/menu_file.h"
#include "menu_tour.h"
#include "programs/startup.h"
#include "schema/currencies.h"

namespace qev {
namespace {

QByteArray mutated(QByteArray bytes, std::mt19937& random) {
    const QByteArray intruders[] = {"\"", "'",    "\\",           "#",       ",",       "=",          "[",
                                    "]",  "\n",   "\r",           " ",       "-",       ".",          "%1",
                                    "😀",  "\xFF", "\xEF\xBB\xBF", {1, '\0'}, {40, '9'}, {70'000, 'x'}};
    for (int changes = 1 + random() % 3; changes > 0 && !bytes.isEmpty(); --changes) {
        const qsizetype at = random() % bytes.size();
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
    return failure.size() < 600 &&
           std::ranges::any_of(beginnings, [&](const Text& beginning) { return failure.startsWith(beginning); });
}

TEST(MutatedFiles, AMenuIsLoadedUpToItsFirstBadGroupAndTheConsoleShowsIt) {
    QFile standard{resource_file("menu.qev")};
    ASSERT_TRUE(standard.open(QFile::ReadOnly));
    QByteArrayList groups = standard.readAll().split('\n');
    groups.removeIf([](const QByteArray& line) { return line.isEmpty() || line.startsWith('#'); });
    const QByteArray sound = groups.first(12).join('\n');

    Clerk clerk;
    std::mt19937 random{3};
    int refused = 0;
    for (int round = 0; round < 60; ++round) {
        SCOPED_TRACE(round);
        for (const TableSchema* table : std::initializer_list<const TableSchema*>{&qevmen, &opcion, &rights})
            clerk.db.rows(*table).remove_all();
        clerk.folder.write("menu.qev", mutated(sound, random));
        const Text failure = failure_of([&] { load_menu_file(clerk.db, clerk.folder.path_of("menu.qev")); });
        refused += failure != "(no failure)";
        EXPECT_TRUE(is_message(failure, {"(no failure)", "La carga se detuvo en el grupo"})) << failure.toStdString();
        EXPECT_FALSE(failure.contains("base de datos") || failure.contains("no cabe")) << failure.toStdString();
        EXPECT_EQ(clerk.db.rows(rights).count(), clerk.db.rows(opcion).count());
        clerk.launch("wvqev").key("Right").key("Down").key("Right").key("End").esc();
    }
    EXPECT_GT(refused, 10);
}

// On SQLite the folder has its database, and qev.ini names no server, as in a company of one machine.
TEST(MutatedFiles, SettingsOpenTheTablesOrSayWhyNot) {
    const TestFolder folder;
    const QByteArray sound = testing_on_postgresql()
                                 ? folder.read("qev.ini") + "schema=public\n"
                                 : "; Sin servidor\n[server]\nport=5432\nschema=public\n[drives]\nC=/tmp\n";
    ScriptedUi ui;
    std::mt19937 random{5};
    int opened = 0;
    for (int round = 0; round < 200; ++round) {
        folder.write("qev.ini", mutated(sound, random));
        Database db{ui};
        const Text failure = failure_of([&] {
            Settings settings{folder.path()};
            // A mutated folder of sockets may read as the name of a machine, which a test must not look up.
            if (!settings.value("server/host").startsWith('/')) settings.set("server/host", folder.path());
            if (!db.open_local(settings, moneda)) db.connect(settings);
            db.require_current(declared_tables());
        });
        opened += db.is_open() && failure == "(no failure)";
        EXPECT_TRUE(is_message(
            failure, {"(no failure)", "No se entiende la línea", "No hay una base de datos", "El puerto del servidor",
                      "No se pudo conectar", "La estructura de las tablas es anterior"}))
            << round << ": " << failure.size() << failure.left(300).toStdString();
    }
    EXPECT_GT(opened, 10);
    EXPECT_LT(opened, 200);
}

}  // namespace
}  // namespace qev
