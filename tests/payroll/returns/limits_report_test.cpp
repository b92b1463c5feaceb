// The report of the job positions' limits: where it goes, what a page holds and where it breaks.
#include "schema/work_catalogs.h"
#include "support/clerk.h"

namespace qev {
namespace {

TEST(LimitsReport, GoesToTheReceiptPrinterOnlyOnAYes) {
    Clerk clerk;
    clerk.db.insert(cargos, {.cod_cargo = 12345, .des_cargo = "OFICIAL ALBAÑIL", .deimpo = 1500.5_d, .haimpo = 9000});
    clerk.settings.set("environment/RECIBOS", "RECIBOS1");
    clerk.launch("reyccar").type("s\n");
    clerk.launch("reyccar").type("S\n");
    clerk.launch("reyccar").type("x\n");
    clerk.settings.set("environment/RECIBOS", "");
    clerk.launch("reyccar").type("S\n");
    clerk.launch("reyccar").esc();
    ASSERT_EQ(clerk.printer.printouts.size(), 4U);
    const auto where = [&](int printout) {
        const Printout& made = clerk.printer.printouts[printout];
        return std::pair{made.output, made.printer_name};
    };
    EXPECT_EQ(where(0), (std::pair{Output::printer, Text{"RECIBOS1"}}));
    EXPECT_EQ(where(1), (std::pair{Output::printer, Text{"RECIBOS1"}}));
    EXPECT_EQ(where(2), (std::pair{Output::screen, Text{"RECIBOS1"}}));
    EXPECT_EQ(where(3), (std::pair{Output::printer, Text{}}));

    const Printout& one = clerk.printer.printouts[0];
    EXPECT_EQ(one.title(), "Emisión Límites Cargos");
    EXPECT_EQ(one.line_with("Fecha:"), "Fecha: | 16/03/26");
    EXPECT_EQ(one.line_with("Emisión de"), "Emisión de Límites de Cargos para Estadisticas y Censos | Página: | 1");
    EXPECT_EQ(one.lines_below(136), std::vector<Text>{"12,345 | OFICIAL ALBAÑIL | 1500.50 | 9000.00"});
}

TEST(LimitsReport, BreaksThePageBeforeARowThatWouldPassTheLimit) {
    Clerk clerk;
    std::vector<Cargos> positions;
    for (int code = 1; code <= 53; ++code) positions.push_back({.cod_cargo = code, .des_cargo = "CARGO"});
    clerk.db.insert_all(cargos, positions);
    clerk.launch("reyccar").type("\n");
    const Printout preview = clerk.printer.last();
    ASSERT_EQ(preview.page_count(), 2);

    // The printable height of A4 less six lines: rows of 16 from 136 fit while they end at 979 or before.
    const std::vector<Text> first = preview.lines_below(136, 1);
    ASSERT_EQ(first.size(), 52U);
    EXPECT_EQ(preview.find("52", 1).top + 16, 968);
    EXPECT_EQ(preview.find("53", 2).top, 136);
    const std::vector<Text> second = preview.lines(2);
    EXPECT_NE(std::ranges::find(second, "Emisión de Límites de Cargos para Estadisticas y Censos | Página: | 2"),
              second.end());
}

// The document ends without a page, and says nothing of it.
TEST(LimitsReport, EndsWithoutAPageOrAWordWithoutPositions) {
    Clerk clerk;
    clerk.launch("reyccar").type("\n");
    EXPECT_EQ(clerk.box(), nullptr);
    EXPECT_TRUE(clerk.printer.printouts.empty());
}

}  // namespace
}  // namespace qev
