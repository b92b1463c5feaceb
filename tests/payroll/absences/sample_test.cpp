// The sample company's absences, worked by keyboard alone as a new user would.
#include "app/setup.h"
#include "schema/absences.h"
#include "support/screen_words.h"

namespace qev {
namespace {

// Takes one absence through its whole life on the sample company, with the keyboard and the real
// programs. A code is added first, because the absence entered next uses it; the absence is then
// changed, and deleted again. The lists are read after each step, to see that they follow what the
// forms saved.
TEST(SampleAbsences, AddACodeThenEnterChangeAndDeleteAnAbsenceOfIt) {
    Clerk clerk;
    set_up(clerk.ws);
    ASSERT_TRUE(load_sample(clerk.ws));
    const Date today = clerk.ws.today();

    clerk.launch("winasi");
    // The sample brings seven codes, so the 8 typed below is free and becomes the eighth row.
    EXPECT_EQ(clerk.column(4), (Row{"No descuenta", "No descuenta", "Del sueldo", "Del sueldo", "Del sueldo",
                                    "De horas a compensar", "De horas a compensar"}));
    clerk.key("F6").type("8\tPERMISO SINDICAL\t").confirm().esc();
    EXPECT_EQ(clerk.caption(), "Trabajar con inasistencias");
    EXPECT_EQ(clerk.db.find_or_blank(inasis, 8).desinas, "PERMISO SINDICAL");
    EXPECT_EQ(clerk.column(1).back(), "8");
    clerk.esc();

    clerk.launch("wtrainas");
    EXPECT_EQ(clerk.rows().size(), 3U);
    // The form stays open for another absence after saving, so Esc is needed to get back to the
    // list.
    clerk.key("F6").type("1\t" + date_to_long_text(today) + "\t\t8\t").confirm().esc();
    ASSERT_EQ(clerk.rows().size(), 4U);
    // The new absence is the first row, so the options 1 and 9 below reach it without moving the
    // cursor.
    EXPECT_EQ(clerk.rows().front().at(2), "PEREIRA SOSA, MARTÍN JOSÉ");
    clerk.type("1\n");
    clerk.fill("Cantidad respecto a la unidad", "2").confirm();
    EXPECT_EQ(clerk.db.find_or_blank(faltas, 1, today).faltctipo, Decimal{2});
    clerk.type("9\n").expect_question(really_delete).yes();
    EXPECT_FALSE(clerk.db.exists(faltas, 1, today));
    EXPECT_EQ(clerk.rows().size(), 3U);
}

}  // namespace
}  // namespace qev
