// The sample company's applicants and payroll preferences, as a clerk finds them.
#include "app/setup.h"
#include "programs/applicants.h"
#include "schema/payroll_preferences.h"
#include "support/screen_words.h"

namespace qev {
namespace {

TEST(SampleApplicants, AreListedBesideStoredPreferencesSlotsAndCashMachineCards) {
    Clerk clerk;
    set_up(clerk.ws);
    ASSERT_TRUE(load_sample(clerk.ws));
    clerk.launch("wtrapaco");
    EXPECT_EQ(clerk.rows(), (Rows{{"", "4,567,123", "ACOSTA BENÍTEZ, SOFÍA", "09/02/2026", "CAJERO", "3"},
                                  {"", "5,012,884", "OLIVERA , MATEO ANDRÉS", "02/03/2026", "CHOFER", "5"}}));
    clerk.esc().launch("tprefer");
    EXPECT_EQ(clerk.mode(), "Modificar");
    EXPECT_EQ(clerk.value("Formulario de Recibo"), "A4 dos por Hoja");
    EXPECT_EQ(clerk.column(0), (Row{"1", "2", "5", "8", ""}));
    // Each slot names an item of the sample, so its detail shows.
    EXPECT_EQ(clerk.column(2), (Row{"SUELDO", "ANTIGUEDAD", "HORAS EXTRAS", "APORTE JUBILATORIO", ""}));
    clerk.esc();
    rperbcm(clerk.ws, "", "", Output::screen);
    EXPECT_EQ(clerk.printer.last().lines_below(150).size(), 4U);
    EXPECT_FALSE(load_sample(clerk.ws));
    EXPECT_EQ(clerk.db.walk(hdpref).count(), 4);
}

}  // namespace
}  // namespace qev
