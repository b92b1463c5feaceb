// Adds a balancing line to the entries of a journal that are out by little, unless they are before the lock date.
#include <algorithm>

#include "accounting/journal/posting.h"
#include "accounting/maintenance/batch_run.h"
#include "platform/tables/database.h"
#include "schema/accounting_preferences.h"
#include "suite/journal_maintenance/automatic_entry.h"

namespace qev::suite {
namespace {

struct Unbalanced {
    // Carries just the number, date and branch that the query gives; its other fields keep their
    // defaults.
    Cabast header;
    int last_line;
    // Positive when the debits are larger. The foreign amount stays zero, and Counterpart::against
    // does not read it.
    Amounts difference;
};

// By their lines, whatever their headers say.
std::vector<Unbalanced> unbalanced_entries(Database& db, Date from, Date to, int journal, Decimal largest) {
    std::vector<Unbalanced> found;
    // The limit applies to each currency separately: with 0.05, an entry out by 0.03 pesos and
    // 0.04 dollars is found, but one out by 0.03 and 0.10 is not.
    db.select(
        R"(
        SELECT * FROM (SELECT nro_asient, fecha_asie, MAX(csucucod) AS branch, MAX(nro_renglo) AS last_line,
                              SUM(CASE WHEN debe_haber = 'D' THEN imp_mn ELSE -imp_mn END) AS pesos,
                              SUM(CASE WHEN debe_haber = 'D' THEN dol_ajusta ELSE -dol_ajusta END) AS dollars
                       FROM cabast JOIN linast USING (nro_asient)
                       WHERE tipo_diari = ? AND fecha_asie BETWEEN ? AND ? GROUP BY fecha_asie, nro_asient) sums
        WHERE (pesos <> 0 OR dollars <> 0) AND ABS(pesos) <= ? AND ABS(dollars) <= ?)",
        {journal, from, to, stored_as(&Linast::imp_mn, largest), stored_as(&Linast::dol_ajusta, largest)},
        [&](const SqlRow& row) {
            found.push_back({{.nro_asient = row.integer(0), .fecha_asie = row.date(1), .csucucod = row.integer(2)},
                             row.integer(3),
                             {.national = row.decimal(4), .dollars = row.decimal(5)}});
        });
    return found;
}

}  // namespace

void pajusasi(Workstation& ws, Date from, Date to, Decimal posting_code, int sector, int section, int journal,
              Decimal largest_difference, const Text& user_name) {
    run_holding(ws, {&cabast, &linast}, [&] {
        ws.ui.show_status_message("Ajustando asientos");
        // A start before the lock date is moved up to it, so earlier entries are not even read.
        const std::vector<Unbalanced> entries =
            unbalanced_entries(ws.db, std::max(from, lock_date(ws.db)), to, journal, largest_difference);
        // Leaves before the counterpart is built, so a missing account is refused only when there
        // is something to adjust.
        if (entries.empty()) return;

        const Counterpart counterpart{ws.db, {posting_code, sector, section}, difference_slot};
        std::vector<Entry> additions;
        for (const auto& [header, last_line, difference] : entries) {
            // Holds only the lines to add, under the number of the stored entry. The reference is
            // good until the next emplace_back, which may move the elements.
            Entry& addition = additions.emplace_back(Entry{header});
            // An excess of 0.03 pesos on the debit side gives a credit of 0.03. If the dollars are
            // out the other way, two lines are added.
            append_lines(addition, {{counterpart.in(header.csucucod), counterpart.against(difference)}},
                         "Ajuste " + user_name);
            for (int number = last_line; Linast & line : addition.lines) line.nro_renglo = ++number;
        }
        add_lines(ws.db, additions);
    });
}

}  // namespace qev::suite
