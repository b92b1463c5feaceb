// Eight processes work on the payroll at once, and are killed one after another in the middle of their writes: they
// give schedules their weekdays, import the clock's file and convert its marks, store and delete time cards with their
// marks, overtime with its marks and absences, and delete employees.
#include <QDir>

#include "menu_tour.h"
#include "programs/absences.h"
#include "programs/employees.h"
#include "programs/overtime.h"
#include "programs/timecards.h"
#include "programs/work_catalogs.h"
#include "schema/absences.h"
#include "schema/company.h"
#include "schema/employees.h"
#include "schema/overtime.h"
#include "schema/payroll_preferences.h"
#include "schema/premises.h"
#include "schema/timecards.h"
#include "schema/work_catalogs.h"
#include "support/killed_processes.h"

namespace qev {
namespace {

constexpr int processes = 8;
constexpr int kills = 200;
constexpr int employees = 40;
constexpr int days = 20;  // of June 2026, for what is typed
// Those whose marks come from the clock, on later days; the clock may name anyone, and nobody deletes them.
constexpr int first_on_the_clock = 41, on_the_clock = 8;
constexpr int first_clock_day = 21, clock_days = 8;
const std::vector<Text> marks_typed{"e\t8\t0\t\t\t\t\t", "s\t12\t0\t\t\t\t\t", "e\t13\t0\t\t\t\t\t",
                                    "s\t17\t30\t\t\t\t\t"};

// What a process tells the test. A card, an overtime or an absence is its employee * 100 + its day.
enum class Kind {
    writing,
    scheduled,
    generated,
    card_stored,
    card_deleting,
    card_deleted,
    card_not_deleted,
    clock_read,
    overtime_stored,
    overtime_deleting,
    overtime_not_deleted,
    absence_stored,
    absence_deleting,
    absence_not_deleted,
    employee_deleting,
    employee_deleted,
    employee_not_deleted,
    broken
};
using enum Kind;
using Harness = KilledProcesses<Kind>;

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
        // A clock's file of its own, on the drive that the panel is given.
        clock_folder_ = "reloj" + Text::number(getpid());
        QDir{clerk_.folder.path()}.mkdir(clock_folder_);
        clerk_.settings.set("drives/R", clerk_.folder.path_of(clock_folder_));
    }

    // The chores, with how often each is done.
    [[noreturn]] void work() {
        const std::vector<std::pair<int, void (Worker::*)()>> chores{
            {2, &Worker::give_weekdays}, {4, &Worker::store_card},     {3, &Worker::delete_card},
            {2, &Worker::import_clock},  {2, &Worker::store_overtime}, {1, &Worker::delete_overtime},
            {2, &Worker::store_absence}, {1, &Worker::delete_absence}, {1, &Worker::delete_employee}};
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
        const int card = typed_one();
        if (db_.exists(pfeces, card / 100, day_of(card))) return;
        int no_one = 0;
        Date none;
        Text mode = "INS";
        clerk_.run([&] { teysxfu(clerk_.ws, no_one, none, mode); });
        Text typed = Text::number(card / 100) + '\t' + date_of(card) + '\t';
        for (const Text& mark : marks_typed) typed += mark;
        type_by_fields(typed);
        leave_all_screens(clerk_);
        // Refused, when another has just stored it, or deleted its employee.
        if (db_.walk(phores).matching(card / 100, day_of(card)).all().size() == marks_typed.size())
            tell(card_stored, card);
    }

    // One that was typed, or one that the clock's marks made.
    void delete_card() {
        const int card = below(2) == 0 ? typed_one() : clock_one();
        if (!db_.exists(pfeces, card / 100, day_of(card))) return;
        tell(card_deleting, card);
        int employee = card / 100;
        Date date = day_of(card);
        Text mode = "DLT";
        clerk_.run([&] { teysxfu(clerk_.ws, employee, date, mode); });
        leave_all_screens(clerk_);
        tell(db_.exists(pfeces, card / 100, day_of(card)) ? card_not_deleted : card_deleted, card);
    }

    // A file of the clock's marks of a few cards, an entry and an exit each, through the import panel. The same card
    // comes in the files of many imports.
    void import_clock() {
        std::vector<int> cards;
        QByteArray file = "fecha;hora;tecla;funcionario;autoriza\r\n";
        for (int count = 0; count < 3; ++count) {
            const int card = clock_one();
            cards.push_back(card);
            for (const char* mark : {"8.00;A", "17.00;B"})
                file += Text{"%1;%2;%3;0\r\n"}.arg(date_of(card), mark).arg(card / 100).toUtf8();
        }
        clerk_.folder.write(clock_folder_ + "/reloj.txt", file);
        clerk_.launch("wrimport")
            .fill("Período", date_of(first_clock_day))
            .fill("-", date_of(first_clock_day + clock_days));
        clerk_.fill("Marcas generadas en la sucursal", "1").fill("Unidad de Disco", "R").confirm();
        const bool refused = !dismiss_boxes(clerk_, Answer::no).isEmpty();
        leave_all_screens(clerk_);
        if (!refused)
            for (const int card : cards) tell(clock_read, card);
    }

    void store_overtime() {
        const int overtime = typed_one();
        if (db_.exists(profec, overtime / 100, day_of(overtime))) return;
        int no_one = 0;
        Date none;
        Text mode = "INS";
        clerk_.run([&] { tproxfu(clerk_.ws, no_one, none, mode); });
        // Without a maximum the header asks for nothing more, and the marks follow.
        type_by_fields(Text::number(overtime / 100) + '\t' + date_of(overtime) +
                       "\t0\te\t18\t0\t\t\t\ts\t20\t30\t\t\t\t");
        leave_all_screens(clerk_);
        if (db_.walk(prohor).matching(overtime / 100, day_of(overtime)).all().size() == 2)
            tell(overtime_stored, overtime);
    }

    void delete_overtime() {
        const int overtime = typed_one();
        if (!db_.exists(profec, overtime / 100, day_of(overtime))) return;
        tell(overtime_deleting, overtime);
        int employee = overtime / 100;
        Date date = day_of(overtime);
        Text mode = "DLT";
        clerk_.run([&] { tproxfu(clerk_.ws, employee, date, mode); });
        leave_all_screens(clerk_);
        if (db_.exists(profec, overtime / 100, day_of(overtime))) tell(overtime_not_deleted, overtime);
    }

    void store_absence() {
        const int absence = typed_one();
        if (db_.exists(faltas, absence / 100, day_of(absence))) return;
        int no_one = 0;
        Date none;
        clerk_.run([&] { tfaltas(clerk_.ws, no_one, none, "INS"); });
        if (type_by_fields(Text::number(absence / 100) + '\t' + date_of(absence) + "\t\t1\t")) {
            clerk_.confirm();
            dismiss_boxes(clerk_, Answer::no);
        }
        leave_all_screens(clerk_);
        if (db_.exists(faltas, absence / 100, day_of(absence))) tell(absence_stored, absence);
    }

    void delete_absence() {
        const int absence = typed_one();
        if (!db_.exists(faltas, absence / 100, day_of(absence))) return;
        tell(absence_deleting, absence);
        int employee = absence / 100;
        Date date = day_of(absence);
        clerk_.run([&] { tfaltas(clerk_.ws, employee, date, "DLT"); });
        leave_all_screens(clerk_);
        if (db_.exists(faltas, absence / 100, day_of(absence))) tell(absence_not_deleted, absence);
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

    // A field at a time, since any of them may be refused once another has deleted the employee. Answers whether
    // all were taken.
    bool type_by_fields(Text typed) {
        if (typed.endsWith('\t')) typed.chop(1);
        for (const Text& field : typed.split('\t')) {
            clerk_.type(field + '\t');
            if (!dismiss_boxes(clerk_, Answer::no).isEmpty()) return false;
        }
        return true;
    }

    int typed_one() { return (1 + below(employees)) * 100 + 1 + below(days); }
    int clock_one() { return (first_on_the_clock + below(on_the_clock)) * 100 + first_clock_day + below(clock_days); }
    void tell(Kind kind, int what = 0) { Harness::send(pipe_, kind, what); }
    int below(int limit) { return static_cast<int>(random_() % limit); }

    Clerk clerk_;
    Database& db_ = clerk_.db;
    int pipe_;
    std::mt19937 random_;
    Text clock_folder_;
};

class KilledPayroll : public Harness {
protected:
    void SetUp() override {
        Harness::SetUp();
        TestStation here{shared};
        here.db.insert(horari, {.cod_horari = 1, .deshorario = "OFICINA", .hxd_horari = Decimal{8}});
        here.db.insert(sucu, {1, "CENTRO"});
        here.db.insert(sector, {1, "VENTAS"});
        here.db.insert(seccio, {1, "MOSTRADOR"});
        here.db.insert(inasis, {.codinas = 1, .desinas = "ENFERMEDAD", .inatipo = "E", .desctot = "N"});
        here.db.insert(syjpre, {.item_pref = 0, .proctrarj = "C"});
        for (int code = 1; code < first_on_the_clock + on_the_clock; ++code) {
            here.db.insert(person, {.cod_per = code,
                                    .prinom_per = "ANA",
                                    .cod_local = 1,
                                    .cod_sector = 1,
                                    .cod_seccio = 1,
                                    .cod_horari = 1});
        }
        pgendesd(here.ws);
    }

    // The rows of `sql` that should not be there.
    std::vector<Text> found(Database& db, const char* sql) {
        std::vector<Text> rows;
        db.select(sql, {}, [&](const SqlRow& row) { rows.push_back(row.text(0)); });
        return rows;
    }
};

TEST_F(KilledPayroll, LoseNoAcknowledgedRowAndLeaveNoneHalfStored) {
    kill_among(processes, kills, 26, 12, [&](unsigned seed, int pipe) { Worker{shared, pipe, seed}.work(); });
    // A last stretch in which nobody is killed, so that a machine under load still sees each chore end at least once.
    listen_until(
        [&] {
            return std::ranges::none_of(std::initializer_list<Kind>{employee_deleted, generated, card_stored,
                                                                    clock_read, overtime_stored, absence_stored},
                                        [&](Kind kind) { return heard[kind].empty(); });
        },
        40'000);
    stop_all();

    TestStation here{shared};
    here.ui.on_wait = [] {};
    EXPECT_THAT(heard[broken], testing::IsEmpty());
    EXPECT_GT(heard[card_deleting].size(), heard[card_not_deleted].size());
    for (const Kind kind : {generated, card_stored, employee_deleted, clock_read, overtime_stored, absence_stored})
        EXPECT_THAT(heard[kind], testing::Not(testing::IsEmpty())) << static_cast<int>(kind);

    // Half stored, or stored twice.
    const std::pair<const char*, const char*> broken_rows[]{
        {"marks without their card",
         "SELECT cod_per FROM phores m WHERE NOT EXISTS"
         " (SELECT 1 FROM pfeces c WHERE c.cod_per = m.cod_per AND c.feceos = m.feceos)"},
        {"cards without their employee",
         "SELECT cod_per FROM pfeces c WHERE NOT EXISTS (SELECT 1 FROM person p WHERE p.cod_per = c.cod_per)"},
        {"overtime marks without their header",
         "SELECT cod_per FROM prohor m WHERE NOT EXISTS"
         " (SELECT 1 FROM profec h WHERE h.cod_per = m.cod_per AND h.pfeceos = m.pfeceos)"},
        {"overtime without its employee",
         "SELECT cod_per FROM profec h WHERE NOT EXISTS (SELECT 1 FROM person p WHERE p.cod_per = h.cod_per)"},
        {"absences without their employee",
         "SELECT cod_per FROM faltas a WHERE NOT EXISTS (SELECT 1 FROM person p WHERE p.cod_per = a.cod_per)"},
        {"a clock's mark read twice",
         "SELECT xrelpers FROM reloj GROUP BY xreldia, xrelhora, xreltecla, xrelpers HAVING count(*) > 1"},
        {"a clock's card with part of its punches",
         "SELECT cod_per FROM phores GROUP BY cod_per, feceos HAVING count(*) <> 2 AND cod_per >= 41"},
        {"schedules with part of their week",
         "SELECT cod_horari FROM disem GROUP BY cod_horari HAVING count(*) <> 7 OR cod_horari NOT IN"
         " (SELECT cod_horari FROM horari)"},
    };
    for (const auto& [what, sql] : broken_rows) EXPECT_THAT(found(here.db, sql), testing::IsEmpty()) << what;

    // Lost.
    for (const int code : heard[scheduled]) EXPECT_TRUE(here.db.exists(horari, code)) << code << " is lost";
    for (const int code : heard[generated])
        EXPECT_EQ(here.db.walk(disem).matching(code).all().size(), 7u) << code << " lacks its weekdays";
    const auto may_be_gone = [&](int what, Kind deleting, Kind not_deleted) {
        return was_tried(deleting, not_deleted, what) || was_tried(employee_deleting, employee_not_deleted, what / 100);
    };
    for (const int card : heard[card_stored]) {
        if (may_be_gone(card, card_deleting, card_not_deleted)) continue;
        EXPECT_EQ(here.db.walk(phores).matching(card / 100, day_of(card)).all().size(), marks_typed.size()) << card;
    }
    for (const int overtime : heard[overtime_stored]) {
        if (may_be_gone(overtime, overtime_deleting, overtime_not_deleted)) continue;
        EXPECT_EQ(here.db.walk(prohor).matching(overtime / 100, day_of(overtime)).all().size(), 2u) << overtime;
    }
    for (const int absence : heard[absence_stored]) {
        if (may_be_gone(absence, absence_deleting, absence_not_deleted)) continue;
        EXPECT_TRUE(here.db.exists(faltas, absence / 100, day_of(absence))) << absence << " is lost";
    }
    for (const int card : heard[clock_read]) {
        const std::vector<Reloj> read = here.db.walk(reloj).matching(day_of(card)).all();
        EXPECT_EQ(std::ranges::count_if(
                      read, [&](const Reloj& mark) { return mark.xrelpers == card / 100 && mark.xrelconv == "S"; }),
                  2)
            << card << ": its marks are lost or not converted";
        if (!was_tried(card_deleting, card_not_deleted, card)) {
            EXPECT_TRUE(here.db.exists(pfeces, card / 100, day_of(card))) << card << " is lost";
        }
    }
    // A card that its marks made, once deleted, is never made again by a later import of the same marks.
    for (const int card : heard[card_deleted])
        EXPECT_FALSE(here.db.exists(pfeces, card / 100, day_of(card))) << card << " came back";
    for (const int employee : heard[employee_deleted]) EXPECT_FALSE(here.db.exists(person, employee)) << employee;

    // The dead hold nothing: this would wait for ever.
    for (const TableSchema* table : std::initializer_list<const TableSchema*>{
             &person, &pfeces, &phores, &horari, &disem, &reloj, &profec, &prohor, &faltas, &syjpre})
        here.db.lock_all_records(*table);
}

}  // namespace
}  // namespace qev
