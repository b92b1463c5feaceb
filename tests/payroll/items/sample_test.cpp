// The sample company's salary items, worked by keyboard alone as a new user would.
#include "app/setup.h"
#include "schema/salary_items.h"
#include "support/screen_words.h"

namespace qev {
namespace {

TEST(SampleSalaryItems, TakeATypeAFormulaAnItemAndAVariableHoliday) {
    Clerk clerk;
    // The setup has to come first, and the sample's load is asserted because the counts and forms
    // below all rest on its rows.
    set_up(clerk.ws);
    ASSERT_TRUE(load_sample(clerk.ws));
    EXPECT_EQ(clerk.db.rows(difepe).count(), 5);
    // Both counts are five, so the sample has no variable holiday and the one typed at the end is
    // the first to take dates.
    EXPECT_EQ(clerk.db.walk(difepe).where(&Difepe::perffiova, "F").count(), 5);
    for (const char* type : {"LI", "EG"}) EXPECT_TRUE(clerk.db.exists(liqtip, type)) << type;
    for (const int formula : {8, 902, 906})
        EXPECT_TRUE(clerk.db.walk(habyde, HABYFORL).where(&Habyde::form_hade, formula).any());

    clerk.launch("ttiliq").key("Down", 3).type("vac\tvacacional\tn\t").esc();
    EXPECT_EQ(clerk.db.find_or_blank(liqtip, "VAC").deslitip, "VACACIONAL");

    clerk.launch("tsuform")
        .fill("Fórmula", "50")
        .type("\tsalario vacacional\tjornal * dias de licencia")
        .confirm()
        .esc();
    EXPECT_EQ(clerk.db.find_or_blank(forliq, 50).des_form, "SALARIO VACACIONAL");

    // The item's form refuses an unknown type or formula, so VAC and formula 50 have to be stored
    // before this step.
    clerk.launch("wtrahyd").key("F6").type("7\tsalario vacacional\t").choose("Movimiento", "Haber");
    clerk.type("\tvac\t").choose("Tipo", "Variable").type("\t50\t\t\t").esc();
    // The list goes by code, so the new item 7 does not come last; the filter on its description
    // brings it to row 0.
    EXPECT_EQ(clerk.column(1).back(), "103");
    clerk.fill("Detalle     ::", "VACACIONAL").click_cell(0, 0);
    EXPECT_EQ(clerk.rows(), (Rows{{"", "7", "SALARIO VACACIONAL", "HAB", "VAC", "V", "50"}}));
    clerk.esc();

    // The dates hang on the holiday's key and not on their own month: 30/03/2026 is counted under
    // 4/14.
    clerk.launch("tdifepe").fill("Mes", "4").type("\t14\tsemana de turismo\t").key("Space").tab();
    clerk.type("14/04/2025\t30/03/2026\t").esc().esc();
    EXPECT_EQ(clerk.db.find_or_blank(difepe, 4, 14).perffiova, "V");
    EXPECT_EQ(clerk.db.walk(fconfe).matching(4, 14).count(), 2);
}

}  // namespace
}  // namespace qev
