/*
 * Checks how a report puts bands on pages, heads and breaks them, and ends when whole, cancelled
 * or empty, and how long texts are wrapped. The fixture's report prints to a test station, whose
 * printer keeps the printout, so the tests read back its lines and the tops of its texts. A
 * printout exists only once the report is finished, which is why the tests end the report before
 * they look at it.
 */
#include "platform/printing/report.h"

#include <gmock/gmock.h>

#include "platform/printing/wrapping.h"
#include "support/test_station.h"

namespace qev {
namespace {

using namespace layout;
using testing::ElementsAre;

// The 90 is the one given to the fixture's report; the two must change together, or the sums below
// miss the edge of the page.
constexpr int bottom_limit = a4.height() - 90;

const Band<> header{Height{100}, amount(Run::page, "999999", x(0, 41)), text(Run::time, x(50))};
const Band<int> numbered{Height{17}, amount(std::identity{}, "999999", x(0, 41))};

// The station is declared before the report, which is built on its workstation and must not
// outlive it.
struct Reports : testing::Test {
    TestStation here;
    Report report{here.ws, {"Prueba", Output::printer, a4, 90, "Recibos"}};

    Printout finished() {
        report.finish();
        return here.printer.last();
    }
};

// A report that begins while the log beside the file is long, and another workstation's reading keeps it so, waits
// for that reading before its first own, and tells its clerk whose it is.
TEST(AReport, WaitsBeforeItBeginsForTheReadingThatKeepsTheLogLongNamingItsWorkstation) {
    if (testing_on_postgresql()) GTEST_SKIP() << "A server keeps no log beside a file";
    fails_if_it_hangs_for(std::chrono::seconds{60});
    TestStation here;
    TestStation there{here.folder, "PEÑAROL"};
    there.db.set_workstation(there.ws.name);
    here.db.execute("CREATE TABLE filler (words TEXT)");
    // The other station's reading begins before the rows are written and stays open around all
    // that follows. SQLite cannot start its log afresh while a reader still needs it.
    there.db.snapshot([&] {
        there.db.select("SELECT count(*) FROM filler", {}, [](const SqlRow&) {});
        // 12000 rows of 2000 letters put some 24 MB in the log.
        here.db.execute(
            "INSERT INTO filler SELECT printf('%.2000c', 'x') FROM (WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT"
            " i + 1 FROM n WHERE i < 12000) SELECT i FROM n)");
        // Nobody will end the other reading, so the first wait is cancelled; otherwise the test
        // would hang until its time limit.
        here.ui.on_wait = [] { throw Cancelled{}; };
        EXPECT_THROW((Report{here.ws, {"Prueba", Output::printer, a4, 90, "Recibos"}}), Cancelled);
    });
    ASSERT_THAT(here.ui.waits, testing::Not(testing::IsEmpty()));
    EXPECT_EQ(here.ui.waits.front(), "El informe espera que el puesto PEÑAROL termine su lectura.");
}

TEST_F(Reports, ABandMayEndOnTheLimitButNotPassIt) {
    report.head_pages_with(header);
    // Under the heading of 100 this leaves exactly 17 units, and the numbered band of 17 ends on
    // the limit, still on page 1. The second blank band goes to page 2 and leaves 16, so number 2
    // passes the limit by one unit and opens page 3.
    report.print({Height{bottom_limit - 100 - 17}});
    report.print(numbered, 1);
    // Page 3 still says 10:00:00: the time in the heading is that of the run, not of the page.
    here.clock.advance(std::chrono::minutes{5});
    report.print({Height{bottom_limit - 100 - 16}});
    report.print(numbered, 2);

    const Printout printout = finished();
    ASSERT_EQ(printout.page_count(), 3);
    EXPECT_THAT(printout.lines(1), ElementsAre("1 | 10:00:00", "1"));
    EXPECT_THAT(printout.lines(3), ElementsAre("3 | 10:00:00", "2"));
    EXPECT_EQ(printout.find("2", 3).top, 100);
    EXPECT_EQ(printout.output, Output::printer);
    EXPECT_EQ(printout.printer_name, "Recibos");
    EXPECT_THAT(here.ui.status_messages, ElementsAre("Imprimiendo...", ""));
}

TEST_F(Reports, TotalsAreCarriedOverEveryBreakButNotPastTheLastPage) {
    const Band<int> carried{Height{18}, label("Transporte", x(0)), amount(std::identity{}, "999", x(100))};
    int total = 0;
    // The total at the foot is drawn at the limit itself, below the last place where a printed
    // band may begin.
    report.on_page_break([&] { report.draw(carried, total); });
    report.on_page_start([&] {
        if (total != 0) report.draw(carried, total);
    });
    for (const int figure : {5, 7}) {
        report.print(numbered, figure);
        total += figure;
        // The break after the 5 shows 5 at the foot of page 1 and at the head of page 2. After the
        // 7 the total is 12, but no band follows, so there is no third page and no 12 is drawn.
        report.new_page();
    }

    const Printout printout = finished();
    EXPECT_THAT(printout.lines(), ElementsAre("5", "Transporte | 5", "Transporte | 5", "7"));
    EXPECT_EQ(printout.find("Transporte", 1).top, bottom_limit);
    EXPECT_EQ(printout.find("7", 2).top, 18);
}

TEST_F(Reports, ItemsShowMembersFunctionsAndFixedValues) {
    struct Entry {
        Date date;
        Decimal amount;
    };
    // A function that gives no value leaves its item out: the row of -1 shows no amount at all,
    // rather than a zero.
    const auto debit = [](const Entry& entry) { return entry.amount > 0 ? std::optional{entry.amount} : std::nullopt; };
    const Band<Entry> band =
        Band<Entry>{Height{17}, text(&Entry::date, x(0)), text(&Entry::date, "99/99/99", x(90))}.with(
            {amount(debit, "9,999.99", x(300)), amount(7, "999", x(400)), when(false, label("Convertida", x(500)))});
    report.print(band, {day("31/01/2026"), 1234567.5_d});
    report.print(band, {day("01/02/2026"), -1});

    // An amount longer than its picture is printed whole: 1234567.5 under 9,999.99 gives
    // 1234,567.50, with no second comma.
    EXPECT_THAT(finished().lines(),
                ElementsAre("31/01/2026 | 31/01/26 | 1234,567.50 | 7", "01/02/2026 | 01/02/26 | 7"));
}

TEST_F(Reports, EscStopsAfterTheRowInHandOnlyOnAYes) {
    // Esc seems pressed at every poll. The No after row 1 lets the report go on, the Yes after row
    // 2 stops it, and row 3 is never printed.
    here.ui.on_escape_poll = [] { return true; };
    here.ui.expect_box("Cancela el programa (S/N)?", Answer::no);
    here.ui.expect_box("Cancela el programa (S/N)?", Answer::yes);
    report.print_all(numbered, std::vector{1, 2, 3});

    EXPECT_TRUE(report.cancelled());
    const Printout printout = finished();
    EXPECT_THAT(printout.lines(), ElementsAre("1", "2"));
    EXPECT_TRUE(printout.document->is_cut_short());
    EXPECT_EQ(here.ui.status_messages.back(), "Programa cancelado por el usuario");
}

TEST_F(Reports, WithoutBandsThereIsNoPageAndTheUserIsTold) {
    // A heading alone opens no page, so nothing reaches the printer.
    report.head_pages_with(header);
    here.ui.expect_box("No hay datos para imprimir");
    report.finish();
    EXPECT_TRUE(here.printer.printouts.empty());
}

TEST(Wrapping, CutsAtBreaksThenBlanksThenInsideWords) {
    // A carriage return and line feed count as one break, an empty line between texts is kept, and
    // the break at the end adds none. With room for 7, the two leading blanks count, so only five
    // letters of the long word fit.
    EXPECT_THAT(wrap_lines("uno dos tres\r\n\r\n  larguísima\n", 7),
                ElementsAre("uno dos", "tres", "", "  largu", "ísima"));
    EXPECT_THAT(wrap_lines("   ", 7), ElementsAre());
    // A line that fits keeps its leading blanks and loses its trailing ones; a tab is a blank there too.
    EXPECT_THAT(wrap_lines("  uno", 7), ElementsAre("  uno"));
    EXPECT_THAT(wrap_lines("uno dos     ", 7), ElementsAre("uno dos"));
    EXPECT_THAT(wrap_lines("uno\tdos", 7), ElementsAre("uno dos"));
    EXPECT_THAT(wrap_lines("uno dos", 6), ElementsAre("uno", "dos"));

    // A long text, as a selection's cell may be, loses and doubles nothing.
    const Text word = Text{"ñ"}.repeated(30'000), words = Text{"tres dos "}.repeated(10'000);
    const std::vector<Text> cut = wrap_lines(word, 7), at_blanks = wrap_lines(words, 7);
    // 30000 letters make 4285 lines of 7 and a last one of 5.
    EXPECT_EQ(cut.size(), 30'000u / 7 + 1);
    EXPECT_EQ(cut.front(), Text{"ñ"}.repeated(7));
    EXPECT_EQ(QStringList(cut.begin(), cut.end()).join(""), word);
    // "tres dos" takes 8, so each word stands alone and one blank between lines restores the text.
    EXPECT_EQ(QStringList(at_blanks.begin(), at_blanks.end()).join(" "), words.trimmed());
    EXPECT_TRUE(std::ranges::all_of(at_blanks, [](const Text& line) { return line.size() <= 7; }));
}

}  // namespace
}  // namespace qev
