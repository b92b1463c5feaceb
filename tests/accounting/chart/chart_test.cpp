// The chart of accounts: building it, finding an account in it, and looking into one.
#include "programs/chart.h"

#include "accounting/journal/posting.h"
#include "schema/accounting_preferences.h"
#include "schema/chart.h"
#include "schema/currencies.h"
#include "schema/menus.h"
#include "schema/users.h"
#include "support/audit_trail.h"
#include "support/screen_words.h"
#include "support/small_books.h"

namespace qev {
namespace {

// A bare company is built through the forms alone, in the order the checks demand: a heading must
// exist before a posting code can hang from it, and a posting code before the preferences can name
// it.
TEST(EmptyCompany, GetsAChartAndPreferencesByKeyboard) {
    Clerk clerk;
    set_up(clerk.ws);
    clerk.launch("wplan").key("F6").type("11\t").expect_error(
        "El Rubro lleva nueve dígitos: complete con ceros, como en 110000000");
    // Ctrl+A selects what the refused field still holds, so the next text replaces it instead of
    // being added to it.
    clerk.key("Ctrl+A").type("500000000\tperdidas").confirm();
    clerk.type("520102001\tredondeos\t77\t").expect_error("No existe Moneda.");
    clerk.key("Ctrl+A").type("2\ts").confirm().esc();
    EXPECT_EQ(clerk.db.find(rubros, 520102001)->dif_cambio, "S");
    // The list shows posting codes, not headings, so it stays empty although two headings are now
    // stored.
    EXPECT_TRUE(clerk.rows().empty());

    clerk.key("F7").type("590\t520102009\t").expect_error("No existe Rubro.");
    // The prompt offers both headings in code order. Down moves from 500000000 to 520102001, which
    // the new row then shows as 5,2,01,02,001.
    clerk.key("F4").key("Down").enter().confirm().esc();
    EXPECT_EQ(clerk.rows(), (Rows{{"", "590.00", "5,2,01,02,001", "REDONDEOS", "N", "", "N"}}));

    // The start of the year is typed as a bare month: 7 is stored as 01/07/2026. The posting code
    // for differences is picked by part of its name, which leads to 590.
    clerk.esc().launch("tconpre").type("7\t\t311225\t\t1\t\t");
    clerk.type("12\t").key("F4").type("redon").confirm().enter().tab(4).esc().esc();
    EXPECT_EQ(clerk.caption(), "");
    const Conpre stored = clerk.db.find_or_blank(conpre, preferences_key);
    EXPECT_EQ(stored.con_inicio, day("01/07/2026"));
    EXPECT_EQ(stored.defecas, day("31/12/2025"));
    EXPECT_EQ(clerk.db.find_or_blank(conaut, preferences_key, difference_slot).cod_imputa, 590);
}

class ChartTest : public testing::Test {
protected:
    ChartTest() { store_small_books(db); }

    Clerk& list_from(const Text& program, const Text& code) { return clerk.launch(program).type(code).key("F5"); }

    Clerk clerk;
    // This refers into clerk, so clerk must stay declared above it. Both are ready when the
    // constructor's body fills the books.
    Database& db = clerk.db;
};

TEST_F(ChartTest, ListsPostingCodesInTheOrderOfTheirHeadings) {
    // Code 900 shares its heading with 101 and sorts by that heading, not by its own number: from
    // 500 on, 900 and 950 come before 501. The name column of 950 is blank, yet its row is still
    // listed.
    db.insert_all(imputa, {{900, 110101001}, {950, 110101009}});
    clerk.launch("wplan");
    EXPECT_TRUE(clerk.rows().empty());
    clerk.type("500\t\t\t");
    EXPECT_EQ(clerk.column(1), (Row{"900.00", "950.00", "501.00", "502.00"}));
    EXPECT_EQ(clerk.column(3).at(1), "");
    clerk.fill("Imputación >=", "").fill("Rubro >=", "110101002").fill("Nombre ::", "plaza").key("F5");
    EXPECT_EQ(clerk.column(1), (Row{"110.00", "401.00"}));

    // Options typed on several rows are run from the top in one go. The unknown 2 on the first row
    // is reported and does not stop the 1 on the second, which renames the heading of 401. Without
    // PLAZA in its name, 401 then drops out of the filtered list.
    clerk.type("2").key("Down").type("1\n").expect_error("Opción Desconocida").type("ventas locales").confirm();
    EXPECT_EQ(clerk.column(1), Row{"110.00"});
}

// The names are read whole and tested in memory, as stored: the filter is typed in capitals.
TEST_F(ChartTest, TheNameFilterOfTheChartLooksForItsTextAsStored) {
    // Writing straight to the table keeps the small letters, which a filter turned into capitals
    // can't match.
    db.walk(rubros).matching(510'201'001).set_all(&Rubros::nom_rubro, "Alquileres");
    db.walk(rubros).matching(110'301'001).set_all(&Rubros::nom_rubro, "MERCADERÍAS");
    clerk.launch("wplan").type("0\t0\t\t");
    // Accents count, so MERCADERIAS misses MERCADERÍAS. A leading blank counts too and must be
    // found in the name, while trailing blanks do not prevent a match.
    const std::pair<const char*, Row> cases[] = {
        {"alquileres", {}},
        {"MERCADERIAS", {}},
        {"mercaderías", {"120.50"}},
        {"S PLAZA", {"110.00", "401.00"}},
        {" PLAZA  ", {"110.00", "401.00"}},
        {" DEUDORES", {}},
    };
    for (const auto& [filter, codes] : cases) {
        // The trace names the filter at work, since a failure inside the loop would otherwise not
        // tell which case it was.
        SCOPED_TRACE(filter);
        EXPECT_EQ(clerk.fill("Nombre ::", filter).key("F5").column(1), codes);
    }
}

TEST_F(ChartTest, WhatIsInUseIsNotDeletedAndKeepsItsCurrency) {
    clerk.launch("tplanct").press("Eliminar").expect_error(in_use("Rubros de nivel inferior"));
    clerk.fill("Rubro", "110101003\t").press("Eliminar").expect_error(in_use("Imputación"));
    const Text has_entries = "La Imputación 101.00 tiene asientos: no puede cambiar de Moneda";
    // Currency belongs to the heading, but the entries hang from its posting code, so changing the
    // heading of 101 to currency 2 is refused with a message about 101.
    clerk.fill("Rubro", "110101001\t\t2\t").expect_error(has_entries).esc();

    clerk.launch("timputa").press("Eliminar").expect_error(in_use("Renglón de Asiento"));
    // Moving 101 under another heading would change its currency by another route, and meets the
    // same refusal.
    clerk.tab().type("110101002\t").expect_error(has_entries).esc();
    db.insert(conaut, {preferences_key, difference_slot, 103});
    clerk.launch("timputa").type("103\t").press("Eliminar").expect_error(in_use("Preferencia Contabilidad"));
    // The preference was what held 103 back. Once it is gone the posting code can be deleted, and
    // after that its heading 110101003, which had been in use through it.
    db.walk(conaut).remove_all();
    clerk.press("Eliminar").expect_question(really_delete).yes().esc();
    clerk.launch("tplanct").type("110101003\t").press("Eliminar").expect_question(really_delete).yes();
    EXPECT_FALSE(db.exists(rubros, 110101003));
}

TEST_F(ChartTest, ThePromptFindsAnAccountByNameByCodeOrByHeading) {
    db.insert(imputa, {402, 110101003});
    // The prompt takes this variable by reference and writes to it when an account is picked. The
    // odd starting value 7 shows that Esc leaves it untouched.
    Decimal code = 7;
    const auto ask = [&]() -> Clerk& { return clerk.run([&] { wselimpu(clerk.ws, code); }); };
    ask().type("caja").esc();
    EXPECT_EQ(code, 7);
    ask().type("caja").confirm().key("Down").enter();
    EXPECT_EQ(code, 102);
    ask().type("\n400\n\n");
    EXPECT_EQ(clerk.column(0), (Row{"401.00", "402.00", "501.00", "502.00"}));
    clerk.enter();
    EXPECT_EQ(code, 401);
    // With a heading given, the list runs by heading instead of by code. Code 402 hangs from
    // 110101003 and so comes ahead of 401, and the last Enter picks the first row.
    ask().type("\n400\n100000000\n\n");
    EXPECT_EQ(code, 402);

    // With this preference set to S the call returns without opening a window, and the code keeps
    // its last value, 402.
    db.walk(conpre).set_all(&Conpre::auxxog, Text{"S"});
    ask();
    EXPECT_EQ(clerk.caption(), "");
    EXPECT_EQ(code, 402);
}

TEST_F(ChartTest, TheEntryEditorFindsAccountsWithF4) {
    // The clerk needs a right to add entries, and the day needs a dollar rate for the amounts to
    // be proposed from.
    db.insert(rights, {1014, 1, supervisor});
    db.insert(cotiza, {dollar_currency, day("02/03/2026"), 50});
    clerk.launch("wtrabasi").key("F6").enter();
    clerk.key("F4").type("alq").confirm().enter().type("\n\n800").key("Down");
    // The first confirmation runs the search and Enter picks the account; the second one stores
    // the entry. No amount is typed on this line: its 800 is proposed to balance the line above.
    clerk.key("F4").type("\n103").confirm().enter().confirm();
    const auto entry = load_entry(db, 12);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->lines.at(0).cod_imputa, 502);
    EXPECT_EQ(entry->lines.at(1).cod_imputa, 103);
    EXPECT_EQ(entry->lines.at(1).imp_mn, 800);
}

TEST_F(ChartTest, AnAccountsLinesLeadToTheirEntryAndItsLedgersPrint) {
    list_from("wcuentas", "110").type("3\n");
    EXPECT_EQ(clerk.rows(), (Rows{{"20/01/2026", "6", "2", "VENTA CREDITO", "12,000.00", ""},
                                  {"05/02/2026", "8", "2", "COBRANZA", "", "5,000.00"},
                                  {"10/03/2026", "11", "1", "COBRANZA", "", "1,000.00"}}));
    // The filter leaves entries 8 and 11, and Enter opens the first. In entry 11 the account's own
    // line is number 1, so finding 102.00 on top shows that entry 8 was opened.
    clerk.fill("Concepto ::", "cobranza\t\n");
    EXPECT_EQ(clerk.mode(), "Visualizar");
    EXPECT_EQ(clerk.column(0).at(0), "102.00");

    clerk.esc().esc().type("2\n").confirm();
    EXPECT_EQ(clerk.printer.last().line_with("Total"), "Total | 12000.00 | 6000.00");
    clerk.esc().press("Mayor").choose("Modalidad", "Dólares").confirm();
    EXPECT_EQ(clerk.printer.last().line_with("Total"), "Total | 300.00 | 120.00");
}

TEST_F(ChartTest, AnAccountsBalancesByBranchJournalMonthAndCostCentre) {
    // Debit less credit gives the balance: 12,000 - 6,000 = 6,000. In dollars it is 300 - 120 =
    // 180, and the two branches add up to the same: -20 + 200.
    const Row total{"TOTAL", "12,000.00", "6,000.00", "6,000.00", "180.00"};
    list_from("wcuentas", "110").type("4\n");
    EXPECT_EQ(clerk.rows(), (Rows{{"1  CASA CENTRAL", "0.00", "1,000.00", "-1,000.00", "-20.00"},
                                  {"2  SALTO", "12,000.00", "5,000.00", "7,000.00", "200.00"},
                                  total}));
    clerk.choose("Por", "Tipo de Diario").key("F5");
    EXPECT_EQ(clerk.column(3), (Row{"-6,000.00", "12,000.00", "6,000.00"}));

    // By month the same movements read January 12,000, February -5,000 and March -1,000, which
    // again come to 6,000.
    clerk.esc().type("5\n");
    EXPECT_EQ(clerk.column(3), (Row{"12,000.00", "-5,000.00", "-1,000.00", "6,000.00"}));
    // Starting in February leaves out the January sale, so just the two collections remain: 5,000
    // + 1,000 on the credit side.
    clerk.fill("Período", "010226").key("F3").confirm();
    EXPECT_EQ(clerk.printer.last().line_with("TOTAL"), "TOTAL | 0.00 | 6,000.00 | -6,000.00 | -120.00");

    // Entry 6 is the sale. Giving its lines a folder type splits it from the collections, whose
    // type is blank and sorts first.
    db.walk(linast).matching(6).set_all(&Linast::carptipo, Text{"OBRA"});
    clerk.esc().press("Balance");
    EXPECT_EQ(clerk.column(3), (Row{"-6,000.00", "12,000.00", "6,000.00"}));
}

TEST_F(ChartTest, ThePrintedChartHasTitlesAndEveryPostingCode) {
    // Two posting codes now share one heading, and each has to print its own line with that
    // heading's name.
    db.insert(imputa, {900, 110101001});
    clerk.launch("wcuentas").key("F3").confirm();
    const Printout chart = clerk.printer.last();
    EXPECT_EQ(chart.line_with("PASIVO"), "2,0,00,00,000 | PASIVO");
    for (const char* code : {"101.00", "900.00"}) EXPECT_TRUE(chart.line_with(code).contains("CAJA PESOS")) << code;
}

TEST_F(ChartTest, SubtotalsAreKeptAndTheirChangesAudited) {
    // Eliminar pressed on the empty list still reaches the audit trail, as its first row and with
    // no code after it.
    clerk.launch("wsubtot").press("Eliminar").key("F6").type("=a\tbruto\t");
    clerk.key("F7").type("=a\t\t").expect_error("Ya existe el registro").type("=ab\tneto\t");
    EXPECT_EQ(clerk.rows(), (Rows{{"", "=A", "BRUTO"}, {"", "=AB", "NETO"}}));
    clerk.key("F3").confirm().esc();
    EXPECT_EQ(clerk.printer.last().line_with("NETO"), "=AB | NETO");

    // Both options run in row order: =A is deleted after its question, and then =AB opens for its
    // new name.
    clerk.type("3").key("Down").type("1\n").expect_question("Realmente desea eliminar el SubTotal =A?").yes();
    clerk.type("margen\t").type("2\n").expect_error("Programa no instalado: witems");
    EXPECT_EQ(clerk.rows(), (Rows{{"", "=AB", "MARGEN"}}));
    EXPECT_EQ(audit_trail(db),
              (Row{"Eliminar SubTotal", "Agregar SubTotal", "Eliminar SubTotal =A", "Editar SubTotal =AB"}));
}

TEST_F(ChartTest, GroupingsAreAddedCopiedAndFiltered) {
    clerk.launch("wagrupa").key("F7").key("F6").type("b\tcaja chica\t").key("F7").type("azzzz\t\t");
    EXPECT_EQ(clerk.column(1), (Row{"AZZZZ", "B"}));
    // Codes compare as text, so AZZZZ falls before B despite its length and is left out.
    clerk.fill("Código >=", "b\tchica\t").type("2\n").expect_error("Programa no instalado: wagrrub");
    EXPECT_EQ(clerk.rows(), (Rows{{"", "B", "CAJA CHICA"}}));
}

TEST_F(ChartTest, RestrictionsAreNumberedEditedAndDeleted) {
    clerk.launch("wtrarest").press("Editar").expect_error("Debe Seleccionar Línea a Modificar");
    clerk.press("Eliminar").expect_error("Debe Seleccionar Línea a Eliminar");
    // The number is skipped with a tab and assigned by the program, giving 1 and 2 in turn. The
    // field wants a heading, so the posting code 401 is refused.
    clerk.key("F6").type("\tba\t401\t").expect_error("No existe Rubro.").key("Ctrl+A").type("410101001\t1\t");
    clerk.key("F6").type("\tc\t510201001\t1\t").key("Down").press("Editar").fill("Sector", "2\t");
    EXPECT_EQ(clerk.rows().at(1), (Row{"2", "C", "5,1,02,01,001", "ALQUILERES", "2", "ADMINISTRACION"}));
    // The type filter looks inside the text: BA contains A and C does not, so the row deleted is
    // number 1.
    clerk.fill("Tipo ::", "a").key("F5").press("Eliminar").expect_question(really_delete).yes();
    EXPECT_FALSE(db.exists(restri, 1));
    EXPECT_TRUE(db.exists(restri, 2));
}

TEST_F(ChartTest, AUserReportIsCheckedAndThenSaidToBeAbsent) {
    db.insert(subtot, {"=RES", "RESULTADOS"});
    clerk.launch("wcoreus");
    EXPECT_EQ(clerk.value("Período"), "01/01/2026");
    // Esc in the prompt leaves the report blank for the later check. The 1 selects the second
    // field labelled "-", the end of the branch range, so the range runs from 3 to 2.
    clerk.key("F4").esc().fill("-", "311225").fill("Sucursal", "3").fill("-", "2", 1);
    // The checks stop at the first failure, in the order period, month end, report, branches. Each
    // step mends just the fault reported, so the next check is reached: 31/12/2025 lies before the
    // start, and 27/02/2026 is not a month end.
    clerk.confirm().expect_error("Verificar Período").fill("-", "270226");
    clerk.confirm().expect_error("Fecha Fin Período debe ser el último día del mes").fill("-", "280226");
    clerk.confirm().expect_error("Verificar Reporte").click("Reporte").key("F4").enter();
    clerk.confirm().expect_error("Verificar Rango de Sucursales").fill("Sucursal", "2");
    clerk.confirm().expect_error("Programa no instalado: rrepusua");
    clerk.press("Excel").expect_error("Programa no instalado: pexpreus");
}

}  // namespace
}  // namespace qev
