// Stores the entries that close a period's accounts, and those that open the balance sheet again.
#include "accounting/journal/posting.h"
#include "accounting/maintenance/batch_run.h"
#include "accounting/maintenance/slots.h"
#include "schema/chart.h"
#include "suite/journal_maintenance/automatic_entry.h"

namespace qev::suite {
namespace {

// The balances that are not zero, by branch.
struct Balances {
    // Chapters above last_balance_sheet_chapter go here. The closing cancels them against the year
    // result and they are not opened again.
    std::map<int, Postings> results;
    // Chapters 1 to last_balance_sheet_chapter. The closing cancels them and the opening posts
    // them again, so close_results must add the year result here first.
    std::map<int, Postings> balance_sheet;
};

// Sums the period's lines per branch, account, sector, section and the two carp columns, both
// dates included, then sorts each sum by the chapter of its account.
Balances balances_of(Database& db, Date from, Date to) {
    std::map<Decimal, int> chapters;
    for (const Imputa& account : db.walk(imputa)) chapters[account.cod_imputa] = chapter_of(account.cod_rubro);

    // The order matters: columns 0 to 5 fill Target below, and the sums that follow are read from
    // column 6.
    const std::string columns = "rengsucu, cod_imputa, cod_sector, cod_seccio, carptipo, carpnro";
    const std::string sql = "SELECT " + columns + ", " + balance_sums +
                            " FROM cabast JOIN linast USING (nro_asient) WHERE fecha_asie BETWEEN ? AND ? GROUP BY " +
                            columns;
    Balances balances;
    db.select(sql.c_str(), {from, to}, [&](const SqlRow& row) {
        const Target target{row.integer(0), row.decimal(1), row.integer(2),
                            row.integer(3), row.text(4),    row.integer(5)};
        const Amounts amounts = amounts_at(row, 6);
        // Skipped before the chapter is looked up, so an account that is missing from the chart
        // stops the closing only if it has a balance.
        if (amounts == Amounts{}) return;
        // For a code that was not loaded above, operator[] gives 0, which the next line takes as
        // missing from the chart.
        const int chapter = chapters[target.posting_code];
        if (chapter == 0)
            refuse("La imputación " + target.posting_code.text() + " tiene saldo y no está en el plan de cuentas");
        (chapter > last_balance_sheet_chapter ? balances.results : balances.balance_sheet)[target.branch][target] =
            amounts;
    });
    return balances;
}

Amounts sum_of(const Postings& postings) {
    Amounts sum;
    for (const auto& [target, amounts] : postings) sum += amounts;
    return sum;
}

// Both currencies must come to zero; an entry that balances in national currency alone does not
// pass.
bool is_balanced(const Postings& postings) {
    const Amounts sum = sum_of(postings);
    return sum.national.is_zero() && sum.dollars.is_zero();
}

// Works on its own copy, so the caller can post the same balances once reversed and once as they
// are.
Postings opposite(Postings postings) {
    for (auto& [target, amounts] : postings) amounts = -amounts;
    return postings;
}

// The postings of each branch's entry. The result is added to the branch's balance sheet.
std::vector<Postings> close_results(Database& db, Balances& balances) {
    // Without results there is nothing to close, and the year result's account need not be set up.
    if (balances.results.empty()) return {};
    const Counterpart year_result{db, slot_account(db, year_result_slot), year_result_slot};
    // A results account here would be left with a balance after the closing. It could also be a
    // key already in the entry, which the assignment below would overwrite.
    require(year_result.chapter() >= 1 && year_result.chapter() <= last_balance_sheet_chapter,
            "La imputación del resultado del ejercicio debe ser de los capítulos 1 a 3");
    std::vector<Postings> entries;
    for (const auto& [branch, results] : balances.results) {
        // Balances of 700 and -1000 become postings of -700 and 1000, which cancel them. Their
        // sum, 300, is what the counterpart has to offset.
        Postings& postings = entries.emplace_back(opposite(results));
        // Taken before the counterpart is inserted, since the sum must cover the reversed results
        // alone.
        const Amounts result = year_result.against(sum_of(postings));
        postings[year_result.in(branch)] = result;
        // The closing entry is not among the balances already read, so its effect on the balance
        // sheet is added by hand. A branch that had only results gets its balance sheet here.
        balances.balance_sheet[branch][year_result.in(branch)] += result;
    }
    return entries;
}

// The postings of each opening entry. Branches that have entries in common balance only together, so they share one.
std::vector<Postings> openings_of(std::map<int, Postings> balance_sheet) {
    std::vector<Postings> entries;
    Postings shared;
    for (auto& [branch, postings] : balance_sheet) {
        // Adding the year result can bring an account to zero, and such a posting would say
        // nothing in the entry.
        std::erase_if(postings, [](const auto& posting) { return posting.second == Amounts{}; });
        if (is_balanced(postings))
            entries.push_back(std::move(postings));
        else
            shared.merge(postings);
    }
    const Amounts difference = sum_of(shared);
    // What is left over must cancel out across the branches. If it doesn't, the period's own
    // entries are out of balance and no closing can be made from them.
    require(is_balanced(shared),
            Text{"Los asientos del período no balancean: la diferencia es de %1 en moneda nacional "
                 "y %2 en dólares. Debe ajustarlos antes del cierre."}
                .arg(difference.national.text(), difference.dollars.text()));
    entries.push_back(std::move(shared));
    // A branch whose accounts were all zero counts as balanced and was added empty; the shared
    // entry is empty when each branch balances alone.
    std::erase_if(entries, [](const Postings& postings) { return postings.empty(); });
    return entries;
}

}  // namespace

void pcieape(Workstation& ws, Date from, Date to, Date closing_date, Date opening_date) {
    run_holding(ws, {&cabast}, [&] {
        ws.ui.show_status_message("Calculando los saldos del ejercicio");
        Balances balances = balances_of(ws.db, from, to);
        // Must come before openings_of, because it adds each branch's year result to the balance
        // sheet that is moved away on the next line.
        const std::vector<Postings> results = close_results(ws.db, balances);
        const std::vector<Postings> openings = openings_of(std::move(balances.balance_sheet));

        ws.ui.show_status_message("Grabando los asientos de cierre y apertura");
        // The entries are gathered first and handed over in one call, after every check on the
        // balances has passed.
        std::vector<Entry> entries;
        const auto add = [&](Date day, const Postings& postings, const Text& description) {
            entries.push_back(automatic_entry(ws, day, closing_entry_kind, postings, description));
        };
        for (const Postings& postings : results) add(closing_date, postings, "Cierre de resultados");
        // The closing and the opening use the same postings with opposite signs, so the opening
        // restores exactly what the closing took out.
        for (const Postings& postings : openings) add(closing_date, opposite(postings), "Cierre del ejercicio");
        for (const Postings& postings : openings) add(opening_date, postings, "Apertura del ejercicio");
        add_entries(ws.db, entries);
    });
}

}  // namespace qev::suite
