// Processes that work on shared tables at once and are killed one after another in the middle of their writes, and
// what they told the test before they died.
//
//   enum class Kind { writing, stored, broken };  // a drill's own news; `writing` and `broken` are needed
//   class Drill : public KilledProcesses<Kind> {};
//   kill_among(8, 200, 12, 24, [&](unsigned seed, int pipe) { Worker{shared, pipe, seed}.work(); });
//   ... heard[Kind::stored] ...
#pragma once

#include <csignal>
#include <gmock/gmock.h>
#include <map>
#include <random>
#include <set>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QThreadPool>

#include "support/scripted_ui.h"
#include "support/test_folder.h"

namespace qev {

template <class Kind>
class KilledProcesses : public testing::Test {
public:
    // What a process tells the test, through a pipe that keeps each piece whole.
    struct News {
        pid_t from;
        Kind kind;
        int what;
    };

    // For the processes: before each write, `writing`, so that the test can kill them in the middle of it.
    static void send(int pipe, Kind kind, int what = 0) {
        const News news{getpid(), kind, what};
        if (write(pipe, &news, sizeof news) != sizeof news) _exit(EXIT_FAILURE);
    }

protected:
    using Work = std::function<void(unsigned seed, int pipe)>;

    void SetUp() override { ASSERT_EQ(pipe(pipe_), 0); }
    void TearDown() override {
        while (!alive.empty()) kill_worker(*alive.begin());
        close(pipe_[0]);
    }

    // Keeps `processes` at `work`, each killed once it is about to make one of its next `writes` writes, until
    // `kills` have been started.
    void kill_among(int processes, int kills, unsigned seed, unsigned writes, const Work& work) {
        std::mt19937 random{seed};
        for (int started = 0; started < kills && !HasFailure(); ++started) {
            if (started >= processes) kill_worker(await_writes(random() % writes));
            start_worker(random(), work);
        }
    }

    // Starts `count` processes at `work` that are never killed before stop_all, unless they send `writing`.
    void start_beside(int count, const Work& work) {
        for (int started = 0; started < count; ++started) start_worker(static_cast<unsigned>(started), work);
    }

    // Hears the news until `enough` says so, or the processes fall silent; nobody is killed meanwhile.
    void listen_until(const std::function<bool()>& enough, int most_news) {
        for (int news = 0; news < most_news && !enough(); ++news)
            if (!listen()) break;
    }

    // Kills every process; more may be started afterwards.
    void kill_all() {
        while (!alive.empty()) kill_worker(*alive.begin());
    }

    // Kills the rest and hears all that they said.
    void stop_all() {
        kill_all();
        close(pipe_[1]);
        while (listen()) continue;
    }

    // Whether something was tried more often than it was refused, and so may have been done.
    bool was_tried(Kind trying, Kind refused, int what) {
        return heard[trying].count(what) > heard[refused].count(what);
    }

    TestFolder shared;
    std::set<pid_t> alive;
    std::map<Kind, std::multiset<int>> heard;

private:
    void start_worker(unsigned seed, const Work& work) {
        // A child has none of its parent's threads, yet would hand its painting to the pool's as if they were there:
        // the pool is emptied first, and the child makes its own.
        QThreadPool::globalInstance()->waitForDone();
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child > 0) return void(alive.insert(child));
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // Even while a workstation opens the tables and logs in.
        ScriptedUi::waits_from_the_start = true;
        try {
            work(seed, pipe_[1]);
        } catch (const std::exception& failure) {
            std::cerr << failure.what() << '\n';
        }
        send(pipe_[1], Kind::broken);
        _exit(EXIT_FAILURE);
    }

    void kill_worker(pid_t worker) {
        int status = 0;
        kill(worker, SIGKILL);
        waitpid(worker, &status, 0);
        alive.erase(worker);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "it had ended by itself";
    }

    std::optional<News> listen() {
        News news{};
        if (read(pipe_[0], &news, sizeof news) != sizeof news) return std::nullopt;
        heard[news.kind].insert(news.what);
        return news;
    }

    // Answers the process that is about to make the last of them.
    pid_t await_writes(unsigned count) {
        for (;;) {
            const News news = listen().value();
            if (alive.contains(news.from) &&
                (news.kind == Kind::broken || (news.kind == Kind::writing && count-- == 0)))
                return news.from;
        }
    }

    int pipe_[2]{};
};

}  // namespace qev
