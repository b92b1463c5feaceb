// The listings of the cards of a period: each card's marks in order, a card with none listed alone, and the whole
// range read whatever its size.
#include <gmock/gmock.h>

#include "programs/timecards.h"
#include "schema/employees.h"
#include "schema/timecards.h"
#include "support/test_station.h"

namespace qev {
namespace {

using testing::ElementsAre;

class ClockListings : public testing::Test {
protected:
    // Only 7 and 8 exist as employees; a card for another code has no name to show.
    ClockListings() {
        here.db.insert_all(person, {{.cod_per = 7, .prinom_per = "ANA", .priape_per = "SOSA"},
                                    {.cod_per = 8, .prinom_per = "LUIS", .priape_per = "PEREZ"}});
    }

    void card(int employee, const Text& date, std::vector<Phores> marks = {}) {
        // The card is a row of its own, so one without marks still exists and can be listed.
        here.db.insert(pfeces, {employee, day(date), 1});
        // The marks come by value and get their employee and date here, so that they match the
        // card and a caller gives just what differs.
        for (Phores& mark : marks) {
            mark.cod_per = employee;
            mark.feceos = day(date);
        }
        here.db.insert_all(phores, marks);
    }

    // The body of every page, without the page's heading.
    std::vector<Text> listed() const {
        std::vector<Text> body;
        const Printout printout = here.printer.last();
        for (int page = 1; page <= printout.page_count(); ++page) {
            for (const Text& line : printout.lines(page)) {
                // Keeps the lines that begin with an employee's code.
                if (line.front().isDigit()) body.push_back(line);
            }
        }
        return body;
    }

    TestStation here;
};

TEST_F(ClockListings, EachCardWithItsMarksInOrderOrAlone) {
    // The exit of 17:05 is inserted first and has to print last.
    card(7, "02/03/2026",
         {{.peos = "S", .phoras = 17, .pminut = 5, .maresituac = 1},
          {.peos = "E", .phoras = 8, .pminut = 0, .maresituac = 1},
          {.peos = "E", .phoras = 13, .pminut = 30, .maresituac = 2}});
    card(7, "03/03/2026");
    card(8, "01/02/2026", {{.peos = "E", .phoras = 9, .pminut = 0, .maresituac = 1}});  // before the period
    card(8, "02/03/2026", {{.peos = "E", .phoras = 9, .pminut = 0, .maresituac = 3}});
    card(9, "02/03/2026", {{.peos = "E", .phoras = 7, .pminut = 45, .maresituac = 1}});  // no longer employed
    card(12, "02/03/2026");                                                              // past the range

    rtarrel(here.ws, day("01/03/2026"), day("31/03/2026"), 1, 9, "T", "SCR");
    // Cards go by employee and then date, and marks by time. A card without marks prints one line
    // ending in 0, and employee 9, who has no row in person, is listed with an empty name.
    EXPECT_THAT(
        listed(),
        ElementsAre("7 | SOSA , ANA | 02/03/2026 | E | 08:00 | 1", "7 | SOSA , ANA | 02/03/2026 | E | 13:30 | 2",
                    "7 | SOSA , ANA | 02/03/2026 | S | 17:05 | 1", "7 | SOSA , ANA | 03/03/2026 | 0",
                    "8 | PEREZ , LUIS | 02/03/2026 | E | 09:00 | 3", "9 |  , | 02/03/2026 | E | 07:45 | 1"));

    // Only the marks on schedule: a card with none of them stands alone.
    pmarrel(here.ws, day("01/03/2026"), day("31/03/2026"), 7, 8, "S", "N", "N", "N", "T", {}, {}, Output::screen);
    // Of the four choices only the first is S, which keeps the marks whose maresituac is 1. That
    // drops 13:30, with 2, and the single mark of employee 8, with 3, whose card then prints like
    // one without marks.
    EXPECT_THAT(listed(), ElementsAre("7 | SOSA , ANA | 02/03/2026 | E | 08:00 | 1",
                                      "7 | SOSA , ANA | 02/03/2026 | S | 17:05 | 1", "7 | SOSA , ANA | 03/03/2026 | 0",
                                      "8 | PEREZ , LUIS | 02/03/2026 | 0"));
}

TEST_F(ClockListings, ALargeStaffIsListedWholeAndInOrder) {
    std::vector<Person> staff;
    for (int code = 100; code < 400; ++code) staff.push_back({.cod_per = code, .priape_per = "SILVA"});
    here.db.insert_all(person, staff);
    // Inserted from the last code down, so the ascending order of the listing cannot come from the
    // order of insertion.
    for (int code = 399; code >= 100; --code) card(code, "02/03/2026", {{.peos = "E", .phoras = 8, .maresituac = 1}});

    ptarfun(here.ws, day("02/03/2026"), day("02/03/2026"), 150, 390, "T", {}, {}, Output::screen);
    const std::vector<Text> lines = listed();
    // Both ends of the range are in: 390 - 150 + 1 = 241 of the 300 cards. A listing that stopped
    // at some limit would fall short of this.
    ASSERT_EQ(lines.size(), 241U);
    EXPECT_EQ(lines.front(), "150 | SILVA , | 02/03/2026 | E | 08:00 | 1");
    EXPECT_EQ(lines.back(), "390 | SILVA , | 02/03/2026 | E | 08:00 | 1");
    // The code is the text before the first blank, compared as a number.
    EXPECT_TRUE(std::ranges::is_sorted(lines, {}, [](const Text& line) { return line.section(' ', 0, 0).toInt(); }));
}

TEST_F(ClockListings, OnlyEveryRemunerationCanBeListed) {
    // No card has been stored here, so the refusal comes from the choice M itself; the other tests
    // pass T.
    EXPECT_THROW(ptarfun(here.ws, day("02/03/2026"), day("02/03/2026"), 1, 9, "M", {}, {}, Output::screen), Failure);
}

}  // namespace
}  // namespace qev
