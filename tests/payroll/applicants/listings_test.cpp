// The salary-increase launcher and the panels of the health-card renewals and the leave roll. Today is 16/03/2026.
#include <gmock/gmock.h>

#include "programs/applicants.h"
#include "schema/employees.h"
#include "support/screen_words.h"

namespace qev {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Listings : testing::Test {
    Clerk clerk;
    std::vector<Text> calls;
};

TEST_F(Listings, TheIncreaseLauncherRunsPersonalAtOnceAndCloses) {
    clerk.stand_in(wsaumper, [&](Workstation&, int unused) { calls.push_back(Text{"wsaumper,%1"}.arg(unused)); });
    clerk.stand_in(wcaraump, [&](Workstation&) { calls.emplace_back("wcaraump"); });
    // Confirming without a choice takes the option offered first, which runs wsaumper. The empty
    // caption afterwards shows that no panel is left open.
    clerk.launch("wtraaum").confirm();
    EXPECT_THAT(calls, ElementsAre("wsaumper,0"));
    EXPECT_EQ(clerk.caption(), "");

    // Choosing the option calls nothing yet, so the count stays at 1; leaving the field with Tab
    // is what runs wcaraump.
    clerk.launch("wtraaum").choose("Opción", "Por Cargos");
    EXPECT_EQ(calls.size(), 1U);
    clerk.tab();
    EXPECT_THAT(calls, ElementsAre("wsaumper,0", "wcaraump"));
    // No program stands behind waumglo, so the launcher reports it by name, and still closes.
    clerk.launch("wtraaum").choose("Opción", "Globales").confirm().expect_error("Programa no instalado: waumglo");
    EXPECT_EQ(clerk.caption(), "");
    clerk.launch("wtraaum").choose("Opción", "Cuenta Bancaria").confirm();
    EXPECT_EQ(clerk.caption(), "Cuentas para Cajeros Automáticos");
    clerk.esc();
    EXPECT_EQ(clerk.caption(), "");
}

TEST_F(Listings, TheHealthCardsAreAskedForOnceOneExpiresInThePeriod) {
    clerk.stand_in(rpercsa, [&](Workstation&, Date from, Date to, Output output) {
        calls.push_back(date_to_text(from) + "-" + date_to_text(to) + (output == Output::printer ? " PRN" : " SCR"));
    });
    // Employee 2 carries a causaleg and is found all the same when the period covers 20/05/2026.
    clerk.db.insert_all(person, {{.cod_per = 1, .vto_carnet = day("10/04/2026")},
                                 {.cod_per = 2, .vto_carnet = day("20/05/2026"), .causaleg = 3}});
    const auto ask = [&](const char* from, const char* to) -> Clerk& {
        return clerk.fill("Período", from).fill("-", to).confirm();
    };
    clerk.launch("wpercsa").confirm().expect_error("No Encontro Funcionarios dentro de Período");
    // A blank date counts as earlier than any other. Blank as the end of a period that starts on
    // 01/05/26 is therefore the wrong way round, while blank as the start, further down, is
    // accepted.
    ask("010526", "").expect_error("Verificar Período");
    ask("110426", "010426").expect_error("Verificar Período");
    // The period lies strictly between the two expiry dates, 10/04 and 20/05, and misses both by a
    // day.
    ask("110426", "190526").expect_error("No Encontro Funcionarios dentro de Período");
    EXPECT_THAT(calls, IsEmpty());
    // Both ends belong to the period: the card that expires on 10/04/26 is found by a period
    // ending that day, and the next one by a period of a single day.
    ask("", "100426");
    clerk.fill("Período", "200526").fill("-", "200526").press("Impresora");
    EXPECT_THAT(calls, ElementsAre("  /  /  -10/04/26 SCR", "20/05/26-20/05/26 PRN"));

    // An employee without an expiry date has a blank one, which falls within the period from blank
    // to blank.
    clerk.db.insert(person, {.cod_per = 3});
    ask("", "");
    EXPECT_EQ(calls.back(), "  /  /  -  /  /   SCR");
}

TEST_F(Listings, TheLeaveRollChecksThePeriodFirstAndThenTheRange) {
    clerk.stand_in(rnomlic, [&](Workstation&, Date from, Date to, int first, int last, const Text& file,
                                const Text& format, Output output) {
        calls.push_back(Text{"%1-%2,%3-%4,%5,%6,%7"}
                            .arg(date_to_text(from), date_to_text(to))
                            .arg(first)
                            .arg(last)
                            .arg(file, format)
                            .arg(static_cast<int>(output)));
    });
    // Four times Enter accepts the values offered: today at both ends and employees 1 to 999999.
    clerk.launch("wnomlic").enter().enter().enter().enter();
    EXPECT_THAT(calls, ElementsAre("16/03/26-16/03/26,1-999999,,,0"));

    // Both pairs are now wrong, 17/03 to 16/03 and 9 to 5, so the first message tells which check
    // comes first. Blanking the start date mends the period and lets the range check speak.
    clerk.fill("Periodo", "170326").fill("Funcionarios", "9").fill("-", "5", 1);
    clerk.menu("Graphic").expect_error("Verificar Período");
    clerk.fill("Periodo", "").menu("Graphic").expect_error("Verificar Rango de Funcionarios");
    // F4 on the upper limit, left with Esc, turns the 5 into 0. With the lower limit also 0, the
    // range 0 to 0 passes.
    clerk.click("-", 1).key("F4").esc();
    EXPECT_EQ(clerk.value("-", 1), "0");
    clerk.fill("Funcionarios", "0").menu("Graphic").press("Excel");
    EXPECT_THAT(calls, ElementsAre("16/03/26-16/03/26,1-999999,,,0", "  /  /  -16/03/26,0-0,,MSE,2"));
}

}  // namespace
}  // namespace qev
