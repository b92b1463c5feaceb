// The printout of the figures of outside liquidations.
#include <gmock/gmock.h>

#include "platform/core/date.h"
#include "programs/liquidation.h"
#include "schema/employees.h"
#include "schema/liquidation.h"
#include "support/clerk.h"

namespace qev {
namespace {

// Runs the printout through a Clerk on a small database and reads back the page geometry and the
// lines. The data puts the end of the first page between an employee's name and that employee's
// line, so the checks look for the name at the foot of page one and the line on page two.
// Employees without lines and lines without an employee are there to be left out.
Decimal amount(const char* text) {
    return *Decimal::parse(text);
}

TEST(ExternalLiquidations, PrintEmployeesWithLinesAndKeepNoBandFromItsFirstLine) {
    Clerk clerk;
    clerk.db.insert_all(
        person,
        {{.cod_per = 5, .prinom_per = "JUAN", .priape_per = "PEREZ"},
         {.cod_per = 6, .prinom_per = "SIN", .priape_per = "LINEAS"},
         {.cod_per = 7, .prinom_per = "ANA", .segnom_per = "MARIA", .priape_per = "SOSA", .segape_per = "DIAZ"}});
    std::vector<Aghe> lines;
    // 49 lines leave 25 units at the foot of the first page: room for a name, and none for a line under it.
    for (int i = 0; i < 49; ++i) lines.push_back({.cod_per = 5, .aghefecha = add_months(day("31/01/1990"), i)});
    lines.push_back({.cod_per = 7,
                     .aghefecha = day("15/03/2002"),
                     .aghehoras = amount("12.50"),
                     .agheaguin = amount("1234567.89"),
                     .agheagsa = amount("20000.00"),
                     .licdige = amount("2.50"),
                     .agirp = amount("12.3456"),
                     .agimfason = amount("300.00")});
    lines.push_back({.cod_per = 8, .aghefecha = day("15/03/2002")});  // of nobody
    clerk.db.insert_all(aghe, lines);

    clerk.run([&] { rsaghe(clerk.ws); });
    const Printout printout = clerk.printer.last();
    EXPECT_EQ(printout.title(), "Acumulado Liqu. Externas");
    ASSERT_EQ(printout.page_count(), 2);
    EXPECT_EQ(printout.find("JUAN").top, 149);
    // The name row takes 21 units and 49 lines take 16 apiece: 149 + 21 + 784 = 954. Another 21
    // fit in the 25 that remain, and the 4 left after them are too few for a line.
    EXPECT_EQ(printout.find("ANA").top, 149 + 21 + 49 * 16);
    EXPECT_EQ(printout.lines_below(149, 2),
              (std::vector<Text>{"15/03/2002 | 12.50 | 20,000.00 | 12,34,567.89 | 2.50 | 12.3456 | 300.00"}));
    EXPECT_FALSE(printout.contains("LINEAS"));
    EXPECT_EQ(printout.find("Acumulado de liquidaciones Externas", 2).top, 64);
}

}  // namespace
}  // namespace qev
