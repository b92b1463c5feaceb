// The salary item's form: what it needs from the other catalogs, said in words.
#include "schema/salary_items.h"
#include "support/clerk.h"

namespace qev {
namespace {

TEST(SalaryItems, NameTheCatalogThatLacksTheirTypeOrFormula) {
    Clerk clerk;
    clerk.launch("wtrahyd").key("F6").type("10\tsueldo\t").choose("Movimiento", "Haber").type("\tmes\t");
    clerk.expect_error("No existe Tipo de Liquidación.");
    clerk.db.insert(liqtip, {"MES", "SUELDO MENSUAL", "S"});
    clerk.tab().choose("Tipo", "Fijo").type("\t1\t").expect_error("No existe Fórmula de Liquidación.");
    clerk.db.insert(forliq, {1, "SUELDO"});
    clerk.tab().confirm();
    const Habyde stored = clerk.db.find_or_blank(habyde, 10);
    EXPECT_EQ((std::tuple{stored.des_hade, stored.tli_hade, stored.form_hade}),
              (std::tuple{Text{"SUELDO"}, Text{"MES"}, 1}));
}

}  // namespace
}  // namespace qev
