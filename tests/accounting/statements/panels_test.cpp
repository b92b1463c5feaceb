#include <gmock/gmock.h>

#include "accounting/statements/balance_matrix.h"
#include "programs/statements.h"
#include "support/clerk.h"
#include "support/small_books.h"

namespace qev {
namespace {

using testing::ElementsAre;

struct StatementPanels : testing::Test {
    Clerk clerk;

    StatementPanels() { store_small_books(clerk.db); }

    Text printed_title() const { return clerk.printer.last().title(); }

    // The first line of what Archivo writes.
    Text exported_columns() {
        // The answer to the file dialog has to be queued before the button is pressed, because the
        // dialog opens during the press. The same path is used each time, so the file read is the
        // latest one.
        clerk.ui.will_choose(clerk.folder.path_of("out.csv"));
        clerk.press("Archivo");
        return Text::fromUtf8(clerk.folder.read("out.csv")).section("\r\n", 0, 0);
    }

    void overflow_the_matrix() {
        // Reports 999 headings, one above the limit of 998, without having to fill a chart of that
        // size. The matrix is left as it was.
        clerk.stand_in(pessiyr, [](Workstation&, Date, Date, int, int, BalanceMatrix&, int& headings, const Text&) {
            headings = 999;
        });
    }
};

TEST_F(StatementPanels, StatementsByKind) {
    clerk.launch("wessiyre").tab(7);
    EXPECT_EQ(printed_title(), "Estado de Situación y Resultados");
    EXPECT_TRUE(clerk.printer.last().contains("01/01/2026 al 28/02/2026"));

    clerk.choose("Emisión", "Situación Patrimonial").choose("Moneda", "Convertida").press("Impresora");
    EXPECT_EQ(printed_title(), "Estado Situación Patrimonial");
    EXPECT_EQ(clerk.printer.last().output, Output::printer);

    // Branch 2 sold for 300.00 dollars in January at a cost of 150.00, which leaves the 150.00
    // expected here.
    clerk.choose("Emisión", "Estado de Resultados").fill("Sucursal", "2").press("Pantalla");
    EXPECT_EQ(clerk.printer.last().line_with("TOTAL GANANCIAS Y"), "TOTAL GANANCIAS Y PERDIDAS | 150.00");
    EXPECT_EQ(exported_columns(), "Estado,Rubro,Detalle,Convertida");
}

TEST_F(StatementPanels, TheMatrixIsKeptForItsPeriodBranchesAndClosing) {
    std::vector<Text> asked;
    clerk.stand_in(pessiyr,
                   [&](Workstation&, Date, Date to, int branch, int, BalanceMatrix&, int&, const Text& closing) {
                       asked.push_back(Text{"%1 %2 %3"}.arg(to.month()).arg(branch).arg(closing));
                   });
    // Five printouts are made but the matrix is asked for four times: a change of currency or
    // output reuses it, while a new period end, branch or closing choice does not. The refused
    // date of 30/03 asks for nothing.
    clerk.launch("wessiyre").press("Pantalla").choose("Moneda", "Convertida").press("Impresora");
    clerk.click("Incluye Cierre").press("Pantalla").fill("Sucursal", "2").press("Pantalla");
    clerk.fill("-", "30/03/2026").press("Pantalla").expect_error("Fecha Fin Período debe ser el último día del mes");
    clerk.fill("-", "31/03/2026").press("Pantalla");
    EXPECT_THAT(asked, ElementsAre("2 1 N", "2 1 S", "2 2 S", "3 2 S"));
}

TEST_F(StatementPanels, ChecksInOrder) {
    for (const char* panel : {"wessiyre", "wbalana"}) {
        // All the mistakes are made at once and then mended one by one, so each message shows
        // which check comes next.
        clerk.launch(panel).fill("-", "30/12/2025").fill("-", "0", 1);
        clerk.press("Excel").expect_error("Verificar Período").fill("-", "30/01/2026");
        clerk.press("Excel").expect_error("Fecha Fin Período debe ser el último día del mes").fill("-", "31/01/2026");
        clerk.press("Excel").expect_error("Verificar Rango de Sucursales").esc();
    }
    clerk.launch("wmayor").fill("-", "0").fill("-", "01/01/2020", 1).fill("-", "0", 2);
    clerk.press("Pantalla").expect_error("Verificar Rango de Imputaciones").fill("-", "101");
    // Clearing the from-date is enough to pass the period check, so a ledger may start without
    // one.
    clerk.press("Pantalla").expect_error("Verificar Período").fill("Período", "");
    clerk.press("Pantalla").expect_error("Verificar Rango de Sucursales");
    EXPECT_TRUE(clerk.printer.printouts.empty());
}

TEST_F(StatementPanels, TooManyHeadingsCloseOnlyTheAnalyticPanel) {
    overflow_the_matrix();
    clerk.launch("wessiyre").press("Pantalla").expect_error("Cancela Programa mas de 998 Rubros en Plan de Cuentas");
    EXPECT_EQ(clerk.caption(), "Estados  de Situación");
    // The first panel stays open after the message and has to be left with Esc; wbalana closes
    // itself, which leaves no caption.
    clerk.esc()
        .launch("wbalana")
        .press("Pantalla")
        .expect_error("Cancela Programa más de 998 Rubros en Plan de Cuentas");
    EXPECT_EQ(clerk.caption(), "");
}

TEST_F(StatementPanels, AnalyticBalanceByCurrency) {
    clerk.launch("wbalana").tab(7);
    EXPECT_TRUE(clerk.printer.last().contains("Cálculo de Resultado del Ejercicio | 7,499.50"));
    EXPECT_TRUE(exported_columns().startsWith("Imputacion,Detalle,"));
    // With all currencies chosen the export has another layout, in which an account column follows
    // the heading code.
    clerk.choose("Moneda", "Todas (Solo Exporta)");
    EXPECT_TRUE(exported_columns().startsWith("Imputacion,Rubro,"));
}

TEST_F(StatementPanels, LedgerByModalityAndDetail) {
    clerk.launch("wmayor").tab(8);
    EXPECT_TRUE(clerk.printer.last().contains("Mayor del | 14/02/2026 al 16/03/2026 | Sucursal | 1 | a | 999"));

    const auto titles = [&] {
        std::vector<Text> all;
        for (const char* modality : {"Extranjera y Dolares", "Analítico", "Con Obs. Compras "}) {
            clerk.choose("Modalidad", modality).press("Pantalla");
            all.push_back(printed_title());
        }
        return all;
    };
    EXPECT_THAT(titles(), ElementsAre("Emisión Mayor Contable", "Mayor Analítico", "Mayor en una Moneda"));
    clerk.click("Detalle de Comprobante");
    EXPECT_THAT(titles(),
                ElementsAre("Mayor con Conceptos de Línea", "Mayor Analítico", "Mayor en una Moneda con Cencep"));
    // After a run with purchase observations the panel's choice has gone back to the national
    // modality.
    EXPECT_EQ(clerk.value("Modalidad"), "Nacional");
    EXPECT_TRUE(exported_columns().startsWith("Rubro,Des_Rub,"));
}

}  // namespace
}  // namespace qev
