#include "platform/core/outside_program.h"

#include <QProcess>

namespace qev {
namespace {

constexpr int poll_ms = 50;
constexpr int longest_errors = 2000;

}  // namespace

OutsideRun run_outside(Ui& ui, const OutsideProgram& request) {
    QProcess process;
    process.setProgram(request.program);
    process.setArguments(request.arguments);
    if (!request.folder.isEmpty()) process.setWorkingDirectory(request.folder);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const auto& [name, value] : request.environment) environment.insert(name, value);
    process.setProcessEnvironment(environment);
    if (!request.keeps_output) process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardInputFile(QProcess::nullDevice());

    OutsideRun run;
    process.start();
    if (!process.waitForStarted()) return run;
    run.started = true;
    while (!process.waitForFinished(poll_ms)) {
        if (process.state() == QProcess::NotRunning) break;
        if (request.keeps_output) run.output += process.readAllStandardOutput();
        ui.keep_alive();
    }
    if (request.keeps_output) run.output += process.readAllStandardOutput();
    run.errors = Text::fromLocal8Bit(process.readAllStandardError()).trimmed().left(longest_errors);
    if (process.exitStatus() == QProcess::NormalExit) run.exit_status = process.exitCode();
    return run;
}

}  // namespace qev
