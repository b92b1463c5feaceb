// The sample company's liquidations, worked from the console as a clerk would.
#include <gmock/gmock.h>

#include "app/setup.h"
#include "schema/liquidation.h"
#include "schema/menus.h"
#include "schema/users.h"
#include "support/clerk.h"

namespace qev {
namespace {

using Row = Clerk::Row;

TEST(SampleLiquidations, AreAddedBlockedAndRefusedTheirStepsInOneVisit) {
    Clerk clerk;
    clerk.clock.set(day("01/04/2026"));
    set_up(clerk.ws);
    ASSERT_TRUE(load_sample(clerk.ws));

    clerk.launch("wtraliq");
    EXPECT_THAT(clerk.rows(), testing::IsEmpty());
    clerk.tab();
    EXPECT_EQ(clerk.column(1), (Row{"EG", "LI", "MES"}));

    clerk.key("F6").type("mes\t31032026\t05042026\tsueldos de marzo").confirm().esc();
    EXPECT_EQ(clerk.caption(), "Consola de Liquidaciones");
    EXPECT_EQ(clerk.column(2), (Row{"31/03/2026"}));

    // The last option of the steps, 30, blocks it, and its form closes; the first is refused at once, and the row
    // leaves the list.
    clerk.click_cell(0, 1).key("F3").key("Ctrl+End").enter();
    clerk.fill("Bloqueo", "01042026").confirm();
    clerk.key("Ctrl+Home").enter().expect_error("El bloqueo no permite la operación");
    clerk.key("Down", 8).enter().expect_error("Programa no instalado: wexpliq").esc();
    EXPECT_EQ(clerk.db.find(litife, "MES", day("31/03/2026"))->litifebloq, day("01/04/2026"));
    EXPECT_EQ(clerk.db.walk(audito).last()->auditexto.trimmed(), "Bloqueo Liq. MES 31/03/26 01/04/26");
    EXPECT_THAT(clerk.rows(), testing::IsEmpty());

    // Another user is offered only the steps granted to him.
    clerk.db.insert_all(rights, {{1500, 4, 2}, {1500, 12, 2}});
    clerk.esc().log_in_as(2).launch("wtraliq").tab().key("F3");
    EXPECT_EQ(clerk.column(0), (Row{"4", "12"}));
    clerk.esc().esc();
}

}  // namespace
}  // namespace qev
