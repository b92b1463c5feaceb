// The sample company's time cards, worked by keyboard alone as a new user would.
#include "app/setup.h"
#include "schema/timecards.h"
#include "support/screen_words.h"

namespace qev {
namespace {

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
    clerk.type("s\t12\t0\t").choose(" Situación ", "Descanso intermedio").type("\t\t\t\t");
    clerk.click_cell(2, 0).press("Eliminar").expect_question(really_delete).yes();
    clerk.esc().esc();

    std::vector<Phores> marks;
    for (const Phores& mark : clerk.db.walk(phores).matching(1, today)) marks.push_back(mark);
    ASSERT_EQ(marks.size(), 3U);
    EXPECT_EQ((std::tuple{marks[1].peos, marks[1].phoras, marks[1].maresituac}), (std::tuple{Text{"S"}, 12, 2}));
    EXPECT_EQ((std::tuple{marks[2].carptipo, marks[2].carpnro, marks[2].marecodpro}),
              (std::tuple{Text{"CCOS"}, 1, std::int64_t{5}}));

    EXPECT_EQ(clerk.column(1), Row{"1"});
    clerk.type("9\n").expect_question("Eliminar toda la informacion en  PFecES ?").yes();
    EXPECT_FALSE(clerk.db.exists(pfeces, 1, today));
    EXPECT_FALSE(clerk.db.rows(phores).any());
}

}  // namespace
}  // namespace qev
