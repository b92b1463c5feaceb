// The listings of the employees in service, each in its order and without the former ones.
#include <gmock/gmock.h>

#include "programs/employees.h"
#include "schema/employees.h"
#include "schema/work_catalogs.h"
#include "support/test_station.h"

namespace qev {
namespace {

using testing::ElementsAre;

class PersonnelListings : public testing::Test {
protected:
    PersonnelListings() {
        here.db.insert_all(cargos, {{.cod_cargo = 3, .des_cargo = "CAJERO"}, {.cod_cargo = 5, .des_cargo = "CHOFER"}});
        // JUAN has a leaving date, so no listing below may show him; his entry in 2018 would
        // otherwise put him first by date. EVA holds position 9, which has no row in cargos.
        here.db.insert_all(person, {{.cod_per = 1,
                                     .prinom_per = "ANA",
                                     .priape_per = "SOSA",
                                     .cedula_per = 1'234'567,
                                     .digcedula_ = 8,
                                     .fecing_per = day("01/03/2020"),
                                     .cod_cargo = 5,
                                     .sexo_per = "F",
                                     .creserir = "ABC",
                                     .crenumero = 10},
                                    {.cod_per = 2,
                                     .prinom_per = "LUIS",
                                     .priape_per = "PEREZ",
                                     .fecing_per = day("01/01/2019"),
                                     .cod_cargo = 3,
                                     .sexo_per = "M"},
                                    {.cod_per = 3,
                                     .prinom_per = "JUAN",
                                     .priape_per = "SILVA",
                                     .fecing_per = day("01/01/2018"),
                                     .fecegr_per = day("31/12/2024"),
                                     .causaleg = 1,
                                     .cod_cargo = 3,
                                     .sexo_per = "M"},
                                    {.cod_per = 4,
                                     .prinom_per = "EVA",
                                     .priape_per = "LOPEZ",
                                     .fecing_per = day("01/06/2019"),
                                     .cod_cargo = 9,
                                     .sexo_per = "F"}});
    }

    // The lines of the body: those that start with a code, and the groups' headings.
    std::vector<Text> listed() const {
        std::vector<Text> body;
        // This reads the latest printout, so a listing has to be checked before the next one is
        // run.
        for (const Text& line : here.printer.last().lines()) {
            // A body line begins with a code or a date, so with a digit in either case; a group's
            // heading begins with its word.
            if (line.front().isDigit() || line.startsWith("Cargo") || line.startsWith("Sexo")) body.push_back(line);
        }
        return body;
    }

    TestStation here;
};

TEST_F(PersonnelListings, EachInItsOrderWithoutTheFormer) {
    rrpecafi(here.ws, Output::screen);
    // Groups go by position number. A position without a row in cargos keeps its group, headed by
    // the number alone.
    EXPECT_THAT(listed(), ElementsAre("Cargo: 3 CAJERO", "01/01/2019 | 2 | PEREZ , LUIS", "Cargo: 5 CHOFER",
                                      "01/03/2020 | 1 | SOSA , ANA", "Cargo: 9", "01/06/2019 | 4 | LOPEZ , EVA"));
    ppersexo(here.ws, {}, {}, Output::screen);
    // The stored F and M are printed as words. Within a group the order is by code: SOSA, 1,
    // stands before LOPEZ, 4, which by name would be the other way round.
    EXPECT_THAT(listed(), ElementsAre("Sexo: Femenino", "1 | SOSA , ANA", "4 | LOPEZ , EVA", "Sexo: Masculino",
                                      "2 | PEREZ , LUIS"));
    rrpefein(here.ws, Output::screen);
    // Ordered by entry as a date and not as text: 01/06/2019 comes before 01/03/2020, though as
    // text it would follow it. The last figure is the position.
    EXPECT_THAT(listed(), ElementsAre("01/01/2019 | 2 | PEREZ , LUIS | 3", "01/06/2019 | 4 | LOPEZ , EVA | 9",
                                      "01/03/2020 | 1 | SOSA , ANA | 5"));
    pcedper(here.ws, {}, {}, Output::screen);
    // Back to the order of codes. A missing number prints as 0 while an empty creserir gives no
    // cell at all, so the lines of 2 and 4 have five cells against the six of 1.
    EXPECT_THAT(listed(), ElementsAre("1 | SOSA , ANA | 1,234,567 | 8 | ABC | 10", "2 | PEREZ , LUIS | 0 | 0 | 0",
                                      "4 | LOPEZ , EVA | 0 | 0 | 0"));
}

}  // namespace
}  // namespace qev
