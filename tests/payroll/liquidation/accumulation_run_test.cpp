// The panel that asks for the accumulation run of a liquidation date.
#include <gmock/gmock.h>

#include "platform/core/date.h"
#include "programs/liquidation.h"
#include "support/clerk.h"

namespace qev {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(AccumulationRun, NeedsADateAndRunsOnceForEachConfirmation) {
    Clerk clerk;
    std::vector<Text> calls;
    clerk.stand_in(tpsaghe, [&](Workstation&, Date& date) {
        calls.push_back(date_to_long_text(date));
        date = day("31/12/2002");
    });
    // The date starts empty, and it is refused before the program is called.
    clerk.launch("wpsaghe").confirm().expect_error("La fecha no puede ser nula");
    EXPECT_THAT(calls, IsEmpty());
    // Enter runs the program once, the confirmation below once more, hence two calls.
    clerk.fill("Fecha de Liquidación", "31012002").enter();
    EXPECT_EQ(clerk.value("Fecha de Liquidación"), "31/12/2002");
    clerk.confirm();
    EXPECT_THAT(calls, ElementsAre("31/01/2002", "31/12/2002"));
    EXPECT_EQ(clerk.caption(), "Acum. Ant. Aguinaldo y H.Ext.");
}

}  // namespace
}  // namespace qev
