/*
 * Types into the VAT code form and runs the report as a clerk would, then reads the tables to see
 * what was stored. A code in ivas owns items in ivas2 and dated rates in ivahis, while an item's
 * imputación leads through imputa to a rubro that gives its name. The fixture seeds that chain so
 * that the tests can break it at one link at a time.
 */
#include "programs/vat.h"

#include "schema/accounting_preferences.h"
#include "schema/chart.h"
#include "schema/vat.h"
#include "support/screen_words.h"

namespace qev {
namespace {

class Vat : public testing::Test {
protected:
    Vat() {
        clerk.db.insert(rubros, {210101001, "IVA VENTAS 22"});
        // 2102 points at rubro 999, which is not inserted, so it passes the imputa lookup and
        // fails the next one. 0.5 has a complete chain and is still refused, which shows that the
        // range check does not depend on the lookups.
        clerk.db.insert_all(imputa, {{0.5_d, 210101001}, {2101, 210101001}, {2102, 999}});
    }

    Clerk clerk;
};

TEST_F(Vat, ACodeIsKeptWithItsItemsAndRatesAndDeletedWithThem) {
    clerk.launch("tivas").type("21\t").expect_error("Campo Código IVA fuera del rango");
    EXPECT_FALSE(clerk.sees("TipoXog"));
    clerk.fill("Código de Iva", "1").type("\tbásico\txx\t").expect_error("Campo ItemIVA fuera del rango");
    clerk.fill("ItemIVA", "iv").tab();
    const std::pair<const char*, const char*> refusals[] = {
        {"7", "No existe Imputacion."}, {"2102", "No existe Rubro."}, {"0.5", "Campo Imputación fuera del rango"}};
    for (const auto& [code, message] : refusals) clerk.fill("Imputación", code).tab().expect_error(message);
    // The last rate is first typed as 10; Up and three tabs then return to that column, where 22
    // replaces it.
    clerk.fill("Imputación", "2101").tab().esc().type("010707\t3\t22\t10\n").key("Up").tab(3).type("22").key("Down");
    EXPECT_EQ(clerk.rows(0).front(), (Row{"IV", "2101.00", "IVA VENTAS 22"}));
    EXPECT_EQ(clerk.db.find(ivahis, 1, day("01/07/2007")).value().ivapor, 22);

    // Retyping the key first, a change leaves with the arrows unwritten, and the stored values show again.
    clerk.click_cell(0, 0, 1).type("01072007\t9").key("Down");
    EXPECT_EQ(clerk.rows(1).front(), (Row{"01/07/2007", "3.00", "22.00", "22.00"}));

    clerk.esc().press("Seleccionar").enter();
    EXPECT_EQ(clerk.value("Detalle"), "BÁSICO");
    clerk.press("Eliminar").expect_question("Eliminar toda la informacion en  Ivas ?").yes();
    EXPECT_FALSE(clerk.db.walk(ivas).any() || clerk.db.walk(ivas2).any() || clerk.db.walk(ivahis).any());
}

TEST_F(Vat, AuxiliaryAccountingHasTwoMoreColumnsAndABadFixedCodeCloses) {
    clerk.db.insert(conpre, {.auxxog = "S"});
    clerk.run([&] { tivas(clerk.ws, 21); }).expect_error("Campo Código IVA fuera del rango");
    clerk.run([&] { tivas(clerk.ws, 2); }).type("mínimo\tic\t2101\tab\tcta\t");
    EXPECT_EQ(clerk.db.find(ivas2, 2, "IC").value().ctaxog, "cta");
    clerk.key("Up").press("Eliminar").expect_question(really_delete).yes();
    EXPECT_FALSE(clerk.db.walk(ivas2).any());
}

TEST_F(Vat, TheReportGivesEveryCodeItsLine) {
    clerk.db.insert_all(ivas, {{0, "EXENTO"}, {1, "BASICO"}});
    clerk.db.insert_all(ivas2, {{1, "IV", 2101}, {1, "CC", 2102, "A", "B"}});
    clerk.db.insert(ivahis, {1, day("01/07/2007"), 0, 22, 22});
    clerk.launch("rivas");
    // CC sorts before IV although it was inserted after it. Its rubro 999 has no row, so no name
    // stands between 2102.00 and the two extra columns.
    EXPECT_EQ(clerk.printer.last().lines_below(146),
              (Row{"0 | EXENTO", "1 | BASICO | CC | COFIS COMPRAS | 2102.00 | A | B",
                   "IV | IVA VENTAS | 2101.00 | IVA VENTAS 22", "01/07/2007 | 0.00 | 22.00 | 22.00"}));
}

}  // namespace
}  // namespace qev
