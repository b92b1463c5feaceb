// The program itself on the real display, started as a desktop starts it.
#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include "display.h"
#include "support/testing.h"

namespace qev {
namespace {

// A Wayland session offers X beside its own: QEV runs on X, whose keys carry the moment they were typed, and tries
// nothing else first.
TEST(Platform, QevRunsOnXWhereAWaylandSessionOffersIt) {
    if (!display::trouble().isEmpty()) GTEST_SKIP() << display::trouble().toStdString();
    fails_if_it_hangs_for(std::chrono::seconds{60});
    const QTemporaryDir folder;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("QT_QPA_PLATFORM");
    environment.insert("WAYLAND_DISPLAY", "wayland-0");
    environment.insert("XDG_SESSION_TYPE", "wayland");
    QProcess qev;
    qev.setWorkingDirectory(folder.path());
    qev.setProcessEnvironment(environment);
    qev.start(QDir{QCoreApplication::applicationDirPath()}.filePath("qev"));
    ASSERT_TRUE(qev.waitForStarted());
    while (qev.state() == QProcess::Running && !display::has_window_titled("QEV 2002", qev.processId()))
        QThread::msleep(20);
    const bool running = qev.state() == QProcess::Running;
    qev.kill();
    qev.waitForFinished();
    const Text said = qev.readAllStandardError();
    EXPECT_TRUE(running) << said.toStdString();
    EXPECT_FALSE(said.contains("wayland", Qt::CaseInsensitive)) << said.toStdString();
}

}  // namespace
}  // namespace qev
