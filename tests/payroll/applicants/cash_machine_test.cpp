// The employees' cash-machine accounts: printed and exported.
#include "programs/applicants.h"
#include "schema/company.h"
#include "schema/employees.h"
#include "schema/users.h"
#include "support/outside_tool.h"
#include "support/test_station.h"

namespace qev {
namespace {

using Lines = std::vector<Text>;

// The constructor fills one database, each test calls rperbcm on the station's workspace, and the
// result is read back from the station's printer or, for an export, from out.xlsx in its folder.
class CashMachine : public testing::Test {
protected:
    CashMachine() {
        // The closing line of the report names the user who asked for it, so that user needs a row
        // here.
        here.db.insert(usuari, {.usuacod = supervisor, .usuanom = "SUPERVISOR"});
        // Two of the four belong in the listing. 7 has full card data and 8 only a perbcdes, which
        // is enough. 9 has a perbcmat but also a leaving date, and 10 has perbcsuc, perbctct and
        // perbcbco but neither perbcmat nor perbcdes, so both stay out.
        here.db.insert_all(
            person,
            {
                {.cod_per = 7,
                 .prinom_per = "ANA",
                 .priape_per = "SOSA",
                 .cedula_per = 75,
                 .digcedula_ = 3,
                 .perbcsuc = 12,
                 .perbctct = 1,
                 .perbcmat = 1234567,
                 .perclavere = "P-1",
                 .perbcma2 = 98765432101,
                 .perbcbco = 1,
                 .perbcdes = "NÓMINA"},
                {.cod_per = 8, .priape_per = "PAZ", .cedula_per = 50, .perbcdes = "SUELDO"},
                {.cod_per = 9, .priape_per = "RIOS", .cedula_per = 60, .perbcmat = 5, .fecegr_per = day("01/01/2026")},
                {.cod_per = 10, .priape_per = "LUNA", .cedula_per = 40, .perbcsuc = 3, .perbctct = 2, .perbcbco = 9},
            });
    }

    // What the export wrote.
    std::string exported() const { return spreadsheet_rows(here.folder.path_of("out.xlsx")); }

    TestStation here;
};

TEST_F(CashMachine, PrintsTheEmployeesInServiceWithCardDataByIdentityCard) {
    rperbcm(here.ws, "", "", Output::screen);
    const Printout printout = here.printer.last();
    EXPECT_EQ(printout.title(), "Reporte de Cuentas Cajeros Aut");
    EXPECT_EQ(printout.page_count(), 1);
    // Card 50 comes before card 75 although their codes, 8 and 7, run the other way. A missing
    // first name still leaves the comma, as in "PAZ ,".
    EXPECT_EQ(printout.lines_below(150),
              (Lines{"50 | 0 | 0 | 0 | 0 | 8 | PAZ ,", "75 | 3 | 12 | 1 | 1234567 | 7 | SOSA , ANA",
                     "Fin del Reporte | RPerBcM | Reporte de Cuentas Cajeros Aut | "
                     "Total de Páginas | 1 | Solicitado por | SUPERVISOR | Puesto | PUESTO1"}));
}

TEST_F(CashMachine, WithNoOneToListPrintsOnePageAndTheClosingLineMovesWhenItDoesNotFit) {
    here.db.walk(person).remove_all();
    rperbcm(here.ws, "", "", Output::printer);
    EXPECT_EQ(here.printer.last().page_count(), 1);
    EXPECT_TRUE(here.printer.last().contains("Total de Páginas | 1"));

    // The body runs from 150 to 96 units above the printable bottom, 979: 39 lines of 20 leave 49 units, and 40
    // leave 29, fewer than the 32 of the closing line.
    for (const auto& [employees, pages] : {std::pair{39, 1}, {40, 2}}) {
        // Each round starts from an empty table, so that the number of lines is exactly the number
        // of employees and the codes from 1 up are free again.
        here.db.walk(person).remove_all();
        // A perbcdes alone brings each of them into the listing, one line apiece.
        for (int card = 1; card <= employees; ++card)
            here.db.insert(person, {.cod_per = card, .cedula_per = 1000 + card, .perbcdes = "X"});
        rperbcm(here.ws, "", "", Output::screen);
        const Printout printout = here.printer.last();
        ASSERT_EQ(printout.page_count(), pages) << employees;
        // The expected page count doubles as the number of the last page: with 40 employees the
        // closing line must be found on page 2, below its heading.
        EXPECT_EQ(printout.lines_below(150, pages).back().left(15), "Fin del Reporte");
        EXPECT_TRUE(printout.contains(Text{"Total de Páginas | %1"}.arg(pages)));
    }
}

TEST_F(CashMachine, ExportsTheTenColumnsUnderItsHeaderTitleAndCommentWithoutAPrintJob) {
    here.db.insert(empres, {.des_empres = "LA EMPRESA"});
    rperbcm(here.ws, here.folder.path_of("out.xlsx"), "XLS", Output::file);
    EXPECT_TRUE(here.printer.printouts.empty());
    // The document number joins the card and its check digit: 75 and 3 give 753, 50 and 0 give
    // 500. Rows go by card as in the printed report. PAZ has no perclavere, so that row ends after
    // nine cells.
    EXPECT_EQ(
        exported(),
        "s:LA EMPRESA - Emitido el 16/03/26 a la Hora 10:00:00\n"
        "s:Listado Cuentas para Cajeros Automáticos\n"
        "s:Del 16/03/2026 al 16/03/2026\n\n"
        "s:Funcionario|s:Nombre|s:BcoEntid|s:CardDest|s:Card7|s:Card11|s:Sucursal|s:Tipo|s:Documento|s:Pasaporte\n"
        "n:8|s:PAZ ,|n:0|s:SUELDO|n:0|n:0|n:0|n:0|n:500\n"
        "n:7|s:SOSA , ANA|n:1|s:NÓMINA|n:1234567|n:98765432101|n:12|n:1|n:753|s:P-1\n");
}

}  // namespace
}  // namespace qev
