// Eight processes work on the journal at once, and are killed one after another in the middle of their writes.
#include <csignal>
#include <gmock/gmock.h>
#include <map>
#include <random>
#include <set>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "programs/journal_maintenance.h"
#include "support/books.h"
#include "support/test_station.h"

namespace qev {
namespace {

constexpr int processes = 8;
constexpr int kills = 200;
constexpr int lines_per_entry = 4;

// What a process tells the test, through a pipe that keeps each piece whole.
struct News {
    enum class Kind { writing, stored, deleting, deleted, not_deleted, rebuilt, broken };

    pid_t from;
    Kind kind;
    int entry;
};
using enum News::Kind;

void send(int pipe, News::Kind kind, int entry = 0) {
    const News news{getpid(), kind, entry};
    if (write(pipe, &news, sizeof news) != sizeof news) _exit(EXIT_FAILURE);
}

class Worker {
public:
    Worker(TestFolder& shared, int pipe, unsigned seed) : station_{shared}, pipe_{pipe}, random_{seed} {
        station_.ui.on_wait = [] {};
        db_.before_write = [this] { tell(writing); };
    }

    [[noreturn]] void work() {
        for (;;) {
            const int recent = db_.find_or_blank(numast, general_numerator).ult_asto - below(6), choice = below(10);
            if (choice < 5) {
                tell(stored, add_entry(db_, new_entry()));
            } else if (choice < 7) {
                gets_hold([&] { tell(stored, reverse_entry(db_, recent, 1)); });
            } else if (choice < 9) {
                tell(deleting, recent);
                tell(gets_hold([&] { delete_entry(db_, recent); }) ? deleted : not_deleted, recent);
            } else {
                rebuild();
            }
        }
    }

private:
    Entry new_entry() {
        Entry entry = entry_of(below(2) == 0 ? "15/01/2024" : "15/02/2024", {});
        while (entry.lines.size() < lines_per_entry) {
            const Decimal amount = Decimal::from_units(1 + below(1'000'000), 2);
            entry.lines.push_back(in_branch(1 + below(2), debit(1 + below(4), amount, amount, amount)));
            entry.lines.push_back(in_branch(1 + below(2), credit(1 + below(4), amount, amount, amount)));
        }
        entry.footer = {{.pie_concep = "Venta"}};
        return entry;
    }

    // Never February, so that a rebuild cannot hide what a kill has broken.
    void rebuild() {
        below(2) == 0 ? presaco(station_.ws, day("01/01/2024"))
                      : precaca(station_.ws, day("01/01/2024"), day("31/01/2024"));
        tell(rebuilt);
    }

    static bool gets_hold(const std::function<void()>& change) {
        const Text failure = failure_of(change);
        if (failure == "(no failure)") return true;
        require(failure == MissingRow{}.message() || failure == "Registro  reservado por otro", failure);
        return false;
    }

    void tell(News::Kind kind, int entry = 0) { send(pipe_, kind, entry); }
    int below(int limit) { return static_cast<int>(random_() % limit); }

    TestStation station_;
    Database& db_ = station_.db;
    int pipe_;
    std::mt19937 random_;
};

class KilledWorkstations : public testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(pipe(pipe_), 0); }
    void TearDown() override {
        while (!alive.empty()) kill_worker(*alive.begin());
        close(pipe_[0]);
    }

    void start_worker(unsigned seed) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child > 0) return void(alive.insert(child));
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        try {
            Worker{shared, pipe_[1], seed}.work();
        } catch (const std::exception& failure) {
            std::cerr << failure.what() << '\n';
        }
        send(pipe_[1], broken);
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
        heard[news.kind].insert(news.entry);
        return news;
    }

    // Answers the process that is about to make the last of them.
    pid_t await_writes(unsigned count) {
        for (;;) {
            const News news = listen().value();
            if (alive.contains(news.from) && (news.kind == broken || (news.kind == writing && count-- == 0)))
                return news.from;
        }
    }

    void stop_all() {
        while (!alive.empty()) kill_worker(*alive.begin());
        close(pipe_[1]);
        while (listen()) continue;
    }

    TestFolder shared;
    std::set<pid_t> alive;
    std::map<News::Kind, std::multiset<int>> heard;

private:
    int pipe_[2]{};
};

TEST_F(KilledWorkstations, LoseNoAcknowledgedEntryAndLeaveNoneHalfStored) {
    std::mt19937 random{12};
    for (int started = 0; started < kills && !HasFailure(); ++started) {
        if (started >= processes) kill_worker(await_writes(random() % 24));
        start_worker(random());
    }
    stop_all();

    TestStation here{shared};
    here.ui.on_wait = [] {};
    ASSERT_GT(heard[stored].size(), 50u);
    EXPECT_THAT(heard[broken], testing::IsEmpty());
    EXPECT_THAT(heard[deleted], testing::Not(testing::IsEmpty()));
    EXPECT_THAT(heard[rebuilt], testing::Not(testing::IsEmpty()));
    EXPECT_THAT(disagreements(here.db), testing::IsEmpty());

    for (const int number : heard[stored]) {
        EXPECT_EQ(heard[stored].count(number), 1u) << number << " was given twice";
        const bool may_be_deleted = heard[deleting].count(number) > heard[not_deleted].count(number);
        EXPECT_TRUE(may_be_deleted || here.db.exists(cabast, number)) << number << " is lost";
    }
    for (const Cabast& header : here.db.walk(cabast)) {
        const Entry entry = load_entry(here.db, header.nro_asient).value();
        EXPECT_FALSE(heard[deleted].contains(header.nro_asient)) << header.nro_asient << " came back";
        EXPECT_TRUE(entry.lines.size() == lines_per_entry && entry.footer.size() == 1) << header.nro_asient;
    }
    // The dead hold nothing: this would wait for ever.
    for (const TableSchema* table : std::initializer_list<const TableSchema*>{&cabast, &cosame, &numast})
        here.db.lock_all_records(*table);
}

}  // namespace
}  // namespace qev
