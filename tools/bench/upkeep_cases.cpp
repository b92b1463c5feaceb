// The database utilities on the payroll book: the backup of the company beside the bare copy of its engine, and the
// reload of the liquidated lines' copies of their items' fields beside the plain UPDATE that writes the same rows.
#include <QProcess>

#include "maintenance/company_backup.h"
#include "payroll_book.h"
#include "platform/printing/wrapping.h"
#include "programs/database_maintenance.h"

namespace qev::bench {
namespace {

constexpr int items_each = 50;   // liquidated lines of each employee: a million in all
constexpr int stale_every = 10;  // one employee in so many has lost his lines' copies

void liquidate_december(Trial& trial) {
    trial.plain_sql(
        Text{"INSERT INTO sueuni (liq_tipo, fech_liq, cod_per, cod_hade, pcal_hade, pem_hade) "
             "SELECT 'MEN', %1, p.cod_per, h.cod_hade, CASE WHEN p.cod_per % %2 = 0 THEN 0 ELSE h.pcal_hade END, "
             "CASE WHEN p.cod_per % %2 = 0 THEN 0 ELSE h.pem_hade END FROM person p, habyde h "
             "WHERE h.cod_hade <= %3 ORDER BY 1, 2, 3, 4;"}
            .arg(trial.engine == Engine::sqlite ? Trial::literal(payroll_book::last_day)
                                                : "CAST(" + Trial::literal(payroll_book::last_day) + " AS date)")
            .arg(stale_every)
            .arg(items_each));
}

Seconds dump_in_shell(Trial& trial) {
    QProcess dump;
    dump.setProgram("pg_dump");
    dump.setArguments({"--format=custom", "--file=floor.dump", trial.ws.settings.value("server/database")});
    const Seconds time = timed([&] {
        dump.start();
        require(dump.waitForFinished(-1), "pg_dump: " + dump.errorString());
    });
    require(dump.exitStatus() == QProcess::NormalExit && dump.exitCode() == 0, dump.readAllStandardError());
    return time;
}

// What the SQL console's listing does with a selection's long text cell: a line of words, and a word alone.
constexpr int long_cell = 2'000'000, line_width = 80;

const Cases cases{
    {.name = "wrap a text cell of 2,000,000 characters for a listing",
     .run =
         [](Trial&) {
             const Text words = Text{"dos "}.repeated(long_cell / 4), word(long_cell, u'x');
             return timed([&] {
                 wrap_lines(words, line_width);
                 wrap_lines(word, line_width);
             });
         },
     // The same texts cut at every line's width, blind to words.
     .floor =
         [](Trial&) {
             const Text words = Text{"dos "}.repeated(long_cell / 4), word(long_cell, u'x');
             return timed([&] {
                 std::vector<Text> lines;
                 for (const Text* text : {&words, &word})
                     for (qsizetype at = 0; at < text->size(); at += line_width)
                         lines.push_back(text->mid(at, line_width));
             });
         }},
    {.name = "backup of the company",
     .book = Book::payroll,
     .writes = true,
     .also_at_a_tenth = true,
     .run = [](Trial& trial) { return timed([&] { back_up_company(trial.ws); }); },
     // The engine's own copy, unchecked.
     .floor =
         [](Trial& trial) {
             return trial.engine == Engine::sqlite ? trial.plain_sql("VACUUM INTO 'floor.sqlite';")
                                                   : dump_in_shell(trial);
         }},
    {.name = "reload of the copies of 1,000,000 liquidated lines",
     .book = Book::payroll,
     .writes = true,
     .also_at_a_tenth = true,
     .prepare = liquidate_december,
     .run = [](Trial& trial) { return timed([&] { reload_item_redundancy(trial.ws); }); },
     .floor =
         [](Trial& trial) {
             return trial.plain_sql(
                 "UPDATE sueuni SET pem_hade = i.pem_hade, pcal_hade = i.pcal_hade FROM habyde i WHERE i.cod_hade = "
                 "sueuni.cod_hade AND (sueuni.pem_hade <> i.pem_hade OR sueuni.pcal_hade <> i.pcal_hade);");
         }},
};

}  // namespace
}  // namespace qev::bench
