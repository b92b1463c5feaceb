/*
 * Runs small exports into a station's own folder and reads the files back, as bytes for CSV and
 * through openpyxl for spreadsheets. The fixture keeps the rows in a member that a test may change
 * before it calls run, and every run builds a new Export over them. The tests of refused or
 * interrupted exports compare the folder before and after, since the former file must survive
 * whole and nothing may be left beside it.
 */
#include "platform/exporting/export.h"

#include <sys/stat.h>

#include <QDir>

#include "platform/exporting/output_file.h"
#include "platform/exporting/row_writer.h"
#include "support/outside_tool.h"
#include "support/test_station.h"

namespace qev {
namespace {

// Each sheet's frozen corner, then its rows as type:value.
std::string read_back(const Text& path) {
    // Cell types are printed along with the values because a number stored as text would otherwise
    // look right. Empty cells at the end of a row vanish with their bars, so a blank row reads as
    // an empty line.
    const Text script = R"(
import sys, openpyxl
sys.stdout.reconfigure(encoding="utf-8")
for sheet in openpyxl.load_workbook(sys.argv[1]):
    print(sheet.title, sheet.freeze_panes)
    for row in sheet.iter_rows():
        print("|".join("" if c.value is None else f"{c.data_type}:{c.value}" for c in row).rstrip("|"))
)";
    return output_of_tool("/usr/bin/python3", {"-c", script, path}).toStdString();
}

struct Line {
    Text name;
    Date date;
    Decimal amount;
    // No value must give an empty cell, distinct from the zero in the first row.
    std::optional<int> entry;
};

struct Exports : testing::Test {
    TestStation here;
    // The rows gather awkward values: quotes, a comma and trailing blanks, a text that looks like
    // a formula, a code with leading zeros, an empty date, a date before 1900, and an amount with
    // more digits than a double holds exactly.
    std::vector<Line> lines{{"Año, \"bueno\"  ", day("28/02/2026"), -1234567.89_d, 0},
                            {"=1+1", {}, -0.05_d, std::nullopt},
                            {"007", day("31/12/1899"), 12345678901234567_d, 12}};

    // A relative file name lands in the station's folder, which is where the tests look for it.
    void run(const Destination& destination, const ExportOptions& options = {}) {
        Export<Line> sheet{here.ws, destination, options};
        sheet.column("Nombre", &Line::name);
        sheet.column("Fecha", &Line::date);
        sheet.column("Importe", &Line::amount);
        sheet.column("Asiento", &Line::entry, number(6));
        sheet.run(lines);
    }
};

TEST_F(Exports, ASpreadsheetHasRealNumbersAndDatesAndNoFormulas) {
    run({"a.xlsx", "XLS"}, {.header = "Empresa", .title = "Mayor"});
    // The panes freeze at A5 because the header, the title, a blank row and the column headings
    // take four rows. The 1899 date comes before the first day of the spreadsheet calendar and the
    // 17-digit amount would lose digits as a double, so both are kept as text.
    EXPECT_EQ(read_back(here.folder.path_of("a.xlsx")),
              "Hoja1 A5\ns:Empresa\ns:Mayor\n\n"
              "s:Nombre|s:Fecha|s:Importe|s:Asiento\n"
              "s:Año, \"bueno\"|d:2026-02-28 00:00:00|n:-1234567.89|n:0\n"
              "s:=1+1||n:-0.05\n"
              "s:007|s:31/12/1899|s:12345678901234567.00|n:12\n");
}

TEST_F(Exports, CsvIsPlainAndQuotedOnlyWhereNeeded) {
    run({"a.csv", "CSV"}, {.title = "Mayor"});
    // The apostrophe keeps a spreadsheet from running =1+1 as a formula, yet -0.05 gets none,
    // being a number and not a text. The title is not written, so the first line is always the
    // headings.
    EXPECT_EQ(here.folder.read("a.csv").toStdString(),
              "Nombre,Fecha,Importe,Asiento\r\n"
              "\"Año, \"\"bueno\"\"\",2026-02-28,-1234567.89,0\r\n"
              "'=1+1,,-0.05,\r\n"
              "007,1899-12-31,12345678901234567.00,12\r\n");
}

TEST_F(Exports, TheSpreadsheetApplicationGetsATemporaryFileEvenWithoutRows) {
    lines.clear();
    run({"", "MSE"});
    ASSERT_EQ(here.ui.opened_outside.size(), 1u);
    EXPECT_EQ(read_back(here.ui.opened_outside[0]), "Hoja1 A2\ns:Nombre|s:Fecha|s:Importe|s:Asiento\n");
    // The path was chosen by the export, not by the test, so the test removes the file itself.
    QFile::remove(here.ui.opened_outside[0]);
}

// Part of the rows would pass for all of them.
TEST_F(Exports, ACancelledOrAFailedOneLeavesTheFormerFile) {
    run({"a.dat", "CSV"});
    EXPECT_EQ(here.ui.status_messages.back(), "Archivo guardado en " + here.folder.path_of("a.dat"));
    const QByteArray former = here.folder.read("a.dat");
    // One line of headings and three rows.
    EXPECT_EQ(former.count('\n'), 4);

    // Here the user confirms the cancel, and run returns normally: an exception would fail the
    // test. The interruptions further down do leave run as exceptions.
    here.ui.on_escape_poll = [] { return true; };
    for (const char* format : {"CSV", "XLS"}) {
        here.ui.expect_box("Cancela el programa (S/N)?", Answer::yes);
        run({"a.dat", format});
        EXPECT_EQ(here.ui.status_messages.back(), "Programa cancelado por el usuario");
        EXPECT_EQ(here.folder.read("a.dat"), former);
        // The pattern would also catch a partial file left under the same base name.
        EXPECT_EQ(QDir{here.folder.path()}.entryList({"a.*"}).size(), 1);
    }

    // A failure, or a cancel heard by the tables while they were reading the rows.
    const std::vector<std::function<bool()>> interruptions{[]() -> bool { refuse("Se cortó la conexión"); },
                                                           []() -> bool { throw Cancelled{}; }};
    // Either exception is accepted; what counts is that run does not return, that the user is
    // told, and that the former file is untouched.
    for (const auto& interruption : interruptions) {
        here.ui.on_escape_poll = interruption;
        for (const char* format : {"CSV", "XLS"}) {
            try {
                run({"a.dat", format});
                ADD_FAILURE() << "not interrupted";
            } catch (const Failure&) {
            } catch (const Cancelled&) {
            }
            EXPECT_EQ(here.ui.status_messages.back(), "Exportación interrumpida: no se guardó ningún archivo");
            EXPECT_EQ(here.folder.read("a.dat"), former);
            EXPECT_EQ(QDir{here.folder.path()}.entryList({"a.*"}).size(), 1);
        }
    }
    // The folder "no" does not exist, so the file cannot be created.
    EXPECT_TRUE(failure_of([&] { run({"no/a.csv", "CSV"}); }).startsWith("No se pudo escribir el archivo"));
    EXPECT_EQ(failure_of([&] { run({"a.dbf", "DBF"}); }), "Formato de exportación desconocido: DBF");
}

// A long export is written while its next rows are made; what fails in the writing of any row fails the export.
TEST_F(Exports, ARowThatTheFileCannotHoldFailsTheExportWhereverItComes) {
    run({"a.xlsx", "XLS"});
    const std::string former = read_back(here.folder.path_of("a.xlsx"));
    // The first row, one in the middle and the last. After the last, no further row is made that
    // could bring the failure to light, so it has to surface when the export finishes.
    for (const std::size_t at : {std::size_t{0}, std::size_t{3000}, std::size_t{9999}}) {
        lines.assign(10'000, lines[0]);
        // An xlsx cell holds at most 32,767 characters.
        lines[at].name = Text(40'000, u'x');
        EXPECT_EQ(failure_of([&] { run({"a.xlsx", "XLS"}); }), "Un texto es demasiado largo para la planilla") << at;
        EXPECT_EQ(here.ui.status_messages.back(), "Exportación interrumpida: no se guardó ningún archivo");
        EXPECT_EQ(read_back(here.folder.path_of("a.xlsx")), former) << at;
    }
}

TEST_F(Exports, OnlyANewNameOrAPlainFileIsWrittenOver) {
    // Opening a pipe for writing waits for a reader, so an export that tried it would hang here
    // instead of failing.
    ASSERT_EQ(::mkfifo(QFile::encodeName(here.folder.path_of("pipe")).constData(), 0600), 0);
    ASSERT_TRUE(QDir{here.folder.path()}.mkdir("folder"));
    for (const char* name : {"pipe", "folder"}) {
        for (const char* format : {"CSV", "XLS"}) {
            EXPECT_EQ(failure_of([&] {
                          run({name, format});
                      }),
                      "No se puede escribir en " + here.folder.path_of(name) +
                          ": no es un archivo común. Elija un nombre nuevo o el de un archivo.");
        }
    }
    EXPECT_FALSE(QFileInfo{here.folder.path_of("pipe")}.isFile());
    EXPECT_TRUE(QFileInfo{here.folder.path_of("folder")}.isDir());
    // QDir::System is needed for the pipe to be listed at all. Two entries mean that no partial
    // file was left beside either name.
    EXPECT_EQ(QDir{here.folder.path()}.entryList({"pipe*", "folder*"}, QDir::AllEntries | QDir::System).size(), 2);
    run({"pipe.csv", "CSV"});
    // The second run meets the plain file made by the first. Four lines, not eight, show that it
    // was replaced and not appended to.
    run({"pipe.csv", "CSV"});
    EXPECT_EQ(here.folder.read("pipe.csv").count('\n'), 4);
}

// Not by its name, nor through a link, whether to a file, to one not made yet or to the folder, nor by a second name of
// the same file. A rollback journal written through a link would be taken for one left behind, and played back.
TEST_F(Exports, NoneReplacesAFileOfTheCompany) {
    const QDir folder{here.folder.path()};
    // The hard link below needs a file that exists.
    if (!folder.exists("qev.ini")) here.folder.write("qev.ini", "[server]\n");
    // With no journal there, reversion.csv is a link to nothing, and the last check can tell
    // whether an export created its target.
    ASSERT_FALSE(folder.exists("qev.sqlite-journal"));
    ASSERT_TRUE(QFile::link(folder.filePath("qev.sqlite"), folder.filePath("enlace.csv")));
    ASSERT_TRUE(QFile::link(folder.filePath("qev.sqlite-wal"), folder.filePath("registro.csv")));
    ASSERT_TRUE(QFile::link(folder.filePath("qev.sqlite-journal"), folder.filePath("reversion.csv")));
    ASSERT_TRUE(QFile::link(folder.path(), folder.filePath("carpeta")));
    // A hard link has no target to follow: both names are the same file, so comparing resolved
    // paths would not reveal it.
    ASSERT_EQ(::link(QFile::encodeName(folder.filePath("qev.ini")).constData(),
                     QFile::encodeName(folder.filePath("segundo.csv")).constData()),
              0);
    // Each pair is the name asked for and the company file that the refusal must name.
    std::vector<std::pair<Text, Text>> cases{{"enlace.csv", "qev.sqlite"},
                                             {"registro.csv", "qev.sqlite-wal"},
                                             {"reversion.csv", "qev.sqlite-journal"},
                                             {"carpeta/qev.locks", "qev.locks"},
                                             {"segundo.csv", "qev.ini"}};
    for (const char* name : {"qev.sqlite", "qev.sqlite-wal", "qev.sqlite-shm", "qev.turn", "qev.locks", "qev.ini"})
        cases.emplace_back(name, name);
    const auto contents = [&] {
        std::map<Text, QByteArray> all;
        for (const Text& name : folder.entryList(QDir::Files | QDir::Hidden)) all[name] = here.folder.read(name);
        return all;
    };
    // Taken after the links are made, so that they are part of both sides of the comparison.
    const auto before = contents();
    for (const auto& [written, replaced] : cases) {
        for (const char* format : {"CSV", "XLS"}) {
            EXPECT_EQ(failure_of([&] {
                          run({written, format});
                      }),
                      "No se puede escribir en " + here.folder.path_of(written) + ": reemplazaría " + replaced +
                          ", un archivo de la empresa. Elija otro nombre.");
        }
    }
    EXPECT_EQ(contents(), before);
    EXPECT_FALSE(folder.exists("qev.sqlite-wal") && !before.contains("qev.sqlite-wal"));
    EXPECT_FALSE(folder.exists("qev.sqlite-journal"));
}

TEST_F(Exports, RowsPastTheLimitGoOnInAFurtherSheet) {
    OutputFile file{here.settings, here.folder.path_of("a.xlsx")};
    // The limit of 3 counts the heading, which is repeated on each sheet. Each sheet therefore
    // holds two of the four rows.
    const auto writer = xlsx_writer(file, {.attributes = {{"N", number(3)}}}, 3);
    for (const int row : {1, 2, 3, 4}) writer->write({row});
    // The writer is closed before the file is committed, so that the workbook is complete by then.
    writer->close();
    file.commit();
    EXPECT_EQ(read_back(here.folder.path_of("a.xlsx")), "Hoja1 A2\ns:N\nn:1\nn:2\nHoja2 A2\ns:N\nn:3\nn:4\n");
}

}  // namespace
}  // namespace qev
