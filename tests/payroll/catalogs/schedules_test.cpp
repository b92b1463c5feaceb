// Schedules: their weekdays, their form and their report.
#include "programs/work_catalogs.h"
#include "schema/employees.h"
#include "schema/timecards.h"
#include "schema/work_catalogs.h"
#include "support/screen_words.h"

namespace qev {
namespace {

// Puts the days of a schedule into one text: the day number, followed by its first entry time if
// that is not zero. Monday at 9 and an empty Tuesday give "1=9.00 2", and a schedule without days
// gives an empty text.
Text week_of(Database& db, int schedule) {
    Text days;
    for (const Disem& day : db.walk(disem).matching(schedule))
        days += Text{"%1%2 "}.arg(day.perdia).arg(day.endi1.is_zero() ? "" : "=" + day.endi1.text());
    return days.trimmed();
}

class Weekdays : public testing::Test {
protected:
    Weekdays() {
        here.db.insert_all(horari, {{1, "UNO"}, {2, "DOS"}, {3, "TRES"}});
        // Schedule 2 has two of its seven days already. The name in small letters and the times
        // are there to show whether an existing row gets overwritten.
        here.db.insert_all(disem, {{2, 1, "lunes", 9}, {2, 5, "VIERNES", 14}});
    }

    TestStation here;
};

TEST_F(Weekdays, AreAddedWhereMissingAndOnlyThere) {
    pgendesd(here.ws);
    EXPECT_EQ(week_of(here.db, 1), "1 2 3 4 5 6 7");
    EXPECT_EQ(week_of(here.db, 2), "1=9.00 2 3 4 5=14.00 6 7");
    // The row that was there keeps its own spelling; only added days get their names in capitals.
    EXPECT_EQ(here.db.find_or_blank(disem, 2, 1).desdia, "lunes");
    EXPECT_EQ(here.db.find_or_blank(disem, 3, 3).desdia, "MIERCOLES");
    EXPECT_EQ(here.db.find_or_blank(disem, 3, 7).desdia, "DOMINGO");

    const std::int64_t rows = here.db.rows(disem).count();
    // Three schedules of seven days each: 19 rows added to the 2 that were there.
    EXPECT_EQ(rows, 21);
    // A second run finds every day in place and adds nothing.
    pgendesd(here.ws);
    EXPECT_EQ(here.db.rows(disem).count(), rows);
}

TEST_F(Weekdays, StopBetweenSchedulesOnACancel) {
    // Escape is reported at every poll, so the program asks as early as it can. Schedule 1 is
    // complete and 2 untouched: a cancel never leaves a week half filled.
    here.ui.on_escape_poll = [] { return true; };
    here.ui.expect_box("Cancela el programa (S/N)?", Answer::yes);
    pgendesd(here.ws);
    EXPECT_EQ(week_of(here.db, 1), "1 2 3 4 5 6 7");
    EXPECT_EQ(week_of(here.db, 2), "1=9.00 5=14.00");
    EXPECT_EQ(week_of(here.db, 3), "");
}

TEST_F(Weekdays, AreAddedOnceWhenTwoWorkstationsRunAtOnce) {
    TestStation other{here.folder, "OTRO"};
    // The other workstation holds the key of Monday of schedule 3, so the run below gets stuck
    // there after filling the first two schedules.
    RecordLock held = other.db.try_lock(disem, {3, 1});
    // While this station waits, the other one completes the work, and only then lets go of the
    // key. On its next try this station must notice that the row exists by now, or a day would be
    // added twice.
    here.ui.once_between_tries([&] {
        pgendesd(other.ws);
        held.release();
    });
    pgendesd(here.ws);
    EXPECT_THAT(here.ui.waits, told_only("DISEM reservado por otro"));
    EXPECT_EQ(here.db.rows(disem).count(), 21);
}

class Schedules : public testing::Test {
protected:
    Schedules() {
        // One schedule with two days, one with none and one with a single day: enough to see which
        // of them get a page.
        clerk.db.insert_all(horari, {{1, "MAÑANA", 8.5_d, 44, 30, "s", 25.5_d}, {2, "SIN DÍAS"}, {3, "TARDE"}});
        clerk.db.insert_all(disem, {{1, 1, "LUNES", 8.5_d, 12, 13, 17.3_d, 20, 21}, {1, 2, "MARTES"}});
        clerk.db.insert(disem, {3, 1, "LUNES", 14, 18});
    }

    Clerk clerk;
};

TEST_F(Schedules, PrintAPageForEachScheduleThatHasDays) {
    // Enter accepts the medium offered, the screen; the "s" further down asks for the printer
    // instead.
    clerk.launch("rhorario").type("\n");
    const Printout preview = clerk.printer.last();
    EXPECT_EQ((std::tuple{preview.output, preview.title(), preview.page_count()}),
              (std::tuple{Output::screen, Text{"Emisión de Horarios"}, 2}));
    EXPECT_TRUE(preview.contains("MAÑANA"));
    EXPECT_EQ(
        preview.line_with("Horas por día"),
        "Horas por día : | 8.50 | Horas por semana : | 44 | Días en el mes : | 30 | Presencia | s | Días reales por "
        "mes | 25.50");
    // Only the first four times of a day are printed: the 20 and 21 stored for Monday do not
    // appear.
    EXPECT_EQ(preview.lines_below(167, 1), (std::vector<Text>{"1 | LUNES | 8.50 | 12.00 | 13.00 | 17.30",
                                                              "2 | MARTES | 0.00 | 0.00 | 0.00 | 0.00"}));
    // Schedule 3 takes page 2 directly, since the one without days uses up no page number.
    EXPECT_EQ(preview.line_with("TARDE"), "Horario  : | 3 | TARDE | Página: | 2");
    EXPECT_FALSE(preview.contains("SIN DÍAS"));

    // The printer is the one that this setting names.
    clerk.settings.set("environment/RECIBOS", "RECIBOS1");
    clerk.launch("rhorario").type("s\n");
    EXPECT_EQ((std::pair{clerk.printer.last().output, clerk.printer.last().printer_name}),
              (std::pair{Output::printer, Text{"RECIBOS1"}}));

    // Leaving with Esc prints nothing, so the count stays at the two printouts made above.
    clerk.launch("rhorario").esc();
    EXPECT_EQ(clerk.printer.printouts.size(), 2U);
}

TEST_F(Schedules, AreStoredWithTheirWeekAndTimesOfDay) {
    // Leaving the last field of the heading stores the schedule and creates its seven days, ready
    // for their times.
    clerk.launch("thorari").type("7\tnoche\t8\t40\t30\tS\t21\t");
    EXPECT_EQ(week_of(clerk.db, 7), "1 2 3 4 5 6 7");
    EXPECT_EQ(clerk.column(1), (Row{"LUNES", "MARTES", "MIERCOLES", "JUEVES", "VIERNES", "SABADO", "DOMINGO", ""}));

    // The digits after the point are minutes: 22.60 is refused although it is below 24, and so is
    // 24.01, while 22.30 and exactly 24 are accepted.
    clerk.type("22.60\t").expect_error("Campo Hora fuera del rango");
    clerk.fill(" Entra 1 ", "24.01").tab().expect_error("Campo Hora fuera del rango");
    // Moving down to the next day is what stores the row being edited.
    clerk.fill(" Entra 1 ", "22.30").tab().type("24").key("Down");
    EXPECT_EQ(week_of(clerk.db, 7), "1=22.30 2 3 4 5 6 7");
    EXPECT_EQ(clerk.db.find_or_blank(disem, 7, 1).sadi1, 24);
}

TEST_F(Schedules, GoWithTheirDaysUnlessAnEmployeeOrACardHasOne) {
    clerk.db.insert(person, {.cod_per = 1, .cod_horari = 1});
    // The card refers to the schedule by hiscodhor and blocks the deletion just as the employee
    // does; the employee is reported first.
    clerk.db.insert(pfeces, {.cod_per = 2, .feceos = day("01/06/2026"), .hiscodhor = 1});
    clerk.run([&] { thorari(clerk.ws, 1); }).press("Eliminar").expect_error(in_use("PERSON"));
    clerk.db.remove(person, 1);
    clerk.press("Eliminar").expect_error(in_use("PFECES"));
    clerk.db.remove(pfeces, 2, day("01/06/2026"));
    clerk.press("Eliminar").expect_question(really_delete).yes();
    EXPECT_FALSE(clerk.db.exists(horari, 1));
    // The days went with the schedule, so none is left without its heading.
    EXPECT_EQ(week_of(clerk.db, 1), "");
}

TEST_F(Schedules, AreAddedAndPrintedFromTheirList) {
    // After the seven heading fields the typing runs on into Monday, 22 to 24. One Esc leaves the
    // days and the other the form.
    clerk.launch("wtrahora").key("F6").type("9\tnoche\t8\t40\t30\tS\t21\t22\t24").confirm().esc().esc();
    EXPECT_EQ(clerk.column(2), (Row{"MAÑANA", "SIN DÍAS", "TARDE", "NOCHE"}));

    // The new schedule is the last row; option 2 prints it alone, on one page.
    clerk.key("Ctrl+End").type("2\n").enter();
    const Printout one = clerk.printer.last();
    EXPECT_EQ((std::pair{one.page_count(), one.line_with("LUNES")}),
              (std::pair{1, Text{"1 | LUNES | 22.00 | 24.00 | 0.00 | 0.00"}}));

    clerk.key("F3").enter();
    // F3 prints them all: 1, 3 and 9 have days, and schedule 2 is passed over again.
    EXPECT_EQ(clerk.printer.last().page_count(), 3);
}

}  // namespace
}  // namespace qev
