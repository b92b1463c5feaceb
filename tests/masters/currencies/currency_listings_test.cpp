/*
 * Checks the two currency listings as printed pages and as a PDF. The fixture stores a company and
 * two currencies; each test runs a listing program and then reads the last printout kept by the
 * station's printer. Text, page breaks and a few positions are compared, so moving a column or
 * changing the row height can fail a test even when the data is right. The PDF test sends the same
 * captured document on through the system printer.
 */
#include <gmock/gmock.h>

#include "programs/currencies.h"
#include "schema/company.h"
#include "schema/currencies.h"
#include "support/outside_tool.h"
#include "support/test_station.h"

namespace qev {
namespace {

using testing::ElementsAre;

struct CurrencyListings : testing::Test {
    TestStation here;

    CurrencyListings() {
        here.db.insert(empres, {.des_empres = "LA ESPAÑOLA S.A."});
        here.db.insert(moneda, {1, "$", "PESOS URUGUAYOS", "C", 1, 0, 0.5_d});
        here.db.insert(moneda, {2, "U$S", "DOLARES", "A", 0.01_d, 0.025_d, 0});
    }
};

TEST_F(CurrencyListings, ByCode) {
    rmonedas(here.ws, Output::screen);

    const Printout printout = here.printer.last();
    EXPECT_EQ(printout.title(), "Monedas");
    EXPECT_THAT(printout.lines(),
                ElementsAre("LA ESPAÑOLA S.A. | Fecha: | 16/03/26", "QEV | Hora: | 10:00:00",
                            "Reporte de Monedas | Página: | 1",
                            "Moneda | Símbolo | Redondeo | Diferencia | Cotiza por | Redondeo Lista Precios",
                            "1 | PESOS URUGUAYOS | $ | 1.000 | 0.000 | C | 0.500",
                            "2 | DOLARES | U$S | 0.010 | 0.025 | A | 0.000"));
    EXPECT_EQ(printout.find("DOLARES").top, 167 + 32);
    EXPECT_EQ(printout.find("0.025").right, 415);
}

TEST_F(CurrencyListings, ByNameOverTwoPages) {
    // Thirty more names fall between DOLARES and PESOS, making 32 rows. At 31 rows a page, PESOS
    // URUGUAYOS is left alone on page two.
    for (int code = 3; code <= 32; ++code) here.db.insert(moneda, {code, "", "MONEDA " + Text::number(code)});
    ralfamon(here.ws, Output::printer);

    const Printout printout = here.printer.last();
    EXPECT_EQ(printout.find("DOLARES").top, 172 + 2);
    EXPECT_EQ(printout.lines_below(172, 1).size(), 31u);
    EXPECT_THAT(printout.lines_below(172, 2), ElementsAre("1 | PESOS URUGUAYOS | $ | 1.000 | 0.000 | C | 0.500"));
}

TEST_F(CurrencyListings, AsAPdf) {
    rmonedas(here.ws, Output::file);
    // The file name must be queued before deliver, which asks for it.
    here.ui.will_choose(here.folder.path_of("monedas.pdf"));
    system_printer(here.ui, here.settings)->deliver(here.printer.last().document, Output::file, {});

    // The layout option pads columns with runs of spaces; simplified() reduces each run to one, so
    // a row can be matched as a single string.
    const Text read = output_of_tool("pdftotext", {"-layout", here.folder.path_of("monedas.pdf"), "-"}).simplified();
    for (const char* part : {"LA ESPAÑOLA S.A.", "Reporte de Monedas", "1 PESOS URUGUAYOS $ 1.000 0.000 C 0.500"}) {
        EXPECT_TRUE(read.contains(part)) << part << " in " << read.toStdString();
    }
}

}  // namespace
}  // namespace qev
