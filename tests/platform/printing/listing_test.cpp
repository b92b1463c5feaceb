/*
 * Prints short listings to a station's recorded printer and compares the lines of the pages, with
 * the cells of a line joined by bars. Most of them go through list_sales, which groups by branch
 * and totals the amounts; the others build a Listing of their own to vary one setting. The same
 * definition is also sent to a CSV file. The last test covers the step before a listing, where the
 * user picks the medium and the file.
 */
#include "platform/printing/listing.h"

#include <gmock/gmock.h>

#include "platform/core/services.h"
#include "platform/printing/launcher.h"
#include "schema/currencies.h"
#include "support/test_station.h"

namespace qev {
namespace {

using testing::ElementsAre;

// Covers everything above the first row, column headings included, so lines_below gives only the
// body of a page.
constexpr int header_height = 132;

struct Sale {
    Text branch;
    Text item;
    Decimal amount;
};

struct Listings : testing::Test {
    TestStation here;

    void list_sales(const Destination& destination, const std::vector<Sale>& sales) {
        Listing<Sale> listing{here.ws, "Ventas", destination};
        listing.group_by("Sucursal", &Sale::branch);
        // Sixteen characters are too few for "Silla de respaldo alto", which makes it wrap.
        listing.column("Artículo", &Sale::item, text(16));
        listing.column("Importe", &Sale::amount).total();
        listing.run(sales);
    }

    // Rows of one branch stand together.
    const std::vector<Sale> sales{
        {"Centro", "Mesa", 1200.5_d}, {"Centro", "Silla de respaldo alto", -200}, {"Salto", "Banco", 30}};
};

// Neither column is given a format, so the three decimals of 0.500 come from the table's own
// field.
TEST_F(Listings, ColumnsTakeTheirMasksFromTheTable) {
    here.db.insert(moneda, {.cod_moneda = 2, .nom_moneda = "DOLAR", .diferencia = 0.5_d});
    Listing<Moneda> listing{here.ws, "Monedas", Output::screen};
    listing.subtitle("Todas");
    listing.column("Nombre", &Moneda::nom_moneda);
    listing.column("Tolerancia", &Moneda::diferencia);
    listing.run(here.db.walk(moneda));

    EXPECT_THAT(here.printer.last().lines(),
                ElementsAre("Fecha: | 16/03/26", "Monedas | Hora: | 10:00:00", "Todas | Página: | 1",
                            "Nombre | Tolerancia", "DOLAR | 0.500"));
}

TEST_F(Listings, GroupsHaveTheirTotalsAndLongTextsTheirLines) {
    list_sales(Output::screen, sales);
    // The long name breaks between words and its amount stays on the first line. The totals add up
    // as 1200.50 - 200 = 1000.50 for Centro, and 1030.50 with the 30 of Salto.
    EXPECT_THAT(here.printer.last().lines_below(header_height),
                ElementsAre("Sucursal: Centro", "Mesa | 1,200.50", "Silla de | -200.00", "respaldo alto",
                            "Total Centro | 1,000.50", "Sucursal: Salto", "Banco | 30.00", "Total Salto | 30.00",
                            "Total general | 1,030.50"));
}

TEST_F(Listings, TheGrandTotalCanBeLeftOut) {
    Listing<Sale> listing{here.ws, "Ventas", Output::screen};
    listing.group_by("Sucursal", &Sale::branch);
    listing.without_grand_total();
    listing.column("Artículo", &Sale::item);
    listing.column("Importe", &Sale::amount).total();
    listing.run(sales);
    EXPECT_EQ(here.printer.last().lines().back(), "Total Salto | 30.00");
}

TEST_F(Listings, AGroupIsNamedAgainOnItsNextPage) {
    // Sixty rows of a single branch overflow the first page, so the second opens in the middle of
    // the group.
    list_sales(Output::screen, std::vector<Sale>(60, {"Centro", "Mesa", 1}));
    EXPECT_EQ(here.printer.last().lines_below(header_height, 2).front(), "Sucursal: Centro (continuación)");
    EXPECT_EQ(here.printer.last().lines().back(), "Total general | 60.00");
}

TEST_F(Listings, ACancelledOneSaysSoInPlaceOfItsTotals) {
    here.ui.on_escape_poll = [] { return true; };
    here.ui.expect_box("Cancela el programa (S/N)?", Answer::yes);
    list_sales(Output::screen, sales);
    // The first row is already printed when Escape is heard. Neither the group nor the listing
    // gets a total, since a partial sum could be taken for the real one.
    EXPECT_THAT(here.printer.last().lines_below(header_height),
                ElementsAre("Sucursal: Centro", "Mesa | 1,200.50", "Listado incompleto: cancelado por el usuario"));
}

TEST_F(Listings, WideOnesTakeSmallerTypeThenTurnThePage) {
    const struct {
        int characters;
        Paper paper;
        // Smaller type is tried first: 115 characters still fit upright at 8 points. At 140 the
        // page turns and the type goes back to 9, and 300 characters bring it down to 7.
        int points;
    } cases[]{{100, a4, 9}, {115, a4, 8}, {140, a4_landscape, 9}, {300, a4_landscape, 7}};
    for (const auto& [characters, paper, points] : cases) {
        Listing<Sale> listing{here.ws, "Ventas", Output::screen};
        listing.column("Artículo", &Sale::item, text(characters));
        listing.run(sales);
        const Printout printout = here.printer.last();
        EXPECT_EQ(printout.document->paper(), paper) << characters;
        EXPECT_EQ(printout.find("Mesa").font.points, points) << characters;
    }
}

TEST_F(Listings, TheSameOneIsExportedWithoutPrinting) {
    list_sales({"ventas.csv", "CSV"}, sales);
    // The group becomes the first column, repeated on every row. Totals are left out and the long
    // text stays whole, as wrapping belongs to the printed page.
    EXPECT_EQ(here.folder.read("ventas.csv").toStdString(),
              "Sucursal,Artículo,Importe\r\nCentro,Mesa,1200.50\r\nCentro,Silla de respaldo alto,-200.00\r\n"
              "Salto,Banco,30.00\r\n");
    EXPECT_TRUE(here.printer.printouts.empty());
}

TEST(Launcher, FollowsTheMediumAndRemembersTheFile) {
    TestStation here;
    Text answer;
    here.stand_in(wmedio, [&](Workstation&, const Text&, const Text&, Text& medium) { medium = answer; });
    Launcher launcher{here.ws};

    // The answer is still empty: the user is warned and no destination comes back.
    here.ui.expect_box("Debe Seleccionar Medio de Emisión");
    EXPECT_FALSE(launcher.ask_destination("Estudios"));
    answer = "PRN";
    EXPECT_EQ(ask_output(here.ws, "Estudios"), Output::printer);
    EXPECT_FALSE(launcher.ask_destination("Estudios")->is_export());
    EXPECT_EQ(launcher.destination_for("MSE")->format, "MSE");

    const Text long_path = here.folder.path_of(Text(60, 'x'));
    here.ui.will_choose(long_path + ".CSV");
    // The extension typed by the user wins over the format asked for, in capitals too.
    EXPECT_EQ(launcher.destination_for("XLS")->format, "CSV");
    here.ui.will_choose(long_path);
    const Destination sheet = *launcher.destination_for("XLS");
    // The file chosen last is suggested in full, path and extension. The new choice has no
    // extension, so it gets that of the format asked for.
    EXPECT_EQ(here.ui.file_requests.back().suggestion, long_path + ".CSV");
    EXPECT_EQ(sheet.file, long_path + ".xlsx");
    EXPECT_EQ(sheet.format, "XLS");

    here.folder.write("otro.xlsx", "valioso");
    here.ui.will_choose(here.folder.path_of("otro"));
    // The question must name otro.xlsx, the file that would really be replaced, and not the "otro"
    // that was typed. Answering no gives no destination.
    here.ui.expect_box("Ya existe " + here.folder.path_of("otro.xlsx") + ". ¿Desea reemplazarlo?", Answer::no);
    EXPECT_FALSE(launcher.destination_for("XLS"));
}

}  // namespace
}  // namespace qev
