/*
 * Has another party take the writers' turn, and gives it back in let_go or on destruction. On a
 * server, a connection keeps a transaction open around an advisory lock; otherwise a forked
 * sqlite3 takes its commands from a pipe.
 */
#include "support/turn_holder.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>

#include "platform/core/settings.h"
#include "platform/tables/engine/locks.h"
#include "support/server_administrator.h"
#include "support/testing.h"

namespace qev {

TurnHolder::TurnHolder(const TestFolder& folder) {
    if (testing_on_postgresql()) {
        server_ = std::make_unique<ServerAdministrator>(Settings{folder.path()}.value("server/database"));
        server_->run("BEGIN");
        // The lock lasts as long as its transaction: without the BEGIN before it, it would be gone
        // when this statement ended.
        server_->run(Text{"SELECT pg_advisory_xact_lock(%1)"}.arg(engine::lock_id({"schema", "public"})));
        return;
    }
    int pipe_ends[2]{};
    // Closed on exec, so the tool keeps no write end of its own, which would hide the end of its
    // input from it; the copy that dup2 makes stays open.
    if (pipe2(pipe_ends, O_CLOEXEC) != 0) throw std::runtime_error{"no pipe"};
    const Text held = folder.path_of("tomado.txt");
    tool_ = fork();
    if (tool_ < 0) throw std::runtime_error{"cannot fork"};
    if (tool_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(pipe_ends[0], STDIN_FILENO);
        execlp("sqlite3", "sqlite3", QFile::encodeName(folder.path_of("qev.sqlite")).constData(), nullptr);
        _exit(EXIT_FAILURE);
    }
    close(pipe_ends[0]);
    to_tool_ = pipe_ends[1];
    const QByteArray lines = "BEGIN IMMEDIATE;\n.system echo > " + QFile::encodeName(held) + "\n";
    if (write(to_tool_, lines.constData(), lines.size()) != lines.size()) throw std::runtime_error{"the tool is gone"};
    // The tool says that it holds the file by the file it writes then.
    while (!QFile::exists(held) || QFile{held}.size() == 0) usleep(1000);
}

TurnHolder::~TurnHolder() {
    let_go();
}

// A second call, as the destructor's after a test's own, finds server_ and tool_ cleared and does
// nothing.
void TurnHolder::let_go() {
    if (server_) {
        server_->run("COMMIT");
        server_.reset();
    }
    if (tool_ > 0) {
        const QByteArray lines = "COMMIT;\n";
        if (write(to_tool_, lines.constData(), lines.size()) != lines.size()) ADD_FAILURE() << "the tool is gone";
        // Closed before the wait, since the tool quits at the end of its input.
        close(std::exchange(to_tool_, -1));
        waitpid(std::exchange(tool_, 0), nullptr, 0);
    }
}

}  // namespace qev
