// The program itself on the real display, started as a desktop starts it.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "display.h"
#include "support/testing.h"

namespace qev {
namespace {

// The desktop's environment, with no platform named to the toolkit.
QProcessEnvironment desktops_environment() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("QT_QPA_PLATFORM");
    return environment;
}

struct Started {
    bool stands = false;  // its window stood on the display
    int status = 0;
    Text said;  // on standard error
};

// Starts QEV in an empty folder, with `environment`, until its window stands or it ends.
Started start_qev(const QProcessEnvironment& environment) {
    const QTemporaryDir folder;
    QProcess qev;
    qev.setWorkingDirectory(folder.path());
    qev.setProcessEnvironment(environment);
    qev.start(QDir{QCoreApplication::applicationDirPath()}.filePath("qev"));
    if (!qev.waitForStarted()) return {};
    bool ended = false;
    while (!(ended = qev.waitForFinished(20)) && !display::has_window_titled("QEV 2002", qev.processId())) continue;
    Started started{.stands = !ended};
    if (started.stands) qev.kill();
    qev.waitForFinished();
    started.status = started.stands ? 0 : qev.exitCode();
    started.said = qev.readAllStandardError();
    return started;
}

// A Wayland session offers X beside its own: QEV runs on X, whose keys carry the moment they were typed, and tries
// nothing else first.
TEST(Platform, QevRunsOnXWhereAWaylandSessionOffersIt) {
    if (!display::trouble().isEmpty()) GTEST_SKIP() << display::trouble().toStdString();
    fails_if_it_hangs_for(std::chrono::seconds{60});
    QProcessEnvironment environment = desktops_environment();
    environment.insert("WAYLAND_DISPLAY", "wayland-0");
    environment.insert("XDG_SESSION_TYPE", "wayland");
    const Started qev = start_qev(environment);
    EXPECT_TRUE(qev.stands) << qev.said.toStdString();
    EXPECT_FALSE(qev.said.contains("wayland", Qt::CaseInsensitive)) << qev.said.toStdString();
}

// A DISPLAY left from another session names a desktop where no X server answers: QEV says which it tried, and what to
// do, before the toolkit's words.
TEST(Platform, ADisplayWhereNoXServerAnswersIsNamed) {
    fails_if_it_hangs_for(std::chrono::seconds{60});
    int number = 700;
    while (QFile::exists("/tmp/.X11-unix/X" + Text::number(number)) ||
           QFile::exists("/tmp/.X" + Text::number(number) + "-lock"))
        ++number;
    const Text stale = ':' + Text::number(number);
    QProcessEnvironment environment = desktops_environment();
    environment.insert("DISPLAY", stale);
    environment.remove("WAYLAND_DISPLAY");
    const Started qev = start_qev(environment);
    EXPECT_FALSE(qev.stands);
    EXPECT_NE(qev.status, 0);
    EXPECT_TRUE(qev.said.startsWith("QEV no puede abrir sus ventanas en el escritorio X " + stale +
                                    ", que nombra DISPLAY. Inicie QEV desde la sesión gráfica"))
        << qev.said.toStdString();
}

// What the composer tells as it starts, of a table taken in place of the user's language's and of a user's compose
// file left out, is on standard error before the window stands.
TEST(Platform, TheComposersNoteIsOnStandardErrorAtStart) {
    if (!display::trouble().isEmpty()) GTEST_SKIP() << display::trouble().toStdString();
    fails_if_it_hangs_for(std::chrono::seconds{60});
    const QTemporaryDir folder;
    const Text file = folder.filePath("XCompose");
    QFile written{file};
    ASSERT_TRUE(written.open(QIODevice::WriteOnly));
    written.write("include \"/no/such/Compose\"\n");
    written.close();
    QProcessEnvironment environment = desktops_environment();
    environment.remove("LC_ALL");
    environment.remove("LC_CTYPE");
    environment.insert("LANG", "es_UY");
    environment.insert("XCOMPOSEFILE", file);
    const Started qev = start_qev(environment);
    EXPECT_TRUE(qev.stands) << qev.said.toStdString();
    EXPECT_TRUE(qev.said.contains("QEV no puede leer el archivo de letras compuestas del usuario, " + file +
                                  ", y el idioma es_UY (LANG) no tiene una tabla que QEV pueda leer"))
        << qev.said.toStdString();
}

}  // namespace
}  // namespace qev
