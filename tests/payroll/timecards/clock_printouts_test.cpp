// The printouts of the clock marks: the checks of each report kind in their order, where each output goes, and what
// the kind shows and serves.
#include <gmock/gmock.h>

#include "platform/core/services.h"
#include "programs/employees.h"
#include "programs/site.h"
#include "programs/timecards.h"
#include "schema/employees.h"
#include "schema/timecards.h"
#include "support/screen_words.h"

namespace qev {
namespace {

using testing::ElementsAre;

// Any output that is neither screen nor printer reads FIL, so a recorded call can be compared as
// plain text.
Text output_text(Output output) {
    return output == Output::screen ? "SCR" : output == Output::printer ? "PRN" : "FIL";
}

class ClockPrintouts : public testing::Test {
protected:
    ClockPrintouts() {
        // This one leaves no line in calls: it just answers with the present value of clock.
        clerk.stand_in(pifsist, [this](Workstation&, const Text&, int& in_use) { in_use = clock; });
        // The file is recorded before it is overwritten, so a second prompt shows what the form
        // handed back from the first: "wexpxls," and then "wexpxls,marcas.xlsx".
        clerk.stand_in(wexpxls, [this](Workstation&, Text& file, Text& format) {
            calls.push_back("wexpxls," + file);
            file = chosen_file;
            format = "XLS";
        });
        // Leaves employee as it came, which stands for a prompt closed without a choice.
        clerk.stand_in(wselpers,
                       [this](Workstation&, int& employee) { calls.push_back(Text{"wselpers,%1"}.arg(employee)); });
        // The output reaches this program as text and not as an Output, so it is recorded as
        // received: SCR, XLS or MSE.
        clerk.stand_in(rtarrel, [this](Workstation&, Date, Date, int, int, const Text&, const Text& output) {
            calls.push_back("rtarrel," + output);
        });
        // Makes one recorder for each program of this shared signature. The inner lambda copies
        // the name pointer, which stays valid because the names are string literals.
        const auto recorder = [this](const char* name) {
            return [this, name](Workstation&, Date, Date, int from, int to, const Text& remuneration, const Text& file,
                                const Text& format, Output output) {
                // A run for employees 5 to 9 to the screen gives "ptarfun,5-9,T,,,SCR": the two
                // empty places are the file and the format.
                calls.push_back(Text{"%1,%2-%3,%4,%5,%6,%7"}.arg(name).arg(from).arg(to).arg(remuneration, file, format,
                                                                                             output_text(output)));
            };
        };
        clerk.stand_in(ptarfun, recorder("ptarfun"));
        clerk.stand_in(pmarrelh, recorder("pmarrelh"));
        clerk.stand_in(phsaliq, [this](Workstation&, Date, Date, int, int, const Text& detail, const Text&,
                                       const Text& file, const Text& format, Output output) {
            calls.push_back("phsaliq," + detail + "," + file + "," + format + "," + output_text(output));
        });
        // The four choices are joined without separators, so SNNS says that the first and the
        // fourth were S.
        clerk.stand_in(
            pmarrel, [this](Workstation&, Date, Date, int, int, const Text& one, const Text& two, const Text& three,
                            const Text& four, const Text&, const Text&, const Text& format, Output output) {
                calls.push_back("pmarrel," + one + two + three + four + "," + format + "," + output_text(output));
            });
        // Hours are recorded as they come in and then set to 12. The first call of a form
        // therefore reads "xinthrl,B,0" and the next "xinthrl,B,12", which shows that the form
        // keeps the answer. The error is taken from cannot_open.
        clerk.stand_in(xinthrl, [this](Workstation&, Date, Date, int, int, const Text& drive, Decimal& hours,
                                       Decimal& ceiling, Decimal& error) {
            calls.push_back("xinthrl," + drive + "," + hours.text());
            hours = Decimal{12};
            ceiling = Decimal{40};
            error = Decimal{cannot_open};
        });
        // The hours and the ceiling recorded here should be the 12 and 40 that xinthrl answered,
        // which proves that the form passes them on.
        clerk.stand_in(pexphrl, [this](Workstation&, Decimal hours, Decimal ceiling, const Text& file,
                                       const Text& format, Output output) {
            calls.push_back("pexphrl," + hours.text() + "," + ceiling.text() + "," + file + "," + format + "," +
                            output_text(output));
        });
    }

    // Tarjetas is not chosen, because the form is expected to open on it. The clerk is returned so
    // that the steps can be chained.
    Clerk& open(const Text& kind) {
        clerk.launch("wemarrel");
        if (kind != "Tarjetas") clerk.choose("Reporte", kind);
        return clerk;
    }
    Clerk clerk;
    int clock = 1;
    // Handed back by xinthrl as its error: 1 makes the form report that the file cannot be opened.
    int cannot_open = 0;
    // What the file prompt answers; an empty text stands for a prompt left without a file.
    Text chosen_file = "marcas.xlsx";
    std::vector<Text> calls;
};

constexpr auto other_month = "Solo se permite periodo rango de fechas dentro del mismo mes";

// Several fields are wrong at once, and the message that appears tells which check comes first.
// Each correction then uncovers the next refusal.
TEST_F(ClockPrintouts, CheckEachKindInItsOrder) {
    // The three start dates tried place the end of the period in March 2026, before the 17th: the
    // 17th is refused as a period, 28 February as another month, and 1 March passes.
    open("Tarjetas").fill("Período", "17/03/2026").confirm().expect_error("Verificar período");
    // With the clock in use the month comes before the employees.
    clerk.fill("Período", "28/02/2026").fill("Funcionario", "5").fill("a", "4", 1).confirm().expect_error(other_month);
    // Just the date is corrected, so the range 5 to 4, wrong since the step before, is now the one
    // refused.
    clerk.fill("Período", "01/03/2026").confirm().expect_error("Verificar rango de funcionarios");
    clerk.fill("a", "9", 1).confirm().esc();
    EXPECT_THAT(calls, ElementsAre("ptarfun,5-9,T,,,SCR"));
    calls.clear();
    // Without the clock the same kind goes to rtarrel and takes a start in February. The reversed
    // range 5 to 4 is still refused, so a single call is recorded.
    clock = 0;
    open("Tarjetas").fill("Período", "28/02/2026").confirm();
    clerk.fill("Funcionario", "5").fill("a", "4", 1).confirm().expect_error("Verificar rango de funcionarios");
    clerk.esc();
    EXPECT_THAT(calls, ElementsAre("rtarrel,SCR"));
    calls.clear();
    clock = 1;

    // Here the order is the reverse of Tarjetas: the employees are checked first, and the month
    // once the range is 5 to 9.
    open("Horas a liquidar").fill("Período", "28/02/2026").fill("Funcionario", "5").fill("a", "4", 1).confirm();
    clerk.expect_error("Verificar rango de funcionarios");
    clerk.fill("a", "9", 1).confirm().expect_error(other_month);
    // The click turns the detail off: phsaliq receives N, where the untouched form sends S.
    clerk.fill("Período", "01/03/2026").click("Con Detalle").confirm().esc();
    EXPECT_THAT(calls, ElementsAre("phsaliq,N,,,SCR"));
    calls.clear();

    // The start in February raises no month error for this kind. With both boxes clicked off no
    // type of mark is left, and that is what is refused.
    open("Control de marcas").fill("Período", "28/02/2026");
    for (const Text box : {"Entradas y Salidas", "Descanso Intermedio"}) clerk.click(box);
    clerk.confirm().expect_error("Debe incluir algun tipo de marca");
    clerk.click("Entradas y Salidas").confirm();
    // This box alone moves the printout from pmarrelh to pmarrel. The two S in SNNS are the two
    // boxes that are now on.
    clerk.click("Centros de Costos").confirm().esc();
    EXPECT_THAT(calls, ElementsAre("pmarrelh,1-999999,T,,,SCR", "pmarrel,SNNS,,SCR"));
    calls.clear();
    // Without the clock the same two clicks are no obstacle: no type of mark is demanded and
    // pmarrelh runs.
    clock = 0;
    open("Control de marcas");
    for (const Text box : {"Entradas y Salidas", "Descanso Intermedio"}) clerk.click(box);
    clerk.confirm().esc();
    EXPECT_THAT(calls, ElementsAre("pmarrelh,1-999999,T,,,SCR"));
    calls.clear();
    clock = 1;

    // A blank drive is refused before xinthrl is called, so it leaves no line.
    open("Exporta horas reloj valorizadas").fill("Período", "28/02/2026").fill("Unidad de Disco Archivo Externo", "");
    clerk.confirm().expect_error("Verificar unidad de disco");
    // The failure comes from xinthrl itself, so its call is recorded but neither the file prompt
    // nor pexphrl follows. The drive typed as b arrives as B.
    cannot_open = 1;
    clerk.fill("Unidad de Disco Archivo Externo", "b").confirm().expect_error("Error al abrir el archivo");
    cannot_open = 0;
    clerk.confirm();
    // Excel asks for no file: pexphrl gets an empty one with the format MSE, after a third call of
    // xinthrl.
    clerk.press("Excel").esc();
    EXPECT_THAT(calls, ElementsAre("xinthrl,B,0", "xinthrl,B,12", "wexpxls,", "pexphrl,12,40,marcas.xlsx,XLS,FIL",
                                   "xinthrl,B,12", "pexphrl,12,40,,MSE,FIL"));
}

TEST_F(ClockPrintouts, RouteEachOutputAndServeTheMenuEntriesBehindDisabledButtons) {
    open("Horas a liquidar").press("Impresora").press("Excel").press("Archivo");
    // With no file chosen the printout is dropped: the last recorded line is the prompt, with no
    // phsaliq after it.
    chosen_file = "";
    clerk.press("Archivo").esc();
    EXPECT_THAT(calls, ElementsAre("phsaliq,S,,,PRN", "phsaliq,S,,MSE,FIL", "wexpxls,", "phsaliq,S,marcas.xlsx,XLS,FIL",
                                   "wexpxls,marcas.xlsx"));
    calls.clear();

    clock = 0;
    open("Tarjetas");
    EXPECT_FALSE(clerk.can_press("Exportar a Archivo"));
    EXPECT_FALSE(clerk.can_press("Enviar a Excel"));
    EXPECT_TRUE(clerk.can_press("Emitir por Impresora"));
    // The buttons are disabled without the clock, yet the menu entries of the same outputs still
    // reach rtarrel, as XLS and MSE.
    clerk.menu("Archivo").menu("Excel").esc();
    EXPECT_THAT(calls, ElementsAre("rtarrel,XLS", "rtarrel,MSE"));
}

TEST_F(ClockPrintouts, TheKindShowsItsFieldsAndKeepsTheHiddenValues) {
    open("Tarjetas");
    EXPECT_TRUE(clerk.sees("Remuneración"));
    EXPECT_FALSE(clerk.sees("Con Detalle"));
    EXPECT_FALSE(clerk.sees("Incluye :"));
    EXPECT_FALSE(clerk.sees("Unidad de Disco Archivo Externo"));
    clerk.choose("Reporte", "Control de marcas");
    EXPECT_TRUE(clerk.sees("Incluye :"));
    EXPECT_TRUE(clerk.sees("Centros de Costos"));
    // Ticked here, hidden by the next choice of kind, and read again as S once the kind is back.
    clerk.click("En Comisión");
    clerk.choose("Reporte", "Exporta horas reloj valorizadas");
    EXPECT_FALSE(clerk.sees("Remuneración"));
    EXPECT_TRUE(clerk.sees("Unidad de Disco Archivo Externo"));
    EXPECT_FALSE(clerk.can_press("Emitir por Pantalla"));
    EXPECT_TRUE(clerk.can_press("Enviar a Excel"));
    clerk.choose("Reporte", "Control de marcas");
    EXPECT_EQ(clerk.value("En Comisión"), "S");

    // The prompt's answer, a choice or none, replaces the code of the field that had the focus.
    clerk.click("a", 1).key("F4");
    EXPECT_EQ(clerk.value("a", 1), "0");
    clerk.confirm().expect_error("Verificar rango de funcionarios");
    EXPECT_THAT(calls, ElementsAre("wselpers,0"));
}

// Runs the printouts themselves on a few rows, where ClockPrintouts replaces them with recorders.
class ClockListings : public testing::Test {
protected:
    ClockListings() {
        here.db.insert(person, {.cod_per = 7, .prinom_per = "ANA", .priape_per = "SOSA"});
        // For employee 7 in June just the first two cards count: the third belongs to employee 8
        // and the last to July.
        here.db.insert_all(
            pfeces, {{7, day("01/06/2026")}, {7, day("02/06/2026")}, {8, day("01/06/2026")}, {7, day("01/07/2026")}});
        // Both marks fall on 1 June, so the card of 2 June has none. They differ in maresituac, 1
        // against 3, which is what pmarrel's choices tell apart.
        here.db.insert_all(
            phores,
            {{.cod_per = 7, .feceos = day("01/06/2026"), .peos = "E", .phoras = 8, .pminut = 5, .maresituac = 1},
             {.cod_per = 7, .feceos = day("01/06/2026"), .peos = "S", .phoras = 12, .maresituac = 3}});
    }

    TestStation here;
};

TEST_F(ClockListings, ListTheCardsOfThePeriodWithTheirMarks) {
    rtarrel(here.ws, day("01/06/2026"), day("30/06/2026"), 7, 7, "T", "SCR");
    const Printout cards = here.printer.last();
    EXPECT_TRUE(cards.contains("SOSA"));
    EXPECT_TRUE(cards.contains("08:05"));
    // A card without marks is still listed.
    EXPECT_TRUE(cards.contains("02/06/2026"));
    EXPECT_FALSE(cards.contains("01/07/2026"));

    // With the choices S, S, N, N the mark of situation 1 is printed, and the one of 12:00, of
    // situation 3, is left out.
    pmarrel(here.ws, day("01/06/2026"), day("30/06/2026"), 1, 9, "S", "S", "N", "N", "T", "", "", Output::screen);
    EXPECT_TRUE(here.printer.last().contains("08:05"));
    EXPECT_FALSE(here.printer.last().contains("12:00"));
    EXPECT_EQ(failure_of([&] { pmarrelh(here.ws, {}, {}, 1, 9, "M", "", "", Output::screen); }),
              "Filtro de remuneración no disponible");
}

}  // namespace
}  // namespace qev
