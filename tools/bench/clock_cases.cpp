// A month of the time clock for 500 employees of the payroll book: its file read into raw marks, the conversion of the
// book's waiting raw marks into cards and punches, and their purge. Each floor is the plain SQL that writes the same
// rows.
#include <QFile>

#include "payroll_book.h"
#include "platform/core/settings.h"
#include "programs/timecards.h"

namespace qev::bench {
namespace {

using payroll_book::raw_first_day;
using payroll_book::raw_last_day;

// The clock file is of the month after the raw marks that wait in the book.
const Date file_first_day = date_from_ymd(2026, 4, 1), file_last_day = date_from_ymd(2026, 4, 30);

std::vector<Reloj> marks_of_the_file(const Trial& trial) {
    return payroll_book::marks_of(trial, file_first_day, file_last_day);
}

Text insertion_of(const Trial& trial, const std::vector<Reloj>& marks) {
    Text sql = "BEGIN;\n";
    for (std::size_t start = 0; start < marks.size(); start += 1000) {
        sql += "INSERT INTO reloj (xreldia, xreltecla, xrelhora, xrelpers, xrelauto, xrelnro, xrelconv) VALUES ";
        for (std::size_t i = start; i < std::min(marks.size(), start + 1000); ++i) {
            const Reloj& mark = marks[i];
            sql += Text{"%1(%2, '%3', %4, %5, 0, %6, '')"}
                       .arg(i == start ? "" : ",", Trial::literal(mark.xreldia), mark.xreltecla,
                            trial.literal(mark.xrelhora))
                       .arg(mark.xrelpers)
                       .arg(mark.xrelnro);
        }
        sql += ";\n";
    }
    return sql + "COMMIT;";
}

const Case clock_file{
    .name = "clock file of 200,000 marks read",
    .book = Book::payroll,
    .writes = true,
    .also_at_a_tenth = true,
    .run =
        [](Trial& trial) {
            // The scratch folder is the run's own, so the file is written here, before the clock starts.
            QFile file{trial.ws.settings.path_of("reloj.txt")};
            if (file.open(QFile::WriteOnly)) {
                file.write("fecha;hora;tecla;funcionario;autoriza\n");
                for (const Reloj& mark : marks_of_the_file(trial)) {
                    file.write(Text{"%1;%2;%3;%4;0\n"}
                                   .arg(date_to_long_text(mark.xreldia), mark.xrelhora.text(), mark.xreltecla)
                                   .arg(mark.xrelpers)
                                   .toUtf8());
                }
                file.close();
            }
            return timed([&] {
                Date from = file_first_day, to = file_last_day;
                Text drive = "A";
                xrimport(trial.ws, from, to, drive);
            });
        },
    .floor = [](Trial& trial) { return trial.plain_sql(insertion_of(trial, marks_of_the_file(trial))); },
};

// The hours and minutes of a raw mark, as each engine stores a number of two decimals.
Text conversion_sql(const Trial& trial) {
    const bool sqlite = trial.engine == Engine::sqlite;
    const Text hours = sqlite ? "r.xrelhora / 100" : "CAST(floor(r.xrelhora) AS integer)";
    const Text minutes = sqlite ? "r.xrelhora % 100" : "CAST(round((r.xrelhora - floor(r.xrelhora)) * 100) AS integer)";
    return "BEGIN;\n"
           "INSERT INTO pfeces (cod_per, feceos, hiscodhor) SELECT DISTINCT r.xrelpers, r.xreldia, p.cod_horari "
           "FROM reloj r JOIN person p ON p.cod_per = r.xrelpers;\n"
           "INSERT INTO phores (cod_per, feceos, peos, phoras, pminut, pautoriza, maresucuco, maresituac, marelocal, "
           "maresector, mareseccio) SELECT r.xrelpers, r.xreldia, CASE WHEN r.xreltecla IN ('A', 'D') THEN 'E' ELSE "
           "'S' END, " +
           hours + ", " + minutes +
           ", r.xrelauto, 1, 1, p.cod_local, p.cod_sector, p.cod_seccio FROM reloj r JOIN person p ON p.cod_per = "
           "r.xrelpers;\n"
           "UPDATE reloj SET xrelconv = 'S';\n"
           "COMMIT;";
}

void convert_waiting_marks(Trial& trial) {
    int branch = 1;
    primport(trial.ws, branch);
}

const Case conversion{
    .name = "conversion of 200,000 raw marks",
    .book = Book::payroll,
    .writes = true,
    .also_at_a_tenth = true,
    .run = [](Trial& trial) { return timed([&] { convert_waiting_marks(trial); }); },
    .floor = [](Trial& trial) { return trial.plain_sql(conversion_sql(trial)); },
};

const Case second_conversion{
    .name = "conversion of 200,000 raw marks, run again",
    .book = Book::payroll,
    .writes = true,
    .also_at_a_tenth = true,
    .prepare = convert_waiting_marks,
    .run = [](Trial& trial) { return timed([&] { convert_waiting_marks(trial); }); },
    // The least that finding nothing to convert can cost.
    .floor = [](Trial& trial) { return trial.plain_sql("SELECT count(*) FROM reloj WHERE xrelconv <> 'S';"); },
};

const Case purge{
    .name = "purge of a month of 200,000 raw marks",
    .book = Book::payroll,
    .writes = true,
    .also_at_a_tenth = true,
    .run =
        [](Trial& trial) {
            return timed([&] {
                Date from = raw_first_day, to = raw_last_day;
                Text marks = "S", schedules = "N";
                pelmare(trial.ws, from, to, marks, schedules);
            });
        },
    .floor =
        [](Trial& trial) {
            return trial.plain_sql("DELETE FROM reloj WHERE xreldia BETWEEN " + Trial::literal(raw_first_day) +
                                   " AND " + Trial::literal(raw_last_day) + ";");
        },
};

const Cases cases{clock_file, conversion, second_conversion, purge};

}  // namespace
}  // namespace qev::bench
