// The liquidation formulas and the liquidation types: their writes, the deletions that a salary item or a liquidation
// holds back, and the printout of the formulas.
#include "programs/salary_items.h"
#include "schema/liquidation.h"
#include "schema/salary_items.h"
#include "support/screen_words.h"

namespace qev {
namespace {

// Checks the upkeep of liquidation formulas and liquidation types, and the printout of the
// formulas. Both kinds of record are refused deletion while another table names them, and the
// tests store such a row between the question and the answer to show that the check is made again
// after the yes. Codes and descriptions are stored in capitals, while the text of a formula stays
// as typed. The printout test fills more than one page and then tries an empty table.
TEST(Formulas, AreStoredInCapitalsAndKeepTheLineThatNoScreenShows) {
    Clerk clerk;
    // The third value goes to dform1, which the form does not show; changing the description later
    // must leave it as it is.
    clerk.db.insert(forliq, {5, "VIEJA", "LINEA DE OTRO PROGRAMA", "texto"});
    clerk.launch("tsuform");
    // With a formula stored the form opens on it, ready to change. With none it opens to insert,
    // as the test of the negative number shows.
    EXPECT_EQ(clerk.mode(), "Modificar");
    EXPECT_EQ(clerk.value("Fórmula"), "5");
    clerk.fill("Fórmula", "8").type("\tantiguedad\tsueldo * 0.05").confirm();
    clerk.fill("Fórmula", "5").tab().type("nueva").confirm();
    EXPECT_EQ(clerk.db.find_or_blank(forliq, 8).des_form, "ANTIGUEDAD");
    EXPECT_EQ(clerk.db.find_or_blank(forliq, 8).dform2, "sueldo * 0.05");
    EXPECT_EQ(clerk.db.find_or_blank(forliq, 5).dform1, "LINEA DE OTRO PROGRAMA");
    EXPECT_EQ(clerk.db.find_or_blank(forliq, 5).des_form, "NUEVA");
}

TEST(Formulas, StayWhileAnItemNamesThemEvenOneStoredDuringTheQuestion) {
    Clerk clerk;
    clerk.db.insert_all(forliq, {{0, "CERO"}, {8, "ANTIGUEDAD"}, {902, "FONASA"}});
    // Formula 0 counts as a real code: an item that names 0 holds it back like any other.
    clerk.db.insert(habyde, {.cod_hade = 1, .form_hade = 0});
    clerk.launch("tsuform").press("Eliminar").expect_error(in_use("Habyde"));
    EXPECT_TRUE(clerk.db.exists(forliq, 0));

    clerk.fill("Fórmula", "8").tab().press("Eliminar").expect_question(really_delete);
    // Stored while the question is open, so the check made before the question could not have seen
    // it.
    clerk.db.insert(habyde, {.cod_hade = 2, .form_hade = 8});
    clerk.yes().expect_error(in_use("Habyde"));
    EXPECT_TRUE(clerk.db.exists(forliq, 8));
    // Moves the item to formula 1, which frees formula 8.
    clerk.db.update(habyde, {2}, {.cod_hade = 2, .form_hade = 1});
    clerk.press("Eliminar").expect_question(really_delete).yes();
    EXPECT_FALSE(clerk.db.exists(forliq, 8));
    // After the deletion the form goes on to the next stored formula, from 8 to 902.
    EXPECT_EQ(clerk.value("Fórmula"), "902");
}

TEST(Formulas, RefuseANumberBelowZero) {
    Clerk clerk;
    clerk.launch("tsuform");
    EXPECT_EQ(clerk.mode(), "Insertar");
    clerk.fill("Fórmula", "-1").tab().expect_error("Campo Formula de Liquidación fuera del rango");
}

TEST(LiquidationTypes, AreTypedInCapitalsWithTheirCashMachineFlag) {
    Clerk clerk;
    clerk.launch("ttiliq").type("li\taguinaldo\tx\t").expect_error("Campo Se Paga Por Bancomat fuera del rango");
    // The backspace takes out the refused x. The tab after the s ends the row, and typing goes on
    // in a new one.
    clerk.type("\b").type("s\t");
    clerk.type("   \tsin codigo\tn\t");
    EXPECT_EQ(clerk.db.find_or_blank(liqtip, "LI").deslitip, "AGUINALDO");
    EXPECT_EQ(clerk.db.find_or_blank(liqtip, "LI").porbcmat, "S");
    // A code of blanks is a valid one, and is found here by the empty text.
    EXPECT_EQ(clerk.db.find_or_blank(liqtip, "").porbcmat, "N");
    clerk.esc();
    clerk.launch("ttiliq");
    // The blank code comes before LI, and the last empty row is the one for typing another.
    EXPECT_EQ(clerk.column(0), (Row{"", "LI", ""}));
}

// Each table is emptied after its refusal so that the next one is reported, which fixes the order
// of the checks: Licenc, Habyde, ReVaPe, LiTiFe.
TEST(LiquidationTypes, StayWhileAnyOfFourTablesNamesThemAndSayTheFirst) {
    Clerk clerk;
    clerk.db.insert(liqtip, {"LI ", "LIQUIDACION", "N"});
    clerk.db.insert(licenc, {.liq_tipo = "LI ", .cod_per = 1});
    clerk.db.insert(habyde, {.cod_hade = 1, .tli_hade = "LI "});
    clerk.db.insert(revape, {.vpnro = 1, .liq_tipo = "LI "});
    clerk.db.insert(litife, {.liq_tipo = "LI "});
    clerk.launch("ttiliq");
    clerk.press("Eliminar").expect_error(in_use("Licenc"));
    clerk.db.rows(licenc).remove_all();
    clerk.press("Eliminar").expect_error(in_use("Habyde"));
    clerk.db.rows(habyde).remove_all();
    clerk.press("Eliminar").expect_error(in_use("ReVaPe"));
    clerk.db.rows(revape).remove_all();
    clerk.press("Eliminar").expect_error(in_use("LiTiFe"));
    clerk.db.rows(litife).remove_all();
    clerk.press("Eliminar").expect_question(really_delete);
    clerk.db.insert(habyde, {.cod_hade = 2, .tli_hade = "LI "});
    clerk.yes().expect_error(in_use("Habyde"));
    EXPECT_TRUE(clerk.db.exists(liqtip, "LI"));
    clerk.db.rows(habyde).remove_all();
    clerk.press("Eliminar").expect_question(really_delete).yes();
    EXPECT_FALSE(clerk.db.exists(liqtip, "LI"));
}

TEST(FormulaPrintout, GivesEachFormulaItsTextInLinesOfSixtyAndGoesOnOverThePage) {
    Clerk clerk;
    // 32 characters repeated 31 times make 992, at least 17 lines of 60. Three such formulas take
    // 51 lines or more, enough to go over to a second page.
    const Text long_text = Text{"SUELDO BASE POR DIAS TRABAJADOS "}.repeated(31);
    clerk.db.insert_all(forliq, {{8, "ANTIGUEDAD", "", "SUELDO * 0.01 * AÑOS"},
                                 {80, "SIN TEXTO"},
                                 {902, "FONASA", "", long_text},
                                 {906, "IRPF", "", long_text},
                                 {907, "OTRA", "", long_text}});
    clerk.launch("rsuform");
    const Printout preview = clerk.printer.last();
    EXPECT_EQ((std::tuple{preview.output, preview.title(), preview.page_count()}),
              (std::tuple{Output::screen, Text{"Emisión Formulas Liquidación"}, 2}));
    EXPECT_EQ(preview.lines_below(131, 1).at(0), "8 | ANTIGUEDAD");
    EXPECT_EQ(preview.lines_below(131, 1).at(1), "SUELDO * 0.01 * AÑOS");
    // Formula 80 has no text and takes no line for it, so 902 follows it directly.
    EXPECT_EQ(preview.lines_below(131, 1).at(2), "80 | SIN TEXTO");
    EXPECT_EQ(preview.lines_below(131, 1).at(3), "902 | FONASA");
    for (const Text& line : preview.lines_below(131, 2)) EXPECT_LE(line.size(), 60);
    // The heading with the page number is printed again on the second page.
    EXPECT_TRUE(std::ranges::any_of(preview.lines(2), [](const Text& line) { return line.contains("Página:"); }));

    clerk.db.rows(forliq).remove_all();
    clerk.launch("rsuform").expect_error("No hay datos para imprimir");
    // Still the one printout from before: an empty table gives the error and prints no blank page.
    EXPECT_EQ(clerk.printer.printouts.size(), 1U);
}

}  // namespace
}  // namespace qev
