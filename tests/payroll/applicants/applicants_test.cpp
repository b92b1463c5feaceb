// The applicants: their list, their files, and the way from applicant to employee.
#include "programs/applicants.h"

#include <gmock/gmock.h>

#include "programs/employees.h"
#include "programs/printing.h"
#include "schema/applicants.h"
#include "schema/work_catalogs.h"
#include "support/screen_words.h"

namespace qev {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Applicants : public testing::Test {
protected:
    Applicants() { db.insert_all(cargos, {{3, "cajero"}, {7, "chofer"}}); }

    // Records the programs reached with an applicant, in place of those that are absent or would open a screen.
    void record() {
        const auto with_name = [this](const char* name) {
            return [this, name](Workstation&, int card, const Text& applicant) {
                // Held in 50 characters, so an empty second given name leaves no blank of its own.
                EXPECT_EQ(applicant.size(), 50) << applicant.toStdString();
                calls.push_back(Text{"%1,%2,%3"}.arg(name).arg(card).arg(applicant.trimmed()));
            };
        };
        clerk.stand_in(tnufain, with_name("tnufain"));
        clerk.stand_in(testcur, with_name("testcur"));
        clerk.stand_in(tantlab, with_name("tantlab"));
        clerk.stand_in(tppatco, with_name("tppatco"));
        clerk.stand_in(wverpaco, with_name("wverpaco"));
        clerk.stand_in(raspira, [this](Workstation&, int card, Output output) {
            calls.push_back(Text{"raspira,%1,%2"}.arg(card).arg(output == Output::printer ? "PRN" : "SCR"));
        });
    }

    Clerk clerk;
    // A reference into clerk, so it must stay declared after it: members are initialised in the
    // order of their declaration.
    Database& db = clerk.db;
    std::vector<Text> calls;
};

TEST_F(Applicants, FiltersTestEachPartOfTheNameAsStoredAndSkipNegativeCodes) {
    db.insert_all(
        pacont, {{.pacnrci = 400'000,
                  .pacpnom = "JUAN",
                  .pacsnom = "CARLOS",
                  .pacpape = "PEREZ",
                  .pacseap = "GOMEZ",
                  .pacfeen = day("10/03/2026"),
                  .cod_cargo = 3},
                 {.pacnrci = 500'000, .pacpnom = "ana", .pacpape = "RÍOS", .cod_cargo = 9},
                 {.pacnrci = 600'000, .pacpnom = "EVA", .pacpape = "PAZ", .pacfeen = day("01/02/2026"), .cod_cargo = 7},
                 {.pacnrci = 700'000, .pacpape = "SOSA", .cod_cargo = -8}});
    clerk.launch("wtrapaco");
    // Card 700,000 is missing because its post of -8 is below the filter's 0. Post 9 is not
    // stored, so its description stays blank. A missing second surname still leaves its blank
    // before the comma.
    EXPECT_EQ(clerk.rows(), (Rows{{"", "400,000", "PEREZ GOMEZ, JUAN CARLOS", "10/03/2026", "CAJERO", "3"},
                                  {"", "500,000", "RÍOS , ANA", "", "", "9"},
                                  {"", "600,000", "PAZ , EVA", "01/02/2026", "CHOFER", "7"}}));
    // Each case gives the card, the name, the date and the post, and then the cards expected. JUAN
    // CARLOS finds nothing although the list shows it, because the two names are stored apart and
    // each is tested alone.
    const std::pair<std::array<const char*, 4>, Row> cases[] = {
        {{"500000", "", "", "0"}, {"500,000", "600,000"}},
        {{"0", "EREZ", "", "0"}, {"400,000"}},
        {{"0", "JUAN CARLOS", "", "0"}, {}},
        {{"0", "ANA", "", "0"}, {}},           // stored in small letters
        {{"0", "rios", "", "0"}, {}},          // stored with an accent
        {{"0", "RÍO", "", "0"}, {"500,000"}},  // typed as stored
        {{"0", " PAZ", "", "0"}, {}},          // a leading blank is looked for
        {{"0", "", "010326", "0"}, {"400,000"}},
        {{"0", "", "", "7"}, {"500,000", "600,000"}},
    };
    for (const auto& [filters, cards] : cases) {
        SCOPED_TRACE(filters[1]);
        // All four filters are filled in every pass, so none is left over from the case before.
        // With 010326 only the applicant of 10/03/2026 remains: 01/02/2026 is earlier, and the one
        // without a date is dropped too.
        clerk.fill("Cedula >=", filters[0]).fill("Nombre  ::", filters[1]).fill("Fecha   >=", filters[2]);
        clerk.fill("Cargo  >=", filters[3]).tab();
        EXPECT_EQ(clerk.column(1), cards);
    }
    EXPECT_EQ(clerk.status(), "");
    // The post filter is still 7 from the last case; no card reaches 900,000, so the list is empty
    // in any event.
    clerk.fill("Cedula >=", "900000").key("F5");
    EXPECT_EQ(clerk.status(), "No hay registros que cumplan la condicion");
}

TEST_F(Applicants, CodesTypedOnSeveralRowsAreServedInTheirOrder) {
    record();
    db.insert_all(pacont, {{.pacnrci = 11, .pacpnom = "ANA", .pacpape = "SOSA"},
                           {.pacnrci = 12, .pacpnom = "LUIS", .pacpape = "PAZ"},
                           {.pacnrci = 13, .pacpnom = "EVA", .pacpape = "RIOS"}});
    clerk.launch("wtrapaco").type("3").key("Down").type("x").key("Down").type("c").enter();
    clerk.expect_error("Opción Desconocida");
    // The unknown x on the second row does not stop the c on the third, and the small c is taken
    // as an option.
    EXPECT_THAT(calls, ElementsAre("tnufain,11,SOSA , ANA", "tppatco,13,RIOS , EVA"));
    EXPECT_EQ(clerk.column(0), (Row{"", "", ""}));

    calls.clear();
    // The medium is returned through the last argument, and is asked for before each sheet is
    // printed.
    clerk.stand_in(wmedio, [](Workstation&, const Text&, const Text&, Text& medium) { medium = "SCR"; });
    clerk.type("9").key("Down").type("9").enter();
    // This one leaves the medium as it was given, as when no choice is made, and Imprimir must
    // then refuse instead of printing.
    clerk.stand_in(wmedio, [](Workstation&, const Text&, const Text&, Text&) {});
    EXPECT_THAT(calls, ElementsAre("raspira,11,SCR", "raspira,12,SCR"));
    // The click moves to the third row, card 13, and the buttons after it act on that applicant.
    clerk.click_cell(2, 1).press("Imprimir").expect_error("Debe Seleccionar Medio de Emisión");
    clerk.press("Estudios").press("Antecedentes");
    EXPECT_THAT(calls,
                ElementsAre("raspira,11,SCR", "raspira,12,SCR", "testcur,13,RIOS , EVA", "tantlab,13,RIOS , EVA"));
}

TEST_F(Applicants, AnEmptyListRefusesTheApplicantsButStillAddsAndSearches) {
    record();
    clerk.launch("wtrapaco");
    for (const char* button :
         {"Editar", "Visualizar", "Familia", "Estudios", "Antecedentes", "Comentarios", "Imprimir", "Eliminar"})
        clerk.press(button).expect_error("Debe seleccionar un aspirante");
    EXPECT_THAT(calls, IsEmpty());
    clerk.fill("Nombre  ::", "x").fill("Cargo  >=", "4").key("F12").expect_error("Programa no instalado: wpcbusca");
    EXPECT_EQ(clerk.value("Nombre  ::"), "");
    EXPECT_EQ(clerk.value("Cargo  >="), "0");
    clerk.key("F6");
    EXPECT_EQ(clerk.caption(), "Aspirantes");
}

TEST_F(Applicants, ANewUserAddsFindsOpensHiresAndDeletesAnApplicant) {
    clerk.launch("wtrapaco").key("F6");
    // The 4 after the card is its check digit, which the sheet prints as 3,456,789-4. The names
    // are typed in small letters and listed in capitals.
    clerk.type("3456789\t4\tsilva\tsosa\tlucía\t\t").fill("Cargo", "7").confirm();
    EXPECT_EQ(clerk.caption(), "Trabajar con Aspirantes");
    EXPECT_EQ(clerk.rows(), (Rows{{"", "3,456,789", "SILVA SOSA, LUCÍA", "", "CHOFER", "7"}}));
    raspira(clerk.ws, 3'456'789, Output::screen);
    EXPECT_EQ(clerk.printer.last().line_with("Cédula"), "Cédula | 3,456,789-4");
    EXPECT_EQ(clerk.printer.last().line_with("Cargo"), "Cargo | 7 chofer");

    clerk.fill("Nombre  ::", "ILV").tab();
    EXPECT_EQ(clerk.column(1), Row{"3,456,789"});
    // Post 7 is below 8, so the list is empty although the name still matches.
    clerk.fill("Cargo  >=", "8").tab();
    EXPECT_THAT(clerk.column(1), IsEmpty());
    clerk.click("Cargo  >=").key("F4");
    EXPECT_EQ(clerk.caption(), "Seleccionar Cargo");
    clerk.esc();
    // Leaving the selection without a choice puts the filter at 0 and does not bring back the 8.
    EXPECT_EQ(clerk.value("Cargo  >="), "0");
    clerk.fill("Cargo  >=", "7").tab();
    EXPECT_EQ(clerk.column(1), Row{"3,456,789"});

    db.insert(pacont, {.pacnrci = 4'000'000, .pacpnom = "EVA", .pacpape = "PAZ", .cod_cargo = 3});
    // Both filters have to be opened up first: PAZ has no ILV in it, and post 3 is below 7.
    clerk.fill("Nombre  ::", "").fill("Cargo  >=", "0").tab().type("1").key("Down").type("2").enter();
    EXPECT_EQ(clerk.value("Primer Apellido"), "SILVA");
    clerk.fill("Zona", "centro").confirm();
    EXPECT_EQ(db.find_or_blank(pacont, 3'456'789).paczon, "CENTRO");
    // The options are served one at a time: the form of the second row comes up only when the
    // first has been confirmed.
    EXPECT_EQ(clerk.value("Primer Apellido"), "PAZ");
    clerk.esc();
    EXPECT_EQ(clerk.caption(), "Trabajar con Aspirantes");

    // From the employees' list, F6 and Enter lead to a form that already holds the card of the
    // first applicant.
    clerk.esc().launch("zorudud").key("F6").enter();
    EXPECT_EQ(clerk.value("Cédula"), "3,456,789");
    clerk.esc().esc();

    // In this list 6 deletes, while 9 prints, as the test of the codes shows.
    clerk.launch("wtrapaco").type("6").enter().expect_question(really_delete).yes();
    EXPECT_FALSE(db.exists(pacont, 3'456'789));
    EXPECT_EQ(clerk.column(1), Row{"4,000,000"});
}

}  // namespace
}  // namespace qev
