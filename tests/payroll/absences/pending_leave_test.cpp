// The panel of the pending-leave report.
#include <gmock/gmock.h>

#include "platform/core/date.h"
#include "programs/absences.h"
#include "support/clerk.h"

namespace qev {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct PendingLeave : testing::Test {
    Clerk clerk;
    std::vector<Text> calls;

    PendingLeave() {
        clerk.clock.set(day("16/03/2026"));
        clerk.stand_in(rlicpen,
                       [this](Workstation&, Date& from, Date& to, int& first, int& last, Text& what, Output output) {
                           calls.push_back(Text{"%1-%2,%3-%4,%5,%6"}
                                               .arg(date_to_text(from), date_to_text(to))
                                               .arg(first)
                                               .arg(last)
                                               .arg(what, output == Output::printer ? "PRN" : "SCR"));
                       });
    }
};

TEST_F(PendingLeave, AsksForLastYearAndEveryEmployeeAndChecksThePeriodFirst) {
    clerk.launch("wlicpen").confirm();
    // With the clock at 16/03/2026 the defaults are the whole of 2025 and employees 1 to 999999.
    EXPECT_THAT(calls, ElementsAre("01/01/25-31/12/25,1-999999,L,SCR"));

    calls.clear();
    // Two fields are labelled "-": index 0 is the end of the period and 1 the last employee. The
    // period now runs from 01/01/26 to 31/12/25 and the range from 9 to 5, and the period is
    // reported first.
    clerk.fill("Generada", "010126").fill("Funcionario", "9").fill("-", "5", 1);
    clerk.confirm().expect_error("Verificar Período");
    clerk.fill("-", "", 0).confirm().expect_error("Verificar Período");
    // A start without an end was refused, but with both blank the period passes and the range is
    // reached.
    clerk.fill("Generada", "").press("Pantalla").expect_error("Verificar Rango de Funcionarios");
    EXPECT_THAT(calls, IsEmpty());

    clerk.click("-", 1).key("F4").esc();
    // Leaving the selection without choosing replaces the 5 with 0.
    EXPECT_EQ(clerk.value("-", 1), "0");
    clerk.fill("Funcionario", "0").press("Impresora");
    clerk.click("-", 1).tab().key("Down").enter();
    EXPECT_THAT(calls, ElementsAre("  /  /  -  /  /  ,0-0,L,PRN", "  /  /  -  /  /  ,0-0,C,SCR"));
}

}  // namespace
}  // namespace qev
