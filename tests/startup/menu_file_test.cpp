// Loading menu files, by hand and by the set-up.
#include "admin/menus/menu_file.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "programs/menus.h"
#include "schema/menus.h"
#include "schema/users.h"
#include "support/test_station.h"

namespace qev {
namespace {

using testing::ElementsAre;

struct MenuFile : testing::Test {
    // Answers the refusal, if any.
    Text load(const QByteArray& contents) {
        here.folder.write("menu.qev", contents);
        // The choice of file is queued before the run, because pcargame asks for the path itself.
        here.ui.will_choose(here.folder.path_of("menu.qev"));
        try {
            pcargame(here.ws);
        } catch (const Failure& failure) {
            return failure.message();
        }
        return {};
    }

    std::vector<Text> options() {
        std::vector<Text> lines;
        for (const Opcion& row : here.db.walk(opcion)) {
            // Checked in passing for each test that lists: an option must come with the
            // supervisor's right to it, under the same menu and number.
            EXPECT_TRUE(here.db.exists(rights, row.menucod, row.menuopt, supervisor));
            lines.push_back(Text{"%1.%2 %3|%4|%5"}
                                .arg(row.menucod)
                                .arg(row.menuopt)
                                .arg(row.menuoptnom, row.menuopthlp, row.menuoptprg));
        }
        return lines;
    }

    TestStation here;
};

TEST_F(MenuFile, ReadsQuotesCommentsAndEitherEncodingAndTakesTheNextFreeNumber) {
    // One group of six values, after a UTF-8 byte order mark and a comment with a lone quote. A
    // doubled quote stands for one, a # inside quotes is plain text, and programalargo is cut to
    // its first eight letters.
    EXPECT_EQ(load("\xEF\xBB\xBF# \"nota\r\n5, Año, 1, \"Un \"\"#1\"\", sí\" \"\" programalargo# fin"), "");
    // Here the byte F1 is ñ in Latin-1 and would be invalid as UTF-8. Option 1 is taken, so this
    // one becomes 2, and the menu keeps the name Año rather than Otro.
    EXPECT_EQ(load("5 Otro 1 A\xF1o 2.50 M7"), "");
    EXPECT_THAT(options(), ElementsAre("5.1 Un \"#1\", sí||programa", "5.2 Año|2.50|M7"));
    EXPECT_EQ(here.db.find(qevmen, 5)->menunom, "Año");

    here.ui.will_choose(here.folder.path_of("otro.qev"));
    here.ui.expect_box("No existe el archivo");
    pcargame(here.ws);
}

TEST_F(MenuFile, ABadGroupIsNamedAndThoseBeforeItStay) {
    // Codes that are not a number, quoted or too large; options negative, fractional or too large;
    // a value missing; a text that runs over the line end; and option 99 taken, with no number
    // left after it.
    for (const char* bad : {"x M 1 a b c", "\"2\" M 1 a b c", "10000 M 1 a b c", "2 M -1 a b c", "2 M 1.5 a b c",
                            "2 M 100 a b c", "2 M 1 a b", "2 M 1 a b \"c\n\"", "1 M 99 a b c"}) {
        // Without this, the 1.99 of the round before would still hold its number and the first
        // group would be refused, not the second.
        here.db.walk(opcion).remove_all();
        EXPECT_TRUE(load(QByteArray{"1 M 99 a b c\n\n"} + bad).contains("grupo 2 (línea 3)")) << bad;
        EXPECT_THAT(options(), ElementsAre("1.99 a|b|c")) << bad;
        EXPECT_FALSE(here.db.exists(qevmen, 2));
    }
}

TEST_F(MenuFile, AGroupIsStoredWholeOrNotAtAll) {
    int writes = 0;
    // Two writes pass and the third fails, so the empty tables below mean that the first two were
    // undone.
    here.db.before_write = [&] { require(++writes != 3, "Disco lleno"); };
    EXPECT_TRUE(load("1 M 1 a b c").endsWith("Disco lleno"));
    EXPECT_FALSE(here.db.walk(qevmen).any() || here.db.walk(opcion).any());
}

TEST_F(MenuFile, ThatIsAPipeIsRefusedAtOnceByName) {
    const Text path = here.folder.path_of("menu.qev");
    // Opening a pipe to read waits for a writer, so a load that opened it first would hang here
    // instead of failing.
    ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    EXPECT_EQ(failure_of([&] { load_menu_file(here.ws, path); }),
              "El archivo de menús " + path +
                  " no es un archivo común, sino una carpeta, una tubería o un dispositivo: no se lee.");
}

TEST_F(MenuFile, ALaterSetUpAddsOnlyTheOptionsThatAreMissing) {
    set_up(here.ws);
    const auto running = [&](const char* program) { return here.db.walk(opcion).where(&Opcion::menuoptprg, program); };
    const std::int64_t standard = here.db.walk(opcion).count();
    running("wdiario").set_all(&Opcion::menucod, 500);
    running("wmayor").remove_all();
    set_up(here.ws);
    // The option moved to menu 500 counts as present and the removed one comes back, so the total
    // is unchanged. If the moved one were added again, the total would be higher.
    EXPECT_EQ(here.db.walk(opcion).count(), standard);
    EXPECT_TRUE(running("wmayor").any());
}

}  // namespace
}  // namespace qev
