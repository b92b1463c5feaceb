// The listing of the health cards that expire in a period: the same employees as the renewals panel counts.
#include "payroll/applicants/health_cards.h"

#include <gmock/gmock.h>

#include "programs/applicants.h"
#include "support/test_station.h"

namespace qev {
namespace {

using testing::ElementsAre;

struct HealthCards : testing::Test {
    HealthCards() {
        // Inserted out of code order, so the listing has to sort. The cards of 4 and 2 expire on
        // the last and first day of March, that of 3 one day later; 5 is no longer employed, and 6
        // has no expiry.
        here.db.insert_all(person,
                           {{.cod_per = 4, .prinom_per = "ANA", .priape_per = "SOSA", .vto_carnet = day("31/03/2026")},
                            {.cod_per = 2, .priape_per = "PEREZ", .vto_carnet = day("01/03/2026")},
                            {.cod_per = 3, .priape_per = "LOPEZ", .vto_carnet = day("01/04/2026")},
                            {.cod_per = 5,
                             .priape_per = "SILVA",
                             .vto_carnet = day("15/03/2026"),
                             .fecegr_per = day("01/01/2026"),
                             .causaleg = 1},
                            {.cod_per = 6, .priape_per = "VERA"}});
    }

    std::vector<Text> listed(Date from, Date to) {
        rpercsa(here.ws, from, to, Output::screen);
        std::vector<Text> body;
        for (const Text& line : here.printer.last().lines())
            if (line.front().isDigit()) body.push_back(line);
        // Each period listed is also held against the query's own answer, so the paper and the
        // query cannot drift apart unnoticed.
        EXPECT_EQ(body.size(), health_cards_expiring(here.db, from, to).all().size());
        return body;
    }

    TestStation here;
};

TEST_F(HealthCards, ThoseOfThePeriodByCode) {
    // Both end days are in and 01/04/2026 is out. SILVA is listed although the employment ended on
    // 01/01/2026, before the card expired.
    EXPECT_THAT(listed(day("01/03/2026"), day("31/03/2026")),
                ElementsAre("2 | PEREZ , | 01/03/2026", "4 | SOSA , ANA | 31/03/2026", "5 | SILVA , | 15/03/2026"));
    // An empty start takes in those with no expiry recorded.
    EXPECT_THAT(listed(Date{}, day("28/02/2026")), ElementsAre("6 | VERA ,"));
}

}  // namespace
}  // namespace qev
