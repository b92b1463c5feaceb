// The statistics-and-census lists: the codes, the employees and the limits of the job positions, with their forms.
#include <gmock/gmock.h>

#include "platform/core/services.h"
#include "programs/returns.h"
#include "schema/employees.h"
#include "schema/returns.h"
#include "schema/work_catalogs.h"
#include "support/recorder.h"
#include "support/screen_words.h"

namespace qev {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Works three list panels through a scripted Clerk: keys and clicks go in, and the grid, the
// messages, the database and the calls made are read back. The fixture fills esce and cargos anew
// for each test. Programs a list leads to are replaced through the recorder before the key that
// calls them, and calls then holds lines such as "tesycen,10" in the order made. Steps within a
// test build on one another, since filters, stored rows and the current row carry over.
struct CensusLists : testing::Test {
    CensusLists() {
        clerk.db.insert_all(esce, {{10, "CENSO AGROPECUARIO"}, {20, "Censo de Comercio"}, {30, "ENCUESTA DE CENSO"}});
        // Position 20 has no amounts, which the list shows as 0.00, and a name in mixed case,
        // which the list shows in capitals.
        clerk.db.insert_all(cargos, {{.cod_cargo = 10, .des_cargo = "PEON", .deimpo = 1000, .haimpo = 20000},
                                     {.cod_cargo = 20, .des_cargo = "Capataz de obra"},
                                     {.cod_cargo = 30, .des_cargo = "CAPATAZ", .deimpo = 25000.5_d, .haimpo = 40000}});
    }

    Clerk clerk;
    // Members are initialised in this order: the recorder needs clerk built before it, and calls
    // refers into the recorder.
    Recorder recorder{clerk};
    std::vector<Text>& calls = recorder.calls;
};

TEST_F(CensusLists, TheCodesServeEveryTypedOptionAndThenReadTheListAgainFromTheTop) {
    recorder.record(tesycen);
    clerk.launch("wtesycen");
    EXPECT_EQ(
        clerk.rows(),
        (Rows{{"", "10", "CENSO AGROPECUARIO"}, {"", "20", "CENSO DE COMERCIO"}, {"", "30", "ENCUESTA DE CENSO"}}));
    EXPECT_EQ(clerk.value("band Usuario"), "SUPERVISOR");
    // The x in row 1 brings one message and does not stop the pass: rows 0 and 2 are still served,
    // as codes 10 and 30.
    clerk.click_cell(0, 0).type("1").click_cell(1, 0).type("x").click_cell(2, 0).type("1");
    // Inserted behind the open list, code 5 shows only because Enter reads the table again; it
    // then takes row 0 and the others move down one.
    clerk.db.insert(esce, {5, "CINCO"});
    clerk.enter().expect_error("Verificar Opción");
    EXPECT_THAT(calls, ElementsAre("tesycen,10", "tesycen,30"));
    EXPECT_EQ(clerk.column(1), (Row{"5", "10", "20", "30"}));
    EXPECT_EQ((std::pair{clerk.current_row(), clerk.column(0)}), (std::pair{0, Row(4, "")}));

    // A double click serves the options typed, not the row clicked.
    calls.clear();
    // Row 3 is now code 30 and row 1 is code 10, so the single call for 30 comes from the typed
    // option.
    clerk.click_cell(3, 0).type("1").double_click_row(1);
    EXPECT_THAT(calls, ElementsAre("tesycen,30"));

    // Adding and editing keep the row; the personnel goes back to the top.
    recorder.record(wtesycpe);
    // Row 2 holds code 20. F6 passes 0, for a new code, while the edit button passes the 20 of the
    // current row.
    clerk.click_cell(2, 1).key("F6");
    EXPECT_EQ(clerk.current_row(), 2);
    clerk.press("1=Editar Estadistica y Censos");
    EXPECT_EQ(clerk.current_row(), 2);
    clerk.key("F7");
    EXPECT_EQ(clerk.current_row(), 0);
    EXPECT_THAT(calls, ElementsAre("tesycen,30", "tesycen,0", "tesycen,20", "wtesycpe,0"));
}

TEST_F(CensusLists, TheCodesFilterTellsCapitalsApartAndAnEmptyListPassesZero) {
    recorder.record(tesycen);
    // The typed text is raised to capitals but the stored one is not: CENSO is found in 10 and 30,
    // while "Censo de Comercio" is missed although the grid shows it in capitals.
    clerk.launch("wtesycen").fill("Detalle ::", "censo").key("F5");
    EXPECT_EQ(clerk.column(1), (Row{"10", "30"}));
    // The leading blank counts: only "ENCUESTA DE CENSO" has one before the word.
    clerk.fill("Detalle ::", " CENSO").key("F5");
    EXPECT_EQ(clerk.column(1), Row{"30"});
    clerk.fill("Detalle ::", "").fill("Código >=", "31").key("F5");
    EXPECT_EQ(clerk.status(), "No hay registros que cumplan la condicion");
    // With no row to serve, Enter and F4 add no call to tesycen; the button still opens it, with
    // 0.
    clerk.enter().key("F4").press("1=Editar Estadistica y Censos");
    EXPECT_THAT(calls, ElementsAre("tesycen,0"));
}

TEST_F(CensusLists, TheCodesReportAsksWhereAndIgnoresTheFilters) {
    Text medium;
    clerk.stand_in(wmedio, [&](Workstation&, const Text& title, const Text& exportable, Text& chosen) {
        recorder.noted("wmedio", title, exportable);
        chosen = medium;
    });
    clerk.launch("wtesycen").fill("Código >=", "20").key("F5").key("F3");
    clerk.expect_error("Debe Seleccionar Medio de Emisión");
    medium = "PRN";
    clerk.key("F3");
    EXPECT_THAT(calls, ElementsAre("wmedio,Estadisticas y Censos,N", "wmedio,Estadisticas y Censos,N"));
    const Printout listing = clerk.printer.last();
    EXPECT_EQ((std::pair{listing.output, listing.title()}),
              (std::pair{Output::printer, Text{"Estadisticas y Censos"}}));
    // Code 10 lies below the filter's 20 and is printed all the same.
    EXPECT_TRUE(listing.contains("CENSO AGROPECUARIO"));
}

TEST_F(CensusLists, ACodeIsAddedWithItsCodeTypedAndKeptInCapitals) {
    clerk.launch("wtesycen").key("F6").type("40\tencuesta continua").confirm().esc();
    EXPECT_EQ(clerk.db.find_or_blank(esce, 40).deseyc, "ENCUESTA CONTINUA");
    EXPECT_EQ(clerk.column(1), (Row{"10", "20", "30", "40"}));
    // The option opens code 10, the first row. Ctrl+A selects the old detail, so the typed text
    // replaces it instead of being added to it.
    clerk.type("1\n").key("Tab").key("Ctrl+A").type("agro").confirm();
    EXPECT_EQ(clerk.db.find_or_blank(esce, 10).deseyc, "AGRO");
    clerk.press("Eliminar").expect_question(really_delete).yes();
    EXPECT_FALSE(clerk.db.exists(esce, 10));
}

TEST_F(CensusLists, TheEmployeesAreListedWithTheirComposedNameCutAtFifty) {
    // Surnames come first, trimmed, then a comma and the given names. A blank second surname
    // leaves its space, as in "PEREZ , JUAN". Employee 3 reaches 46 characters with the space
    // after MAXIMILIANO, so just BART fits within 50.
    clerk.db.insert_all(person, {{.cod_per = 1, .prinom_per = "JUAN", .priape_per = "PEREZ"},
                                 {.cod_per = 2,
                                  .prinom_per = "MARIA",
                                  .segnom_per = "JUAN",
                                  .priape_per = "  GONZALEZ ",
                                  .segape_per = "RODRIGUEZ"},
                                 {.cod_per = 3,
                                  .prinom_per = "MAXIMILIANO",
                                  .segnom_per = "BARTOLOME",
                                  .priape_per = "SANTOS GUTIERREZ",
                                  .segape_per = "FERNANDEZ FUENT",
                                  .causaleg = 3},
                                 {.cod_per = 4, .prinom_per = "Juan", .priape_per = "Sosa"}});
    clerk.launch("wtesycpe");
    EXPECT_EQ(clerk.column(2), (Row{"PEREZ , JUAN", "GONZALEZ RODRIGUEZ, MARIA JUAN",
                                    "SANTOS GUTIERREZ FERNANDEZ FUENT, MAXIMILIANO BART", "SOSA , JUAN"}));
    // Employee 4 is stored as "Juan" and "Sosa", so AN does not match it, though its row is shown
    // in capitals.
    clerk.fill("Nombre ::", "an").key("F5");
    EXPECT_EQ(clerk.column(1), (Row{"1", "2", "3"}));
    // The composed names of 1 and 2 do contain a blank before JUAN; finding nothing shows that the
    // filter does not search the composed text.
    clerk.fill("Nombre ::", " JUAN").key("F5");
    EXPECT_THAT(clerk.column(1), IsEmpty());
    clerk.fill("Nombre ::", "").fill("Código >=", "3").key("F5");
    EXPECT_EQ(clerk.column(1), (Row{"3", "4"}));
}

TEST_F(CensusLists, TheEmployeesLeadToTheirCensusDataAndReports) {
    clerk.db.insert_all(person, {{.cod_per = 1}, {.cod_per = 2}, {.cod_per = 3}, {.cod_per = 4}});
    clerk.launch("wtesycpe").click_cell(0, 0).type("1").click_cell(1, 0).type("1");
    // The messages follow the rows: a missing program or an unknown option in one row does not
    // keep the next from being served.
    clerk.click_cell(2, 0).type("7").click_cell(3, 0).type("1").enter();
    clerk.expect_error("Programa no instalado: teycper").expect_error("Programa no instalado: teycper");
    clerk.expect_error("Opción Desconocida").expect_error("Programa no instalado: teycper");

    recorder.record(teycper, weycenso, resycper);
    clerk.stand_in(wmedio, [](Workstation&, const Text&, const Text&, Text& medium) { medium = "SCR"; });
    clerk.click_cell(0, 0).type("1").click_cell(2, 0).type("1").click_cell(3, 0).type("9").enter();
    clerk.expect_error("Opción Desconocida");
    // F6 calls teycper with 0 and F3 calls weycenso, both returning to the top; F7 prints through
    // resycper with the medium chosen and stays on row 2.
    clerk.click_cell(2, 1).key("F6");
    EXPECT_EQ(clerk.current_row(), 0);
    clerk.click_cell(2, 1).key("F3");
    EXPECT_EQ(clerk.current_row(), 0);
    clerk.click_cell(2, 1).key("F7");
    EXPECT_EQ(clerk.current_row(), 2);
    clerk.fill("Código >=", "9").key("F5").press("1=Editar Personal Para Estadistica y Censo");
    EXPECT_THAT(calls, ElementsAre("teycper,1", "teycper,3", "teycper,0", "weycenso,0", "resycper,SCR", "teycper,0"));
}

TEST_F(CensusLists, TheLimitsAreEditedInTheirFormWhichRefusesAMissingPositionAndABackwardRange) {
    clerk.launch("weyccar");
    EXPECT_EQ(clerk.rows(), (Rows{{"", "10", "PEON", "1000.00", "20000.00"},
                                  {"", "20", "CAPATAZ DE OBRA", "0.00", "0.00"},
                                  {"", "30", "CAPATAZ", "25000.50", "40000.00"}}));
    // Row 1's option is refused, and row 2's still opens the form, for position 30.
    clerk.click_cell(1, 0).type("2").click_cell(2, 0).type("1").enter().expect_error("Verificar Opción");
    EXPECT_EQ(clerk.caption(), "Límites de Cargos");
    // The upper limit is 40000, so 50000 is refused and 30000 accepted; the form stays open in
    // between.
    clerk.fill("Desde Importe", "50000").confirm().expect_error("Verificar Rango de Importes");
    clerk.fill("Desde Importe", "30000").confirm();
    EXPECT_EQ(clerk.db.find_or_blank(cargos, 30).deimpo, 30000);
    EXPECT_EQ(clerk.column(3), (Row{"1000.00", "0.00", "30000.00"}));

    clerk.fill("Nombre ::", "CAPATAZ").key("F5");
    EXPECT_EQ(clerk.column(1), Row{"30"});
    // The empty list passes 0, which the form refuses without creating a record for it.
    clerk.fill("Código >=", "99").key("F5").press("1=Editar Límites de Cargo de Estadistica y Censo");
    clerk.expect_error("No existe Cargo.");
    EXPECT_FALSE(clerk.db.exists(cargos, 0));
}

TEST_F(CensusLists, TheLimitsServeTheOptionsInGridOrderAndKeepTheRowOnF6AndOnPrinting) {
    recorder.record(teyccar, reyccar);
    // By name the order is CAPATAZ, CAPATAZ DE OBRA, PEON; the calls follow it, and the reading
    // afterwards restores the order by code.
    clerk.launch("weyccar").click_header(" Nombre ");
    EXPECT_EQ(clerk.column(1), (Row{"30", "20", "10"}));
    clerk.click_cell(0, 0).type("1").click_cell(1, 0).type("1").click_cell(2, 0).type("1").enter();
    EXPECT_THAT(calls, ElementsAre("teyccar,30", "teyccar,20", "teyccar,10"));
    EXPECT_EQ((std::pair{clerk.column(1), clerk.column(0)}), (std::pair{Row{"10", "20", "30"}, Row(3, "")}));

    clerk.click_cell(2, 1).key("F6");
    EXPECT_EQ(clerk.current_row(), 2);
    clerk.key("F3");
    EXPECT_EQ(clerk.current_row(), 2);
    // With no option typed the double click calls nothing, but it still returns to the top.
    clerk.double_click_row(1);
    EXPECT_EQ(clerk.current_row(), 0);
    EXPECT_THAT(calls, ElementsAre("teyccar,30", "teyccar,20", "teyccar,10", "reyccar"));
}

}  // namespace
}  // namespace qev
