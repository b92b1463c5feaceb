// The company's files while it is open: the engine's locks on them hold, however the program is used.
#include <unistd.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include "platform/core/outside_file.h"
#include "platform/screens/desktop.h"
#include "programs/menus.h"
#include "programs/startup.h"
#include "programs/timecards.h"
#include "schema/geography.h"
#include "support/clerk.h"
#include "support/outside_tool.h"

namespace qev {
namespace {

// What another workstation, on its own, counts in the company.
Text countries_seen_elsewhere(const TestFolder& folder) {
    return output_of_tool("sqlite3", {folder.path_of("qev.sqlite"), "SELECT count(*) FROM paises"}).trimmed();
}

// A second name of the same file, as `ln` makes one.
Text second_name(const TestFolder& folder, const Text& of, const Text& name) {
    const Text path = folder.path_of(name);
    EXPECT_EQ(::link(QFile::encodeName(folder.path_of(of)).constData(), QFile::encodeName(path).constData()), 0);
    return path;
}

// The program's file dialog on the company's folder lists none of the company's files and looks into no file to tell
// its kind, and the engine keeps its locks. Nor does a dialog to save list qev.ini, which nothing is to be saved over.
TEST(CompanyFiles, AFileDialogOnTheCompanysFolderLeavesTheEngineItsLocks) {
    if (testing_on_postgresql()) GTEST_SKIP() << "The server's files are not in the folder";
    Clerk clerk;
    Database& db = clerk.db;
    db.insert(paises, {.cod_pais = 1, .des_pais = "URUGUAY"});
    const Text working = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(clerk.folder.path()));
    const auto returning = qScopeGuard([&] { QDir::setCurrent(working); });

    clerk.folder.write("diario.xlsx", "");
    clerk.folder.write("qev.ini", "");
    second_name(clerk.folder, "qev.sqlite", "segundo.xlsx");
    QStringList listed;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        const auto list = [&] {
            listed.clear();
            for (const QAbstractItemView* view : dialog->findChildren<QAbstractItemView*>()) {
                const QAbstractItemModel& shown = *view->model();
                for (int row = 0; row < shown.rowCount(view->rootIndex()); ++row)
                    listed << shown.index(row, 0, view->rootIndex()).data().toString();
            }
        };
        // The folder is read on a thread of the dialog's.
        for (list(); !listed.contains("diario.xlsx"); list()) QApplication::processEvents(QEventLoop::AllEvents, 10);
        dialog->grab();  // as the clerk sees it, each file with its icon and kind
        list();
        dialog->reject();
    });
    const FileRequest request{.purpose = FileRequest::Purpose::save, .caption = "Exportar", .filter = "Todos (*)"};
    EXPECT_EQ(clerk.ws.ui.desktop().Desktop::choose_file(request), "");
    EXPECT_TRUE(listed.contains("diario.xlsx"));
    for (const char* own :
         {"qev.sqlite", "qev.sqlite-wal", "qev.sqlite-shm", "qev.locks", "qev.turn", "qev.ini", "segundo.xlsx"})
        EXPECT_FALSE(listed.contains(own)) << own << " was listed";

    EXPECT_EQ(countries_seen_elsewhere(clerk.folder), "1");
    db.insert(paises, {.cod_pais = 2, .des_pais = "ARGENTINA"});
    EXPECT_TRUE(QFile::exists(clerk.folder.path_of("qev.sqlite-wal")));
    EXPECT_EQ(countries_seen_elsewhere(clerk.folder), "2");
}

// The toolkit's own file dialog, as its other dialogs open one, lists every file of the folder and looks into each
// whose name does not tell its kind, the database's log and its index among them, opening and closing a descriptor of
// each. The engine's locks are held through descriptions of its own, which no such closing lets go.
TEST(CompanyFiles, TheToolkitsOwnFileDialogLookingIntoTheCompanysFilesLeavesTheEngineItsLocks) {
    if (testing_on_postgresql()) GTEST_SKIP() << "The server's files are not in the folder";
    fails_if_it_hangs_for(std::chrono::seconds{30});
    Clerk clerk;
    clerk.db.insert(paises, {.cod_pais = 1, .des_pais = "URUGUAY"});
    QFileDialog dialog{nullptr, "Imprimir en un archivo", clerk.folder.path()};
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.show();
    const auto kinds_shown = [&] {
        QStringList kinds;
        for (const QAbstractItemView* view : dialog.findChildren<QAbstractItemView*>()) {
            const QAbstractItemModel& shown = *view->model();
            for (int row = 0; row < shown.rowCount(view->rootIndex()); ++row) {
                const QModelIndex name = shown.index(row, 0, view->rootIndex());
                if (!name.data().toString().startsWith("qev.sqlite")) continue;
                name.data(Qt::DecorationRole);
                kinds << shown.index(row, 2, view->rootIndex()).data().toString();
            }
        }
        kinds.removeAll("");
        return kinds.size();
    };
    // The folder is read, and each file's kind found, on a thread of the dialog's.
    while (kinds_shown() < 3) QApplication::processEvents(QEventLoop::AllEvents, 10);
    dialog.grab();
    dialog.close();

    EXPECT_EQ(countries_seen_elsewhere(clerk.folder), "1");
    EXPECT_TRUE(QFile::exists(clerk.folder.path_of("qev.sqlite-wal"))) << "the tool took itself for the last";
    clerk.db.insert(paises, {.cod_pais = 2, .des_pais = "ARGENTINA"});
    EXPECT_EQ(countries_seen_elsewhere(clerk.folder), "2");
}

// "qev.sqlite" typed to be saved as a spreadsheet is saved as qev.sqlite.xlsx, and the only question asked, when that
// file is there, is whether to replace it: never one about the database, which is not written.
TEST(CompanyFiles, TheirNamesTypedInASaveDialogAskOnlyAboutTheFileThatIsWritten) {
    Clerk clerk;
    const Text working = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(clerk.folder.path()));
    const auto returning = qScopeGuard([&] { QDir::setCurrent(working); });
    if (!QFile::exists(clerk.folder.path_of("qev.sqlite"))) clerk.folder.write("qev.sqlite", "");
    const Text written = clerk.folder.path_of("qev.sqlite.xlsx");
    for (const bool exists : {false, true}) {
        SCOPED_TRACE(exists ? "qev.sqlite.xlsx there" : "qev.sqlite.xlsx not there");
        if (exists) clerk.folder.write("qev.sqlite.xlsx", "");
        QStringList asked;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_TRUE(dialog);
            auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
            ASSERT_TRUE(name);
            // Each question is answered yes as it comes.
            QTimer answering;
            QObject::connect(&answering, &QTimer::timeout, [&] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    asked << box->text().simplified();
                    box->button(QMessageBox::Yes)->click();
                }
            });
            answering.start(0);
            QTest::keyClicks(name, "qev.sqlite");
            QTest::keyClick(name, Qt::Key_Return);
            if (dialog->isVisible()) dialog->reject();
        });
        const FileRequest request{.purpose = FileRequest::Purpose::save, .filter = "Excel (*.xlsx)"};
        EXPECT_EQ(clerk.ws.ui.desktop().Desktop::choose_file(request), written);
        EXPECT_EQ(asked.size(), exists ? 1 : 0) << asked.join('\n').toStdString();
        for (const Text& question : asked) EXPECT_TRUE(question.contains("qev.sqlite.xlsx")) << question.toStdString();
    }
}

// A second name of qev.sqlite in the company's folder is qev.sqlite on every road that reads a file from outside, and
// is refused as it is; the engine's locks stay meanwhile, so that another process deletes no log under this one, and
// this one's next write is not lost, which the count of the rows shows.
TEST(CompanyFiles, ASecondNameOfTheDatabaseIsRefusedOnEveryRoadThatReadsAFile) {
    if (testing_on_postgresql()) GTEST_SKIP() << "The server's files are not in the folder";
    Clerk clerk;
    const struct {
        const char* road;
        const char* name;
        const char* what;
        std::function<Text()> refusal;
    } roads[]{
        {"F1 at the log-in", "APPHLP.HLP", "El archivo de ayuda",
         [&] {
             clerk.log_in_as(0).run([&] { uentrada(clerk.ws); }).key("F1");
             const auto* help = clerk.active_window()->findChild<QTextBrowser*>();
             const Text shown = help ? help->toPlainText() : Text{};
             clerk.esc().esc();
             return shown;
         }},
        {"the clock's file", "reloj.txt", "El archivo del reloj",
         [&] {
             Date first = date_from_ymd(2026, 1, 1), last = date_from_ymd(2026, 12, 31);
             Text drive = "C";
             return failure_of([&] { xrimport(clerk.ws, first, last, drive); });
         }},
        {"a menu file", "menu.qev", "El archivo de menús",
         [&] {
             clerk.ui.will_choose(clerk.folder.path_of("menu.qev"));
             return failure_of([&] { pcargame(clerk.ws); });
         }},
    };
    int countries = 0;
    for (const auto& road : roads) {
        SCOPED_TRACE(road.road);
        ++countries;
        clerk.db.insert(paises, {.cod_pais = countries, .des_pais = "PAIS"});
        const Text path = second_name(clerk.folder, "qev.sqlite", road.name);
        EXPECT_EQ(road.refusal(), Text{road.what} + u' ' + path +
                                      " es uno de los archivos de la base de datos de la empresa: no se abre.");
        ASSERT_TRUE(QFile::remove(path));

        EXPECT_EQ(countries_seen_elsewhere(clerk.folder), Text::number(countries));
        ++countries;
        clerk.db.insert(paises, {.cod_pais = countries, .des_pais = "PAIS"});
        EXPECT_EQ(countries_seen_elsewhere(clerk.folder), Text::number(countries));
    }
}

// The one way the program opens a file from outside never opens one of the company's, whatever the clerk picks.
TEST(CompanyFiles, AreNeverOpenedAsAFileFromOutside) {
    const TestFolder folder{TestFolder::Tables::none};
    folder.write("reloj.txt", "1");
    ASSERT_TRUE(QFile::link(folder.path_of("qev.sqlite"), folder.path_of("enlace.txt")));
    folder.write("qev.turn", "x");
    second_name(folder, "qev.turn", "segundo.txt");
    for (const char* name :
         {"qev.sqlite", "qev.sqlite-wal", "qev.sqlite-shm", "qev.locks", "qev.turn", "enlace.txt", "segundo.txt"}) {
        folder.write(name, "x");
        const Text path = folder.path_of(name);
        EXPECT_EQ(
            failure_of([&] { read_outside_file(folder.path(), path, "el archivo del reloj", 1024); }),
            "El archivo del reloj " + path + " es uno de los archivos de la base de datos de la empresa: no se abre.")
            << name;
    }
    EXPECT_EQ(read_outside_file(folder.path(), folder.path_of("reloj.txt"), "el archivo del reloj", 1024), "1");
}

}  // namespace
}  // namespace qev
