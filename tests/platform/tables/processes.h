// Workstations that are real processes, for the tests that run them: a process that works on the company, the
// moments that processes tell one another, and the sqlite3 tool run beside them.
#pragma once

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include <QFile>

#include "platform/core/outside_program.h"
#include "small_tables.h"

namespace qev {

using Processes = TablesTest;

class OtherProcess {
public:
    // A pausing process waits as long as a person's screen would.
    OtherProcess(const TestFolder& folder, const std::function<void(Database&)>& work, bool pausing = false)
        : OtherProcess{folder, [&](Desk& desk) { work(desk.db); }, pausing} {}
    OtherProcess(const TestFolder& folder, const std::function<void(Desk&)>& work, bool pausing = false) : id_{fork()} {
        if (id_ < 0) throw std::runtime_error{"cannot fork"};
        if (id_ > 0) return;
        // Frozen or not, it goes with a test that gives up.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        try {
            Desk desk{folder};
            desk.ui.on_wait = [] {};
            desk.ui.pauses = pausing;
            work(desk);
            _exit(EXIT_SUCCESS);
        } catch (...) {
            _exit(EXIT_FAILURE);
        }
    }
    ~OtherProcess() { kill(); }

    // For the work to call: it stops there, holding whatever it holds.
    static void freeze() { std::raise(SIGSTOP); }

    bool freezes() { return WIFSTOPPED(await()); }
    void resume() { ::kill(id_, SIGCONT); }
    bool succeeds() { return await() == 0; }
    void kill() {
        if (id_ != 0 && ::kill(id_, SIGKILL) == 0) waitpid(std::exchange(id_, 0), nullptr, 0);
    }

private:
    int await() {
        int status = -1;
        waitpid(id_, &status, WUNTRACED);
        if (!WIFSTOPPED(status)) id_ = 0;
        return status;
    }

    pid_t id_;
};

// Carries moments between processes, each whole.
class Channel {
public:
    using Clock = std::chrono::steady_clock;

    Channel() {
        if (pipe(ends_) != 0) throw std::runtime_error{"cannot make a pipe"};
    }
    ~Channel() {
        close(ends_[0]);
        close(ends_[1]);
    }

    void send(Clock::duration moment = Clock::now().time_since_epoch()) {
        const Clock::rep ticks = moment.count();
        if (write(ends_[1], &ticks, sizeof ticks) != sizeof ticks) _exit(EXIT_FAILURE);
    }
    Clock::duration receive() {
        Clock::rep ticks{};
        if (read(ends_[0], &ticks, sizeof ticks) != sizeof ticks) throw std::runtime_error{"nothing came"};
        return Clock::duration{ticks};
    }

private:
    int ends_[2]{};
};

inline constexpr char busy[] = "Base de datos ocupada por otro usuario. Reintentando... (Esc cancela)";

// The sqlite3 tool, a process that takes classic record locks, run on the company as the workstation starts a
// program. Its output, or what it complained of.
inline std::string sqlite3_tool(Ui& ui, const TestFolder& folder, const Text& sql) {
    const OutsideRun run =
        run_outside(ui, {.program = "sqlite3", .arguments = {folder.path_of("qev.sqlite"), sql}, .keeps_output = true});
    EXPECT_TRUE(run.started) << "no sqlite3 tool";
    return (run.succeeded() ? Text::fromUtf8(run.output).trimmed() : run.errors).toStdString();
}

inline constexpr const char* companys_files[]{"qev.sqlite", "qev.sqlite-wal", "qev.sqlite-shm", "qev.locks",
                                              "qev.turn"};

// Opens and closes a descriptor of each of the company's files that is there, as a dialog that looks into them, or a
// library, would.
inline void open_and_close_the_companys_files(const TestFolder& folder) {
    for (const char* name : companys_files) {
        const int descriptor = ::open(QFile::encodeName(folder.path_of(name)).constData(), O_RDONLY | O_CLOEXEC);
        if (descriptor >= 0) ::close(descriptor);
    }
}

// Once the first line of the file at `path` is there.
inline Text first_line_when_written(const Text& path) {
    QFile file{path};
    for (;; std::this_thread::sleep_for(std::chrono::milliseconds{10}))
        if (file.open(QFile::ReadOnly)) {
            if (const QByteArray line = file.readLine(); line.endsWith('\n')) return Text::fromUtf8(line).trimmed();
            file.close();
        }
}

}  // namespace qev
