/*
 * Keeps the list of cases and measures what they cost. The Cases objects of the other files append
 * to one shared list as the program initialises, and it is read back through Cases::all. A Trial
 * times work inside its own process, through the unattended desktop, or in child processes: the
 * engine's shell for plain SQL, and this same executable for a crowd. Children are waited for
 * without a time limit, and one that fails fails the case with its error output.
 */
#include "bench.h"

#include <algorithm>
#include <cmath>

#include <QCoreApplication>
#include <QProcess>

#include "platform/printing/printer.h"
#include "station.h"

namespace qev::bench {
namespace {

// Below this, the time of a shell is lost in that of its start.
constexpr Seconds shell_resolution{0.001};

// Built on the first call, so a Cases object in any file can enrol whatever the order in which the
// files are initialised.
std::vector<Case>& enrolled() {
    static std::vector<Case> cases;
    return cases;
}

// With the settings that a workstation gives its own connection.
Seconds time_in_shell(const Trial& trial, const Text& statements) {
    QProcess shell;
    Text settings;
    if (trial.engine == Engine::sqlite) {
        shell.setProgram("sqlite3");
        shell.setArguments({"-bail", "-csv", "qev.sqlite"});
        // SQLite opens its file lazily. The SELECT forces that and the reading of the schema into
        // every run, so plain_sql subtracts them with the start-up.
        settings = "PRAGMA synchronous = FULL; PRAGMA cache_size = -32768; SELECT 1 FROM sqlite_master LIMIT 1;\n";
    } else {
        shell.setProgram("psql");
        shell.setArguments({"-Xq", "--csv", "-v", "ON_ERROR_STOP=1", trial.ws.settings.value("server/database")});
        settings = "SET work_mem = '32MB'; SET jit = off;\n";
    }
    shell.setStandardOutputFile(QProcess::nullDevice());
    const Seconds time = timed([&] {
        shell.start();
        // The added semicolon ends a last statement that lacks one; after one that has it, it is
        // only an empty statement.
        shell.write((settings + statements + "\n;\n").toUtf8());
        // The shell exits at the end of its input; without this the wait below would never return.
        shell.closeWriteChannel();
        if (!shell.waitForFinished(-1)) refuse(shell.program() + ": " + shell.errorString());
    });
    require(shell.exitStatus() == QProcess::NormalExit && shell.exitCode() == 0, shell.readAllStandardError());
    return time;
}

}  // namespace

Seconds timed(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::steady_clock::now() - start;
}

int Trial::scaled(int count) const {
    // At a tenth, 5,000 becomes 500, while 3 would round to 0 and is raised to 1.
    return std::max(1, static_cast<int>(std::lround(count * scale)));
}

Seconds Trial::first_screenful(const std::function<void()>& open) const {
    return static_cast<UnattendedDesktop&>(ws.ui.desktop()).time_until_shown(open);
}

Seconds Trial::longest_deafness(const std::function<void()>& work) const {
    return static_cast<UnattendedDesktop&>(ws.ui.desktop()).longest_deafness(work);
}

Seconds Trial::to_the_preview(const std::function<void(Workstation&)>& report) const {
    const std::unique_ptr<Printer> printer = system_printer(ws.ui, ws.settings);
    // Shares everything with the trial's workstation but the printer, which is declared first so
    // that it outlives this.
    Workstation printing{ws.name, ws.db, ws.ui, *printer, ws.clock, ws.settings, ws.programs};
    return first_screenful([&] { report(printing); });
}

std::vector<QByteArray> Trial::crowd(const char* case_name, int count) const {
    const Text engine_name = engine == Engine::sqlite ? "sqlite" : "postgresql";
    std::vector<std::unique_ptr<QProcess>> members;
    // All are started before any is waited for, so that they overlap.
    for (int started = 0; started < count; ++started) {
        auto& member = *members.emplace_back(std::make_unique<QProcess>());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QEV_BENCH_MEMBER", Text::number(started));
        member.setProcessEnvironment(environment);
        member.start(QCoreApplication::applicationFilePath(),
                     {"--step", "member", "--engine", engine_name, "--scale", Text::number(scale), case_name});
    }
    std::vector<QByteArray> printed;
    for (const auto& member : members) {
        if (!member->waitForFinished(-1) || member->exitStatus() != QProcess::NormalExit || member->exitCode() != 0)
            refuse(Text{case_name} + " (member): " + member->readAllStandardError().trimmed());
        // Answers follow the order of starting, so the index is the member's QEV_BENCH_MEMBER.
        printed.push_back(member->readAllStandardOutput());
    }
    return printed;
}

Seconds Trial::plain_sql(const Text& statements) const {
    // An empty script costs only the start-up; the least of three is the one least disturbed.
    const Seconds start_up = std::min({time_in_shell(*this, {}), time_in_shell(*this, {}), time_in_shell(*this, {})});
    return std::max(time_in_shell(*this, statements) - start_up, shell_resolution);
}

Text Trial::literal(Decimal number) const {
    // SQLite holds hundredths as whole numbers, so 8.30 is written 830.
    return engine == Engine::sqlite ? Text::number(number.exactly(2).value().units()) : number.text();
}

Cases::Cases(std::initializer_list<Case> cases) {
    enrolled().insert(enrolled().end(), cases);
}

Cases::Cases(const std::vector<Case>& cases) {
    enrolled().insert(enrolled().end(), cases.begin(), cases.end());
}

const std::vector<Case>& Cases::all() {
    return enrolled();
}

}  // namespace qev::bench
