// The sample company's overtime of a day, worked by keyboard alone as a new user would.
#include "app/setup.h"
#include "schema/overtime.h"
#include "support/screen_words.h"

namespace qev {
namespace {

TEST(SampleOvertimeOfADay, EnterAnEmployeesOvertimeAndDeleteItWithItsMarks) {
    Clerk clerk;
    set_up(clerk.ws);
    ASSERT_TRUE(load_sample(clerk.ws));
    const Date day = clerk.ws.today() - 2;

    clerk.launch("tproxfe");
    EXPECT_EQ(clerk.value("Fecha"), date_to_long_text(clerk.ws.today()));
    clerk.fill("Fecha", date_to_long_text(day)).confirm();
    EXPECT_EQ((Row{clerk.value("Funcionario"), clerk.mode()}), (Row{"3", "Modificar"}));
    clerk.fill("Funcionario", "4").tab();
    EXPECT_EQ(clerk.mode(), "Insertar");
    clerk.type("0\t").type("e\t15\t0\t\t\t\t").type("s\t17\t30\t\t\t\t").esc();
    EXPECT_EQ(clerk.db.walk(prohor).matching(4, day).all().size(), 2U);
    EXPECT_TRUE(clerk.db.exists(profec, 4, day));
    // Ready for the next employee of the day.
    EXPECT_EQ((Row{clerk.value("Funcionario"), clerk.mode()}), (Row{"0", "Insertar"}));

    clerk.fill("Funcionario", "4")
        .tab()
        .press("Eliminar")
        .expect_question("Eliminar toda la informacion en  ProFec ?")
        .yes();
    EXPECT_FALSE(clerk.db.exists(profec, 4, day));
    EXPECT_TRUE(clerk.db.walk(prohor).matching(4, day).all().empty());
    EXPECT_TRUE(clerk.db.exists(profec, 3, day));
    clerk.esc();
    EXPECT_EQ(clerk.caption(), "");
}

}  // namespace
}  // namespace qev
