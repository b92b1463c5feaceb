// The liquidation console: its list, the pass over the current row's code, and its two menus.
#include <deque>
#include <gmock/gmock.h>

#include "platform/core/date.h"
#include "platform/core/services.h"
#include "programs/liquidation.h"
#include "programs/salary_items.h"
#include "programs/startup.h"
#include "schema/liquidation.h"
#include "schema/payroll_preferences.h"
#include "schema/salary_items.h"
#include "support/clerk.h"
#include "support/recorder.h"

namespace qev {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Row = Clerk::Row;

// Without a block text the block is the null date, which stands for no block. The pay date is the
// same for all, so the reports can be checked for passing it on.
Litife liquidation(const char* type, const char* date, const char* block = "") {
    return {.liq_tipo = type,
            .fech_liq = day(date),
            .fechapago = day("05/02/2002"),
            .liqdetalle = Text{"LIQUIDACION "} + type,
            .litifebloq = *block ? day(block) : Date{}};
}

// The recorder is built on the clerk and the calls refer to the recorder, so these members have to
// keep their order.
struct Console : testing::Test {
    Clerk clerk;
    Recorder recorder{clerk};
    std::vector<Text>& calls = recorder.calls;
    std::deque<int> chosen;  // the options that the menus give, one a call; then 0
    // The item that pgethodd hands back. At 0 there is no rounding item, and integrating the
    // advances leaves out its rounding step.
    int rounding_item = 0;

    Console() {
        // Today is one day before the block of LI 28/02/2002, so that block is set but not yet in
        // force, and moving the clock on by a day makes it so.
        clerk.clock.set(day("14/03/2002"));
        // The types overlap on purpose: EG is a piece of REG and LI of RLI, which tells a search
        // for a piece from an exact comparison.
        clerk.db.insert_all(litife, {liquidation("EG", "31/01/2002"), liquidation("LI", "31/01/2002"),
                                     liquidation("LI", "28/02/2002", "15/03/2002"), liquidation("ME", "31/01/2002"),
                                     liquidation("REG", "31/01/2002"), liquidation("RLI", "31/01/2002")});
        recorder.record(tlitife, wverliqf, tlicenc, wgemofi, pintapeg, pinaplir, pintapli, wintremu, wmovxfu, wexpliq,
                        winthrl, wcsbrou, wlbcomat, welimliq, wlmovxfu, wrecibos, wplaliq, pemiliqc, paudit);
        const auto menu = [this](Workstation&, int number, int& option, int&, Text&) {
            calls.push_back("menu," + Text::number(number) + ',' + Text::number(option));
            option = chosen.empty() ? 0 : chosen.front();
            if (!chosen.empty()) chosen.pop_front();
        };
        clerk.stand_in(wolimenu, menu);
        clerk.stand_in(wrlimenu, menu);
        clerk.stand_in(pgethodd, [this](Workstation&, int slot, int& item) {
            calls.push_back("pgethodd," + Text::number(slot));
            item = rounding_item;
        });
    }

    // The calls of one visit to a menu, without the menu's own.
    // Each box that comes meanwhile is answered, in order.
    std::vector<Text> visit(const Text& key, std::vector<int> options, std::vector<Text> boxes = {}) {
        // Calls and options are reset, so that what is returned belongs to this visit only.
        calls.clear();
        chosen.assign(options.begin(), options.end());
        clerk.key(key);
        // The boxes have to be listed in the order in which they come up, as each one must be
        // answered before the next option is served.
        for (const Text& box : boxes) clerk.expect_error(box);
        std::erase_if(calls, [](const Text& call) { return call.startsWith("menu,"); });
        return calls;
    }

    // Leaving the first filter is what fills the list, so the tab is part of opening it.
    Clerk& open() { return clerk.launch("wtraliq").tab(); }
};

TEST_F(Console, OpensEmptyAndFiltersByAPieceOfTheTypeADateAndTheBlock) {
    clerk.launch("wtraliq");
    EXPECT_THAT(clerk.rows(), IsEmpty());
    clerk.tab();
    // LI shows once although two are stored: the list starts on those without a block, and LI
    // 28/02/2002 has one.
    EXPECT_EQ(clerk.column(1), (Row{"EG", "LI", "ME", "REG", "RLI"}));

    // The state filter goes by whether a block date is set, not by whether it has come. The last
    // case finds nothing, since the only liquidation from February on is blocked, and the checks
    // after the loop need that empty list.
    const std::pair<std::array<const char*, 3>, Row> cases[] = {
        {{"L", "", "Sin Bloquear"}, {"LI", "RLI"}},  {{"REG", "", "Sin Bloquear"}, {"REG"}},
        {{"EG", "", "Sin Bloquear"}, {"EG", "REG"}}, {{"LI", "", "Bloqueadas"}, {"LI"}},  // a block still to come
        {{"LI", "28/02/2002", "Todas"}, {"LI"}},     {{" LI", "", "Todas"}, {}},  // a leading blank is looked for
        {{"", "01/02/2002", "Sin Bloquear"}, {}},
    };
    for (const auto& [filters, types] : cases) {
        SCOPED_TRACE(filters[0]);
        clerk.fill("Tipo ::", filters[0]).fill("Fecha >=", filters[1]).choose("Estado =", filters[2]);
        clerk.key("F5");
        EXPECT_EQ(clerk.column(1), types);
    }
    EXPECT_EQ(clerk.status(), "No hay registros que cumplan la condicion");
    clerk.press("Editar").expect_error("Debe Seleccionar Liquidación");
    clerk.press("Visualizar").expect_error("Debe Seleccionar Liquidación");
    EXPECT_THAT(calls, IsEmpty());
}

TEST_F(Console, ServesTheCurrentRowOnlyAndTakesItsLiquidationForTheFilters) {
    // The 2 typed on row 0 is never served, because Enter takes the current row only. Afterwards
    // LI stands in the type filter, and since that looks for a piece, RLI stays in the list as
    // well.
    open().click_cell(0, 0).type("2").click_cell(1, 0).type("1").enter();
    EXPECT_THAT(calls, ElementsAre("tlitife,LI,31/01/2002,1"));
    EXPECT_EQ(clerk.value("Tipo ::"), "LI");
    EXPECT_EQ(clerk.column(1), (Row{"LI", "RLI"}));

    calls.clear();
    // An unknown option is refused, but the row's liquidation still goes into the filters.
    clerk.click_cell(1, 0).type("3").enter().expect_error("Verificar Opción");
    EXPECT_EQ(clerk.value("Tipo ::"), "RLI");
    EXPECT_EQ(clerk.column(1), (Row{"RLI"}));
    clerk.double_click_row(0);
    EXPECT_THAT(calls, IsEmpty());

    // A new liquidation is opened with a blank key. The recorded program hands it back blank, so
    // the filters are emptied and the list is full again.
    clerk.key("F6");
    EXPECT_THAT(calls, ElementsAre("tlitife,,  /  /    ,1"));
    EXPECT_EQ(clerk.column(1), (Row{"EG", "LI", "ME", "REG", "RLI"}));
}

TEST_F(Console, ChoosesATypeOnlyForTheTypeFilter) {
    clerk.stand_in(wtiliq, [this](Workstation&, Text& type) {
        calls.push_back("wtiliq," + type);
        type = "EG";
    });
    open().click("Fecha >=").key("F4");
    EXPECT_THAT(calls, IsEmpty());
    // The prompt is called with an empty type although the filter holds LI. What it gives replaces
    // the filter, and the list then follows with EG and REG.
    clerk.fill("Tipo ::", "LI").key("F4").tab();
    EXPECT_THAT(calls, ElementsAre("wtiliq,"));
    EXPECT_EQ(clerk.value("Tipo ::"), "EG");
    clerk.click_cell(0, 0);
    EXPECT_EQ(clerk.column(1), (Row{"EG", "REG"}));
}

TEST_F(Console, OperationsNeedALiquidationButTheExportAndTheBank) {
    open().fill("Tipo ::", "XX").key("F5");
    // Options 1 and 30 each bring a box. Options 9 and 15 run with a blank liquidation, and the
    // export is audited after its program and not before.
    EXPECT_THAT(visit("F3", {1, 9, 15, 30}, {"Debe Seleccionar Liquidación", "Debe Seleccionar Liquidación"}),
                ElementsAre("wexpliq,,  /  /    ", "paudit,1,Exportar Liq.    /  /  ", "wcsbrou"));
}

TEST_F(Console, IntegratesTheAdvancesByTypeAuditingBeforeEachStep) {
    open().click_cell(1, 0);  // LI
    // Slot 14 gives no item, so there is one step only, and its last argument is that 0.
    EXPECT_THAT(visit("F3", {3}),
                ElementsAre("pgethodd,14", "paudit,1,Int.Ade. LI 31/01/02", "pintapli,LI,31/01/2002,0"));
    rounding_item = 5;
    // With item 5 the rounding step comes first and has an audit row of its own. The item is
    // passed to both steps.
    EXPECT_THAT(visit("F3", {3}),
                ElementsAre("pgethodd,14", "paudit,1,Int.Ade.Redondeo LI 31/01/02", "pinaplir,LI,31/01/2002,5",
                            "paudit,1,Int.Ade. LI 31/01/02", "pintapli,LI,31/01/2002,5"));
    clerk.click_cell(3, 0);  // REG
    // REG has its own step and never asks for the rounding item. Option 1 is refused for it: the
    // type is compared whole here, though the filter would find EG inside REG.
    EXPECT_THAT(visit("F3", {3, 1}, {"Ingreso Días solo Licencias o Egresos"}),
                ElementsAre("paudit,1,Int.Ade. REG 31/01/02", "pintapeg,REG,31/01/2002"));
    clerk.click_cell(2, 0);  // ME
    // ME goes to another program with the rounding item, and no audit row is written by the
    // console.
    EXPECT_THAT(visit("F3", {3, 2}),
                ElementsAre("pgethodd,14", "wintremu,ME,31/01/2002,1,5", "wgemofi,ME,31/01/2002,0,1"));
    clerk.click_cell(0, 0);  // EG
    EXPECT_THAT(
        visit("F3", {2, 16, 11}, {"Solo se aceptan liquidaciones de licencias", "Esta Liquidación no Requiere Horas"}),
        ElementsAre("wgemofi,EG,31/01/2002,1,1"));
}

TEST_F(Console, AnAbsentStepSaysSoAndLeavesNoAuditRow) {
    clerk.programs.absent(pintapli);
    open().click_cell(1, 0);
    // The slot is read before the absence is found, but the audit row, which otherwise comes
    // before the step, is not written. The check for the program therefore has to stay ahead of
    // the audit.
    EXPECT_THAT(visit("F3", {3}, {"Programa no instalado: pintapli"}), ElementsAre("pgethodd,14"));
    clerk.programs.absent(winthrl);
    clerk.click_cell(2, 0);
    EXPECT_THAT(visit("F3", {11}, {"Programa no instalado: winthrl"}), IsEmpty());
}

TEST_F(Console, ABlockSetInTheVisitOrElsewhereOrFallingDueStopsTheChangesAtOnce) {
    clerk.stand_in(tlitifeb, [this](Workstation& ws, Text& type, Date& date, Date& block, int) {
        calls.push_back("tlitifeb," + type + ',' + date_to_long_text(block));
        block = day("14/03/2002");
        const Litife before = *ws.db.find(litife, type, date);
        Litife after = before;
        after.litifebloq = block;
        ws.db.update(litife, before, after);
    });
    open().click_cell(1, 0);
    // The first 4 runs, 30 sets the block, and the second 4 is refused in the same visit. The
    // export and the block's own form stay open, or a block could not be lifted; the second
    // tlitifeb is handed the new date.
    EXPECT_THAT(visit("F3", {4, 30, 4, 9, 30}, {"El bloqueo no permite la operación"}),
                ElementsAre("wmovxfu,LI,31/01/2002,1", "tlitifeb,LI,  /  /    ", "wexpliq,LI,31/01/2002",
                            "paudit,1,Exportar Liq. LI 31/01/02", "tlitifeb,LI,14/03/2002"));

    // Under "Todas", a block that falls due the next day.
    clerk.choose("Estado =", "Todas").key("F5").click_cell(2, 0);
    EXPECT_EQ(clerk.rows()[2][2], "28/02/2002");
    EXPECT_THAT(visit("F3", {4}), ElementsAre("wmovxfu,LI,28/02/2002,1"));
    // Only the clock moves, with no reload, and option 4 is now refused: the block is compared
    // with the day at each option. Option 10 meets its absent program and not the block.
    clerk.clock.set(day("15/03/2002"));
    EXPECT_THAT(visit("F3", {4, 10}, {"El bloqueo no permite la operación", "Programa no instalado: wbcomat"}),
                IsEmpty());
}

// The block's form sets the block and nothing else, and closes. The menu comes back over the list, which shows the
// block at once; leaving the menu reloads it, the row kept.
TEST_F(Console, ABlockSetThroughItsFormShowsInItsRowWhenTheFormReturns) {
    // The row is copied on the menu's second call, after the form has closed and before the menu
    // is left. That catches the list as updated in place, ahead of the reload.
    Row behind_the_menu;
    int visits = 0;
    clerk.stand_in(wolimenu, [&](Workstation&, int, int& option, int&, Text&) {
        if (++visits == 2) behind_the_menu = clerk.rows()[1];
        option = visits == 1 ? 30 : 0;
    });
    // The state has to be "Todas", as under the starting filter the row would drop out of the list
    // once it is blocked.
    open().choose("Estado =", "Todas").key("F5").click_cell(1, 0).key("F3");
    EXPECT_EQ(clerk.caption(), "Bloqueo de la Liquidación");
    // The form serves this one liquidation only, so it can neither delete it nor move on to
    // another.
    EXPECT_FALSE(clerk.can_press("Elimina Información"));
    EXPECT_FALSE(clerk.can_press("Va al Siguiente Registro"));
    clerk.fill("Bloqueo", "20/03/2002").confirm();
    const Row blocked{"", "LI", "31/01/2002", "05/02/2002", "LIQUIDACION LI", "20/03/2002"};
    EXPECT_EQ(behind_the_menu, blocked);
    EXPECT_EQ(clerk.caption(), "Consola de Liquidaciones");
    EXPECT_EQ(clerk.current_row(), 1);
    EXPECT_EQ(clerk.rows()[1], blocked);
}

TEST_F(Console, TheLastOfTheDeletionAndTheBlockDecidesTheReload) {
    clerk.stand_in(tlitifeb, [](Workstation&, Text&, Date&, Date&, int) {});
    open().click_cell(2, 0);
    // With the block last, the reload keeps row 2; with the deletion last, it goes to the top,
    // since the row may be gone.
    visit("F3", {8, 30});
    EXPECT_EQ(clerk.current_row(), 2);
    visit("F3", {30, 8});
    EXPECT_EQ(clerk.current_row(), 0);
    visit("F3", {});
    EXPECT_EQ(clerk.current_row(), 0);
}

TEST_F(Console, ReportsAuditEachOptionAndAskTheMediumOfTheNetAmounts) {
    open().click_cell(1, 0);
    // The audit row comes before the report. The receipts also get the pay date, and option 19 is
    // audited although it opens no recorded program.
    EXPECT_THAT(visit("F12", {1, 3, 19}),
                ElementsAre("paudit,1,Reporte Liqu. LI 31/01/02 Op. 1", "wlmovxfu,LI,31/01/2002",
                            "paudit,1,Reporte Liqu. LI 31/01/02 Op. 3", "wrecibos,LI,31/01/2002,05/02/2002",
                            "paudit,1,Reporte Liqu. LI 31/01/02 Op. 19"));
    // An absent report is told before the audit, so the trail does not name it.
    EXPECT_THAT(visit("F12", {12}, {"Programa no instalado: wrhyd"}), IsEmpty());

    Text medium;
    clerk.stand_in(wmedio,
                   [&](Workstation&, const Text&, const Text&, Text& chosen_medium) { chosen_medium = medium; });
    int exports = 0;
    // The first call names a file and the second gives none, as when the user backs out. The file
    // and format it is handed show what the console kept from the visit before.
    clerk.stand_in(wexpxls, [&](Workstation&, Text& file, Text& format) {
        calls.push_back("wexpxls," + file + ',' + format);
        file = ++exports == 1 ? "NETOS.XLS" : "";
        format = "XLS";
    });
    std::vector<Text> all;
    // An empty medium stands for none chosen and is the only one to bring a box. XLS comes twice,
    // to run once with a file and once without.
    for (const char* each : {"", "PRN", "MSE", "XLS", "XLS"}) {
        medium = each;
        const std::vector<Text> boxes =
            *each ? std::vector<Text>{} : std::vector<Text>{"Debe Seleccionar Medio de Emisión"};
        std::ranges::copy(visit("F12", {17}, boxes), std::back_inserter(all));
    }
    const Text audit = "paudit,1,Reporte Liqu. LI 31/01/02 Op. 17";
    // The audit row is written even when no medium is chosen. PRN goes through as the medium,
    // while MSE and XLS become the format of a file, FIL. The second XLS ends at the file prompt,
    // so nothing is emitted.
    EXPECT_THAT(
        all, ElementsAre(audit, audit, "pemiliqc,LI,31/01/2002,,,PRN", audit, "pemiliqc,LI,31/01/2002,,MSE,FIL", audit,
                         "wexpxls,,", "pemiliqc,LI,31/01/2002,NETOS.XLS,XLS,FIL", audit, "wexpxls,NETOS.XLS,XLS"));
    clerk.fill("Tipo ::", "XX").key("F5");
    // Option 17 needs a liquidation and is refused before its audit; option 11 does not, and its
    // audit row has an empty type and date.
    EXPECT_THAT(visit("F12", {17, 11}, {"Debe Seleccionar Liquidación"}),
                ElementsAre("paudit,1,Reporte Liqu.    /  /   Op. 11", "wplaliq"));
}

// The header of a liquidation goes only while no salary line hangs on it.
TEST(LiquidationHeader, IsAddedWithItsKeyBackAndKeptWhileLiquidated) {
    Clerk clerk;
    clerk.db.insert_all(liqtip, {{.liq_tipo = "EG"}, {.liq_tipo = "LI"}});
    // A header is already stored, yet the blank key passed in opens the form for insertion with an
    // empty type and not on this row.
    clerk.db.insert(litife, {.liq_tipo = "EG", .fech_liq = day("30/11/2001")});
    Text type;
    Date date;
    clerk.run([&] { tlitife(clerk.ws, type, date, 1); });
    EXPECT_EQ((std::pair{clerk.mode(), clerk.value("Tipo")}), (std::pair{Text{"Insertar"}, Text{}}));
    // The type and date typed go back to the caller through its own variables; the type was typed
    // in small letters and comes back as LI.
    clerk.type("li\t31012002\t05022002\tlicencias").confirm().esc();
    EXPECT_EQ((std::pair{type, date}), (std::pair{Text{"LI"}, day("31/01/2002")}));
    EXPECT_EQ(clerk.db.find(litife, "LI", date)->liqdetalle, "LICENCIAS");

    // One salary line with the same type and date is enough to refuse the deletion, and the header
    // stays.
    clerk.db.insert(sueuni, {"LI", date, 5, 1});
    clerk.run([&] { tlitife(clerk.ws, type, date, 1); });
    clerk.press("Eliminar").expect_error("Eliminacion invalida, hay informacion en SueUni ").esc();
    EXPECT_TRUE(clerk.db.exists(litife, "LI", date));
}

TEST(PreferenceSlot, GivesItsItemOrNothing) {
    Clerk clerk;
    // The slot is looked up by prefhabyde, here 14, and not by item_pref, which is 0.
    clerk.db.insert(hdpref, {.item_pref = 0, .prefhabyde = 14, .cod_hade = 77});
    // Both start at -1, so the 0 for slot 15 shows that a missing slot overwrites the variable and
    // does not leave it as it was.
    int rounding = -1, none = -1;
    clerk.run([&] {
        pgethodd(clerk.ws, 14, rounding);
        pgethodd(clerk.ws, 15, none);
    });
    EXPECT_EQ((std::pair{rounding, none}), (std::pair{77, 0}));
}

}  // namespace
}  // namespace qev
