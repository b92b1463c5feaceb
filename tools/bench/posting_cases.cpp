// Storing an entry.
#include <QStringList>

#include "accounting/journal/posting.h"
#include "large_book.h"

namespace qev::bench {
namespace {

constexpr int postings = 200;

std::vector<Entry> new_entries() {
    return large_book::some_entries(postings, 7);
}

Seconds store_entry(Trial& trial) {
    // Made before the timing starts, so that only the storing counts.
    const std::vector<Entry> entries = new_entries();
    const Seconds time = timed([&] {
        for (const Entry& entry : entries) add_entry(trial.ws.db, entry);
    });
    return time / postings;
}

// The rows that a posting writes, with nothing read, checked or locked.
Text bare_commit(const Trial& trial, const Entry& entry, int number) {
    const Text key = Text::number(number), day = trial.literal(entry.header.fecha_asie);
    const Text month_end = trial.literal(end_of_month(entry.header.fecha_asie));
    QStringList lines, balances;
    for (const Linast& line : entry.lines) {
        const Text code = trial.literal(line.cod_imputa), amount = trial.literal(line.imp_mn);
        lines << Text{"(%1, %2, %3, %4, %5)"}.arg(key, Text::number(lines.size() + 1), code, day, amount);
        balances << Text{"(%1, %2, %3, %4)"}.arg(code, month_end, Text::number(line.rengsucu), trial.literal(1));
    }
    // PostgreSQL refuses an ON CONFLICT update that meets the same row twice in one statement.
    // Each row adds 1 instead of the line's amount, so two lines with the same code and branch
    // give identical text and collapse into one; with their own amounts they might not.
    balances.removeDuplicates();
    // Each entry is its own transaction, so 200 entries cost 200 commits. An entry needs at least
    // one line, or VALUES would have nothing after it.
    return Text{
        "BEGIN; UPDATE numast SET ult_asto = %1;"
        "INSERT INTO cabast (nro_asient, fecha_asie) VALUES (%1, %2);"
        "INSERT INTO linast (nro_asient, nro_renglo, cod_imputa, fechaasien, imp_mn) VALUES %3;"
        "INSERT INTO pieast (nro_asient, pie_asient) VALUES (%1, 1);"
        "INSERT INTO cosame (cod_imputa, rubfecha, sucucod, rubmnd) VALUES %4 "
        "ON CONFLICT (cod_imputa, rubfecha, sucucod) DO UPDATE SET rubmnd = cosame.rubmnd + excluded.rubmnd;"
        "COMMIT;\n"}
        .arg(key, day, lines.join(u','), balances.join(u','));
}

Seconds commit_same_rows(Trial& trial) {
    Text script;
    // Numbering starts just past the scaled count of the book's entries: after 1,000, the first
    // new one is 1,001.
    for (int number = trial.scaled(large_book::entries); const Entry& entry : new_entries())
        script += bare_commit(trial, entry, ++number);
    return trial.plain_sql(script) / postings;
}

const Cases cases{{.name = "store an entry", .writes = true, .run = store_entry, .floor = commit_same_rows}};

}  // namespace
}  // namespace qev::bench
