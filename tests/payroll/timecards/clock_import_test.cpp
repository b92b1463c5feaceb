// The clock's road into the time cards: the file read into raw marks, and each raw mark made a card and a punch once.
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>

#include "programs/timecards.h"
#include "schema/employees.h"
#include "schema/timecards.h"
#include "support/test_station.h"

namespace qev {
namespace {

using testing::ElementsAre;

// Fixture for the two steps of the import: read() takes the clock's file into raw marks, and
// convert() turns raw marks into cards and punches. Tests of the second step skip the first by
// storing raw marks with raw().
class ClockImport : public testing::Test {
protected:
    // The two employees differ in premises, sector, section and schedule, so a punch given the
    // wrong one's data would show.
    ClockImport() {
        here.db.insert_all(person, {{.cod_per = 7, .cod_local = 2, .cod_sector = 3, .cod_seccio = 5, .cod_horari = 4},
                                    {.cod_per = 8, .cod_local = 6, .cod_sector = 1, .cod_seccio = 9, .cod_horari = 2}});
    }

    // Leaves the conversion flag at its default, so the mark is pending. The order number
    // completes the key within its date.
    void raw(const Text& date, int order, const Text& key, Decimal time, int employee, int authoriser = 0) {
        here.db.insert(reloj, {day(date), key, time, employee, authoriser, order});
    }
    void convert(int branch = 3) { primport(here.ws, branch); }

    // A punch as "employee date direction hour:minutes branch premises sector section".
    std::vector<Text> punches() {
        // Walks in key order, so the lists expected do not depend on the order of conversion.
        // Minutes are not padded: 8.05 reads as 8:5.
        std::vector<Text> all;
        for (const Phores& mark : here.db.walk(phores)) {
            all.push_back(Text{"%1 %2 %3 %4:%5 %6 %7 %8 %9"}
                              .arg(mark.cod_per)
                              .arg(date_to_text(mark.feceos), mark.peos)
                              .arg(mark.phoras)
                              .arg(mark.pminut)
                              .arg(mark.maresucuco)
                              .arg(mark.marelocal)
                              .arg(mark.maresector)
                              .arg(mark.mareseccio));
        }
        return all;
    }

    // Writes reloj.txt in the data folder or in a folder below it. A second call with the same
    // folder is fine: mkdir then fails without effect and the file is replaced.
    void file(const Text& contents, const Text& folder = {}) {
        if (!folder.isEmpty()) QDir{here.folder.path()}.mkdir(folder);
        here.folder.write((folder.isEmpty() ? "" : folder + "/") + "reloj.txt", contents.toUtf8());
    }
    void read(const Text& from, const Text& to, Text drive = "A") {
        Date first = day(from), last = day(to);
        xrimport(here.ws, first, last, drive);
    }
    // Lists date and order number, then key, time, employee and authoriser. Times keep both
    // decimals, as in "8.05".
    std::vector<Text> marks() {
        std::vector<Text> all;
        for (const Reloj& mark : here.db.walk(reloj)) {
            all.push_back(Text{"%1/%2 %3 %4 %5 %6"}
                              .arg(date_to_text(mark.xreldia))
                              .arg(mark.xrelnro)
                              .arg(mark.xreltecla, mark.xrelhora.text())
                              .arg(mark.xrelpers)
                              .arg(mark.xrelauto));
        }
        return all;
    }

    TestStation here;
};

TEST_F(ClockImport, TurnsTheKeyLettersAndTheHundredthsIntoPunches) {
    // A time is a decimal whose two decimals are minutes: 805 hundredths are 8.05, that is 8:05
    // and not a fraction of an hour. A and D both mean an entry, so the next mark gives the same
    // key and no second punch.
    raw("01/06/2026", 1, "A", Decimal::from_units(805, 2), 7, 4);
    raw("01/06/2026", 2, "D", Decimal::from_units(805, 2), 7);  // the same entry again
    raw("01/06/2026", 3, "B", Decimal::from_units(1730, 2), 7);
    // E is an exit, like B. Hour 24 is carried over as it stands.
    raw("01/06/2026", 4, "E", Decimal::from_units(2400, 2), 7);
    // Neither X nor the small a is converted here. Reading a file turns a small letter into a
    // capital, but these marks did not come through that step.
    raw("01/06/2026", 5, "X", Decimal::from_units(900, 2), 7);
    raw("01/06/2026", 6, "a", Decimal::from_units(900, 2), 7);
    raw("02/06/2026", 1, "A", Decimal::from_units(2575, 2), 99);  // nobody's: zeros, not the last employee's
    raw("02/06/2026", 2, "A", Decimal::from_units(700, 2), 8);
    // A card with schedule 11, unlike the employee's 4, so that overwriting it would show.
    here.db.insert(pfeces, {7, day("01/06/2026"), 11});
    convert();

    // Seven marks in the two days' input give an entry or exit each except for the two letters
    // left aside, and the repeated entry gives none of its own. The time 25.75 becomes 25:75
    // unchanged.
    EXPECT_THAT(punches(),
                ElementsAre("7 01/06/26 E 8:5 3 2 3 5", "7 01/06/26 S 17:30 3 2 3 5", "7 01/06/26 S 24:0 3 2 3 5",
                            "8 02/06/26 E 7:0 3 6 1 9", "99 02/06/26 E 25:75 3 0 0 0"));
    // The first of the two equal entries carried authoriser 4 and the second 0. The punch made
    // first keeps its value.
    EXPECT_EQ(here.db.find_or_blank(phores, 7, day("01/06/2026"), "E", 8, 5).pautoriza, 4);
    // A card that was there keeps its schedule; a new one takes the employee's.
    EXPECT_EQ(here.db.find_or_blank(pfeces, 7, day("01/06/2026")).hiscodhor, 11);
    EXPECT_EQ(here.db.find_or_blank(pfeces, 8, day("02/06/2026")).hiscodhor, 2);
    EXPECT_EQ(here.db.find_or_blank(pfeces, 99, day("02/06/2026")).hiscodhor, 0);
    // One card for each employee and date: two marks of the same day share one, and the card
    // stored beforehand is reused.
    EXPECT_EQ(here.db.rows(pfeces).count(), 3);
    // The other letters stay as they came, never converted.
    EXPECT_EQ(here.db.find_or_blank(reloj, day("01/06/2026"), 5).xrelconv, "");
    EXPECT_EQ(here.db.find_or_blank(reloj, day("01/06/2026"), 1).xrelconv, "S");
}

TEST_F(ClockImport, ConvertsEachRawMarkOnceAndAgainOnlyOnceCorrected) {
    raw("01/06/2026", 1, "A", Decimal{8}, 7);
    raw("01/06/2026", 2, "B", Decimal{12}, 7);
    convert();
    const auto first = punches();
    // Nothing has changed since the first run, so the flags set by it keep the same marks from
    // being converted again.
    convert();
    EXPECT_EQ(punches(), first);

    // A punch deleted by hand does not come back, because its raw mark is still flagged as
    // converted. The entry keeps branch 3 although this run was given 5.
    here.db.remove(phores, 7, day("01/06/2026"), "S", 12, 0);
    convert(5);
    EXPECT_THAT(punches(), ElementsAre("7 01/06/26 E 8:0 3 2 3 5"));

    // A mark corrected where its punch was not remembered, as by an older program, is converted as a new one.
    const Reloj stored = here.db.find_or_blank(reloj, day("01/06/2026"), 2);
    // The update takes the row as it was and the row as it should be, so an untouched copy is
    // needed.
    Reloj corrected = stored;
    corrected.xrelhora = Decimal::from_units(1215, 2);
    // An empty flag makes the mark pending again. The next run stores 12:15 with its own branch,
    // 5, while the entry made earlier keeps 3.
    corrected.xrelconv = "";
    here.db.update(reloj, stored, corrected);
    convert(5);
    EXPECT_THAT(punches(), ElementsAre("7 01/06/26 E 8:0 3 2 3 5", "7 01/06/26 S 12:15 5 2 3 5"));
}

TEST_F(ClockImport, TwoRunsAtOnceAndACardHeldElsewhereStoreEachPunchOnce) {
    raw("01/06/2026", 1, "A", Decimal{8}, 7);
    raw("01/06/2026", 2, "B", Decimal{12}, 7);
    TestStation other{here.folder, "OTRO"};
    // Holds the card that both marks need, so the first station's conversion has to wait.
    RecordLock held = other.db.try_lock(pfeces, {7, day("01/06/2026")});
    // Runs once, while the first station is waiting. The holder of the lock converts both marks as
    // branch 4 and then lets go, so the first station resumes with its work already done.
    here.ui.once_between_tries([&] {
        int branch = 4;
        primport(other.ws, branch);
        held.release();
    });
    convert();
    EXPECT_THAT(here.ui.waits, told_only("PFECES reservado por otro"));
    // Branch 4 on both punches shows that the second station stored them and that the first,
    // running with branch 3, neither repeated nor replaced them.
    EXPECT_THAT(punches(), ElementsAre("7 01/06/26 E 8:0 4 2 3 5", "7 01/06/26 S 12:0 4 2 3 5"));
    EXPECT_EQ(here.db.rows(pfeces).count(), 1);
}

TEST_F(ClockImport, ReadsTheMarksOfThePeriodOnceFromTheFolderOfTheDrive) {
    // Maps a drive letter to a folder. It is asked for as c and later as C, and both lead to the
    // same place.
    here.settings.set("drives/c", "reloj");
    // Lines end in CR and LF here and in LF alone further down. The mark of 31/05 is outside the
    // period, the small a is stored as A, and the time 25.05 is accepted.
    file(
        "fecha;hora;tecla;funcionario;autoriza\r\n"
        "31/05/2026;8.00;A;7;0\r\n"
        "01/06/2026;8.05;a;7;3\r\n"
        "01/06/2026;17.30;B;7;0\r\n"
        "02/06/2026;25.05;E;8;0\r\n",
        "reloj");
    read("01/06/2026", "30/06/2026", "c");
    const auto first = marks();
    // Order numbers start again at 1 for each date, in the order of the file.
    EXPECT_THAT(first, ElementsAre("01/06/26/1 A 8.05 7 3", "01/06/26/2 B 17.30 7 0", "02/06/26/1 E 25.05 8 0"));
    EXPECT_EQ(here.ui.status_messages.back(), "Marcas del reloj agregadas: 3");

    // A second read adds only what is new, after the marks of its date.
    file("fecha;hora;tecla;funcionario;autoriza\n01/06/2026;8.05;A;7;3\n01/06/2026;12.00;B;8;0\n", "reloj");
    // The mark of 8.05 is already stored and is passed over. The one of 12.00 is new and becomes
    // number 3, after the two of that date.
    read("01/06/2026", "30/06/2026", "C");
    EXPECT_EQ(marks().size(), 4u);
    EXPECT_EQ(here.db.find_or_blank(reloj, day("01/06/2026"), 3).xrelpers, 8);
    EXPECT_EQ(here.ui.status_messages.back(), "Marcas del reloj agregadas: 1");
}

TEST_F(ClockImport, AddsNothingFromAFileThatItCannotReadWholeAndSaysWhichFieldIsWrong) {
    const Text heading = "fecha;hora;tecla;funcionario;autoriza\n";
    // Each line is tried with the error expected for it. A single decimal counts as tens of
    // minutes: 8.6 is 8.60, and so above 59. In the last case the length of the whole line is what
    // is refused.
    const struct {
        Text line;
        Text wrong;
    } cases[]{
        {"01/06/2026;8.5x;B;7;0", "la hora \"8.5x\" no es horas, un punto y dos cifras de minutos"},
        {"01/06/2026;19,05;B;7;0", "la hora \"19,05\" no es horas, un punto y dos cifras de minutos"},
        {"01/06/2026;8.001;A;7;0", "la hora \"8.001\" no es horas, un punto y dos cifras de minutos"},
        {"01/06/2026;100.00;A;7;0", "la hora \"100.00\" pasa de 99.99"},
        {"01/06/2026;999.99;A;7;0", "la hora \"999.99\" pasa de 99.99"},
        {"01/06/2026;8.75;A;7;0", "la hora \"8.75\" tiene más de 59 minutos"},
        {"01/06/2026;8.6;A;7;0", "la hora \"8.6\" tiene más de 59 minutos"},
        {"32/06/2026;8.00;A;7;0", "la fecha \"32/06/2026\" no es un día del calendario escrito dd/mm/aaaa"},
        {"1/6/26;8.00;A;7;0", "la fecha \"1/6/26\" no es un día del calendario escrito dd/mm/aaaa"},
        {"01/06/2026;8.00;AB;7;0", "la tecla \"AB\" tiene más de un carácter"},
        {"01/06/2026;8.00;A;-7;0", "el funcionario \"-7\" no es un número entero de 0 a 999999"},
        {"01/06/2026;8.00;A;7;1234567", "la autorización \"1234567\" no es un número entero de 0 a 999999"},
        {"01/06/2026;8.00;A;7", "tiene 4 campos, y una marca tiene 5 separados por punto y coma"},
        {"01/06/2026;8.00;A;7;0;" + Text(300, u'0'), "tiene más de 200 caracteres"},
    };
    for (const auto& [line, wrong] : cases) {
        file(heading + "01/06/2026;8.05;A;7;0\n" + line + "\n");
        EXPECT_EQ(failure_of([&] { read("01/06/2026", "30/06/2026"); }),
                  "No se puede leer la línea 3 del archivo del reloj: " + wrong + ".");
    }
    file("01/06/2026;8.05;A;7;0\n");
    EXPECT_EQ(failure_of([&] { read("01/06/2026", "30/06/2026"); }),
              "No se puede leer la línea 1 del archivo del reloj: la primera línea debe ser el encabezado "
              "fecha;hora;tecla;funcionario;autoriza.");
    here.folder.write("reloj.txt", {});
    QFile::remove(here.folder.path_of("reloj.txt"));
    EXPECT_EQ(failure_of([&] { read("01/06/2026", "30/06/2026"); }),
              "No se encontró el archivo del reloj " + here.folder.path_of("reloj.txt"));
    // A drive that is not a letter is refused as such, with no mention of the file.
    EXPECT_EQ(failure_of([&] { read("01/06/2026", "30/06/2026", "1"); }), "Verificar unidad de disco");
    EXPECT_TRUE(marks().empty());
}

// A character outside the basic plane, two units of UTF-16, is a key of one character.
TEST_F(ClockImport, TakesAKeyOfOneCharacterOutsideTheBasicPlane) {
    // Text holds this character as two units, so a limit of one unit would refuse it. The limit on
    // the key has to count whole characters.
    file("fecha;hora;tecla;funcionario;autoriza\n01/06/2026;8.05;\U0001D538;7;0\n");
    read("01/06/2026", "30/06/2026");
    EXPECT_THAT(marks(), ElementsAre("01/06/26/1 \U0001D538 8.05 7 0"));
}

// Blank lines cost little each, but a file may hold a thousand million of them.
TEST_F(ClockImport, HearsEscAmongBlankLinesAndThenAddsNothing) {
    // The only mark comes after the blank lines, so Esc has to be noticed while they are being
    // skipped.
    file("fecha;hora;tecla;funcionario;autoriza\n" + Text(100'000, u'\n') + "01/06/2026;8.05;A;7;0\n");
    here.ui.on_escape_poll = [] { return true; };
    // Esc asks before it cancels. With yes, the read ends in Cancelled and the table stays empty.
    here.ui.expect_box("Cancela el programa (S/N)?", Answer::yes);
    EXPECT_THROW(read("01/06/2026", "30/06/2026"), Cancelled);
    EXPECT_TRUE(marks().empty());
}

// A pipe that nobody writes to would keep the import waiting for ever, and every other workstation's writes with it.
TEST_F(ClockImport, RefusesAtOnceByNameAClockFileThatIsNoPlainFile) {
    const Text path = here.folder.path_of("reloj.txt");
    const Text refusal = "El archivo del reloj " + path +
                         " no es un archivo común, sino una carpeta, una tubería o un dispositivo: no "
                         "se lee.";
    // Opening a pipe to read normally waits for a writer, so the kind of file has to be known
    // before the import waits on it. Asserted, since without the pipe the next check would test
    // something else.
    ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    EXPECT_EQ(failure_of([&] { read("01/06/2026", "30/06/2026"); }), refusal);
    QFile::remove(path);
    // A folder of the same name gets the same refusal, which covers both kinds in one message.
    ASSERT_TRUE(QDir{here.folder.path()}.mkdir("reloj.txt"));
    EXPECT_EQ(failure_of([&] { read("01/06/2026", "30/06/2026"); }), refusal);
    QDir{here.folder.path()}.rmdir("reloj.txt");

    file("fecha;hora;tecla;funcionario;autoriza\n01/06/2026;8.05;A;7;0\n");
    // The owner may write but not read, so the failure must be reported as one of permission.
    QFile::setPermissions(path, QFile::WriteOwner);
    // Dropping the effective user works only when the test runs as root; for others the call fails
    // and nothing changes.
    const bool was_root = seteuid(65534) == 0;  // root reads anything
    const Text failure = failure_of([&] { read("01/06/2026", "30/06/2026"); });
    // The real user is still root, which is what allows the way back. The failure is collected
    // first and compared after this, so the rest of the test runs with its usual rights again.
    EXPECT_TRUE(!was_root || seteuid(getuid()) == 0);
    EXPECT_EQ(failure, "No hay permiso para leer el archivo del reloj " + path);
    EXPECT_TRUE(marks().empty());
}

}  // namespace
}  // namespace qev
