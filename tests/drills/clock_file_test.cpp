// Clock files as they come from the field: in another encoding, with lines that cannot be read, naming employees that
// nobody hired, and very long. QEV_CLOCK_LINES sets the length of the long one (a million, for the full drill).
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <QElapsedTimer>
#include <QFile>
#include <QStringEncoder>

#include "programs/timecards.h"
#include "schema/employees.h"
#include "schema/payroll_preferences.h"
#include "schema/timecards.h"
#include "support/clerk.h"

namespace qev {
namespace {

// The import compares the first line of a file with this, and quotes it when it refuses one.
const QByteArray heading = "fecha;hora;tecla;funcionario;autoriza";
// The literal is in pieces because \0 followed by 2 in a single one would be read as the octal
// escape \02. Its size must come from sizeof, less the closing NUL, since a length found by
// looking for a NUL would stop in the middle of the number.
constexpr char with_nul[] =
    "\n01/06/2026;8.05;A;1\0"
    "2;0\n";

Text long_date(Date date) {
    return Text{"%1/%2/%3"}.arg(date.day(), 2, 10, QChar{'0'}).arg(date.month(), 2, 10, QChar{'0'}).arg(date.year());
}

QByteArray in_utf16(const Text& text, QStringConverter::Encoding encoding, bool with_mark) {
    QStringEncoder encoder{encoding, with_mark ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default};
    return encoder.encode(text);
}

class ClockFile : public testing::Test {
protected:
    // Answers what went wrong, or the marks added.
    Text read(const Text& from, const Text& to) {
        // An import that fails is known by the text of its failure; one that succeeds, by the last
        // message it left on the status line.
        Date first = day(from), last = day(to);
        Text drive = "A";
        const Text failure = failure_of([&] { xrimport(here.ws, first, last, drive); });
        return failure == "(no failure)" ? here.ui.status_messages.back() : failure;
    }

    // A clock's month: every employee's four marks a day, in order of time.
    void write_month(Date first, int lines, const QByteArray& last_line = {}) {
        QFile file{here.folder.path_of("reloj.txt")};
        ASSERT_TRUE(file.open(QFile::WriteOnly));
        file.write(heading + "\r\n");
        // One employee more than the division gives, so that the marks never run past the 28th
        // day, which each month has. For 60,000 lines that is 536 employees and 2,144 lines a day,
        // and the last line falls on day 27 counted from 0.
        const int employees = 1 + lines / (28 * 4);
        const char* const times[]{"8.00", "12.00", "13.00", "17.30"};
        const char* const keys[]{"A", "B", "D", "E"};
        for (int line = 0; line < lines; ++line) {
            const int day = line / (employees * 4), turn = line % 4, employee = 1 + line / 4 % employees;
            file.write(
                Text{"%1;%2;%3;%4;0\r\n"}.arg(long_date(first + day), times[turn], keys[turn]).arg(employee).toUtf8());
        }
        // Written as given, with no line end added, so a caller can leave the file's last line
        // unfinished.
        file.write(last_line);
    }

    // The highest memory the process has held so far, which Linux gives in kilobytes. It never
    // goes down, so two readings show only what was needed beyond the earlier peak.
    static long peak_kilobytes() {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return usage.ru_maxrss;
    }

    TestStation here;
};

TEST_F(ClockFile, InAnotherEncodingIsReadWholeOrRefusedByItsFirstLineThatIsNot) {
    // UTF-16 fails in two ways. Its byte-order mark is not valid UTF-8, so that file is refused
    // for its encoding; without the mark, ASCII in UTF-16 is letters with NULs between them, which
    // is valid UTF-8, and it is the heading that does not match.
    const Text mark = "01/06/2026;8.05;A;7;0";
    const struct {
        // Describes the case for the message of a failure; the contents always go to reloj.txt.
        const char* file;
        QByteArray contents;
        Text said;
    } cases[]{
        {"UTF-8 with its byte-order mark", "\xEF\xBB\xBF" + heading + "\n" + mark.toUtf8() + "\n",
         "Marcas del reloj agregadas: 1"},
        {"lines ended by CR LF", heading + "\r\n" + mark.toUtf8() + "\r\n\r\n", "Marcas del reloj agregadas: 1"},
        {"a key letter in Latin-1", heading + "\n" + mark.toUtf8() + "\n01/06/2026;8.05;\xD1;7;0\n",
         "No se puede leer la línea 3 del archivo del reloj: no es texto UTF-8."},
        {"UTF-16 with its mark", in_utf16(heading + "\n" + mark + "\n", QStringConverter::Utf16LE, true),
         "No se puede leer la línea 1 del archivo del reloj: no es texto UTF-8."},
        {"UTF-16 without it", in_utf16(heading + "\n" + mark + "\n", QStringConverter::Utf16BE, false),
         "No se puede leer la línea 1 del archivo del reloj: la primera línea debe ser el encabezado " + heading + "."},
        {"a NUL within a number", heading + QByteArray{with_nul, sizeof with_nul - 1},
         "No se puede leer la línea 2 del archivo del reloj: el funcionario \"1?2\" no es un número entero de 0 a "
         "999999."},
        {"a line cut short", heading + "\n" + mark.toUtf8() + "\n01/06/2026;8.0\r\n",
         "No se puede leer la línea 3 del archivo del reloj: tiene 2 campos, y una marca tiene 5 separados por punto y "
         "coma."},
        {"nothing at all", "", "Marcas del reloj agregadas: 0"},
        {"a key letter beyond Latin-1, in UTF-8", heading + "\n01/06/2026;8.05;Ω;7;0\n",
         "Marcas del reloj agregadas: 1"},
    };
    for (const auto& [file, contents, said] : cases) {
        here.db.rows(reloj).remove_all();
        here.folder.write("reloj.txt", contents);
        EXPECT_EQ(read("01/06/2026", "30/06/2026"), said) << file;
        if (said.startsWith("No se puede")) {
            EXPECT_FALSE(here.db.rows(reloj).any()) << file;
        }
    }
    // Looks at what the last case of the table left behind, so the case with Ω must stay last.
    EXPECT_EQ(here.db.find_or_blank(reloj, day("01/06/2026"), 1).xreltecla, "Ω");
}

TEST(ClockFileOfTheField, NamingEmployeesThatNobodyHiredIsImportedAndConvertedWithZeros) {
    Clerk clerk;
    clerk.db.insert(syjpre, {.item_pref = 0, .proctrarj = "C"});
    clerk.db.insert(person, {.cod_per = 7, .cod_local = 2, .cod_sector = 3, .cod_seccio = 5, .cod_horari = 4});
    // Employee 7 exists and has two marks; 999999, the largest number accepted, and 0 have one
    // each and no row in person. All four must be kept.
    clerk.folder.write("reloj.txt", heading + "\n01/06/2026;8.05;A;7;0\n01/06/2026;8.10;A;999999;0\n" +
                                        "01/06/2026;8.15;A;0;0\n01/06/2026;12.00;B;7;0\n");
    clerk.launch("wrimport").fill("Período", "01/06/2026").fill("-", "30/06/2026");
    clerk.fill("Marcas generadas en la sucursal", "3").confirm();
    // A box that is open holds the reason of a failure, so its text is compared in place of the
    // status and shows in the test's output.
    EXPECT_EQ(clerk.box() ? clerk.box()->text : clerk.status(), "Marcas del reloj agregadas: 4");
    EXPECT_EQ(clerk.db.rows(phores).count(), 4);
    for (const int nobody : {999999, 0}) {
        EXPECT_EQ(clerk.db.find_or_blank(pfeces, nobody, day("01/06/2026")).hiscodhor, 0);
        // With no person to copy from, the places are 0, but the branch is still the 3 typed on
        // the screen.
        const Phores punch = clerk.db.walk(phores).matching(nobody).all().at(0);
        EXPECT_EQ((std::tuple{punch.marelocal, punch.maresector, punch.mareseccio, punch.maresucuco}),
                  (std::tuple{0, 0, 0, 3}));
    }
    // Key B has become an S at 12.00, and this mark takes its place from the person, whose
    // cod_local is 2.
    EXPECT_EQ(clerk.db.find_or_blank(phores, 7, day("01/06/2026"), "S", 12, 0).marelocal, 2);
}

// A line of a terabyte, which no memory could hold, is refused by its number after its first few hundred bytes.
TEST_F(ClockFile, WithALineLongerThanAnyMarkIsRefusedByItsNumberWithoutReadingItWhole) {
    QFile file{here.folder.path_of("reloj.txt")};
    ASSERT_TRUE(file.open(QFile::WriteOnly));
    file.write(heading + "\n01/06/2026;8.05;A;7;0\n01/06/2026;");
    ASSERT_TRUE(file.resize(qint64{1} << 40)) << "a sparse file";
    file.close();
    EXPECT_EQ(read("01/06/2026", "30/06/2026"),
              "No se puede leer la línea 3 del archivo del reloj: tiene más de 200 caracteres.");
    EXPECT_FALSE(here.db.rows(reloj).any());
}

// The clock goes on writing while its file is read: the last line, without its end yet, gets more digits. It is stored
// once ended, never as it was half written, which would keep the supervisor's 1 of the clock's 12 for good.
TEST_F(ClockFile, ThatGrowsWhileItIsImportedIsStoredAsItWasCheckedAndItsLastLineOnceEnded) {
    const Text unfinished = ". La última línea del archivo no está terminada: se leerá la próxima vez.";
    write_month(day("01/07/2026"), 60'000, "28/07/2026;11.00;A;1;1");
    bool appended = false;
    // Runs when the import first writes to the database, so after the file was checked. It
    // completes the line's 1 into 12 and starts another line without an end. The flag makes it
    // append only once, though it stays set for the second import.
    here.db.before_write = [&] {
        QFile file{here.folder.path_of("reloj.txt")};
        if (!std::exchange(appended, true) && file.open(QFile::Append)) file.write("2\r\n28/07/2026;11.05;B;1;3");
    };
    EXPECT_EQ(read("01/07/2026", "31/07/2026"), "Marcas del reloj agregadas: 60000" + unfinished);
    EXPECT_TRUE(appended);
    EXPECT_EQ(here.db.rows(reloj).sum(&Reloj::xrelauto), 0) << "a supervisor's mark that the file did not have";
    // The 60,000 marks already stored are not added again. Only the line now ended comes in, with
    // its 12; the 3 of the new unfinished line is left out of the sum.
    EXPECT_EQ(read("01/07/2026", "31/07/2026"), "Marcas del reloj agregadas: 1" + unfinished);
    EXPECT_EQ(here.db.rows(reloj).sum(&Reloj::xrelauto), 12);
}

TEST_F(ClockFile, OfAMonthOfManyLinesIsReadInFlatMemoryOrNotAtAll) {
    const char* const asked = std::getenv("QEV_CLOCK_LINES");
    const int lines = asked ? std::atoi(asked) : 200'000;

    // Half as long first, so that the long one starts at the peak that the short one reached.
    write_month(day("01/06/2026"), lines / 2);
    ASSERT_EQ(read("01/06/2026", "30/06/2026"), "Marcas del reloj agregadas: " + Text::number(lines / 2));
    const long half_peak = peak_kilobytes();

    write_month(day("01/07/2026"), lines, "01/08/2026;8.00;A;1\r\n");
    EXPECT_EQ(read("01/07/2026", "31/07/2026"),
              "No se puede leer la línea " + Text::number(lines + 2) +
                  " del archivo del reloj: tiene 4 campos, y una marca tiene 5 separados por punto y coma.");
    EXPECT_EQ(here.db.rows(reloj).count(), lines / 2);

    // Opening for writing empties the file first, so the bad last line is gone and the same marks
    // can now be read.
    write_month(day("01/07/2026"), lines);
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(read("01/07/2026", "31/07/2026"), "Marcas del reloj agregadas: " + Text::number(lines));
    const qint64 reading = timer.restart();
    int branch = 1;
    primport(here.ws, branch);
    const qint64 converting = timer.elapsed();

    // The conversion also takes the marks of the first, shorter month, which were imported but not
    // yet converted: 100,000 and 200,000 by default.
    EXPECT_EQ(here.db.rows(phores).count(), lines / 2 + lines);
    // Beyond what the engine keeps at hand, which SQLite lets grow to 32 MB of pages.
    EXPECT_LT(peak_kilobytes() - half_peak, 40 * 1024) << "a file twice as long took more memory";
    // The times are only reported; no limit is set on them, for they depend on the machine.
    std::cout << lines << " lines read in " << reading << " ms and converted in " << converting << " ms; peak memory "
              << peak_kilobytes() / 1024 << " MB, " << (peak_kilobytes() - half_peak) / 1024
              << " MB above that of half as many\n";
}

}  // namespace
}  // namespace qev
