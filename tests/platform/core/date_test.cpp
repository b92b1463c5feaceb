/*
 * Checks calendar arithmetic, the written forms of a date, the reading of typed dates and the
 * timer of a hand-driven clock. An empty date is a value of its own: it sorts before real dates,
 * passes unchanged through the helpers, and is the answer where arithmetic leaves the years 1 to
 * 9999. Reading takes today as an argument, because the century of a short year depends on it.
 */
#include <QStringList>

#include "support/manual_clock.h"
#include "support/testing.h"

namespace qev {
namespace {

using namespace std::chrono_literals;

TEST(Date, CountsDaysAndClampsMonths) {
    // 2024 has a 29 February, so two days lead to 1 March. 2100 has none, although 2000 does.
    EXPECT_EQ(day("28/02/2024") + 2, day("01/03/2024"));
    EXPECT_EQ(day("01/03/2100") - day("28/02/2100"), 1);
    EXPECT_EQ(end_of_month(day("10/02/2000")), day("29/02/2000"));
    // A day that the target month lacks becomes its last day: 31 January plus one month is 28
    // February.
    EXPECT_EQ(add_months(day("31/01/2026"), 1), day("28/02/2026"));
    EXPECT_EQ(add_months(day("31/01/2026"), -2), day("30/11/2025"));
    EXPECT_EQ(add_years(day("29/02/2024"), -1), day("28/02/2023"));
    for (const Date beyond : {day("31/12/9999") + 1, day("01/01/0001") - 1, add_years(day("01/06/2026"), -3000)}) {
        EXPECT_TRUE(beyond.is_empty());
    }
}

TEST(Date, EmptyIsEarliestAndPassesThroughEveryHelper) {
    const Date none;
    EXPECT_LT(none, day("01/01/0001"));
    for (const Date result : {none + 5, start_of_month(none), end_of_month(none), add_months(none, 14),
                              date_from_iso(date_to_iso(none)), date_from_iso("-infinity")}) {
        EXPECT_EQ(result, none);
    }
    EXPECT_EQ(date_to_text(none), "  /  /  ");
    EXPECT_EQ(day_name(none) + month_name(none), "");
}

TEST(Date, IsWrittenAndNamedAsInUruguay) {
    const Date date = date_from_ymd(2005, 9, 3);
    EXPECT_EQ(date_to_text(date), "03/09/05");
    EXPECT_EQ(date_to_iso(date), "2005-09-03");
    EXPECT_EQ(date_from_iso("2005-09-03"), date);
    EXPECT_EQ(month_name(date), "Setiembre");
    // The week's names as they stand: Wednesday with its accent, Saturday without.
    std::vector<Text> week;
    // 3 September 2005 is a Saturday, so the seven steps meet each weekday once.
    for (int day = 0; day < 7; ++day) week.push_back(day_name(date + day));
    EXPECT_EQ(week, (std::vector<Text>{"Sabado", "Domingo", "Lunes", "Martes", "Miércoles", "Jueves", "Viernes"}));
    EXPECT_EQ(in_capitals(day_name(date + 4)), "MIÉRCOLES");
}

TEST(Date, ReadsShortYearsUpToTenYearsAhead) {
    const Date today = date_from_ymd(2026, 3, 16);
    // Seen from 2026, the year 36 is ten years ahead and stays in this century, while 37 becomes
    // 1937.
    const std::pair<const char*, const char*> cases[] = {
        {"01/03/24", "2024-03-01"},   {"31/12/36", "2036-12-31"}, {"1/1/37", "1937-01-01"},
        {"290200", "2000-02-29"},     {"01031924", "1924-03-01"}, {" 1/ 3/26  ", "2026-03-01"},
        {"01/03/2090", "2090-03-01"}, {"  /  /    ", ""},
    };
    for (const auto& [typed, iso] : cases) EXPECT_EQ(date_to_iso(parse_date(typed, today).value()), iso) << typed;
    for (const char* typed : {"29/02/2026", "1/13/26", "0/1/26", "1/1/202", "1/1", "1/1/0000", "01032", "hoy"}) {
        EXPECT_FALSE(parse_date(typed, today)) << typed;
    }
}

TEST(Clock, TicksAtEachDueMomentAcrossMidnightUntilTheTimerIsGone) {
    ManualClock clock;
    // The clock starts at 23:59:53, so ticks fall at 23:59:58 and 00:00:03. The 14 seconds end at
    // 00:00:07, one short of a third tick.
    clock.set(day("31/12/2026"), 24h - 7s);
    QStringList ticks;
    auto timer = clock.every(5s, [&] { ticks << date_to_text(clock.today()) + ' ' + clock.now().time_text(); });
    clock.advance(14s);
    // Destroying the timer is what stops it: the minute that follows adds no tick.
    timer.reset();
    clock.advance(1min);
    EXPECT_EQ(ticks.join(", "), "31/12/26 23:59:58, 01/01/27 00:00:03");
    EXPECT_EQ((clock.now() + -1h).date, day("31/12/2026"));
}

}  // namespace
}  // namespace qev
