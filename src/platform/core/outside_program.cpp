/*
 * Runs a program as a child process and stays with it until it ends, gathering what it writes.
 * Three pipes join the two: one for output, one for complaints, and one on which the child reports
 * that it could not start. The strings are made before the fork; once the start is settled, the
 * parent takes turns at draining the pipes, asking whether the child has ended and keeping the
 * window alive.
 */
#include "platform/core/outside_program.h"

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QProcessEnvironment>
#include <QScopeGuard>

namespace qev {
namespace {

constexpr int poll_ms = 50;
constexpr int longest_errors = 2000;

// Appends what the pipe has now, and answers whether it is still open.
bool drain(int pipe, QByteArray& into) {
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(pipe, buffer, sizeof buffer);
        if (got > 0) {
            into.append(buffer, got);
            continue;
        }
        if (got < 0 && errno == EINTR) continue;
        // Zero bytes mean that every writing end is closed; EAGAIN means empty for now, but open.
        return got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
    }
}

}  // namespace

// By fork and exec, so that whatever watches this process's threads follows the child too; the child only replaces its
// descriptors and itself, as a child of a process of threads may.
OutsideRun run_outside(Ui& ui, const OutsideProgram& request) {
    std::vector<QByteArray> texts{QFile::encodeName(request.program)};
    for (const Text& argument : request.arguments) texts.push_back(argument.toLocal8Bit());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const auto& [name, value] : request.environment) environment.insert(name, value);
    std::vector<QByteArray> variables;
    for (const Text& variable : environment.toStringList()) variables.push_back(variable.toLocal8Bit());
    const QByteArray folder = QFile::encodeName(request.folder);
    std::vector<char*> arguments, environ_of_child;
    for (QByteArray& text : texts) arguments.push_back(text.data());
    arguments.push_back(nullptr);
    for (QByteArray& variable : variables) environ_of_child.push_back(variable.data());
    environ_of_child.push_back(nullptr);

    OutsideRun run;
    // -1 marks an end that is not open, so the guard closes just what is left on each way out.
    int output[2] = {-1, -1}, errors[2] = {-1, -1}, told[2] = {-1, -1};
    const auto closing = qScopeGuard([&] {
        for (int descriptor : {output[0], output[1], errors[0], errors[1], told[0], told[1]})
            if (descriptor >= 0) ::close(descriptor);
    });
    if (::pipe2(output, O_CLOEXEC) != 0 || ::pipe2(errors, O_CLOEXEC) != 0 || ::pipe2(told, O_CLOEXEC) != 0) return run;
    const int nothing = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    if (nothing < 0) return run;
    const auto closing_nothing = qScopeGuard([&] { ::close(nothing); });

    const pid_t child = ::fork();
    if (child < 0) return run;
    if (child == 0) {
        ::dup2(nothing, STDIN_FILENO);
        ::dup2(request.keeps_output ? output[1] : nothing, STDOUT_FILENO);
        ::dup2(errors[1], STDERR_FILENO);
        // A folder that cannot be entered counts as a failed start, told like a failed exec. An
        // exec that succeeds closes `told` by O_CLOEXEC, with nothing written.
        if (folder.isEmpty() || ::chdir(folder.constData()) == 0)
            ::execvpe(arguments[0], arguments.data(), environ_of_child.data());
        const int error = errno;
        [[maybe_unused]] const ssize_t written = ::write(told[1], &error, sizeof error);
        ::_exit(127);
    }
    // While the parent held its own copy of told[1], the read below would never meet the end of
    // the pipe.
    for (int* end : {&output[1], &errors[1], &told[1]}) {
        ::close(*end);
        *end = -1;
    }
    int error = 0;
    ssize_t heard = 0;
    while ((heard = ::read(told[0], &error, sizeof error)) < 0 && errno == EINTR) continue;
    int status = 0;
    // Bytes here are the child's errno: it is reaped, and `started` stays false.
    if (heard > 0) {
        while (::waitpid(child, &status, 0) < 0 && errno == EINTR) continue;
        return run;
    }
    run.started = true;
    for (int descriptor : {output[0], errors[0]}) ::fcntl(descriptor, F_SETFL, O_NONBLOCK);
    QByteArray complaints;
    for (bool ended = false; !ended;) {
        pollfd pipes[] = {{output[0], POLLIN, 0}, {errors[0], POLLIN, 0}};
        ::poll(pipes, 2, poll_ms);
        // Emptied at each turn, as a child that fills a pipe blocks in its write and cannot end.
        drain(output[0], run.output);
        drain(errors[0], complaints);
        pid_t waited = 0;
        while ((waited = ::waitpid(child, &status, WNOHANG)) < 0 && errno == EINTR) continue;
        ended = waited == child || waited < 0;
        if (!ended) ui.keep_alive();
    }
    // Takes what was written between the last drain and the child's end.
    drain(output[0], run.output);
    drain(errors[0], complaints);
    run.errors = Text::fromLocal8Bit(complaints).trimmed().left(longest_errors);
    if (WIFEXITED(status)) run.exit_status = WEXITSTATUS(status);
    return run;
}

}  // namespace qev
