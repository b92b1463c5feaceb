// The panels that ask for the BSE's and the BPS's returns: their defaults, their checks, and what they hand over.
#include <gmock/gmock.h>

#include "platform/core/services.h"
#include "programs/returns.h"
#include "programs/salary_items.h"
#include "schema/company.h"
#include "support/recorder.h"

namespace qev {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto validator = "https://validador.bps.example/ValidadorFormatos/faces/paginas/validacionArchivo.jsp";

struct ReturnPanels : testing::Test {
    // Today in mid-March 2024 makes the proposed month February of a leap year, hence the
    // 29/02/2024 in the expected calls.
    ReturnPanels() { clerk.clock.set(day("15/03/2024")); }

    Clerk clerk;
    Recorder recorder{clerk};
    std::vector<Text>& calls = recorder.calls;
};

// The BSE's sheet.

TEST_F(ReturnPanels, EveryPanelProposesTheMonthBeforeToday) {
    // The last day is worked out from the calendar: 31 March leads to 29 February, and January
    // leads to December of the year before.
    const struct {
        const char* today;
        const char* from;
        const char* to;
        const char* charge_month;
    } cases[] = {
        {"15/03/2024", "01/02/2024", "29/02/2024", "022024"},
        {"01/03/2024", "01/02/2024", "29/02/2024", "022024"},
        {"31/03/2000", "01/02/2000", "29/02/2000", "022000"},
        {"15/01/2003", "01/12/2002", "31/12/2002", "122002"},
    };
    for (const auto& [today, from, to, charge_month] : cases) {
        SCOPED_TRACE(today);
        // The clock is set before the launch, because the panel is given its dates on opening.
        clerk.clock.set(day(today));
        for (const char* panel : {"wapbse", "wapbpsc", "wfpabps"}) {
            clerk.launch(panel);
            EXPECT_EQ((std::pair{clerk.value("Período"), clerk.value("-")}), (std::pair{Text{from}, Text{to}}));
            clerk.esc();
        }
        clerk.launch("wbpshl");
        EXPECT_EQ(clerk.value("Fecha de Cargo (MMAAAA)"), charge_month);
        clerk.esc();
    }
}

TEST_F(ReturnPanels, TheBseSheetPassesEachOutputAndTakesBackWhatComesBack) {
    int wage_lookups = 0;
    // Twice this wage, 24691.34, is the amount passed to rapbse while the box about two
    // contribution bases is ticked; unticked, it passes 0.00.
    clerk.stand_in(pgetmina, [&](Workstation&, Decimal& amount) {
        ++wage_lookups;
        amount = 12345.67_d;
    });
    Text last_offered;
    // Answers a blank with a file name and a name with a blank, so successive calls alternate
    // between choosing and cancelling.
    clerk.stand_in(wexpxls, [&](Workstation&, Text& file, Text& format) {
        last_offered = file;
        file = file.isEmpty() ? "aportes.xls" : "";
        format = "XLS";
    });
    // Notes the arguments before changing them: the first call shows 29/02/2024 and S, and later
    // ones show the 28/02/2024 and N that it wrote back.
    clerk.stand_in(rapbse, [&](Workstation&, Date& from, Date& to, Decimal& amount, Text& formula_80, Text& file,
                               Text& format, Text& output) {
        recorder.noted("rapbse", from, to, amount, formula_80, file, format, output);
        to = day("28/02/2024");
        formula_80 = "N";
    });

    clerk.launch("wapbse");
    EXPECT_EQ(clerk.value("Menos de 2 bases contributivas"), "S");
    clerk.press("Emitir por Pantalla");
    EXPECT_EQ((std::pair{clerk.value("-"), clerk.value("Incluye haberes con formula de liquidación 80")}),
              (std::pair{Text{"28/02/2024"}, Text{"N"}}));
    clerk.confirm().press("Emitir por Impresora").press("Enviar a Excel");
    // The first export is offered a blank and gets aportes.xls. Graphic is then offered that name
    // and gets a blank, so nothing runs. The second export starts from the blank and runs again.
    clerk.click("Menos de 2 bases contributivas")
        .press("Exportar a Archivo")
        .menu("Graphic")
        .press("Exportar a Archivo");
    // Neither key adds a call to the six already made.
    clerk.key("F5").key("F4");

    EXPECT_THAT(
        calls,
        ElementsAre("rapbse,01/02/2024,29/02/2024,24691.34,S,,,SCR", "rapbse,01/02/2024,28/02/2024,24691.34,N,,,SCR",
                    "rapbse,01/02/2024,28/02/2024,24691.34,N,,,PRN", "rapbse,01/02/2024,28/02/2024,24691.34,N,,MSE,FIL",
                    "rapbse,01/02/2024,28/02/2024,0.00,N,aportes.xls,XLS,FIL",
                    // the chooser, cancelled by Graphic, is offered the blank that came back
                    "rapbse,01/02/2024,28/02/2024,0.00,N,aportes.xls,XLS,FIL"));
    EXPECT_EQ(last_offered, "");
    // The wage is looked up once for the panel, not for each of its runs.
    EXPECT_EQ(wage_lookups, 1);
}

TEST_F(ReturnPanels, TheBseSheetChecksThePeriodAndRunsWhenTheLastBoxIsLeftByTab) {
    recorder.record(rapbse);
    // An end before the start is refused, and so is a blank end; a blank start with an end given
    // is accepted further down.
    clerk.launch("wapbse").fill("-", "31/01/2024").press("Emitir por Pantalla").expect_error("Verificar Período");
    clerk.fill("-", "").press("Emitir por Impresora").expect_error("Verificar Período");
    // This click unticks the box, and leaving it with the mouse runs nothing. The second click
    // ticks it again, which is why the call shows S, and Tab then starts the run.
    clerk.fill("Período", "").fill("-", "29/02/2024").click("Incluye haberes con formula de liquidación 80");
    clerk.click("Período");
    EXPECT_THAT(calls, IsEmpty());
    clerk.click("Incluye haberes con formula de liquidación 80").tab();
    EXPECT_THAT(calls, ElementsAre("rapbse,  /  /    ,29/02/2024,0.00,S,,,SCR"));
}

TEST_F(ReturnPanels, TheMinimumWageComesFromTheSettings) {
    recorder.record(rapbse);
    clerk.settings.set("remuneraciones/salario_minimo", "22268");
    clerk.launch("wapbse").press("Emitir por Pantalla").esc();
    // A plain number is doubled to 44536.00, but one with a thousands point and a decimal comma is
    // refused, and the panel does not open.
    clerk.settings.set("remuneraciones/salario_minimo", "22.268,00");
    clerk.launch("wapbse").expect_error("Salario mínimo no válido en qev.ini: 22.268,00");
    EXPECT_EQ(clerk.caption(), "");
    EXPECT_THAT(calls, ElementsAre("rapbse,01/02/2024,29/02/2024,44536.00,S,,,SCR"));
}

TEST_F(ReturnPanels, AbsentReturnsSayTheyAreNotInstalled) {
    clerk.launch("wapbse").press("Emitir por Pantalla").expect_error("Programa no instalado: rapbse").esc();
    clerk.launch("wapbpsc").press("Emitir por Impresora").expect_error("Programa no instalado: rcoplhl");
    clerk.press("Exportar a Archivo").expect_error("Programa no instalado: patyrcv3").esc();
    clerk.launch("wfpabps").confirm().expect_error("Programa no instalado: rfpabpsc").esc();
    // Without a contact the panel would stop at its own check and not reach the missing program.
    clerk.db.insert(empres, {.cod_empres = 0, .cpersona_e = "ANA PÉREZ"});
    clerk.settings.set("bps/validador", validator);
    clerk.launch("wbpshl").confirm().expect_error("Programa no instalado: patyrv3");
    EXPECT_EQ(clerk.caption(), "Historia Laboral B.P.S.");
    // An address is set for wbpshl, yet a program that is not installed opens no page.
    EXPECT_THAT(clerk.ui.opened_outside, IsEmpty());
}

// The construction industry's returns.

TEST_F(ReturnPanels, TheConstructionReturnsCheckInOrderAndPickTheGeneratorByVersionAndType) {
    recorder.record(rcoplhl, patyrcv2, patyrcv3, patyrcr3);
    clerk.settings.set("bps/validador", validator);
    // Three faults at once: the period ends before it starts, the works run from 10 to 9, and the
    // type is unknown. Mending one at a time brings out the next message. The 1 in fill picks the
    // second box labelled "-".
    clerk.launch("wapbpsc").fill("-", "31/01/2024").fill("Obra", "10").fill("-", "9", 1).fill("Tipo Liquidación", "qu");
    clerk.confirm().expect_error("Verificar Período");
    clerk.fill("-", "01/02/2024").confirm().expect_error("Verificar Rango de Obras");
    clerk.fill("-", "10", 1).press("Emitir por Impresora").expect_error("Verificar tipo de liquidación");
    clerk.press("Exportar a Archivo").expect_error("Verificar tipo de liquidación");
    EXPECT_THAT(calls, IsEmpty());

    // An R in the type leads to patyrcr3 and turns the chosen V2 back into V3. Without it the
    // version decides: V3 takes patyrcv3 and V2 takes patyrcv2.
    clerk.fill("Tipo Liquidación", "rmq").fill("Exporta Planillas con más de", "12").fill("Unidad de Disco", "c");
    clerk.choose("Versión de ATYR", "V2").fill("Vias", "2").press("Exportar a Archivo");
    EXPECT_EQ(clerk.value("Versión de ATYR"), "V3");
    clerk.fill("Tipo Liquidación", "MQ").press("Exportar a Archivo");
    clerk.choose("Versión de ATYR", "V2").press("Exportar a Archivo");
    // Tab out of this box prints through rcoplhl, which gets the 2 typed here.
    clerk.click("Vias").tab();
    EXPECT_THAT(calls, ElementsAre("patyrcr3,01/02/2024,01/02/2024,10,10,RMQ,12,3.0,C",
                                   "patyrcv3,01/02/2024,01/02/2024,10,10,MQ,12,3.0,C",
                                   "patyrcv2,01/02/2024,01/02/2024,10,10,MQ,12,2.0,C",
                                   "rcoplhl,01/02/2024,01/02/2024,10,10,MQ,2"));
    // One opening for each of the three file runs, and none for the print.
    EXPECT_EQ(clerk.ui.opened_outside, std::vector<Text>(3, validator));
}

TEST_F(ReturnPanels, TheValidatorOpensAfterEveryFileRunWhateverTheGeneratorDidAndOnlyAtAWebAddress) {
    clerk.stand_in(patyrcv3, [&](Workstation&, Date&, Date&, int&, int&, Text&, int&, Text&, Text&) {
        refuse("Unidad sin destino: A");
    });
    clerk.launch("wapbpsc").press("Exportar a Archivo").expect_error("Unidad sin destino: A");
    EXPECT_THAT(clerk.ui.opened_outside, IsEmpty());  // no address, no page
    // Whatever the generator did, the page opens after the run.
    clerk.settings.set("bps/validador", validator);
    clerk.press("Exportar a Archivo").expect_error("Unidad sin destino: A");
    EXPECT_THAT(clerk.ui.opened_outside, ElementsAre(validator));
    clerk.ui.opened_outside.clear();
    clerk.settings.set("bps/validador", "");
    recorder.record(patyrcv3);
    clerk.press("Exportar a Archivo");
    EXPECT_THAT(clerk.ui.opened_outside, IsEmpty());

    // Two are not web addresses, one has no host and one contains a blank. The check comes after
    // the run, so these four and the run with a blank address make five calls.
    for (const char* unsafe : {"file:///etc/passwd", "calc.exe", "https://", "http://bps.example/a b"}) {
        clerk.settings.set("bps/validador", unsafe);
        clerk.press("Exportar a Archivo").expect_error("Dirección del validador no válida");
    }
    EXPECT_THAT(clerk.ui.opened_outside, IsEmpty());
    EXPECT_EQ(calls.size(), 5U);
}

TEST_F(ReturnPanels, ThePromptsStartFromZeroAndActOnlyFromTheirFields) {
    clerk.stand_in(wselobr, [](Workstation&, int& work) { work = work == 0 ? 0 : -1; });
    clerk.stand_in(wtiliq, [](Workstation&, Text& type) { type = type.isEmpty() ? "RMQ" : "???"; });
    recorder.record(rcoplhl, rfpabpsc);
    clerk.launch("wapbpsc").click("-", 1).key("F4");
    EXPECT_EQ(clerk.value("-", 1), "0");
    clerk.click("Tipo Liquidación").key("F4");
    EXPECT_EQ(clerk.value("Tipo Liquidación"), "RMQ");
    // F4 and the button do nothing from this field, which keeps its B.
    clerk.fill("Unidad de Disco", "b").key("F4").press("Elegir Obra o Tipo de Liquidación");
    EXPECT_EQ(clerk.value("Unidad de Disco"), "B");
    // The prompt left 0 as the last work, which is below the first one.
    clerk.confirm().expect_error("Verificar Rango de Obras").esc();

    clerk.launch("wfpabps").click("Período").key("F4");
    EXPECT_EQ(clerk.value("Período"), "01/02/2024");
    // F4 sets the first work to 0, while the last keeps its default of 999999999; Tab out of it
    // starts the run.
    clerk.click("Obra").key("F4").click("-", 1).tab();
    EXPECT_THAT(calls, ElementsAre("rfpabpsc,01/02/2024,29/02/2024,0,999999999"));
}

TEST_F(ReturnPanels, ThePaymentsShowOnlyTheFirstFailureAndPrintOnBothButtons) {
    // The 500 written back appears in the panel and is passed by the next run, so the second call
    // ends in 500.
    clerk.stand_in(rfpabpsc, [&](Workstation&, Date& from, Date& to, int& from_work, int& to_work) {
        recorder.noted("rfpabpsc", from, to, from_work, to_work);
        to_work = 500;
    });
    // Both ranges are backward, but only the period's message is expected.
    clerk.launch("wfpabps").fill("-", "31/01/2024").fill("Obra", "10").fill("-", "9", 1);
    clerk.confirm().expect_error("Verificar Período");
    clerk.fill("-", "29/02/2024").fill("-", "10", 1).press("Emitir por Impresora");
    EXPECT_EQ(clerk.value("-", 1), "500");
    clerk.confirm();
    EXPECT_THAT(calls, ElementsAre("rfpabpsc,01/02/2024,29/02/2024,10,10", "rfpabpsc,01/02/2024,29/02/2024,10,500"));
}

// The work history.

TEST_F(ReturnPanels, TheWorkHistoryRefusesABadMonthBeforeAMissingContact) {
    recorder.record(patyrv3);
    clerk.launch("wbpshl");
    EXPECT_EQ((std::pair{clerk.value("Contacto"), clerk.value("Versión ATYR")}), (std::pair{Text{}, Text{"V3.0"}}));
    // The month must be six digits, with 01 to 12 first and a year from 1995: 121994 is just too
    // early, and 12024 is one digit short.
    for (const char* month : {"", "132024", "002024", "121994", "AB2003", "1 2024", "12024"}) {
        SCOPED_TRACE(month);
        clerk.fill("Fecha de Cargo (MMAAAA)", month).confirm().expect_error("Verificar Fecha de Cargo ");
    }
    // The earliest and latest months tried pass the check, so the missing contact is what stops
    // them.
    clerk.fill("Fecha de Cargo (MMAAAA)", "011995").confirm().expect_error("Dede Ingresar un Contacto");
    clerk.fill("Fecha de Cargo (MMAAAA)", "129999").confirm().expect_error("Dede Ingresar un Contacto");
    EXPECT_THAT(calls, IsEmpty());
    EXPECT_THAT(clerk.ui.opened_outside, IsEmpty());
}

// Only an answer that begins with "NO" says that no file was made; a blank one counts as a file.
TEST_F(ReturnPanels, TheWorkHistoryClosesOnAnyAnswerButNoAndPassesThePreviousResultAgain) {
    clerk.db.insert(empres, {.cod_empres = 0, .cpersona_e = "ANA PÉREZ"});
    clerk.settings.set("bps/validador", validator);
    // One answer is used up by each run, so patyrv3 may be called just twice here.
    std::vector<Text> answers{"NO HAY DATOS", ""};
    clerk.stand_in(patyrv3, [&](Workstation&, Text& month, Decimal& total, Text& file, Text& version, Text& drive,
                                Text& reliquidations) {
        // The brackets make the width of a blank file name visible; the second call carries the
        // first one's answer.
        recorder.noted("patyrv3", month, total, Text{'[' + file + ']'}, version, drive, reliquidations);
        file = answers.front();
        answers.erase(answers.begin());
        drive = "Z";
    });

    clerk.launch("wbpshl");
    EXPECT_EQ(clerk.value("Contacto"), "ANA PÉREZ");
    // Ticks the box, giving the S in the calls, and runs by Tab from the total. The answer
    // beginning with NO keeps the panel open, though the Z still reaches the drive field.
    clerk.click("Incluye Reliquidaciones").fill("Unidad de Disco", "").click("Monto Total de la Nómina").tab();
    clerk.expect_error("No se Pudo Ejecutar Programa Verifica de Historia Laboral");
    EXPECT_EQ(clerk.value("Unidad de Disco"), "Z");
    EXPECT_THAT(clerk.ui.opened_outside, IsEmpty());
    // Moving away with the mouse does not run the program, so the confirm below makes the second
    // and last call.
    clerk.fill("Monto Total de la Nómina", "1234.5").click("Fecha de Cargo (MMAAAA)");
    clerk.confirm();
    EXPECT_EQ(clerk.caption(), "");
    EXPECT_THAT(calls, ElementsAre("patyrv3,022024,0.00,[               ],3.0,,S",
                                   "patyrv3,022024,1234.50,[NO HAY DATOS],3.0,Z,S"));
    EXPECT_THAT(clerk.ui.opened_outside, ElementsAre(validator));
}

}  // namespace
}  // namespace qev
