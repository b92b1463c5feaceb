// A disk that fills up, a folder that cannot be written and a database file that is damaged.
#include <csignal>
#include <gmock/gmock.h>
#include <random>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QScopeGuard>

#include "platform/exporting/export.h"
#include "platform/printing/print_jobs.h"
#include "programs/database_maintenance.h"
#include "programs/journal_maintenance.h"
#include "support/books.h"
#include "support/outside_tool.h"
#include "support/small_books_fixture.h"

namespace qev {
namespace {

using testing::IsEmpty;

// What failure_of answers when the action went through; the loops below give more room until they
// see it.
const Text succeeded = "(no failure)";

// No file can be written past `bytes` meanwhile.
Text failure_with_room_for(rlim_t bytes, const std::function<void()>& action) {
    // Only the soft limit is lowered. The hard one keeps its value, so the guard can raise the
    // soft one again without privileges.
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit small{bytes, usual.rlim_max};
    // Ignored, the signal no longer ends the process, and a write past the limit fails with an
    // error that the program can report. It stays ignored after the return, as only the limit is
    // put back.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    const auto restoring = qScopeGuard([&] { setrlimit(RLIMIT_FSIZE, &usual); });
    return failure_of(action);
}

// Enough for a file to be written in several batches, each while the next is made.
constexpr int exported_rows = 5000;

struct FailingDisk : SmallBooks {
    // The rows of five tables as text, so that two states of the books can be compared whole.
    std::vector<Text> books() { return contents(here.db, {&cabast, &linast, &pieast, &cosame, &numast}); }
    void post() { add_entry(here.db, entry_of("15/03/2026", std::vector(200, debit(101, 40, 1)))); }

    // The name ends in .pdf for each format, so that one path serves all the checks; `format`
    // alone decides what is written.
    void export_lines(const Text& format) {
        Export<Linast> sheet{ws, {"salida.pdf", format}};
        sheet.column("Concepto", &Linast::line_conce);
        sheet.column("Importe", &Linast::imp_mn);
        sheet.run(std::vector(exported_rows, Linast{.imp_mn = 1234.5_d, .line_conce = "Venta al contado"}));
    }
    void save_pdf() {
        Document document{"Diario", a4};
        for (int page = 0; page < 20; ++page) {
            document.start_page();
            document.add({.left = 20, .right = 200}, "Venta al contado");
        }
        // The answer is set before the call, since the path is asked for while the document is
        // being saved.
        here.ui.will_choose(here.folder.path_of("salida.pdf"));
        save_as_pdf(here.ui, here.settings, document);
    }
};

TEST_F(FailingDisk, AChangeThatDoesNotFitLeavesTheBooksAsTheyWere) {
    if (testing_on_postgresql()) GTEST_SKIP() << "The server writes its own files, out of this process's limits";
    for (const std::function<void()>& change : {std::function{[&] { post(); }}, {[&] { prenast(ws); }}}) {
        // Taken anew for each change, because the one before ended by succeeding and altered the
        // books.
        const std::vector<Text> before = books();
        // First the log does not fit, and then it is written only in part.
        rlim_t room = 0;
        // The room goes 0, 10'000, 21'666, 35'277 and so on, growing faster as it gets larger, and
        // the loop ends at the first that is enough. A failed try must leave the books unchanged
        // for the next to start from the same state.
        for (Text failure; (failure = failure_with_room_for(room, change)) != succeeded; room += 10'000 + room / 6) {
            ASSERT_TRUE(failure.contains("disco. La operación no se realizó.")) << failure.toStdString();
            ASSERT_EQ(books(), before) << room;
        }
        // Had the change succeeded with no room at all, the limit would not have been felt and the
        // loop would have proved nothing.
        EXPECT_GT(room, 0u);
        EXPECT_THAT(disagreements(here.db), IsEmpty());
    }
}

TEST_F(FailingDisk, TheServersOwnTroublesAreToldInSpanishEvenAtTheCommit) {
    if (!testing_on_postgresql()) GTEST_SKIP() << "The troubles are raised by the server's triggers";
    // Once is enough here: each change below is expected to fail, so the books never move.
    const std::vector<Text> before = books();
    const std::pair<QByteArray, Text> troubles[] = {{"disk_full", "No queda espacio"},
                                                    {"io_error", "No se pudo leer o escribir"},
                                                    {"read_only_sql_transaction", "No hay permiso"},
                                                    {"data_corrupted", "La base de datos está dañada"}};
    for (const auto& [condition, message] : troubles) {
        // IMMEDIATE raises the trouble at the end of the insert, DEFERRED only at the commit. A
        // trigger can be deferred only if it is a constraint trigger, which must be AFTER and FOR
        // EACH ROW.
        for (const QByteArray when : {"IMMEDIATE", "DEFERRED"}) {
            here.db.execute(QByteArray{"CREATE FUNCTION fail() RETURNS trigger LANGUAGE plpgsql AS 'BEGIN RAISE " +
                                       condition + "; END'"});
            here.db.execute(QByteArray{"CREATE CONSTRAINT TRIGGER fail AFTER INSERT ON cosame INITIALLY " + when +
                                       " FOR EACH ROW EXECUTE FUNCTION fail()"});
            // Only the start is compared, as the message may go on after it.
            EXPECT_EQ(failure_of([&] { presaco(ws, day("01/01/2026")); }).left(message.size()), message);
            EXPECT_EQ(books(), before);
            // CASCADE takes the trigger along with the function, so that the next round can create
            // both under the same names.
            here.db.execute("DROP FUNCTION fail CASCADE");
        }
    }
}

TEST_F(FailingDisk, AFileIsWholeOrElseTheFormerOneStays) {
    const Text path = here.folder.path_of("salida.pdf");
    // The workbook is handed over as an open file, because openpyxl refuses a path whose extension
    // is not a spreadsheet's, and this one ends in .pdf.
    const Text count_rows =
        "import sys, openpyxl; print(openpyxl.load_workbook(open(sys.argv[1], 'rb')).active.max_row)";
    // Each check looks for what a cut file would lack: 5000 rows and a heading make 5001 lines or
    // rows, and a PDF has its %%EOF at the very end.
    const struct {
        std::function<void()> write;
        std::function<bool()> is_whole;
    } formats[] = {
        {[&] { export_lines("CSV"); }, [&] { return here.folder.read("salida.pdf").count('\n') == exported_rows + 1; }},
        {[&] { export_lines("XLS"); },
         [&] {
             return output_of_tool("/usr/bin/python3", {"-c", count_rows, path}).toInt() == exported_rows + 1;
         }},
        {[&] { save_pdf(); }, [&] { return here.folder.read("salida.pdf").trimmed().endsWith("%%EOF"); }},
    };
    for (const auto& [write, is_whole] : formats) {
        here.folder.write("salida.pdf", "anterior");
        rlim_t room = 0;
        // The room goes 0, 300, 660, 1092: finer steps than for the database, to stop the writing
        // at many points of a smaller file.
        for (Text failure; (failure = failure_with_room_for(room, write)) != succeeded; room += 300 + room / 5) {
            ASSERT_TRUE(failure.startsWith("No se pudo")) << failure.toStdString();
            ASSERT_TRUE(failure.endsWith("Verifique el espacio en el disco.")) << failure.toStdString();
            ASSERT_EQ(here.folder.read("salida.pdf"), "anterior");
            // The former file is the only one of that name, so a failed try has left no partial
            // file beside it.
            ASSERT_EQ(QDir{here.folder.path()}.entryList({"salida*"}).size(), 1);
        }
        EXPECT_TRUE(is_whole()) << "with room for " << room;
    }
}

TEST_F(FailingDisk, NoFileIsWrittenInAReadOnlyFolder) {
    const QFile::Permissions usual = QFile::permissions(here.folder.path());
    // Read and enter, but not write, for owner, user, group and others. It is done before the
    // change of user below, while the process may still alter the folder.
    QFile::setPermissions(here.folder.path(), QFile::Permissions{0x5555});
    const bool was_root = seteuid(65534) == 0;  // root may write anywhere
    // The user comes back first, since the other one could not change the folder's permissions.
    // Only the effective user was changed, so getuid() still gives the former one.
    const auto restoring = qScopeGuard([&] {
        EXPECT_TRUE(!was_root || seteuid(getuid()) == 0);
        QFile::setPermissions(here.folder.path(), usual);
    });

    const Text refusal = "No se pudo escribir el archivo " + here.folder.path_of("salida.pdf") +
                         ". Verifique la carpeta y sus permisos.";
    EXPECT_EQ(failure_of([&] { export_lines("CSV"); }), refusal);
    EXPECT_EQ(failure_of([&] { export_lines("XLS"); }), refusal);
    EXPECT_EQ(failure_of([&] { save_pdf(); }), refusal);
}

// Here by the limit on the size of files, whose signal ends the program in the middle of the copy.
TEST_F(FailingDisk, ABackupKilledPartWayLeavesNoDatedFileThatPassesForACopy) {
    if (testing_on_postgresql()) GTEST_SKIP() << "The server's tool writes the copy, in a process of its own";
    here.clock.set(day("28/12/2026"));
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child opens a station of its own, since an SQLite connection must not be used across
        // a fork.
        TestStation there{here.folder, "COPIA"};
        there.clock.set(day("28/12/2026"));
        rlimit small{};
        getrlimit(RLIMIT_FSIZE, &small);
        small.rlim_cur = 64 * 1024;
        // The child inherits the parent's signal settings, and an earlier test may have left this
        // one ignored; the write would then merely fail and the child would live on.
        std::signal(SIGXFSZ, SIG_DFL);
        setrlimit(RLIMIT_FSIZE, &small);
        failure_of([&] { pqevback(there.ws); });
        // Reached only if the copy was not cut by the signal, and then the parent's check of the
        // status fails. _exit runs none of the destructors or exit handlers copied from the
        // parent.
        _exit(EXIT_SUCCESS);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "the copy did not reach the limit";
    for (const Text& left : QDir{here.folder.path_of("copias")}.entryList(QDir::Files))
        EXPECT_TRUE(left.startsWith("qev-incompleta-")) << left.toStdString();

    // After the killed attempt, a backup at the same date still succeeds and gets its plain name,
    // without a ".2.".
    pqevback(ws);
    const Text made = here.ui.status_messages.back();
    EXPECT_TRUE(made.startsWith("Copia de seguridad: " + here.folder.path_of("copias") + "/qev-20261228-100000-" +
                                QDir{here.folder.path()}.dirName() + '-') &&
                made.endsWith(".sqlite") && !made.contains(".2."))
        << made.toStdString();
}

TEST_F(FailingDisk, ADamagedFileGivesMessagesAndNothingWorse) {
    if (testing_on_postgresql()) GTEST_SKIP() << "The server's files are not this process's to damage";
    constexpr int page = 4096;
    // Only qev.sqlite is read and damaged below, so rows still in the log would be missing from
    // it.
    here.folder.fold_log_into_file();
    const QByteArray sound = here.folder.read("qev.sqlite");
    const QByteArray empty = TestFolder{}.read("qev.sqlite");
    std::vector<qsizetype> pages_with_rows;
    // The first page is passed over. A page counts as having rows if it differs from the same page
    // of a database without them; past the end of that one, mid gives nothing and the page differs
    // too.
    for (qsizetype start = page; start < sound.size(); start += page)
        if (sound.mid(start, page) != empty.mid(start, page)) pages_with_rows.push_back(start);

    // A fixed seed, so that a round that fails does the same damage when it is run again.
    std::mt19937 random{7};
    int told = 0;
    for (int round = 0; round < 60; ++round) {
        QByteArray damaged = sound;
        // From 1 to 20 bytes are hit: one time in four among the first 16 of a page, otherwise
        // among its last 400, offsets 3696 to 4095.
        for (int hits = 1 + random() % 20; hits > 0; --hits) {
            // A page has its directory at its start, and fills with rows from its end.
            const int offset = random() % 4 == 0 ? random() % 16 : page - 1 - random() % 400;
            damaged[pages_with_rows[random() % pages_with_rows.size()] + offset] = static_cast<char>(random());
        }
        // Six of the 60 rounds also cut the file short, at a length from 4096 to one byte less
        // than the whole, so the first page is still there.
        if (round % 10 == 0) damaged.truncate(page + random() % (sound.size() - page));
        const TestFolder copy{TestFolder::Tables::none};
        copy.write("qev.sqlite", damaged);
        Database db{here.ui};
        Workstation other{"OTRO", db, here.ui, here.printer, here.clock, here.settings, here.programs};
        // Run in this order on one connection: the first step opens the damaged copy, and the
        // others are tried even when it or another has failed.
        const std::function<void()> work[] = {
            [&] { db.open_local(Settings{copy.path()}, cabast); },
            [&] {
                contents(db, {&cabast, &linast, &cosame});
            },
            [&] { reverse_entry(db, 9, 1); },
            [&] { delete_entry(db, 10); },
            [&] { presaco(other, day("01/01/2026")); },
            [&] { prenast(other); },
        };
        // Either it worked, or it says what is wrong, or it is refused as it would be on sound tables.
        for (const auto& step : work) {
            // The general database error would mean that the damage was not recognised, so it is
            // the one outcome that is not accepted.
            const Text outcome = failure_of(step);
            told += outcome.contains("dañada");
            ASSERT_FALSE(outcome.startsWith("Error en la base de datos")) << round << ": " << outcome.toStdString();
        }
    }
    // Of 360 outcomes, six steps in each of 60 rounds, more than 50 must name the damage;
    // otherwise the hits would have missed what the steps read.
    EXPECT_GT(told, 50);
}

}  // namespace
}  // namespace qev
