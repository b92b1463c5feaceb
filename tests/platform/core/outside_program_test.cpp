// Programs of the machine, started and waited for.
#include "platform/core/outside_program.h"

#include <gmock/gmock.h>

#include <QFile>
#include <QTemporaryDir>

#include "support/scripted_ui.h"

namespace qev {
namespace {

// Checks the folder, the environment, both streams and the exit status through a small shell
// script.
TEST(OutsidePrograms, RunInTheirFolderWithTheirEnvironmentAndAnswerHowTheyEnded) {
    ScriptedUi ui;
    QTemporaryDir folder;
    const OutsideRun run = run_outside(ui, {"/bin/sh",
                                            {"-c", "pwd; echo \"$QEV_PRUEBA\"; echo queja >&2; exit 4"},
                                            folder.path(),
                                            {{"QEV_PRUEBA", "valor"}},
                                            true});
    EXPECT_EQ(run.exit_status, 4);
    EXPECT_FALSE(run.succeeded());
    EXPECT_EQ(Text::fromUtf8(run.output), folder.path() + "\nvalor\n");
    // The line end of the error text is gone, while output keeps its own.
    EXPECT_EQ(run.errors, "queja");

    EXPECT_TRUE(run_outside(ui, {"true"}).succeeded());
    // A program that cannot be started gives no exit status, which differs from one that ended
    // badly.
    EXPECT_EQ(run_outside(ui, {folder.filePath("nada")}).exit_status, std::nullopt);
    // An argument is never read by a shell.
    EXPECT_EQ(run_outside(ui, {"test", {"a;", "=", "a;"}}).exit_status, 0);
}

}  // namespace
}  // namespace qev
