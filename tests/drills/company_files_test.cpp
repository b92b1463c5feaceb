// The company's files while it is open: the engine's locks on them hold, however the program is used.
#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QScopeGuard>
#include <QTimer>

#include "platform/core/outside_file.h"
#include "platform/screens/desktop.h"
#include "schema/geography.h"
#include "support/clerk.h"
#include "support/outside_tool.h"

namespace qev {
namespace {

// What another workstation, on its own, counts in the company.
Text countries_seen_elsewhere(const TestFolder& folder) {
    return output_of_tool("sqlite3", {folder.path_of("qev.sqlite"), "SELECT count(*) FROM paises"}).trimmed();
}

// Closing any descriptor of a file drops every lock that the process holds on it. The dialog used to look into each
// file that it listed, the company's among them; the next workstation then took itself for the last one and deleted
// the log that this one went on writing to, and its later writes were lost.
TEST(CompanyFiles, AFileDialogOnTheCompanysFolderLeavesTheEngineItsLocks) {
    if (testing_on_postgresql()) GTEST_SKIP() << "The server's files are not in the folder";
    Clerk clerk;
    Database& db = clerk.db;
    db.insert(paises, {.cod_pais = 1, .des_pais = "URUGUAY"});
    const Text working = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(clerk.folder.path()));
    const auto returning = qScopeGuard([&] { QDir::setCurrent(working); });

    clerk.folder.write("diario.xlsx", "");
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
    const FileRequest request{.purpose = FileRequest::Purpose::save, .caption = "Exportar", .filter = "Excel (*.xlsx)"};
    EXPECT_EQ(clerk.ws.ui.desktop().Desktop::choose_file(request), "");
    for (const char* own : {"qev.sqlite", "qev.sqlite-wal", "qev.sqlite-shm", "qev.locks", "qev.turn"})
        EXPECT_FALSE(listed.contains(own)) << own << " was listed";

    EXPECT_EQ(countries_seen_elsewhere(clerk.folder), "1");
    db.insert(paises, {.cod_pais = 2, .des_pais = "ARGENTINA"});
    EXPECT_TRUE(QFile::exists(clerk.folder.path_of("qev.sqlite-wal")));
    EXPECT_EQ(countries_seen_elsewhere(clerk.folder), "2");
}

// The one way the program opens a file from outside never opens one of the company's, whatever the clerk picks.
TEST(CompanyFiles, AreNeverOpenedAsAFileFromOutside) {
    const TestFolder folder{TestFolder::Tables::none};
    folder.write("reloj.txt", "1");
    ASSERT_TRUE(QFile::link(folder.path_of("qev.sqlite"), folder.path_of("enlace.txt")));
    for (const char* name : {"qev.sqlite", "qev.sqlite-wal", "qev.sqlite-shm", "qev.locks", "qev.turn", "enlace.txt"}) {
        folder.write(name, "x");
        const Text path = folder.path_of(name);
        EXPECT_EQ(
            failure_of([&] { read_outside_file(path, "el archivo del reloj", 1024); }),
            "El archivo del reloj " + path + " es uno de los archivos de la base de datos de la empresa: no se abre.")
            << name;
    }
    EXPECT_EQ(read_outside_file(folder.path_of("reloj.txt"), "el archivo del reloj", 1024), "1");
}

}  // namespace
}  // namespace qev
