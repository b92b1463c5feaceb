// The terminal.
#include <gmock/gmock.h>

#include <QFile>

#include "programs/database_maintenance.h"
#include "support/test_station.h"

namespace qev {
namespace {

class Shell : public testing::Test {
protected:
    // The terminal is found on a PATH of the test's own.
    void run_with_path(const Text& path) {
        const QByteArray before = qgetenv("PATH");
        qputenv("PATH", path.toUtf8());
        here.ui.expect_box("Digite EXIT y Pulse Enter para volver a QEV");
        failure = failure_of([&] { dosshell(here.ws); });
        qputenv("PATH", before);
    }

    TestStation here;
    TestFolder tools{TestFolder::Tables::none};
    Text failure;
};

TEST_F(Shell, OpensTheTerminalInTheWorkingFolderWaitsForItAndReportsAMissingOne) {
    // The terminal says where it runs only once the workstation has shown that it waits for it, a minute at most.
    here.ui.on_keep_alive = [&] { tools.write("esperado", ""); };
    tools.write("x-terminal-emulator",
                "#!/bin/sh\nfor i in $(seq 6000); do [ -e " + tools.path_of("esperado").toUtf8() +
                    " ] && break; sleep 0.01; done\npwd > " + tools.path_of("donde").toUtf8() + "\n");
    QFile::setPermissions(tools.path_of("x-terminal-emulator"), QFile::ReadOwner | QFile::ExeOwner);
    run_with_path(tools.path() + ":/bin:/usr/bin");
    EXPECT_EQ(failure, "(no failure)");
    EXPECT_EQ(tools.read("donde"), here.ws.settings.folder().toUtf8() + '\n');

    run_with_path(here.folder.path());
    EXPECT_EQ(failure, "No se pudo abrir la terminal");
}

}  // namespace
}  // namespace qev
