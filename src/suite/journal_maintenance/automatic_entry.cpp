/*
 * Turns signed balances per target into the debit and credit lines of an entry. A caller gathers
 * postings, may use a counterpart to work out the opposite side, and then has the lines added to
 * an entry of its own or to a new one with header and footer. The sign becomes a side only when
 * lines are made; until then amounts can simply be added and negated.
 */
#include "suite/journal_maintenance/automatic_entry.h"

#include <algorithm>

#include "platform/tables/database.h"
#include "programs/startup.h"
#include "schema/chart.h"
#include "schema/currencies.h"

namespace qev::suite {
namespace {

Amounts positive_part(const Amounts& amounts) {
    const Decimal zero;
    return {std::max(amounts.national, zero), std::max(amounts.foreign, zero), std::max(amounts.dollars, zero)};
}

}  // namespace

Counterpart::Counterpart(Database& db, const SlotAccount& account, int slot) : account_{account} {
    const std::optional<Imputa> row = db.find(imputa, account.posting_code);
    // A posting code of zero means no account was set, so it is refused even if a row has that
    // code. The row is used only after this check.
    require(
        row && !account.posting_code.is_zero(),
        Text{"Falta la imputación del ítem %1 de asientos automáticos, en las preferencias de contabilidad"}.arg(slot));
    currency_ = db.find_or_blank(rubros, row->cod_rubro).cod_moneda;
    chapter_ = chapter_of(row->cod_rubro);
}

// For a sum of 100 national and 2 dollars, a national account takes -100, -100, -2 and a dollar
// account -100, -2, -2. An account in another currency takes 0 as its foreign amount. The sum's
// own foreign amount is not used.
Amounts Counterpart::against(const Amounts& sum) const {
    Amounts own{sum.national, 0, sum.dollars};
    if (currency_ == national_currency) own.foreign = sum.national;
    if (currency_ == dollar_currency) own.foreign = sum.dollars;
    return -own;
}

void append_lines(Entry& entry, const Postings& postings, const Text& description, Date rate_date) {
    for (const auto& [target, amounts] : postings) {
        // National 100 with dollars -5 gives a debit of 100 and 0 dollars, then a credit of 0 and
        // 5 dollars. With equal signs, one of the two parts is zero and is skipped.
        for (const auto& [side, part] :
             {std::pair{debit_side, positive_part(amounts)}, std::pair{credit_side, positive_part(-amounts)}}) {
            if (part == Amounts{}) continue;
            entry.lines.push_back({.cod_imputa = target.posting_code,
                                   .imp_mn = part.national,
                                   .imp_me = part.foreign,
                                   .debe_haber = side,
                                   .fec_cotiza = rate_date,
                                   .dol_ajusta = part.dollars,
                                   .rengsucu = target.branch,
                                   .line_conce = description,
                                   .carptipo = target.folder_type,
                                   .carpnro = target.folder,
                                   .cod_sector = target.sector,
                                   .cod_seccio = target.section});
        }
    }
}

Entry automatic_entry(Workstation& ws, Date day, const Text& kind, const Postings& postings, const Text& description,
                      Date rate_date) {
    // `postings` must not be empty, since its first element is read here. The map sorts by branch
    // first, so this is the lowest branch.
    Entry entry{.header = {.fecha_asie = day,
                           .tipo_diari = general_journal,
                           .asto_actua = kind,
                           .csucucod = postings.begin()->first.branch},
                .footer = {{.pie_concep = description}}};
    Text user_name;
    pgetusua(ws, entry.header.usuacod, user_name);
    append_lines(entry, postings, description, rate_date);
    return entry;
}

// Expects national, foreign and dollars in three adjacent columns, the order in which balance_sums
// selects them.
Amounts amounts_at(const SqlRow& row, int column) {
    return {row.decimal(column), row.decimal(column + 1), row.decimal(column + 2)};
}

}  // namespace qev::suite
