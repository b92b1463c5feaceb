// The advances console: its list, the pass over every row's code, its reports, and the remittances' stand-ins.
#include <deque>
#include <gmock/gmock.h>

#include "platform/core/date.h"
#include "programs/liquidation.h"
#include "programs/startup.h"
#include "schema/liquidation.h"
#include "support/clerk.h"
#include "support/recorder.h"

namespace qev {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Row = Clerk::Row;

// Only the date, number and status vary. The date and number make the key; the type, item and
// total are fixed because no case here depends on them.
Revape remittance(const char* date, int number, int status) {
    return {.vpfecha = day(date),
            .vpnro = number,
            .liq_tipo = "LI",
            .cod_hade = 40,
            .vptotal = Decimal{},
            .vpstatus = status};
}

// The members are built in the order written, and the order counts: the recorder needs the clerk,
// and the reference to its calls needs the recorder.
struct Advances : testing::Test {
    Clerk clerk;
    Recorder recorder{clerk};
    std::vector<Text>& calls = recorder.calls;
    // The options that the report menu gives, one a call; once they run out it gives 0.
    std::deque<int> chosen;

    Advances() {
        // The date filter starts at today's date. With the clock at 14/03, only the remittance of
        // 15/03 is in a freshly opened list.
        clerk.clock.set(day("14/03/2002"));
        clerk.db.insert_all(
            revape, {remittance("28/02/2002", 50, 0), remittance("01/03/2002", 10, -1), remittance("05/03/2002", 4, 1),
                     remittance("05/03/2002", 12, 2), remittance("15/03/2002", 12, 1)});
        recorder.record(tvalperr, radpectr, pelimrem, wadpeval, wadpevp, wvbcomat, paudit);
        clerk.stand_in(wradmenu, [this](Workstation&, int, int& option, int&, Text&) {
            option = chosen.empty() ? 0 : chosen.front();
            if (!chosen.empty()) chosen.pop_front();
        });
    }

    // The status goes down to -1 by default, because the form's own starting value of 0 would hide
    // the unconfirmed remittance of 01/03.
    Clerk& open_from(const char* date, const char* number = "0", const char* status = "-1") {
        return clerk.launch("wtravape")
            .fill("Fecha >=", date)
            .fill("Número >=", number)
            .fill("Status >=", status)
            .key("F5");
    }
    // Each row is cut down to its date and number, which together tell the remittances apart.
    Row listed() {
        Row keys;
        for (const Row& row : clerk.rows()) keys.push_back(row[1] + ' ' + row[2].trimmed());
        return keys;
    }
};

TEST_F(Advances, ListsFromADateANumberOnEveryDayAndAStatus) {
    clerk.launch("wtravape");
    // The list stays empty until the first filter is left.
    EXPECT_THAT(clerk.rows(), IsEmpty());
    clerk.tab();
    EXPECT_EQ(listed(), (Row{"15/03/2002 12"}));

    // The number is a limit on each day and not a place in the key order: 05/03/2002 4 comes after
    // 01/03/2002 10 but is still left out, because 4 is below 10.
    open_from("01/03/2002", "10");
    EXPECT_EQ(listed(), (Row{"01/03/2002 10", "05/03/2002 12", "15/03/2002 12"}));
    clerk.fill("Status >=", "2").key("F5");
    EXPECT_EQ(listed(), (Row{"05/03/2002 12"}));
    clerk.fill("Número >=", "13").key("F5");
    EXPECT_EQ(clerk.status(), "No hay registros que cumplan la condicion");
    clerk.press("Editar").expect_error("Debe Seleccionar una Remesa");
    clerk.press("Eliminar").expect_error("Debe Seleccionar una Remesa");
    clerk.key("F12").expect_error("Debe Seleccionar una Fecha");
    EXPECT_THAT(calls, IsEmpty());
}

TEST_F(Advances, EnterServesTheCodesOfEveryRowFromTheTop) {
    // The codes fall on five rows: 1 on number 50, 6 on the unconfirmed 10, x on 4, 1 on the
    // cancelled 12 of 05/03 and 2 on the 12 of 15/03. The x brings neither a call nor a box, and
    // the refused edit does not stop the last row.
    open_from("01/01/2002").click_cell(0, 0).type("1").key("Down").type("6").key("Down").type("x");
    clerk.key("Down").type("1").key("Down").type("2").key("Up").enter();
    clerk.expect_question("Realmente desea Eliminar").yes();
    clerk.expect_error("No se Permite Modificar una Remesa Cancelada");
    EXPECT_THAT(calls, ElementsAre("tvalperr,28/02/2002,50,1,  /  /    ,0", "pelimrem,01/03/2002,10,1",
                                   "radpectr,15/03/2002,12,SCR"));
    // After the pass the filters are back at their starting values, so the list shrinks to what
    // lies from today on.
    EXPECT_EQ(clerk.value("Fecha >="), "14/03/2002");
    EXPECT_EQ(listed(), (Row{"15/03/2002 12"}));
    EXPECT_EQ(clerk.current_row(), 0);
}

TEST_F(Advances, ReportsRefuseWithoutARemittanceAndAuditWhatRuns) {
    open_from("01/03/2002").click_cell(0, 0);  // unconfirmed
    // Row 0 has status -1. Option 2 is refused for it before the audit, and so leaves no trace in
    // the calls, whereas option 1 is served.
    chosen = {2};
    clerk.key("F3").expect_error("La Remesa No Fue Confirmada");
    chosen = {1};
    clerk.key("F3");
    // Whatever the chooser hands back goes through the steps: left at once, it gives 0, audited and run by nothing.
    chosen = {};
    clerk.key("F3");
    EXPECT_THAT(calls, ElementsAre("paudit,1,Reporte Adel. 01/03/02 10 Op. 1", "radpectr,01/03/2002,10,SCR",
                                   "paudit,1,Reporte Adel. 01/03/02 10 Op. 0"));

    calls.clear();
    clerk.fill("Fecha >=", "01/01/2003").key("F5");
    // With no row to go by, even leaving the menu with 0 is refused, while options 3 and 4 do not
    // ask for a remittance.
    for (const int option : {1, 0}) {
        chosen = {option};
        clerk.key("F3").expect_error("Debe Seleccionar Remesa");
    }
    chosen = {3};
    clerk.key("F3");
    // The absent program is found out before the audit is written, so option 4 adds no row to the
    // trail.
    chosen = {4};
    clerk.key("F3").expect_error("Programa no instalado: wctactvp");
    EXPECT_THAT(calls, ElementsAre("paudit,1,Reporte Adel.   /  /   0 Op. 3", "wadpevp"));
}

TEST_F(Advances, AGeneratedRemittanceIsAuditedAndListedAndNoneLeavesTheList) {
    int generated = 0;
    // A number of 0 on return means that nothing was generated; any other number comes with the
    // date of the new remittance.
    clerk.stand_in(wgeremv, [&](Workstation&, Date& date, int& number, int& status) {
        calls.push_back("wgeremv," + date_to_long_text(date) + ',' + Text::number(number) + ',' + Text::number(status));
        number = generated;
        if (generated) date = day("05/03/2002");
    });
    // The program is given today's date and not the 01/01/2002 of the filter. As it hands back 0,
    // there is no audit and the five rows stay.
    open_from("01/01/2002").key("F8");
    EXPECT_THAT(calls, ElementsAre("wgeremv,14/03/2002,0,0"));
    EXPECT_EQ(clerk.rows().size(), 5U);
    generated = 4;
    calls.clear();
    clerk.key("F8");
    EXPECT_THAT(calls, ElementsAre("wgeremv,14/03/2002,0,0", "paudit,1,Remesa Externa 05/03/02 4"));
    // The filters move to the key that came back, so the list starts at number 4 of 05/03.
    EXPECT_EQ(listed(), (Row{"05/03/2002 4", "05/03/2002 12", "15/03/2002 12"}));  // status 0 and up
}

// The editor and the deletion go by what is stored, not by what a list showed.
TEST(Remittances, AClosedOneIsNeitherEditedNorDeleted) {
    Clerk clerk;
    clerk.db.insert_all(revape, {remittance("05/03/2002", 4, 1), remittance("05/03/2002", 12, 2)});
    Date date = day("05/03/2002"), held;
    int closed = 12, open = 4, held_number = 0;
    // The programs are called straight, with no list in between. Number 12 has status 2 and is
    // refused by both; number 4 has status 1 and is deleted without a question, as it is the
    // console that asks.
    clerk.run([&] { tvalperr(clerk.ws, date, closed, 1, held, held_number); })
        .expect_error("No se Permite Modificar una Remesa Cancelada");
    clerk.run([&] { pelimrem(clerk.ws, date, closed, 1); }).expect_error("No se Permite Eliminar una Remesa Cancelada");
    clerk.run([&] { pelimrem(clerk.ws, date, open, 1); });
    EXPECT_TRUE(clerk.db.exists(revape, date, closed));
    EXPECT_FALSE(clerk.db.exists(revape, date, open));
}

}  // namespace
}  // namespace qev
