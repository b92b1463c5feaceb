// The sample company's time cards, clock marks and overtime, worked by keyboard alone as a new user would.
#include "app/setup.h"
#include "schema/overtime.h"
#include "schema/timecards.h"
#include "support/screen_words.h"

namespace qev {
namespace {

// Keys in one employee's card for today, changes and deletes marks in it, and then deletes the
// card from the list, comparing the tables with what was typed.
TEST(SampleTimeCards, TakeFourMarksLoseOneAndGoWhole) {
    Clerk clerk;
    set_up(clerk.ws);
    ASSERT_TRUE(load_sample(clerk.ws));
    const Date today = clerk.ws.today();

    clerk.launch("weysxfe").confirm();
    EXPECT_EQ(clerk.rows(), Rows{});
    clerk.key("F6").type("1\t" + date_to_long_text(today) + "\t");
    clerk.type("e\t8\t0\t\t\t\t\t");
    clerk.type("s\t12\t0\t\t\t\t\t");
    clerk.type("e\t13\t0\t\t\t\t\t");
    clerk.type("s\t18\t0\t").choose(" Situación ", "Centro de costos");
    clerk.type("\t\t\t\tccos\t1\t5\t2\t\t\t\trepartos del dia\t");
    // This mark repeats the exit at 12:00, so it changes the one already there and adds none: four
    // marks stand, and three after the deletion below. It is found later with situation 2.
    clerk.type("s\t12\t0\t").choose(" Situación ", "Descanso intermedio").type("\t\t\t\t");
    // Rows count from 0, so row 2 is the entry at 13:00.
    clerk.click_cell(2, 0).press("Eliminar").expect_question(really_delete).yes();
    clerk.esc().esc();

    std::vector<Phores> marks;
    for (const Phores& mark : clerk.db.walk(phores).matching(1, today)) marks.push_back(mark);
    ASSERT_EQ(marks.size(), 3U);
    // The walk gives the marks by time: 8:00, 12:00, 18:00. The ccos typed in small letters is
    // stored as CCOS.
    EXPECT_EQ((std::tuple{marks[1].peos, marks[1].phoras, marks[1].maresituac}), (std::tuple{Text{"S"}, 12, 2}));
    EXPECT_EQ((std::tuple{marks[2].carptipo, marks[2].carpnro, marks[2].marecodpro}),
              (std::tuple{Text{"CCOS"}, 1, std::int64_t{5}}));

    EXPECT_EQ(clerk.column(1), Row{"1"});
    // Deleting the card takes its marks along: phores is left empty too.
    clerk.type("9\n").expect_question("Eliminar toda la informacion en  PFecES ?").yes();
    EXPECT_FALSE(clerk.db.exists(pfeces, 1, today));
    EXPECT_FALSE(clerk.db.rows(phores).any());
}

TEST(SampleClock, ImportCorrectListAndPurgeAMonthOfMarks) {
    Clerk clerk;
    set_up(clerk.ws);
    ASSERT_TRUE(load_sample(clerk.ws));

    // Last month's clock file comes with the sample company.
    clerk.launch("wrimport").type("01/02/2026\t28/02/2026\t1\t\t");
    clerk.esc();
    const std::int64_t marks = clerk.db.rows(reloj).count();
    EXPECT_GT(marks, 400);
    // Reads the table afresh at each call, so the same question can be put before and after the
    // second import.
    const auto punches_of = [&](int employee, const char* date) {
        return clerk.db.walk(phores).matching(employee, day(date)).all();
    };
    ASSERT_EQ(punches_of(1, "02/02/2026").size(), 2u);

    // The first mark of the month is employee 1's entry; it is corrected to 8:00 and imported again.
    clerk.launch("txreloj");
    EXPECT_EQ((std::tuple{clerk.value("Fecha de Tarjeta"), clerk.value("Codigo de Funcionario")}),
              (std::tuple{Text{"02/02/2026"}, Text{"1"}}));
    // Ctrl+A selects the old time so that the typing replaces it; 8.00 is read as 8 hours and 0
    // minutes.
    clerk.type("\t\t").key("Ctrl+A").type("8.00\t\t\t");
    clerk.esc();
    // Last month's file read again adds nothing, the corrected mark included, and its punch moves to 8:00.
    clerk.launch("wrimport").type("01/02/2026\t28/02/2026\t1\t\t");
    clerk.esc();
    EXPECT_EQ(clerk.db.rows(reloj).count(), marks);
    const auto punches = punches_of(1, "02/02/2026");
    ASSERT_EQ(punches.size(), 2u);
    EXPECT_EQ((std::tuple{punches[0].phoras, punches[0].pminut}), (std::tuple{8, 0}));

    clerk.launch("weysxfe").type("02/02/2026\t").confirm();
    EXPECT_EQ(clerk.column(1).front(), "1");
    clerk.esc().esc();

    clerk.launch("wemarrel").type("02/02/2026\t02/02/2026\t").confirm();
    EXPECT_TRUE(clerk.printer.last().contains("PEREIRA"));
    clerk.esc();

    // The purge empties reloj for the month, but the punches already imported into phores stay, as
    // the last check shows.
    clerk.launch("welmare").type("01/02/2026\t28/02/2026\t").key("Space").tab().tab();
    // The completion notice arrives through the same channel as an error, hence expect_error on a
    // run that succeeded.
    clerk.expect_question("\rEsta seguro de continuar ?\r").yes().expect_error("Procedimiento Completado");
    EXPECT_FALSE(clerk.db.rows(reloj).any());
    EXPECT_EQ(punches_of(1, "02/02/2026").size(), 2u);
}

// The marks are typed straight after the heading of employee 4. No value is typed after the
// minutes, yet the stored exit has hoexlocal 1.
TEST(SampleOvertime, EnterAnEmployeesOvertimeWithItsMarks) {
    Clerk clerk;
    set_up(clerk.ws);
    ASSERT_TRUE(load_sample(clerk.ws));
    clerk.launch("tproxfu").type("4\t10/03/2026\t0\t");
    clerk.type("e\t15\t0\t\t\t\t").type("s\t17\t30\t\t\t\t");
    clerk.esc().esc();
    EXPECT_EQ(clerk.db.find_or_blank(profec, 4, day("10/03/2026")).pphecompen, "N");
    const auto marks = clerk.db.walk(prohor).matching(4, day("10/03/2026")).all();
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ((std::tuple{marks[1].ppeos, marks[1].pphoras, marks[1].ppminut, marks[1].hoexlocal}),
              (std::tuple{Text{"S"}, 17, 30, 1}));
}

}  // namespace
}  // namespace qev
