// Eight processes work on the payroll at once, and are killed one after another in the middle of their writes: they
// give schedules their weekdays, store and delete time cards with their marks, and delete employees.
#include <csignal>
#include <gmock/gmock.h>
#include <map>
#include <random>
#include <set>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "menu_tour.h"
#include "programs/employees.h"
#include "programs/timecards.h"
#include "programs/work_catalogs.h"
#include "schema/company.h"
#include "schema/employees.h"
#include "schema/premises.h"
#include "schema/timecards.h"
#include "schema/work_catalogs.h"

namespace qev {
namespace {

constexpr int processes = 8;
constexpr int kills = 200;
constexpr int employees = 40;
constexpr int days = 20;  // of June 2026, for the cards
const std::vector<Text> marks_typed{"e\t8\t0\t\t\t\t\t", "s\t12\t0\t\t\t\t\t", "e\t13\t0\t\t\t\t\t",
                                    "s\t17\t30\t\t\t\t\t"};

// What a process tells the test, through a pipe that keeps each piece whole. A card is its employee * 100 + its day.
struct News {
    enum class Kind {
        writing,
        scheduled,
        generated,
        card_stored,
        card_deleting,
        card_not_deleted,
        employee_deleting,
        employee_deleted,
        employee_not_deleted,
        broken
    };

    pid_t from;
    Kind kind;
    int what;
};
using enum News::Kind;

void send(int pipe, News::Kind kind, int what = 0) {
    const News news{getpid(), kind, what};
    if (write(pipe, &news, sizeof news) != sizeof news) _exit(EXIT_FAILURE);
}

Text date_of(int card) {
    return Text{"%1/06/2026"}.arg(card % 100, 2, 10, QChar{'0'});
}
Date day_of(int card) {
    return day(date_of(card));
}

class Worker {
public:
    Worker(TestFolder& shared, int pipe, unsigned seed)
        : clerk_{shared, Text{"PUESTO%1"}.arg(seed % 1000)}, pipe_{pipe}, random_{seed} {
        clerk_.ui.on_wait = [] {};
        db_.before_write = [this] { tell(writing); };
    }

    // The chores, with how often each is done. Those of the other payroll programs join this table.
    [[noreturn]] void work() {
        const std::vector<std::pair<int, void (Worker::*)()>> chores{{2, &Worker::give_weekdays},
                                                                     {5, &Worker::store_card},
                                                                     {3, &Worker::delete_card},
                                                                     {1, &Worker::delete_employee}};
        int total = 0;
        for (const auto& [weight, chore] : chores) total += weight;
        for (;;) {
            int choice = below(total);
            for (const auto& [weight, chore] : chores) {
                if ((choice -= weight) < 0) {
                    (this->*chore)();
                    break;
                }
            }
        }
    }

private:
    // New schedules without days, and then the program that gives every schedule its week.
    void give_weekdays() {
        std::vector<int> mine;
        for (int count = 0; count < 3; ++count) {
            const int code = 100 + below(9000);
            if (failure_of([&] { db_.insert(horari, {.cod_horari = code, .deshorario = "TURNO"}); }) != "(no failure)")
                continue;
            tell(scheduled, code);
            mine.push_back(code);
        }
        pgendesd(clerk_.ws);
        for (const int code : mine) tell(generated, code);
    }

    void store_card() {
        const int card = (1 + below(employees)) * 100 + 1 + below(days);
        if (db_.exists(pfeces, card / 100, day_of(card))) return;
        int no_one = 0;
        Date none;
        Text mode = "INS";
        clerk_.run([&] { teysxfu(clerk_.ws, no_one, none, mode); });
        // A field at a time, since any of them may be refused once another has deleted the employee.
        Text typed = Text::number(card / 100) + '\t' + date_of(card) + '\t';
        for (const Text& mark : marks_typed) typed += mark;
        typed.chop(1);
        for (const Text& field : typed.split('\t')) {
            clerk_.type(field + '\t');
            if (!dismiss_boxes(clerk_, Answer::no).isEmpty()) break;
        }
        leave_all_screens(clerk_);
        // Refused, when another has just stored it, or deleted its employee.
        if (db_.walk(phores).matching(card / 100, day_of(card)).all().size() == marks_typed.size())
            tell(card_stored, card);
    }

    void delete_card() {
        const int card = (1 + below(employees)) * 100 + 1 + below(days);
        if (!db_.exists(pfeces, card / 100, day_of(card))) return;
        tell(card_deleting, card);
        int employee = card / 100;
        Date date = day_of(card);
        Text mode = "DLT";
        clerk_.run([&] { teysxfu(clerk_.ws, employee, date, mode); });
        leave_all_screens(clerk_);
        if (db_.exists(pfeces, card / 100, day_of(card))) tell(card_not_deleted, card);
    }

    // As the console does, once he was asked.
    void delete_employee() {
        const int employee = 1 + below(employees);
        tell(employee_deleting, employee);
        const Text failure = failure_of([&] { db_.transaction([&] { pdelfunc(clerk_.ws, employee); }); });
        if (failure == "(no failure)") return tell(employee_deleted, employee);
        require(failure == "Registro  reservado por otro" || failure.startsWith("No existe") ||
                    failure == MissingRow{}.message(),
                failure);
        tell(employee_not_deleted, employee);
    }

    void tell(News::Kind kind, int what = 0) { send(pipe_, kind, what); }
    int below(int limit) { return static_cast<int>(random_() % limit); }

    Clerk clerk_;
    Database& db_ = clerk_.db;
    int pipe_;
    std::mt19937 random_;
};

class KilledPayroll : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(pipe(pipe_), 0);
        TestStation here{shared};
        here.db.insert(horari, {.cod_horari = 1, .deshorario = "OFICINA", .hxd_horari = Decimal{8}});
        here.db.insert(sucu, {1, "CENTRO"});
        here.db.insert(sector, {1, "VENTAS"});
        here.db.insert(seccio, {1, "MOSTRADOR"});
        for (int code = 1; code <= employees; ++code) {
            here.db.insert(person, {.cod_per = code,
                                    .prinom_per = "ANA",
                                    .cod_local = 1,
                                    .cod_sector = 1,
                                    .cod_seccio = 1,
                                    .cod_horari = 1});
        }
        pgendesd(here.ws);
    }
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
        heard[news.kind].insert(news.what);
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

    // The rows of `sql` that should not be there.
    std::vector<Text> found(Database& db, const char* sql) {
        std::vector<Text> rows;
        db.select(sql, {}, [&](const SqlRow& row) { rows.push_back(row.text(0)); });
        return rows;
    }

    bool was_tried(News::Kind trying, News::Kind refused, int what) {
        return heard[trying].count(what) > heard[refused].count(what);
    }

    TestFolder shared;
    std::set<pid_t> alive;
    std::map<News::Kind, std::multiset<int>> heard;

private:
    int pipe_[2]{};
};

TEST_F(KilledPayroll, LoseNoAcknowledgedRowAndLeaveNoneHalfStored) {
    std::mt19937 random{26};
    for (int started = 0; started < kills && !HasFailure(); ++started) {
        if (started >= processes) kill_worker(await_writes(random() % 12));
        start_worker(random());
    }
    // A last stretch in which nobody is killed, so that a machine under load still sees each chore end at least once.
    for (int news = 0; news < 20'000 && (heard[employee_deleted].empty() || heard[generated].empty()); ++news) {
        if (!listen()) break;
    }
    stop_all();

    TestStation here{shared};
    here.ui.on_wait = [] {};
    EXPECT_THAT(heard[broken], testing::IsEmpty());
    EXPECT_GT(heard[card_stored].size(), 20u);
    EXPECT_GT(heard[card_deleting].size(), heard[card_not_deleted].size());
    EXPECT_THAT(heard[generated], testing::Not(testing::IsEmpty()));
    EXPECT_THAT(heard[employee_deleted], testing::Not(testing::IsEmpty()));

    EXPECT_THAT(found(here.db,
                      "SELECT cod_per FROM phores m WHERE NOT EXISTS"
                      " (SELECT 1 FROM pfeces c WHERE c.cod_per = m.cod_per AND c.feceos = m.feceos)"),
                testing::IsEmpty())
        << "marks without their card";
    EXPECT_THAT(found(here.db,
                      "SELECT cod_per FROM pfeces c WHERE NOT EXISTS (SELECT 1 FROM person p WHERE p.cod_per = "
                      "c.cod_per)"),
                testing::IsEmpty())
        << "cards without their employee";
    EXPECT_THAT(found(here.db,
                      "SELECT cod_horari FROM disem GROUP BY cod_horari HAVING count(*) <> 7 OR cod_horari NOT IN"
                      " (SELECT cod_horari FROM horari)"),
                testing::IsEmpty())
        << "schedules with part of their week";

    for (const int code : heard[scheduled]) EXPECT_TRUE(here.db.exists(horari, code)) << code << " is lost";
    for (const int code : heard[generated])
        EXPECT_EQ(here.db.walk(disem).matching(code).all().size(), 7u) << code << " lacks its weekdays";
    for (const int card : heard[card_stored]) {
        const int employee = card / 100;
        if (was_tried(card_deleting, card_not_deleted, card) ||
            was_tried(employee_deleting, employee_not_deleted, employee))
            continue;
        EXPECT_TRUE(here.db.exists(pfeces, employee, day_of(card))) << card << " is lost";
        EXPECT_EQ(here.db.walk(phores).matching(employee, day_of(card)).all().size(), marks_typed.size()) << card;
    }
    for (const int employee : heard[employee_deleted]) EXPECT_FALSE(here.db.exists(person, employee)) << employee;

    // The dead hold nothing: this would wait for ever.
    for (const TableSchema* table :
         std::initializer_list<const TableSchema*>{&person, &pfeces, &phores, &horari, &disem})
        here.db.lock_all_records(*table);
}

}  // namespace
}  // namespace qev
