// The absence codes: their panel's filters and options, and their two listings, printed and exported.
#include "programs/absences.h"
#include "schema/absences.h"
#include "schema/company.h"
#include "schema/salary_items.h"
#include "schema/users.h"
#include "support/outside_tool.h"
#include "support/screen_words.h"

namespace qev {
namespace {

using Lines = std::vector<Text>;

const std::vector<Inasis> codes{
    {.codinas = 3, .desinas = "Enfermedad común", .inatipo = "E", .desctot = "N", .inaafclice = "S"},
    {.codinas = 5, .desinas = "FALTA SIN AVISO", .inatipo = "S", .desctot = "S", .cod_hade = 10, .inaafclice = "N"},
    {.codinas = 8, .desinas = "ACCIDENTE", .inatipo = "Q", .desctot = "C", .cod_hade = 99},
};

TEST(AbsenceCodesPanel, FilterFromACodeAndByPartOfTheDescriptionAndServeTheOptions) {
    Clerk clerk;
    clerk.db.insert_all(inasis, codes);
    Text calls;
    clerk.stand_in(tinasi, [&](Workstation&, int& code) { calls += Text{"tinasi %1; "}.arg(code); });
    clerk.stand_in(wvercina, [&](Workstation&, int& code) { calls += Text{"wvercina %1; "}.arg(code); });
    clerk.stand_in(wemitina, [&](Workstation&) { calls += "wemitina; "; });
    clerk.run([&] { winasi(clerk.ws); });
    // The panel shows descriptions in capitals whatever their stored case, and leaves the type Q
    // blank.
    EXPECT_EQ(clerk.rows(), (Rows{{"", "3", "ENFERMEDAD COMÚN", "Seguro de enfermedad", "No descuenta"},
                                  {"", "5", "FALTA SIN AVISO", "Falta sin aviso", "Del sueldo"},
                                  {"", "8", "ACCIDENTE", "", "De horas a compensar"}}));
    // Both filters must hold: codes 5 and 8 pass the first, and only 5 has SIN in its description.
    clerk.fill("Código >=", "4").tab().fill("Descripción  ::", "SIN").key("F5");
    EXPECT_EQ(clerk.column(1), (Row{"5"}));
    // The filter is typed in capitals, and matches only as stored.
    clerk.fill("Código >=", "0").tab().fill("Descripción  ::", "COM").key("F5");
    // The list would show ENFERMEDAD COMÚN, but the stored "común" has no COM in capitals, so
    // nothing is found.
    EXPECT_TRUE(clerk.rows().empty());
    EXPECT_EQ(clerk.status(), "No hay registros que cumplan la condicion");
    clerk.press("Editar").expect_error("Debe seleccionar una inasistencias");
    clerk.press("Visualizar").expect_error("Debe seleccionar una inasistencias");

    clerk.fill("Descripción  ::", "").key("F5");
    // The options fall on codes 3, 5 and 8 in turn. The 6 on code 5 leaves no call in the log; the
    // 1 opens the form and the 2 the view.
    clerk.type("1").key("Down").type("6").key("Down").type("2").enter();
    clerk.key("F6").key("F3");
    // F6 opens the form with code 0 for a new row, and F3 the choice of listing.
    EXPECT_EQ(calls, "tinasi 3; wvercina 8; tinasi 0; wemitina; ");
    EXPECT_FALSE(clerk.can_press("Eliminar"));
}

TEST(AbsenceCodeForm, KeepsACodeThatAnAbsenceHolds) {
    Clerk clerk;
    clerk.db.insert_all(inasis, codes);
    // This absence is the only thing that tells code 3 from code 5 when it comes to deleting.
    clerk.db.insert(faltas, {.cod_per = 7, .fecfaltas = day("01/06/2026"), .codinas = 3});
    int code = 3;
    // Leaving the key field first lets the form take up the stored row. A code in use is refused
    // straight away, without the question.
    clerk.run([&] { tinasi(clerk.ws, code); }).tab().press("Eliminar").expect_error(in_use("FALTAS"));
    clerk.esc();
    code = 5;
    clerk.run([&] { tinasi(clerk.ws, code); }).tab().press("Eliminar").expect_question(really_delete).yes();
    EXPECT_TRUE(clerk.db.exists(inasis, 3));
    EXPECT_FALSE(clerk.db.exists(inasis, 5));
}

// Prepares a station whose listings can be printed without a clerk at the screen. The supervisor's
// name is needed by the closing band of the numeric listing, the company's by the heading of the
// export, and item 10 gives code 5 a description. fill() replaces all the codes with a given
// number of them, for the tests of the page breaks.
class CodeListings : public testing::Test {
protected:
    CodeListings() {
        here.db.insert(usuari, {.usuacod = supervisor, .usuanom = "SUPERVISOR"});
        here.db.insert(empres, {.des_empres = "LA EMPRESA"});
        here.db.insert(habyde, {.cod_hade = 10, .des_hade = "SUELDO"});
    }

    void fill(int count) {
        // Clearing first lets a test call this again with another count; with 0 the table is left
        // empty.
        here.db.walk(inasis).remove_all();
        for (int code = 1; code <= count; ++code) here.db.insert(inasis, {.codinas = code, .desinas = "X"});
    }

    TestStation here;
};

TEST_F(CodeListings, PrintTheCodesWithTheirItemInEitherOrderAndCloseTheNumericOne) {
    here.db.insert_all(inasis, codes);
    rainasi(here.ws, Output::screen);
    Printout printout = here.printer.last();
    EXPECT_EQ(printout.title(), "Reporte Alfabético Inasist.");
    // The order is by description, so the codes come as 8, 3, 5. Empty values leave no cell: code
    // 8 goes straight from its discount to item 99, and as that item is not stored, no description
    // follows.
    EXPECT_EQ(printout.lines_below(133),
              (Lines{"8 | ACCIDENTE | Q | De horas a compensar | 99", "3 | Enfermedad común | E | No descuenta | S | 0",
                     "5 | FALTA SIN AVISO | S | Del sueldo | N | 10 | SUELDO"}));

    rninasi(here.ws, "", "", Output::printer);
    printout = here.printer.last();
    EXPECT_EQ(printout.title(), "Reporte Numérico Inasistencias");
    // Only the last line is compared, as the closing band comes after the rows.
    EXPECT_EQ(printout.lines_below(135).back(),
              "Fin del Reporte | RNInasi | Reporte Numérico Inasistencias | Total de Páginas | 1 | Solicitado por | "
              "SUPERVISOR | Puesto | PUESTO1");
}

TEST_F(CodeListings, BreakThePageWhenARowOrTheClosingBandNoLongerFits) {
    // The rows run from the header band down to 979 units.
    for (const auto& [count, pages] : {std::pair{32, 1}, {33, 2}}) {
        fill(count);
        rainasi(here.ws, Output::screen);
        EXPECT_EQ(here.printer.last().page_count(), pages) << count;
        rninasi(here.ws, "", "", Output::screen);
        EXPECT_EQ(here.printer.last().page_count(), pages) << count;
        // The closing band prints the total, which must agree with the pages counted.
        EXPECT_TRUE(here.printer.last().contains(Text{"Total de Páginas | %1"}.arg(pages)));
    }
    fill(0);
    // The alphabetical listing starts no page, and says so.
    const std::size_t before = here.printer.printouts.size();
    // The box comes up during the call, so it has to be announced beforehand.
    here.ui.expect_box("No hay datos para imprimir");
    rainasi(here.ws, Output::screen);
    EXPECT_EQ(here.printer.printouts.size(), before);
    // The numeric listing differs here: without any code it still prints one page, for its closing
    // band.
    rninasi(here.ws, "", "", Output::screen);
    EXPECT_EQ(here.printer.last().page_count(), 1);
    EXPECT_TRUE(here.printer.last().contains("Fin del Reporte"));
}

TEST_F(CodeListings, ExportTheSixColumnsWithoutAPrintJob) {
    here.db.insert_all(inasis, codes);
    rninasi(here.ws, here.folder.path_of("out.xlsx"), "XLS", Output::file);
    EXPECT_TRUE(here.printer.printouts.empty());
    // The prefix n: marks a number and s: a text. An empty cell in the middle keeps its place, as
    // the type of code 8 does, while an empty one at the end is dropped, as the detail of codes 3
    // and 8 is.
    EXPECT_EQ(spreadsheet_rows(here.folder.path_of("out.xlsx")),
              "s:LA EMPRESA - Emitido el 16/03/26 a la Hora 10:00:00\n"
              "s:Reporte de Inasistencias\n\n"
              "s:Codigo|s:Descripcion|s:Tipo|s:Descuenta|s:HabDtos|s:Detalle\n"
              "n:3|s:Enfermedad común|s:Seguro de enfermedad|s:No descuenta|n:0\n"
              "n:5|s:FALTA SIN AVISO|s:Falta sin aviso|s:Del sueldo|n:10|s:SUELDO\n"
              "n:8|s:ACCIDENTE||s:De horas a compensar|n:99\n");
}

}  // namespace
}  // namespace qev
